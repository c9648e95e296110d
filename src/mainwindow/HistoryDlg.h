#pragma once

#include "ChangeJournal.h"

#include <QDate>
#include <QDialog>
#include <vector>

class QTreeWidget;

// "History..." of the main window: the changes of one day as the journals of
// every machine hold them, newest first, one row each with when, what,
// from what to what, by which way and on which machine.
class CHistoryDlg final : public QDialog
{
    Q_OBJECT

public:
    CHistoryDlg(QDate day, const std::vector<ChangeJournal::Record>& records,
                QWidget* parent = nullptr);

private:
    QTreeWidget* m_list;
};

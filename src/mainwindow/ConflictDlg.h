#pragma once

#include "ConflictCopies.h"

#include <QDialog>
#include <memory>
#include <optional>

class AppCore;

namespace Ui {
class CConflictDlg;
}

// Shows, one after the other, the days on which a conflict copy of the data
// file disagrees with it, then the days the data file holds twice: both
// versions side by side, and what merging both
// in time order would give. Each choice is saved at once through the core;
// "Later" leaves the remaining days waiting.
class CConflictDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CConflictDlg(AppCore& core, QWidget* parent = nullptr);
    ~CConflictDlg() override;

    // The day on show; empty when none waits.
    QString DayOnShow() const;

private:
    // Shows the first day still waiting, or closes when none is left.
    void ShowNext();
    void Choose(ConflictChoice take);
    // The form's texts for a copy's day, or their counterparts for a day the
    // data file holds twice.
    void ShowKind(bool twice);

    AppCore& m_core;
    std::unique_ptr<Ui::CConflictDlg> m_ui;
    std::optional<ConflictDay> m_day;
    int m_shown = 0;
    struct FormTexts
    {
        QString title, intro, main, copy, takeMain, takeCopy;
    };
    std::optional<FormTexts> m_formTexts;
};

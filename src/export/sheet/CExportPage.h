#pragma once

#include "ExportRange.h"

#include <QWidget>
#include <memory>

namespace Ui {
class CExportPage;
}

// The "Export" tab: the first and last day of the export. It opens on this
// week's Monday and today; each keeps the clock time of the moment the sheet
// opened, which takes part in counting the days.
class CExportPage : public QWidget
{
    Q_OBJECT

public:
    explicit CExportPage(QWidget* parent = nullptr);
    ~CExportPage() override;

    // From and To as the pickers show them now.
    ExportRange Range() const;
    // Puts From's date into To and To's into From.
    void SwapDates();

private:
    std::unique_ptr<Ui::CExportPage> m_ui;
    QTime m_fromClock;
    QTime m_toClock;
};

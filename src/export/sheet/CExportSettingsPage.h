#pragma once

#include "CExportSettings.h"

#include <QWidget>
#include <memory>

namespace Ui {
class CExportSettingsPage;
}

// The "Settings" tab: where the export goes, the workbook's layout and
// whether it carries each day's worked time. Shows the stored choices; the
// layout and the timespans can be changed only while the target is a workbook.
class CExportSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CExportSettingsPage(QWidget* parent = nullptr);
    ~CExportSettingsPage() override;

    // True once the tab has been shown: only then do its controls hold
    // choices the user has seen.
    bool WasShown() const { return m_shown; }
    // Stores the controls' choices; the result of the store's write.
    bool StoreControls();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnableWorkbookChoices();

    std::unique_ptr<Ui::CExportSettingsPage> m_ui;
    CExportSettings m_settings;
    bool m_shown = false;
};

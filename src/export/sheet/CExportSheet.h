#pragma once

#include "CSettings.h"

#include <QDialog>
#include <memory>

class CExportPage;
class CExportSettingsPage;

namespace Ui {
class CExportSheet;
}

// The export sheet: the "Export" and "Settings" tabs, "Export!" and Cancel.
// "Export!" stores the Settings tab's choices when that tab was shown, runs
// the export they name, and closes the sheet whatever the export did. With
// From after To it first offers to swap the dates; declined, the sheet stays
// open and nothing is stored. Cancel stores nothing and exports nothing.
class CExportSheet : public QDialog
{
    Q_OBJECT

public:
    explicit CExportSheet(const CSettings& settings, QWidget* parent = nullptr);
    ~CExportSheet() override;

    CExportPage* ExportPage() const { return m_exportPage; }
    CExportSettingsPage* SettingsPage() const { return m_settingsPage; }

private:
    void OnExport();

    std::unique_ptr<Ui::CExportSheet> m_ui;
    CSettings m_settings;
    CExportPage* m_exportPage;
    CExportSettingsPage* m_settingsPage;
};

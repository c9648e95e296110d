#pragma once

#include "CSettings.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class CSettingsPage;

namespace Ui {
class CSettingsSheet;
}

// The settings sheet: Info, General, View, Entry, Data, What's New and
// Targets, with OK and Cancel at its right edge and Help (or F1) for the help
// document.
// It edits a copy of the record it is given; Result is that copy as the
// controls hold it. The sheet never saves anything.
class CSettingsSheet : public QDialog
{
    Q_OBJECT

public:
    explicit CSettingsSheet(const CSettings& settings, QWidget* parent = nullptr);
    ~CSettingsSheet() override;

    CSettings Result() const;

    // Test seam: called with every sheet RunSettingsSheet shows, once it waits.
    using ShownHook = std::function<void(CSettingsSheet*)>;
    static void SetShownHook(ShownHook hook);

private:
    // OK closes the sheet only when every page can be read; otherwise the
    // box at fault is shown with its message.
    void TryAccept();

    std::unique_ptr<Ui::CSettingsSheet> m_ui;
    CSettings m_settings;
    std::vector<CSettingsPage*> m_pages;
};

// Runs the sheet over `owner` on a copy of `settings` until it closes; on OK
// the copy goes into `settings` and the result is true.
bool RunSettingsSheet(QWidget* owner, CSettings& settings);

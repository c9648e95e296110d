#pragma once

#include "DataPreload.h"
#include "Desktop.h"
#include "MainTimers.h"

#include <QApplication>
#include <QStringList>
#include <functional>
#include <string>

// The automation switches of a command line: "Embedding" and "Automation",
// each written with a leading "/" or "-", in any case. Everything else is
// left alone.
struct AutomationSwitches
{
    bool embedded = false;
    bool automated = false;
};
AutomationSwitches ParseAutomationSwitches(const QStringList& arguments);

// The desktop program: a single copy per user session, one main window, and the
// whole run inside InitInstance.
class CClockmarkApp final : public QApplication
{
    Q_OBJECT

public:
    CClockmarkApp(int& argc, char** argv);

    // Runs the program until the main window ends. Always false: there is
    // nothing left to do afterwards.
    bool InitInstance();

    // Started by an automation client ("/Embedding" or "-Embedding",
    // "/Automation" or "-Automation").
    bool RunEmbedded() const { return m_switches.embedded; }
    bool RunAutomated() const { return m_switches.automated; }

    // Timer periods of the main window; tests run them fast.
    void SetTimerPeriods(const CMainTimers::Periods& periods) { m_periods = periods; }
    void SetDesktopOptions(const DesktopOptions& options) { m_desktopOptions = options; }
    // Where the sound module is looked for; the desktop module's own folder
    // unless set.
    void SetModuleFolder(const std::string& folder) { m_moduleFolder = folder; }
    // The data file, already being read for the main window.
    void SetDataPreload(CDataPreload preload) { m_preload = std::move(preload); }
    // Test seam: called once the program runs, after the first showing.
    void SetRunningHook(std::function<void(CDesktop&)> hook) { m_runningHook = std::move(hook); }

private:
    AutomationSwitches m_switches;
    CMainTimers::Periods m_periods;
    DesktopOptions m_desktopOptions;
    std::string m_moduleFolder;
    CDataPreload m_preload;
    std::function<void(CDesktop&)> m_runningHook;
};

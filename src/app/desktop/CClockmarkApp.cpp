#include "CClockmarkApp.h"

#include "CClockmarkDlg.h"
#include "CSettings.h"
#include "CXmlDataHandler.h"
#include "ProcessCheck.h"
#include "ProgramIcons.h"
#include "ProgramName.h"
#include "SoundModule.h"

#include <QEventLoop>
#include <QMessageBox>

namespace {

bool IsSwitch(const QString& argument, QLatin1StringView name)
{
    if (!argument.startsWith(u'/') && !argument.startsWith(u'-'))
        return false;
    return QStringView(argument).mid(1).compare(name, Qt::CaseInsensitive) == 0;
}

void ShowStoreMessage(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), ProgramName(), message);
}

} // namespace

AutomationSwitches ParseAutomationSwitches(const QStringList& arguments)
{
    AutomationSwitches switches;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (IsSwitch(arguments[i], QLatin1StringView("Embedding")))
            switches.embedded = true;
        else if (IsSwitch(arguments[i], QLatin1StringView("Automation")))
            switches.automated = true;
    }
    return switches;
}

CClockmarkApp::CClockmarkApp(int& argc, char** argv)
    : QApplication(argc, argv), m_switches(ParseAutomationSwitches(QCoreApplication::arguments()))
{
    // The main window may be hidden while a question is answered; closing the
    // question must not end the program.
    setQuitOnLastWindowClosed(false);
}

bool CClockmarkApp::InitInstance()
{
    if (IsAlreadyRunning())
        return false;

    setWindowIcon(ProgramIcon(IDI_PROGRAM));
    CPunchSounds::SetStarter(
        LoadableSoundStarter(m_moduleFolder.empty() ? ThisModuleFolder() : m_moduleFolder));

    {
        CClockmarkDlg mainWindow(m_periods);
        mainWindow.SetDataPreload(std::move(m_preload));
        mainWindow.InitDialog();

        CSettings settings;
        settings.Load();
        if (settings.startupMinimized != 0) {
            mainWindow.setAttribute(Qt::WA_ShowWithoutActivating);
            mainWindow.showMinimized();
            mainWindow.setAttribute(Qt::WA_ShowWithoutActivating, false);
            // With "Enable Systray" the window then goes to the tray icon, which
            // the tray class will take care of.
        } else {
            mainWindow.show();
        }

        QEventLoop loop;
        connect(&mainWindow, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }

    CPunchSounds::SetStarter(nullptr);
    return false;
}

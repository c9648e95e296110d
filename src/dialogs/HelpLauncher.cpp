#include "HelpLauncher.h"

#include "ProgramFiles.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QProcess>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

namespace {

HelpLaunchHook& Hook()
{
    static HelpLaunchHook hook;
    return hook;
}

} // namespace

void LaunchHelp()
{
    const QString document =
        FindProgramFileInLanguage(QStringLiteral("clockmark-help"), QStringLiteral(".html"));
    if (document.isEmpty())
        return;
#ifdef Q_OS_WIN
    const HelpLaunch launch{{}, {document}, ProgramFolder()};
#else
    // xdg-open hands the document to whatever the desktop opens HTML with and
    // ends; the viewer it starts is a process of its own.
    const HelpLaunch launch{QStringLiteral("xdg-open"), {document}, ProgramFolder()};
#endif
    if (const HelpLaunchHook& hook = Hook()) {
        hook(launch);
        return;
    }
#ifdef Q_OS_WIN
    QDesktopServices::openUrl(QUrl::fromLocalFile(document));
#else
    QProcess::startDetached(launch.program, launch.arguments, launch.workingFolder);
#endif
}

void AddHelpKey(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [] { LaunchHelp(); });
}

void SetHelpLaunchHook(HelpLaunchHook hook)
{
    Hook() = std::move(hook);
}

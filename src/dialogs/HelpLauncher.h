#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Opens the help document "clockmark-help.html" in the desktop's default
// viewer, as a process of its own with the program's folder as its working
// folder, and returns at once: every request opens one more viewer, and open
// viewers outlive the program. A missing document or viewer is silent; the
// viewer reports its own troubles.
void LaunchHelp();

// Makes F1 anywhere in `window` open the help document.
void AddHelpKey(QWidget* window);

struct HelpLaunch
{
    QString program;
    QStringList arguments;
    QString workingFolder;
};

// Test seam: while set, is called in place of starting the viewer.
using HelpLaunchHook = std::function<void(const HelpLaunch&)>;
void SetHelpLaunchHook(HelpLaunchHook hook);

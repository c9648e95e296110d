#pragma once

#include "CommandActions.h"

#include <QObject>
#include <QString>
#include <memory>

class AppCore;
class CClockmarkDlg;
class QMenu;
class QSystemTrayIcon;

// The program's icon in the desktop's notification area, with its tip and
// its menu of shared commands; a double-click brings the main window back.
// The menu's punch acts on today, whatever day the window shows, and its
// first line says what today holds, so the user sees what the punch will
// do. Made on first use, so a user without it never loads what it needs.
class CTrayIcon final : public QObject
{
    Q_OBJECT

public:
    CTrayIcon(AppCore& core, CClockmarkDlg& window, CCommandActions& actions,
              QObject* parent = nullptr);
    ~CTrayIcon() override;

    // Whether the desktop has a notification area at all. Tests replace it.
    static bool IsAvailable();
    static void SetAvailableForTesting(int available); // -1 asks the desktop again

    // Shows the icon with `tip` (cut to 127 characters); an icon already
    // shown keeps the tip it has.
    void Add(const QString& tip);
    // Changes the tip of a shown icon.
    void SetTip(const QString& tip);
    void Remove();
    bool IsShown() const;
    QString Tip() const;

    // The menu as it pops up; for tests.
    QMenu* Menu() const { return m_menu.get(); }
    // The menu's first line: "IN since 08:02 · go home 16:52", "OUT · 7:45
    // worked". Written afresh each time the menu opens.
    QString TodayStateText() const;
    void RefreshTodayState();
    // What a double-click on the icon does.
    void Activate();
    // Whether the host's single activation brings the window back too. A
    // StatusNotifierItem host (KDE's panel, most bars) sends one on a plain
    // click and never a double-click; an XEmbed tray reports both, and there
    // a single click stays without effect.
    void SetHostActivates(bool activates) { m_hostActivates = activates; }

private:
    void Create();

    AppCore& m_core;
    CClockmarkDlg& m_window;
    CCommandActions& m_actions;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_todayState = nullptr;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_hostActivates = false;
};

#pragma once

// Command and control ids of the main window, its menus and accelerators.
// Every button, menu item and shortcut reports its id to
// CClockmarkDlg::OnCommand, so commands that share an id share one handler.
namespace CommandId {

// Dialog buttons.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// The window menu's "&About Clockmark..." item.
inline constexpr int kAboutBox = 16;

// Controls of the main window.
inline constexpr int kPunch = 1000;
inline constexpr int kTodayLine = 1004;
inline constexpr int kTotalLine = 1005;
inline constexpr int kClockLine = 1006;
inline constexpr int kSettings = 1007;
inline constexpr int kEntryList = 1012;
inline constexpr int kExport = 1013;
inline constexpr int kRemove = 1016;
inline constexpr int kEdit = 1017;
inline constexpr int kDatePicker = 1025;
inline constexpr int kNextDay = 1032;
inline constexpr int kPreviousDay = 1033;
inline constexpr int kBalanceLine = 1047;

// Tray menu.
inline constexpr int kTrayAbout = 32771;
inline constexpr int kTrayPunch = 32772;
inline constexpr int kTrayExport = 32773;
inline constexpr int kTrayExit = 32774;
inline constexpr int kTrayView = 32775;
inline constexpr int kTraySettings = 32776;

// Accelerators.
inline constexpr int kAccelDelete = 32777;
inline constexpr int kAccelEdit = 32778;

// The entry list's context menu.
inline constexpr int kListEdit = 32780;
inline constexpr int kListDelete = 32781;

// The window's menu bar.
inline constexpr int kMenuSettings = 32786;
inline constexpr int kMenuExport = 32787;
inline constexpr int kMenuExit = 32788;
inline constexpr int kMenuMinimize = 32789;
inline constexpr int kMenuAbout = 32790;
inline constexpr int kMenuEdit = 32792;
inline constexpr int kMenuEnter = 32793;
inline constexpr int kMenuHelp = 32794;
inline constexpr int kMenuDelete = 32795;
// Clockmark menu: the days on which a synced conflict copy disagrees.
inline constexpr int kMenuResolveConflicts = 32820;

// Days off and the report: the menu bar's items and their aliases.
inline constexpr int kMenuDayOff = 32801;
inline constexpr int kListDayOff = 32802;
inline constexpr int kMenuReport = 32803;
inline constexpr int kTrayReport = 32804;

// Edit menu: undo and redo of this run's changes, and the day's history.
inline constexpr int kMenuUndo = 32830;
inline constexpr int kMenuRedo = 32831;
inline constexpr int kMenuHistory = 32832;

} // namespace CommandId

#pragma once

#include "CommandActions.h"
#include "DataPreload.h"
#include "PunchSounds.h"
#include "WorkedTime.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class AppCore;
class QMenu;
class QMessageBox;
class QTreeWidgetItem;
struct StoreResult;
struct TimeEntry;

namespace Ui {
class CClockmarkDlg;
}

// The main window: a view of the program's core. It shows one day at a time
// with its entries, the reported total and the day balance, today's date and
// the clock, and runs the commands that punch, change and remove entries.
class CClockmarkDlg final : public QDialog
{
    Q_OBJECT

public:
    CClockmarkDlg(AppCore& core, CCommandActions& actions, QWidget* parent = nullptr);
    ~CClockmarkDlg() override;

    // The window's start-up: settings, the data file, the day's entries, the
    // automatic IN entry, the status lines and the timers. Leaves the window
    // hidden; the application decides how it is first shown.
    void InitDialog(CDataPreload preload = {});

    void RefreshTotal();
    BalanceState RefreshBalance();
    void RefreshPunchButton();
    void RefreshClock();
    void RefreshToday();
    void ApplySettings();
    void ApplyOnTop();

    void Punch(Moment moment);
    void EditEntry();
    void RemoveEntry();

    int RememberedIndex() const { return m_rememberedIndex; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectCommands();
    void ConnectCore();
    void ShowDayOnShow();
    void StepDay(int days);
    void OnListClicked();
    void OnListContextMenu(const QPoint& globalPosition, bool byMouse);

    int SelectionMark() const;
    void ShowEntry(QTreeWidgetItem* item, const TimeEntry& entry);
    void ShowStoreMessages(const StoreResult& result);
    void ShowUnreadableDay(const QString& reason);

    AppCore& m_core;
    CCommandActions& m_actions;
    std::unique_ptr<Ui::CClockmarkDlg> m_ui;
    int m_rememberedIndex = -1;
    CPunchSounds m_sounds;
    QMenu* m_listMenu = nullptr;
    QAction* m_listDeleteAction = nullptr;
    QPointer<QMessageBox> m_unreadableDayBox;
};

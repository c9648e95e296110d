#pragma once

#include "CSettings.h"
#include "DataPreload.h"
#include "DayLedger.h"
#include "MainTimers.h"
#include "PunchSounds.h"
#include "WorkedTime.h"

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>

class CXmlDataHandler;
class QAction;
class QMenu;
class QMessageBox;
class QTreeWidgetItem;

namespace Ui {
class CClockmarkDlg;
}

// The main window: one day at a time with its entries, the reported total and
// the day balance, today's date and the clock, and the commands to punch,
// change and remove entries. It owns the program's run-time state.
class CClockmarkDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit CClockmarkDlg(const CMainTimers::Periods& periods = {}, QWidget* parent = nullptr);
    ~CClockmarkDlg() override;

    // The window's start-up: settings, the data file, the day's entries, the
    // automatic IN entry, the status lines and the timers. Leaves the window
    // hidden; the application decides how it is first shown.
    void InitDialog();
    // A data handler already being made for the window's start-up.
    void SetDataPreload(CDataPreload preload) { m_preload = std::move(preload); }

    void ReloadDay();
    void RefreshTotal();
    BalanceState RefreshBalance();
    void RefreshPunchButton();
    void RefreshClock();
    void ApplySettings();
    void ApplyOnTop();

    void Punch(Moment moment);
    void EditEntry();
    void RemoveEntry();

    // Every button, menu item and shortcut ends up here with its command id.
    void OnCommand(int id);

    const CSettings& Settings() const { return m_settings; }
    QDate DayOnShow() const { return m_dayOnShow; }
    int RememberedIndex() const { return m_rememberedIndex; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectCommands();
    void ConnectCommand(QAction* action, int id);
    void StepDay(int days);
    void OnDateChanged(QDate date);
    void OnListClicked();
    void OnListRightClicked(const QPoint& position);
    void OnFileWatchTick();

    int SelectionMark() const;
    int WeekdayOfDayOnShow() const;
    void AppendRow(const TimeEntry& entry);
    void ShowEntry(QTreeWidgetItem* item, const TimeEntry& entry);
    // Takes in what another program saved meanwhile, before the day is changed.
    void SyncWithDataFile();
    bool IsStillEntry(const std::string& dayKey, int row, const TimeEntry& entry) const;
    void ShowUnreadableDay(const QString& reason);

    std::unique_ptr<Ui::CClockmarkDlg> m_ui;
    CSettings m_settings;
    CDataPreload m_preload;
    std::unique_ptr<CXmlDataHandler> m_dataHandler;
    DayLedger m_ledger;
    QDate m_dayOnShow;
    std::string m_todayKey;
    int m_rememberedIndex = -1;
    CMainTimers m_timers;
    CPunchSounds m_sounds;
    QMenu* m_listMenu = nullptr;
    QAction* m_listEditAction = nullptr;
    QAction* m_listDeleteAction = nullptr;
    QPointer<QMessageBox> m_unreadableDayBox;
};

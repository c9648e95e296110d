#pragma once

#include "CommandActions.h"
#include "DataPreload.h"
#include "DayFigures.h"
#include "DayLedger.h"
#include "PunchSounds.h"
#include "WorkedTime.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class AppCore;
class CBalanceLine;
class CEntryList;
class QMessageBox;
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

    // The window's part of start-up: its look, the settings, the "Synch Halt"
    // notice, the data file, the day's entries and the automatic IN entry.
    // Leaves the window hidden; the application decides how it is first shown.
    void InitDialog(CDataPreload preload = {});

    // Brings the window into sight, whatever kept it out: shown, restored
    // from minimized, on the desktop on show, raised and active.
    void ShowRestored();
    // Out of sight: neither the window nor its taskbar button shows.
    void MinimizeToTray();
    bool IsOutOfSight() const { return !isVisible() || isMinimized(); }
    // With the tray icon, closing, OK and minimizing hide the window instead.
    void SetHidesToTray(bool hides) { m_hidesToTray = hides; }
    // Asked before closing, OK or Escape end the program: false keeps it
    // running (the guard hides the window itself).
    void SetExitGuard(std::function<bool()> guard) { m_exitGuard = std::move(guard); }
    // Ends the window at once, whatever holds it.
    void Exit();

    // The day on show, the window's own: shows `date` with its entries and
    // figures (an unreadable day empty, with a message).
    void ShowDay(QDate date);
    QDate DayOnShow() const { return m_day; }
    const DayLedger& Ledger() const { return m_ledger; }
    // Its figures at the clock's current moment, as every view has them.
    DayFigures Figures() const;

    // The total line and the day line, from one reading of the day's figures.
    void RefreshFigures();
    void RefreshPunchButton();
    void RefreshClock();
    void RefreshToday();
    QString TodayLine() const;
    // The settings in force as the window shows them: the figures and
    // staying on top; `keys` names the values that changed.
    void FollowSettings(const QStringList& keys);
    void ApplyOnTop();

    // The window's own punch: on the day on show, which the window shows.
    void Punch(Moment moment);
    // A punch on `day`, whichever day is on show, with the sounds and the
    // messages of any punch.
    void Punch(QDate day, Moment moment);
    // What means "now" (the tray menu, the bus, Auto IN): a punch on today
    // at the clock's time, after the question about its order.
    void PunchToday();
    // "Auto OUT Entry" as the program ends: today's open day is closed.
    void PunchOutAtEnd(Moment moment);
    // Asks before a time that would put the entry at `index` (Count() for a
    // new one) out of order on `day` (the day on show without it); true when
    // it may be kept. "Disable Warnings" keeps it without asking.
    bool ConfirmTimeOrder(int index, Moment moment);
    bool ConfirmTimeOrder(QDate day, int index, Moment moment);
    void EditEntry();
    void RemoveEntry();
    // Marks the day on show as a day off, or as a working day again.
    void MarkDayOff();
    // Edit > Undo and Redo, named after the change they take back.
    void UndoChange(bool redo);
    // Edit > History...: the changes of the day on show.
    void ShowHistory();
    CBalanceLine& BalanceLine() const { return *m_balanceLine; }

    int RememberedIndex() const;

signals:
    // The window now shows this day (after a step, a pick, a new day, an undo).
    void DayShown(QDate date);

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Room for the longest text of each line, so the window keeps its size.
    void FitLongestTexts();
    void ConnectCommands();
    void ConnectCore();
    // Reads the day on show again: a day changed, here or elsewhere.
    void ReloadDay();
    void StepDay(int days);
    void ShowStoreMessages(const StoreResult& result);
    void ShowUnreadableDay(const QString& reason);
    // The line under the day that tells of synced copies waiting for a choice.
    void ShowSyncNotice();
    void RefreshUndo();
    // When the data file could not be read: says so, with what can be
    // recovered from it and what the latest backup holds, and starts from
    // what the user chooses (DamagedFileMessage.h).
    void OfferSalvage();
    bool CanExit();

    AppCore& m_core;
    CCommandActions& m_actions;
    QDate m_day;
    DayLedger m_ledger;
    std::unique_ptr<Ui::CClockmarkDlg> m_ui;
    CEntryList* m_list = nullptr;
    CBalanceLine* m_balanceLine = nullptr;
    QPointer<QDialog> m_history;
    CPunchSounds m_sounds;
    QPointer<QMessageBox> m_unreadableDayBox;
    bool m_hidesToTray = false;
    std::function<bool()> m_exitGuard;
};

#pragma once

#include "Balance.h"
#include "CSettings.h"
#include "ChangeJournal.h"
#include "ConflictCopies.h"
#include "DataPreload.h"
#include "DayLedger.h"
#include "DayStore.h"
#include "DaysOff.h"
#include "FileSnapshot.h"
#include "MainTimers.h"
#include "SettingsFileWatch.h"
#include "WorkedTime.h"

#include <QDate>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

class CXmlDataHandler;

// The running program's state, shared by every view of it: the settings in
// force, the data handler, today's key, the day on show and its ledger, and
// the timers. The main window and what lives beside it (tray icon, reminders,
// the automation service) observe its signals and call it; none of them owns
// data. Qt Core only, so the same object serves a test without a display.
class AppCore final : public QObject
{
    Q_OBJECT

public:
    explicit AppCore(const CMainTimers::Periods& periods = {}, QObject* parent = nullptr);
    ~AppCore() override;

    // Start-up comes in two steps, so that a notice can be shown between
    // them before the data file is touched: the settings, then the data.
    // From then on the settings file is watched, and what another program
    // writes there comes into force (SettingsChanged).
    void LoadSettings();
    // Makes the data handler on the settings' "Data Path" (or takes the one
    // already being read for that folder), and shows today.
    void OpenData(CDataPreload preload = {});
    // The data folder opened: the data file, the days off and the journal
    // are all read and written there for the whole run. A "Data Path"
    // changed meanwhile is in the settings, and counts from the next start.
    const QString& DataFolder() const { return m_dataFolder; }
    bool HasData() const { return static_cast<bool>(m_data); }
    CXmlDataHandler* DataHandler() const { return m_data.get(); }

    CMainTimers& Timers() { return m_timers; }
    void StartTimers();
    void StopTimers();

    const CSettings& Settings() const { return m_settings; }
    // Puts a settings record in force (it is not saved here).
    void SetSettings(const CSettings& settings);
    // Reads the settings again when the settings file changed since it was
    // last read (always with `force`), and puts them in force; true when
    // what is in force changed.
    bool FollowSettingsFile(bool force = false);

    const DayLedger& Ledger() const { return m_ledger; }
    QDate DayOnShow() const { return m_dayOnShow; }
    // 1 = Sunday ... 7 = Saturday; 0 before a day is shown.
    int WeekdayOfDayOnShow() const;
    const std::string& TodayKey() const { return m_todayKey; }

    ReportedTotalResult Total() const;
    // At the current moment of the clock.
    DayBalanceResult Balance() const;

    // Loads the day's entries and shows them; the same day again reloads it.
    void ShowDay(QDate date);
    void ReloadDay();
    // At a new calendar day: today's key moves on and today is shown. True
    // when the day changed.
    bool CheckDayChange();
    // Takes in what another program saved meanwhile; true when the day on
    // show was read again.
    bool SyncWithDataFile();

    // The changes of the day on show; each is saved at once. A refused
    // change (the day's stored times cannot be read) gives a failure with no
    // message and changes nothing.
    StoreResult Punch(Moment moment);
    StoreResult SetEntryTime(int row, Moment moment);
    StoreResult RemoveLastEntry();
    // The automatic OUT when the program ends: today is closed when it is
    // open, and nothing else happens. Leaving the program is no reason to
    // begin a pair, and an earlier day left open is the forgotten-OUT
    // repair's to mend.
    StoreResult PunchOutAtEnd(Moment now);
    // Conflict copies of the data file left by a sync engine: how many days
    // wait for the user's choice, and how many copies cannot be read.
    int ConflictDayCount() const { return m_conflictDays; }
    int UnreadableCopyCount() const { return m_unreadableCopies; }
    std::vector<ConflictCopyState> WaitingCopies() const;
    // Settles a day on which a copy disagrees and saves; the day on show is
    // read again when it is that day.
    StoreResult ResolveConflict(const std::string& dayKey, ConflictChoice take);

    // Whether `row` of `dayKey` still holds `entry`: a question or a time
    // dialog lets the day change before the answer is acted on.
    bool IsStillEntry(const std::string& dayKey, int row, const TimeEntry& entry) const;

    // Undo and redo over the changes made in this run of the program (from
    // any of its views; merges, restores, imports and salvage are not among
    // them). The names say what the change was: "Remove 12:00 on 15 Dec".
    // An undo shows the day it changed; one refused because the day changed
    // since (told in the result) is dropped, as it can never apply again.
    QString UndoName() const;
    QString RedoName() const;
    StoreResult Undo();
    StoreResult Redo();
    // The journal's records of the day on show, of every machine.
    std::vector<ChangeJournal::Record> DayHistory() const;

    // Day-off marks, read with the data and saved beside the data file.
    const DaysOff& DaysOffMarks() const { return m_daysOff; }
    StoreResult SetDayOff(QDate date, DayOffKind kind);
    // The running balance at the current moment of the clock (cached: only
    // today's part is worked out again on a tick).
    BalanceSummary RunningBalance() const;
    BalanceReport Report(QDate from, QDate to) const;

signals:
    // The day on show, or its entries, changed.
    void DayChanged();
    // A new calendar day began; today's key has moved on.
    void TodayChanged();
    // The settings in force changed: `keys` names the values that did, as
    // the settings file names them ("OnTop", "Work time"; every name at
    // start-up), so that each view follows only what it uses.
    void SettingsChanged(const QStringList& keys);
    // The day on show cannot be read; `reason` names the day and the text.
    void DayUnreadable(const QString& reason);
    // The data file, readable until now, cannot be read any more; `reason`
    // names it and says what is wrong. What was read stays on show.
    void DataFileUnreadable(const QString& reason);
    // The day-off marks changed (here or in the file).
    void DaysOffChanged();
    // The days waiting for a choice, or the copies that cannot be read,
    // changed in number.
    void ConflictsChanged();
    // What Undo or Redo would take back changed.
    void UndoChanged();

private:
    StoreResult SaveDay();
    // The changes just journalled become the newest to undo.
    void KeepForUndo(std::vector<ChangeJournal::Record> records);
    StoreResult Reverse(std::vector<ChangeJournal::Record>& from,
                        std::vector<ChangeJournal::Record>& to, const QString& action);
    // Saves when merged conflict copies wait to be moved away, and tells
    // when what waits for the user changed.
    void FollowCopies();
    // Reads the days-off file again when it changed on disk; true when it did.
    bool SyncDaysOff();
    void ForgetBalance() { m_balanceCache.valid = false; }

    CSettings m_settings;
    std::unique_ptr<CXmlDataHandler> m_data;
    DayLedger m_ledger;
    QDate m_dayOnShow;
    std::string m_todayKey;
    CMainTimers m_timers;
    DaysOff m_daysOff;
    std::vector<ChangeJournal::Record> m_undo;
    std::vector<ChangeJournal::Record> m_redo;
    int m_conflictDays = 0;
    int m_unreadableCopies = 0;
    FileStamp m_daysOffStamp;
    QString m_settingsFile;
    FileStamp m_settingsStamp;
    CSettingsFileWatch m_settingsWatch;
    QString m_dataFolder;
    // Why the days-off file cannot be read; changes to it are refused then.
    QString m_daysOffError;
    // The balance up to yesterday: worked out again only when a past day, the
    // settings, the days off or the date change, so a tick costs one day.
    struct BalanceCache
    {
        bool valid = false;
        QDate today;
        BalanceSummary past; // today's part left out
    };
    mutable BalanceCache m_balanceCache;
};

#pragma once

#include "Balance.h"
#include "CSettings.h"
#include "ChangeJournal.h"
#include "ConflictCopies.h"
#include "DataPreload.h"
#include "DayFigures.h"
#include "DayLedger.h"
#include "DayStore.h"
#include "DaysOff.h"
#include "FileSnapshot.h"
#include "MainTimers.h"
#include "Salvage.h"
#include "SettingsFileWatch.h"
#include "WorkedTime.h"

#include <QDate>
#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CXmlDataHandler;

// The running program's state, shared by every view of it: the settings in
// force, the data handler, today's key, the days off, the undo stacks of the
// change journal, and the timers. The main window and what lives beside it
// (tray icon, reminders, away offers, the automation service) observe its
// signals and call it; none of them reaches the data handler. The day on
// show is the window's own: every read and every change names the date it
// is of, so that what means "now" lands on today whatever day the window
// shows. Qt Core only, so the same object serves a test without a display.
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
    // The data file as last read: where it is, and whether (and why) it
    // cannot be read.
    QString DataFilePath() const;
    bool IsDataFileUnreadable() const;
    QString DataFileProblem() const;
    // Reads the data file again as a whole (after the data page restored or
    // imported into it), and works every figure out again.
    void ReadDataAgain();
    // Puts what was recovered from the unreadable data file in its place
    // and saves; none when the file can be read meanwhile, and nothing was
    // changed.
    std::optional<StoreResult> AdoptSalvaged(const SalvageResult& salvaged);
    std::optional<StoreResult> AdoptSalvaged(const SalvagedDays& days);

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

    const std::string& TodayKey() const { return m_todayKey; }
    // The calendar date of the clock's current moment.
    QDate Today() const;
    // The entries of any day as stored; the ledger tells whether the day
    // could be read, and `unreadable` why not. It is a copy: changes go
    // through the methods below.
    DayLedger LedgerOf(QDate date, QString* unreadable = nullptr) const;
    // The figures of `date` as they stood at `at`, a moment of that day.
    DayFigures FiguresAt(QDate date, Moment at) const;

    // The figures of any day at the current moment of the clock, as every
    // view shows them; today's are what the tray, the automation service and
    // the reminders tell, whatever day the window shows.
    DayFigures FiguresOf(QDate date) const;

    // At a new calendar day: today's key moves on (TodayChanged). True when
    // the day changed.
    bool CheckDayChange();
    // Takes in what another program saved meanwhile; true when it did (and
    // DayChanged was signalled).
    bool SyncWithDataFile();

    // The changes of a day, named by its date (whichever day is on show);
    // each is saved at once. A refused change (the day's stored times cannot
    // be read) gives a failure with no message and changes nothing.
    StoreResult Punch(QDate date, Moment moment);
    StoreResult SetEntryTime(QDate date, int row, Moment moment);
    StoreResult RemoveLastEntry(QDate date);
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
    // Days the data file holds twice: only the first of each is shown and
    // changed until one is chosen, as for a copy's day (ResolveConflict).
    int TwiceStoredDayCount() const { return m_twiceStoredDays; }
    std::vector<ConflictDay> TwiceStoredDays() const;
    // Settles a day on which a copy disagrees and saves; the day on show is
    // read again when it is that day.
    StoreResult ResolveConflict(const std::string& dayKey, ConflictChoice take);

    // Whether `row` of `dayKey` still holds `entry`: a question or a time
    // dialog lets the day change before the answer is acted on.
    bool IsStillEntry(const std::string& dayKey, int row, const TimeEntry& entry) const;

    // Undo and redo over this machine's change journal: the same changes
    // `clockmark undo` and `clockmark undo --redo` would take back, whichever
    // program or view made them. The names say what the change was: "Remove
    // 12:00 on 15 Dec". An undo shows the day it changed; one refused because
    // the day changed since is told in the result and stays where it is, as
    // it does for the command line.
    QString UndoName() const;
    QString RedoName() const;
    StoreResult Undo();
    StoreResult Redo();
    // Reads the journal again (another program may have undone or changed
    // something), telling UndoChanged when what would be taken back changed.
    void FollowJournal();
    // The journal's records of a day, of every machine.
    std::vector<ChangeJournal::Record> DayHistory(QDate date) const;

    // Day-off marks, read with the data and saved beside the data file.
    const DaysOff& DaysOffMarks() const { return m_daysOff; }
    StoreResult SetDayOff(QDate date, DayOffKind kind);
    // The running balance at the current moment of the clock (cached: only
    // today's part is worked out again on a tick).
    BalanceSummary RunningBalance() const;
    BalanceReport Report(QDate from, QDate to) const;

signals:
    // The entries of a day changed, here or in the file: each view reads
    // again the days it shows (the balance, today's figures and the tray
    // follow it too).
    void DayChanged();
    // An undo or redo changed this day: the window shows it.
    void ChangeReversed(QDate date);
    // A new calendar day began; today's key has moved on.
    void TodayChanged();
    // The settings in force changed: `keys` names the values that did, as
    // the settings file names them ("OnTop", "Work time"; every name at
    // start-up), so that each view follows only what it uses.
    void SettingsChanged(const QStringList& keys);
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
    // Loads the day of `date` (the ledger on show when it is that day), lets
    // `change` change it and saves it; refused when the day cannot be read or
    // `change` says no.
    template <typename Change> StoreResult ChangeDay(QDate date, Change change);
    StoreResult SaveDay(DayLedger& ledger);
    // The changes just journalled come onto the undo stacks.
    void KeepForUndo(const std::vector<ChangeJournal::Record>& records);
    void TellIfUndoChanged(const QString& undoBefore, const QString& redoBefore);
    // Reads the journal again once the event loop runs.
    void FollowJournalLater();
    const ChangeJournal::UndoStacks& Stacks() const;
    StoreResult Reverse(bool redo);
    // After the data as a whole changed (salvage, restore, import, a merge,
    // a resolve): the balance is worked out again, the days off and the
    // journal read again, and every view told.
    void AfterWholeChange();
    // Saves a change that may touch any day (salvaged days, a settled
    // conflict) and works everything out again.
    StoreResult SaveWhole();
    // Saves when merged conflict copies wait to be moved away, and tells
    // when what waits for the user changed.
    void FollowCopies();
    // Reads the days-off file again when it changed on disk; true when it did.
    bool SyncDaysOff();
    void ForgetBalance() { m_balanceCache.valid = false; }

    CSettings m_settings;
    std::unique_ptr<CXmlDataHandler> m_data;
    std::string m_todayKey;
    CMainTimers m_timers;
    DaysOff m_daysOff;
    // This machine's journal as undo sees it; read on first use.
    mutable std::optional<ChangeJournal::UndoStacks> m_stacks;
    // The names told to the views before a reading of the journal that is
    // still due (see FollowJournalLater).
    std::optional<std::pair<QString, QString>> m_undoTold;
    int m_conflictDays = 0;
    int m_unreadableCopies = 0;
    int m_twiceStoredDays = 0;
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

#include "AppCore.h"

#include "CXmlDataHandler.h"
#include "DaysOffFile.h"
#include "Registry.h"
#include "TimeText.h"
#include "UndoChange.h"

#include <QFile>
#include <utility>

namespace {

// Goes by way of the day key, so a date made here and m_todayKey cannot disagree about where a day
// begins.
QDate LocalDate(Moment moment)
{
    return QDate::fromString(QString::fromStdString(FormatDayKey(moment)), Qt::ISODate);
}

} // namespace

AppCore::AppCore(const CMainTimers::Periods& periods, QObject* parent)
    : QObject(parent), m_timers(periods), m_settingsWatch(periods.settingsSettle)
{
    connect(&m_timers, &CMainTimers::DayChangeTick, this, &AppCore::CheckDayChange);
    connect(&m_timers, &CMainTimers::FileWatchTick, this, &AppCore::SyncWithDataFile);
    connect(&m_settingsWatch, &CSettingsFileWatch::Changed, this, [this] { FollowSettingsFile(); });
}

AppCore::~AppCore()
{
    m_timers.Stop();
}

void AppCore::LoadSettings()
{
    m_settingsFile = RegistryLocation();
    m_settingsStamp = StatFile(QFile::encodeName(m_settingsFile));
    m_settingsWatch.Watch(m_settingsFile);
    m_settings.Load();
    ForgetBalance();
    emit SettingsChanged(CSettings::Names());
}

void AppCore::SetSettings(const CSettings& settings)
{
    const QStringList changed = m_settings.ChangedNames(settings);
    m_settings = settings;
    ForgetBalance();
    emit SettingsChanged(changed);
}

bool AppCore::FollowSettingsFile(bool force)
{
    if (m_settingsFile.isEmpty())
        return false;
    const FileStamp stamp = StatFile(QFile::encodeName(m_settingsFile));
    if (!force && stamp == m_settingsStamp)
        return false;
    m_settingsStamp = stamp;
    // From the defaults, as at start-up: a value taken out of the file is
    // the default (or the machine's) again.
    CSettings fresh;
    fresh.Load();
    if (fresh == m_settings)
        return false;
    SetSettings(fresh);
    return true;
}

void AppCore::OpenData(CDataPreload preload)
{
    m_dataFolder = m_settings.dataPath;
    m_data = preload.Take(m_dataFolder);
    if (!m_data)
        m_data = std::make_unique<CXmlDataHandler>(m_dataFolder);
    m_daysOffStamp = {};
    m_daysOff = {};
    SyncDaysOff();
    ForgetBalance();
    const Moment now = Clock::Current().Now();
    m_todayKey = FormatDayKey(now);
    FollowCopies();
    emit DayChanged();
    // A run may take back the changes made before it: the journal is read
    // once the start-up is over (or when undo is first asked about), so
    // that a long history does not hold the first showing of the window.
    FollowJournalLater();
}

void AppCore::FollowJournalLater()
{
    const QString undo = m_stacks ? UndoName() : QString();
    const QString redo = m_stacks ? RedoName() : QString();
    m_stacks.reset();
    m_undoTold = {undo, redo};
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_undoTold) {
                const auto [undoBefore, redoBefore] = *std::exchange(m_undoTold, std::nullopt);
                TellIfUndoChanged(undoBefore, redoBefore);
            }
        },
        Qt::QueuedConnection);
}

QString AppCore::DataFilePath() const
{
    return m_data ? m_data->DataFilePath() : QString();
}

bool AppCore::IsDataFileUnreadable() const
{
    return m_data && m_data->IsDataFileUnreadable();
}

QString AppCore::DataFileProblem() const
{
    return IsDataFileUnreadable() ? m_data->LastLoad().messages.join(QLatin1Char('\n')) : QString();
}

void AppCore::ReadDataAgain()
{
    if (!m_data)
        return;
    m_data->LoadFile();
    AfterWholeChange();
}

std::optional<StoreResult> AppCore::AdoptSalvaged(const SalvageResult& salvaged)
{
    if (!m_data || !m_data->AdoptSalvaged(salvaged))
        return std::nullopt;
    return SaveWhole();
}

std::optional<StoreResult> AppCore::AdoptSalvaged(const SalvagedDays& days)
{
    if (!m_data || !m_data->AdoptSalvaged(days))
        return std::nullopt;
    return SaveWhole();
}

StoreResult AppCore::SaveWhole()
{
    StoreResult saved = m_data->SaveFile();
    // What the save journalled is read back with the whole journal just
    // after; taken here, it is not followed a second time by the next save.
    m_data->TakeJournalled();
    AfterWholeChange();
    return saved;
}

void AppCore::AfterWholeChange()
{
    // Any day may have changed, the past ones among them: nothing worked
    // out before stands.
    ForgetBalance();
    SyncDaysOff();
    FollowJournal();
    FollowCopies();
    emit DayChanged();
}

DayFigures AppCore::FiguresAt(QDate date, Moment at) const
{
    if (!m_data || !date.isValid())
        return {};
    return FiguresOfDay(*m_data, m_settings, m_daysOff, date, LocalDate(at), at);
}

QDate AppCore::Today() const
{
    return LocalDate(Clock::Current().Now());
}

DayLedger AppCore::LedgerOf(QDate date, QString* unreadable) const
{
    DayLedger ledger(m_data.get());
    if (m_data && date.isValid()) {
        try {
            ledger.LoadDay(date.toString(Qt::ISODate).toStdString());
        } catch (const TimeError& error) {
            // Left empty and unreadable, as the ledger says.
            if (unreadable)
                *unreadable = QString::fromUtf8(error.what());
        }
    }
    ledger.SetStore(nullptr);
    return ledger;
}

void AppCore::StartTimers()
{
    m_timers.Start();
}

void AppCore::StopTimers()
{
    m_timers.Stop();
}

DayFigures AppCore::FiguresOf(QDate date) const
{
    if (!m_data || !date.isValid())
        return {};
    const Moment now = Clock::Current().Now();
    return FiguresOfDay(*m_data, m_settings, m_daysOff, date, LocalDate(now), now);
}

bool AppCore::CheckDayChange()
{
    const Moment now = Clock::Current().Now();
    const std::string key = FormatDayKey(now);
    if (key == m_todayKey || !m_data)
        return false;
    m_todayKey = key;
    emit TodayChanged();
    return true;
}

bool AppCore::SyncWithDataFile()
{
    if (!m_data)
        return false;
    // A day-off mark changed by another program may be an undo of it.
    if (SyncDaysOff())
        FollowJournal();
    const bool wasUnreadable = m_data->IsDataFileUnreadable();
    const bool reloaded = m_data->ReloadIfChanged();
    if (!wasUnreadable && m_data->IsDataFileUnreadable())
        emit DataFileUnreadable(m_data->LastLoad().messages.join(QLatin1Char('\n')));
    FollowCopies();
    if (!reloaded)
        return false;
    // Another program's change (an undo among them) is in its journal too.
    ForgetBalance();
    FollowJournal();
    emit DayChanged();
    return true;
}

template <typename Change> StoreResult AppCore::ChangeDay(QDate date, Change change)
{
    if (!m_data || !date.isValid())
        return {false, {}};
    DayLedger ledger(m_data.get());
    try {
        ledger.LoadDay(date.toString(Qt::ISODate).toStdString());
    } catch (const TimeError&) {
        return {false, {}};
    }
    return change(ledger) ? SaveDay(ledger) : StoreResult{false, {}};
}

StoreResult AppCore::SaveDay(DayLedger& ledger)
{
    StoreResult saved = ledger.SaveDay();
    if (m_data)
        KeepForUndo(m_data->TakeJournalled());
    // Today's part is worked out at every call; only a past day is cached.
    if (ledger.DayKey() != m_todayKey)
        ForgetBalance();
    // Also when another day than the one on show changed: the balance line,
    // the tray and the bus follow this signal.
    emit DayChanged();
    FollowCopies();
    return saved;
}

void AppCore::FollowCopies()
{
    if (!m_data)
        return;
    // What a copy adds is written at once, as every change is; a failure
    // is not told here: the next save tries again and tells it.
    if (m_data->CopiesWaitForSave()) {
        m_data->SaveFile();
        KeepForUndo(m_data->TakeJournalled());
        ForgetBalance();
    }
    int unreadable = 0;
    if (m_data->HasWaitingCopies()) {
        for (const ConflictCopyState& copy : m_data->WaitingCopies())
            unreadable += copy.readable ? 0 : 1;
    }
    const int days = m_data->ConflictDayCount();
    const int twice = static_cast<int>(m_data->TwiceStoredDays().size());
    if (days == m_conflictDays && unreadable == m_unreadableCopies && twice == m_twiceStoredDays)
        return;
    m_conflictDays = days;
    m_unreadableCopies = unreadable;
    m_twiceStoredDays = twice;
    emit ConflictsChanged();
}

std::vector<ConflictDay> AppCore::TwiceStoredDays() const
{
    return m_data ? m_data->TwiceStoredDays() : std::vector<ConflictDay>{};
}

std::vector<ConflictCopyState> AppCore::WaitingCopies() const
{
    return m_data ? m_data->WaitingCopies() : std::vector<ConflictCopyState>{};
}

StoreResult AppCore::ResolveConflict(const std::string& dayKey, ConflictChoice take)
{
    if (!m_data)
        return {false, {}};
    // A choice made on what the file held a moment ago: take in what
    // another program saved first.
    SyncWithDataFile();
    if (!m_data->Resolve(dayKey, take))
        return {false, {}};
    // The day settled may be any day: the balance and every view follow.
    return SaveWhole();
}

StoreResult AppCore::Punch(QDate date, Moment moment)
{
    // What another program punched meanwhile comes first, so the types of
    // both punches follow from the order they were made in.
    SyncWithDataFile();
    return ChangeDay(date, [moment](DayLedger& ledger) { return ledger.Append(moment); });
}

StoreResult AppCore::PunchOutAtEnd(Moment now)
{
    const ChangeJournal::PathScope path(ChangeJournal::Path::SessionEnd);
    if (!m_data)
        return {true, {}};
    // What another program punched meanwhile decides whether today is open;
    // today is the day of `now`, whatever day is on show (today may have
    // begun since the last day check).
    SyncWithDataFile();
    const DayLedger today = LedgerOf(LocalDate(now));
    if (today.IsReadable() && !today.IsOpen())
        return {true, {}};
    return ChangeDay(LocalDate(now),
                     [now](DayLedger& ledger) { return ledger.IsOpen() && ledger.Append(now); });
}

StoreResult AppCore::SetEntryTime(QDate date, int row, Moment moment)
{
    return ChangeDay(date, [row, moment](DayLedger& ledger) {
        if (!ledger.IsReadable() || row < 0 || row >= ledger.Count())
            return false;
        ledger.SetTime(row, moment);
        return true;
    });
}

StoreResult AppCore::RemoveLastEntry(QDate date)
{
    return ChangeDay(date, [](DayLedger& ledger) {
        if (!ledger.CanRemove(ledger.Count() - 1))
            return false;
        ledger.RemoveLast();
        return true;
    });
}

bool AppCore::IsStillEntry(const std::string& dayKey, int row, const TimeEntry& entry) const
{
    const DayLedger ledger =
        LedgerOf(QDate::fromString(QString::fromStdString(dayKey), Qt::ISODate));
    if (!ledger.IsReadable() || row < 0 || row >= ledger.Count())
        return false;
    const TimeEntry& now = ledger.Entry(row);
    return now.clock == entry.clock && now.type == entry.type;
}

bool AppCore::SyncDaysOff()
{
    const QString path = DaysOffFilePath(m_dataFolder);
    const FileStamp stamp = StatFile(QFile::encodeName(path));
    if (stamp == m_daysOffStamp)
        return false;
    m_daysOffStamp = stamp;
    DaysOff marks;
    const StoreResult read = LoadDaysOff(m_dataFolder, marks);
    m_daysOffError = read ? QString() : read.messages.join(QLatin1Char('\n'));
    // A damaged file keeps the marks read last: they are still the best known.
    if (!read || marks == m_daysOff)
        return false;
    m_daysOff = marks;
    ForgetBalance();
    emit DaysOffChanged();
    return true;
}

StoreResult AppCore::SetDayOff(QDate date, DayOffKind kind)
{
    if (!m_data || !date.isValid())
        return {false, {}};
    SyncDaysOff();
    if (!m_daysOffError.isEmpty())
        return StoreResult::Failure(m_daysOffError);
    const std::pair<QDate, DayOffKind> change{date, kind};
    DaysOff marks;
    std::vector<ChangeJournal::Record> journalled;
    StoreResult saved = ChangeDaysOff(m_dataFolder, {&change, 1}, marks, nullptr, &journalled);
    if (!saved)
        return saved;
    KeepForUndo(journalled);
    m_daysOffStamp = StatFile(QFile::encodeName(DaysOffFilePath(m_dataFolder)));
    if (!(marks == m_daysOff)) {
        m_daysOff = marks;
        ForgetBalance();
        emit DaysOffChanged();
    }
    return saved;
}

BalanceSummary AppCore::RunningBalance() const
{
    if (!m_data)
        return {};
    const Moment now = Clock::Current().Now();
    const QDate today = LocalDate(now);
    const QDate since = m_settings.BalanceSinceDate();
    BalanceCache& cache = m_balanceCache;
    if (!cache.valid || cache.today != today || !cache.past.valid) {
        cache.past = MakeBalance(*m_data, m_settings, m_daysOff, since, today, now);
        std::erase(cache.past.unreadableDays, today);
        cache.today = today;
        cache.valid = true;
    }
    BalanceSummary summary = cache.past;
    // Today alone, from the figures every view of today reads.
    const DayFigures todays = FiguresOf(today);
    summary.todayFigures = todays;
    summary.todayCounted = summary.valid && summary.since <= today;
    summary.todayWorked = todays.worked;
    summary.todayOpen = todays.open;
    summary.today = summary.todayCounted ? todays.difference : 0;
    if (todays.unreadable && summary.todayCounted)
        summary.unreadableDays.push_back(today);
    return summary;
}

BalanceReport AppCore::Report(QDate from, QDate to) const
{
    if (!m_data) {
        BalanceReport report;
        // Without data the report still names the range that was asked for.
        report.from = from;
        report.to = to;
        return report;
    }
    const Moment now = Clock::Current().Now();
    return MakeReport(*m_data, m_settings, m_daysOff, from, to, m_settings.BalanceSinceDate(),
                      LocalDate(now), now);
}

const ChangeJournal::UndoStacks& AppCore::Stacks() const
{
    if (!m_stacks)
        m_stacks = ChangeJournal::MachineStacks(DataFolder());
    return *m_stacks;
}

void AppCore::KeepForUndo(const std::vector<ChangeJournal::Record>& records)
{
    // Not read yet: the first reading will hold them.
    if (records.empty() || !m_stacks)
        return;
    const QString undo = UndoName();
    const QString redo = RedoName();
    for (const ChangeJournal::Record& record : records)
        ChangeJournal::Follow(*m_stacks, record);
    TellIfUndoChanged(undo, redo);
}

void AppCore::FollowJournal()
{
    if (!m_data)
        return;
    // What was last told, also when the reading after start-up is still due.
    const auto [undo, redo] = std::exchange(m_undoTold, std::nullopt)
                                  .value_or(std::pair{m_stacks ? UndoName() : QString(),
                                                      m_stacks ? RedoName() : QString()});
    m_stacks.reset();
    TellIfUndoChanged(undo, redo);
}

void AppCore::TellIfUndoChanged(const QString& undoBefore, const QString& redoBefore)
{
    if (UndoName() != undoBefore || RedoName() != redoBefore)
        emit UndoChanged();
}

QString AppCore::UndoName() const
{
    if (!m_data)
        return {};
    const std::vector<ChangeJournal::Record>& done = Stacks().done;
    return done.empty() ? QString() : ChangeJournal::Describe(done.back());
}

QString AppCore::RedoName() const
{
    if (!m_data)
        return {};
    const std::vector<ChangeJournal::Record>& undone = Stacks().undone;
    return undone.empty() ? QString() : ChangeJournal::Describe(undone.back());
}

StoreResult AppCore::Undo()
{
    return Reverse(false);
}

StoreResult AppCore::Redo()
{
    return Reverse(true);
}

StoreResult AppCore::Reverse(bool redo)
{
    if (!m_data)
        return {false, {}};
    // What the menu offered was read a while ago: another program may have
    // changed the day, or taken the change back itself.
    SyncWithDataFile();
    FollowJournal();
    const std::vector<ChangeJournal::Record>& stack = redo ? Stacks().undone : Stacks().done;
    if (stack.empty())
        return {false, {}};
    const ChangeJournal::Record record = stack.back();
    // A refusal changes nothing, in the file or in the journal: the change
    // stays on top, as the command line finds it too.
    std::vector<ChangeJournal::Record> journalled;
    const StoreResult result = ReverseChange(
        *m_data, record, redo ? QStringLiteral("redo") : QStringLiteral("undo"), journalled);
    KeepForUndo(journalled);
    if (record.IsDayOff()) {
        SyncDaysOff();
    } else {
        ForgetBalance();
        emit DayChanged();
        const QDate date = QDate::fromString(QString::fromStdString(record.day), Qt::ISODate);
        if (date.isValid())
            emit ChangeReversed(date);
    }
    FollowCopies();
    return result;
}

std::vector<ChangeJournal::Record> AppCore::DayHistory(QDate date) const
{
    if (!date.isValid())
        return {};
    return ChangeJournal::ReadDay(m_dataFolder, date.toString(Qt::ISODate).toStdString());
}

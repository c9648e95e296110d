#include "AppCore.h"

#include "CXmlDataHandler.h"
#include "DaysOffFile.h"
#include "Registry.h"
#include "TimeText.h"
#include "UndoChange.h"

#include <QFile>

namespace {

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
    m_ledger.SetStore(nullptr);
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
    m_ledger.SetStore(m_data.get());
    m_daysOffStamp = {};
    m_daysOff = {};
    SyncDaysOff();
    ForgetBalance();
    const Moment now = Clock::Current().Now();
    m_todayKey = FormatDayKey(now);
    FollowCopies();
    ShowDay(LocalDate(now));
}

void AppCore::StartTimers()
{
    m_timers.Start();
}

void AppCore::StopTimers()
{
    m_timers.Stop();
}

int AppCore::WeekdayOfDayOnShow() const
{
    // QDate counts Monday as 1 and Sunday as 7; the ledger counts from Sunday.
    return m_dayOnShow.isValid() ? m_dayOnShow.dayOfWeek() % 7 + 1 : 0;
}

ReportedTotalResult AppCore::Total() const
{
    return ReportedTotal(m_ledger, WeekdayOfDayOnShow(), m_settings);
}

DayBalanceResult AppCore::Balance() const
{
    if (!m_data || !m_ledger.IsReadable())
        return {};
    // The same figures as the balance's part for today, from the same store.
    const Moment now = Clock::Current().Now();
    return DayBalanceOf(*m_data, m_settings, m_daysOff, m_dayOnShow, LocalDate(now), now);
}

void AppCore::ShowDay(QDate date)
{
    m_dayOnShow = date;
    ReloadDay();
}

void AppCore::ReloadDay()
{
    if (!m_data)
        return;
    QString unreadable;
    try {
        m_ledger.LoadDay(m_dayOnShow.toString(Qt::ISODate).toStdString());
    } catch (const TimeError& error) {
        unreadable = QString::fromUtf8(error.what());
    }
    emit DayChanged();
    if (!unreadable.isEmpty())
        emit DayUnreadable(unreadable);
}

bool AppCore::CheckDayChange()
{
    const Moment now = Clock::Current().Now();
    const std::string key = FormatDayKey(now);
    if (key == m_todayKey || !m_data)
        return false;
    m_todayKey = key;
    // Whatever day was on show: the new day is the one to punch on.
    ShowDay(LocalDate(now));
    emit TodayChanged();
    return true;
}

bool AppCore::SyncWithDataFile()
{
    if (!m_data)
        return false;
    SyncDaysOff();
    const bool wasUnreadable = m_data->IsDataFileUnreadable();
    const bool reloaded = m_data->ReloadIfChanged();
    if (!wasUnreadable && m_data->IsDataFileUnreadable())
        emit DataFileUnreadable(m_data->LastLoad().messages.join(QLatin1Char('\n')));
    FollowCopies();
    if (!reloaded)
        return false;
    ForgetBalance();
    ReloadDay();
    return true;
}

StoreResult AppCore::SaveDay()
{
    StoreResult saved = m_ledger.SaveDay();
    if (m_data)
        KeepForUndo(m_data->TakeJournalled());
    // Today's part is worked out at every call; only a past day is cached.
    if (m_ledger.DayKey() != m_todayKey)
        ForgetBalance();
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
    if (m_data->CopiesWaitForSave())
        m_data->SaveFile();
    int unreadable = 0;
    if (m_data->HasWaitingCopies()) {
        for (const ConflictCopyState& copy : m_data->WaitingCopies())
            unreadable += copy.readable ? 0 : 1;
    }
    const int days = m_data->ConflictDayCount();
    if (days == m_conflictDays && unreadable == m_unreadableCopies)
        return;
    m_conflictDays = days;
    m_unreadableCopies = unreadable;
    emit ConflictsChanged();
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
    StoreResult saved = m_data->SaveFile();
    KeepForUndo(m_data->TakeJournalled());
    if (m_ledger.DayKey() == dayKey)
        ReloadDay();
    FollowCopies();
    return saved;
}

StoreResult AppCore::Punch(Moment moment)
{
    // What another program punched meanwhile comes first, so the types of
    // both punches follow from the order they were made in.
    SyncWithDataFile();
    if (!m_data || !m_ledger.Append(moment))
        return {false, {}};
    return SaveDay();
}

StoreResult AppCore::PunchOutAtEnd(Moment now)
{
    const ChangeJournal::PathScope path(ChangeJournal::Path::SessionEnd);
    if (!m_data)
        return {true, {}};
    // Today may have begun since the last day check; no new-day work is
    // started for it now that the program ends.
    if (m_dayOnShow != LocalDate(now))
        ShowDay(LocalDate(now));
    // What another program punched meanwhile decides whether today is open.
    SyncWithDataFile();
    if (!m_ledger.IsOpen())
        return {true, {}};
    if (!m_ledger.Append(now))
        return {false, {}};
    return SaveDay();
}

StoreResult AppCore::SetEntryTime(int row, Moment moment)
{
    if (!m_ledger.IsReadable() || row < 0 || row >= m_ledger.Count())
        return {false, {}};
    m_ledger.SetTime(row, moment);
    return SaveDay();
}

StoreResult AppCore::RemoveLastEntry()
{
    if (!m_ledger.CanRemove(m_ledger.Count() - 1))
        return {false, {}};
    m_ledger.RemoveLast();
    return SaveDay();
}

bool AppCore::IsStillEntry(const std::string& dayKey, int row, const TimeEntry& entry) const
{
    if (m_ledger.DayKey() != dayKey || row < 0 || row >= m_ledger.Count())
        return false;
    const TimeEntry& now = m_ledger.Entry(row);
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
    KeepForUndo(std::move(journalled));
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
    summary.today = summary.todayWorked = 0;
    summary.todayOpen = false;
    if (!summary.valid || summary.since > today)
        return summary;
    // Today alone, as a balance that starts today.
    const BalanceSummary todays = MakeBalance(*m_data, m_settings, m_daysOff, today, today, now);
    summary.today = todays.today;
    summary.todayWorked = todays.todayWorked;
    summary.todayOpen = todays.todayOpen;
    summary.unreadableDays.insert(summary.unreadableDays.end(), todays.unreadableDays.begin(),
                                  todays.unreadableDays.end());
    return summary;
}

BalanceReport AppCore::Report(QDate from, QDate to) const
{
    if (!m_data) {
        BalanceReport report;
        report.from = from;
        report.to = to;
        return report;
    }
    const Moment now = Clock::Current().Now();
    return MakeReport(*m_data, m_settings, m_daysOff, from, to, m_settings.BalanceSinceDate(),
                      LocalDate(now), now);
}

void AppCore::KeepForUndo(std::vector<ChangeJournal::Record> records)
{
    // What the user did in this run; a merge, a restore, an import or a
    // salvage happens to the data file as a whole and is undone, if at all,
    // with `clockmark undo`.
    std::erase_if(records, [](const ChangeJournal::Record& record) {
        for (const char* whole : {"merge", "restore", "import", "salvage"}) {
            if (record.action == QLatin1String(whole))
                return true;
        }
        return false;
    });
    if (records.empty())
        return;
    std::move(records.begin(), records.end(), std::back_inserter(m_undo));
    m_redo.clear();
    emit UndoChanged();
}

QString AppCore::UndoName() const
{
    return m_undo.empty() ? QString() : ChangeJournal::Describe(m_undo.back());
}

QString AppCore::RedoName() const
{
    return m_redo.empty() ? QString() : ChangeJournal::Describe(m_redo.back());
}

StoreResult AppCore::Undo()
{
    return Reverse(m_undo, m_redo, QStringLiteral("undo"));
}

StoreResult AppCore::Redo()
{
    return Reverse(m_redo, m_undo, QStringLiteral("redo"));
}

StoreResult AppCore::Reverse(std::vector<ChangeJournal::Record>& from,
                             std::vector<ChangeJournal::Record>& to, const QString& action)
{
    if (!m_data || from.empty())
        return {false, {}};
    SyncWithDataFile();
    const ChangeJournal::Record record = from.back();
    // Whether the day still holds what the change left there; the store
    // checks once more under its lock, and names what differs.
    bool stale = false;
    if (record.IsDayOff()) {
        const QDate date = QDate::fromString(QString::fromStdString(record.day), Qt::ISODate);
        stale = QString::fromLatin1(DayOffKindName(m_daysOff.Kind(date))) != record.markAfter;
    } else {
        const std::vector<std::string> none;
        stale = m_data->DayClocks(record.day).value_or(none) != record.after.value_or(none);
    }
    std::vector<ChangeJournal::Record> journalled;
    const StoreResult result = ReverseChange(*m_data, record, action, journalled);
    if (result || stale) {
        from.pop_back();
        for (ChangeJournal::Record& written : journalled) {
            if (written.refers == record.id)
                to.push_back(std::move(written));
        }
        emit UndoChanged();
    }
    if (record.IsDayOff()) {
        SyncDaysOff();
    } else {
        ForgetBalance();
        const QDate date = QDate::fromString(QString::fromStdString(record.day), Qt::ISODate);
        if (date.isValid() && date != m_dayOnShow)
            ShowDay(date);
        else
            ReloadDay();
    }
    FollowCopies();
    return result;
}

std::vector<ChangeJournal::Record> AppCore::DayHistory() const
{
    if (!m_dayOnShow.isValid())
        return {};
    return ChangeJournal::ReadDay(m_dataFolder, m_dayOnShow.toString(Qt::ISODate).toStdString());
}

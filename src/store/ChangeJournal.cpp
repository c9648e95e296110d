#include "ChangeJournal.h"

#include "AtomicFile.h"
#include "DateTexts.h"
#include "PlainFile.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

namespace ChangeJournal {

namespace {

// Texts for people, under a context of their own for the translations.
struct ChangeJournalText
{
    Q_DECLARE_TR_FUNCTIONS(ChangeJournal)
};

// One value for the whole process, not one per thread: while a PathScope is alive, records made on
// other threads carry its path too.
std::atomic<Path> g_path{Path::Window};

// IsJournalFileName spells this prefix and the suffix out again in its pattern, so a change here
// must be made there as well, or the files written would no longer be read.
const QString kPrefix = QStringLiteral("ClockmarkHistory-");
const QString kSuffix = QStringLiteral(".jsonl");

// A day that is not stored becomes null and a stored day without clocks becomes an empty array, so
// the two stay distinct in the journal.
QJsonValue ClocksValue(const std::optional<std::vector<std::string>>& clocks)
{
    if (!clocks)
        return QJsonValue::Null;
    QJsonArray array;
    for (const std::string& clock : *clocks)
        array.append(QString::fromStdString(clock));
    return array;
}

// The inverse of ClocksValue: null, a missing key or another non-array value gives nullopt. An
// element that is not a string comes back as an empty text, so the positions of the others hold.
std::optional<std::vector<std::string>> ClocksOf(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<std::string> clocks;
    for (const QJsonValue& clock : value.toArray())
        clocks.push_back(clock.toString().toStdString());
    return clocks;
}

QString DayText(const std::string& day)
{
    const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
    return date.isValid() ? ShortDateText(date) : QString::fromStdString(day);
}

// The one clock text in which two lists of a day differ at the end or at
// one place: the added, removed or changed entry.
QString Last(const std::optional<std::vector<std::string>>& clocks)
{
    return clocks && !clocks->empty() ? QString::fromStdString(clocks->back()) : QString();
}

// `action` and the two lists are passed apart from the record because an undo is described with
// its lists swapped; only the day and the kind are taken from the record itself.
QString Describe(const QString& action, const Record& record,
                 const std::optional<std::vector<std::string>>& before,
                 const std::optional<std::vector<std::string>>& after)
{
    const QString day = DayText(record.day);
    if (record.IsDayOff())
        return ChangeJournalText::tr("Day off on %1").arg(day);
    // ActionOf says "punch" or "remove" only when the lists differ by one entry at the end, so the
    // last entry of the longer list is the one to name.
    if (action == QLatin1String("punch"))
        return ChangeJournalText::tr("Punch %1 on %2").arg(Last(after), day);
    if (action == QLatin1String("remove"))
        return ChangeJournalText::tr("Remove %1 on %2").arg(Last(before), day);
    if (action == QLatin1String("edit")) {
        for (std::size_t i = 0; i < before->size(); ++i) {
            if ((*before)[i] != (*after)[i])
                return ChangeJournalText::tr("Edit %1 to %2 on %3")
                    .arg(QString::fromStdString((*before)[i]), QString::fromStdString((*after)[i]),
                         day);
        }
    }
    if (action == QLatin1String("merge"))
        return ChangeJournalText::tr("Sync merge on %1").arg(day);
    if (action == QLatin1String("resolve"))
        return ChangeJournalText::tr("Sync resolve on %1").arg(day);
    // Reached by "change" and by action names not handled above, so a record with an unfamiliar
    // action still gets a text.
    return ChangeJournalText::tr("Change on %1").arg(day);
}

} // namespace

// These words are stored in the journal through NewRecord, so changing one makes new records
// differ from those already written.
const char* PathName(Path path)
{
    switch (path) {
    case Path::Window:
        return "window";
    case Path::Tray:
        return "tray";
    case Path::CommandLine:
        return "command-line";
    case Path::DBus:
        return "dbus";
    case Path::Reminder:
        return "reminder";
    case Path::SessionEnd:
        return "session-end";
    case Path::SyncMerge:
        return "sync-merge";
    case Path::SyncResolve:
        return "sync-resolve";
    case Path::Restore:
        return "restore";
    case Path::Import:
        return "import";
    case Path::Salvage:
        return "salvage";
    }
    return "window";
}

QString PathText(Path path)
{
    return QString::fromLatin1(PathName(path));
}

Path CurrentPath()
{
    return g_path.load();
}

// The exchange sets the new path and remembers the old one in a single step. The destructor puts
// the old one back, so nested scopes must end in the reverse order of their start.
PathScope::PathScope(Path path) : m_previous(g_path.exchange(path)) {}

PathScope::~PathScope()
{
    g_path.store(m_previous);
}

// The environment variable wins over the host name, and "unknown" stands in when both are empty.
// The result is never empty, which the file name pattern requires.
QString MachineName()
{
    QString name = qEnvironmentVariable("CLOCKMARK_MACHINE");
    if (name.isEmpty())
        name = QSysInfo::machineHostName();
    if (name.isEmpty())
        name = QStringLiteral("unknown");
    // The name is part of a file name, and the year is what follows the last
    // "-" of it.
    for (QChar& c : name) {
        // Letters outside ASCII are replaced too, as the pattern in IsJournalFileName accepts
        // ASCII only: "my-laptop" becomes "my_laptop".
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') &&
            c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return name.left(64);
}

// Derives the action from the two lists alone, with a day that is not stored counting as empty.
// From 09:00 to 09:00 12:00 is a punch, and the way back is a remove. Taking 12:00 out of 09:00
// 12:00 13:00 is a "change", because the shorter list is not the beginning of the longer one.
QString ActionOf(const std::optional<std::vector<std::string>>& before,
                 const std::optional<std::vector<std::string>>& after)
{
    const std::vector<std::string> from = before.value_or(std::vector<std::string>{});
    const std::vector<std::string> to = after.value_or(std::vector<std::string>{});
    if (to.size() == from.size() + 1 && std::equal(from.begin(), from.end(), to.begin()))
        return QStringLiteral("punch");
    if (from.size() == to.size() + 1 && std::equal(to.begin(), to.end(), from.begin()))
        return QStringLiteral("remove");
    if (from.size() == to.size() && !from.empty()) {
        // Counts the positions that differ: 09:00 12:00 against 09:00 12:30 gives 0 + 1 = 1, an
        // edit. Two or more differing positions make it a "change".
        const auto differing = std::inner_product(
            from.begin(), from.end(), to.begin(), 0, std::plus<>(),
            [](const std::string& a, const std::string& b) { return a != b ? 1 : 0; });
        if (differing == 1)
            return QStringLiteral("edit");
    }
    return QStringLiteral("change");
}

// Fills in what identifies a change; the caller still has to set the clocks or day-off marks, and
// `refers` for an undo or redo.
Record NewRecord(const std::string& day, const QString& action)
{
    Record record;
    record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.time = Clock::Current().Now();
    record.machine = MachineName();
    record.path = PathText(CurrentPath());
    record.action = action;
    record.day = day;
    return record;
}

QByteArray ToJsonLine(const Record& record)
{
    QJsonObject object;
    object.insert(QStringLiteral("v"), 1);
    object.insert(QStringLiteral("id"), record.id);
    // Local time with its offset: a reader sees the clock the user saw, and
    // the moment stays exact across machines and time zones.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(record.time);
    object.insert(QStringLiteral("time"),
                  local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate));
    object.insert(QStringLiteral("machine"), record.machine);
    object.insert(QStringLiteral("path"), record.path);
    object.insert(QStringLiteral("action"), record.action);
    object.insert(QStringLiteral("kind"), record.kind);
    object.insert(QStringLiteral("day"), QString::fromStdString(record.day));
    // Both kinds use the keys "before" and "after", as plain texts for a day off and as lists of
    // clocks otherwise. A reader must look at "kind" first to know which it has.
    if (record.IsDayOff()) {
        object.insert(QStringLiteral("before"), record.markBefore);
        object.insert(QStringLiteral("after"), record.markAfter);
    } else {
        object.insert(QStringLiteral("before"), ClocksValue(record.before));
        object.insert(QStringLiteral("after"), ClocksValue(record.after));
    }
    if (!record.refers.isEmpty())
        object.insert(QStringLiteral("refers"), record.refers);
    // The compact form holds no line break, and one inside a text is escaped, so a record is
    // exactly one line. ReadDay also relies on there being no space after the colon.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// A line without an id, a day or a valid time is rejected, as it could be neither referred to nor
// placed. Other missing fields become empty, or their default, and "v" is not looked at.
std::optional<Record> FromJsonLine(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QDateTime time =
        QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODate);
    Record record;
    record.id = object.value(QStringLiteral("id")).toString();
    record.day = object.value(QStringLiteral("day")).toString().toStdString();
    if (record.id.isEmpty() || record.day.empty() || !time.isValid())
        return std::nullopt;
    record.time = time.toSecsSinceEpoch();
    record.machine = object.value(QStringLiteral("machine")).toString();
    record.path = object.value(QStringLiteral("path")).toString();
    record.action = object.value(QStringLiteral("action")).toString();
    // A line without a kind is read as a change of clock entries.
    record.kind = object.value(QStringLiteral("kind")).toString(QStringLiteral("entries"));
    if (record.IsDayOff()) {
        record.markBefore = object.value(QStringLiteral("before")).toString();
        record.markAfter = object.value(QStringLiteral("after")).toString();
    } else {
        record.before = ClocksOf(object.value(QStringLiteral("before")));
        record.after = ClocksOf(object.value(QStringLiteral("after")));
    }
    record.refers = object.value(QStringLiteral("refers")).toString();
    return record;
}

// For the machine "desk" and a moment in 2025 the name is "ClockmarkHistory-desk-2025.jsonl".
QString FilePath(const QString& dataFolder, Moment moment)
{
    const QString year = QString::fromStdString(FormatMoment(moment, "%Y"));
    return QDir(dataFolder).filePath(kPrefix + MachineName() + QLatin1Char('-') + year + kSuffix);
}

bool IsJournalFileName(const QString& fileName)
{
    // Exactly the names this program gives: a machine name never holds a
    // "-", a space or a bracket, so a sync engine's conflict copy of a
    // journal file (were one ever made) is never read twice.
    static const QRegularExpression name(
        QStringLiteral("^ClockmarkHistory-[A-Za-z0-9._]+-\\d{4}\\.jsonl$"));
    return name.match(fileName).hasMatch();
}

QString Append(const QString& dataFolder, const std::vector<Record>& records)
{
    if (records.empty())
        return {};
    const QString path = FilePath(dataFolder, records.front().time);
    // Only a regular file, never through a link: a FIFO would swallow the
    // records, and a link a sync engine carried over would have them
    // appended to some other file.
    QString reason;
    const int fd = PlainFile::OpenForAppend(path, O_RDWR | O_APPEND, 0666, reason);
    if (fd < 0)
        return ChangeJournalText::tr("\"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
    QByteArray bytes;
    // A line cut short by a crash stays as it is, and is skipped by readers;
    // what follows begins on a line of its own. (Opened for reading too, so
    // that its last byte can be looked at.)
    struct stat status
    {};
    char last = '\n';
    if (::fstat(fd, &status) == 0 && status.st_size > 0 &&
        ::pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n')
        bytes += '\n';
    for (const Record& record : records)
        bytes += ToJsonLine(record);
    QString error;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // A failure injected by a test writes half the bytes, as a full disk does.
    const int fault = AtomicFile::InjectedFault(AtomicFile::Step::Append);
    if (fault)
        left /= 2;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        data += written;
        left -= written;
    }
    if (error.isEmpty() && fault)
        error = QString::fromLocal8Bit(std::strerror(fault));
    if (error.isEmpty() && ::fdatasync(fd) != 0 && errno != EINVAL)
        error = QString::fromLocal8Bit(std::strerror(errno));
    if (::close(fd) != 0 && error.isEmpty())
        error = QString::fromLocal8Bit(std::strerror(errno));
    if (!error.isEmpty())
        return ChangeJournalText::tr("\"%1\": %2").arg(QDir::toNativeSeparators(path), error);
    return {};
}

QString UnwrittenText(const QString& reason)
{
    return ChangeJournalText::tr(
               "The change was saved, but the change history could not be written: %1")
        .arg(reason);
}

namespace {

// A year of one machine's changes is well under a megabyte; of a file
// larger than this (written by something else, or grown without end) only
// the newest records are read, so that a look at the history stays quick.
constexpr qint64 kMaxReadBytes = 4 << 20;

// `keep` tells from a file's name whether to read it, and from a line's
// bytes whether to parse it.
std::vector<Record> ReadFiles(const QString& dataFolder,
                              const std::function<bool(const QString&)>& keepFile,
                              const std::function<bool(const QByteArray&)>& keepLine)
{
    std::vector<Record> records;
    if (dataFolder.isEmpty())
        return records;
    const QDir dir(dataFolder);
    // Listed without a name filter: Qt would make a regular expression of it.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (!IsJournalFileName(name) || !keepFile(name))
            continue;
        QByteArray content;
        bool cut = false;
        if (!PlainFile::ReadTail(dir.filePath(name), kMaxReadBytes, content, cut))
            continue;
        qsizetype start = 0;
        while (start < content.size()) {
            qsizetype end = content.indexOf('\n', start);
            // A last line without its end was cut short: never a record.
            if (end < 0)
                break;
            const QByteArray line = content.mid(start, end - start);
            if (keepLine(line)) {
                if (std::optional<Record> record = FromJsonLine(line))
                    records.push_back(std::move(*record));
            }
            start = end + 1;
        }
    }
    return records;
}

} // namespace

QStringList OversizedFiles(const QString& dataFolder)
{
    QStringList notes;
    if (dataFolder.isEmpty())
        return notes;
    const QDir dir(dataFolder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (IsJournalFileName(info.fileName()) && info.size() > kMaxReadBytes)
            notes << ChangeJournalText::tr("The history file \"%1\" is larger than %2 MiB; only "
                                           "its newest records are read.")
                         .arg(QDir::toNativeSeparators(info.filePath()))
                         .arg(kMaxReadBytes >> 20);
    }
    return notes;
}

// An empty `machine` reads the files of all machines. The "-" after the name keeps "desk" from
// matching the files of "desk2". The name must have the form MachineName gives it.
std::vector<Record> ReadAll(const QString& dataFolder, const QString& machine)
{
    const QString ownPrefix = kPrefix + machine + QLatin1Char('-');
    return ReadFiles(
        dataFolder,
        [&](const QString& name) { return machine.isEmpty() || name.startsWith(ownPrefix); },
        [](const QByteArray&) { return true; });
}

// Reads only files of the day's own year or later, since a day may be changed long after it. The
// records come back in file order; NewestFirst sorts them.
std::vector<Record> ReadDay(const QString& dataFolder, const std::string& day)
{
    const QString year = QString::fromStdString(day.substr(0, 4));
    const QByteArray field = "\"day\":\"" + QByteArray::fromStdString(day) + '"';
    // The year is the four characters before the suffix: in "ClockmarkHistory-desk-2025.jsonl", 32
    // characters long, they start at 32 - 6 - 4 = 22. Four-digit years compare correctly as text.
    std::vector<Record> records = ReadFiles(
        dataFolder,
        [&](const QString& name) { return name.mid(name.size() - kSuffix.size() - 4, 4) >= year; },
        [&](const QByteArray& line) { return line.contains(field); });
    // The byte search only narrows the lines down; the parsed day decides.
    std::erase_if(records, [&day](const Record& record) { return record.day != day; });
    return records;
}

// Finds the rows of `clocks` whose present value was set on a later date than the day itself. The
// records must all be of one day, as the date is taken from the first. For 2025-03-03 holding
// 09:00 12:30, a record made on 03-04 that turned 09:00 12:00 into 09:00 12:30 yields row 1 with
// the former text "12:00".
std::vector<LateChange> LateChanges(const std::vector<Record>& dayRecords,
                                    const std::vector<std::string>& clocks)
{
    std::vector<LateChange> late;
    if (dayRecords.empty())
        return late;
    const QDate day =
        QDate::fromString(QString::fromStdString(dayRecords.front().day), Qt::ISODate);
    for (const Record& record : NewestFirst(dayRecords)) {
        if (record.IsDayOff() || !record.after ||
            QDateTime::fromSecsSinceEpoch(record.time).date() <= day)
            continue;
        const std::vector<std::string> before = record.before.value_or(std::vector<std::string>{});
        const std::vector<std::string>& after = *record.after;
        for (std::size_t row = 0; row < after.size() && row < clocks.size(); ++row) {
            // A row counts as set by this record when it is new or its text changed; it must also
            // still hold that text, or a later change has replaced it.
            const bool set = row >= before.size() || before[row] != after[row];
            if (!set || after[row] != clocks[row])
                continue;
            const auto known = std::find_if(late.begin(), late.end(), [row](const LateChange& c) {
                return c.row == static_cast<int>(row);
            });
            // The records run from newest to oldest, so the first hit for a row is the latest
            // change and older ones are passed over.
            if (known != late.end())
                continue;
            // An empty former text marks a row that this change added.
            late.push_back({static_cast<int>(row), record.time,
                            row < before.size() ? QString::fromStdString(before[row]) : QString()});
        }
    }
    std::sort(late.begin(), late.end(),
              [](const LateChange& a, const LateChange& b) { return a.row < b.row; });
    return late;
}

std::vector<Record> NewestFirst(std::vector<Record> records)
{
    // Within one second the later line of a file is the newer change; a
    // stable sort keeps their order, so the list is reversed first.
    std::reverse(records.begin(), records.end());
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        // Changes of different machines within the same second are ordered by machine name, so the
        // result does not depend on the order in which the files were read.
        return a.time != b.time ? a.time > b.time : a.machine < b.machine;
    });
    return records;
}

void Follow(UndoStacks& stacks, const Record& record)
{
    const auto take = [](std::vector<Record>& from, const QString& id) {
        const auto found =
            std::find_if(from.rbegin(), from.rend(), [&id](const Record& r) { return r.id == id; });
        if (found != from.rend())
            from.erase(std::next(found).base());
    };
    if (record.action == QLatin1String("undo")) {
        take(stacks.done, record.refers);
        stacks.undone.push_back(record);
    } else if (record.action == QLatin1String("redo")) {
        take(stacks.undone, record.refers);
        stacks.done.push_back(record);
    } else {
        stacks.done.push_back(record);
        stacks.undone.clear();
    }
}

UndoStacks StacksOf(const std::vector<Record>& records)
{
    UndoStacks stacks;
    for (const Record& record : records)
        Follow(stacks, record);
    return stacks;
}

UndoStacks MachineStacks(const QString& dataFolder)
{
    // This machine's changes only: another machine's journal is its own to
    // take back, and this one may not have seen what followed there.
    return StacksOf(ReadAll(dataFolder, MachineName()));
}

QString Describe(const Record& record)
{
    // An undo is named by what it undid, so the menu can say "Redo Remove
    // 12:00"; a redo is the change it brings back.
    if (record.action == QLatin1String("undo"))
        return Describe(ActionOf(record.after, record.before), record, record.after, record.before);
    const QString action = record.action == QLatin1String("redo")
                               ? ActionOf(record.before, record.after)
                               : record.action;
    return Describe(action, record, record.before, record.after);
}

// The text names the actual entries before the expected ones, the reverse of the parameter order.
QString StaleText(const std::string& day, const std::optional<std::vector<std::string>>& expected,
                  const std::optional<std::vector<std::string>>& actual)
{
    return ChangeJournalText::tr(
               "Nothing was changed: %1 was changed since; it now holds %2, not %3.")
        .arg(QString::fromStdString(day), EntriesText(actual), EntriesText(expected));
}

// A day that is not stored and one stored without clocks read the same here, unlike in the
// journal.
QString EntriesText(const std::optional<std::vector<std::string>>& clocks)
{
    if (!clocks || clocks->empty())
        return ChangeJournalText::tr("no entries");
    QStringList texts;
    for (const std::string& clock : *clocks)
        texts << QString::fromStdString(clock);
    return texts.join(QLatin1Char(' '));
}

} // namespace ChangeJournal

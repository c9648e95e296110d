#include "DataOperations.h"

#include "AtomicFile.h"
#include "CXmlDataHandler.h"
#include "ChangeJournal.h"
#include "FileSnapshot.h"
#include "Salvage.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Texts for people, under a context of their own for the translations.
struct DataOperationsText
{
    Q_DECLARE_TR_FUNCTIONS(DataOperations)
};

// For messages only: paths handed to file functions keep Qt's own separators.
QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A data file that cannot be read would be backed up as an empty store, or
// kept aside and started afresh by a merging save: neither is what was asked.
StoreResult RefuseUnreadable(const CXmlDataHandler& store, const QString& nothingDone)
{
    return StoreResult::Failure(DataOperationsText::tr("the data file %1 cannot be read; %2")
                                    .arg(Native(store.DataFilePath()), nothingDone));
}

// Strips blanks at both ends, among them the line end that fgets leaves in place and the carriage
// return of files from Windows. A line of blanks alone gives an empty text.
std::string TrimmedLine(const char* line)
{
    static const char* const kBlanks = " \t\r\n\v\f";
    std::string text(line);
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    // The length is the last kept index plus one, less the first. For " 8:15\r\n" the first is 1
    // and the last is 4, so four characters remain: "8:15".
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Lets unique_ptr close the file on every way out of ImportDayFile. It calls its deleter only for
// a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Adds the clock times of one day file to `key` in the store; what cannot be
// read is skipped and named, and never costs what was read before it. True
// when an entry was added.
bool ImportDayFile(const QString& folder, const QString& key, CXmlDataHandler& store,
                   LegacyImport& result)
{
    const QString name = key + QStringLiteral(".dat");
    if (!ParseDayKey(key.toStdString())) {
        result.skipped << DataOperationsText::tr("%1: not a date (YYYY-MM-DD)").arg(name);
        return false;
    }
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    // Only a day file itself: never one through a link (which may reach
    // anywhere), nor a FIFO, which would hang the import.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat st
    {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        result.skipped
            << (fd < 0 && code == ELOOP
                    ? DataOperationsText::tr("%1: a symbolic link, skipped").arg(name)
                : fd < 0 ? QStringLiteral("%1: %2").arg(name,
                                                        QString::fromLocal8Bit(std::strerror(code)))
                         : DataOperationsText::tr("%1: not a regular file, skipped").arg(name));
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "r"));
    if (!file) {
        ::close(fd);
        result.skipped << QStringLiteral("%1: %2").arg(
            name, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const std::string dayKey = key.toStdString();
    // The day is stored once with all its lines: adding them one by one
    // costs a copy of the day each, which made a long file take minutes.
    std::vector<std::string> clocks = store.DayClocks(dayKey).value_or(std::vector<std::string>{});
    const std::size_t before = clocks.size();
    std::vector<int> lines;
    // Old releases read lines into a buffer of 260 bytes: a longer line counts
    // as several, and so it does here.
    char line[260];
    int lineNumber = 0;
    while (std::fgets(line, sizeof line, file.get())) {
        ++lineNumber;
        const std::string text = TrimmedLine(line);
        // The day's file gives the clock time, in the form the store writes;
        // no date comes into it, so 02:30 stays 02:30 on any day.
        const std::optional<ClockNumbers> clock = ReadClock(text);
        if (!clock) {
            ++result.linesSkipped;
            result.skipped << DataOperationsText::tr("%1, line %2").arg(name).arg(lineNumber);
            continue;
        }
        clocks.push_back(FormatClockNumbers(*clock));
        lines.push_back(lineNumber);
    }
    bool added = false;
    if (clocks.size() > before) {
        if (store.StoreDayClocks(dayKey, clocks)) {
            result.entriesImported += static_cast<int>(clocks.size() - before);
            added = true;
        } else {
            for (const int number : lines) {
                ++result.linesSkipped;
                result.skipped << DataOperationsText::tr("%1, line %2").arg(name).arg(number);
            }
        }
    }
    if (std::ferror(file.get()))
        result.skipped
            << DataOperationsText::tr("%1: read error after line %2").arg(name).arg(lineNumber);
    return added;
}

} // namespace

QString DefaultBackupFileName()
{
    const std::string name = FormatMoment(Clock::Current().Now(), "Clockmark_%Y_%m_%d.xml");
    // The fallback keeps the name usable as a proposal when the moment cannot be formatted.
    return name.empty() ? QStringLiteral("Clockmark_0000_00_00.xml") : QString::fromStdString(name);
}

StoreResult BackupData(const QString& dataFolder, const QString& target)
{
    // A folder that is a file holds no data file: a backup of it would be an
    // empty store, told as a success.
    if (const QFileInfo folder(dataFolder); folder.exists() && !folder.isDir())
        return StoreResult::Failure(
            DataOperationsText::tr("the data folder %1 is not a folder; no backup was written")
                .arg(Native(dataFolder)));
    CXmlDataHandler store(dataFolder);
    if (store.IsDataFileUnreadable())
        return RefuseUnreadable(store, DataOperationsText::tr("no backup was written"));
    // The data file itself would be written past the lock that every save takes.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(store.DataFilePath()).absoluteFilePath())
        return StoreResult::Failure(
            DataOperationsText::tr("%1 is the data file itself; choose another file for the backup")
                .arg(Native(target)));
    QString error;
    QString notDurable;
    if (!AtomicFile::Write(target, store.SerializedDocument(), &error, AtomicFile::Links::Follow,
                           &notDurable))
        return StoreResult::Failure(
            DataOperationsText::tr("cannot write %1: %2").arg(Native(target), error));
    StoreResult result;
    if (!notDurable.isEmpty())
        result.messages << DataOperationsText::tr(
                               "The backup was written, but may not be safe on the disk yet (%1).")
                               .arg(notDurable);
    return result;
}

namespace {

// What RestoreData refuses, with the words it refuses it in; the parsed file
// otherwise.
StoreResult ReadIncoming(const QString& source, FileSnapshot& snapshot)
{
    // The snapshot is filled even when the file is refused. Only after a success may the caller
    // follow its document pointer without testing it.
    snapshot = TakeSnapshot(QFile::encodeName(source));
    switch (snapshot.kind) {
    case FileSnapshot::Kind::Missing:
        return StoreResult::Failure(
            DataOperationsText::tr("the file %1 does not exist").arg(Native(source)));
    case FileSnapshot::Kind::Unopenable:
    case FileSnapshot::Kind::Unparsable:
        return StoreResult::Failure(
            DataOperationsText::tr("%1 cannot be read: %2")
                .arg(Native(source), QString::fromStdString(snapshot.reason)));
    case FileSnapshot::Kind::Same:
    case FileSnapshot::Kind::Parsed:
        break;
    }
    // This guards two things: callers dereference the document straight away, and a well-formed
    // XML file of some other kind must not replace the data.
    if (!snapshot.document || !snapshot.document->HasDayList())
        return StoreResult::Failure(
            DataOperationsText::tr("%1 holds no \"TimeList\": it is not a Clockmark backup")
                .arg(Native(source)));
    return {};
}

// The first day of each key, as a reader finds it.
std::map<std::string, std::vector<std::string>> DaysOf(const DataDocument& document)
{
    std::map<std::string, std::vector<std::string>> days;
    // DayKeys repeats a key that the file holds twice, while ReadDay finds the first such day.
    // Keys A, B, A thus give two entries, and the size of the map is the number of different days.
    for (const std::string& key : document.DayKeys()) {
        if (!days.contains(key))
            days.emplace(key, document.ReadDay(key).value_or(std::vector<std::string>{}));
    }
    return days;
}

} // namespace

QString RestoreFigures::Text(const QString& incoming) const
{
    const QString file = Native(incoming);
    const QString holds = DayCount(static_cast<std::size_t>(incomingDays));
    const QString held = DayCount(static_cast<std::size_t>(currentDays));
    QString text;
    // The arguments go in through one call of arg, so a file name that itself contains "%2" is not
    // taken for a placeholder.
    switch (current) {
    case Current::Missing:
        text = DataOperationsText::tr("There is no data file yet; %1 holds %2.").arg(file, holds);
        break;
    case Current::Readable:
        text =
            DataOperationsText::tr("The data file holds %1; %2 holds %3.").arg(held, file, holds);
        break;
    case Current::Damaged:
        text = DataOperationsText::tr(
                   "The data file cannot be read, and %1 can be recovered from it; %2 holds %3.")
                   .arg(held, file, holds);
        break;
    }
    // Without present days there is nothing to compare, and the first sentence stands alone. This
    // also covers the missing data file, for which CompareForRestore leaves the count at zero.
    if (currentDays == 0)
        return text;
    const QString lacks = DayCount(static_cast<std::size_t>(missing));
    text += QLatin1Char(' ');
    // With both figures the second is a bare number, because the sentence has already spoken of
    // days: "It lacks 27 days ... and holds 1 with other times." Alone, it needs DayCount to
    // supply the word.
    if (missing > 0 && otherTimes > 0)
        text +=
            DataOperationsText::tr("It lacks %1 of the data file and holds %2 with other times.")
                .arg(lacks)
                .arg(otherTimes);
    else if (missing > 0)
        text += DataOperationsText::tr("It lacks %1 of the data file.").arg(lacks);
    else if (otherTimes > 0)
        text += DataOperationsText::tr("It holds %1 of the data file with other times.")
                    .arg(DayCount(static_cast<std::size_t>(otherTimes)));
    else
        text += DataOperationsText::tr("It holds every day of the data file as it is.");
    return text;
}

StoreResult CompareForRestore(const QString& dataFolder, const QString& source,
                              RestoreFigures& figures)
{
    // Cleared first, so that a refused file leaves no figures of an earlier comparison behind.
    figures = {};
    FileSnapshot incoming;
    if (StoreResult refused = ReadIncoming(source, incoming); !refused)
        return refused;
    const auto incomingDays = DaysOf(*incoming.document);
    figures.incomingDays = static_cast<int>(incomingDays.size());

    const QString dataPath = QDir(dataFolder).filePath(QStringLiteral("ClockmarkData.xml"));
    std::map<std::string, std::vector<std::string>> currentDays;
    const FileSnapshot current = TakeSnapshot(QFile::encodeName(dataPath));
    switch (current.kind) {
    case FileSnapshot::Kind::Missing:
        // The figures already say Missing with no current days, and the incoming days are counted
        // above.
        return {};
    case FileSnapshot::Kind::Same:
    case FileSnapshot::Kind::Parsed:
        figures.current = RestoreFigures::Current::Readable;
        if (current.document)
            currentDays = DaysOf(*current.document);
        break;
    case FileSnapshot::Kind::Unopenable:
    case FileSnapshot::Kind::Unparsable:
        figures.current = RestoreFigures::Current::Damaged;
        // Recovered days stand in for the stored ones, so the user learns what the restore would
        // cost even when the file is damaged. If a key came twice, emplace would keep the first.
        SalvageResult salvaged = SalvageDataFile(dataPath);
        for (auto& [key, clocks] : salvaged.days)
            currentDays.emplace(key, std::move(clocks));
        break;
    }
    figures.currentDays = static_cast<int>(currentDays.size());
    // Only the days of the data file are walked. With A, B and C stored, and A alike, B changed
    // and D new in the incoming file, missing is 1 and otherTimes is 1; D shows only in
    // incomingDays.
    for (const auto& [key, clocks] : currentDays) {
        // Times are compared as texts in their order, so "8:15" against "08:15", or the same times
        // in another order, counts as other times.
        const auto found = incomingDays.find(key);
        if (found == incomingDays.end())
            ++figures.missing;
        else if (found->second != clocks)
            ++figures.otherTimes;
    }
    return {};
}

StoreResult ReplaceData(const QString& dataFolder, const QString& source, QString& keptAs)
{
    keptAs.clear();
    // Looked at first, for a message that says what is wrong with the file.
    FileSnapshot snapshot;
    if (StoreResult refused = ReadIncoming(source, snapshot); !refused)
        return refused;
    CXmlDataHandler store(dataFolder);
    // The file is read a second time here and may have changed or gone since the first look, so
    // this result needs its own check.
    if (!store.ImportFile(source))
        return StoreResult::Failure(
            DataOperationsText::tr("%1 cannot be read").arg(Native(source)));
    // Nothing has been written up to this point; each refusal above leaves the data file as it
    // was.
    return store.SaveReplacing(QStringLiteral("before-restore"), keptAs);
}

StoreResult RestoreData(const QString& dataFolder, const QString& source)
{
    QString keptAs;
    StoreResult saved = ReplaceData(dataFolder, source, keptAs);
    if (!saved)
        return saved;
    StoreResult result;
    result.messages << DataOperationsText::tr("Data successfully imported!");
    if (!keptAs.isEmpty())
        result.messages << DataOperationsText::tr("The data file it replaced was kept as %1.")
                               .arg(Native(keptAs));
    // What the save had to tell comes last, after the success and the place of the kept file.
    result.messages << saved.messages;
    return result;
}

QStringList FindLegacyDates(const QString& folder)
{
    QStringList keys;
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty())
        return keys;
    const QDir dir(folder);
    // The match is case-sensitive, so a file ending in ".DAT" is not listed.
    const QStringList names =
        dir.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString& name : names) {
        // Read as old releases read it: what follows the day is not looked at,
        // so "2005-03-14-old.dat" stands for 2005-03-14 as well.
        int year = 0;
        int month = 0;
        int day = 0;
        // sscanf returns 3 once the three numbers are read, whether or not ".dat" follows.
        if (std::sscanf(QFile::encodeName(name).constData(), "%4d-%2d-%2d.dat", &year, &month,
                        &day) == 3)
            keys << name.left(10);
    }
    keys.sort();
    return keys;
}

LegacyImport ImportLegacyData(const QString& folder, const QString& dataFolder)
{
    LegacyImport result;
    const QStringList keys = FindLegacyDates(folder);
    result.daysFound = static_cast<int>(keys.size());
    if (keys.isEmpty())
        return result;
    // Journalled as imported, whichever view started it.
    const ChangeJournal::PathScope path(ChangeJournal::Path::Import);
    CXmlDataHandler store(dataFolder);
    // Tested before any day file is read, so a refusal leaves the counts of imported entries and
    // skipped lines at zero.
    if (store.IsDataFileUnreadable()) {
        result.saved = RefuseUnreadable(store, DataOperationsText::tr("nothing was imported"));
        return result;
    }
    QSet<QString> daysAdded;
    for (const QString& key : keys) {
        if (ImportDayFile(folder, key, store, result))
            daysAdded.insert(key);
    }
    result.daysImported = static_cast<int>(daysAdded.size());
    // With no entry added the data file is not touched, and saved keeps its default, which counts
    // as success.
    if (result.entriesImported > 0)
        result.saved = store.SaveFile();
    // The entries existed only in the store's memory, so after a failed save none of them was
    // imported. daysFound and the skipped lines stay, as they describe the day files.
    if (!result.saved) {
        result.daysImported = 0;
        result.entriesImported = 0;
    }
    return result;
}

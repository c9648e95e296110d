#pragma once

#include "Clock.h"
#include "StoreResult.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// The history of every change to a stored day, kept beside the data file so
// that it travels with it. Each machine appends to files of its own,
// "ClockmarkHistory-<machine>-<year>.jsonl", one JSON object a line: two
// machines never write the same file, and a sync engine that only ever sees
// one writer per file has nothing to make a conflict copy of. A new file is
// begun each year, so that no file grows without end.
//
// A line is written only after the change is safe in its file, under the
// same lock as that save, in one write; a line cut short by a crash is
// skipped when reading, and the next record begins on a line of its own.
namespace ChangeJournal {

// By what way a change reached the store.
enum class Path
{
    Window,
    Tray,
    CommandLine,
    DBus,
    Reminder,
    SessionEnd,
    SyncMerge,
    SyncResolve,
    Restore,
    Import,
    Salvage,
};

// "window", "tray", "command-line", "dbus", "reminder", "session-end",
// "sync-merge", "sync-resolve", "restore", "import", "salvage".
const char* PathName(Path path);
QString PathText(Path path);

// The way the changes of this thread come by now; the command line sets
// command-line for its whole run, the desktop program window, and the tray,
// D-Bus and reminder handlers theirs for as long as they act.
Path CurrentPath();
class PathScope
{
public:
    explicit PathScope(Path path);
    ~PathScope();
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    Path m_previous;
};

// The name this machine's files go under: $CLOCKMARK_MACHINE when set, else
// the host name; characters a file name cannot safely hold become "_".
QString MachineName();

// The record of one change of one day.
struct Record
{
    QString id;
    // When it was made, as a moment and as written (local time with offset).
    Moment time = 0;
    QString machine;
    QString path;
    // "punch", "edit", "remove", "change", "day-off", "merge", "resolve",
    // "restore", "import", "salvage", "undo" or "redo".
    QString action;
    // "entries": before and after are the day's clock texts (none when the
    // day was not stored); "day-off": the mark's name ("none" for no mark).
    QString kind = QStringLiteral("entries");
    std::string day;
    std::optional<std::vector<std::string>> before;
    std::optional<std::vector<std::string>> after;
    QString markBefore;
    QString markAfter;
    // For an undo, the record it undid; for a redo, the undo it took back.
    QString refers;

    bool IsDayOff() const { return kind == QLatin1String("day-off"); }
};

// What a change of the entries of a day was: "punch" for one entry added at
// the end, "remove" for the last one taken away, "edit" for one time
// changed, "change" for anything else.
QString ActionOf(const std::optional<std::vector<std::string>>& before,
                 const std::optional<std::vector<std::string>>& after);

// A record of this machine made now on the current path, with a fresh id.
Record NewRecord(const std::string& day, const QString& action);

QByteArray ToJsonLine(const Record& record);
std::optional<Record> FromJsonLine(const QByteArray& line);

// This machine's file for the year of `moment`.
QString FilePath(const QString& dataFolder, Moment moment);
// Whether a file name in the data folder is one of the journal's files.
bool IsJournalFileName(const QString& fileName);

// Appends the records as whole lines and flushes them; the caller holds the
// save lock. Empty on success, else why it failed, for the user.
QString Append(const QString& dataFolder, const std::vector<Record>& records);
// The message a change saved without its record gives.
QString UnwrittenText(const QString& reason);

// Every record in the folder's journal files, of every machine (or of
// `machine` only), in the order written per file; lines that cannot be read
// are skipped.
// Of a file larger than 4 MiB only the newest records are read.
std::vector<Record> ReadAll(const QString& dataFolder, const QString& machine = {});
// What to tell of the files too large to be read whole.
QStringList OversizedFiles(const QString& dataFolder);
// The same, newest first across machines.
std::vector<Record> NewestFirst(std::vector<Record> records);

// The changes that undo and redo would take back, given one machine's
// records in the order written: every change not undone yet, and the undos
// not redone since (cleared by any new change), each last one on top.
struct UndoStacks
{
    std::vector<Record> done;
    std::vector<Record> undone;
};
UndoStacks StacksOf(const std::vector<Record>& records);
// The stacks of this machine's records in the folder: what `clockmark undo`
// and the desktop program's Edit menu both take back.
UndoStacks MachineStacks(const QString& dataFolder);
// The stacks after one more record, written after those they were made of:
// what a program that made the change adds without reading the files again.
void Follow(UndoStacks& stacks, const Record& record);

// The records of one day only, of every machine, in the order written per
// file. Only the years from the day's on are read: a day is never changed
// before it, and lines of other days are skipped before they are parsed.
std::vector<Record> ReadDay(const QString& dataFolder, const std::string& day);

// An entry of a day that a change made after the day was over set: which
// row (0 the first), when, and what the row held before ("" for a row the
// change added).
struct LateChange
{
    int row = 0;
    Moment time = 0;
    QString was;
};
// The rows of `clocks` (what the day holds now) that still hold what a
// change made after the day set there, each with the newest such change.
std::vector<LateChange> LateChanges(const std::vector<Record>& dayRecords,
                                    const std::vector<std::string>& clocks);

// "Remove 12:00 on 15 Dec", "Punch 08:00 on 15 Dec", "Day off on 15 Dec".
QString Describe(const Record& record);
// Why an undo or redo of `day` is refused: it expected the day to hold
// `expected`, and it holds `actual`.
QString StaleText(const std::string& day, const std::optional<std::vector<std::string>>& expected,
                  const std::optional<std::vector<std::string>>& actual);
// The clock texts of a day as shown, "08:00 12:00" ("nothing" for none).
QString EntriesText(const std::optional<std::vector<std::string>>& clocks);

} // namespace ChangeJournal

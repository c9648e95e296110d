#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Days by key with their clock texts, in the order they are to be stored.
using SalvagedDays = std::vector<std::pair<std::string, std::vector<std::string>>>;

// What could still be read from a data file that is not well-formed XML.
struct SalvageResult
{
    // False when the file could not be opened or read at all.
    bool readable = false;
    // Why, when it could not be read.
    std::string reason;
    // The complete days whose times all read: key and clock texts, in file order.
    SalvagedDays days;
    // The keys of days that were cut short or damaged, and of days holding a
    // time that does not read (24:00, 12:60), in file order.
    std::vector<std::string> cutShort;
    std::vector<std::string> badTimes;

    std::size_t Recovered() const { return days.size(); }
    std::size_t Lost() const { return cutShort.size() + badTimes.size(); }
    std::size_t Total() const { return Recovered() + Lost(); }
    // "5,210 of 5,217 days recovered; 2026-12-14 was cut short", in English.
    std::string Summary() const;
};

// Reads the data file at `path` with libxml2's recovering parser, in the
// salvage module. A "Date" of the first "TimeList" counts only when its end
// tag was read with no error reported between its start and its end, and
// every clock text in it reads. Not readable, with the reason, when the module
// cannot be loaded. Writes nothing.
SalvageResult SalvageDataFile(const QString& path);
// The same on bytes already read.
SalvageResult SalvageBytes(const std::string& bytes);

// The recovered days laid over the days of a backup. A day that both hold is
// taken from the recovered file, which is newer; a day that only one holds is
// kept. Neither alone can be worse: the recovered file misses what was cut
// off, the backup misses the punches made since it was taken.
struct SalvageWithBackup
{
    // False when the backup could not be read.
    bool readable = false;
    std::string reason;
    // Every day of both, each once, in key order.
    SalvagedDays days;
    // Days taken from the backup and from the recovered file.
    std::size_t fromBackup = 0;
    std::size_t recovered = 0;
    // Days the backup holds.
    std::size_t backupDays = 0;
    // Recovered days that the backup does not hold, and that it holds with
    // other times: what going back to the backup alone drops.
    std::size_t notInBackup = 0;
    std::size_t otherInBackup = 0;

    std::size_t Total() const { return days.size(); }
    // "5,216 days: 5,190 from the backup of 2026-12-14 and 26 recovered".
    QString Summary(const QString& backupDate) const;
};

SalvageWithBackup CombineWithBackup(const SalvageResult& salvaged, const QString& backupPath);

// "1 day", "5,216 days": the day counts of the messages about replacing data.
QString DayCount(std::size_t days);

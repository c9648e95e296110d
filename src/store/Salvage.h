#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What could still be read from a data file that is not well-formed XML.
struct SalvageResult
{
    // False when the file could not be opened or read at all.
    bool readable = false;
    // Why, when it could not be read.
    std::string reason;
    // The complete days whose times all read: key and clock texts, in file order.
    std::vector<std::pair<std::string, std::vector<std::string>>> days;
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

// Reads the data file at `path` with libxml2's recovering parser. A "Date" of
// the first "TimeList" counts only when its end tag was read with no error
// reported between its start and its end, and every clock text in it reads.
// Writes nothing.
SalvageResult SalvageDataFile(const QString& path);
// The same on bytes already read.
SalvageResult SalvageBytes(const std::string& bytes);

// Feeds arbitrary bytes to the data file loader: once from memory through
// DataDocument, once as a data file through CXmlDataHandler. Checks that
// whatever the store accepts it writes back well-formed (expat checks the
// written bytes) and that this reads back with the same days, and that
// nothing but TimeError leaves a read.

#include "CXmlDataHandler.h"
#include "Clock.h"
#include "DataDocument.h"
#include "TimeText.h"
#include "XmlCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

class FixedClock final : public Clock
{
public:
    Moment Now() const override { return 1'765'786'500; } // 2025-12-15 08:15:00 UTC
};

struct Environment
{
    Environment()
    {
        setenv("TZ", "UTC", 1);
        tzset();
        Clock::SetCurrent(&clock);
    }
    FixedClock clock;
    QTemporaryDir folder;
};

const char* const kKeys[] = {"2009-02-16", "2009-02-17", "2009-2-16", ""};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void ReadEveryText(const DataDocument& document)
{
    for (const char* key : kKeys) {
        const auto day = document.ReadDay(key);
        if (!day)
            continue;
        for (const std::string& text : *day) {
            Check(ScanClock(text).has_value());
            try {
                ParseClock(text);
            } catch (const TimeError&) {
            }
        }
    }
}

DataDocument::LoadResult Load(DataDocument& document, std::string_view bytes)
{
    return document.Load(ParseBuffer::Copy(bytes.data(), bytes.size()));
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts)
        out += "[" + text + "]";
    return out;
}

// Everything a reader can get out of the document: its days, and the entries
// of the fixed keys and of the first few days it holds.
std::string Describe(const DataDocument& document)
{
    std::string out = document.HasElement() ? "e" : "-";
    out += document.HasDayList() ? "l\n" : "-\n";
    const std::vector<std::string> days = document.DayKeys();
    out += Joined(days) + "\n";
    std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
    keys.insert(keys.end(), days.begin(), days.begin() + std::min<std::size_t>(days.size(), 8));
    for (const std::string& key : keys) {
        const auto day = document.ReadDay(key);
        out += key + ": " + (day ? Joined(*day) : "-") + "\n";
    }
    return out;
}

std::string KeyOr(const std::vector<std::string>& days, std::size_t index, const char* fallback)
{
    return index < days.size() ? days[index] : fallback;
}

std::string Exercise(DataDocument& document)
{
    const std::vector<std::string> days = document.DayKeys();
    const std::string morning[] = {"08:00", "12:30"};
    const std::string evening[] = {"17:45"};
    std::string log;
    log += document.StoreDay(KeyOr(days, 0, "2009-02-16"), morning) ? "s" : "-";
    log += document.AddTime(KeyOr(days, 1, "2009-02-17"), "07:05") ? "a" : "-";
    log += document.DeleteDay(KeyOr(days, 2, "2009-2-16")) ? "d" : "-";
    log += document.StoreDay("2099-01-01", evening) ? "s" : "-";
    log += document.StoreDay(KeyOr(days, 3, "2009-02-18"), {}) ? "s" : "-";
    log += document.AddTime("2099-01-02", "06:00") ? "a" : "-";
    log += document.DeleteDay(KeyOr(days, 0, "2009-02-16")) ? "d" : "-";
    return log + "\n" + Describe(document);
}

// What is written is well-formed, reads back as the document it came from,
// and is written again the same.
void CheckWritten(const DataDocument& document)
{
    const std::string written = document.Serialize();
    Check(static_cast<bool>(CheckXml(written)));
    DataDocument again;
    Check(Load(again, written) == DataDocument::LoadResult::Ok);
    Check(Describe(again) == Describe(document));
    Check(again.Serialize() == written);
}

void FuzzDocument(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DataDocument document;
    const DataDocument::LoadResult result = Load(document, bytes);
    // The tree is built only from what expat finds well-formed.
    Check((result == DataDocument::LoadResult::Ok) == static_cast<bool>(CheckXml(bytes)));
    if (result != DataDocument::LoadResult::Ok) {
        Check(!document.HasElement());
        return;
    }
    ReadEveryText(document);
    CheckWritten(document);
    Exercise(document);
    CheckWritten(document);

    const std::string clocks[] = {"08:00", "12:30"};
    const bool stored = document.StoreDay("2009-02-16", clocks);
    Check(stored == document.HasDayList());
    if (stored)
        Check(document.ReadDay("2009-02-16") == std::vector<std::string>(clocks, clocks + 2));
}

// A handler's reads, changes and save, and a fresh handler's reading of what
// was saved, as one text.
std::string HandlerSession(const QString& folder, const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(folder + QStringLiteral("/ClockmarkData.xml"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return "cannot write";
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    std::string log;
    const auto read = [&log](CXmlDataHandler& handler) {
        for (const char* key : kKeys) {
            log += key;
            try {
                Moment moment = 0;
                if (handler.GetFirstTime(key, moment)) {
                    log += " " + FormatClock(moment);
                    while (handler.GetNextTime(moment))
                        log += " " + FormatClock(moment);
                }
            } catch (const TimeError& error) {
                log += error.what();
            }
            log += "\n";
        }
    };
    CXmlDataHandler handler(folder);
    read(handler);
    const Moment moments[] = {8 * 3600, 12 * 3600 + 30 * 60};
    log += handler.StoreDay("2009-02-16", moments) ? "s" : "-";
    log += handler.DeleteDay("2009-02-17") ? "d" : "-";
    log += handler.AddTime("2009-2-16", 7 * 3600) ? "a" : "-";
    Check(!handler.SerializedDocument().empty());
    const bool saved = static_cast<bool>(handler.SaveFile());
    log += saved ? "saved\n" : "not saved\n";
    const std::size_t beforeReads = log.size();
    read(handler);
    const std::string afterSave = log.substr(beforeReads);
    if (saved) {
        QFile file(folder + QStringLiteral("/ClockmarkData.xml"));
        Check(file.open(QIODevice::ReadOnly));
        Check(static_cast<bool>(CheckXml(file.readAll().toStdString())));
    }
    CXmlDataHandler fresh(folder);
    read(fresh);
    if (saved)
        Check(log.substr(beforeReads + afterSave.size()) == afterSave);
    // Set the unreadable file aside, if any, for the next input.
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
    return log;
}

void FuzzHandler(const Environment& environment, const std::uint8_t* data, std::size_t size)
{
    HandlerSession(environment.folder.path(), data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Environment environment;
    FuzzDocument(data, size);
    FuzzHandler(environment, data, size);
    return 0;
}

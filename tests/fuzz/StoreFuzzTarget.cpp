// Feeds arbitrary bytes to the data file loader: once from memory through
// DataDocument, once as a data file through CXmlDataHandler. Checks that what
// the store writes reads back the same, and that nothing but TimeError leaves
// a read. Every input runs twice, with documents in the plain form kept as
// bytes and with every document parsed into the tree: both ways must accept
// the same files and read, change and write them alike.

#include "CXmlDataHandler.h"
#include "Clock.h"
#include "DataDocument.h"
#include "TimeText.h"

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
        CXmlDataHandler::SetMessageSink([](const QString&) {});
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

class PlainForm
{
public:
    explicit PlainForm(bool plain) { DataDocument::SetPlainFormEnabled(plain); }
    ~PlainForm() { DataDocument::SetPlainFormEnabled(true); }
    PlainForm(const PlainForm&) = delete;
    PlainForm& operator=(const PlainForm&) = delete;
};

DataDocument::LoadResult Load(DataDocument& document, std::string_view bytes, bool plain)
{
    const PlainForm mode(plain);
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

void FuzzDocument(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DataDocument plain;
    DataDocument tree;
    const DataDocument::LoadResult result = Load(plain, bytes, true);
    // The plain form never takes a file the tree refuses.
    Check(Load(tree, bytes, false) == result && !tree.IsPlain());
    if (result != DataDocument::LoadResult::Ok) {
        Check(!plain.HasElement() && !tree.HasElement());
        return;
    }
    ReadEveryText(plain);
    ReadEveryText(tree);
    Check(Describe(plain) == Describe(tree));

    // The same changes give the same days, which read back alike from what
    // either writes, whichever way that is read.
    Check(Exercise(plain) == Exercise(tree));
    for (const DataDocument* document : {&plain, &tree}) {
        const std::string written = document->Serialize();
        const std::string expected = Describe(*document);
        for (const bool plainAgain : {true, false}) {
            DataDocument again;
            Check(Load(again, written, plainAgain) == DataDocument::LoadResult::Ok);
            Check(Describe(again) == expected);
            if (!plainAgain && !document->IsPlain())
                Check(again.Serialize() == written);
        }
    }

    const std::string clocks[] = {"08:00", "12:30"};
    const bool stored = tree.StoreDay("2009-02-16", clocks);
    Check(stored == tree.HasDayList());
    if (stored)
        Check(tree.ReadDay("2009-02-16") == std::vector<std::string>(clocks, clocks + 2));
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
    log += handler.SaveFile() ? "saved\n" : "not saved\n";
    read(handler);
    CXmlDataHandler fresh(folder);
    read(fresh);
    // Set the unreadable file aside, if any, for the next input.
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
    return log;
}

void FuzzHandler(const Environment& environment, const std::uint8_t* data, std::size_t size)
{
    const QString folder = environment.folder.path();
    std::string tree;
    {
        const PlainForm mode(false);
        tree = HandlerSession(folder, data, size);
    }
    Check(HandlerSession(folder, data, size) == tree);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Environment environment;
    FuzzDocument(data, size);
    FuzzHandler(environment, data, size);
    return 0;
}

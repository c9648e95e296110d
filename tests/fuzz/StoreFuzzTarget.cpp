// Feeds arbitrary bytes to the data file loader: once from memory through
// DataDocument, once as a data file through CXmlDataHandler. Checks that what
// the store writes reads back the same, and that nothing but TimeError leaves
// a read.

#include "CXmlDataHandler.h"
#include "Clock.h"
#include "DataDocument.h"
#include "TimeText.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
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

void FuzzDocument(const std::uint8_t* data, std::size_t size)
{
    DataDocument document;
    if (document.Load(ParseBuffer::Copy(data, size)) != DataDocument::LoadResult::Ok) {
        Check(!document.HasElement());
        return;
    }
    ReadEveryText(document);
    const std::string clocks[] = {"08:00", "12:30"};
    const bool stored = document.StoreDay("2009-02-16", clocks);
    Check(stored == document.HasDayList());
    document.AddTime("2009-02-17", "07:05");
    document.DeleteDay("2009-2-16");
    const std::string written = document.Serialize();

    DataDocument again;
    Check(again.Load(ParseBuffer::Copy(written.data(), written.size())) ==
          DataDocument::LoadResult::Ok);
    Check(again.Serialize() == written);
    if (stored)
        Check(again.ReadDay("2009-02-16") == std::vector<std::string>(clocks, clocks + 2));
}

void FuzzHandler(const Environment& environment, const std::uint8_t* data, std::size_t size)
{
    const QString folder = environment.folder.path();
    {
        QFile file(folder + QStringLiteral("/ClockmarkData.xml"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    CXmlDataHandler handler(folder);
    for (const char* key : kKeys) {
        try {
            Moment moment = 0;
            if (handler.GetFirstTime(key, moment)) {
                while (handler.GetNextTime(moment)) {
                }
            }
        } catch (const TimeError&) {
        }
    }
    const Moment moments[] = {8 * 3600, 12 * 3600 + 30 * 60};
    handler.StoreDay("2009-02-16", moments);
    Check(!handler.SerializedDocument().empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Environment environment;
    FuzzDocument(data, size);
    FuzzHandler(environment, data, size);
    return 0;
}

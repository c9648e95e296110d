/*
 * Moves the export choices between their fields and named registry values, casting to unsigned and
 * back so that negative numbers survive.
 */
#include "CExportSettings.h"

#include "Registry.h"

namespace {

const char* const kRowExport = "Row export";
const char* const kTimespanExport = "Timespan export";
const char* const kExportType = "Export type";

void ReadInto(const char* name, std::int32_t& field)
{
    std::uint32_t value = 0;
    if (ReadRegDword(name, &value))
        field = static_cast<std::int32_t>(value);
}

} // namespace

bool CExportSettings::Load()
{
    ReadInto(kRowExport, rowExport);
    ReadInto(kTimespanExport, timespanExport);
    // Starts from the current target, so a missing value changes nothing, while a stored 7 becomes
    // 0 without ever reaching exportType.
    std::int32_t type = exportType;
    ReadInto(kExportType, type);
    // An unknown target would export nothing while looking like it worked.
    exportType = type >= 0 && type <= 2 ? type : kDefaultExportType;
    return true;
}

bool CExportSettings::Save() const
{
    // A failure leaves the values before it written.
    return WriteRegDword(kRowExport, static_cast<std::uint32_t>(rowExport)) &&
           WriteRegDword(kTimespanExport, static_cast<std::uint32_t>(timespanExport)) &&
           WriteRegDword(kExportType, static_cast<std::uint32_t>(exportType));
}

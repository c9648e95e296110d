#pragma once

#include <cstdint>

// Where an export goes; the stored number is the index in the target list.
enum class ExportType : std::int32_t
{
    Workbook = 0,
    Csv = 1,
    PlainText = 2,
};

// The export choices the sheet opens with, kept beside the settings under
// "Export type", "Timespan export" and "Row export". A plain record: copies
// are independent and only Save writes the store.
class CExportSettings
{
public:
    static constexpr std::int32_t kDefaultExportType = 0;
    static constexpr std::int32_t kDefaultTimespanExport = 0;
    static constexpr std::int32_t kDefaultRowExport = 1;

    // Reads the three values; one that is missing or cannot be read keeps its
    // current content. A stored target outside the list reads as the default,
    // so that an export always has a writer. Always succeeds.
    bool Load();
    // Writes the three values and stops at the first that fails.
    bool Save() const;

    ExportType Type() const { return static_cast<ExportType>(exportType); }
    bool RowLayout() const { return rowExport != 0; }
    bool Timespan() const { return timespanExport != 0; }

    std::int32_t exportType = kDefaultExportType;
    std::int32_t timespanExport = kDefaultTimespanExport;
    // Any value but 0 means the Row layout, both where the choice is shown
    // and where the workbook is written.
    std::int32_t rowExport = kDefaultRowExport;
};

#pragma once

#include "ExportRange.h"
#include "ExportResult.h"
#include "ReadDayRange.h"

#include <QString>
#include <span>

class CSettings;

enum class WorkbookLayout
{
    Row,    // each day is a column: its key in row 3, its entries below
    Column, // each day is a row: its key in column B, its entries to the right
};

struct WorkbookOptions
{
    WorkbookLayout layout = WorkbookLayout::Row;
    // Add "Total:" and the day's worked time (closed pairs, less lunch).
    bool timespan = false;
    bool lunchEnabled = false;
    int lunchMinutes = 0;
    // The settings in force: a break rule other than the fixed lunch, or
    // rounding, makes the time the day's reported total (as the day view
    // and the report show it) instead of the plain sum.
    const CSettings* rules = nullptr;
};

// The number of cells each day owns along its row or column, the key first.
// Twenty unless a day's entries need more; with timespans, "Total:" and the
// time take the last two, so entries never land on them.
int DaySlotCount(std::span<const ExportDay> days, bool timespan);

// The day's worked time as the workbook shows it: the sum of OUT − IN over
// its complete pairs, less lunch when enabled (on every day with entries,
// weekends included). Negative results are kept. With `rules` that ask for
// more than the fixed lunch, the day's reported total instead.
Duration DayTimespan(const ExportDay& day, const WorkbookOptions& options);

// Writes a workbook with one sheet to the path: the title in A1, the days'
// block from B3, centred, the keys bold, column A three characters wide and
// the day columns fitted to their widest text. Every cell holds text.
//
// The workbook library (with the compression and crypto libraries it needs)
// is loaded with the first workbook: ExportWorkbook loads the module
// "libclockmark-workbook.so" beside the program and runs WriteWorkbook there,
// so that no other command pays for loading them.
ExportResult ExportWorkbook(const QString& path, const ExportRange& range,
                            std::span<const ExportDay> days, const WorkbookOptions& options);
ExportResult WriteWorkbook(const QString& path, const ExportRange& range,
                           std::span<const ExportDay> days, const WorkbookOptions& options);

// Where ExportWorkbook looks for the module first; by default the folder of
// the program (or module) it is part of, then "../lib/clockmark" from there.
void SetWorkbookModuleFolder(const QString& folder);

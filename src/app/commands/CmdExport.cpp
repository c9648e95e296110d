/*
 * Exports a range of days as plain text, CSV or an Excel workbook. CmdExport checks the command
 * line first, so a wrong option is refused before any settings are loaded or data is read. It then
 * loads the settings, reads the days of the range from the store, and hands them to the writer for
 * the chosen format. Refusals and read errors collect in one result, and the output is written
 * only while that result is still Ok.
 */
#include "CSettings.h"
#include "CXmlDataHandler.h"
#include "Commands.h"
#include "DayAccess.h"
#include "ExportRange.h"
#include "ReadDayRange.h"
#include "TextExport.h"
#include "TimeText.h"
#include "WorkbookExport.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QString Quoted(const std::string& text)
{
    return QLatin1Char('"') + QString::fromStdString(text) + QLatin1Char('"');
}

// Returns null for an option that was not given. The pointer refers into the map, so it holds only
// while that entry stays in place.
const std::string* Find(const std::map<std::string, std::string>& options, const char* name)
{
    const auto found = options.find(name);
    return found == options.end() ? nullptr : &found->second;
}

// The option must be present, as the result of Find is dereferenced unchecked. ParseDayKey decides
// whether the text is accepted; the date itself comes from a second parse, and is left untouched
// on refusal.
CommandResult DateOption(const std::map<std::string, std::string>& options, const char* name,
                         QDate& date)
{
    const std::string& text = *Find(options, name);
    const std::optional<Moment> noon = ParseDayKey(text);
    if (!noon)
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not a date (YYYY-MM-DD)").arg(Quoted(text)));
    date = QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd"));
    return CommandResult::Success();
}

enum class Format
{
    Text,
    Csv,
    Workbook
};

} // namespace

CommandResult CmdExport(const std::map<std::string, std::string>& options,
                        const std::optional<QString>& dataPathOverride)
{
    QDate from;
    QDate to;
    if (CommandResult parsed = DateOption(options, "--from", from); !parsed.Ok())
        return parsed;
    if (CommandResult parsed = DateOption(options, "--to", to); !parsed.Ok())
        return parsed;

    const std::string& formatText = *Find(options, "--format");
    Format format = Format::Text;
    if (formatText == "text")
        format = Format::Text;
    else if (formatText == "csv")
        format = Format::Csv;
    else if (formatText == "xlsx")
        format = Format::Workbook;
    else
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not an export format (text, csv or xlsx)")
                .arg(Quoted(formatText)));

    WorkbookOptions workbook;
    const std::string* layout = Find(options, "--layout");
    workbook.timespan = Find(options, "--timespan") != nullptr;
    // Refused rather than ignored, so nobody takes a text or CSV file for one shaped by these
    // options.
    if (format != Format::Workbook && (layout || workbook.timespan))
        return CommandResult::UsageError(
            CommandLineText::tr("--layout and --timespan apply to --format xlsx only"));
    // Only "column" changes the layout; "row" and a missing option both keep the default of
    // WorkbookOptions.
    if (layout && *layout == "column")
        workbook.layout = WorkbookLayout::Column;
    else if (layout && *layout != "row")
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not a layout (row or column)").arg(Quoted(*layout)));

    const QString output = QString::fromStdString(*Find(options, "--output"));
    if (output.isEmpty())
        return CommandResult::UsageError(CommandLineText::tr("option --output needs a file"));

    CSettings settings;
    settings.Load();
    // Must follow Load, which would otherwise put the stored folder back.
    if (dataPathOverride)
        settings.dataPath = *dataPathOverride;
    workbook.lunchEnabled = settings.enableLunch != 0;
    workbook.lunchMinutes = static_cast<int>(settings.LunchMinutes());
    // A pointer to the local settings, which must outlive the ExportWorkbook call below.
    workbook.rules = &settings;

    // Whole calendar days, from the first to the last, both included.
    const ExportRange range = ExportRange::WholeDays(from, to);
    CommandResult result;
    {
        CXmlDataHandler store(settings.dataPath);
        std::vector<ExportDay> days;
        // Catches a path that exists but is no folder; a folder that does not exist passes this
        // test.
        if (const QFileInfo folder(settings.dataPath); folder.exists() && !folder.isDir()) {
            result = CommandResult::DataError(
                CommandLineText::tr("the data folder %1 is not a folder; nothing was exported")
                    .arg(QDir::toNativeSeparators(settings.dataPath)));
        } else if (store.IsDataFileUnreadable()) {
            result = RefuseDamagedFile(store, CommandLineText::tr("nothing was exported"));
        } else {
            try {
                days = ReadDayRange(store, range);
            } catch (const TimeError& error) {
                // A stored time that cannot be read ends the export here, before the output file
                // is touched.
                result = CommandResult::DataError(
                    CommandLineText::tr("cannot export: %1").arg(QString::fromUtf8(error.what())));
            }
        }
        if (result.Ok()) {
            ExportResult written;
            switch (format) {
            case Format::Text:
                written = WriteExportFile(output, PlainTextContent(range, days));
                break;
            case Format::Csv:
                written = WriteExportFile(output, CsvContent(days));
                break;
            case Format::Workbook:
                written = ExportWorkbook(output, range, days, workbook);
                break;
            }
            if (!written.ok)
                result = CommandResult::DataError(written.error);
        }
    }
    return result;
}

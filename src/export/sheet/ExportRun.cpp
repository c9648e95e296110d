#include "ExportRun.h"

#include "CExportSettings.h"
#include "CSettings.h"
#include "CXmlDataHandler.h"
#include "ExportSeams.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "ReadDayRange.h"
#include "StringTable.h"
#include "TextExport.h"
#include "TimeText.h"
#include "WorkbookExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <memory>
#include <optional>

namespace {

class ExportRunText
{
    Q_DECLARE_TR_FUNCTIONS(Export)
};

const QString kProgramName = QStringLiteral("Clockmark");

void Tell(const QString& message)
{
    AskQuestion(message, kProgramName, IDI_WARNING, QuestionKind::OkOnly);
}

// The save dialog of each target: a name proposed in the documents folder,
// with the suffix of the target's first filter.
SaveFileRequest FileRequest(ExportType type, const ExportRange& range)
{
    SaveFileRequest request;
    request.title = ExportRunText::tr("Specify the file that should be exported");
    switch (type) {
    case ExportType::Workbook:
        request.filter = ExportRunText::tr("Spreadsheet Workbook  (*.xlsx)");
        request.defaultSuffix = QStringLiteral("xlsx");
        break;
    case ExportType::Csv:
        // Older releases wrote CSV as .txt; that filter stays for those who
        // keep the name.
        request.filter = ExportRunText::tr("Comma Separated Values  (*.csv)") +
                         QStringLiteral(";;") +
                         ExportRunText::tr("Comma Separated Text File  (*.txt)");
        request.defaultSuffix = QStringLiteral("csv");
        break;
    case ExportType::PlainText:
        request.filter = ExportRunText::tr("Plain Text File  (*.txt)");
        request.defaultSuffix = QStringLiteral("txt");
        break;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.proposedPath = QDir(documents).filePath(
        QStringLiteral("Timereporting %1 to %2.%3")
            .arg(QString::fromStdString(range.FromKey()), QString::fromStdString(range.ToKey()),
                 request.defaultSuffix));
    return request;
}

// A question dialog without a question, above every window while the days are
// read and written. Its one button is not read: an export always runs to its
// end.
std::unique_ptr<CQuestionDlg> ShowProgress(ExportType type)
{
    auto progress = std::make_unique<CQuestionDlg>();
    progress->setObjectName(QStringLiteral("exportProgress"));
    progress->SetCaption(LoadString(IDS_EXPORTING_DATA));
    progress->SetMessage(
        LoadString(type == ExportType::Workbook ? IDS_EXPORTING_EXCEL : IDS_EXPORTING_TEXT));
    progress->SetIcon(IDI_INFORMATION);
    progress->Button(CQuestionDlg::IDCANCEL)->hide();
    progress->Button(CQuestionDlg::IDOK)->setText(ExportRunText::tr("Cancel"));
    if (!progress->SetTopmost(true))
        return nullptr;
    return progress;
}

// Reads the days from the store and writes them to the path.
ExportResult WriteExport(ExportType type, const QString& path, const ExportRange& range,
                         const CSettings& settings, const CExportSettings& choices)
{
    std::vector<ExportDay> days;
    {
        CXmlDataHandler store(settings);
        if (store.IsDataFileUnreadable())
            return ExportResult::Failure(
                ExportRunText::tr("The data file %1 cannot be read; nothing was exported.")
                    .arg(QDir::toNativeSeparators(store.DataFilePath())));
        try {
            days = ReadDayRange(store, range);
        } catch (const TimeError& error) {
            return ExportResult::Failure(
                ExportRunText::tr("Nothing was exported: %1").arg(QString::fromUtf8(error.what())));
        }
    }
    ExportResult written;
    switch (type) {
    case ExportType::Workbook: {
        WorkbookOptions options;
        options.layout = choices.RowLayout() ? WorkbookLayout::Row : WorkbookLayout::Column;
        options.timespan = choices.Timespan();
        options.lunchEnabled = settings.enableLunch != 0;
        options.lunchMinutes = static_cast<int>(settings.LunchMinutes());
        options.rules = &settings;
        written = ExportWorkbook(path, range, days, options);
        break;
    }
    case ExportType::Csv:
        written = WriteExportFile(path, CsvContent(days));
        break;
    case ExportType::PlainText:
        written = WriteExportFile(path, PlainTextContent(range, days));
        break;
    }
    if (!written.ok)
        written.error = ExportRunText::tr("The export was not saved: %1").arg(written.error);
    return written;
}

} // namespace

void RunExport(QWidget* parent, const ExportRange& range, const CSettings& settings)
{
    CExportSettings choices;
    choices.Load();
    const ExportType type = choices.Type();
    const std::optional<QString> path = ChooseSaveFile(parent, FileRequest(type, range));
    if (!path)
        return;

    ExportResult written;
    {
        // Shown once there is work to do, and gone before the user is told
        // anything: as a window above all others it would hide the message.
        const std::unique_ptr<CQuestionDlg> progress = ShowProgress(type);
        if (!progress)
            return;
        written = WriteExport(type, *path, range, settings, choices);
        progress->hide();
    }
    if (!written.ok) {
        Tell(written.error);
        return;
    }
    if (type == ExportType::Workbook && !OpenInDefaultApplication(*path))
        Tell(ExportRunText::tr("Cannot start the spreadsheet application.\n"
                               "The workbook is saved as %1.")
                 .arg(QDir::toNativeSeparators(*path)));
}

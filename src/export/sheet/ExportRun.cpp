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

// The days from the store, or nullopt after the user was told why not.
std::optional<std::vector<ExportDay>> ReadDays(const ExportRange& range, const CSettings& settings)
{
    CXmlDataHandler store(settings);
    if (store.IsDataFileUnreadable()) {
        Tell(ExportRunText::tr("The data file %1 cannot be read; nothing was exported.")
                 .arg(QDir::toNativeSeparators(store.DataFilePath())));
        return std::nullopt;
    }
    try {
        return ReadDayRange(store, range);
    } catch (const TimeError& error) {
        Tell(ExportRunText::tr("Nothing was exported: %1").arg(QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

void ExportText(QWidget* parent, const ExportRange& range, const CSettings& settings, bool csv)
{
    SaveFileRequest request;
    request.title = ExportRunText::tr("Specify the file that should be exported");
    request.filter = csv ? ExportRunText::tr("Comma Separated Text File  (*.txt)")
                         : ExportRunText::tr("Plain Text File  (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> path = ChooseSaveFile(parent, request);
    if (!path)
        return;
    const std::optional<std::vector<ExportDay>> days = ReadDays(range, settings);
    if (!days)
        return;
    const QByteArray content = csv ? CsvContent(*days) : PlainTextContent(range, *days);
    if (const ExportResult written = WriteExportFile(*path, content); !written.ok)
        Tell(ExportRunText::tr("The export was not saved: %1").arg(written.error));
}

void ExportToWorkbook(QWidget* parent, const ExportRange& range, const CSettings& settings,
                      const CExportSettings& choices)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    SaveFileRequest request;
    request.title = ExportRunText::tr("Specify the file that should be exported");
    request.filter = ExportRunText::tr("Spreadsheet Workbook  (*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    request.proposedPath = QDir(documents).filePath(
        QStringLiteral("Timereporting %1 to %2.xlsx")
            .arg(QString::fromStdString(range.FromKey()), QString::fromStdString(range.ToKey())));
    const std::optional<QString> path = ChooseSaveFile(parent, request);
    if (!path)
        return;
    const std::optional<std::vector<ExportDay>> days = ReadDays(range, settings);
    if (!days)
        return;
    WorkbookOptions options;
    options.layout = choices.RowLayout() ? WorkbookLayout::Row : WorkbookLayout::Column;
    options.timespan = choices.Timespan();
    options.lunchEnabled = settings.enableLunch != 0;
    options.lunchMinutes = static_cast<int>(settings.LunchMinutes());
    if (const ExportResult written = ExportWorkbook(*path, range, *days, options); !written.ok) {
        Tell(ExportRunText::tr("The export was not saved: %1").arg(written.error));
        return;
    }
    if (!OpenInDefaultApplication(*path))
        Tell(ExportRunText::tr("Cannot start the spreadsheet application.\n"
                               "The workbook is saved as %1.")
                 .arg(QDir::toNativeSeparators(*path)));
}

// A question dialog without a question, above every window while the export
// runs. Its one button is not read: an export always runs to its end.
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

} // namespace

void RunExport(QWidget* parent, const ExportRange& range, const CSettings& settings)
{
    CExportSettings choices;
    choices.Load();
    const std::unique_ptr<CQuestionDlg> progress = ShowProgress(choices.Type());
    if (!progress)
        return;
    switch (choices.Type()) {
    case ExportType::Workbook:
        ExportToWorkbook(parent, range, settings, choices);
        break;
    case ExportType::Csv:
        ExportText(parent, range, settings, true);
        break;
    case ExportType::PlainText:
        ExportText(parent, range, settings, false);
        break;
    }
}

/*
 * Joins the two tabs into a modal dialog and starts the export from them. The export button checks
 * the dates, stores the settings if they were seen, runs the export and closes the sheet, in that
 * order.
 */
#include "CExportSheet.h"

#include "CExportPage.h"
#include "CExportSettingsPage.h"
#include "ExportRun.h"
#include "HelpLauncher.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "RunExportSheet.h"
#include "StringTable.h"
#include "ui_ExportSheet.h"

CExportSheet::CExportSheet(const CSettings& settings, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CExportSheet>()), m_settings(settings),
      m_exportPage(new CExportPage), m_settingsPage(new CExportSettingsPage)
{
    // This creates the tab widget, so it must come before addTab(), which also gives the two
    // parentless pages their owner.
    m_ui->setupUi(this);
    setWindowTitle(LoadString(IDS_EXPORT_TITLE));
    m_ui->pages->addTab(m_exportPage, m_exportPage->windowTitle());
    m_ui->pages->addTab(m_settingsPage, m_settingsPage->windowTitle());
    connect(m_ui->exportButton, &QPushButton::clicked, this, &CExportSheet::OnExport);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->helpButton, &QPushButton::clicked, this, [] { LaunchHelp(); });
    AddHelpKey(this);
}

CExportSheet::~CExportSheet() = default;

void CExportSheet::OnExport()
{
    // From after To would export no day at all; the user most likely picked
    // the two dates the other way round.
    if (const ExportRange range = m_exportPage->Range(); range.fromDay > range.toDay) {
        const QString from = QString::fromStdString(range.FromKey());
        const QString to = QString::fromStdString(range.ToKey());
        if (!AskQuestion(tr("From (%1) is after To (%2), so there is no day to export.\n\n"
                            "Swap the dates and export from %2 to %1?")
                             .arg(from, to),
                         windowTitle(), IDI_QUESTION, QuestionKind::YesNo))
            return;
        // Changes the pickers themselves, so the range has to be read again below; the one tested
        // above still holds the old order.
        m_exportPage->SwapDates();
    }
    // Choices on a tab the user never saw are not the user's to store.
    if (m_settingsPage->WasShown())
        m_settingsPage->StoreControls();
    // RunExport loads the choices from the store, not from the tab, so they must be saved before
    // this call.
    RunExport(this, m_exportPage->Range(), m_settings);
    accept();
}

void RunExportSheet(QWidget* owner, const CSettings& settings)
{
    // exec() returns only once the sheet is closed, so it can live on the stack.
    CExportSheet sheet(settings, owner);
    sheet.exec();
}

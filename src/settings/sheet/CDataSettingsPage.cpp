/*
 * Shows the data folder and runs backup, restore and the import of old files on it. A command asks
 * for a file or folder, stops quietly if none is chosen, asks for consent before an import, calls
 * the data operation and reports how it went. Read and the commands take the folder from the same
 * text box, so a command works on the folder as typed, even if it has not been saved yet. The page
 * keeps no other state between calls.
 */
#include "CDataSettingsPage.h"

#include "DataOperations.h"
#include "ProgramIcons.h"
#include "QuestionDlg.h"
#include "SettingsSeams.h"
#include "StringTable.h"
#include "UserTexts.h"
#include "ui_DataSettingsPage.h"

#include <QDir>

namespace {

// A function, not a constant, so that the translation is looked up when a dialog opens. Backup and
// Import share it.
QString BackupFilter()
{
    return CDataSettingsPage::tr("Clockmark Backup  (*.xml)");
}

void Tell(bool ok, const QString& message)
{
    AskQuestion(message, ok ? CDataSettingsPage::tr("Success!") : CDataSettingsPage::tr("Error"),
                ok ? IDI_INFORMATION : IDI_WARNING_SIGN, QuestionKind::OkOnly);
}

QString WithMessages(QString text, const StoreResult& result)
{
    for (const QString& message : result.messages)
        text += u'\n' + message;
    return text;
}

} // namespace

CDataSettingsPage::CDataSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CDataSettingsPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->browseButton, &QPushButton::clicked, this, &CDataSettingsPage::Browse);
    connect(m_ui->backupButton, &QPushButton::clicked, this, &CDataSettingsPage::Backup);
    connect(m_ui->importButton, &QPushButton::clicked, this, &CDataSettingsPage::Import);
    connect(m_ui->importOldButton, &QPushButton::clicked, this, &CDataSettingsPage::ImportOld);
}

// Defined here because deleting the Ui object needs its full type, which the header only declares.
CDataSettingsPage::~CDataSettingsPage() = default;

void CDataSettingsPage::Fill(const CSettings& settings)
{
    m_ui->folderEdit->setText(settings.dataPath);
}

void CDataSettingsPage::Read(CSettings& settings) const
{
    settings.dataPath = Folder();
}

QString CDataSettingsPage::Folder() const
{
    return m_ui->folderEdit->text().trimmed();
}

// Only decides where the dialogs open. The data operations get Folder() itself, which may be
// empty, and not this fallback.
QString CDataSettingsPage::StartFolder() const
{
    return Folder().isEmpty() ? QDir::currentPath() : Folder();
}

// Changes the text box only; the choice reaches the settings when Read is called.
void CDataSettingsPage::Browse()
{
    const std::optional<QString> folder =
        ChooseFolder(this, tr("Select storage folder for application data"), StartFolder());
    if (!folder || folder->isEmpty())
        return;
    m_ui->folderEdit->setText(QDir::toNativeSeparators(*folder));
    // Told even when the folder is the one already shown: the user may not
    // remember which folder the running program uses.
    AskQuestion(
        tr("Changing this setting will not have any effect until the application is restarted!"),
        tr("Restart required!"), IDI_INFORMATION, QuestionKind::OkOnly);
}

void CDataSettingsPage::Backup()
{
    const DataFileRequest request{
        true, tr("Specify the file where application data should be stored"), BackupFilter(),
        QStringLiteral("xml"), QDir(StartFolder()).filePath(DefaultBackupFileName())};
    const std::optional<QString> target = ChooseDataFile(this, request);
    if (!target)
        return;
    const StoreResult result = BackupData(Folder(), *target);
    if (result)
        Tell(true, tr("Backup successfully created"));
    else
        Tell(false, WithMessages(tr("Failure to backup time data!"), result));
}

void CDataSettingsPage::Import()
{
    const DataFileRequest request{false, tr("Specify the file that should be imported"),
                                  BackupFilter(), QStringLiteral("xml"),
                                  QDir(StartFolder()).filePath(DefaultBackupFileName())};
    const std::optional<QString> source = ChooseDataFile(this, request);
    if (!source)
        return;
    // Asked with the figures first: the import replaces everything, and days
    // recorded after the backup was made are gone with the file it replaces.
    RestoreFigures figures;
    // RestoreData runs only after this comparison has worked and the user has said yes. `figures`
    // is used for the question, and only on success.
    const StoreResult compared = CompareForRestore(Folder(), *source, figures);
    if (!compared) {
        Tell(false, WithMessages(tr("The data could not be imported."), compared));
        return;
    }
    if (!AskQuestion(figures.Text(*source) + QStringLiteral("\n\n") +
                         tr("Importing it replaces all data; the data file it replaces is "
                            "kept beside it under a second name.\nDo you want to continue?"),
                     tr("Replace all data?"), IDI_WARNING_SIGN, QuestionKind::YesNo))
        return;
    // The messages say where the replaced file was kept.
    const StoreResult result = RestoreData(Folder(), *source);
    // On success the messages are the whole text; on failure they follow a fixed sentence.
    if (result)
        Tell(true, result.messages.join(u'\n'));
    else
        Tell(false, WithMessages(tr("The data could not be imported."), result));
}

void CDataSettingsPage::ImportOld()
{
    const std::optional<QString> folder =
        ChooseFolder(this, tr("Select folder for dat-files to import"), StartFolder());
    if (!folder || folder->isEmpty())
        return;
    const QStringList dates = FindLegacyDates(*folder);
    if (dates.isEmpty()) {
        ShowSheetMessage(this, tr("Found nothing to import!"));
        return;
    }
    if (!AskQuestion(FoundDatesText(static_cast<int>(dates.size())),
                     LoadString(IDS_CONTINUE_IMPORT), IDI_IN, QuestionKind::YesNo))
        return;
    // The source comes first here, while BackupData and RestoreData take the data folder first.
    // Both arguments are QStrings, so the compiler would not notice a swap.
    const LegacyImport import = ImportLegacyData(*folder, Folder());
    // Three outcomes: a failure; a success with skipped lines, where at most ten are listed even
    // if 25 were skipped; and a full success, which ends without a message here.
    if (!import.saved)
        Tell(false, WithMessages(tr("Nothing was imported."), import.saved));
    else if (import.linesSkipped > 0)
        Tell(true, tr("Imported %1 entries; these lines hold no time and were skipped:\n%2")
                       .arg(import.entriesImported)
                       // A message box shows a few lines, not a whole folder's worth.
                       .arg(import.skipped.mid(0, 10).join(u'\n')));
}

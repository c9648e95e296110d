/*
 * Builds the tabbed settings dialog and runs it modally on a private copy of the record. Each page
 * is filled once at construction; afterwards the controls hold the edits, and Result gathers them
 * by letting every page write into a fresh copy. OK goes through TryAccept, which closes the
 * dialog only when no page reports an unfinished box. The caller's record changes only after that.
 */
#include "CSettingsSheet.h"

#include "CDataSettingsPage.h"
#include "CRulesSettingsPage.h"
#include "CSettingsAbout.h"
#include "CTargetsSettingsPage.h"
#include "HelpLauncher.h"
#include "SettingsPages.h"
#include "SettingsSeams.h"
#include "StringTable.h"
#include "ui_SettingsSheet.h"

#include <QLineEdit>
#include <QTimer>

namespace {

CSettingsSheet::ShownHook& Hook()
{
    static CSettingsSheet::ShownHook hook;
    return hook;
}

} // namespace

CSettingsSheet::CSettingsSheet(const CSettings& settings, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CSettingsSheet>()), m_settings(settings)
{
    m_ui->setupUi(this);
    setWindowTitle(LoadString(IDS_APPLICATION_SETTINGS));
    auto* targets = new CTargetsSettingsPage;
    // This order is both the tab order and the order in which TryAccept and Result visit the
    // pages. addTab hands each page to the tab widget, so m_pages only points at them.
    m_pages = {new CSettingsAbout,
               new CGeneralSettingsPage,
               new CViewSettingsPage,
               new CEntrySettingsPage,
               new CDataSettingsPage,
               new CSettingNews,
               targets,
               new CRulesSettingsPage};
    for (CSettingsPage* page : m_pages) {
        m_ui->pages->addTab(page, page->windowTitle());
        page->Fill(m_settings);
    }
    m_ui->pages->setCurrentIndex(0);
    // The empty targets show the working day as the General page now holds it.
    connect(m_ui->pages, &QTabWidget::currentChanged, this, [this, targets] {
        if (m_ui->pages->currentWidget() == targets)
            targets->ShowDefaults(Result());
    });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CSettingsSheet::TryAccept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->helpButton, &QPushButton::clicked, this, [] { LaunchHelp(); });
    AddHelpKey(this);
}

CSettingsSheet::~CSettingsSheet() = default;

// Stops at the first page with an unfinished box, so the user gets one message at a time.
void CSettingsSheet::TryAccept()
{
    for (CSettingsPage* page : m_pages) {
        const CSettingsPage::Unfinished unfinished = page->FindUnfinished();
        if (!unfinished.box)
            continue;
        // The tab is switched before the message opens, so the box in question is visible behind
        // it.
        m_ui->pages->setCurrentWidget(page);
        unfinished.box->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(unfinished.box))
            edit->selectAll();
        ShowSheetMessage(this, unfinished.message);
        return;
    }
    accept();
}

CSettings CSettingsSheet::Result() const
{
    // Starting from the stored record keeps the values that no page writes or that a page's Read
    // skips.
    CSettings result = m_settings;
    for (const CSettingsPage* page : m_pages)
        page->Read(result);
    return result;
}

void CSettingsSheet::SetShownHook(ShownHook hook)
{
    Hook() = std::move(hook);
}

bool RunSettingsSheet(QWidget* owner, CSettings& settings)
{
    CSettingsSheet sheet(settings, owner);
    // The zero timer fires only once exec runs its event loop, so the hook meets a sheet that is
    // already waiting. With the sheet as context, the call is dropped if the sheet is gone.
    if (Hook())
        QTimer::singleShot(0, &sheet, [&sheet] { Hook()(&sheet); });
    if (sheet.exec() != QDialog::Accepted)
        return false;
    settings = sheet.Result();
    return true;
}

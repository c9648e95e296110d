#include "AboutDlg.h"

#include "DialogOwner.h"
#include "HelpLauncher.h"
#include "ProgramIcons.h"
#include "ui_AboutDlg.h"

#include <QTimer>

namespace {

CAboutDlg::ShownHook& Hook()
{
    static CAboutDlg::ShownHook hook;
    return hook;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CAboutDlg>())
{
    m_ui->setupUi(this);
    m_ui->banner->setPixmap(ProgramIcon(IDI_PROGRAM).pixmap(64, 64));
    m_ui->versionLabel->setText(tr("Clockmark %1").arg(QStringLiteral(CLOCKMARK_VERSION)));
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    AddHelpKey(this);
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::SetShownHook(ShownHook hook)
{
    Hook() = std::move(hook);
}

void RunAboutBox(QWidget* owner)
{
    // Over a window hidden in the tray the box goes without a parent, so
    // that it is shown at all.
    CAboutDlg dialog(UsableOwner(owner));
    if (Hook())
        QTimer::singleShot(0, &dialog, [&dialog] { Hook()(&dialog); });
    dialog.exec();
}

/*
 * Keeps an icon with a menu in the desktop's notification area, from which the user can bring the
 * main window back. The first Add builds menu and icon; Remove only hides the icon, so a later Add
 * shows the same one again. The menu's view entry and the icon's activation both end in Activate,
 * while the other entries are aliases of shared commands.
 */
#include "TrayIcon.h"

#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CommandIds.h"
#include "ProgramIcons.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

constexpr qsizetype kMaxTipLength = 127;
// Below 0 the desktop is asked; 0 means no tray, and anything above means there is one.
int g_availableForTesting = -1;

} // namespace

CTrayIcon::CTrayIcon(CClockmarkDlg& window, CCommandActions& actions, QObject* parent)
    : QObject(parent), m_window(window), m_actions(actions)
{}

// Defined here because deleting through the unique_ptr members needs the complete Qt types, which
// the header only declares.
CTrayIcon::~CTrayIcon() = default;

bool CTrayIcon::IsAvailable()
{
    if (g_availableForTesting >= 0)
        return g_availableForTesting != 0;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void CTrayIcon::SetAvailableForTesting(int available)
{
    g_availableForTesting = available;
}

void CTrayIcon::Create()
{
    if (m_icon)
        return;
    using C = CCommandActions::Command;
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    QAction* view = m_menu->addAction(tr("View Clockmark Window"));
    view->setData(CommandId::kTrayView);
    connect(view, &QAction::triggered, this, &CTrayIcon::Activate);
    m_actions.AddAlias(m_menu.get(), C::Punch, tr("Add new IN/OUT entry"), CommandId::kTrayPunch,
                       ChangeJournal::Path::Tray);
    m_menu->addSeparator();
    m_actions.AddAlias(m_menu.get(), C::Settings, tr("Settings..."), CommandId::kTraySettings);
    m_actions.AddAlias(m_menu.get(), C::Export, tr("Export..."), CommandId::kTrayExport);
    m_actions.AddAlias(m_menu.get(), C::Report, tr("Report..."), CommandId::kTrayReport);
    m_menu->addSeparator();
    m_actions.AddAlias(m_menu.get(), C::About, tr("About..."), CommandId::kTrayAbout);
    m_actions.AddAlias(m_menu.get(), C::Exit, tr("Exit"), CommandId::kTrayExit);

    m_icon = std::make_unique<QSystemTrayIcon>(ProgramIcon(IDI_PROGRAM));
    m_icon->setObjectName(QStringLiteral("trayIcon"));
    // The icon does not own the menu; m_menu is declared before m_icon, so the icon is destroyed
    // first.
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // m_hostActivates is read at each activation, so a change takes effect on an
                // existing icon.
                if (reason == QSystemTrayIcon::DoubleClick ||
                    (reason == QSystemTrayIcon::Trigger && m_hostActivates))
                    Activate();
            });
}

void CTrayIcon::Add(const QString& tip)
{
    Create();
    if (m_icon->isVisible())
        return;
    m_icon->setToolTip(tip.left(kMaxTipLength));
    m_icon->show();
}

void CTrayIcon::SetTip(const QString& tip)
{
    // A tip given while the icon is hidden is dropped; the next Add brings its own.
    if (m_icon && m_icon->isVisible())
        m_icon->setToolTip(tip.left(kMaxTipLength));
}

void CTrayIcon::Remove()
{
    if (m_icon)
        m_icon->hide();
}

bool CTrayIcon::IsShown() const
{
    return m_icon && m_icon->isVisible();
}

QString CTrayIcon::Tip() const
{
    return m_icon ? m_icon->toolTip() : QString();
}

void CTrayIcon::Activate()
{
    m_window.ShowRestored();
}

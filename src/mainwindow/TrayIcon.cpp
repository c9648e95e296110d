#include "TrayIcon.h"

#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CSettings.h"
#include "CommandIds.h"
#include "ProgramIcons.h"
#include "TimeText.h"
#include "UserTexts.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

constexpr qsizetype kMaxTipLength = 127;
// Below 0 the desktop is asked; 0 means no tray, and anything above means there is one.
int g_availableForTesting = -1;

} // namespace

CTrayIcon::CTrayIcon(AppCore& core, CClockmarkDlg& window, CCommandActions& actions,
                     QObject* parent)
    : QObject(parent), m_core(core), m_window(window), m_actions(actions)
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
    m_todayState = m_menu->addAction(TodayStateText());
    m_todayState->setObjectName(QStringLiteral("trayTodayState"));
    m_todayState->setEnabled(false);
    connect(m_menu.get(), &QMenu::aboutToShow, this, &CTrayIcon::RefreshTodayState);
    // Hosts that show the menu themselves read it over D-Bus, not always
    // with a show first: the line follows today's changes as well.
    for (auto changed : {&AppCore::DayChanged, &AppCore::TodayChanged, &AppCore::DaysOffChanged})
        connect(&m_core, changed, this, &CTrayIcon::RefreshTodayState);
    connect(&m_core, &AppCore::SettingsChanged, this, [this](const QStringList& keys) {
        if (CSettings::ConcernFigures(keys))
            RefreshTodayState();
    });
    QAction* view = m_menu->addAction(tr("&View Clockmark Window"));
    view->setData(CommandId::kTrayView);
    connect(view, &QAction::triggered, this, &CTrayIcon::Activate);
    // Today's punch, not the window's: the window may be on another day,
    // out of sight.
    QAction* punch = m_menu->addAction(tr("&Add new IN/OUT entry"));
    punch->setData(CommandId::kTrayPunch);
    punch->setEnabled(m_actions.Action(C::Punch)->isEnabled());
    connect(m_actions.Action(C::Punch), &QAction::enabledChanged, punch, &QAction::setEnabled);
    connect(punch, &QAction::triggered, this, [this] {
        const ChangeJournal::PathScope path(ChangeJournal::Path::Tray);
        m_window.PunchToday();
    });
    m_menu->addSeparator();
    m_actions.AddAlias(m_menu.get(), C::Settings, tr("&Settings..."), CommandId::kTraySettings);
    m_actions.AddAlias(m_menu.get(), C::Export, tr("&Export..."), CommandId::kTrayExport);
    m_actions.AddAlias(m_menu.get(), C::Report, tr("&Report..."), CommandId::kTrayReport);
    m_menu->addSeparator();
    m_actions.AddAlias(m_menu.get(), C::About, tr("A&bout..."), CommandId::kTrayAbout);
    m_actions.AddAlias(m_menu.get(), C::Exit, tr("E&xit"), CommandId::kTrayExit);

    m_icon = std::make_unique<QSystemTrayIcon>(ProgramIcon(IDI_PROGRAM));
    m_icon->setObjectName(QStringLiteral("trayIcon"));
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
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

QString CTrayIcon::TodayStateText() const
{
    const QDate today = m_core.Today();
    const DayLedger ledger = m_core.LedgerOf(today);
    if (!ledger.IsReadable())
        return tr("Today's times cannot be read");
    const DayFigures figures = m_core.FiguresOf(today);
    const QString worked = UnsignedDurationText(figures.worked);
    if (!ledger.IsOpen())
        return tr("OUT · %1 worked").arg(worked);
    const QString since = QString::fromStdString(ledger.Entries().back().clock);
    if (figures.hasGoHome)
        return tr("IN since %1 · go home %2")
            .arg(since, QString::fromStdString(FormatClock(figures.goHome)));
    return tr("IN since %1 · %2 worked").arg(since, worked);
}

void CTrayIcon::RefreshTodayState()
{
    if (m_todayState)
        m_todayState->setText(TodayStateText());
}

void CTrayIcon::Activate()
{
    m_window.ShowRestored();
}

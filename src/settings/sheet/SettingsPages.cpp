#include "SettingsPages.h"

#include "ProgramFiles.h"
#include "ui_EntrySettingsPage.h"
#include "ui_GeneralSettingsPage.h"
#include "ui_SettingNews.h"
#include "ui_ViewSettingsPage.h"

#include <QFile>
#include <QGuiApplication>

CGeneralSettingsPage::CGeneralSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CGeneralSettingsPage>())
{
    m_ui->setupUi(this);
    // The lunch minutes count only while lunch is on; the box keeps its
    // value while it is off.
    connect(m_ui->lunchCheck, &QCheckBox::toggled, m_ui->lunchEdit, &QWidget::setEnabled);
    connect(m_ui->lunchCheck, &QCheckBox::toggled, m_ui->lunchLabel, &QWidget::setEnabled);
    BindFlag(m_ui->lunchCheck, "Enable Lunch");
    BindFlag(m_ui->soundCheck, "Disable Sound");
    BindFlag(m_ui->autostartCheck, "Autostart");
    BindFlag(m_ui->warningsCheck, "Disable Warnings");
    BindFlag(m_ui->countdownCheck, "Enable Countdown");
    BindNumber(m_ui->lunchEdit, "Lunch Time", OverRange::Limit, "Enable Lunch");
    BindNumber(m_ui->hoursEdit, "Work time", OverRange::Range);
    BindNumber(m_ui->minutesEdit, "Work time 2", OverRange::Range);
    BindNumber(m_ui->snoozeEdit, "Snooze time", OverRange::Range);
}

CGeneralSettingsPage::~CGeneralSettingsPage() = default;

CViewSettingsPage::CViewSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CViewSettingsPage>())
{
    m_ui->setupUi(this);
    // Starting minimized is meant for the tray: checking it proposes the tray
    // icon, which the user may still turn down.
    connect(m_ui->startupMinimizedCheck, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_ui->trayRadio->setChecked(true);
    });
    // Wayland gives the desktop alone the say over stacking: the setting is
    // kept (an X11 session still honours it), but the page does not pretend.
    m_ui->onTopNote->setVisible(
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    BindFlag(m_ui->onTopCheck, "OnTop");
    BindFlag(m_ui->startupMinimizedCheck, "Startup Minimized");
    BindFlag(m_ui->trayRadio, "Enable Systray");
    BindFlag(m_ui->synchHaltCheck, "Synch Halt");
}

CViewSettingsPage::~CViewSettingsPage() = default;

void CViewSettingsPage::Fill(const CSettings& settings)
{
    CSettingsPage::Fill(settings);
    (settings.enableSystray != 0 ? m_ui->trayRadio : m_ui->taskbarRadio)->setChecked(true);
}

CEntrySettingsPage::CEntrySettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CEntrySettingsPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->inReminderCheck, &QCheckBox::toggled, m_ui->inReminderEdit, &QWidget::setEnabled);
    connect(m_ui->inReminderCheck, &QCheckBox::toggled, m_ui->inReminderLabel,
            &QWidget::setEnabled);
    BindFlag(m_ui->inReminderCheck, "In Reminder");
    BindFlag(m_ui->autoInCheck, "Auto IN Entry");
    BindFlag(m_ui->autoOutCheck, "Auto OUT Entry");
    BindFlag(m_ui->outReminderCheck, "Out Reminder");
    BindFlag(m_ui->notificationsCheck, "Reminders as notifications");
    BindNumber(m_ui->inReminderEdit, "In Reminder Time", OverRange::Range, "In Reminder");
    BindNumber(m_ui->awayThresholdEdit, "Away threshold", OverRange::Range);
}

CEntrySettingsPage::~CEntrySettingsPage() = default;

CSettingNews::CSettingNews(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CSettingNews>())
{
    m_ui->setupUi(this);
    QFile file(FindProgramFileInLanguage(QStringLiteral("whatsnew"), QStringLiteral(".txt")));
    // A history is a few kilobytes; a larger file is not ours to show whole.
    constexpr qint64 kMaxNews = 1 << 20;
    if (file.open(QIODevice::ReadOnly))
        m_ui->newsText->setPlainText(QString::fromUtf8(file.read(kMaxNews)));
}

CSettingNews::~CSettingNews() = default;

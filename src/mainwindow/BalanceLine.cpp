#include "BalanceLine.h"

#include "AppCore.h"
#include "UserTexts.h"

#include <QLabel>

CBalanceLine::CBalanceLine(AppCore& core, QLabel* balance, QLabel* dayOff, QObject* parent)
    : QObject(parent), m_core(core), m_balance(balance), m_dayOff(dayOff)
{
    // The room stays taken while a line is hidden, so that nothing in the
    // window moves when it comes and goes; nor does the window widen for
    // them.
    for (QLabel* label : {m_balance, m_dayOff}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
        label->hide();
    }
    m_balance->setMinimumHeight(m_balance->fontMetrics().lineSpacing());
    // The core keeps the balance up to yesterday and works out only today's
    // part again, so following the clock costs little.
    connect(&m_core, &AppCore::DayChanged, this, &CBalanceLine::Refresh);
    connect(&m_core, &AppCore::TodayChanged, this, &CBalanceLine::Refresh);
    connect(&m_core, &AppCore::SettingsChanged, this, [this](const QStringList& keys) {
        if (CSettings::ConcernFigures(keys))
            Refresh();
    });
    connect(&m_core, &AppCore::DaysOffChanged, this, &CBalanceLine::Refresh);
    connect(&m_core.Timers(), &CMainTimers::ClockTick, this, &CBalanceLine::Refresh);
}

void CBalanceLine::ShowDay(QDate day)
{
    m_day = day;
    Refresh();
}

void CBalanceLine::Refresh()
{
    const QString text = BalanceLineText(m_core.RunningBalance());
    m_balance->setText(text);
    m_balance->setToolTip(text);
    m_balance->setVisible(!text.isEmpty());

    const DayOffKind kind = m_core.DaysOffMarks().Kind(m_day);
    m_dayOff->setText(kind == DayOffKind::None ? QString()
                                               : tr("Day off: %1").arg(DayOffKindText(kind)));
    m_dayOff->setVisible(kind != DayOffKind::None);

    if (text != m_text) {
        m_text = text;
        emit Changed(m_text);
    }
}

#include "ReportChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// A range that always shows 0 and ends on whole hours.
void FitAxis(QValueAxis* axis, double low, double high)
{
    low = std::floor(std::min(low, 0.0));
    high = std::ceil(std::max(high, 0.0));
    if (high - low < 1)
        high = low + 1;
    // Whole hours between the ticks, at most about six of them.
    const double interval = std::max(1.0, std::ceil((high - low) / 6));
    high = low + std::ceil((high - low) / interval) * interval;
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(interval);
}

} // namespace

// Made with its chart: a chart view made without one makes a default chart,
// which setChart would then leave behind.
CReportChart::CReportChart(QWidget* parent)
    : QChartView(new QChart, parent), m_worked(new QBarSet(tr("Worked"))),
      m_target(new QBarSet(tr("Target"))), m_bars(new QBarSeries), m_balance(new QLineSeries),
      m_categories(new QBarCategoryAxis), m_hours(new QValueAxis), m_balanceHours(new QValueAxis)
{
    setObjectName(QStringLiteral("reportChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);

    QChart* chart = this->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    m_worked->setColor(QColor(0x2f, 0x6f, 0xb5));
    m_target->setColor(QColor(0xb8, 0xbe, 0xc6));
    m_bars->append(m_worked);
    m_bars->append(m_target);
    m_balance->setName(tr("Balance"));
    QPen pen(QColor(0xd9, 0x6c, 0x1e));
    pen.setWidthF(2.5);
    m_balance->setPen(pen);
    m_balance->setPointsVisible(true);

    chart->addSeries(m_bars);
    chart->addSeries(m_balance);
    m_hours->setTitleText(tr("Hours"));
    m_hours->setLabelFormat(QStringLiteral("%d"));
    m_balanceHours->setTitleText(tr("Balance (hours)"));
    m_balanceHours->setLabelFormat(QStringLiteral("%+.0f"));
    chart->addAxis(m_categories, Qt::AlignBottom);
    chart->addAxis(m_hours, Qt::AlignLeft);
    chart->addAxis(m_balanceHours, Qt::AlignRight);
    m_bars->attachAxis(m_categories);
    m_bars->attachAxis(m_hours);
    // On the bars' category axis, point i stands over bar i.
    m_balance->attachAxis(m_categories);
    m_balance->attachAxis(m_balanceHours);
}

void CReportChart::Show(const ReportChartData& figures)
{
    chart()->setTitle(figures.title);
    QStringList labels;
    QList<qreal> worked;
    QList<qreal> target;
    QList<QPointF> balance;
    double high = 0;
    double balanceLow = 0;
    double balanceHigh = 0;
    for (std::size_t i = 0; i < figures.bars.size(); ++i) {
        const ReportChartBar& bar = figures.bars[i];
        labels << bar.label;
        worked << bar.worked;
        target << bar.target;
        high = std::max({high, bar.worked, bar.target});
        if (bar.counted) {
            balance << QPointF(static_cast<qreal>(i), bar.running);
            balanceLow = std::min(balanceLow, bar.running);
            balanceHigh = std::max(balanceHigh, bar.running);
        }
    }
    // Whole lists at once: one redraw instead of one per value.
    m_worked->remove(0, m_worked->count());
    m_target->remove(0, m_target->count());
    m_worked->append(worked);
    m_target->append(target);
    m_balance->replace(balance);
    m_categories->setCategories(labels);
    FitAxis(m_hours, 0, high);
    FitAxis(m_balanceHours, balanceLow, balanceHigh);
}

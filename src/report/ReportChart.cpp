#include "ReportChart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Qt Charts gives each label of an axis along the bottom an equal share of
// the plot's width less this much on either side, and cuts a longer label
// to "…".
constexpr double kLabelPadding = 4;
// The room a label's text takes beyond its advance (its item's margins).
constexpr double kLabelMargin = 6;

// 1, 2, 5, 10, 20, 50 ... hours, whichever first gives at most about six
// steps over `span`.
double TickInterval(double span)
{
    const double wanted = span / 6;
    for (double magnitude = 1;; magnitude *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (factor * magnitude >= wanted)
                return factor * magnitude;
        }
    }
}

// A range from tick to tick that shows 0 and holds `low` to `high` with a
// tenth of their span to spare, so that no bar or point sits on the chart's
// edge; `fromZero` keeps the bars' axis starting at 0.
void FitAxis(QValueAxis* axis, double low, double high, bool fromZero)
{
    const double margin = std::max((high - low) / 10, 0.5);
    low = fromZero ? 0.0 : std::min(low - margin, 0.0);
    high = std::max(high + margin, 0.0);
    const double interval = TickInterval(high - low);
    axis->setRange(std::floor(low / interval) * interval, std::ceil(high / interval) * interval);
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
      m_days(new QCategoryAxis), m_hours(new QValueAxis), m_balanceHours(new QValueAxis)
{
    setObjectName(QStringLiteral("reportChart"));
    setRenderHint(QPainter::Antialiasing);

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
    // Bar i stands at i on the days' axis, and so does point i of the line.
    // Its labels sit on the bars they name; a category axis places them there
    // and may leave bars out, where a bar category axis would cut every
    // label to the width of one bar.
    m_days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_days->setGridLineVisible(false);
    m_hours->setTitleText(tr("Hours"));
    m_hours->setLabelFormat(QStringLiteral("%d"));
    m_balanceHours->setTitleText(tr("Balance (hours)"));
    m_balanceHours->setLabelFormat(QStringLiteral("%+.0f"));
    chart->addAxis(m_days, Qt::AlignBottom);
    chart->addAxis(m_hours, Qt::AlignLeft);
    chart->addAxis(m_balanceHours, Qt::AlignRight);
    m_bars->attachAxis(m_days);
    m_bars->attachAxis(m_hours);
    m_balance->attachAxis(m_days);
    m_balance->attachAxis(m_balanceHours);

    // The axis titles run along the plot's height: tall enough for the
    // longer one, with the legend and the days' labels below it.
    const QFontMetrics title(m_balanceHours->titleFont());
    const QFontMetrics labels(m_days->labelsFont());
    setMinimumHeight(title.horizontalAdvance(m_balanceHours->titleText()) + 6 * labels.height() +
                     40);

    connect(chart, &QChart::plotAreaChanged, this, &CReportChart::PlaceLabels);
    FollowPalette();
}

void CReportChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

void CReportChart::FollowPalette()
{
    const QPalette colours = palette();
    QChart* chart = this->chart();
    chart->setBackgroundBrush(colours.base());
    chart->setBackgroundPen(Qt::NoPen);
    setBackgroundBrush(colours.base());
    chart->legend()->setLabelColor(colours.color(QPalette::Text));
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_days), static_cast<QAbstractAxis*>(m_hours),
          static_cast<QAbstractAxis*>(m_balanceHours)}) {
        axis->setLabelsColor(colours.color(QPalette::Text));
        axis->setTitleBrush(colours.text());
        axis->setLinePenColor(colours.color(QPalette::Mid));
        axis->setGridLineColor(colours.color(QPalette::Midlight));
    }
}

void CReportChart::Show(const ReportChartData& figures)
{
    m_labels.clear();
    QList<qreal> worked;
    QList<qreal> target;
    QList<QPointF> balance;
    double high = 0;
    double balanceLow = 0;
    double balanceHigh = 0;
    bool anyBalance = false;
    for (std::size_t i = 0; i < figures.bars.size(); ++i) {
        const ReportChartBar& bar = figures.bars[i];
        m_labels << bar.label;
        worked << bar.worked;
        target << bar.target;
        high = std::max({high, bar.worked, bar.target});
        if (bar.counted) {
            balance << QPointF(static_cast<qreal>(i), bar.running);
            balanceLow = anyBalance ? std::min(balanceLow, bar.running) : bar.running;
            balanceHigh = anyBalance ? std::max(balanceHigh, bar.running) : bar.running;
            anyBalance = true;
        }
    }
    // Whole lists at once: one redraw instead of one per value.
    m_worked->remove(0, m_worked->count());
    m_target->remove(0, m_target->count());
    m_worked->append(worked);
    m_target->append(target);
    m_balance->replace(balance);
    m_days->setRange(-0.5, static_cast<qreal>(m_labels.size()) - 0.5);
    m_labelStep = 0;
    PlaceLabels();
    FitAxis(m_hours, 0, high, true);
    FitAxis(m_balanceHours, balanceLow, balanceHigh, false);
}

void CReportChart::resizeEvent(QResizeEvent* event)
{
    // Lays the chart out at its new size, which may place the labels anew;
    // those wait for the next layout, which a chart drawn at once (into the
    // PDF) must not miss.
    QChartView::resizeEvent(event);
    if (QGraphicsLayout* layout = chart()->layout())
        layout->activate();
}

void CReportChart::PlaceLabels()
{
    const int count = static_cast<int>(m_labels.size());
    if (count == 0)
        return;
    const QFontMetricsF metrics(m_days->labelsFont());
    double widest = 0;
    for (const QString& label : m_labels)
        widest = std::max(widest, metrics.horizontalAdvance(label) + kLabelMargin);
    const double width = chart()->plotArea().width();
    int step = 1;
    while (step < count) {
        const int shown = (count + step - 1) / step;
        if (width / (shown + 1) - 2 * kLabelPadding >= widest)
            break;
        ++step;
    }
    if (step == m_labelStep)
        return;
    m_labelStep = step;
    for (const QString& label : m_days->categoriesLabels())
        m_days->remove(label);
    m_days->setStartValue(-0.5);
    for (int i = 0; i < count; i += step)
        m_days->append(m_labels[i], i);
}

// Placeholder bodies: the balance is being built.
#include "Balance.h"

Duration DayTarget(const CSettings&, QDate, DayOffKind)
{
    return 0;
}

ReportPeriod ReportPeriod::WeekOf(QDate day)
{
    return {Kind::Week, day, day};
}
ReportPeriod ReportPeriod::MonthOf(QDate day)
{
    return {Kind::Month, day, day};
}
ReportPeriod ReportPeriod::YearOf(QDate day)
{
    return {Kind::Year, day, day};
}
ReportPeriod ReportPeriod::Between(QDate from, QDate to)
{
    return {Kind::Range, from, to};
}
ReportPeriod ReportPeriod::Stepped(int) const
{
    return *this;
}
QString ReportPeriod::Title() const
{
    return {};
}

BalanceReport MakeReport(DayStore&, const CSettings&, const DaysOff&, QDate from, QDate to, QDate,
                         QDate, Moment)
{
    BalanceReport report;
    report.from = from;
    report.to = to;
    return report;
}

BalanceSummary MakeBalance(DayStore&, const CSettings&, const DaysOff&, QDate, QDate, Moment)
{
    return {};
}

// Placeholder bodies: the report writers are being built.
#include "ReportWriters.h"

QString ReportTable(const BalanceReport&)
{
    return {};
}
QByteArray ReportCsv(const BalanceReport&)
{
    return {};
}
QByteArray ReportJson(const BalanceReport&)
{
    return {};
}

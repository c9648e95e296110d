#pragma once

#include "Balance.h"

#include <QByteArray>
#include <QString>

// The report as the command line prints it and the report window saves it.
// Durations as signed "H:MM" ("-2:10", "+12:30" for differences).
QString ReportTable(const BalanceReport& report);
QByteArray ReportCsv(const BalanceReport& report);
QByteArray ReportJson(const BalanceReport& report);

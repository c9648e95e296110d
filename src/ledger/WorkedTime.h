#pragma once

#include "Clock.h"

#include <QString>

class CSettings;
class DayLedger;

enum class BalanceState
{
    NoBalance = -1,
    NotDue = 0,
    GoHomeDue = 1
};

struct DayBalanceResult
{
    QString text; // empty with NoBalance
    BalanceState state;
};

// The length of the working day in seconds ("Work time" hours + "Work time 2" minutes).
Duration WorkingDayLength(const CSettings& settings);

// OUT minus IN over the complete pairs; an open last IN is left out, and a
// pair whose OUT is earlier than its IN counts negative.
Duration ClosedPairSum(const DayLedger& ledger);

// The total line: closed pairs less lunch on weekdays, never below zero.
QString ReportedTotal(const DayLedger& ledger, int weekdayNumber, const CSettings& settings);

// Time left with the go-home clock time, or the overtime. An open last IN
// counts from its clock time today up to now, whichever day is on show.
DayBalanceResult DayBalance(const DayLedger& ledger, int weekdayNumber, const CSettings& settings,
                            Moment now);

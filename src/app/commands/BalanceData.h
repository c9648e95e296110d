#pragma once

#include "CSettings.h"
#include "CXmlDataHandler.h"
#include "CommandResult.h"
#include "DaysOff.h"

#include <QDate>
#include <memory>
#include <optional>

// What the balance and the report read: the settings, the data file and the
// day-off marks, as this run finds them.
struct BalanceData
{
    CSettings settings;
    std::unique_ptr<CXmlDataHandler> store;
    DaysOff daysOff;
    QDate today;
    Moment now = 0;
};

// A data file or a days-off file that cannot be read is a data error: a
// balance without its days would be wrong without saying so.
CommandResult OpenBalanceData(const std::optional<QString>& dataPathOverride, BalanceData& data);

// The local date of a moment.
QDate LocalDate(Moment moment);

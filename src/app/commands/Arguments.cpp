/*
 * Strict readers that turn command-line text into days, clock times and numbers. The parsers
 * return nullopt for text they refuse and leave the message to the caller; MomentAtClock, which
 * gets numbers already checked, throws TimeError instead.
 */
#include "Arguments.h"

#include <charconv>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    // Without this, "" and the rest of a lone "-" would pass as numbers.
    if (text.empty())
        return false;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> ParseDayArgument(std::string_view text)
{
    const std::optional<Moment> noon = ParseDayKey(text);
    if (!noon)
        return std::nullopt;
    // The accepted text is itself the day key, so it is returned unchanged.
    return std::string(text);
}

std::optional<ClockNumbers> ParseClockArgument(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view hour = text.substr(0, colon);
    const std::string_view minute = text.substr(colon + 1);
    // "8:05" gives 8 and 5. "8:5" fails on the minute's length, as does "12:30:00", whose minute
    // part would be "30:00".
    if (hour.empty() || hour.size() > 2 || minute.size() != 2 || !AllDigits(hour) ||
        !AllDigits(minute))
        return std::nullopt;
    const int h = hour.size() == 1 ? hour[0] - '0' : (hour[0] - '0') * 10 + (hour[1] - '0');
    const int m = (minute[0] - '0') * 10 + (minute[1] - '0');
    if (h > 23 || m > 59)
        return std::nullopt;
    return ClockNumbers{h, m};
}

Moment MomentAtClock(ClockNumbers clock)
{
    // Only the clock time reaches the ledger; on the day daylight-saving time
    // begins, today has no 02:30, and the moment then lies on the day after.
    const QDate today = QDate::fromString(
        QString::fromStdString(FormatDayKey(Clock::Current().Now())), Qt::ISODate);
    const Moment moment = MomentShowing(today, clock);
    // Reading the moment back shows whether it really has the wanted clock time.
    if (FormatClock(moment) != FormatClockNumbers(clock))
        throw TimeError("no local time reads " + FormatClockNumbers(clock));
    return moment;
}

std::optional<int> ParseUnsignedNumber(std::string_view text)
{
    if (!AllDigits(text))
        return std::nullopt;
    int value = 0;
    // With digits assured, what can still fail is the range, as with 99999999999 for an int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<long long> ParseSignedNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    // The sign is skipped for the digit test only; from_chars reads it itself.
    if (!AllDigits(negative ? text.substr(1) : text))
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

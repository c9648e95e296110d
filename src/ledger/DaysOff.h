#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <string_view>

// What a day off is. Vacation, sick days and public holidays owe no work;
// time off in lieu keeps the day's target, so the balance pays for it.
enum class DayOffKind
{
    None,
    Vacation,
    Sick,
    Holiday,
    InLieu
};

// The stored and command-line name: "vacation", "sick", "holiday",
// "in-lieu", and "none" for None.
const char* DayOffKindName(DayOffKind kind);
std::optional<DayOffKind> ParseDayOffKind(std::string_view name);
// What the user reads: "Vacation", "Sick", "Public holiday", "Time off in
// lieu"; empty for None.
QString DayOffKindText(DayOffKind kind);
// Whether the kind cancels the day's target.
bool CancelsTarget(DayOffKind kind);

// The marked days; a day not in it is a working day as its weekday says.
class DaysOff
{
public:
    DayOffKind Kind(QDate date) const;
    // None removes the mark.
    void Set(QDate date, DayOffKind kind);
    const std::map<QDate, DayOffKind>& Marks() const { return m_marks; }
    bool operator==(const DaysOff&) const = default;

private:
    std::map<QDate, DayOffKind> m_marks;
};

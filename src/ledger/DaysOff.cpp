/*
 * Keeps a map from dates to kinds of day off and turns a kind into its stored name or its
 * translated text. Parsing compares against the same names that DayOffKindName gives, so the two
 * cannot drift apart. A date without a mark reads as None, and None itself is never stored.
 */
#include "DaysOff.h"

#include <QCoreApplication>

const char* DayOffKindName(DayOffKind kind)
{
    switch (kind) {
    case DayOffKind::Vacation:
        return "vacation";
    case DayOffKind::Sick:
        return "sick";
    case DayOffKind::Holiday:
        return "holiday";
    case DayOffKind::InLieu:
        return "in-lieu";
    case DayOffKind::None:
        break;
    }
    return "none";
}

std::optional<DayOffKind> ParseDayOffKind(std::string_view name)
{
    // The match is exact, case included. The text "none" gives None while an unknown name gives
    // nullopt; a new kind has to join this list or its name will not parse.
    for (DayOffKind kind : {DayOffKind::None, DayOffKind::Vacation, DayOffKind::Sick,
                            DayOffKind::Holiday, DayOffKind::InLieu}) {
        if (name == DayOffKindName(kind))
            return kind;
    }
    return std::nullopt;
}

QString DayOffKindText(DayOffKind kind)
{
    switch (kind) {
    case DayOffKind::Vacation:
        return QCoreApplication::translate("DaysOff", "Vacation");
    case DayOffKind::Sick:
        return QCoreApplication::translate("DaysOff", "Sick");
    case DayOffKind::Holiday:
        return QCoreApplication::translate("DaysOff", "Public holiday");
    case DayOffKind::InLieu:
        return QCoreApplication::translate("DaysOff", "Time off in lieu");
    case DayOffKind::None:
        break;
    }
    return {};
}

bool CancelsTarget(DayOffKind kind)
{
    return kind == DayOffKind::Vacation || kind == DayOffKind::Sick || kind == DayOffKind::Holiday;
}

DayOffKind DaysOff::Kind(QDate date) const
{
    const auto found = m_marks.find(date);
    return found == m_marks.end() ? DayOffKind::None : found->second;
}

void DaysOff::Set(QDate date, DayOffKind kind)
{
    if (kind == DayOffKind::None)
        m_marks.erase(date);
    else
        m_marks[date] = kind;
}

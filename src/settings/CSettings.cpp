/*
 * Moves the user's preferences between a plain record and the settings store. The integer settings
 * are driven by one table of names and member pointers, so loading, saving and lookup share a
 * single list; the data path, the seven weekday targets and the balance start date are texts and
 * are handled beside it. Load reads them through one RegistryReader and replaces unusable targets
 * and dates with "not set". On the way out, StoredValues turns the record into its stored form,
 * and the save methods differ only in which of those values they hand to WriteRegValues. Comparing
 * two records also goes through StoredValues, so it sees what would be saved rather than the raw
 * fields.
 */
#include "CSettings.h"

#include "Registry.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using K = CSettings::Kind;

// These are texts, so they cannot be rows of kFields, whose member pointers reach only 32-bit
// integers. Load and StoredValues each name them explicitly.
const char* const kDataPathName = "Data Path";
const char* const kBalanceSinceName = "Balance since";

// A target or "Balance since" that is not what the setting holds (a hand-edited
// file) counts as not set: the default is always a sensible answer.
std::int32_t ReadTarget(const RegistryReader& store, const char* name)
{
    QString text;
    if (!store.ReadString(name, &text) || text.trimmed().isEmpty())
        return CSettings::kDefaultTarget;
    // toInt reports text that is no whole number, or one too big for an int, through ok. "450"
    // gives 450, while "7:30", "-5" and "1441" all give kDefaultTarget: the store holds plain
    // minutes, not the H:MM form ParseTarget takes.
    bool ok = false;
    const int minutes = text.trimmed().toInt(&ok);
    return ok && minutes >= 0 && minutes <= CSettings::kMaxTargetMinutes
               ? minutes
               : CSettings::kDefaultTarget;
}

// Load and save order; the ranges are those the settings sheet enforces.
constexpr CSettings::Field kFields[] = {
    {"Synch Halt", &CSettings::synchHalt, K::Flag, 0, 0, 1},
    {"Auto IN Entry", &CSettings::autoInEntry, K::Flag, 0, 0, 1},
    {"Auto OUT Entry", &CSettings::autoOutEntry, K::Flag, 0, 0, 1},
    {"Autostart", &CSettings::autostart, K::Flag, 0, 0, 1},
    {"Startup Minimized", &CSettings::startupMinimized, K::Flag, 0, 0, 1},
    {"Out Reminder", &CSettings::outReminder, K::Flag, 0, 0, 1},
    {"Disable Sound", &CSettings::disableSound, K::Flag, 0, 0, 1},
    {"Disable Warnings", &CSettings::disableWarnings, K::Flag, 0, 0, 1},
    {"Enable Lunch", &CSettings::enableLunch, K::Flag, 0, 0, 1},
    {"Lunch Time", &CSettings::lunchTime, K::Unsigned, 0, 0, CSettings::kMaxLunchMinutes},
    {"In Reminder", &CSettings::inReminder, K::Flag, 0, 0, 1},
    {"In Reminder Time", &CSettings::inReminderTime, K::Signed, 0, INT32_MIN, INT32_MAX},
    {"OnTop", &CSettings::onTop, K::Flag, 0, 0, 1},
    {"Enable Systray", &CSettings::enableSystray, K::Flag, 0, 0, 1},
    {"Enable Countdown", &CSettings::enableCountdown, K::Flag, 0, 0, 1},
    {"Work time", &CSettings::workTime, K::Signed, 8, 0, 24},
    // The minutes of the working day run to 59; the snooze is a duration of
    // its own and may last a full hour.
    {"Work time 2", &CSettings::workTime2, K::Signed, 0, 0, 59},
    {"Snooze time", &CSettings::snoozeTime, K::Signed, 9, 0, 60},
    {"Reminders as notifications", &CSettings::remindersAsNotifications, K::Flag, 1, 0, 1},
    {"Away threshold", &CSettings::awayThreshold, K::Signed, 15, 0, 720},
    {"Break rule", &CSettings::breakRule, K::Signed, CSettings::kBreakFixedLunch,
     CSettings::kBreakNone, CSettings::kBreakCustom},
    {"Break after 1", &CSettings::breakAfter1, K::Signed, 6 * 60, 0, CSettings::kMaxTargetMinutes},
    {"Break minutes 1", &CSettings::breakMinutes1, K::Signed, 30, 0, CSettings::kMaxLunchMinutes},
    {"Break after 2", &CSettings::breakAfter2, K::Signed, 9 * 60, 0, CSettings::kMaxTargetMinutes},
    {"Break minutes 2", &CSettings::breakMinutes2, K::Signed, 45, 0, CSettings::kMaxLunchMinutes},
    {"Minimum break", &CSettings::minimumBreak, K::Signed, 15, 0, CSettings::kMaxLunchMinutes},
    {"Rounding", &CSettings::rounding, K::Signed, 0, 0, 30},
    {"Rounding mode", &CSettings::roundingMode, K::Signed, CSettings::kRoundNearest,
     CSettings::kRoundDown, CSettings::kRoundUp},
    {"Maximum per day", &CSettings::maximumPerDay, K::Signed, 10 * 60, 0,
     CSettings::kMaxTargetMinutes},
    {"Minimum rest", &CSettings::minimumRest, K::Signed, 11 * 60, 0, CSettings::kMaxTargetMinutes},
};

QString ProgramFolder()
{
    QString exe;
    if (QCoreApplication::instance())
        exe = QCoreApplication::applicationFilePath();
    // Without an application object Qt cannot tell the program's path, so the link Linux keeps for
    // the running process is followed instead. If that fails too, the result is empty.
    if (exe.isEmpty())
        exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString folder = QFileInfo(exe).absolutePath();
    return exe.isEmpty() || folder == exe ? QString() : QDir::toNativeSeparators(folder);
}

} // namespace

std::span<const CSettings::Field> CSettings::Fields()
{
    return kFields;
}

// The match is exact, case included. The result points into the static table, so it stays valid
// for the whole run and must not be freed; an unknown name gives nullptr.
const CSettings::Field* CSettings::FindField(const char* name)
{
    for (const Field& field : kFields) {
        if (std::strcmp(field.name, name) == 0)
            return &field;
    }
    return nullptr;
}

QString CSettings::DefaultDataPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty()) {
        // A fresh account on a desktop without user folders may have none yet;
        // the first punch must still find somewhere to go.
        if (QDir().mkpath(documents))
            return QDir::toNativeSeparators(documents);
    }
    return ProgramFolder();
}

const char* CSettings::TargetName(int isoWeekday)
{
    static constexpr const char* kNames[] = {
        "Target Monday", "Target Tuesday",  "Target Wednesday", "Target Thursday",
        "Target Friday", "Target Saturday", "Target Sunday"};
    return isoWeekday >= 1 && isoWeekday <= 7 ? kNames[isoWeekday - 1] : nullptr;
}

// Without a colon the number is minutes, with one it is hours: "90" is 90 minutes, "7:30" is 7 *
// 60 + 30 = 450. Minutes after the colon need two digits, so "7:5" is refused, as is text with
// spaces around it.
std::optional<std::int32_t> CSettings::ParseTarget(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)(?::([0-9]{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int first = match.captured(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    int minutes = first;
    if (match.hasCaptured(2)) {
        const int rest = match.captured(2).toInt();
        // Bounding the hours before multiplying keeps first * 60 from overflowing. "24:01" still
        // passes here and is refused by the total below, as 1441 is over 1440.
        if (first > kMaxTargetMinutes / 60 || rest > 59)
            return std::nullopt;
        minutes = first * 60 + rest;
    }
    if (minutes > kMaxTargetMinutes)
        return std::nullopt;
    return minutes;
}

// Minutes are padded to two digits, so 65 gives "1:05", which ParseTarget reads back as 65. It
// expects a real target from 0 up; a caller holding kDefaultTarget has to deal with that first.
QString CSettings::TargetText(std::int32_t minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool CSettings::IsBalanceSince(const QString& text)
{
    // The length is checked as well because Qt's ISO parser can accept a date with more text
    // behind it, such as a time.
    return text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
}

QDate CSettings::BalanceSinceDate() const
{
    return IsBalanceSince(balanceSince) ? QDate::fromString(balanceSince, Qt::ISODate) : QDate();
}

CSettings::BreakTiers CSettings::GermanyTiers()
{
    return {{{{6 * 60, 30}, {9 * 60, 45}}}, 15};
}

CSettings::BreakTiers CSettings::BreakTiersInForce() const
{
    if (breakRule == kBreakGermany)
        return GermanyTiers();
    if (breakRule == kBreakCustom)
        return {{{{breakAfter1, breakMinutes1}, {breakAfter2, breakMinutes2}}}, minimumBreak};
    // The fixed lunch, no break and any unknown stored number end here: both tiers have 0 break
    // minutes, which means no tier, and the minimum break is 0.
    return {};
}

bool CSettings::IsRoundingUnit(std::int32_t minutes)
{
    return minutes == 0 || minutes == 5 || minutes == 10 || minutes == 15 || minutes == 30;
}

// The comparison is unsigned, so a negative lunch time counts as huge and becomes 480 too: -1 is
// seen as 4294967295.
void CSettings::ClampLunchTime()
{
    if (LunchMinutes() > kMaxLunchMinutes)
        lunchTime = static_cast<std::int32_t>(kMaxLunchMinutes);
}

bool CSettings::Load()
{
    const RegistryReader store;
    for (const Field& field : kFields) {
        std::uint32_t value = 0;
        // Only the fit into 32 bits has been checked by the reader; the table's minimum and
        // maximum are not applied here. A missing value leaves the member as it was, so on a fresh
        // record the member initialisers act as the defaults.
        if (store.ReadDword(field.name, &value))
            this->*field.member = static_cast<std::int32_t>(value);
    }
    QString path;
    if (store.ReadString(kDataPathName, &path))
        dataPath = path;
    // Unlike the integers above, a target that is missing or unusable is reset to kDefaultTarget,
    // whatever the record held before.
    for (std::size_t day = 0; day < dayTargets.size(); ++day)
        dayTargets[day] = ReadTarget(store, TargetName(static_cast<int>(day) + 1));
    QString since;
    // Cleared first, so that loading again into a used record does not keep an old date once the
    // stored one is gone or invalid.
    balanceSince.clear();
    if (store.ReadString(kBalanceSinceName, &since) && IsBalanceSince(since))
        balanceSince = since;
    ClampLunchTime();
    // This also catches a path stored as empty text. The cut to kMaxPathLength matches the longest
    // text ReadString accepts.
    if (dataPath.isEmpty())
        dataPath = DefaultDataPath().left(kMaxPathLength);
    return true;
}

bool CSettings::Save()
{
    ClampLunchTime();
    return WriteRegValues(StoredValues());
}

bool CSettings::SaveChanges(const CSettings& before)
{
    ClampLunchTime();
    std::vector<RegistryValue> changed = StoredValues();
    // Both sides are compared in stored form, so a difference that saving would remove is not a
    // change: a lunch time of 900 before and 480 now both count as 480, and nothing is written for
    // it.
    const std::vector<RegistryValue> old = CSettings(before).StoredValues();
    std::erase_if(changed, [&old](const RegistryValue& value) {
        return std::any_of(old.begin(), old.end(), [&value](const RegistryValue& was) {
            return std::strcmp(was.name, value.name) == 0 && was.value == value.value;
        });
    });
    return changed.empty() || WriteRegValues(changed);
}

// Names must be spelled exactly as Names() gives them. Unknown ones are ignored, and if none
// matches nothing is written and the result is true.
bool CSettings::SaveValues(const QStringList& names)
{
    ClampLunchTime();
    std::vector<RegistryValue> chosen = StoredValues();
    std::erase_if(chosen, [&names](const RegistryValue& value) {
        return !names.contains(QLatin1String(value.name));
    });
    return chosen.empty() || WriteRegValues(chosen);
}

QStringList CSettings::Names()
{
    QStringList names;
    for (const RegistryValue& value : CSettings().StoredValues())
        names << QLatin1String(value.name);
    return names;
}

QStringList CSettings::ChangedNames(const CSettings& other) const
{
    const std::vector<RegistryValue> mine = StoredValues();
    const std::vector<RegistryValue> theirs = other.StoredValues();
    QStringList changed;
    // Pairing by index relies on StoredValues giving the same names in the same order for every
    // record. A value added there only under some condition would break this.
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (mine[i].value != theirs[i].value)
            changed << QLatin1String(mine[i].name);
    }
    return changed;
}

bool CSettings::ConcernFigures(const QStringList& names)
{
    // Built once, on the first call. The names repeat those in kFields by hand, so a new setting
    // that affects a day's figures has to be added here as well, or changing it will not count.
    static const QStringList kFigures = [] {
        QStringList figures{QStringLiteral("Enable Lunch"),    QStringLiteral("Lunch Time"),
                            QStringLiteral("Work time"),       QStringLiteral("Work time 2"),
                            QStringLiteral("Break rule"),      QStringLiteral("Break after 1"),
                            QStringLiteral("Break minutes 1"), QStringLiteral("Break after 2"),
                            QStringLiteral("Break minutes 2"), QStringLiteral("Minimum break"),
                            QStringLiteral("Rounding"),        QStringLiteral("Rounding mode"),
                            QStringLiteral("Maximum per day"), QStringLiteral("Minimum rest"),
                            QLatin1String(kBalanceSinceName)};
        for (int day = 1; day <= 7; ++day)
            figures << QLatin1String(TargetName(day));
        return figures;
    }();
    return std::any_of(names.begin(), names.end(),
                       [](const QString& name) { return kFigures.contains(name); });
}

// Being const, it corrects copies and leaves the record alone. Every value is present whatever it
// holds, with "not set" as an empty text; Names and ChangedNames depend on that.
std::vector<RegistryValue> CSettings::StoredValues() const
{
    std::vector<RegistryValue> values;
    values.reserve(std::size(kFields) + 1);
    for (const Field& field : kFields) {
        std::int32_t value = this->*field.member;
        // As it would be saved: a record read from a hand-edited store may
        // hold more lunch than the limit.
        if (field.member == &CSettings::lunchTime && LunchMinutes() > kMaxLunchMinutes)
            value = static_cast<std::int32_t>(kMaxLunchMinutes);
        values.push_back({field.name, QVariant(static_cast<qint32>(value))});
    }
    // A longer path would be refused by ReadString at the next load, so it is cut to the length
    // that can be read back.
    values.push_back({kDataPathName, QVariant(dataPath.left(kMaxPathLength))});
    // Stored as text, so that "not set" can be an empty value beside the numbers.
    for (std::size_t day = 0; day < dayTargets.size(); ++day) {
        const std::int32_t minutes = dayTargets[day];
        const bool set = minutes >= 0 && minutes <= kMaxTargetMinutes;
        values.push_back({TargetName(static_cast<int>(day) + 1),
                          QVariant(set ? QString::number(minutes) : QString())});
    }
    values.push_back(
        {kBalanceSinceName, QVariant(IsBalanceSince(balanceSince) ? balanceSince : QString())});
    return values;
}

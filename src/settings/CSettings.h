#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct RegistryValue;

// Every user preference, one value each under the program's settings key.
// A plain record: copies are independent, and only Save writes the store.
class CSettings
{
public:
    enum class Kind
    {
        Flag,
        Unsigned,
        Signed
    };

    // One row of the settings table: the stored value name (which is also how
    // the program refers to a setting), its field and what it may hold.
    struct Field
    {
        const char* name;
        std::int32_t CSettings::*member;
        Kind kind;
        std::int32_t defaultValue;
        // The range the settings sheet accepts on input.
        std::int64_t minimum;
        std::int64_t maximum;
    };

    static constexpr std::uint32_t kMaxLunchMinutes = 480;

    CSettings() = default;
    virtual ~CSettings() = default;
    CSettings(const CSettings&) = default;
    CSettings& operator=(const CSettings&) = default;

    // Reads every value through one store; one that cannot be read keeps its
    // current content. Always succeeds. Fills an empty "Data Path" with the
    // default folder.
    bool Load();
    // Writes every value through one store with one sync: all are saved or
    // the save fails.
    bool Save();
    // Writes only the values that differ from `before` (what an editor of
    // the settings started from), so a value another program changed
    // meanwhile is not written back over. True when nothing needed writing.
    bool SaveChanges(const CSettings& before);
    // Writes only the named values (the user's own choice on the command
    // line), so nothing the user did not set is pinned in their store.
    bool SaveValues(const QStringList& names);

    // Every stored value's name ("Enable Lunch", "Data Path", "Target
    // Monday", ...), in save order: what a change of the settings names.
    static QStringList Names();
    // The names of the values that differ between this record and `other`.
    QStringList ChangedNames(const CSettings& other) const;
    // Whether any of `names` goes into a day's figures (the working time,
    // the break rule, rounding, the limits, where the balance starts).
    static bool ConcernFigures(const QStringList& names);

    bool operator==(const CSettings&) const = default;

    // The integer settings in load and save order.
    static std::span<const Field> Fields();
    static const Field* FindField(const char* name);

    // The folder a new user's data goes to: the documents folder (created when
    // missing), else the program's own folder.
    static QString DefaultDataPath();

    std::int32_t enableCountdown = 0;
    std::int32_t startupMinimized = 0;
    std::int32_t synchHalt = 0;
    std::int32_t enableSystray = 0;
    std::int32_t onTop = 0;
    std::int32_t disableWarnings = 0;
    std::int32_t outReminder = 0;
    std::int32_t autoInEntry = 0;
    std::int32_t autoOutEntry = 0;
    std::int32_t autostart = 0;
    std::int32_t disableSound = 0;
    std::int32_t enableLunch = 0;
    std::int32_t inReminder = 0;
    std::int32_t lunchTime = 0; // minutes, compared as unsigned against the limit
    std::int32_t inReminderTime = 0;
    std::int32_t workTime = 8;
    std::int32_t workTime2 = 0;
    std::int32_t snoozeTime = 9;
    // The reminders as the desktop's notifications, where it offers them.
    std::int32_t remindersAsNotifications = 1;
    // Minutes away (locked, asleep, idle) after which coming back while
    // punched IN offers the time as a break; 0 offers nothing.
    std::int32_t awayThreshold = 15;
    // How the day's break is taken off the worked time (BreakRule); the
    // fixed lunch of "Enable Lunch" unless chosen otherwise.
    std::int32_t breakRule = 1;
    // The tiers of the "Custom" rule: past `breakAfter` minutes worked,
    // `breakMinutes` of break are due (0 minutes: the tier is off).
    std::int32_t breakAfter1 = 6 * 60;
    std::int32_t breakMinutes1 = 30;
    std::int32_t breakAfter2 = 9 * 60;
    std::int32_t breakMinutes2 = 45;
    // A gap between an OUT and the next IN counts as break from this long.
    std::int32_t minimumBreak = 15;
    // The day's worked total rounded to this many minutes (0: not rounded),
    // in the direction of "Rounding mode" (RoundingMode).
    std::int32_t rounding = 0;
    std::int32_t roundingMode = 1;
    // Warnings only: more than this worked in a day, less rest than this
    // between yesterday's last OUT and today's first IN. 0 turns one off.
    std::int32_t maximumPerDay = 10 * 60;
    std::int32_t minimumRest = 11 * 60;
    QString dataPath;

    // Each weekday's working time in minutes, Monday first ("Target Monday"
    // ... "Target Sunday"); kDefaultTarget (stored as empty) means "Work time"
    // + "Work time 2" on Monday to Friday and 0 at weekends. 0 to 24 h.
    static constexpr std::int32_t kDefaultTarget = -1;
    static constexpr std::int32_t kMaxTargetMinutes = 24 * 60;
    std::array<std::int32_t, 7> dayTargets{kDefaultTarget, kDefaultTarget, kDefaultTarget,
                                           kDefaultTarget, kDefaultTarget, kDefaultTarget,
                                           kDefaultTarget};
    // "Balance since", "YYYY-MM-DD"; empty means the first stored day.
    QString balanceSince;

    // A target as the user writes it, in the settings sheet and on the command
    // line alike: "7:30" (H:MM, up to 24:00) or whole minutes ("450", up to
    // 1440). Nothing for any other text.
    static std::optional<std::int32_t> ParseTarget(const QString& text);
    // "7:30" for 450 minutes.
    static QString TargetText(std::int32_t minutes);

    // "Target Monday" (1) ... "Target Sunday" (7); nullptr outside 1..7.
    static const char* TargetName(int isoWeekday);
    // A real date written YYYY-MM-DD.
    static bool IsBalanceSince(const QString& text);
    // "Balance since" as a date; invalid when not set.
    QDate BalanceSinceDate() const;

    std::uint32_t LunchMinutes() const { return static_cast<std::uint32_t>(lunchTime); }

    // The values of "Break rule"; what the Rules tab and the guide call them.
    enum BreakRule : std::int32_t
    {
        kBreakNone = 0,
        kBreakFixedLunch = 1,
        kBreakGermany = 2,
        kBreakCustom = 3,
    };
    // The values of "Rounding mode".
    enum RoundingMode : std::int32_t
    {
        kRoundDown = 0,
        kRoundNearest = 1,
        kRoundUp = 2,
    };
    struct BreakTier
    {
        std::int32_t afterMinutes = 0; // due once more than this is worked
        std::int32_t breakMinutes = 0; // 0: no tier
    };
    struct BreakTiers
    {
        std::array<BreakTier, 2> tiers;
        std::int32_t minimumBreak = 0;
    };
    // The tiers in force: the German working-time law's for "Germany (ArbZG)"
    // (30 minutes past 6 hours, 45 past 9, gaps from 15 minutes), the
    // custom fields for "Custom", none otherwise.
    BreakTiers BreakTiersInForce() const;
    static BreakTiers GermanyTiers();
    bool UsesBreakTiers() const { return breakRule == kBreakGermany || breakRule == kBreakCustom; }
    // The units "Rounding" offers: 0 (off), 5, 10, 15, 30 minutes.
    static bool IsRoundingUnit(std::int32_t minutes);

private:
    void ClampLunchTime();
    // Every stored value as Save writes it.
    std::vector<RegistryValue> StoredValues() const;
};

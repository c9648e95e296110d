/*
 * Lists, shows or changes the program's settings, depending on how many operands are given: none
 * lists them all, one prints a value, two store a value. CmdSettings first turns the typed name
 * into the entry of kListOrder, and ValueText and SetValue rely on getting that entry. Both treat
 * the data folder, the balance date and the weekday targets on their own, and reach the rest
 * through the field table of CSettings. A change is checked and made in memory by SetValue, then
 * saved for that one name.
 */
#include "Arguments.h"
#include "CSettings.h"
#include "Commands.h"
#include "Registry.h"

#include <QFileInfo>
#include <cstring>
#include <ostream>

namespace {

// ValueText and SetValue compare this name and the next by address, not by text. That works
// because kListOrder holds these same pointers and FindName returns the list's entry, never the
// typed string.
const char* const kDataPath = "Data Path";
const char* const kBalanceSince = "Balance since";

// The order in which the settings are listed: grouped for reading (the flags,
// then the numbers, then the folder), unlike the load and save order.
constexpr const char* kListOrder[] = {
    "Enable Countdown",
    "Startup Minimized",
    "Synch Halt",
    "Enable Systray",
    "OnTop",
    "Disable Warnings",
    "Out Reminder",
    "Auto IN Entry",
    "Auto OUT Entry",
    "Autostart",
    "Disable Sound",
    "Enable Lunch",
    "In Reminder",
    "Reminders as notifications",
    "Lunch Time",
    "In Reminder Time",
    "Work time",
    "Work time 2",
    "Snooze time",
    "Away threshold",
    kDataPath,
    "Target Monday",
    "Target Tuesday",
    "Target Wednesday",
    "Target Thursday",
    "Target Friday",
    "Target Saturday",
    "Target Sunday",
    kBalanceSince,
    "Break rule",
    "Break after 1",
    "Break minutes 1",
    "Break after 2",
    "Break minutes 2",
    "Minimum break",
    "Rounding",
    "Rounding mode",
    "Maximum per day",
    "Minimum rest",
};

// The weekday (1 = Monday) of a target's name; 0 for any other setting.
int TargetDay(const char* name)
{
    for (int day = 1; day <= 7; ++day) {
        if (std::strcmp(name, CSettings::TargetName(day)) == 0)
            return day;
    }
    return 0;
}

// The canonical name of a setting; letter case is not significant.
const char* FindName(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (const char* candidate : kListOrder) {
        if (wanted.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return nullptr;
}

// The name must come from kListOrder. Whatever is not handled by the special cases has to be in
// the field table, as the field found is used without a null check.
std::string ValueText(const CSettings& settings, const char* name)
{
    if (name == kDataPath)
        return settings.dataPath.toStdString();
    if (name == kBalanceSince)
        return settings.balanceSince.toStdString();
    if (const int day = TargetDay(name)) {
        // Not set: the default is shown as nothing, as it is stored.
        const std::int32_t minutes = settings.dayTargets[static_cast<std::size_t>(day - 1)];
        if (minutes < 0)
            return {};
        return CSettings::TargetText(minutes).toStdString();
    }
    const CSettings::Field* field = CSettings::FindField(name);
    const std::int32_t value = settings.*field->member;
    // Values are held as signed 32-bit numbers, so an unsigned one is converted back for display:
    // a held -1 prints as 4294967295.
    if (field->kind == CSettings::Kind::Unsigned)
        return std::to_string(static_cast<std::uint32_t>(value));
    return std::to_string(value);
}

// Changes the settings in memory only, and only once the text has passed its checks; on a usage
// error they are as they were. Saving is left to CmdSettings.
CommandResult SetValue(CSettings& settings, const char* name, const std::string& text)
{
    const QString quotedName = QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
    if (name == kDataPath) {
        QString folder = QString::fromStdString(text);
        // A relative folder would mean something else to every later run.
        if (!folder.isEmpty())
            folder = QFileInfo(folder).absoluteFilePath();
        // Measured after the path was made absolute, since that is the text to be stored: a short
        // relative folder can still be too long. An empty text skips the conversion and is stored
        // empty.
        if (folder.size() > kMaxPathLength)
            return CommandResult::UsageError(CommandLineText::tr("%1 takes at most %2 characters")
                                                 .arg(quotedName)
                                                 .arg(kMaxPathLength));
        settings.dataPath = folder;
        return CommandResult::Success();
    }
    if (name == kBalanceSince) {
        const QString date = QString::fromStdString(text);
        if (!date.isEmpty() && !CSettings::IsBalanceSince(date))
            return CommandResult::UsageError(
                CommandLineText::tr("%1 takes a date (YYYY-MM-DD), or \"\" for the first stored "
                                    "day, not \"%2\"")
                    .arg(quotedName, date));
        settings.balanceSince = date;
        return CommandResult::Success();
    }
    if (const int day = TargetDay(name)) {
        // An empty text keeps this default; any other must parse, and a failed parse leaves no
        // value and is refused below.
        std::optional<int> minutes = CSettings::kDefaultTarget;
        if (!text.empty())
            minutes = CSettings::ParseTarget(QString::fromStdString(text));
        if (!minutes)
            return CommandResult::UsageError(
                CommandLineText::tr("%1 takes a time from 0:00 to 24:00 (H:MM) or minutes from 0 "
                                    "to %2, or \"\" for the default, not \"%3\"")
                    .arg(quotedName)
                    .arg(CSettings::kMaxTargetMinutes)
                    .arg(QString::fromStdString(text)));
        // Days count from 1, the array from 0: Monday (1) goes to index 0, Sunday (7) to index 6.
        settings.dayTargets[static_cast<std::size_t>(day - 1)] = *minutes;
        return CommandResult::Success();
    }
    const CSettings::Field* field = CSettings::FindField(name);
    const std::optional<long long> value = ParseSignedNumber(text);
    // The range is tested before the cast to 32 bits, as 4294967301 would otherwise wrap to 5 and
    // pass for a valid unit. Text that is no number skips this check and is refused by the next
    // one.
    if (std::strcmp(name, "Rounding") == 0 && value &&
        (*value < 0 || *value > 30 ||
         !CSettings::IsRoundingUnit(static_cast<std::int32_t>(*value))))
        return CommandResult::UsageError(
            CommandLineText::tr("%1 takes 0 (off), 5, 10, 15 or 30, not \"%2\"")
                .arg(quotedName, QString::fromStdString(text)));
    // A missing value is tested first, so the comparisons never read an empty optional. The limits
    // come from the field table, and flags only get a shorter message.
    if (!value || *value < field->minimum || *value > field->maximum) {
        if (field->kind == CSettings::Kind::Flag)
            return CommandResult::UsageError(CommandLineText::tr("%1 takes 0 or 1, not \"%2\"")
                                                 .arg(quotedName, QString::fromStdString(text)));
        return CommandResult::UsageError(
            CommandLineText::tr("%1 takes a whole number from %2 to %3, not \"%4\"")
                .arg(quotedName)
                .arg(field->minimum)
                .arg(field->maximum)
                .arg(QString::fromStdString(text)));
    }
    settings.*field->member = static_cast<std::int32_t>(*value);
    return CommandResult::Success();
}

// Settings that cannot be saved are refused as a wrong command line is: the
// command cannot do what it was asked, and nothing was written anywhere.
CommandResult CannotSave()
{
    const QString file = RegistryLocation();
    QString why;
    switch (UserStoreProblem()) {
    case RegistryProblem::Folder:
        why = CommandLineText::tr("it is a folder");
        break;
    case RegistryProblem::NotReadable:
        why = CommandLineText::tr("it is not a settings file Clockmark can read, and is left as "
                                  "it is");
        break;
    case RegistryProblem::NotWritable:
        why = CommandLineText::tr("it cannot be written");
        break;
    case RegistryProblem::TooLarge:
        // Shifting by 20 turns bytes into whole MiB: 4194304 bytes would show as 4.
        why = CommandLineText::tr("it is larger than %1 MiB, and is left as it is")
                  .arg(kMaxSettingsFileSize >> 20);
        break;
    }
    return CommandResult::UsageError(
        CommandLineText::tr("cannot save the settings to %1: %2").arg(file, why));
}

} // namespace

CommandResult CmdSettings(std::span<const std::string> operands,
                          const std::optional<QString>& dataPathOverride, std::ostream& out)
{
    if (operands.size() > 2)
        return CommandResult::UsageError(CommandLineText::tr("unexpected argument \"%1\"")
                                             .arg(QString::fromStdString(operands[2])));
    // Stays null when no operand is given, which further down means that all settings are listed.
    const char* name = nullptr;
    if (!operands.empty()) {
        name = FindName(operands[0]);
        if (!name)
            return CommandResult::UsageError(CommandLineText::tr("unknown setting \"%1\"")
                                                 .arg(QString::fromStdString(operands[0])));
    }

    CSettings settings;
    settings.Load();

    // A change returns before the folder given for this run is applied, so that folder is never
    // mixed into the settings being saved.
    if (operands.size() == 2) {
        if (CommandResult set = SetValue(settings, name, operands[1]); !set.Ok())
            return set;
        // Only the value named: the others stay unset in the user's store, so
        // the machine-wide defaults they come from keep applying.
        if (!settings.SaveValues({QLatin1String(name)}))
            return CannotSave();
        return CommandResult::Success();
    }

    // The folder given for this run is what this run uses, so that is what is shown.
    if (dataPathOverride)
        settings.dataPath = *dataPathOverride;
    if (name) {
        out << ValueText(settings, name) << '\n';
        return CommandResult::Success();
    }
    for (const char* listed : kListOrder)
        out << listed << " = " << ValueText(settings, listed) << '\n';
    return CommandResult::Success();
}

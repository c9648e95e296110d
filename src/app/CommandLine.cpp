/*
 * Turns the program's arguments into one command's run and an exit status. RunCommandLine sets up
 * the clock and the journal scope, then calls Run, which answers help and version first, lets
 * Parse split the words into an Invocation, has CheckOptions hold them against the command table,
 * and dispatches to a Cmd function. Commands that work on a single day's ledger go through
 * RunDataCommand, those that name a file or folder through RunFileCommand. Outcomes travel back as
 * a CommandResult whose notes and message reach the error stream after the output is flushed.
 */
#include "CommandLine.h"

#include "ActivityJournal.h"
#include "CSettings.h"
#include "CXmlDataHandler.h"
#include "ChangeJournal.h"
#include "Clock.h"
#include "DailyBackup.h"
#include "DayLedger.h"
#include "DaysOffFile.h"
#include "Registry.h"
#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/DayAccess.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Fixes "now" for end-to-end tests (CLOCKMARK_FAKE_NOW, seconds since 1970).
class FixedClock final : public Clock
{
public:
    explicit FixedClock(Moment now) : m_now(now) {}
    Moment Now() const override { return m_now; }

private:
    Moment m_now;
};

// Shared by TakesValue and Parse, so that the spelling that is recognised and the one that is
// stored cannot drift apart.
const char* const kDataPathOption = "--data-path";

// The words of one run, split but not yet judged: Parse fills it without knowing the command, and
// CheckOptions then decides whether the parts fit together.
struct Invocation
{
    // Empty until Parse meets the first word that is not an option; Run takes an empty one as "no
    // command given".
    std::string command;
    std::map<std::string, std::string> options; // "--day" -> "2009-02-16"
    // The words after the command, in the order typed, including those that start with a dash but
    // follow "--".
    std::vector<std::string> operands;
    // Kept out of `options`, so CheckOptions never sees it and --data-path is accepted with every
    // command. Unset means that the folder comes from the settings.
    std::optional<QString> dataPath;
};

// One value for each row of CommandSpecs. The switches in RunOnDay and RunFileCommand name every
// value and have no default, so a compiler that warns about unhandled enumerators points at both
// when a command is added.
enum class Command
{
    Punch,
    Show,
    Edit,
    RemoveLast,
    Settings,
    Export,
    Backup,
    Restore,
    Backups,
    ImportDat,
    Salvage,
    SyncStatus,
    Resolve,
    Report,
    Balance,
    DayOff,
    Holidays,
    Status,
    Undo,
    Redo,
    History,
    Away
};

// One row of the command table. A required option must be listed in `options` as well:
// CheckOptions refuses what is not there, so an option named only as required would be refused
// when given and demanded when left out. A non-null `operand` also makes Run send the command to
// RunFileCommand, unless an earlier branch has taken it.
struct CommandSpec
{
    const char* name;
    Command command;
    std::vector<std::string> options;
    std::vector<std::string> requiredOptions;
    // What the one argument after the command names, for the commands that take one.
    const char* operand = nullptr;
};

// The table is built at the first call and lives until the process ends, so the iterator Run keeps
// into it stays valid. A new option has to be added to TakesValue or IsFlag too, or Parse refuses
// it as unknown before this table is consulted.
const std::vector<CommandSpec>& CommandSpecs()
{
    static const std::vector<CommandSpec> specs = {
        {"punch", Command::Punch, {"--day", "--at", "--force"}, {}},
        {"show", Command::Show, {"--day"}, {}},
        {"edit",
         Command::Edit,
         {"--day", "--entry", "--at", "--force"},
         {"--day", "--entry", "--at"}},
        {"remove-last", Command::RemoveLast, {"--day"}, {}},
        {"settings", Command::Settings, {}, {}},
        {"export",
         Command::Export,
         {"--from", "--to", "--format", "--layout", "--timespan", "--output"},
         {"--from", "--to", "--format", "--output"}},
        {"backup", Command::Backup, {}, {}, "a file"},
        {"restore", Command::Restore, {"--backup"}, {}, "a file"},
        {"backups", Command::Backups, {}, {}},
        {"import-dat", Command::ImportDat, {"--yes"}, {}, "a folder"},
        {"salvage", Command::Salvage, {"--write"}, {}},
        {"sync-status", Command::SyncStatus, {}, {}},
        {"resolve", Command::Resolve, {"--day", "--take"}, {"--day", "--take"}},
        {"report",
         Command::Report,
         {"--week", "--month", "--year", "--from", "--to", "--format"},
         {}},
        {"balance", Command::Balance, {}, {}},
        {"dayoff", Command::DayOff, {"--day", "--kind"}, {"--day", "--kind"}},
        {"holidays", Command::Holidays, {"--import"}, {"--import"}},
        {"status", Command::Status, {"--format", "--follow"}, {}},
        {"undo", Command::Undo, {}, {}},
        {"redo", Command::Redo, {}, {}},
        {"history", Command::History, {"--day", "--from", "--to", "--format"}, {}},
        {"away", Command::Away, {"--day"}, {}},
    };
    return specs;
}

// Options that use up the following argument unless written with "=". Parse asks before it has
// matched the command to its row, so an option takes a value for all commands or for none.
bool TakesValue(const std::string& option)
{
    return option == kDataPathOption || option == "--day" || option == "--at" ||
           option == "--entry" || option == "--from" || option == "--to" || option == "--format" ||
           option == "--layout" || option == "--output" || option == "--backup" ||
           option == "--take" || option == "--week" || option == "--month" || option == "--year" ||
           option == "--kind" || option == "--import";
}

// Options that stand alone, without a value.
bool IsFlag(const std::string& option)
{
    return option == "--timespan" || option == "--yes" || option == "--write" ||
           option == "--force" || option == "--follow";
}

QString Quoted(const std::string& text)
{
    return QLatin1Char('"') + QString::fromStdString(text) + QLatin1Char('"');
}

// A negative number is a value (a setting may be set to one), not an option.
bool LooksLikeOption(const std::string& argument)
{
    // A lone "-" is too short to be an option and passes as a word, as does "-5"; "-x" and "--"
    // count as options, and Parse then picks out "--" itself.
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

// Goes through the arguments once and stops at the first error, which leaves `invocation` partly
// filled; the caller must then drop it. The command is the first plain word wherever it stands:
// "--data-path /d punch --at=08:30" gives the folder "/d", the command "punch" and the option
// "--at" with "08:30".
CommandResult Parse(const std::vector<std::string>& arguments, Invocation& invocation)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Once "--" has been seen, each remaining argument is a plain word, so a file whose name
        // starts with a dash can still be named. A second "--" lands here as well and becomes a
        // word.
        if (optionsEnded || !LooksLikeOption(argument)) {
            if (invocation.command.empty())
                invocation.command = argument;
            else
                invocation.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> value;
        // Splits at the first "=" only, so a value may contain more of them: "--output=a=b.csv"
        // gives "--output" and "a=b.csv". "--day=" gives an empty value, which still counts as
        // given.
        if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (IsFlag(name)) {
            if (value)
                return CommandResult::UsageError(CommandLineText::tr("option %1 takes no value")
                                                     .arg(QString::fromStdString(name)));
            // An empty value marks the flag as complete, so the step below does not take the next
            // argument for it. Later code asks only whether the flag's name is among the options.
            value.emplace();
        } else if (!TakesValue(name)) {
            return CommandResult::UsageError(
                CommandLineText::tr("unknown option %1").arg(Quoted(name)));
        }
        // The next argument is taken as it stands, dash or not, and `i` moves past it so that the
        // loop does not read it again. The test for the last argument must come first, as it keeps
        // the index within the vector.
        if (!value) {
            if (i + 1 == arguments.size())
                return CommandResult::UsageError(CommandLineText::tr("option %1 needs a value")
                                                     .arg(QString::fromStdString(name)));
            value = arguments[++i];
        }
        // The folder is assigned, so a repeated --data-path replaces the earlier one. The other
        // options are emplaced, which fails for a name already in the map, and that failure is how
        // a repetition is noticed.
        if (name == kDataPathOption) {
            if (value->empty())
                return CommandResult::UsageError(CommandLineText::tr("option %1 needs a folder")
                                                     .arg(QLatin1String(kDataPathOption)));
            invocation.dataPath = QString::fromStdString(*value);
        } else if (!invocation.options.emplace(name, *value).second) {
            return CommandResult::UsageError(
                CommandLineText::tr("option %1 is given twice").arg(QString::fromStdString(name)));
        }
    }
    return CommandResult::Success();
}

// Judges the parsed words by the command's row: foreign options first, then missing ones, then the
// operands. Code further on relies on it, as it reads required options without testing for them
// again.
CommandResult CheckOptions(const CommandSpec& spec, const Invocation& invocation)
{
    // The map is sorted by name, so with several foreign options the one reported is the first by
    // name, not the first typed.
    for (const auto& [name, value] : invocation.options) {
        if (std::find(spec.options.begin(), spec.options.end(), name) == spec.options.end())
            return CommandResult::UsageError(
                CommandLineText::tr("%1 does not take the option %2")
                    .arg(QLatin1String(spec.name), QString::fromStdString(name)));
    }
    for (const std::string& name : spec.requiredOptions) {
        if (!invocation.options.contains(name))
            return CommandResult::UsageError(
                CommandLineText::tr("%1 needs the option %2")
                    .arg(QLatin1String(spec.name), QString::fromStdString(name)));
    }
    // "restore --backup DATE" names its file by the date instead.
    const bool takesOperand = spec.operand && !invocation.options.contains("--backup");
    // An empty string, as a shell passes for "", counts as a missing operand.
    if (takesOperand && (invocation.operands.empty() || invocation.operands.front().empty()))
        return CommandResult::UsageError(
            CommandLineText::tr("%1 needs %2")
                .arg(QLatin1String(spec.name), QLatin1String(spec.operand)));
    // Both the number of operands allowed and the index of the first one too many. "backup a b"
    // allows 1 and reports operands[1], "b"; "restore --backup DATE a" allows 0 and reports "a".
    const std::size_t operands = takesOperand ? 1 : 0;
    // The settings command is exempt: its words go on to CmdSettings uncounted.
    if (spec.command != Command::Settings && invocation.operands.size() > operands)
        return CommandResult::UsageError(CommandLineText::tr("unexpected argument %1")
                                             .arg(Quoted(invocation.operands[operands])));
    return CommandResult::Success();
}

// Tells an option left out (nullopt) from one given with an empty value. The value is copied, so
// it does not depend on the invocation.
std::optional<std::string> Option(const Invocation& invocation, const char* name)
{
    const auto found = invocation.options.find(name);
    if (found == invocation.options.end())
        return std::nullopt;
    return found->second;
}

// Without --day the current clock's day is meant. `dayKey` is written on success only, so a caller
// must look at the result before using it.
CommandResult DayOption(const Invocation& invocation, std::string& dayKey)
{
    const std::optional<std::string> text = Option(invocation, "--day");
    if (!text) {
        dayKey = FormatDayKey(Clock::Current().Now());
        return CommandResult::Success();
    }
    const std::optional<std::string> day = ParseDayArgument(*text);
    if (!day)
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not a date (YYYY-MM-DD)").arg(Quoted(*text)));
    dayKey = *day;
    return CommandResult::Success();
}

// Without --at the current moment is meant; as in DayOption, `at` is written on success only.
CommandResult AtOption(const Invocation& invocation, Moment& at)
{
    const std::optional<std::string> text = Option(invocation, "--at");
    if (!text) {
        at = Clock::Current().Now();
        return CommandResult::Success();
    }
    const std::optional<ClockNumbers> clock = ParseClockArgument(*text);
    if (!clock)
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not a clock time (HH:MM, 00:00 to 23:59)")
                .arg(Quoted(*text)));
    // The text is a well-formed clock time by now, so a time that no local clock shows is reported
    // as a data error, not as a usage error.
    try {
        at = MomentAtClock(*clock);
    } catch (const TimeError& error) {
        return CommandResult::DataError(QString::fromUtf8(error.what()));
    }
    return CommandResult::Success();
}

// A copy that waits after the command is worth a line on standard error.
CommandResult MentionWaitingCopies(CommandResult result, const CXmlDataHandler& store)
{
    // A failed command keeps its result as it is, so its error is not followed by advice about
    // copies.
    if (!result.Ok() || !store.HasWaitingCopies())
        return result;
    const int copies = static_cast<int>(store.WaitingCopies().size());
    const int days = store.ConflictDayCount();
    QString note =
        CommandLineText::tr("%n conflict copy(ies) of the data file wait", nullptr, copies);
    // The days are named only when there are some. Two copies and one conflicting day give both
    // parts, two copies without conflicts only the first, and the pointer to sync-status ends the
    // note either way.
    if (days > 0)
        note += CommandLineText::tr(", with %n conflicting day(s)", nullptr, days);
    result.notes << note + CommandLineText::tr("; see clockmark sync-status");
    return result;
}

// A day the data file holds twice is read and changed in its first place
// only: the user is told at every load, until it is settled.
CommandResult MentionTwiceStoredDays(CommandResult result, const CXmlDataHandler& store)
{
    // Unlike the note on waiting copies, this one is added to a failed result too. It is put in
    // front of the command's own notes, since it tells which of the two stored days they speak of.
    QStringList days;
    for (const ConflictDay& day : store.TwiceStoredDays())
        days << QString::fromStdString(day.day);
    if (!days.isEmpty())
        result.notes.prepend(
            CommandLineText::tr("the data file holds %1 twice; only the first is shown and "
                                "changed (see clockmark sync-status, settled by clockmark "
                                "resolve)")
                .arg(days.join(QStringLiteral(", "))));
    return result;
}

CommandResult RunOnDay(Command command, const Invocation& invocation, CXmlDataHandler& store,
                       DayLedger& ledger, const CSettings& settings, Moment at, int entryNumber,
                       std::ostream& out);

// The data commands all go through one store and one ledger; what the store
// tells about a save comes back in the command's result.
CommandResult RunDataCommand(Command command, const Invocation& invocation, std::ostream& out)
{
    // The arguments are read and judged before the settings or the data file are opened, so a
    // usage error found here ends the run without loading any data.
    std::string dayKey;
    if (CommandResult day = DayOption(invocation, dayKey); !day.Ok())
        return day;
    // Stays 0 for show and remove-last, for which RunOnDay does not use it.
    Moment at = 0;
    if (command == Command::Punch || command == Command::Edit) {
        if (CommandResult parsed = AtOption(invocation, at); !parsed.Ok())
            return parsed;
    }
    int entryNumber = 0;
    if (command == Command::Edit) {
        // CheckOptions has already demanded --entry for edit, so the optional holds a value here.
        const std::string text = *Option(invocation, "--entry");
        // "0" is a valid unsigned number but not an entry, hence the second test; "-1" and "+1"
        // already fail in the parser, which takes digits only.
        const std::optional<int> number = ParseUnsignedNumber(text);
        if (!number || *number < 1)
            return CommandResult::UsageError(
                CommandLineText::tr("%1 is not an entry number (1 is the first)")
                    .arg(Quoted(text)));
        entryNumber = *number;
    }

    // Only the total and the balance need the other settings; the data folder
    // given on the command line spares reading them at all.
    CSettings settings;
    if (command == Command::Show || !invocation.dataPath)
        settings.Load();
    // Must follow Load, so that the folder from the command line wins over the one in the settings
    // file.
    if (invocation.dataPath)
        settings.dataPath = *invocation.dataPath;

    // The ledger is handed a pointer to the store. Declared after it, the ledger is destroyed
    // first and the pointer stays valid for its whole life.
    CXmlDataHandler store(settings.dataPath);
    DayLedger ledger(&store);
    // When the day cannot be loaded, the command does not run and no note about days stored twice
    // is added.
    CommandResult result = LoadLedgerDay(ledger, store, dayKey);
    if (!result.Ok())
        return result;
    return MentionTwiceStoredDays(
        RunOnDay(command, invocation, store, ledger, settings, at, entryNumber, out), store);
}

// Carries out the command on the day already loaded into the ledger. Run sends only punch, show,
// edit and remove-last this way; the other values are listed to keep the switch complete and would
// return an untouched result.
CommandResult RunOnDay(Command command, const Invocation& invocation, CXmlDataHandler& store,
                       DayLedger& ledger, const CSettings& settings, Moment at, int entryNumber,
                       std::ostream& out)
{
    CommandResult result;
    switch (command) {
    case Command::Punch:
        // CmdPunch has finished before MentionWaitingCopies looks at the store, because arguments
        // are evaluated before the call. The note therefore describes the store as the punch left
        // it.
        return MentionWaitingCopies(
            CmdPunch(ledger, at, invocation.options.contains("--force"), out), store);
    case Command::Show: {
        // The day's target follows its day-off mark; a days-off file that
        // cannot be read is told, and the day counted without marks.
        DaysOff daysOff;
        const StoreResult marks = LoadDaysOff(settings.dataPath, daysOff);
        result = CmdShow(store, ledger, settings, daysOff, Clock::Current().Now(), out);
        if (!marks)
            result.notes << marks.messages.join(QLatin1Char(' '));
        return MentionWaitingCopies(result, store);
    }
    case Command::Edit:
        return CmdEdit(ledger, entryNumber, at, invocation.options.contains("--force"));
    case Command::RemoveLast:
        return CmdRemoveLast(ledger);
    case Command::Settings:
    case Command::Export:
    case Command::Backup:
    case Command::Restore:
    case Command::Backups:
    case Command::ImportDat:
    case Command::Salvage:
    case Command::SyncStatus:
    case Command::Resolve:
    case Command::Report:
    case Command::Balance:
    case Command::DayOff:
    case Command::Holidays:
    case Command::Status:
    case Command::Undo:
    case Command::Redo:
    case Command::History:
    case Command::Away:
        break;
    }
    return result;
}

// The data folder of a run: the one given on the command line, else the
// settings' "Data Path" (read only then).
QString DataFolderOf(const Invocation& invocation)
{
    // Returning here leaves the settings file unread. Without --data-path, each call loads the
    // settings anew.
    if (invocation.dataPath)
        return *invocation.dataPath;
    CSettings settings;
    settings.Load();
    return settings.dataPath;
}

// The commands on the data as a whole, with the file or folder they name.
CommandResult RunFileCommand(Command command, const Invocation& invocation, std::ostream& out)
{
    // Empty only for "restore --backup DATE"; in the other cases CheckOptions has made sure of an
    // operand that is not empty.
    const QString operand = invocation.operands.empty()
                                ? QString()
                                : QString::fromStdString(invocation.operands.front());
    const QString dataFolder = DataFolderOf(invocation);
    switch (command) {
    case Command::Backup:
        return CmdBackup(dataFolder, operand);
    case Command::Restore:
        // With --backup the date picks the file, and it is checked before anything is restored.
        // CheckOptions allows no operand beside it, so the two ways of naming a backup cannot
        // meet.
        if (const std::optional<std::string> date = Option(invocation, "--backup")) {
            const std::optional<std::string> day = ParseDayArgument(*date);
            if (!day)
                return CommandResult::UsageError(
                    CommandLineText::tr("%1 is not a date (YYYY-MM-DD)").arg(Quoted(*date)));
            return CmdRestoreBackup(dataFolder, *day, out);
        }
        return CmdRestore(dataFolder, operand, out);
    case Command::ImportDat:
        // CmdImportDat gets the input stream together with whether standard input is a terminal,
        // as isatty answers 1 for a terminal and 0 otherwise.
        return CmdImportDat(operand, dataFolder, invocation.options.contains("--yes"), std::cin,
                            ::isatty(STDIN_FILENO) == 1, out);
    case Command::Punch:
    case Command::Show:
    case Command::Edit:
    case Command::RemoveLast:
    case Command::Settings:
    case Command::Export:
    case Command::Backups:
    case Command::Salvage:
    case Command::SyncStatus:
    case Command::Resolve:
    case Command::Report:
    case Command::Balance:
    case Command::DayOff:
    case Command::Holidays:
    case Command::Status:
    case Command::Undo:
    case Command::Redo:
    case Command::History:
    case Command::Away:
        break;
    }
    return CommandResult::Success();
}

// Checks the day and then the side to take, and looks up the data folder only once both are
// understood. The two options are required ones, so reading them without a test relies on
// CheckOptions.
CommandResult RunResolve(const Invocation& invocation, std::ostream& out)
{
    const std::string dayText = *Option(invocation, "--day");
    const std::optional<std::string> day = ParseDayArgument(dayText);
    if (!day)
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not a date (YYYY-MM-DD)").arg(Quoted(dayText)));
    const std::string take = *Option(invocation, "--take");
    // Compared letter for letter, so "Main" is refused. The message below names these three words
    // and has to change with the table.
    const std::pair<const char*, ConflictChoice> choices[] = {
        {"main", ConflictChoice::Main},
        {"copy", ConflictChoice::Copy},
        {"both", ConflictChoice::Both},
    };
    for (const auto& [name, choice] : choices) {
        if (take == name)
            return CmdResolve(DataFolderOf(invocation), *day, choice, out);
    }
    return CommandResult::UsageError(
        CommandLineText::tr("--take takes main, copy or both, not %1").arg(Quoted(take)));
}

// Turns the day options into two bounds for CmdHistory, where an empty string stands for a bound
// that was not given. "--from 2009-02-16" alone gives "2009-02-16" and "".
CommandResult RunHistory(const Invocation& invocation, std::ostream& out)
{
    std::string bounds[2];
    const char* names[2] = {"--from", "--to"};
    if (const std::optional<std::string> day = Option(invocation, "--day")) {
        if (Option(invocation, "--from") || Option(invocation, "--to"))
            return CommandResult::UsageError(
                CommandLineText::tr("--day cannot be given with --from or --to"));
        // With both names set to --day, the loop below reads that option twice and the range is
        // that single day: "--day 2009-02-16" gives "2009-02-16" for both bounds.
        names[0] = names[1] = "--day";
    }
    for (int i = 0; i < 2; ++i) {
        if (const std::optional<std::string> text = Option(invocation, names[i])) {
            const std::optional<std::string> day = ParseDayArgument(*text);
            if (!day)
                return CommandResult::UsageError(
                    CommandLineText::tr("%1 is not a date (YYYY-MM-DD)").arg(Quoted(*text)));
            bounds[i] = *day;
        }
    }
    const std::string format = Option(invocation, "--format").value_or("text");
    if (format != "text" && format != "json")
        return CommandResult::UsageError(
            CommandLineText::tr("%1 is not a history format (text or json)").arg(Quoted(format)));
    return CmdHistory(DataFolderOf(invocation), bounds[0], bounds[1], format == "json", out);
}

CommandResult Run(const std::vector<std::string>& arguments, std::ostream& out)
{
    // Searched before parsing, so help and version are answered even beside an unknown command or
    // a faulty option. After "--" the same words are plain operands, so the search stops there.
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h") {
            CmdHelp(out);
            return CommandResult::Success();
        }
        if (argument == "--version") {
            CmdVersion(out);
            return CommandResult::Success();
        }
    }

    Invocation invocation;
    if (CommandResult parsed = Parse(arguments, invocation); !parsed.Ok())
        return parsed;
    if (invocation.command.empty())
        return CommandResult::UsageError(
            CommandLineText::tr("no command given (see clockmark --help)"));
    const auto& specs = CommandSpecs();
    const auto spec = std::find_if(specs.begin(), specs.end(), [&](const CommandSpec& candidate) {
        return invocation.command == candidate.name;
    });
    if (spec == specs.end())
        return CommandResult::UsageError(
            CommandLineText::tr("unknown command %1 (see clockmark --help)")
                .arg(Quoted(invocation.command)));
    // Has to come before the dispatch: RunResolve, RunDataCommand and the holidays branch read
    // required options without checking that they are there.
    if (CommandResult checked = CheckOptions(*spec, invocation); !checked.Ok())
        return checked;

    if (spec->command == Command::Settings)
        return CmdSettings(invocation.operands, invocation.dataPath, out);
    if (spec->command == Command::Export)
        return CmdExport(invocation.options, invocation.dataPath);
    if (spec->command == Command::Backups)
        return CmdBackups(DailyBackupFolder(), out);
    if (spec->command == Command::Salvage)
        return CmdSalvage(DataFolderOf(invocation), invocation.options.contains("--write"), out);
    if (spec->command == Command::SyncStatus)
        return CmdSyncStatus(DataFolderOf(invocation), out);
    if (spec->command == Command::Resolve)
        return RunResolve(invocation, out);
    if (spec->command == Command::Report)
        return CmdReport(invocation.options, invocation.dataPath, out);
    if (spec->command == Command::Balance)
        return CmdBalance(invocation.dataPath, out);
    if (spec->command == Command::DayOff)
        return CmdDayOff(invocation.options, DataFolderOf(invocation), out);
    // at() throws for a missing key, and RunCommandLine catches only TimeError; the table's
    // required --import is what keeps the key present.
    if (spec->command == Command::Holidays)
        return CmdHolidays(QString::fromStdString(invocation.options.at("--import")),
                           DataFolderOf(invocation), out);
    // One function serves both directions; the flag is true for redo.
    if (spec->command == Command::Undo || spec->command == Command::Redo)
        return CmdUndo(DataFolderOf(invocation), spec->command == Command::Redo, out);
    if (spec->command == Command::History)
        return RunHistory(invocation, out);
    if (spec->command == Command::Status)
        return CmdStatus(invocation.options, invocation.dataPath, out);
    if (spec->command == Command::Away) {
        std::string dayKey;
        if (CommandResult day = DayOption(invocation, dayKey); !day.Ok())
            return day;
        // The temporary journal lives until the call has returned. The day key is today's or one
        // ParseDayArgument accepted, and both are in the ISO form read here.
        return CmdAway(CActivityJournal(),
                       QDate::fromString(QString::fromStdString(dayKey), Qt::ISODate),
                       Clock::Current().Now(), out);
    }
    // Goes by the table and not by what was typed, so "restore --backup DATE" is sent here without
    // an operand.
    if (spec->operand)
        return RunFileCommand(spec->command, invocation, out);
    // Takes whatever no branch above has claimed. A new command without a branch of its own would
    // end here, load the day and return a default result without doing its work.
    return RunDataCommand(spec->command, invocation, out);
}

} // namespace

bool IsCommandLineRun(int argc, char** argv)
{
    if (argc < 2)
        return false;
    const char* first = argv[1];
    // Comparing two characters is enough for any long option, and it lets a bare "--" count as
    // well.
    if (std::strcmp(first, "-h") == 0 || std::strncmp(first, "--", 2) == 0)
        return true;
    // "punch" is a command word, while "-platform" and "/Automation" are not. An empty first
    // argument passes too, its first character being the terminator; if it stands alone, Run
    // answers that no command was given.
    return first[0] != '-' && first[0] != '/';
}

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err)
{
    // A testing aid: with CLOCKMARK_FAKE_NOW set, "now" is that many seconds
    // since 1970 for the whole run.
    std::optional<FixedClock> fakeClock;
    if (const char* fakeNow = std::getenv("CLOCKMARK_FAKE_NOW")) {
        // A variable that is set but empty or not a whole number ends the run instead of falling
        // back to the real time. Negative values, before 1970, are accepted.
        const std::optional<long long> seconds = ParseSignedNumber(fakeNow);
        if (!seconds) {
            err << "clockmark: CLOCKMARK_FAKE_NOW is not a number of seconds\n";
            return kExitUsageError;
        }
        fakeClock.emplace(*seconds);
        Clock::SetCurrent(&*fakeClock);
    }

    // Every change this run makes is journalled as made on the command line.
    const ChangeJournal::PathScope path(ChangeJournal::Path::CommandLine);
    // Leaves out the program name and needs argc to be at least 1, which holds after
    // IsCommandLineRun has returned true.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandResult result;
    try {
        // Errors normally come back as a result; a TimeError that escapes a command is turned into
        // a data error here, so it still gets its line and exit status.
        result = Run(arguments, out);
    } catch (const TimeError& error) {
        result = CommandResult::DataError(QString::fromUtf8(error.what()));
    }
    // Buffered output may fail only when it is flushed, on a full disk for example, so the stream
    // is tested afterwards. A failure replaces the whole result, and even a successful command
    // then ends with an error status.
    out.flush();
    if (!out)
        result = CommandResult::DataError(CommandLineText::tr("cannot write the output"));
    // What the settings file holds that cannot be read comes first, once.
    for (const QString& problem : TakeStoreProblems())
        err << "clockmark: " << problem.toStdString() << '\n';
    // as_const keeps the loop from detaching Qt's implicitly shared list.
    for (const QString& note : std::as_const(result.notes))
        err << "clockmark: " << note.toStdString() << '\n';
    // simplified() turns line breaks and runs of blanks into single blanks, which keeps the error
    // to the one line the header promises.
    if (!result.Ok())
        err << "clockmark: " << result.message.simplified().toStdString() << '\n';
    // The fixed clock is a local of this function, so the global pointer to it must be cleared
    // before returning.
    Clock::SetCurrent(nullptr);
    return result.status;
}

#pragma once

#include "Clock.h"
#include "CommandResult.h"
#include "ConflictCopies.h"

#include <QDate>
#include <QString>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>

class CActivityJournal;
class CSettings;
class DayLedger;
class DayStore;
class DaysOff;

// One function per command. Each takes only what it uses; the caller has
// already checked the command line, turned its values into moments and loaded
// the day into the ledger.

// Appends the next entry at the given clock time and saves the day; prints
// "YYYY-MM-DD HH:MM IN" (or OUT). A time before the day's last entry is
// refused unless `force`.
CommandResult CmdPunch(DayLedger& ledger, Moment at, bool force, std::ostream& out);

// Prints the day's entries, its reported total and its balance at `now`.
CommandResult CmdShow(DayStore& store, const DayLedger& ledger, const CSettings& settings,
                      const DaysOff& daysOff, Moment now, std::ostream& out);

// Changes the clock time of entry `entryNumber` (1 is the first) and saves the
// day. A time out of order with the entry before or after it is refused
// unless `force`.
CommandResult CmdEdit(DayLedger& ledger, int entryNumber, Moment at, bool force);

// Removes the day's last entry and saves the day.
CommandResult CmdRemoveLast(DayLedger& ledger);

// Lists every setting, prints one, or sets one and saves the settings.
// `dataPathOverride` is what this run uses as "Data Path"; it is shown but never saved.
CommandResult CmdSettings(std::span<const std::string> operands,
                          const std::optional<QString>& dataPathOverride, std::ostream& out);

// Writes the days from --from to --to (both included) to --output as text,
// CSV or a workbook; the options are as given, checked here.
CommandResult CmdExport(const std::map<std::string, std::string>& options,
                        const std::optional<QString>& dataPathOverride);

// Writes a copy of the data of `dataFolder` to `target`; prints nothing.
CommandResult CmdBackup(const QString& dataFolder, const QString& target);

// Replaces the data of `dataFolder` by the backup `source`; prints where the
// data file it replaced was kept.
CommandResult CmdRestore(const QString& dataFolder, const QString& source, std::ostream& out);

// CmdRestore of this machine's daily backup of the day `dayKey` (YYYY-MM-DD).
CommandResult CmdRestoreBackup(const QString& dataFolder, const std::string& dayKey,
                               std::ostream& out);

// Prints one line per daily backup in `folder`, oldest first: its date, the
// days and the punches it holds, or why it cannot be read.
CommandResult CmdBackups(const QString& folder, std::ostream& out);

// Imports the day files of `folder` into the data of `dataFolder` once the
// question is answered yes on `in` (only a terminal can answer it) or by
// `assumeYes`; prints what was imported and what was skipped.
CommandResult CmdImportDat(const QString& folder, const QString& dataFolder, bool assumeYes,
                           std::istream& in, bool inIsTerminal, std::ostream& out);

// Prints what can be recovered from the unreadable data file of
// `dataFolder`, and what the recovered days come to together with this
// computer's latest good daily backup; with `write`, the damaged file is kept
// aside and a new one holding those days (the recovered days alone when no
// backup reads) is written.
CommandResult CmdSalvage(const QString& dataFolder, bool write, std::ostream& out);

// Lists the conflict copies of the data file that wait in `dataFolder`, with
// the days on which each disagrees with the data file.
CommandResult CmdSyncStatus(const QString& dataFolder, std::ostream& out);
// Settles a day on which a conflict copy disagrees and saves; prints the day's
// entries as they now stand.
CommandResult CmdResolve(const QString& dataFolder, const std::string& dayKey, ConflictChoice take,
                         std::ostream& out);

// Prints the report of a week, a month, a year or a range (default: this
// month) as a table, CSV or JSON; the options are as given, checked here.
CommandResult CmdReport(const std::map<std::string, std::string>& options,
                        const std::optional<QString>& dataPathOverride, std::ostream& out);

// Prints the running balance and today's part of it.
CommandResult CmdBalance(const std::optional<QString>& dataPathOverride, std::ostream& out);

// Prints today's state, worked time, time left or go-home time and balance
// as one line of text, JSON or waybar's JSON; with --follow, again at every
// change until SIGTERM or a closed pipe. The options are checked here.
CommandResult CmdStatus(const std::map<std::string, std::string>& options,
                        const std::optional<QString>& dataPathOverride, std::ostream& out);

// Marks --day as --kind (or removes its mark) in the days-off file of `dataFolder`.
CommandResult CmdDayOff(const std::map<std::string, std::string>& options,
                        const QString& dataFolder, std::ostream& out);

// Marks the all-day events of an iCalendar file as public holidays; prints them.
CommandResult CmdHolidays(const QString& icsPath, const QString& dataFolder, std::ostream& out);

// Takes back this machine's last change from any path (or, with `redo`, its
// last undo not yet redone), unless the day changed since; prints what was
// taken back and what the day holds now.
CommandResult CmdUndo(const QString& dataFolder, bool redo, std::ostream& out);

// Lists the changes of the days from `from` to `to` (either may be empty: no
// bound) in the journals of every machine in `dataFolder`, newest first, as
// text or as the journal's JSON lines.
CommandResult CmdHistory(const QString& dataFolder, const std::string& from, const std::string& to,
                         bool json, std::ostream& out);

// Lists the periods away that this machine's activity journal holds for
// `day`, each with what it would mean as punches.
CommandResult CmdAway(const CActivityJournal& journal, QDate day, Moment now, std::ostream& out);

void CmdHelp(std::ostream& out);
void CmdVersion(std::ostream& out);

/*
 * Prints the command-line help and the version line to the stream the caller passes. Neither
 * function reads settings or data, so both work when the data folder cannot be opened. The help
 * goes through translation; the version line does not and reads the same in every language.
 */
#include "Commands.h"

#include <ostream>

// The text repeats by hand what the commands accept, so a change to an option, a default or a
// format needs the same change here. The formats of CmdExport (text, csv, xlsx) and of CmdReport
// (table, csv, json) are such pairs, as is the --yes of CmdImportDat. The exit statuses at the end
// describe the kinds of failure that the commands keep apart as DataError and UsageError.
void CmdHelp(std::ostream& out)
{
    // The compiler joins these adjacent literals into one string, so tr() looks up the whole help
    // as a single message. Qt finds a translation by its source text: after a change of even one
    // character the old translation no longer matches, and the English text is shown until it is
    // translated anew. Each piece carries its own line end, and the blanks at its start make the
    // indent.
    out << CommandLineText::tr(
               "Usage: clockmark [--data-path DIR] COMMAND [OPTIONS]\n"
               "       clockmark            (no command: start the desktop program)\n"
               "\n"
               "Commands:\n"
               "  punch [--day YYYY-MM-DD] [--at HH:MM] [--force]\n"
               "      Add the day's next entry (IN or OUT); default today, now. A time\n"
               "      before the day's last entry is refused unless --force.\n"
               "  show [--day YYYY-MM-DD]\n"
               "      List the day's entries, its total time and its balance.\n"
               "  edit --day YYYY-MM-DD --entry N --at HH:MM [--force]\n"
               "      Change the time of entry N of the day (1 is the first). A time out of\n"
               "      order with the entries around it is refused unless --force.\n"
               "  remove-last [--day YYYY-MM-DD]\n"
               "      Remove the day's last entry.\n"
               "  settings [NAME [VALUE]]\n"
               "      List all settings, show one, or change one (quote names with blanks).\n"
               "  export --from YYYY-MM-DD --to YYYY-MM-DD --format text|csv|xlsx\n"
               "         [--layout row|column] [--timespan] --output FILE\n"
               "      Export the days from --from to --to, both included, to FILE.\n"
               "  backup FILE\n"
               "      Write a copy of the data to FILE.\n"
               "  restore FILE\n"
               "      Replace all data by the backup FILE (the replaced data file is kept);\n"
               "      first print the days of both and what FILE lacks.\n"
               "  restore --backup YYYY-MM-DD\n"
               "      Replace all data by this computer's daily backup of that day.\n"
               "  backups\n"
               "      List this computer's daily backups with their days and punches.\n"
               "  import-dat FOLDER [--yes]\n"
               "      Add the entries of the day files YYYY-MM-DD.dat in FOLDER to the data.\n"
               "  salvage [--write]\n"
               "      Tell what can be recovered from a damaged data file, alone and laid over\n"
               "      the latest daily backup; with --write, keep the damaged file aside and\n"
               "      start from those days.\n"
               "  sync-status\n"
               "      List the conflict copies a sync engine left beside the data file.\n"
               "  resolve --day YYYY-MM-DD --take main|copy|both\n"
               "      Settle a day on which a conflict copy disagrees with the data file.\n"
               "  report [--week YYYY-Www | --month YYYY-MM | --year YYYY |\n"
               "         --from YYYY-MM-DD --to YYYY-MM-DD] [--format table|csv|json]\n"
               "      Worked time, target and difference per day with the running balance;\n"
               "      default this month as a table.\n"
               "  balance\n"
               "      The balance since \"Balance since\" up to yesterday, and today's part.\n"
               "  status [--format text|json|waybar] [--follow]\n"
               "      Today in one line for status bars: IN or OUT, worked time, time to go\n"
               "      home and balance; with --follow, a new line at every change until\n"
               "      stopped.\n"
               "  dayoff --day YYYY-MM-DD --kind vacation|sick|holiday|in-lieu|none\n"
               "      Mark a day off (none removes the mark).\n"
               "  holidays --import FILE.ics\n"
               "      Mark the all-day events of an iCalendar file as public holidays.\n"
               "\n"
               "Options:\n"
               "  --data-path DIR   use DIR as the data folder for this run only\n"
               "  -h, --help        show this help\n"
               "  --version         show the version\n"
               "\n"
               "Times are HH:MM or H:MM from 00:00 to 23:59. Exit status: 0 done, 1 data or\n"
               "file error, 2 wrong command line.\n")
               .toStdString();
}

void CmdVersion(std::ostream& out)
{
    // CLOCKMARK_VERSION has to be a macro that expands to a string literal, because it is joined
    // with its neighbours at compile time.
    out << "clockmark " CLOCKMARK_VERSION "\n";
}

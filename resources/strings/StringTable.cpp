/*
 * Maps numeric ids to the program's user texts through one constant table that both functions walk
 * from the top. The table holds the English source texts, and translation happens at each look-up,
 * so a translator installed later takes effect on the next call. Placeholders such as %1 come back
 * unfilled, and the caller puts the figures in.
 */
#include "StringTable.h"

#include <QCoreApplication>

namespace {

// One row of the table: the id and its untranslated text.
struct Entry
{
    int id;
    // Points at a string literal, so it stays valid for the whole run. QT_TRANSLATE_NOOP leaves
    // the literal unchanged and only marks it for lupdate; the same text is later the key for
    // finding the translation.
    const char* text;
};

// Marked for translation here; looked up through the "Clockmark" context.
constexpr Entry kStrings[] = {
    {IDS_OLE_INIT_FAILED,
     QT_TRANSLATE_NOOP("Clockmark", "OLE initialization failed.  Make sure that the OLE "
                                    "libraries are the correct version.")},
    {IDS_ABOUTBOX, QT_TRANSLATE_NOOP("Clockmark", "&About Clockmark...")},
    {IDS_TODAY_IS, QT_TRANSLATE_NOOP("Clockmark", "Today is: %1, %2")},
    {IDS_TOTAL_REPORTED, QT_TRANSLATE_NOOP("Clockmark", "Total time reported: %1")},
    {IDS_CURRENT_TIME, QT_TRANSLATE_NOOP("Clockmark", "Current time: %1")},
    {IDS_DELETE_QUESTION,
     QT_TRANSLATE_NOOP("Clockmark",
                       "Are you sure that you would like to DELETE the %1 entry at %2?")},
    {IDS_DELETE_CAPTION, QT_TRANSLATE_NOOP("Clockmark", "Time Deletion Warning!")},
    {IDS_EXPORTING_DATA, QT_TRANSLATE_NOOP("Clockmark", "Exporting data")},
    {IDS_EXPORTING_EXCEL, QT_TRANSLATE_NOOP("Clockmark", "Exporting time data to Excel sheet...")},
    {IDS_TOTAL_REPORTED_LUNCH,
     QT_TRANSLATE_NOOP("Clockmark", "Total time reported: %1\nusing %2 min. lunch")},
    {IDS_FORGOT_OUT,
     QT_TRANSLATE_NOOP("Clockmark",
                       "You forgot to punch out yesterday! Do you want to fix that now?")},
    {IDS_WARNING, QT_TRANSLATE_NOOP("Clockmark", "Warning!")},
    {IDS_PUNCH_IN, QT_TRANSLATE_NOOP("Clockmark", "Punch IN")},
    {IDS_PUNCH_OUT, QT_TRANSLATE_NOOP("Clockmark", "Punch OUT")},
    {IDS_SELECT_NEW_TIME, QT_TRANSLATE_NOOP("Clockmark", "Select a new time for this entry")},
    {IDS_APPLICATION_SETTINGS, QT_TRANSLATE_NOOP("Clockmark", "Application Settings")},
    {IDS_EXPORT_TITLE, QT_TRANSLATE_NOOP("Clockmark", "Export Clockmarks")},
    {IDS_TIME_LEFT,
     QT_TRANSLATE_NOOP("Clockmark", "There is %1 and %2 left of this day - Go Home %3:%4!")},
    {IDS_WORKED_HOURS,
     QT_TRANSLATE_NOOP("Clockmark", "You have worked for %1 and %2!\nTime to go home?")},
    {IDS_OVERTIME, QT_TRANSLATE_NOOP("Clockmark", "Overtime: %1 and %2")},
    {IDS_TIME_TO_GO_HOME, QT_TRANSLATE_NOOP("Clockmark", "Time to go home?")},
    {IDS_NOT_PUNCHED_IN, QT_TRANSLATE_NOOP("Clockmark", "You have not punched in today!")},
    {IDS_PUNCH_IN_QUESTION, QT_TRANSLATE_NOOP("Clockmark", "Punch in?")},
    {IDS_EXPORTING_TEXT, QT_TRANSLATE_NOOP("Clockmark", "Exporting time data to text file...")},
    {IDS_FOUND_DATES,
     QT_TRANSLATE_NOOP("Clockmark",
                       "Found %1 dates to import.\nDo you want to continue with import?")},
    {IDS_CONTINUE_IMPORT, QT_TRANSLATE_NOOP("Clockmark", "Continue with import?")},
    {IDS_LUNCH_LIMIT, QT_TRANSLATE_NOOP("Clockmark", "Cannot use more than %1 minutes lunchtime")},
    {IDS_SYNCH_HALT, QT_TRANSLATE_NOOP("Clockmark", "Clockmark is about to open the data "
                                                    "file.\nClick OK to continue...")},
    {IDS_STARTING_UP, QT_TRANSLATE_NOOP("Clockmark", "Clockmark starting up...")},
    {IDS_VALUE_RANGE, QT_TRANSLATE_NOOP("Clockmark", "Please enter a value between %1 and %2")},
    {IDS_BALANCE_LINE, QT_TRANSLATE_NOOP("Clockmark", "Balance: %1 since %2 (today %3)")},
    {IDS_DAY_DIFFERENCE, QT_TRANSLATE_NOOP("Clockmark", "Difference: %1 (target %2)")},
};

} // namespace

// Copies the ids out row by row without sorting or removing duplicates, so the result follows the
// table and grows with it.
std::vector<int> StringIds()
{
    std::vector<int> ids;
    ids.reserve(std::size(kStrings));
    for (const Entry& entry : kStrings)
        ids.push_back(entry.id);
    return ids;
}

// Searches linearly, which also copes with gaps in the numbering: 128 is followed by 132, so 129
// matches no row and gives an empty string.
QString LoadString(int id)
{
    for (const Entry& entry : kStrings) {
        // The first match wins, so a second row with the same id would never be reached. The
        // context must equal the one in the table's macros, or no translation is found and
        // translate() returns the English text.
        if (entry.id == id)
            return QCoreApplication::translate("Clockmark", entry.text);
    }
    // A null QString, for which isEmpty() is true.
    return {};
}

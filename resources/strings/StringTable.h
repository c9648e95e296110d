#pragma once

#include <QString>
#include <vector>

// The program's numbered user texts. Figures go in as %1, %2 ... (QString::arg),
// so a translation may reorder them; UserTexts fills every text that has any.
// printf-style placeholders must never appear: a translation that reorders
// them would hand a number to a %s.
enum StringId : int
{
    IDS_OLE_INIT_FAILED = 100,
    IDS_ABOUTBOX = 101,
    IDS_TODAY_IS = 102,
    IDS_TOTAL_REPORTED = 103,
    IDS_CURRENT_TIME = 104,
    IDS_DELETE_QUESTION = 107,
    IDS_DELETE_CAPTION = 108,
    IDS_EXPORTING_DATA = 109,
    IDS_EXPORTING_EXCEL = 110,
    IDS_TOTAL_REPORTED_LUNCH = 111,
    IDS_FORGOT_OUT = 112,
    IDS_WARNING = 113,
    IDS_PUNCH_IN = 114,
    IDS_PUNCH_OUT = 115,
    IDS_SELECT_NEW_TIME = 116,
    IDS_APPLICATION_SETTINGS = 117,
    IDS_EXPORT_TITLE = 118,
    IDS_TIME_LEFT = 119,
    IDS_WORKED_HOURS = 120,
    IDS_OVERTIME = 121,
    IDS_TIME_TO_GO_HOME = 122,
    IDS_NOT_PUNCHED_IN = 123,
    IDS_PUNCH_IN_QUESTION = 124,
    IDS_EXPORTING_TEXT = 125,
    IDS_FOUND_DATES = 126,
    IDS_CONTINUE_IMPORT = 127,
    IDS_LUNCH_LIMIT = 128,
    IDS_SYNCH_HALT = 132,
    IDS_STARTING_UP = 133,
    IDS_VALUE_RANGE = 136,
    IDS_BALANCE_LINE = 137,
    IDS_DAY_DIFFERENCE = 138,
};

// Every id the table holds, in table order.
std::vector<int> StringIds();
// The text of a string id in the user's language; empty for an unknown id.
QString LoadString(int id);

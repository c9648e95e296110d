/*
 * Checks the sentences shown to the user. PlaceholderFault examines the strings of the table for
 * placeholders that are not numbered from %1 without a gap, and a second test runs that guard
 * itself on good and bad samples. The remaining tests call the functions that fill in the figures
 * and compare the finished sentences word for word, so a changed text must be changed here too.
 */
#include "UserTexts.h"

#include "DayLedger.h"
#include "FakeClock.h"
#include "StringTable.h"
#include "TestHome.h"
#include "TimeText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// A translation may reorder %1, %2 ... freely, but a reordered printf-style
// placeholder hands a number to a %s and crashes the program. So a text takes
// its figures as %1 to %n, each used; this says what is wrong, or nothing.
std::string PlaceholderFault(const QString& text)
{
    static const QRegularExpression numbered(QStringLiteral("%([1-9][0-9]?)"));
    std::set<int> used;
    for (const QRegularExpressionMatch& match : numbered.globalMatch(text))
        used.insert(match.captured(1).toInt());
    QString rest = text;
    // A percent sign that survives the removal belongs to no numbered placeholder: 100%% keeps
    // both of its signs, %L1 its whole form.
    rest.remove(numbered);
    if (rest.contains(QLatin1Char('%')))
        return "a % that is not %1 to %n";
    int expected = 1;
    for (int number : used) {
        // The set runs in ascending order and expected has already moved on, so expected - 1 is
        // the number that was due: "%1 and %3" stops at 3 and reports %2.
        if (number != expected++)
            return "%" + std::to_string(expected - 1) + " is missing";
    }
    return {};
}

TEST(StringTableTest, everyTextNumbersItsPlaceholdersFromOne)
{
    const std::vector<int> ids = StringIds();
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        const QString text = LoadString(id);
        EXPECT_FALSE(text.isEmpty()) << id;
        EXPECT_EQ(PlaceholderFault(text), "") << id << ": " << text.toStdString();
    }
}

TEST(StringTableTest, placeholderGuardRefusesPrintfAndGaps)
{
    for (const char* bad :
         {"Home %02d:%02d!", "Today is: %s", "100%%", "%L1", "%1 and %3", "%2 and %3"})
        EXPECT_NE(PlaceholderFault(QString::fromLatin1(bad)), "") << bad;
    for (const char* good : {"%2 before %1", "no figures", "%1%2"})
        EXPECT_EQ(PlaceholderFault(QString::fromLatin1(good)), "") << good;
}

TEST(UserTextsTest, textsWithFiguresReadAsBefore)
{
    ScopedTimeZone zone{"Europe/Berlin"};
    EXPECT_EQ(TodayText(QStringLiteral("Montag"), "2009-02-16"),
              QStringLiteral("Today is: Montag, 2009-02-16"));
    EXPECT_EQ(CurrentTimeText(MakeMoment(2009, 2, 16, 7, 5, 59)),
              QStringLiteral("Current time: 07:05"));
    EXPECT_EQ(DeleteQuestionText(TimeEntry{"12:45", EntryType::Out}),
              QStringLiteral("Are you sure that you would like to DELETE the OUT entry at 12:45?"));
    EXPECT_EQ(WorkedHoursText(7 * 3600 + 30 * 60),
              QStringLiteral("You have worked for 7 hour(s) and 30 minute(s)!\nTime to go home?"));
    EXPECT_EQ(FoundDatesText(12),
              QStringLiteral("Found 12 dates to import.\nDo you want to continue with import?"));
    EXPECT_EQ(LunchLimitText(480), QStringLiteral("Cannot use more than 480 minutes lunchtime"));
    // The smallest signed and the largest unsigned 32-bit number fit side by side only in a 64-bit
    // type.
    EXPECT_EQ(ValueRangeText(-2147483648LL, 4294967295LL),
              QStringLiteral("Please enter a value between -2147483648 and 4294967295"));
}

// Figures are filled in one pass: a figure that holds "%2" stays as it is.
TEST(UserTextsTest, aFigureThatLooksLikeAPlaceholderIsNotReplacedAgain)
{
    // Chained arg() calls would find the %2 brought in by the first figure and put the date there
    // as well.
    EXPECT_EQ(TodayText(QStringLiteral("%2"), "2009-02-16"),
              QStringLiteral("Today is: %2, 2009-02-16"));
}

} // namespace

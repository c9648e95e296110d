// Every form of date and time the program shows people, in English, German
// and French: built from each locale's own formats, so German has its
// "4. Jan." and French no doubled period after "janv.".
#include "DateTexts.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

struct LocaleCase
{
    const char* locale;
    const char* weekdayDate;
    const char* date;
    const char* shortDate;
    const char* weekdayShortDate;
    const char* month;
    const char* fieldFormat;
    const char* dateTime;
    const char* numericDayMonth;
};

// Monday 4 January 2027; the moment is 19:53 local.
const LocaleCase kLocaleCases[] = {
    {"en_US", "Monday, 2027-01-04", "2027-01-04", "4 Jan", "Monday, 4 Jan", "2027-01", "yyyy-MM-dd",
     "2027-01-04 19:53", "01-04"},
    {"de_DE", "Montag, 4. Januar 2027", "4. Januar 2027", "4. Jan.", "Montag, 4. Jan.",
     "Januar 2027", "dd.MM.yyyy", "04.01.2027 19:53", "04.01"},
    {"fr_FR", "lundi 4 janvier 2027", "4 janvier 2027", "4 janv.", "lundi 4 janv.", "janvier 2027",
     "dd/MM/yyyy", "04/01/2027 19:53", "04/01"},
};

class DateTextsTest : public testing::TestWithParam<LocaleCase>
{};

TEST_P(DateTextsTest, eachFormFollowsTheLocale)
{
    const LocaleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    const QDate day(2027, 1, 4);
    EXPECT_EQ(WeekdayDateText(day, locale).toStdString(), c.weekdayDate);
    EXPECT_EQ(DateText(day, locale).toStdString(), c.date);
    EXPECT_EQ(ShortDateText(day, locale).toStdString(), c.shortDate);
    EXPECT_EQ(WeekdayShortDateText(day, locale).toStdString(), c.weekdayShortDate);
    EXPECT_EQ(MonthText(day, locale).toStdString(), c.month);
    EXPECT_EQ(DateFieldFormat(locale).toStdString(), c.fieldFormat);
    const Moment evening = QDateTime(day, QTime(19, 53, 40)).toSecsSinceEpoch();
    EXPECT_EQ(DateTimeText(evening, locale).toStdString(), c.dateTime);
    EXPECT_EQ(NumericDayMonthText(day, locale).toStdString(), c.numericDayMonth);
}

INSTANTIATE_TEST_SUITE_P(Locales, DateTextsTest, testing::ValuesIn(kLocaleCases),
                         [](const testing::TestParamInfo<LocaleCase>& param) {
                             return std::string(param.param.locale);
                         });

// Locales whose long date puts the weekday last, quotes literal words or
// puts the year first still lose exactly the part a form leaves out.
TEST(DateTextsOtherLocales, dropOnlyThePartLeftOut)
{
    const QDate day(2027, 1, 4);
    for (const char* name : {"es_ES", "ja_JP", "hu_HU", "pt_BR", "de_AT", "fr_CA", "nl_NL"}) {
        const QLocale locale(QString::fromLatin1(name));
        const QString date = DateText(day, locale);
        EXPECT_FALSE(date.contains(locale.dayName(1))) << name << date.toStdString();
        EXPECT_TRUE(date.contains(QLatin1String("2027"))) << name;
        const QString shortDate = ShortDateText(day, locale);
        EXPECT_FALSE(shortDate.contains(QLatin1String("2027"))) << name << shortDate.toStdString();
        EXPECT_TRUE(shortDate.contains(u'4')) << name;
        const QString month = MonthText(day, locale);
        EXPECT_TRUE(month.contains(locale.monthName(1))) << name << month.toStdString();
        EXPECT_FALSE(month.contains(u'4')) << name << month.toStdString();
    }
}

} // namespace

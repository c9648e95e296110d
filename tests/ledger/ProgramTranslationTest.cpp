#include "ProgramTranslation.h"

#include "UserTexts.h"
#include "WorkedTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <array>
#include <gtest/gtest.h>

// The translations sit beside the executable in a build tree and in
// share/clockmark/translations once installed; the executable's folder is
// all the program knows at start-up.
TEST(ProgramTranslationTest, findsTheFolderOfABuildTreeOrAnInstall)
{
    struct Case
    {
        const char* name;
        QStringList folders;  // below the temporary root
        const char* expected; // relative to the root, "" for none
    };
    const Case cases[] = {
        {"none shipped", {}, ""},
        {"build tree", {QStringLiteral("bin/translations")}, "bin/translations"},
        {"installed",
         {QStringLiteral("share/clockmark/translations")},
         "share/clockmark/translations"},
        {"both: the build tree's wins",
         {QStringLiteral("bin/translations"), QStringLiteral("share/clockmark/translations")},
         "bin/translations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir dir(root.path());
        ASSERT_TRUE(dir.mkpath(QStringLiteral("bin")));
        for (const QString& folder : c.folders)
            ASSERT_TRUE(dir.mkpath(folder));
        const QString expected =
            *c.expected ? QDir(dir.filePath(QString::fromLatin1(c.expected))).canonicalPath()
                        : QString();
        EXPECT_EQ(FindTranslationFolder(dir.filePath(QStringLiteral("bin"))), expected);
    }
}

TEST(ProgramTranslationTest, aFileNamedTranslationsIsNoFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile file(root.filePath(QStringLiteral("translations")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(FindTranslationFolder(root.path()).isEmpty());
    EXPECT_TRUE(FindTranslationFolder(QString()).isEmpty());
}

// The overtime line in the three languages for 0, 1, 2 and 5 hours: each
// figure takes its language's plural. English keeps the line's long-standing
// "hour(s)", which reads right for every number.
TEST(ProgramTranslationTest, theDayLinesHoursTakeEachLanguagesPlural)
{
    int argc = 1;
    char name[] = "ProgramTranslationTest";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    struct Case
    {
        const char* locale;
        std::array<const char*, 4> hours; // for 0, 1, 2 and 5 hours
        const char* oneMinute;
    };
    const Case cases[] = {
        {"en_US", {"0 hour(s)", "1 hour(s)", "2 hour(s)", "5 hour(s)"}, "1 minute(s)"},
        {"de_DE", {"0 Stunden", "1 Stunde", "2 Stunden", "5 Stunden"}, "1 Minute"},
        {"fr_FR", {"0 heure", "1 heure", "2 heures", "5 heures"}, "1 minute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QLocale(QString::fromLatin1(c.locale)),
                                    QStringLiteral("clockmark"), QStringLiteral("_"),
                                    QStringLiteral(CLOCKMARK_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&translator);
        const int hours[] = {0, 1, 2, 5};
        for (std::size_t i = 0; i < 4; ++i) {
            DayFigures overtime;
            overtime.state = BalanceState::NotDue; // with nothing left: overtime
            overtime.isToday = true;
            overtime.overtime = hours[i] * 3600 + 60;
            const QString line = DayBalanceText(overtime);
            EXPECT_TRUE(line.contains(QString::fromUtf8(c.hours[i]))) << line.toStdString();
            EXPECT_TRUE(line.contains(QString::fromUtf8(c.oneMinute))) << line.toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

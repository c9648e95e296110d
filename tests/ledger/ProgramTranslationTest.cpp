#include "ProgramTranslation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The translations sit beside the executable in a build tree and in
// share/clockmark/translations once installed; the executable's folder is
// all the program knows at start-up.
TEST(ProgramTranslationTest, findsTheFolderOfABuildTreeOrAnInstall)
{
    struct Case
    {
        const char* name;
        QStringList folders; // below the temporary root
        const char* expected; // relative to the root, "" for none
    };
    const Case cases[] = {
        {"none shipped", {}, ""},
        {"build tree", {QStringLiteral("bin/translations")}, "bin/translations"},
        {"installed", {QStringLiteral("share/clockmark/translations")},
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
        const QString expected = *c.expected
            ? QDir(dir.filePath(QString::fromLatin1(c.expected))).canonicalPath()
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

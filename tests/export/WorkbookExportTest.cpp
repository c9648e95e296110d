/*
 * Writes real workbooks into a temporary folder, reads them back as text and compares that text
 * with the expected cells, fonts, alignment and column widths. The content tests go through the
 * fixture's Export, which joins WriteWorkbook and ReadWorkbookBack, under a fixed time zone and a
 * fixed current time. The later tests call the writers directly, because they look at the file's
 * bytes and at the returned result. The last one makes a single AtomicFile step fail per run,
 * through a hook shared by the whole class that has to be taken out again before the outcome is
 * examined.
 */
#include "WorkbookExport.h"

#include "AtomicFile.h"
#include "ExportTestSupport.h"
#include "FakeClock.h"
#include "TestHome.h"
#include "TextExport.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

class WorkbookExportTest : public ::testing::Test
{
protected:
    // Returns the book as text, or the failure message in its place, so that a failed export shows
    // its reason in the comparison that then fails. Each call writes the same book.xlsx, so a
    // second export in one test replaces the first.
    std::string Export(const std::vector<ExportDay>& days, const WorkbookOptions& options,
                       const ExportRange& range)
    {
        const QString path = m_folder.File(QStringLiteral("book.xlsx"));
        const ExportResult result = WriteWorkbook(path, range, days, options);
        if (!result.ok)
            return "export failed: " + result.error.toStdString();
        return ReadWorkbookBack(path);
    }

    // Members are built in the order they are declared, so the zone is already set when MakeMoment
    // works out the clock's moment on the next line. Keep it first.
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock{MakeMoment(2009, 3, 5, 10, 0, 0)};
    TempFolder m_folder;
    const ExportRange m_example = ExportRange::WholeDays(QDate(2009, 3, 2), QDate(2009, 3, 4));
};

// One column per day: key in row 3, entries from row 4, "Total:" in row 21 and the time in row 22.
// The key, both total cells and 17 entry rows make up the twenty rows of the block. Tuesday has no
// entries, so its column holds the key alone, without a total.
TEST_F(WorkbookExportTest, workedExampleInTheRowLayout)
{
    // Monday 3:59 + 4:35 − 0:30 lunch, Wednesday 8:42 − 0:30. Column A is three
    // characters wide (stored as 3.71, the spreadsheet's own padding); every
    // day column is fitted to its bold key.
    EXPECT_EQ(Export(ExampleDays(), {WorkbookLayout::Row, true, true, 30}, m_example),
              "sheets 1\n"
              "A1 text 'Timereporting from 2009-03-02 to 2009-03-04' size=14 bold=1 align=None\n"
              "B3 text '2009-03-02' size=11 bold=1 align=center\n"
              "C3 text '2009-03-03' size=11 bold=1 align=center\n"
              "D3 text '2009-03-04' size=11 bold=1 align=center\n"
              "B4 text '08:01' size=11 bold=0 align=center\n"
              "D4 text '07:58' size=11 bold=0 align=center\n"
              "B5 text '12:00' size=11 bold=0 align=center\n"
              "D5 text '16:40' size=11 bold=0 align=center\n"
              "B6 text '12:30' size=11 bold=0 align=center\n"
              "B7 text '17:05' size=11 bold=0 align=center\n"
              "B21 text 'Total:' size=11 bold=0 align=center\n"
              "D21 text 'Total:' size=11 bold=0 align=center\n"
              "B22 text '08:04' size=11 bold=0 align=center\n"
              "D22 text '08:12' size=11 bold=0 align=center\n"
              "block B3:D22 not centred: none\n"
              "widths A=3.71094 B=11.4258 C=11.4258 D=11.4258\n");
}

// The same days turned on their side: one row per day from row 3, key in B, entries from C,
// "Total:" in T and the time in U, again twenty cells. The title is size 20 here and 14 in the row
// layout.
TEST_F(WorkbookExportTest, workedExampleInTheColumnLayout)
{
    // Only column B, the keys, is fitted.
    EXPECT_EQ(Export(ExampleDays(), {WorkbookLayout::Column, true, true, 30}, m_example),
              "sheets 1\n"
              "A1 text 'Timereporting from 2009-03-02 to 2009-03-04' size=20 bold=1 align=None\n"
              "B3 text '2009-03-02' size=11 bold=1 align=center\n"
              "C3 text '08:01' size=11 bold=0 align=center\n"
              "D3 text '12:00' size=11 bold=0 align=center\n"
              "E3 text '12:30' size=11 bold=0 align=center\n"
              "F3 text '17:05' size=11 bold=0 align=center\n"
              "T3 text 'Total:' size=11 bold=0 align=center\n"
              "U3 text '08:04' size=11 bold=0 align=center\n"
              "B4 text '2009-03-03' size=11 bold=1 align=center\n"
              "B5 text '2009-03-04' size=11 bold=1 align=center\n"
              "C5 text '07:58' size=11 bold=0 align=center\n"
              "D5 text '16:40' size=11 bold=0 align=center\n"
              "T5 text 'Total:' size=11 bold=0 align=center\n"
              "U5 text '08:12' size=11 bold=0 align=center\n"
              "block B3:U5 not centred: none\n"
              "widths A=3.71094 B=11.4258\n");
}

TEST_F(WorkbookExportTest, timespansAreTheDayViewsTotals)
{
    // The day view's total of each day: an open IN adds nothing, a day
    // without a pair is 00:00 (never below zero) and no lunch is taken at
    // the weekend; 25:10 of pairs shows its hours modulo 24. Without
    // timespans the block still spans twenty slots per day.
    const std::vector<ExportDay> open = {Day("2009-03-02", {"08:00", "12:00", "13:00"})};
    // 08:00 to 12:00 makes 4:00. The 13:00 entry has no partner and is left out, and with lunch
    // switched off nothing is deducted.
    const std::string openBook = Export(open, {WorkbookLayout::Column, true, false, 0},
                                        ExportRange::WholeDays({2009, 3, 2}, {2009, 3, 2}));
    EXPECT_NE(openBook.find("U3 text '04:00'"), std::string::npos) << openBook;

    // A Friday, a Saturday and a Sunday, so the lunch of 30 minutes asked for below could apply to
    // the first day only.
    const std::vector<ExportDay> days = {Day("2009-03-06", {"08:00"}),
                                         Day("2009-03-07", {"08:00", "12:00"}),
                                         Day("2009-03-08", {"00:00", "23:55", "00:00", "01:15"})};
    const std::string book = Export(days, {WorkbookLayout::Row, true, true, 30},
                                    ExportRange::WholeDays({2009, 3, 6}, {2009, 3, 8}));
    // No pair gives 0:00, and taking 30 minutes from that must not go negative. A single entry is
    // still enough to get a total, unlike a day with none.
    EXPECT_NE(book.find("B22 text '00:00'"), std::string::npos) << book;
    EXPECT_NE(book.find("C22 text '04:00'"), std::string::npos) << book;
    // 23:55 plus 1:15 is 25:10, which wraps to 01:10.
    EXPECT_NE(book.find("D22 text '01:10'"), std::string::npos) << book;

    const std::string plain = Export(days, {WorkbookLayout::Row, false, true, 30},
                                     ExportRange::WholeDays({2009, 3, 6}, {2009, 3, 8}));
    // The text of a failed export would lack "Total:" as well, so the block check that follows is
    // also what shows that a book was written.
    EXPECT_EQ(plain.find("Total:"), std::string::npos) << plain;
    EXPECT_NE(plain.find("block B3:D22 not centred: none"), std::string::npos) << plain;
}

TEST_F(WorkbookExportTest, aDayWithMoreEntriesThanTwentySlotsKeepsThemAllBeforeTheTotal)
{
    ExportDay busy{"2009-03-02", {}};
    // Entries at 08:00, 08:02 and so on up to 08:48. They lie on the fake clock's date, not on the
    // day of the key, and the book shows only their clock time.
    for (int i = 0; i < 25; ++i)
        busy.entries.push_back(MakeMoment(2009, 3, 5, 8, i * 2, 0));
    const std::string book =
        Export({busy, Day("2009-03-03", {"08:00", "09:00"})}, {WorkbookLayout::Row, true, false, 0},
               ExportRange::WholeDays({2009, 3, 2}, {2009, 3, 3}));
    // Key in row 3, entries in rows 4 to 28, then "Total:" and the time for
    // every day in the rows after them.
    EXPECT_NE(book.find("B28 text '08:48'"), std::string::npos) << book;
    EXPECT_NE(book.find("B29 text 'Total:'"), std::string::npos) << book;
    // The 25 entries form 12 pairs of 2 minutes each, 24 minutes in all, and the last one stays
    // open.
    EXPECT_NE(book.find("B30 text '00:24'"), std::string::npos) << book;
    // The short day's total moves down as well, so that the totals of all days stay in one row.
    EXPECT_NE(book.find("C29 text 'Total:'"), std::string::npos) << book;
    EXPECT_NE(book.find("C30 text '01:00'"), std::string::npos) << book;
    EXPECT_NE(book.find("block B3:C30 not centred: none"), std::string::npos) << book;
}

TEST_F(WorkbookExportTest, toBeforeFromGivesTheTitleAlone)
{
    // Default options give the row layout's title size. With no day in the range there is no block
    // to report and no column besides A has a width.
    EXPECT_EQ(Export({}, {}, ExportRange::WholeDays({2009, 3, 4}, {2009, 3, 2})),
              "sheets 1\n"
              "A1 text 'Timereporting from 2009-03-04 to 2009-03-02' size=14 bold=1 align=None\n"
              "widths A=3.71094\n");
}

TEST_F(WorkbookExportTest, twoRunsGiveTheSameBytesAndAnUnwritablePathIsAFailure)
{
    const QString first = m_folder.File(QStringLiteral("first.xlsx"));
    const QString second = m_folder.File(QStringLiteral("second.xlsx"));
    ASSERT_TRUE(WriteWorkbook(first, m_example, ExampleDays(), {}).ok);
    ASSERT_TRUE(WriteWorkbook(second, m_example, ExampleDays(), {}).ok);
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // A path beneath a regular file cannot be created whatever the user's permissions are, so this
    // fails for root too.
    const QString below = first + QStringLiteral("/book.xlsx");
    const ExportResult result = WriteWorkbook(below, m_example, ExampleDays(), {});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("cannot write ") + below))
        << result.error.toStdString();
}

} // namespace

namespace {

// Every step of writing an export failed in turn: the file that was there
// stays whole, or the new one is in place whole, and the answer says which.
TEST_F(WorkbookExportTest, everyStepOfAnExportFailed_leavesTheOldFileOrTheNewOneAndSaysWhich)
{
    const QString path = m_folder.File(QStringLiteral("out"));
    const std::vector<std::pair<const char*, std::function<ExportResult()>>> writers = {
        {"text",
         [&] {
             return WriteExportFile(path, "2009-03-02\t08:01\n");
         }},
        {"workbook",
         [&] {
             return WriteWorkbook(path, m_example, ExampleDays(), {});
         }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m_folder.Write(QStringLiteral("out"), "last week's"));
        int points = 0;
        // A run in which nothing fails: the hook returns 0, which lets the step go ahead, and
        // counts the steps. Its output is the reference for a complete new file.
        AtomicFile::SetFaultHook([&points](AtomicFile::Step) { return ++points, 0; });
        ASSERT_TRUE(write().ok);
        AtomicFile::SetFaultHook({});
        const QByteArray written = m_folder.Read(QStringLiteral("out"));
        // Guards against a hook that is hardly called, which would leave the loop below with
        // little or nothing to test.
        ASSERT_GT(points, 4);
        for (int n = 1; n <= points; ++n) {
            ASSERT_TRUE(m_folder.Write(QStringLiteral("out"), "last week's"));
            int seen = 0;
            AtomicFile::Step failed{};
            // Fails the nth step only. Steps after it, such as any cleanup, go ahead normally. The
            // value returned is the error number the step reports: disk full for a write, an I/O
            // error for the others.
            AtomicFile::SetFaultHook([&](AtomicFile::Step step) {
                if (++seen != n)
                    return 0;
                failed = step;
                return step == AtomicFile::Step::Write ? ENOSPC : EIO;
            });
            const ExportResult result = write();
            // Removed before the checks, since it refers to variables of this pass.
            AtomicFile::SetFaultHook({});
            SCOPED_TRACE(AtomicFile::StepName(failed));
            const QByteArray now = m_folder.Read(QStringLiteral("out"));
            EXPECT_TRUE(now == "last week's" || now == written) << n;
            // Success must be reported exactly when the new content is in place, even if the step
            // that failed came after that point. The comparison relies on repeated runs giving the
            // same bytes.
            EXPECT_EQ(result.ok, now == written) << n << ": " << result.error.toStdString();
            if (!result.ok) {
                EXPECT_TRUE(result.error.startsWith(QStringLiteral("cannot write ") + path +
                                                    QStringLiteral(": ")))
                    << result.error.toStdString();
            }
            // Hidden files are listed too, so a leftover temporary file would show up here after a
            // failure as well as after a success.
            EXPECT_EQ(QDir(m_folder.Path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("out")});
        }
    }
}

} // namespace

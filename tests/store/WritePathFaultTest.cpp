// Every step of every way the store writes, failed in turn: the data file,
// the days-off file, the history, a backup and a salvage. After each, the
// file is whole (the old content or the new, never a mix), and the answer
// is truthful: a success only when the new content is in place, a failure
// only when it is not.
#include "DataOperations.h"
#include "DaysOffFile.h"
#include "Salvage.h"
#include "StoreTestSupport.h"

#include <QRegularExpression>
#include <cerrno>
#include <functional>
#include <optional>

namespace {

using Step = AtomicFile::Step;

// Fails the n-th fault point that a run passes (0: none) and counts them.
class FailNth
{
public:
    explicit FailNth(int n)
    {
        AtomicFile::SetFaultHook([this, n](Step step) {
            if (++m_seen != n)
                return 0;
            m_failed = step;
            return step == Step::Write || step == Step::Append ? ENOSPC : EIO;
        });
    }
    ~FailNth() { AtomicFile::SetFaultHook({}); }
    FailNth(const FailNth&) = delete;
    FailNth& operator=(const FailNth&) = delete;

    int Seen() const { return m_seen; }
    std::optional<Step> Failed() const { return m_failed; }

private:
    int m_seen = 0;
    std::optional<Step> m_failed;
};

struct WritePath
{
    const char* name;
    // The file the path replaces, relative to the data folder (or absolute).
    QString file;
    std::function<void()> prepare;
    std::function<StoreResult(const QString& folder)> run;
};

class WritePathFaultTest : public StoreTest
{
protected:
    QString PathOf(const QString& file) const
    {
        return file.startsWith(u'/') ? file : m_folder.File(file);
    }
    QByteArray Bytes(const QString& file) const
    {
        QFile in(PathOf(file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }
    int HistoryRecords() const
    {
        return static_cast<int>(ChangeJournal::ReadAll(m_folder.Path()).size());
    }
    void Reset()
    {
        QDir(m_folder.Path()).removeRecursively();
        QDir().mkpath(m_folder.Path());
    }
    QStringList Temporaries() const
    {
        return QDir(m_folder.Path())
            .entryList(QDir::Files | QDir::Hidden)
            .filter(QRegularExpression(QStringLiteral("^~.*\\.\\d+-\\d+\\.tmp$")));
    }
};

TEST_F(WritePathFaultTest, everyStepOfEveryWritePathFailed_leavesWholeFilesAndTellsTheTruth)
{
    const QByteArray damaged = "<TimeList><Date value=\"2026-12-14\"><Time>08:00</Time></Date>"
                               "<Date value=\"2026-12-15\"><Ti";
    const QString backup = m_folder.File(QStringLiteral("backup.xml"));
    const std::vector<WritePath> paths = {
        {"punch", QStringLiteral("ClockmarkData.xml"),
         [this]() {
             ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.xml"),
                                        StoreTest::Fixture("store-example.xml")));
         },
         [](const QString& folder) {
             CXmlDataHandler handler(folder);
             handler.StoreDay("2026-12-15", StoreTest::Times({"08:15"}));
             return handler.SaveFile();
         }},
        {"dayoff", QStringLiteral("ClockmarkDaysOff.xml"),
         [this]() {
             DaysOff marks;
             const std::pair<QDate, DayOffKind> first[] = {
                 {QDate(2026, 12, 24), DayOffKind::Holiday}};
             ASSERT_TRUE(ChangeDaysOff(m_folder.Path(), first, marks));
         },
         [](const QString& folder) {
             DaysOff marks;
             const std::pair<QDate, DayOffKind> change[] = {
                 {QDate(2026, 12, 28), DayOffKind::Vacation}};
             return ChangeDaysOff(folder, change, marks);
         }},
        {"backup", backup,
         [this]() {
             ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.xml"),
                                        StoreTest::Fixture("store-example.xml")));
             ASSERT_TRUE(m_folder.Write(QStringLiteral("backup.xml"), "<TimeList/>"));
         },
         [&backup](const QString& folder) {
             return BackupData(folder, backup);
         }},
        {"salvage", QStringLiteral("ClockmarkData.xml"),
         [this, &damaged]() {
             ASSERT_TRUE(m_folder.Write(QStringLiteral("ClockmarkData.xml"), damaged));
         },
         [](const QString& folder) {
             CXmlDataHandler handler(folder);
             if (!handler.AdoptSalvaged(SalvageDataFile(handler.DataFilePath())))
                 return StoreResult::Failure(QStringLiteral("not salvaged"));
             return handler.SaveFile();
         }},
    };
    for (const WritePath& path : paths) {
        SCOPED_TRACE(path.name);
        // A clean run: how many fault points it passes, and what it writes.
        Reset();
        path.prepare();
        const QByteArray before = Bytes(path.file);
        const int historyBefore = HistoryRecords();
        int points = 0;
        {
            const FailNth none(0);
            ASSERT_TRUE(path.run(m_folder.Path()));
            points = none.Seen();
        }
        const QByteArray after = Bytes(path.file);
        ASSERT_NE(before, after);
        ASSERT_GT(points, 3);

        for (int n = 1; n <= points; ++n) {
            Reset();
            path.prepare();
            const int historyAtStart = HistoryRecords();
            ASSERT_EQ(historyAtStart, historyBefore);
            StoreResult result;
            std::optional<Step> failed;
            {
                const FailNth fault(n);
                result = path.run(m_folder.Path());
                failed = fault.Failed();
            }
            ASSERT_TRUE(failed.has_value()) << n;
            SCOPED_TRACE(AtomicFile::StepName(*failed));
            const QByteArray now = Bytes(path.file);
            // Whole, and what the answer says.
            EXPECT_TRUE(now == before || now == after) << n << ": " << now.toStdString();
            EXPECT_EQ(static_cast<bool>(result), now == after)
                << n << ": " << result.messages.join(u' ').toStdString();
            if (result) {
                EXPECT_FALSE(result.messages.isEmpty() && *failed != Step::Append &&
                             *failed != Step::FolderFlush)
                    << n;
            }
            // Only the history's own failure may leave a success without
            // its record, and it says so.
            if (*failed == Step::Append) {
                EXPECT_TRUE(result);
                EXPECT_TRUE(result.messages.join(u' ').contains(
                    QStringLiteral("history could not be written")))
                    << result.messages.join(u' ').toStdString();
                EXPECT_EQ(HistoryRecords(), historyAtStart);
            }
            if (*failed == Step::FolderFlush) {
                EXPECT_TRUE(result.messages.join(u' ').contains(
                    QStringLiteral("may not be safe on the disk")))
                    << result.messages.join(u' ').toStdString();
            }
            if (!result) {
                EXPECT_EQ(HistoryRecords(), historyAtStart);
            }
            EXPECT_TRUE(Temporaries().isEmpty()) << Temporaries().join(u' ').toStdString();
            // A salvage always keeps the damaged file, under its own name.
            if (std::string_view(path.name) == "salvage") {
                EXPECT_EQ(
                    m_folder.Read(QStringLiteral("ClockmarkData.xml.unreadable-20261215-081500")),
                    damaged)
                    << n;
            }
        }
    }
}

} // namespace

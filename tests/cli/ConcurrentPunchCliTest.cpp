#include "CliRunner.h"
#include "TestHome.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

// Several processes punch one day at once, each its own clock times, some
// out of order: every punch that said it was saved is in the file, and in
// the history, exactly once.
TEST(ConcurrentPunchCliTest, everyPunchThatExitedZeroIsInTheFileAndTheHistoryOnce)
{
    TempFolder root;
    for (const char* folder : {"home", "data"})
        ASSERT_TRUE(QDir().mkpath(root.File(QString::fromLatin1(folder))));
    const std::string data = root.File(QStringLiteral("data")).toStdString();
    const std::string home = root.File(QStringLiteral("home")).toStdString();
    // 2027-01-01 11:00 in Berlin.
    const CliEnvironment environment =
        IsolatedEnvironment(root.Path().toStdString(), "Europe/Berlin", "1798797600");
    // The day's first entry comes first, so that every punch has a day to land on.
    ASSERT_EQ(RunClockmark({"--data-path", data, "punch", "--day", "2027-03-01", "--at", "06:00"},
                           environment, home)
                  .status,
              0);

    constexpr int kProcesses = 6;
    constexpr int kPunches = 4;
    std::vector<std::vector<std::string>> punched(kProcesses);
    std::vector<std::string> failures(kProcesses);
    std::vector<std::thread> writers;
    for (int process = 0; process < kProcesses; ++process) {
        const std::string scratch =
            root.File(QStringLiteral("scratch%1").arg(process)).toStdString();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(scratch)));
        writers.emplace_back([&, process, scratch] {
            for (int punch = 0; punch < kPunches; ++punch) {
                // Interleaved across the processes, and downwards in odd ones.
                const int minute = process % 2 == 0 ? punch * kProcesses + process
                                                    : (kPunches - punch) * kProcesses + process;
                char at[16];
                std::snprintf(at, sizeof at, "%02d:%02d", 7 + minute / 60, minute % 60);
                const CliRun run = RunClockmark(
                    {"--data-path", data, "punch", "--day", "2027-03-01", "--at", at, "--force"},
                    environment, scratch);
                if (run.status == 0)
                    punched[static_cast<std::size_t>(process)].push_back(at);
                else
                    failures[static_cast<std::size_t>(process)] += run.err;
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();

    std::vector<std::string> expected{"06:00"};
    for (int process = 0; process < kProcesses; ++process) {
        EXPECT_EQ(failures[static_cast<std::size_t>(process)], "") << "process " << process;
        const auto& mine = punched[static_cast<std::size_t>(process)];
        expected.insert(expected.end(), mine.begin(), mine.end());
    }
    std::sort(expected.begin(), expected.end());

    const QString file = QString::fromUtf8(root.Read(QStringLiteral("data/ClockmarkData.xml")));
    std::vector<std::string> stored;
    const QRegularExpression time(QStringLiteral("<Time>([^<]*)</Time>"));
    for (auto match = time.globalMatch(file); match.hasNext();)
        stored.push_back(match.next().captured(1).toStdString());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);

    // Each punch is one record, whose last entry is the time it added.
    const CliRun history =
        RunClockmark({"--data-path", data, "history", "--day", "2027-03-01"}, environment, home);
    ASSERT_EQ(history.status, 0) << history.err;
    std::vector<std::string> recorded;
    std::istringstream lines(history.out);
    for (std::string line; std::getline(lines, line);) {
        ASSERT_NE(line.find("  punch  command-line  "), std::string::npos) << line;
        recorded.push_back(line.substr(line.rfind(' ') + 1));
    }
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(recorded, expected);
}

} // namespace

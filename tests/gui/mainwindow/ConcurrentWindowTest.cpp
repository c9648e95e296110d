#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "MainWindowFixture.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

// The window and several command-line processes punch one day at once: each
// punch that said it was saved is in the file, and in the history, once.
class ConcurrentWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
    }

    void windowAndCommandsPunchingOneDay_loseNoPunch();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
};

void ConcurrentWindowTest::windowAndCommandsPunchingOneDay_loseNoPunch()
{
    m_fixture->WriteData({{kTestDay, {QStringLiteral("06:00")}}});
    m_fixture->Clock().Set(OnTestDay(12, 0));
    m_window = m_fixture->StartWindow();
    m_window.Core().StopTimers();

    // Each process punches its own clock times, interleaved with the
    // others', downwards in odd ones (out of order, hence --force); it
    // prints the times whose punch exited 0.
    constexpr int kProcesses = 6;
    constexpr int kPunches = 6;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int process = 0; process < kProcesses; ++process) {
        QStringList times;
        for (int punch = 0; punch < kPunches; ++punch) {
            const int minute = process % 2 == 0 ? punch * kProcesses + process
                                                : (kPunches - punch) * kProcesses + process;
            times << QStringLiteral("07:%1").arg(minute, 2, 10, QLatin1Char('0'));
        }
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::SeparateChannels);
        writer->start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("for t in %1; do \"$0\" --data-path \"$1\" punch --day %2 "
                                      "--at $t --force >/dev/null && echo $t; done")
                           .arg(times.join(QLatin1Char(' ')), kTestDay),
                       QStringLiteral(CLOCKMARK_EXECUTABLE), m_fixture->DataFolder()});
        QVERIFY(writer->waitForStarted());
        writers.push_back(std::move(writer));
    }

    // Meanwhile the window punches, a minute later each time, until every
    // process is done; a punch that could not be saved says so in a box.
    QStringList expected{QStringLiteral("06:00")};
    auto* punch = Child<QPushButton>(m_window.get(), "punchButton");
    const auto running = [&writers] {
        return std::any_of(writers.begin(), writers.end(), [](const auto& writer) {
            return writer->state() != QProcess::NotRunning;
        });
    };
    for (int minute = 0; minute < 60 && running(); ++minute) {
        m_fixture->Clock().Set(OnTestDay(12, minute));
        MessageBoxAnswerer answerer;
        QTest::mouseClick(punch, Qt::LeftButton);
        if (answerer.texts.isEmpty())
            expected << QStringLiteral("12:%1").arg(minute, 2, 10, QLatin1Char('0'));
        else
            qWarning() << "window punch not saved:" << answerer.texts;
        // Lets the processes on; the punch button is the window's again after.
        writers[static_cast<std::size_t>(minute) % writers.size()]->waitForFinished(30);
    }
    QVERIFY2(expected.size() > 3, "the window punched too little beside the processes");
    for (const auto& writer : writers) {
        // false for a process that is done already
        if (writer->state() != QProcess::NotRunning)
            QVERIFY(writer->waitForFinished(60'000));
        QCOMPARE(writer->exitCode(), 0);
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        const QString out = QString::fromUtf8(writer->readAllStandardOutput());
        QCOMPARE(QString::fromUtf8(writer->readAllStandardError()), QString());
        expected << out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    std::sort(expected.begin(), expected.end());

    QStringList stored = m_fixture->StoredTimes(kTestDay);
    std::sort(stored.begin(), stored.end());
    QCOMPARE(stored, expected);

    // Each punch is one record, whose last entry is the time it added.
    QProcess history;
    history.start(QStringLiteral(CLOCKMARK_EXECUTABLE),
                  {QStringLiteral("--data-path"), m_fixture->DataFolder(),
                   QStringLiteral("history"), QStringLiteral("--day"), kTestDay});
    QVERIFY(history.waitForFinished(30'000));
    QCOMPARE(history.exitCode(), 0);
    QStringList recorded{QStringLiteral("06:00")};
    const QStringList lines = QString::fromUtf8(history.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QVERIFY2(line.contains(QStringLiteral("  punch  ")), qPrintable(line));
        recorded << line.section(QLatin1Char(' '), -1);
    }
    std::sort(recorded.begin(), recorded.end());
    QCOMPARE(recorded, expected);
}

QTEST_MAIN(ConcurrentWindowTest)
#include "ConcurrentWindowTest.moc"

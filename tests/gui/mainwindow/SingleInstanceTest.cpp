#include "ProcessCheck.h"
#include "Registry.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <unistd.h>

namespace {

// One process of a fake process listing.
struct FakeProcess
{
    int pid;
    QString exe; // empty: the link cannot be read
    bool desktopModule;
    unsigned long long startTicks;
};

void AddProcess(const TempFolder& proc, const FakeProcess& process)
{
    const QString folder = proc.File(QString::number(process.pid));
    QDir().mkpath(folder);
    if (!process.exe.isEmpty())
        QFile::link(process.exe, folder + QStringLiteral("/exe"));
    QByteArray maps = "55d0c0a00000-55d0c0a21000 r--p 00000000 08:01 1234 /usr/lib/libc.so.6\n";
    if (process.desktopModule)
        maps += "7f12a0000000-7f12a0100000 r-xp 00000000 08:01 99 /opt/clockmark/lib/"
                "libclockmark-desktop.so\n";
    proc.Write(QString::number(process.pid) + QStringLiteral("/maps"), maps);
    // The command name may hold blanks and parentheses.
    const QByteArray stat = QByteArray::number(process.pid) +
                            " (clock mark) (x) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 " +
                            QByteArray::number(process.startTicks) + " 99 100\n";
    proc.Write(QString::number(process.pid) + QStringLiteral("/stat"), stat);
}

// Waits until the file exists; the program under test writes it once it is up.
bool WaitForFile(const QString& path, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(path)) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(50);
    }
    return true;
}

QByteArray MappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void listing_data();
    void listing();
    void secondCopy_endsAtOnceWithoutTouchingAnything();
};

void SingleInstanceTest::listing_data()
{
    QTest::addColumn<QList<FakeProcess>>("processes");
    QTest::addColumn<bool>("otherCopy");

    const unsigned long long ours = 1000;
    QTest::newRow("nothing else") << QList<FakeProcess>{} << false;
    QTest::newRow("older copy, other folder, other case")
        << QList<FakeProcess>{{10, QStringLiteral("/home/u/bin/ClockMark"), true, 500}} << true;
    QTest::newRow("command-line run of the same program")
        << QList<FakeProcess>{{11, QStringLiteral("/usr/bin/clockmark"), false, 500}} << false;
    QTest::newRow("unreadable process, then a stranger")
        << QList<FakeProcess>{{12, QString(), true, 500},
                              {13, QStringLiteral("/usr/bin/clockmark2"), true, 500}}
        << false;
    QTest::newRow("executable replaced on disk")
        << QList<FakeProcess>{{14, QStringLiteral("/usr/bin/clockmark (deleted)"), true, 500}}
        << true;
    QTest::newRow("our own process")
        << QList<FakeProcess>{{77, QStringLiteral("/usr/bin/clockmark"), true, ours}} << false;
    QTest::newRow("younger copy starting at the same time")
        << QList<FakeProcess>{{15, QStringLiteral("/usr/bin/clockmark"), true, ours + 1}} << false;
    QTest::newRow("copy started in the same tick with a lower pid")
        << QList<FakeProcess>{{16, QStringLiteral("/usr/bin/clockmark"), true, ours}} << true;
    QTest::newRow("copy started in the same tick with a higher pid")
        << QList<FakeProcess>{{99, QStringLiteral("/usr/bin/clockmark"), true, ours}} << false;
}

void SingleInstanceTest::listing()
{
    QFETCH(QList<FakeProcess>, processes);
    QFETCH(bool, otherCopy);
    TempFolder proc;
    QDir().mkpath(proc.File(QStringLiteral("self")));
    for (const FakeProcess& process : processes)
        AddProcess(proc, process);

    ProcessCheckInput input;
    input.procRoot = proc.Path().toStdString();
    input.programName = "clockmark";
    input.ownPid = 77;
    input.ownStartTicks = 1000;
    QCOMPARE(FindOtherDesktopCopy(input), otherCopy);
}

void SingleInstanceTest::secondCopy_endsAtOnceWithoutTouchingAnything()
{
    // The program under a name of its own, so that no other run of Clockmark
    // on this machine takes part.
    TempFolder bin;
    const QString name = QStringLiteral("clockmark-single-%1").arg(getpid());
    const QString program = bin.File(name);
    QVERIFY(QFile::copy(QStringLiteral(CLOCKMARK_EXECUTABLE), program));
    QVERIFY(QFile::copy(QStringLiteral(CLOCKMARK_DESKTOP_MODULE),
                        bin.File(QStringLiteral("libclockmark-desktop.so"))));
    QVERIFY(QFile::copy(QStringLiteral(CLOCKMARK_SOUND_MODULE),
                        bin.File(QStringLiteral("libclockmark-sound.so"))));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);

    // Each copy that really starts punches at once.
    TempFolder data;
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
    WriteRegString("Data Path", data.Path());
    WriteRegDword("Auto IN Entry", 1);
    const QString dataFile = data.File(QStringLiteral("ClockmarkData.xml"));

    QProcess first;
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    QVERIFY2(WaitForFile(dataFile, 30000), "the first copy did not start");
    const QByteArray afterFirst = data.Read(QStringLiteral("ClockmarkData.xml"));
    QCOMPARE(afterFirst.count("<Time>"), 1);
    // The punch's sound brought the audio libraries in with the sound module.
    QTRY_VERIFY(MappedFiles(first.processId()).contains("/libclockmark-sound.so"));
    QVERIFY(MappedFiles(first.processId()).contains("/libQt6Multimedia.so"));

    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("/Automation")},
                                         QStringList{QStringLiteral("-Embedding")}}) {
        QProcess second;
        second.start(program, arguments);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(data.Read(QStringLiteral("ClockmarkData.xml")), afterFirst);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // The same program under another file name is another program.
    const QString other = bin.File(name + QStringLiteral("-other"));
    QVERIFY(QFile::copy(program, other));
    QFile::setPermissions(other, QFile::permissions(other) | QFile::ExeOwner);
    QProcess third;
    third.start(other, {});
    QVERIFY(third.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(data.Read(QStringLiteral("ClockmarkData.xml")).count("<Time>"), 2,
                              30000);
    QCOMPARE(third.state(), QProcess::Running);

    third.kill();
    first.kill();
    third.waitForFinished();
    first.waitForFinished();

    // A run that plays nothing never loads the audio libraries.
    QFile::remove(dataFile);
    WriteRegDword("Disable Sound", 1);
    QProcess silent;
    silent.start(program, {});
    QVERIFY2(WaitForFile(dataFile, 30000), "the program did not start");
    const QByteArray mapped = MappedFiles(silent.processId());
    QVERIFY(mapped.contains("/libclockmark-desktop.so"));
    QVERIFY(!mapped.contains("/libclockmark-sound.so"));
    QVERIFY(!mapped.contains("/libQt6Multimedia.so"));
    silent.kill();
    silent.waitForFinished();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"

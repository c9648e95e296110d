// Times the main window on a large data file, in one process:
//   start-up : constructing the window, its start-up and its first showing;
//   punch    : a click on the punch button until the day is saved;
//   floor    : write + fsync + rename (+ fsync of the folder) of the same
//              number of bytes in the same folder, the least a crash-safe
//              save of the whole file can cost.
// Usage: gui-punch-bench DATA_FILE [RUNS]   (runs offscreen unless told otherwise)
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CommandActions.h"
#include "Registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

struct Figures
{
    double min;
    double median;
    double p90;
};

Figures Summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[static_cast<std::size_t>(q * (ms.size() - 1) + 0.5)];
    };
    return {ms.front(), at(0.5), at(0.9)};
}

void Print(const char* name, const Figures& f, std::size_t runs)
{
    std::printf("%-9s runs=%-4zu min=%8.3f  median=%8.3f  p90=%8.3f  ms\n", name, runs, f.min,
                f.median, f.p90);
}

double SaveFloor(const QString& folder, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(folder + QStringLiteral("/floor.xml"));
    const QByteArray temporary = target + ".tmp";
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    qsizetype written = 0;
    while (fd >= 0 && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written,
                                  static_cast<std::size_t>(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.constData(), target.constData());
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui-punch-bench DATA_FILE [RUNS]\n");
        return 2;
    }
    QTemporaryDir work;
    // Settings of our own, set before Qt first looks for them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.filePath(QStringLiteral("config"))));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;

    const QString data = work.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]),
                     data + QStringLiteral("/ClockmarkData.xml"))) {
        std::fprintf(stderr, "gui-punch-bench: cannot copy %s\n", argv[1]);
        return 1;
    }
    WriteRegString("Data Path", data);
    // The sound starts after the save and is not part of what is measured.
    WriteRegDword("Disable Sound", 1);

    QElapsedTimer timer;
    timer.start();
    AppCore core;
    CCommandActions actions;
    CClockmarkDlg window(core, actions);
    window.InitDialog();
    window.show();
    QApplication::processEvents();
    const double startup = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    auto* punch = window.findChild<QPushButton*>(QStringLiteral("punchButton"));
    const QString file = data + QStringLiteral("/ClockmarkData.xml");
    std::vector<double> punches;
    std::vector<double> floors;
    for (int i = 0; i < runs; ++i) {
        const qint64 before = QFileInfo(file).size();
        timer.restart();
        punch->click();
        punches.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (QFileInfo(file).size() == before) {
            std::fprintf(stderr, "gui-punch-bench: punch %d did not save\n", i + 1);
            return 1;
        }
        QApplication::processEvents();
    }
    QFile saved(file);
    saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    for (int i = 0; i < runs; ++i)
        floors.push_back(SaveFloor(data, bytes));

    std::printf("file=%lld bytes, folder=%s\n", static_cast<long long>(bytes.size()),
                qPrintable(data));
    std::printf("start-up  %.3f ms (window made, started and shown, in process)\n", startup);
    const Figures p = Summarise(punches);
    const Figures f = Summarise(floors);
    Print("punch", p, punches.size());
    Print("floor", f, floors.size());
    std::printf("punch/floor median ratio %.2f\n", p.median / f.median);
    return 0;
}

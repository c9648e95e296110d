// Times the report window on a large data file, in one process (offscreen
// unless told otherwise), from the Report command until the window is
// painted with a month:
//   first  : the first report of the run, with the chart module loaded and
//            the chart made;
//   reopen : the window closed and opened again on the same month;
//   step   : a month back or forward with the window's own button;
//   year   : a whole year, once.
// Usage: gui-report-bench DATA_FILE [RUNS]
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "Desktop.h"
#include "Registry.h"
#include "ReportChartModule.h"
#include "ReportWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double Elapsed(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Until the window has been laid out and painted: the events of the showing,
// then a paint of the whole window now.
void Paint(QWidget* window)
{
    QApplication::processEvents();
    window->repaint();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui-report-bench DATA_FILE [RUNS]\n");
        return 2;
    }
    QTemporaryDir work;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.filePath(QStringLiteral("config"))));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    SetReportChartModuleFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));

    const QString data = work.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly) ||
        !QFile::copy(source.fileName(), data + QStringLiteral("/ClockmarkData.xml"))) {
        std::fprintf(stderr, "gui-report-bench: cannot copy %s\n", argv[1]);
        return 1;
    }
    // The month of the file's last day, a full month of punches.
    QDate last;
    const QString xml = QString::fromUtf8(source.readAll());
    QRegularExpressionMatchIterator dates =
        QRegularExpression(QStringLiteral("value=['\"](\\d{4}-\\d\\d-\\d\\d)")).globalMatch(xml);
    while (dates.hasNext())
        last = std::max(last, QDate::fromString(dates.next().captured(1), Qt::ISODate));
    WriteRegString("Data Path", data);
    WriteRegDword("Disable Sound", 1);

    AppCore core;
    CDesktop desktop(core);
    desktop.Start();
    desktop.Window().show();
    desktop.Window().ShowDay(last.addDays(-last.day() + 1).addDays(14));
    QApplication::processEvents();
    QAction* command = desktop.Actions().Action(CCommandActions::Command::Report);

    QElapsedTimer timer;
    timer.start();
    command->trigger();
    auto* report = desktop.Window().findChild<CReportWindow*>(QStringLiteral("reportWindow"));
    Paint(report);
    const double first = Elapsed(timer);
    if (!report->Chart())
        std::fprintf(stderr, "gui-report-bench: the chart module was not loaded\n");

    std::vector<double> reopen;
    std::vector<double> step;
    auto* back = report->findChild<QPushButton*>(QStringLiteral("backButton"));
    auto* forward = report->findChild<QPushButton*>(QStringLiteral("forwardButton"));
    for (int i = 0; i < runs; ++i) {
        report->close();
        QApplication::processEvents();
        timer.restart();
        command->trigger();
        Paint(report);
        reopen.push_back(Elapsed(timer));

        timer.restart();
        (i % 2 == 0 ? back : forward)->click();
        Paint(report);
        step.push_back(Elapsed(timer));
    }
    timer.restart();
    report->findChild<QComboBox*>(QStringLiteral("periodCombo"))->setCurrentIndex(2);
    Paint(report);
    const double year = Elapsed(timer);

    std::printf("month %s: %d rows\n", qPrintable(report->Period().Title()),
                report->Table()->rowCount());
    std::printf("first   %8.2f ms (module loaded, chart made)\n", first);
    std::printf("reopen  median %8.2f ms  min %8.2f  (runs %d)\n", Median(reopen),
                *std::min_element(reopen.begin(), reopen.end()), runs);
    std::printf("step    median %8.2f ms  min %8.2f  (runs %d)\n", Median(step),
                *std::min_element(step.begin(), step.end()), runs);
    std::printf("year    %8.2f ms (%d rows)\n", year, report->Table()->rowCount());
    return 0;
}

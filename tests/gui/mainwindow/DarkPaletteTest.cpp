// The windows on a dark palette, as a dark desktop theme (qt6ct's "darker")
// gives it: links, the report's greyed days and warnings, its chart, the
// export sheet's layout pictures and the IN and OUT icons all stand out
// from the dark background, and the icons are sharp at twice the scale.
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CommandActions.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "PaletteColors.h"
#include "ProgramIcons.h"
#include "ReportChartModule.h"
#include "ReportWindow.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The colours of qt6ct's "darker" scheme; its links keep the light theme's
// blue.
QPalette DarkPalette()
{
    QPalette palette;
    // Each call without a colour group sets the role for active, inactive and disabled widgets
    // alike.
    palette.setColor(QPalette::Window, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x2e, 0x2e, 0x2e));
    palette.setColor(QPalette::AlternateBase, QColor(0x4a, 0x4a, 0x4a));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Button, QColor(0x48, 0x48, 0x48));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Mid, QColor(0x70, 0x70, 0x70));
    palette.setColor(QPalette::Midlight, QColor(0x5a, 0x5a, 0x5a));
    // Must come after the plain Text line above, which sets the disabled group too and would
    // overwrite this. By the WCAG formula this grey is about 1.7 to 1 on Base and 1.1 to 1 on
    // AlternateBase, so report text drawn in it would miss the 3 to 1 asked below.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    // About 1.1 to 1 on Base and 1.2 to 1 on Window by the WCAG formula: links pass the 4.5 asked
    // below only if WithReadableLinks changes them.
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xc0));
    palette.setColor(QPalette::LinkVisited, QColor(0x50, 0x00, 0x80));
    return palette;
}

} // namespace

// Qt Test runs init and cleanup around each test, so every test gets the dark palette and a fresh
// fixture, and the application's own palette comes back after it.
class DarkPaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void links_readOnWindowsAndBases();
    void inAndOutIcons_standOutFromADarkBackground();
    void reportAndExportPreview_followThePalette();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
    // The application's palette from before init; cleanup restores it, and the links test uses it
    // as its light case.
    QPalette m_before;
};

void DarkPaletteTest::init()
{
    SetReportChartModuleFolder(QFileInfo(QStringLiteral(CLOCKMARK_REPORT_CHART_MODULE)).path());
    m_before = QApplication::palette();
    // Set before any window exists, so the windows are built with the dark colours, and after
    // m_before has been read, or the old palette would be lost.
    QApplication::setPalette(DarkPalette());
    m_fixture = std::make_unique<MainWindowFixture>();
}

void DarkPaletteTest::cleanup()
{
    // The window goes before the fixture that started it.
    m_window.reset();
    m_fixture.reset();
    QApplication::setPalette(m_before);
}

void DarkPaletteTest::links_readOnWindowsAndBases()
{
    // Taken from the running application, not built here: the last check holds only if its links
    // already read well.
    const QPalette light = m_before;
    for (const QPalette& palette : {DarkPalette(), light}) {
        const QPalette readable = WithReadableLinks(palette);
        for (const QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited}) {
            // 4.5 to 1 is the WCAG minimum for normal text; both backgrounds are tried because a
            // link may stand on either.
            QVERIFY(ContrastRatio(readable.color(role), readable.color(QPalette::Window)) >= 4.5);
            QVERIFY(ContrastRatio(readable.color(role), readable.color(QPalette::Base)) >= 4.5);
        }
    }
    // A palette whose links read already keeps them.
    QCOMPARE(WithReadableLinks(light).color(QPalette::Link), light.color(QPalette::Link));
}

void DarkPaletteTest::inAndOutIcons_standOutFromADarkBackground()
{
    const QColor background = DarkPalette().color(QPalette::Base);
    for (const int icon : {IDI_IN, IDI_OUT}) {
        // Drawn from the drawing at every scale: the list's 16 px icon is 32
        // real pixels at 2x, not 16 blown up.
        QCOMPARE(ProgramIcon(icon).pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
        for (const int size : {16, 32}) {
            QImage image(size, size, QImage::Format_ARGB32);
            // Filled first, so that transparent parts of the icon show the background and count as
            // no contrast.
            image.fill(background);
            QPainter painter(&image);
            ProgramIcon(icon).paint(&painter, image.rect());
            painter.end();
            // The doorway's frame along the top, beside the arrow's tip.
            const int from = icon == IDI_IN ? size * 13 / 16 : 0;
            // The columns looked at, for IN the right end and for OUT the left: at 16 px 13 to 15
            // and 0 to 3, at 32 px 26 to 31 and 0 to 7. The rows are 0 to 1 and 0 to 2.
            const int to = icon == IDI_IN ? size : size * 4 / 16;
            // 1 is the contrast of a colour with itself, the lowest there is. One pixel that
            // stands out is enough, as edges may be blended.
            double brightest = 1;
            for (int x = from; x < to; ++x) {
                for (int y = 0; y <= size / 16; ++y)
                    brightest =
                        std::max(brightest, ContrastRatio(image.pixelColor(x, y), background));
            }
            QVERIFY2(
                brightest >= 3,
                qPrintable(
                    QStringLiteral("icon %1 at %2 px: %3").arg(icon).arg(size).arg(brightest)));
        }
    }
}

void DarkPaletteTest::reportAndExportPreview_followThePalette()
{
    // A short day, then days still to come in the week on show.
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00")}}});
    m_fixture->Clock().Set(OnTestDay(14, 0));
    m_window = m_fixture->StartWindow();
    const QPalette dark = m_window->palette();

    m_window.Desktop().Actions().Action(CCommandActions::Command::Report)->trigger();
    auto* report = m_window->findChild<CReportWindow*>(QStringLiteral("reportWindow"));
    QVERIFY(report);
    QTRY_VERIFY(report->isVisible());
    auto* table = report->findChild<QTableWidget*>(QStringLiteral("reportTable"));
    // Counts the rows checked, so that a table without later days fails instead of passing
    // unchecked.
    int future = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* item = table->item(row, 0);
        const QDate date = QDate::fromString(item->text(), Qt::ISODate);
        if (!date.isValid() || date <= QDate(2024, 3, 13))
            continue;
        ++future;
        const QColor text = item->foreground().color();
        // The text must read on both colours, as alternating rows may use either.
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase})
            QVERIFY2(ContrastRatio(text, dark.color(role)) >= 3,
                     qPrintable(item->text() + u' ' + text.name()));
    }
    QVERIFY(future > 0);
    auto* chart = qobject_cast<QChartView*>(report->Chart());
    QVERIFY2(chart, "the chart module was not loaded");
    QCOMPARE(chart->chart()->backgroundBrush().color(), dark.color(QPalette::Base));
    report->close();

    // The export sheet's pictures of the two layouts.
    bool checked = false;
    // Queued before the action is triggered, so it runs in the first event loop that comes: the
    // sheet's own if the action blocks until it closes, otherwise the one in QTRY_VERIFY.
    QTimer::singleShot(0, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* sheet = qobject_cast<QDialog*>(top);
            if (!sheet || !sheet->isVisible() || top == m_window.get())
                continue;
            for (const char* name : {"columnPicture", "rowPicture"}) {
                auto* picture = sheet->findChild<QLabel*>(QLatin1String(name));
                QVERIFY(picture);
                const QImage image = picture->pixmap().toImage();
                // Two pixels in from the bottom right corner, where the picture shows its plain
                // background.
                QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2),
                         dark.color(QPalette::Base));
            }
            checked = true;
            // Closes the sheet without accepting it, so the test goes on without an export.
            sheet->reject();
            return;
        }
    });
    m_window.Desktop().Actions().Action(CCommandActions::Command::Export)->trigger();
    QTRY_VERIFY(checked);
}

QTEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"

#define QTEST_QPA_MOUSE_HANDLING
#include "MainWindowFixture.h"

#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CommandActions.h"
#include "CXmlDataHandler.h"
#include "ProgramIcons.h"
#include "Registry.h"
#include "TimeText.h"

#include <QSettings>
#include <QTest>
#include <QTreeWidget>

MainWindowFixture::MainWindowFixture() : m_clock(std::make_unique<FakeClock>(OnTestDay(9, 0)))
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
    WriteRegString("Data Path", m_data.Path());
}

MainWindowFixture::~MainWindowFixture()
{
    m_actions.clear();
    m_cores.clear();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Clockmark")).clear();
}

void MainWindowFixture::SetSetting(const char* name, int value)
{
    WriteRegDword(name, static_cast<std::uint32_t>(value));
}

void MainWindowFixture::WriteData(const QList<std::pair<QString, QStringList>>& days) const
{
    QByteArray xml = "<TimeList>";
    for (const auto& [day, times] : days) {
        xml += "<Date value='" + day.toUtf8() + "'>";
        for (const QString& time : times)
            xml += "<Time>" + time.toUtf8() + "</Time>";
        xml += "</Date>";
    }
    xml += "</TimeList>";
    m_data.Write(QStringLiteral("ClockmarkData.xml"), xml);
}

QStringList MainWindowFixture::StoredTimes(const QString& dayKey) const
{
    CXmlDataHandler handler(m_data.Path());
    QStringList times;
    Moment moment = 0;
    if (!handler.GetFirstTime(dayKey.toStdString(), moment))
        return times;
    do
        times << QString::fromStdString(FormatClock(moment));
    while (handler.GetNextTime(moment));
    return times;
}

std::unique_ptr<CClockmarkDlg> MainWindowFixture::StartWindow()
{
    CMainTimers::Periods periods;
    periods.clock = std::chrono::milliseconds(20);
    periods.dayChange = std::chrono::milliseconds(20);
    periods.balance = std::chrono::milliseconds(20);
    periods.fileWatch = std::chrono::milliseconds(20);
    m_cores.push_back(std::make_unique<AppCore>(periods));
    m_actions.push_back(std::make_unique<CCommandActions>());
    auto window = std::make_unique<CClockmarkDlg>(*m_cores.back(), *m_actions.back());
    window->InitDialog();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("main window did not become active");
    return window;
}

Moment OnTestDay(int hour, int minute)
{
    return MakeMoment(2024, 3, 13, hour, minute, 0);
}

QStringList Rows(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1);
    return rows;
}

QPoint RowCentre(const QTreeWidget* list, int row)
{
    return list->visualItemRect(list->topLevelItem(row)).center();
}

void ClickRow(QTreeWidget* list, int row, bool right)
{
    QTest::mouseClick(list->viewport(), right ? Qt::RightButton : Qt::LeftButton, {},
                      RowCentre(list, row));
}

bool ShowsIcon(const QIcon& shown, int resourceId)
{
    return !shown.isNull() &&
           shown.pixmap(16, 16).toImage() == ProgramIcon(resourceId).pixmap(16, 16).toImage();
}

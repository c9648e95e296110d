// The time dialog driven as a user would: it opens on the caller's time, only
// OK hands a time back, on the caller's date unless the computer's time was
// taken.
#include "TimeDlg.h"

#include "DialogOwner.h"
#include "FakeClock.h"
#include "TestHome.h"
#include "TimeEdit.h"
#include "TimeText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

namespace {

// Finds the button by its object name, so the names passed here must match those the dialog gives
// its children; findChild returns null when nothing matches.
QPushButton* ButtonOf(CTimeDlg* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Clicks through the window system, where a modal dialog would block the click.
void ClickAsTheUser(QPushButton* button)
{
    QWidget* window = button->window();
    // The window handle exists only once the window has been created on screen, so show it first.
    // The handle takes positions in window coordinates, which is why the button's centre is mapped
    // to the window.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

// The type and the object name must both match: a child called timeEdit that is not a QTimeEdit
// would not be found.
QTimeEdit* PickerOf(CTimeDlg* dialog)
{
    return dialog->findChild<QTimeEdit*>(QStringLiteral("timeEdit"));
}

} // namespace

// RunModeless returns only after the dialog has closed, so each test that runs the dialog first
// sets a shown hook, which plays the user while the call is waiting. The result is then read from
// the return value, 1 for OK and 2 for a dialog declined, and from the caller's Moment.
class TimeDlgTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again before every data row, so no case
    // sees the clock or zone of another.
    void init()
    {
        // The zone comes first, so that the moments below are made under it.
        m_zone = std::make_unique<ScopedTimeZone>("Europe/Berlin");
        // The clock differs from m_evening in both date and time, so a result shows which of the
        // two it came from.
        m_clock = std::make_unique<FakeClock>(MakeMoment(2024, 5, 2, 9, 41, 0));
        m_evening = MakeMoment(2024, 3, 12, 17, 30, 0);
    }

    // Runs even when a check has failed and left the test early. The hook and the owner are global
    // and may refer to locals of the finished test, so both are cleared before the next one.
    void cleanup()
    {
        CTimeDlg::SetShownHook(nullptr);
        SetDialogOwner(nullptr);
        m_clock.reset();
        m_zone.reset();
    }

    void opens_onTheCallersTime_withEmptyPromptAndTheTemplatesLook()
    {
        // The dialog writes its result into the caller's variable, so it gets a copy and m_evening
        // stays as the value to compare with.
        Moment moment = m_evening;
        CTimeDlg dialog(moment);
        QCOMPARE(PickerOf(&dialog)->time(), QTime(17, 30));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("timePrompt"))->text(), QString());
        QCOMPARE(dialog.Prompt(), QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Specify New Time"));
        QCOMPARE(dialog.windowType(), Qt::Tool);
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("timeIcon"))->pixmap().isNull());
        QCOMPARE(ButtonOf(&dialog, "computerTimeButton")->text(),
                 QStringLiteral("Get Computer Time"));

        dialog.SetPrompt(QStringLiteral("Select a new time for this entry"));
        dialog.SetIcon(135);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("timePrompt"))->text(),
                 QStringLiteral("Select a new time for this entry"));
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("timeIcon"))->pixmap().isNull());
    }

    void ok_afterEditing_givesTheNewTimeOnTheOriginalDate()
    {
        Moment moment = m_evening;
        CTimeDlg dialog(moment);
        CTimeDlg::SetShownHook([](CTimeDlg* shown) {
            QTimeEdit* picker = PickerOf(shown);
            // With a section selected, the typed digits replace it: 17:30 becomes 09:30 here and
            // 09:15 after the minutes.
            picker->setSelectedSection(QDateTimeEdit::HourSection);
            QTest::keyClicks(picker, QStringLiteral("09"));
            picker->setSelectedSection(QDateTimeEdit::MinuteSection);
            QTest::keyClicks(picker, QStringLiteral("15"));
            QTest::mouseClick(ButtonOf(shown, "okButton"), Qt::LeftButton);
        });
        QCOMPARE(dialog.RunModeless(), 1);
        // The date is still 12 March although the fake clock stands at 2 May, so only the time was
        // replaced.
        QCOMPARE(QString::fromStdString(FormatMoment(moment, "%Y-%m-%d %H:%M")),
                 QStringLiteral("2024-03-12 09:15"));
        QVERIFY(!dialog.isVisible());
    }

    // "17:30" typed as a user types it gives 17:30 wherever the cursor was
    // put first; the picker has no seconds, and a changed time has none.
    void typingAWholeTime_givesThatTimeWhereverTheCursorStood_data()
    {
        QTest::addColumn<int>("section"); // selected first; NoSection: a bare cursor
        QTest::addColumn<int>("cursor");  // where the bare cursor stands
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The columns are declared as int, and a row's values must match the column type exactly,
        // hence this int and the casts below.
        const int none = QDateTimeEdit::NoSection;
        QTest::newRow("hours selected") << int(QDateTimeEdit::HourSection) << 0 << "17:30"
                                        << "17:30:00";
        QTest::newRow("minutes selected") << int(QDateTimeEdit::MinuteSection) << 0 << "17:30"
                                          << "17:30:00";
        QTest::newRow("cursor at the start") << none << 0 << "17:30"
                                             << "17:30:00";
        QTest::newRow("cursor inside the hours") << none << 1 << "17:30"
                                                 << "17:30:00";
        // In "09:41" position 3 is just after the colon and position 5 is the end of the text.
        QTest::newRow("cursor at the minutes") << none << 3 << "17:30"
                                               << "17:30:00";
        QTest::newRow("cursor at the end") << none << 5 << "17:30"
                                           << "17:30:00";
        QTest::newRow("one-digit hour") << none << 5 << "9:05"
                                        << "09:05:00";
        QTest::newRow("seconds typed out of habit") << none << 0 << "17:30:15"
                                                    << "17:30:00";
        // Typing the hour and colon restarts the minutes at 00 instead of keeping the old 41.
        QTest::newRow("stopped after the hours") << int(QDateTimeEdit::MinuteSection) << 0 << "17:"
                                                 << "17:00:00";
        // Two digits without a colon change just the selected minutes, so the hour stays 9, while
        // the 12 seconds are dropped because the time has changed.
        QTest::newRow("minutes only, as the field does")
            << int(QDateTimeEdit::MinuteSection) << 0 << "45"
            << "09:45:00";
        QTest::newRow("the time it had keeps its seconds")
            << int(QDateTimeEdit::HourSection) << 0 << "9:41"
            << "09:41:12";
    }

    void typingAWholeTime_givesThatTimeWhereverTheCursorStood()
    {
        QFETCH(int, section);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The 12 seconds, which the field does not show, reveal whether OK kept the moment or
        // rebuilt it.
        Moment moment = MakeMoment(2024, 3, 12, 9, 41, 12);
        CTimeDlg dialog(moment);
        QString shown;
        CTimeDlg::SetShownHook([&](CTimeDlg* opened) {
            QTimeEdit* picker = PickerOf(opened);
            QCOMPARE(picker->text(), QStringLiteral("09:41"));
            picker->setFocus();
            if (section != QDateTimeEdit::NoSection)
                picker->setSelectedSection(QDateTimeEdit::Section(section));
            else
                picker->findChild<QLineEdit*>()->setCursorPosition(cursor);
            QTest::keyClicks(picker, typed);
            // Read before OK is clicked, so this is the text the user would see while still
            // typing.
            shown = picker->text();
            QTest::mouseClick(ButtonOf(opened, "okButton"), Qt::LeftButton);
        });
        QCOMPARE(dialog.RunModeless(), 1);
        // The first five characters of the stored time are what the field shows: "09:41:12" gives
        // "09:41".
        QCOMPARE(shown, stored.left(5));
        QCOMPARE(QString::fromStdString(FormatMoment(moment, "%Y-%m-%d %H:%M:%S")),
                 QStringLiteral("2024-03-12 ") + stored);
    }

    // Whatever the locale writes, the field shows the 24-hour HH:MM of every
    // entry in the list.
    void theFormatIsHoursAndMinutesInEveryLocale()
    {
        for (const char* name : {"C", "en_US", "fi_FI", "de_DE", "fr_FR"}) {
            // A widget takes the default locale when it is constructed, so this has to come before
            // the field.
            QLocale::setDefault(QLocale(QString::fromLatin1(name)));
            CTimeEdit field;
            field.setTime(QTime(12, 30));
            QCOMPARE(field.displayFormat(), QStringLiteral("HH:mm"));
            QCOMPARE(field.text(), QStringLiteral("12:30"));
        }
        // The default locale is process-wide, so it is put back for the tests that follow.
        QLocale::setDefault(QLocale::c());
    }

    void declined_leavesTheCallersMoment_data()
    {
        QTest::addColumn<bool>("takeComputerTime");
        QTest::addColumn<QString>("how");
        // Three ways of declining, each with and without taking the computer's time first, make
        // six rows.
        for (const char* how : {"Cancel", "Escape", "close box"}) {
            QTest::addRow("%s", how) << false << QString::fromLatin1(how);
            QTest::addRow("Get Computer Time, %s", how) << true << QString::fromLatin1(how);
        }
    }

    void declined_leavesTheCallersMoment()
    {
        QFETCH(bool, takeComputerTime);
        QFETCH(QString, how);
        Moment moment = m_evening;
        CTimeDlg dialog(moment);
        QTime shownAfterTaking;
        CTimeDlg::SetShownHook([&](CTimeDlg* shown) {
            if (takeComputerTime) {
                QTest::mouseClick(ButtonOf(shown, "computerTimeButton"), Qt::LeftButton);
                shownAfterTaking = PickerOf(shown)->time();
            }
            if (how == QStringLiteral("Cancel"))
                QTest::mouseClick(ButtonOf(shown, "cancelButton"), Qt::LeftButton);
            else if (how == QStringLiteral("Escape"))
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
        });
        QCOMPARE(dialog.RunModeless(), 2);
        // Taking the computer's time changes the picker alone; without OK the caller's moment
        // stays as it was.
        QCOMPARE(moment, m_evening);
        // Shows that the button did work, so the unchanged moment is not merely the result of a
        // click that missed.
        if (takeComputerTime)
            QCOMPARE(shownAfterTaking, QTime(9, 41));
    }

    void ok_afterGetComputerTime_givesTheCurrentMoment()
    {
        Moment moment = m_evening;
        CTimeDlg dialog(moment);
        dialog.SetPrompt(QStringLiteral("When?"));
        QString promptAfterTaking;
        CTimeDlg::SetShownHook([&](CTimeDlg* shown) {
            QTest::mouseClick(ButtonOf(shown, "computerTimeButton"), Qt::LeftButton);
            promptAfterTaking = shown->findChild<QLabel*>(QStringLiteral("timePrompt"))->text();
            QTest::mouseClick(ButtonOf(shown, "okButton"), Qt::LeftButton);
        });
        QCOMPARE(dialog.RunModeless(), 1);
        // The whole moment is compared, so the date must have moved to 2 May too, unlike after a
        // plain edit.
        QCOMPARE(moment, m_clock->Now());
        QCOMPARE(promptAfterTaking, QStringLiteral("When?"));
    }

    void whileTheTimeDialogWaits_theMainWindowKeepsWorking()
    {
        // Declared before the dialog and therefore destroyed after it, so the owner outlives the
        // dialog it owns.
        QWidget mainWindow;
        auto* punch = new QPushButton(QStringLiteral("Punch IN"), &mainWindow);
        int punches = 0;
        connect(punch, &QPushButton::clicked, this, [&] { ++punches; });
        mainWindow.resize(300, 200);
        mainWindow.show();
        // The click below goes through the native window, which must be on screen by then.
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        SetDialogOwner(&mainWindow);

        Moment moment = m_evening;
        CTimeDlg dialog(moment);
        CTimeDlg::SetShownHook([&](CTimeDlg* shown) {
            ClickAsTheUser(punch);
            QTest::mouseClick(ButtonOf(shown, "cancelButton"), Qt::LeftButton);
        });
        QCOMPARE(dialog.RunModeless(), 2);
        // The click was made while the dialog was still open, so a count of 1 means the main
        // window received it.
        QCOMPARE(punches, 1);
        QVERIFY(!dialog.isModal());
    }

private:
    std::unique_ptr<ScopedTimeZone> m_zone;
    std::unique_ptr<FakeClock> m_clock;
    Moment m_evening = 0;
};

QTEST_MAIN(TimeDlgTest)
#include "TimeDlgTest.moc"

// The question dialog driven as a user would: its three button sets, Escape
// and the close box, its texts and icon, and a main window that keeps working
// while a question waits.
#include "QuestionDlg.h"

#include "DialogOwner.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {

// The ways a user can end a question. The data rows pair each button set with some of them and
// Perform carries them out.
enum class Action
{
    Button1,
    Button2,
    Enter,
    Escape,
    CloseBox,
};

// Called from the shown hook, while AskQuestion is still waiting for its answer. Any of these
// actions may end that wait, so a test reads what it needs from the dialog beforehand.
void Perform(CQuestionDlg* dialog, Action action)
{
    switch (action) {
    case Action::Button1:
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
        break;
    case Action::Button2:
        QTest::mouseClick(dialog->Button(CQuestionDlg::IDCANCEL), Qt::LeftButton);
        break;
    case Action::Enter:
        // The key goes to the dialog and not to a button, so the test depends on the dialog itself
        // turning Enter into button one.
        QTest::keyClick(dialog, Qt::Key_Return);
        break;
    case Action::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Action::CloseBox:
        dialog->close();
        break;
    }
}

// Clicks through the window system, where a modal dialog would block the click.
void ClickAsTheUser(QPushButton* button)
{
    // The native window must exist already, so callers show it first. The position is in window
    // coordinates: an 80 by 24 button at (10, 20) has its centre at (39, 11) and is clicked at
    // (49, 31).
    QWidget* window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

// A label that can't be found gives a marker text, so the comparison fails with a readable message
// instead of following a null pointer.
QString LabelText(CQuestionDlg* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

// Lets both enums serve as test data columns. The macro belongs at global scope, which is why it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QuestionKind)

class QuestionDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after each test and each data row. The hooks capture locals by reference and the
        // owner is often a local window, so neither may stay registered once the test function has
        // returned.
        CQuestionDlg::SetShownHook(nullptr);
        SetDialogOwner(nullptr);
    }

    void buttonSets_answerTrueOnlyForButtonOne_data()
    {
        QTest::addColumn<QuestionKind>("kind");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("button1");
        QTest::addColumn<QString>("button2"); // empty: hidden
        QTest::addColumn<bool>("answer");

        const QString ok = QStringLiteral("OK");
        const QString yes = QStringLiteral("Yes");
        const QString no = QStringLiteral("No");
        const QString snooze = QStringLiteral("Snooze");
        QTest::newRow("OkOnly, OK")
            << QuestionKind::OkOnly << Action::Button1 << ok << QString() << true;
        QTest::newRow("OkOnly, Enter")
            << QuestionKind::OkOnly << Action::Enter << ok << QString() << true;
        // With a single button there is still a difference between confirming and dismissing:
        // Escape must answer false although only OK is offered.
        QTest::newRow("OkOnly, Escape")
            << QuestionKind::OkOnly << Action::Escape << ok << QString() << false;
        QTest::newRow("OkOnly, close box")
            << QuestionKind::OkOnly << Action::CloseBox << ok << QString() << false;
        QTest::newRow("YesNo, Yes") << QuestionKind::YesNo << Action::Button1 << yes << no << true;
        QTest::newRow("YesNo, No") << QuestionKind::YesNo << Action::Button2 << yes << no << false;
        QTest::newRow("YesNo, Escape")
            << QuestionKind::YesNo << Action::Escape << yes << no << false;
        QTest::newRow("OkSnooze, OK")
            << QuestionKind::OkSnooze << Action::Button1 << ok << snooze << true;
        // Snooze sits on the second button, so it gives the caller the same false as Escape or the
        // close box.
        QTest::newRow("OkSnooze, Snooze")
            << QuestionKind::OkSnooze << Action::Button2 << ok << snooze << false;
        QTest::newRow("OkSnooze, Escape")
            << QuestionKind::OkSnooze << Action::Escape << ok << snooze << false;
        QTest::newRow("OkSnooze, close box")
            << QuestionKind::OkSnooze << Action::CloseBox << ok << snooze << false;
    }

    void buttonSets_answerTrueOnlyForButtonOne()
    {
        QFETCH(QuestionKind, kind);
        QFETCH(Action, action);
        QFETCH(QString, button1);
        QFETCH(QString, button2);
        QFETCH(bool, answer);

        // The starting values are the failing ones. If the hook never ran, the count would stay 0
        // and the modal flag true.
        int shown = 0;
        bool modal = true;
        QString shown1;
        QString shown2;
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            ++shown;
            // The flag clears only when the dialog is both modeless and already visible at the
            // time the hook runs.
            modal = dialog->isModal() || !dialog->isVisible();
            shown1 = dialog->Button(CQuestionDlg::IDOK)->text();
            QPushButton* second = dialog->Button(CQuestionDlg::IDCANCEL);
            // A hidden button may still carry a text, so it is reported as empty to match the
            // empty column in the data rows.
            shown2 = second->isVisible() ? second->text() : QString();
            // This comes last because it answers the question; the state above has to be read
            // while the dialog is still open.
            Perform(dialog, action);
        });
        // The call returns only once the hook has answered, so the captured locals are filled in
        // before the checks below.
        QCOMPARE(AskQuestion(QStringLiteral("Go on?"), QStringLiteral("Question"), 167, kind),
                 answer);
        QCOMPARE(shown, 1);
        QVERIFY(!modal);
        QCOMPARE(shown1, button1);
        QCOMPARE(shown2, button2);
    }

    void texts_areShownExactlyAsPassed()
    {
        // Each piece would show a different kind of processing: the percent sequences a formatting
        // call, the tags rich text, and the ampersand an escape or shortcut marker.
        const QString message = QStringLiteral("100% done, %s %d %n\n<b>not bold</b> & more");
        QString title;
        QString shownMessage;
        // Starts on a value other than the expected one, so the check proves that the hook read
        // the label. With AutoText, Qt could take the tags in the message for markup.
        Qt::TextFormat format = Qt::AutoText;
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            title = dialog->windowTitle();
            shownMessage = LabelText(dialog, "questionMessage");
            format = dialog->findChild<QLabel*>(QStringLiteral("questionMessage"))->textFormat();
            dialog->accept();
        });

        AskQuestion(message, QStringLiteral("50% off"), 166, QuestionKind::OkOnly);
        QCOMPARE(shownMessage, message);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(title, QStringLiteral("50% off"));

        // The same hook is still set and overwrites the title. An empty title falls back to
        // "Dialog".
        AskQuestion(message, QString(), 166, QuestionKind::OkOnly);
        QCOMPARE(title, QStringLiteral("Dialog"));
    }

    void icon_isTheCallersPicture_orEmptyForAnUnknownNumber()
    {
        QSize iconSize;
        bool hasIcon = false;
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            const QPixmap pixmap =
                dialog->findChild<QLabel*>(QStringLiteral("questionIcon"))->pixmap();
            hasIcon = !pixmap.isNull();
            // The size is taken in device-independent pixels, so a 64-pixel pixmap at a scale
            // factor of 2 still counts as 32 by 32.
            iconSize = pixmap.deviceIndependentSize().toSize();
            dialog->accept();
        });

        QVERIFY(AskQuestion(QStringLiteral("Removed."), QString(), 131, QuestionKind::OkOnly));
        QVERIFY(hasIcon);
        QCOMPARE(iconSize, QSize(32, 32));

        // The question is still asked without a picture.
        QVERIFY(AskQuestion(QStringLiteral("Removed."), QString(), 4242, QuestionKind::OkOnly));
        // The first question left this flag true, so false shows that the hook ran again and found
        // no picture.
        QVERIFY(!hasIcon);
    }

    void whileAQuestionWaits_theMainWindowKeepsWorking()
    {
        QWidget mainWindow;
        auto* punch = new QPushButton(QStringLiteral("Punch IN"), &mainWindow);
        int punches = 0;
        connect(punch, &QPushButton::clicked, this, [&] { ++punches; });
        mainWindow.resize(300, 200);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        SetDialogOwner(&mainWindow);

        // The answer comes only after the main window's timer has run a few times.
        int ticks = 0;
        // Becomes null if the dialog is destroyed, so a late tick finds nothing to click.
        QPointer<CQuestionDlg> question;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] {
            // The click on the fifth tick ends the wait. No event loop runs in this test after
            // that, so the count is still exactly 5 when it is checked.
            if (++ticks == 5 && question)
                QTest::mouseClick(question->Button(CQuestionDlg::IDCANCEL), Qt::LeftButton);
        });
        QWidget* parent = nullptr;
        // This hook doesn't answer the question. It clicks the main window and starts the timer,
        // so the test finishes only if the wait inside AskQuestion keeps handling events.
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            question = dialog;
            parent = dialog->parentWidget();
            ClickAsTheUser(punch);
            timer.start();
        });

        QVERIFY(!AskQuestion(QStringLiteral("Remove?"), QString(), 131, QuestionKind::YesNo));
        // The registered owner is expected to become the dialog's parent widget.
        QCOMPARE(parent, &mainWindow);
        QCOMPARE(punches, 1);
        QCOMPARE(ticks, 5);
    }

    void askedFromAModalDialog_theQuestionCanBeAnswered()
    {
        QWidget mainWindow;
        mainWindow.resize(400, 300);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        SetDialogOwner(&mainWindow);
        QDialog sheet(&mainWindow);
        // Modality has to be set before the sheet is shown, since Qt ignores a change on a visible
        // window.
        sheet.setWindowModality(Qt::ApplicationModal);
        sheet.resize(300, 200);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));

        QPointer<CQuestionDlg> question;
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            question = dialog;
            ClickAsTheUser(dialog->Button(CQuestionDlg::IDOK));
            // A click the modal sheet swallowed must not leave the test waiting.
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        });
        // A true answer proves the click arrived, because the fallback rejects the dialog and
        // would give false.
        QVERIFY(AskQuestion(QStringLiteral("Import now?"), QString(), 167, QuestionKind::YesNo));
    }

    void dialog_isCentredOverItsOwner_orTheScreenWhenTheOwnerIsHidden()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(40, 60, 500, 400);
        SetDialogOwner(&mainWindow);
        QPoint centre;
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            centre = dialog->geometry().center();
            dialog->reject();
        });

        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        AskQuestion(QStringLiteral("Where am I?"), QString(), 166, QuestionKind::OkOnly);
        // The distance is the horizontal plus the vertical offset: 2 and 2 pixels pass, 3 and 2 do
        // not. This leaves room for rounding.
        QVERIFY((centre - mainWindow.frameGeometry().center()).manhattanLength() <= 4);

        // The window stays registered as owner while hidden, so this exercises the fallback to the
        // usable area of its screen.
        mainWindow.hide();
        AskQuestion(QStringLiteral("Where am I?"), QString(), 166, QuestionKind::OkOnly);
        const QRect area = mainWindow.screen()->availableGeometry();
        QVERIFY((centre - area.center()).manhattanLength() <= 4);
    }

    void ownerDestroyedWhileWaiting_countsAsDeclined()
    {
        // Created on the heap because the hook deletes it. The dialog is a child of its owner and
        // dies with it while AskQuestion is still waiting, so the call must return false without
        // touching the dialog again.
        auto* mainWindow = new QWidget;
        mainWindow->resize(300, 200);
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
        SetDialogOwner(mainWindow);
        CQuestionDlg::SetShownHook([&](CQuestionDlg*) { delete mainWindow; });
        QVERIFY(!AskQuestion(QStringLiteral("Still there?"), QString(), 167, QuestionKind::YesNo));
    }

    void askedFromAnotherThread_theDialogRunsOnTheGuiThread()
    {
        bool onGuiThread = false;
        CQuestionDlg::SetShownHook([&](CQuestionDlg* dialog) {
            onGuiThread =
                QThread::currentThread() == qApp->thread() && dialog->thread() == qApp->thread();
            QTest::mouseClick(dialog->Button(CQuestionDlg::IDOK), Qt::LeftButton);
        });
        // -1 means no answer yet, which keeps it apart from 0 for declined and 1 for accepted. It
        // is atomic because the worker writes it while the GUI thread polls it.
        std::atomic<int> answer = -1;
        std::thread worker([&] {
            answer =
                AskQuestion(QStringLiteral("Punch IN now?"), QString(), 130, QuestionKind::OkSnooze)
                    ? 1
                    : 0;
        });
        // Polling here also runs the GUI event loop, which the dialog needs in order to appear and
        // be answered. Joining the worker first would block this thread while the worker waits for
        // it.
        QTRY_COMPARE(answer.load(), 1);
        worker.join();
        QVERIFY(onGuiThread);
    }

    void setTopmost_keepsPlaceAndShows()
    {
        // Here the dialog serves as a progress box, without AskQuestion. It isn't shown
        // explicitly, so the first SetTopmost call has to make it visible.
        CQuestionDlg progress;
        progress.SetCaption(QStringLiteral("Exporting data"));
        progress.SetMessage(QStringLiteral("Exporting time data to text file...."));
        progress.SetIcon(166);
        progress.Button(CQuestionDlg::IDCANCEL)->hide();
        progress.Button(CQuestionDlg::IDOK)->setText(QStringLiteral("Cancel"));

        QVERIFY(progress.SetTopmost(true));
        QVERIFY(progress.isVisible());
        QVERIFY(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QPoint position = progress.pos();

        // Qt hides a visible window when its window flags are set anew, so visibility is checked
        // again after this second change, and the position is compared with the one noted before
        // it.
        QVERIFY(progress.SetTopmost(false));
        QVERIFY(progress.isVisible());
        QVERIFY(!progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(progress.pos(), position);
    }
};

QTEST_MAIN(QuestionDlgTest)
#include "QuestionDlgTest.moc"

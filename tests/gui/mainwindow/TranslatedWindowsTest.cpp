// Every window in English, and in German and French, the languages whose
// words run longest, at 1x and (as TranslatedWindowsTest2x) at 2x scale:
// the main window, then each window its commands open (settings sheet with
// every page, export sheet, report window, day off, the time dialog, About),
// each at its default size, with no text cut short. A label, button, group
// title, tab or column heading that is narrower than its text needs is
// reported by name and text.
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CommandActions.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "ProgramTranslation.h"
#include "QuestionDlg.h"
#include "ReportChartModule.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>

namespace {

// One line for a failure message. Widgets without an object name are given by their class, and
// line breaks in the text are flattened so that the entry stays on one line.
QString Describe(const QWidget* widget, const QString& text, int has, int needs)
{
    return QStringLiteral("%1 \"%2\" (%3 px, needs %4)")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName(),
             text.simplified())
        .arg(has)
        .arg(needs);
}

// The texts within `root` that do not fit the room they are given.
QStringList CutTexts(QWidget* root)
{
    // Each kind of widget is measured in its own way, and the first matching branch decides.
    // Widgets without text are passed over, and so are tool buttons.
    QStringList cut;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() returns descendants only, so the root is added by hand.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // Hidden widgets may have no valid size yet. Tab pages that are not in front fall under
        // this too, so a caller has to bring each page up and measure again.
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            // A wrapped label takes the width it is given and grows downwards, so it is cut when
            // its height is too small for that width. A label on one line is cut when its width
            // is.
            if (label->wordWrap()) {
                const int needs = label->heightForWidth(label->width());
                if (label->height() < needs)
                    cut << Describe(label, label->text(), label->height(), needs);
            } else if (label->width() < label->sizeHint().width()) {
                cut << Describe(label, label->text(), label->width(), label->sizeHint().width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty() && !qobject_cast<QToolButton*>(button)) {
            // A check box or radio button asks for exactly its box and text;
            // a push button for a style's minimum width beyond its text.
            int needs = button->sizeHint().width();
            if (qobject_cast<QPushButton*>(button)) {
                QString text = button->text();
                // A single ampersand marks the shortcut key and is not drawn, a double one is
                // drawn as one character. The pair is swapped for a placeholder first, so that
                // removing the rest leaves one character for it: "A && &B" is measured as three
                // visible characters and two spaces.
                text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&');
                // The bare text plus 8 px of margin, and the icon's width plus 4 px where there is
                // one.
                needs = button->fontMetrics().horizontalAdvance(text) + 8 +
                        (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            }
            if (button->width() < needs)
                cut << Describe(button, button->text(), button->width(), needs);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget);
                   group && !group->title().isEmpty()) {
            // The minimum size hint of a group box takes its title into account.
            if (group->width() < group->minimumSizeHint().width())
                cut << Describe(group, group->title(), group->width(),
                                group->minimumSizeHint().width());
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            // Room for every tab at its full size: none is cut short or hidden
            // behind scroll arrows.
            for (int i = 0; i < bar->count(); ++i) {
                // The 0 in the message is no width: the tab is reported because it lies partly or
                // wholly outside the bar.
                if (!bar->rect().contains(bar->tabRect(i)))
                    cut << Describe(bar, bar->tabText(i), bar->tabRect(i).width(), 0);
            }
            if (bar->width() < bar->sizeHint().width())
                cut << Describe(bar, bar->tabText(0), bar->width(), bar->sizeHint().width());
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            const QAbstractItemModel* model = header->model();
            // A header without a model has no texts to ask for, so the loop then ends before its
            // first round.
            for (int i = 0; model && i < header->count(); ++i) {
                // A hidden section has size 0 and would otherwise be reported as cut.
                if (header->isSectionHidden(i))
                    continue;
                const QString text =
                    model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
                // The text with the style's margin on either side.
                const int needs = header->fontMetrics().horizontalAdvance(text) + 8;
                if (header->sectionSize(i) < needs)
                    cut << Describe(header, text, header->sectionSize(i), needs);
            }
        }
    }
    return cut;
}

} // namespace

// Both tests run once per language row. Translate() must come before StartWindow(), so that the
// window is built with the translated texts, and OpenAndCheck() then opens one command's window at
// a time on top of it.
class TranslatedWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyWindowFitsItsTexts_data();
    void everyWindowFitsItsTexts();
    void everyDateAndTimeReadsAsTheLanguageWritesIt_data();
    void everyDateAndTimeReadsAsTheLanguageWritesIt();

private:
    // Triggers a command whose window may be modal, checks the window that
    // comes up with `check`, and closes it.
    void OpenAndCheck(CCommandActions::Command command, const std::function<void(QWidget*)>& check);
    void Translate(const QString& language);

    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
    QList<QTranslator*> m_translators;
};

void TranslatedWindowsTest::init()
{
    // The constant names the module's file and the setter takes its folder. Set before a window
    // exists, so it is in place when the report is opened.
    SetReportChartModuleFolder(QFileInfo(QStringLiteral(CLOCKMARK_REPORT_CHART_MODULE)).path());
    m_fixture = std::make_unique<MainWindowFixture>();
}

void TranslatedWindowsTest::cleanup()
{
    // The window goes first, so that no widget is left to react to the language change that
    // removing a translator sends out.
    m_window.reset();
    m_fixture.reset();
    for (QTranslator* translator : m_translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Emptied, because the pointers were just deleted and the next row's cleanup would delete them
    // again.
    m_translators.clear();
    QLocale::setDefault(QLocale::c());
}

void TranslatedWindowsTest::everyWindowFitsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("French") << QStringLiteral("fr_FR");
}

// Works for modal and modeless windows alike. With a modal one, trigger() does not return and the
// timer runs in that window's event loop; with a modeless one, trigger() returns and the wait at
// the end lets the timer run. `check` is called once, with the window at its default size.
void TranslatedWindowsTest::OpenAndCheck(CCommandActions::Command command,
                                         const std::function<void(QWidget*)>& check)
{
    // A window counts as the command's own if it was not among the top-level widgets before the
    // trigger.
    const QWidgetList before = QApplication::topLevelWidgets();
    bool checked = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Menus are top-level widgets as well and could be taken for the window that is looked
            // for.
            if (before.contains(top) || !top->isVisible() || !top->isWindow() ||
                qobject_cast<QMenu*>(top))
                continue;
            // Stopped before the wait below, which runs the event loop: another tick during it
            // would check the same window a second time.
            poll.stop();
            QTest::qWait(50); // laid out at its default size
            check(top);
            // Reached even when a check inside `check` fails, since that returns from the callback
            // alone. The window is therefore still closed, and trigger() is not left hanging.
            checked = true;
            // A dialog is rejected, so that nothing in it is applied and the next command starts
            // from the same state.
            if (auto* dialog = qobject_cast<QDialog*>(top))
                dialog->reject();
            else
                top->close();
            return;
        }
    });
    poll.start();
    m_window.Desktop().Actions().Action(command)->trigger();
    // Fails if no new window came up. The timer's callback uses locals of this function, so the
    // function may not end while the callback could still be needed.
    QTRY_VERIFY(checked);
}

void TranslatedWindowsTest::Translate(const QString& language)
{
    const QLocale locale(language);
    // Sets the locale for the whole process, which dates and times are written by; cleanup() puts
    // it back.
    QLocale::setDefault(locale);
    const bool english = language.startsWith(QLatin1String("en"));
    for (const auto& [name, folder] :
         {std::pair{QStringLiteral("clockmark"), QStringLiteral(CLOCKMARK_TRANSLATIONS_DIR)},
          std::pair{QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)}}) {
        // Qt's own words are English already.
        if (english && name == QLatin1String("qtbase"))
            continue;
        auto* translator = new QTranslator;
        // Given a locale, load() tries the full name first and then shorter ones, so de_DE is also
        // served by a file for plain German.
        QVERIFY2(translator->load(locale, name, QStringLiteral("_"), folder), qPrintable(name));
        QCoreApplication::installTranslator(translator);
        // Kept for cleanup(), which removes and deletes the translators; they have no parent to do
        // so.
        m_translators << translator;
    }
}

void TranslatedWindowsTest::everyWindowFitsItsTexts()
{
    QFETCH(QString, language);
    const bool english = language.startsWith(QLatin1String("en"));
    Translate(language);

    // A day in progress: the list has rows and the day line its longest text.
    m_fixture->WriteData(
        {{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}}});
    // The third time is an IN, so at 14:00 the day is still running.
    m_fixture->Clock().Set(OnTestDay(14, 0));
    m_window = m_fixture->StartWindow();
    // Sizes mean little before the window is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // In a run with a scale factor, makes sure that it took effect; otherwise the texts would be
    // measured at the normal scale and the run would prove nothing new.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(m_window->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    // Guards against a translation that loads but does not apply: English words would fit and the
    // test would pass without having tested the language.
    QVERIFY(english ||
            QCoreApplication::translate("Clockmark", "Punch IN") != QStringLiteral("Punch IN"));
    // The time dialog edits the selected entry.
    auto* list = m_window->findChild<QTreeWidget*>();
    QVERIFY(list);
    ClickRow(list, 0);
    const QStringList mainCut = CutTexts(m_window.get());
    QVERIFY2(mainCut.isEmpty(), qPrintable(QStringLiteral("main window: ") + mainCut.join(u"; ")));

    using C = CCommandActions::Command;
    OpenAndCheck(C::Settings, [](QWidget* sheet) {
        auto* pages = sheet->findChild<QTabWidget*>(QStringLiteral("pages"));
        QVERIFY(pages);
        // CutTexts() leaves out hidden pages, so each page is brought to the front and given a
        // moment to be laid out before it is measured.
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QTest::qWait(20);
            const QStringList cut = CutTexts(sheet);
            QVERIFY2(
                cut.isEmpty(),
                qPrintable(
                    QStringLiteral("settings, %1: %2").arg(pages->tabText(i), cut.join(u"; "))));
        }
    });
    // The command's number goes into the message because the window title is in the language under
    // test and may not tell which command it was.
    for (const C command : {C::Export, C::Report, C::About, C::DayOff, C::Edit}) {
        OpenAndCheck(command, [command](QWidget* window) {
            const QStringList windowCut = CutTexts(window);
            QVERIFY2(windowCut.isEmpty(), qPrintable(QStringLiteral("%1 (command %2): %3")
                                                         .arg(window->windowTitle())
                                                         .arg(static_cast<int>(command))
                                                         .arg(windowCut.join(u"; "))));
        });
    }

    // The question before the last entry is removed, answered No.
    const std::optional<QStringList> questionCut = CheckRemovalQuestion(m_window, list, CutTexts);
    QVERIFY(questionCut);
    QVERIFY2(questionCut->isEmpty(), qPrintable(questionCut->join(u"; ")));
}

void TranslatedWindowsTest::everyDateAndTimeReadsAsTheLanguageWritesIt_data()
{
    QTest::addColumn<QString>("language");
    // Matched by position: the order here must be the order in which the test collects the texts.
    QTest::addColumn<QStringList>("expected");
    // The today line, the day picker, the balance line's first day, the
    // report's month, the day-off dialog's day, the time field, the history.
    QTest::newRow("English") << QStringLiteral("en_US")
                             << QStringList{QStringLiteral("Today is: Wednesday, 2024-03-13"),
                                            QStringLiteral("2024-03-13"),
                                            QStringLiteral("since 2024-03-13 (today"),
                                            QStringLiteral("2024-03"),
                                            QStringLiteral("Wednesday, 2024-03-13"),
                                            QStringLiteral("12:30"),
                                            QStringLiteral("2024-03-13 14:00")};
    // The picker and the history use the short form in figures, the running text uses the long
    // form with the month's name, so the two kinds are expected separately.
    QTest::newRow("German") << QStringLiteral("de_DE")
                            << QStringList{QStringLiteral("Heute: Mittwoch, 13. M\u00e4rz 2024"),
                                           QStringLiteral("13.03.2024"),
                                           QStringLiteral("seit 13. M\u00e4rz 2024 (heute"),
                                           QStringLiteral("M\u00e4rz 2024"),
                                           QStringLiteral("Mittwoch, 13. M\u00e4rz 2024"),
                                           QStringLiteral("12:30"),
                                           QStringLiteral("13.03.2024 14:00")};
    QTest::newRow("French") << QStringLiteral("fr_FR")
                            << QStringList{
                                   QStringLiteral("Aujourd'hui\u00a0: mercredi 13 mars 2024"),
                                   QStringLiteral("13/03/2024"),
                                   QStringLiteral("depuis le 13 mars 2024 (aujourd'hui"),
                                   QStringLiteral("mars 2024"),
                                   QStringLiteral("mercredi 13 mars 2024"),
                                   QStringLiteral("12:30"),
                                   QStringLiteral("13/03/2024 14:00")};
}

void TranslatedWindowsTest::everyDateAndTimeReadsAsTheLanguageWritesIt()
{
    // Collects one text from each place in turn and compares them at the end, so a failing entry
    // is reported with the text that was found.
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    Translate(language);
    m_fixture->WriteData(
        {{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}}});
    m_fixture->Clock().Set(OnTestDay(14, 0));
    m_window = m_fixture->StartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Filled in the order of the expected list; a text added in between would shift the ones after
    // it.
    QStringList shown;
    shown << Child<QLabel>(m_window.get(), "todayLabel")->text()
          << Child<QDateTimeEdit>(m_window.get(), "datePicker")->text()
          << Child<QLabel>(m_window.get(), "runningBalanceLabel")->text();
    using C = CCommandActions::Command;
    OpenAndCheck(C::Report, [&shown](QWidget* report) {
        shown << Child<QLabel>(report, "titleLabel")->text();
    });
    OpenAndCheck(C::DayOff,
                 [&shown](QWidget* dialog) { shown << Child<QLabel>(dialog, "dayLabel")->text(); });
    auto* list = m_window->findChild<QTreeWidget*>();
    // Row 2 is the 12:30 entry, the time expected in the edit dialog's field.
    ClickRow(list, 2);
    OpenAndCheck(C::Edit, [&shown](QWidget* dialog) {
        shown << Child<QDateTimeEdit>(dialog, "timeEdit")->text();
    });
    // Punches at the fixed 14:00, which gives the history the entry read next. It comes after the
    // edit dialog, whose row was chosen from the three times written at the start.
    m_window.Desktop().Actions().Action(C::Punch)->trigger();
    OpenAndCheck(C::History, [&shown](QWidget* dialog) {
        shown << Child<QTreeWidget>(dialog, "historyList")->topLevelItem(0)->text(0);
    });

    // A window that failed to add its text would leave the list short, and the loop below would
    // then read past its end.
    QCOMPARE(shown.size(), expected.size());
    // Looks for the expected part within the text, because some labels go on after it: the balance
    // line, for one, continues with today's figure.
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(
            shown[i].contains(expected[i]),
            qPrintable(QStringLiteral("\"%1\" does not hold \"%2\"").arg(shown[i], expected[i])));
}

QTEST_MAIN(TranslatedWindowsTest)
#include "TranslatedWindowsTest.moc"

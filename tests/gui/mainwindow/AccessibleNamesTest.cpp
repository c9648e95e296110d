// Every window as a screen reader meets it, in English, German and French:
// the main window with its menus, the tray menu, each window a command opens
// (settings sheet page by page, export sheet page by page, report, day off,
// time dialog, About, history) and a question. Walking Qt's accessibility
// tree, every control a user can act on must have a name of its own: none
// empty, none shared with another control of the same window, none spoken
// with a shortcut's tab or an ampersand, and none made of symbols alone.
#define QTEST_QPA_MOUSE_HANDLING
#include "AppCore.h"
#include "CClockmarkDlg.h"
#include "CommandActions.h"
#include "Desktop.h"
#include "MainWindowFixture.h"
#include "QuestionDlg.h"
#include "ReportChartModule.h"
#include "TrayIcon.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDialog>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>

namespace {

bool IsInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Chart:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

struct Control
{
    QString name;
    QString path;
};

// Whether a name says anything in words: "<-" read aloud is "less than minus".
bool HasWords(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

void Collect(QAccessibleInterface* node, const QString& path, QList<Control>& controls,
             QStringList& faults)
{
    if (!node || node->state().invisible)
        return;
    const QAccessible::Role role = node->role();
    QObject* object = node->object();
    const QString here =
        path + u'/' +
        (object && !object->objectName().isEmpty() ? object->objectName()
                                                   : QString::number(static_cast<int>(role)));
    // An icon is a control only where it is the one sign of something; the
    // widgets say so by being focusable or by an accessible name of their own.
    const bool graphic = role == QAccessible::Graphic;
    auto* widget = qobject_cast<QWidget*>(object);
    const bool takesFocus = widget && widget->focusPolicy() != Qt::NoFocus;
    if ((IsInteractive(role) && !graphic) || (graphic && widget && widget->isEnabled()) ||
        (takesFocus && role != QAccessible::Client && role != QAccessible::Dialog &&
         role != QAccessible::Window && role != QAccessible::ScrollBar &&
         role != QAccessible::PageTabList && role != QAccessible::MenuBar &&
         role != QAccessible::Separator && role != QAccessible::Grouping &&
         role != QAccessible::StaticText)) {
        const QString name = node->text(QAccessible::Name);
        if (role == QAccessible::MenuItem && name.isEmpty()) {
            // A separator
        } else if (name.trimmed().isEmpty()) {
            faults
                << QStringLiteral("%1 (role %2) has no name").arg(here).arg(static_cast<int>(role));
        } else if (name.contains(u'\t') || name.contains(u'&')) {
            faults << QStringLiteral("%1 is named \"%2\"").arg(here, name);
        } else if (!HasWords(name)) {
            faults << QStringLiteral("%1 is named by symbols: \"%2\"").arg(here, name);
        } else {
            controls << Control{name, here};
        }
    }
    // The parts of a field are the field; a list's rows are its content.
    if (role == QAccessible::SpinBox || role == QAccessible::ComboBox ||
        role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
        role == QAccessible::ScrollBar)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), here, controls, faults);
}

// The faults of what `root` shows now.
QStringList NameFaults(QObject* root)
{
    QList<Control> controls;
    QStringList faults;
    Collect(QAccessible::queryAccessibleInterface(root), QString(), controls, faults);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i].name.compare(controls[j].name, Qt::CaseInsensitive) == 0)
                faults << QStringLiteral("%1 and %2 are both named \"%3\"")
                              .arg(controls[i].path, controls[j].path, controls[i].name);
        }
    }
    return faults;
}

// Every check box and radio button the window shows can be reached with
// Alt and a letter, and no two controls on show share that letter.
QStringList MnemonicFaults(QWidget* window)
{
    QStringList faults;
    QHash<int, QString> keys;
    const auto note = [&](const QString& text, QWidget* widget) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return;
        if (keys.contains(key[0].toCombined()))
            faults << QStringLiteral("\"%1\" and \"%2\" share a mnemonic")
                          .arg(keys.value(key[0].toCombined()), text);
        keys.insert(key[0].toCombined(), text);
        Q_UNUSED(widget);
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || qobject_cast<QToolButton*>(button))
            continue;
        if ((qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) &&
            QKeySequence::mnemonic(button->text()).isEmpty())
            faults << QStringLiteral("%1 \"%2\" has no mnemonic")
                          .arg(button->objectName(), button->text());
        note(button->text(), button);
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && label->buddy())
            note(label->text(), label);
    }
    return faults;
}

// The faults of a window with tabs, one page at a time as the user sees it.
QStringList PageFaults(QWidget* window)
{
    QStringList faults;
    auto* pages = window->findChild<QTabWidget*>();
    if (!pages)
        return NameFaults(window) + MnemonicFaults(window);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (const QString& fault : NameFaults(window) + MnemonicFaults(window))
            faults << pages->tabText(i).remove(u'&') + QStringLiteral(": ") + fault;
    }
    return faults;
}

// A menu, read item by item whether or not it is open.
QStringList MenuFaults(QMenu* menu)
{
    QStringList faults;
    QStringList names;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; node && i < node->childCount(); ++i) {
        QAccessibleInterface* item = node->child(i);
        const QString name = item->text(QAccessible::Name);
        if (name.isEmpty())
            continue; // a separator
        if (name.contains(u'\t') || name.contains(u'&'))
            faults << QStringLiteral("menu item \"%1\"").arg(name);
        if (names.contains(name))
            faults << QStringLiteral("two menu items \"%1\"").arg(name);
        names << name;
    }
    // Open, each item it offers is one key away, and no two share the key.
    QHash<int, QString> keys;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled() || action->text().isEmpty())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            faults << QStringLiteral("menu item \"%1\" has no key").arg(action->text());
        else if (keys.contains(key[0].toCombined()))
            faults << QStringLiteral("menu items \"%1\" and \"%2\" share a key")
                          .arg(keys.value(key[0].toCombined()), action->text());
        else
            keys.insert(key[0].toCombined(), action->text());
    }
    return faults;
}

} // namespace

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlHasANameOfItsOwn_data();
    void everyControlHasANameOfItsOwn();
    void dateField_isOneTabStop();
    void entryList_focusedRowLeavesWithTheFocus();

private:
    void Translate(const QString& language);
    // Triggers a command whose window may be modal, checks the window that
    // comes up with `check`, and closes it.
    void OpenAndCheck(CCommandActions::Command command, const std::function<void(QWidget*)>& check);

    std::unique_ptr<MainWindowFixture> m_fixture;
    RunningWindow m_window;
    QList<QTranslator*> m_translators;
};

void AccessibleNamesTest::init()
{
    SetReportChartModuleFolder(QFileInfo(QStringLiteral(CLOCKMARK_REPORT_CHART_MODULE)).path());
    CTrayIcon::SetAvailableForTesting(1);
    m_fixture = std::make_unique<MainWindowFixture>();
    MainWindowFixture::SetSetting("Enable Systray", 1);
}

void AccessibleNamesTest::cleanup()
{
    m_window.reset();
    m_fixture.reset();
    CTrayIcon::SetAvailableForTesting(-1);
    for (QTranslator* translator : m_translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    QLocale::setDefault(QLocale::c());
}

void AccessibleNamesTest::Translate(const QString& language)
{
    const QLocale locale(language);
    QLocale::setDefault(locale);
    if (language.startsWith(QLatin1String("en")))
        return;
    for (const auto& [name, folder] :
         {std::pair{QStringLiteral("clockmark"), QStringLiteral(CLOCKMARK_TRANSLATIONS_DIR)},
          std::pair{QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)}}) {
        auto* translator = new QTranslator;
        QVERIFY2(translator->load(locale, name, QStringLiteral("_"), folder), qPrintable(name));
        QCoreApplication::installTranslator(translator);
        m_translators << translator;
    }
}

void AccessibleNamesTest::OpenAndCheck(CCommandActions::Command command,
                                       const std::function<void(QWidget*)>& check)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    bool checked = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (before.contains(top) || !top->isVisible() || !top->isWindow() ||
                qobject_cast<QMenu*>(top))
                continue;
            poll.stop();
            QTest::qWait(50);
            check(top);
            checked = true;
            if (auto* dialog = qobject_cast<QDialog*>(top))
                dialog->reject();
            else
                top->close();
            return;
        }
    });
    poll.start();
    m_window.Desktop().Actions().Action(command)->trigger();
    QTRY_VERIFY(checked);
}

void AccessibleNamesTest::everyControlHasANameOfItsOwn_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("French") << QStringLiteral("fr_FR");
}

void AccessibleNamesTest::everyControlHasANameOfItsOwn()
{
    QFETCH(QString, language);
    Translate(language);
    // Two weekday targets of their own: their fields show a clear button.
    MainWindowFixture::SetSetting("Target Monday", 450);
    MainWindowFixture::SetSetting("Target Tuesday", 480);
    m_fixture->WriteData(
        {{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("12:30")}}});
    m_fixture->Clock().Set(OnTestDay(14, 0));
    m_window = m_fixture->StartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* list = m_window->findChild<QTreeWidget*>();
    QVERIFY(list);
    ClickRow(list, 0);

    QStringList faults = NameFaults(m_window.get());
    for (QMenu* menu : m_window->findChild<QMenuBar*>()->findChildren<QMenu*>())
        faults << MenuFaults(menu);
    for (QMenu* menu : m_window->findChildren<QMenu*>(Qt::FindChildrenRecursively)) {
        if (!qobject_cast<QMenuBar*>(menu->parent()))
            faults << MenuFaults(menu); // the list's menu
    }
    // The keys beside the menu items are named in the user's language.
    const QString del = m_window.Desktop()
                            .Actions()
                            .Action(CCommandActions::Command::Remove)
                            ->shortcut()
                            .toString(QKeySequence::NativeText);
    const QString expectedDel = language.startsWith(QLatin1String("de"))   ? QStringLiteral("Entf")
                                : language.startsWith(QLatin1String("fr")) ? QStringLiteral("Suppr")
                                                                           : QStringLiteral("Del");
    if (del != expectedDel)
        faults << QStringLiteral("the Delete key reads \"%1\"").arg(del);
    QVERIFY(m_window.Desktop().Tray().Menu());
    faults << MenuFaults(m_window.Desktop().Tray().Menu());

    using C = CCommandActions::Command;
    for (const C command :
         {C::Settings, C::Export, C::Report, C::About, C::DayOff, C::Edit, C::History}) {
        OpenAndCheck(command, [&faults](QWidget* window) {
            for (const QString& fault : PageFaults(window))
                faults << window->objectName() + QStringLiteral(": ") + fault;
        });
    }
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "controls without a name of their own, listed above");

    const std::optional<QStringList> questionFaults = CheckRemovalQuestion(
        m_window, list, [](QWidget* question) { return NameFaults(question); });
    QVERIFY(questionFaults);
    QVERIFY2(questionFaults->isEmpty(), qPrintable(questionFaults->join(u"\n")));
}

// Tab leaves the day picker at once, whichever section the cursor is in;
// the arrow keys still go from section to section.
void AccessibleNamesTest::dateField_isOneTabStop()
{
    m_window = m_fixture->StartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* picker = Child<QDateTimeEdit>(m_window.get(), "datePicker");
    for (const QDateTimeEdit::Section section :
         {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection, QDateTimeEdit::YearSection}) {
        picker->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(picker->hasFocus());
        picker->setCurrentSection(section);
        QTest::keyClick(picker, Qt::Key_Right);
        QVERIFY(picker->hasFocus());
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(m_window.get(), "nextDayButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), picker);
        QTest::keyClick(picker, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(m_window.get(), "prevDayButton"));
    }
}

// A reader follows the focused state: a row that kept it after the focus
// had gone on would be read as if it still had it. The row the commands act
// on stays the same all the while.
void AccessibleNamesTest::entryList_focusedRowLeavesWithTheFocus()
{
    m_fixture->WriteData({{kTestDay, {QStringLiteral("08:00"), QStringLiteral("12:00")}}});
    m_fixture->Clock().Set(OnTestDay(14, 0));
    m_window = m_fixture->StartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* list = Child<QTreeWidget>(m_window.get(), "entryList");
    auto* edit = Child<QWidget>(m_window.get(), "editButton");
    ClickRow(list, 1);
    QTRY_VERIFY(list->hasFocus());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    const auto focusedTexts = [table] {
        QStringList texts;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* cell = table->child(i);
            if (cell && cell->role() != QAccessible::ColumnHeader && cell->state().focused)
                texts << cell->text(QAccessible::Name);
        }
        return texts;
    };
    const QStringList focused = focusedTexts();
    QCOMPARE(focused.size(), 1);
    Child<QWidget>(m_window.get(), "punchButton")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!list->hasFocus());
    QCOMPARE(focusedTexts(), QStringList());
    QVERIFY(edit->isEnabled());
    QCOMPARE(list->selectedItems().value(0), list->topLevelItem(1));
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(focusedTexts(), focused);
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
}

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"

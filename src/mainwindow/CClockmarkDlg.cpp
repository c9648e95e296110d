#include "CClockmarkDlg.h"

#include "AppCore.h"
#include "BalanceLine.h"
#include "DamagedFileMessage.h"
#include "DateTexts.h"
#include "DayOffDlg.h"
#include "DaysOff.h"
#include "DialogOwner.h"
#include "EntryList.h"
#include "HistoryDlg.h"
#include "ProgramIcons.h"
#include "ProgramName.h"
#include "QuestionDlg.h"
#include "StringTable.h"
#include "TimeDlg.h"
#include "TimeText.h"
#include "UserTexts.h"
#include "WaitCursor.h"
#include "WorkedTime.h"
#include "ui_ClockmarkDlg.h"

#include <QAction>
#include <QCloseEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QWindow>

CClockmarkDlg::CClockmarkDlg(AppCore& core, CCommandActions& actions, QWidget* parent)
    : QDialog(parent), m_core(core), m_actions(actions),
      m_ui(std::make_unique<Ui::CClockmarkDlg>()), m_sounds(core.Settings())
{
    m_ui->setupUi(this);
    m_list = new CEntryList(m_ui->entryList, m_actions, this);
    m_balanceLine = new CBalanceLine(m_core, m_ui->runningBalanceLabel, m_ui->dayOffLabel, this);
    // A dialog window with a taskbar button and a minimize box, but no
    // maximize box: the layout has one size only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setMenuBar(m_ui->menuBar);

    FitLongestTexts();
    const int lineHeight = fontMetrics().lineSpacing();
    m_ui->balanceLabel->setMinimumHeight(2 * lineHeight);
    m_ui->totalLabel->setMinimumHeight(2 * lineHeight);
    const int bigButtonHeight = qMax(m_ui->punchButton->sizeHint().height(), 48);
    m_ui->punchButton->setMinimumHeight(bigButtonHeight);
    m_ui->exportButton->setMinimumHeight(bigButtonHeight);

    // One form of date in the window: the today line, the balance line and
    // the data file all write dates YYYY-MM-DD.
    m_ui->datePicker->setDisplayFormat(DateFieldFormat());
    m_ui->datePicker->setDateRange(QDate(1970, 1, 1), QDate(9999, 12, 31));

    ConnectCommands();
    ConnectCore();
}

void CClockmarkDlg::FitLongestTexts()
{
    // The window has one size: each line whose text changes is given room
    // for the longest text it can hold, and the lines that wrap take the
    // width the others give, so nothing widens the window as the day goes.
    const QFontMetrics metrics = fontMetrics();
    const auto longest = [&metrics](const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts) {
            for (const QString& line : text.split(QLatin1Char('\n')))
                width = qMax(width, metrics.horizontalAdvance(line));
        }
        return width + 2;
    };
    QStringList today;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        today << TodayText(QLocale().dayName(day), "2024-12-31");
    m_ui->todayLabel->setMinimumWidth(longest(today));
    m_ui->clockLabel->setMinimumWidth(
        longest({CurrentTimeText(0), LoadString(IDS_CURRENT_TIME).arg(QStringLiteral("00:00"))}));
    ReportedTotalResult lunch;
    lunch.total = 23 * 3600 + 59 * 60;
    lunch.lunchDeducted = true;
    lunch.lunchMinutes = 480;
    m_ui->totalLabel->setMinimumWidth(longest({ReportedTotalText(lunch)}));
    QStringList dayOff;
    for (DayOffKind kind :
         {DayOffKind::Vacation, DayOffKind::Sick, DayOffKind::Holiday, DayOffKind::InLieu})
        dayOff << CBalanceLine::tr("Day off: %1").arg(DayOffKindText(kind));
    m_ui->dayOffLabel->setMinimumWidth(longest(dayOff));
    // The day line wraps within the window, in at most two lines.
    DayFigures left;
    left.state = BalanceState::NotDue;
    left.isToday = true;
    left.left = 23 * 3600 + 59 * 60;
    DayFigures punchedIn = left;
    punchedIn.hasGoHome = true;
    m_ui->balanceLabel->setMinimumWidth(longest({DayBalanceText(left), DayBalanceText(punchedIn)}) /
                                            2 +
                                        metrics.averageCharWidth() * 8);
    for (QLabel* wrapping : {m_ui->balanceLabel, m_ui->syncNotice})
        wrapping->setSizePolicy(QSizePolicy::Ignored, wrapping->sizePolicy().verticalPolicy());
}

CClockmarkDlg::~CClockmarkDlg()
{
    m_core.StopTimers();
    if (DialogOwner() == this)
        SetDialogOwner(nullptr);
}

void CClockmarkDlg::ConnectCommands()
{
    using C = CCommandActions::Command;
    const auto action = [this](C command) {
        return m_actions.Action(command);
    };

    const std::pair<QMenu*, std::vector<C>> menus[] = {
        {m_ui->menuFile, {C::Settings, C::Export, C::Exit}},
        {m_ui->menuEdit, {C::Undo, C::Redo, C::History}},
        {m_ui->menuClockmark,
         {C::Punch, C::Edit, C::Remove, C::DayOff, C::Report, C::ResolveConflicts}},
        {m_ui->menuWindow, {C::Minimize}},
        {m_ui->menuHelp, {C::Help, C::About}},
    };
    for (const auto& [menu, commands] : menus) {
        for (C command : commands) {
            if (command == C::About || command == C::DayOff || command == C::History)
                menu->addSeparator();
            menu->addAction(action(command));
        }
    }
    // Shortcuts of the menu bar's actions count in this window only.
    for (C command : {C::Edit, C::Remove, C::Help, C::Undo, C::Redo})
        addAction(action(command));

    const std::tuple<QPushButton*, C, bool> buttons[] = {
        {m_ui->punchButton, C::Punch, true},
        {m_ui->exportButton, C::Export, true},
        {m_ui->settingsButton, C::Settings, true},
        {m_ui->okButton, C::Ok, true},
        // Enabled by clicks in the list, whatever the command's state.
        {m_ui->editButton, C::Edit, false},
        {m_ui->removeButton, C::Remove, false},
        {m_ui->prevDayButton, C::PreviousDay, true},
        {m_ui->nextDayButton, C::NextDay, true},
    };
    for (const auto& [button, command, follow] : buttons)
        CCommandActions::BindButton(button, action(command), follow);

    connect(action(C::Punch), &QAction::triggered, this, [this] {
        const Moment now = Clock::Current().Now();
        if (ConfirmTimeOrder(m_ledger.Count(), now))
            Punch(now);
    });
    connect(action(C::Edit), &QAction::triggered, this, &CClockmarkDlg::EditEntry);
    connect(action(C::Remove), &QAction::triggered, this, &CClockmarkDlg::RemoveEntry);
    connect(action(C::DayOff), &QAction::triggered, this, &CClockmarkDlg::MarkDayOff);
    // Another program may have undone or changed something since the menu
    // last looked: it offers what the journal holds now.
    connect(m_ui->menuEdit, &QMenu::aboutToShow, this, [this] { m_core.FollowJournal(); });
    connect(action(C::Undo), &QAction::triggered, this, [this] { UndoChange(false); });
    connect(action(C::Redo), &QAction::triggered, this, [this] { UndoChange(true); });
    connect(action(C::History), &QAction::triggered, this, &CClockmarkDlg::ShowHistory);
    connect(action(C::PreviousDay), &QAction::triggered, this, [this] { StepDay(-1); });
    connect(action(C::NextDay), &QAction::triggered, this, [this] { StepDay(1); });
    connect(action(C::Minimize), &QAction::triggered, this, &CClockmarkDlg::MinimizeToTray);
    connect(action(C::Ok), &QAction::triggered, this, &CClockmarkDlg::accept);
    connect(action(C::Exit), &QAction::triggered, this, &CClockmarkDlg::Exit);

    connect(m_ui->datePicker, &QDateEdit::dateChanged, this, [this](QDate date) { ShowDay(date); });
    connect(m_ui->entryList, &QTreeWidget::doubleClicked, this, &CClockmarkDlg::EditEntry);
    // The buttons show what their commands would do: Edit acts on the
    // selected row, however it was selected; Remove on the row last clicked,
    // and only when that is the last one.
    const auto refreshButtons = [this] {
        const int last = m_ledger.Count() - 1;
        m_ui->editButton->setEnabled(m_list->SelectionMark() >= 0);
        m_ui->removeButton->setEnabled(last >= 0 && m_list->RememberedIndex() == last);
    };
    connect(m_list, &CEntryList::RowClicked, this, refreshButtons);
    connect(m_list, &CEntryList::SelectionChanged, this, refreshButtons);
}

void CClockmarkDlg::ConnectCore()
{
    // The day on show is the window's own; a change of any day may be of it.
    connect(&m_core, &AppCore::DayChanged, this, &CClockmarkDlg::ReloadDay);
    // At a new calendar day the new day is the one to punch on, whatever
    // day was on show; an undo shows the day it changed.
    connect(&m_core, &AppCore::TodayChanged, this, [this] { ShowDay(m_core.Today()); });
    connect(&m_core, &AppCore::ChangeReversed, this, &CClockmarkDlg::ShowDay);
    connect(&m_core, &AppCore::SettingsChanged, this, &CClockmarkDlg::FollowSettings);
    // The day line counts against the day's own target and day-off mark.
    connect(&m_core, &AppCore::DaysOffChanged, this, &CClockmarkDlg::RefreshFigures);
    connect(&m_core, &AppCore::DataFileUnreadable, this, [this](const QString& reason) {
        // Not modal: the window and its timers go on meanwhile.
        auto* box = new QMessageBox(
            QMessageBox::Warning, ProgramName(),
            tr("%1\n\nThe days read before stay on show. The damaged file will be kept aside "
               "at the next change; \"clockmark salvage\" tells what can be recovered from it.")
                .arg(reason),
            QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("unreadableDataFileMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
    connect(&m_core, &AppCore::ConflictsChanged, this, &CClockmarkDlg::ShowSyncNotice);
    connect(&m_core, &AppCore::UndoChanged, this, &CClockmarkDlg::RefreshUndo);
    connect(m_ui->syncNotice, &QLabel::linkActivated, this,
            [this] { m_actions.Action(CCommandActions::Command::ResolveConflicts)->trigger(); });
    connect(&m_core.Timers(), &CMainTimers::ClockTick, this, &CClockmarkDlg::RefreshClock);
    connect(&m_core.Timers(), &CMainTimers::BalanceTick, this, &CClockmarkDlg::RefreshFigures);
}

void CClockmarkDlg::ShowSyncNotice()
{
    const int days = m_core.ConflictDayCount();
    const int unreadable = m_core.UnreadableCopyCount();
    const int twice = m_core.TwiceStoredDayCount();
    m_actions.Action(CCommandActions::Command::ResolveConflicts)->setEnabled(days > 0 || twice > 0);
    QStringList lines;
    if (days > 0)
        lines << tr("A copy from another computer disagrees on %n day(s). <a href=\"#\">Choose "
                    "what to keep...</a>",
                    nullptr, days);
    if (twice > 0)
        lines << tr("The data file holds %n day(s) twice; only the first is shown and changed. "
                    "<a href=\"#\">Choose what to keep...</a>",
                    nullptr, twice);
    if (unreadable > 0)
        lines << tr("%n conflict copy(ies) of the data file cannot be read and were left as they "
                    "are (see \"clockmark sync-status\").",
                    nullptr, unreadable);
    m_ui->syncNotice->setText(lines.join(QStringLiteral("<br>")));
    m_ui->syncNotice->setVisible(!lines.isEmpty());
}

void CClockmarkDlg::InitDialog(CDataPreload preload)
{
    // X11 window managers offer no way to add items to a window's own menu;
    // the About command is in the Help menu instead.
    setWindowIcon(ProgramIcon(IDI_PROGRAM));
    SetDialogOwner(this);
    m_ui->exportButton->setIcon(ProgramIcon(IDI_EXPORT));

    adjustSize();
    if (const QScreen* screen = this->screen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    RefreshPunchButton();
    // Today first; the day is read once the data is open.
    m_day = QDate::fromString(QString::fromStdString(FormatDayKey(Clock::Current().Now())),
                              Qt::ISODate);
    {
        const QSignalBlocker blocker(m_ui->datePicker);
        m_ui->datePicker->setDate(m_day);
    }

    m_core.LoadSettings();
    if (m_core.Settings().synchHalt != 0)
        AskQuestion(LoadString(IDS_SYNCH_HALT), LoadString(IDS_STARTING_UP), IDI_INFORMATION,
                    QuestionKind::OkOnly);

    m_core.OpenData(std::move(preload));
    ShowSyncNotice();
    OfferSalvage();
    if (m_core.Settings().autoInEntry != 0)
        Punch(m_core.Today(), Clock::Current().Now());
}

void CClockmarkDlg::ShowRestored()
{
    // The one way back into sight, for the tray icon, a second start, the
    // automation service and the reminders alike. A window left on another
    // desktop is withdrawn and shown afresh: the window manager then puts it
    // on the desktop on show, as it does any new window, rather than taking
    // the user to the window's desktop.
    if (const QWindow* handle = windowHandle();
        handle && isVisible() && !isMinimized() && !handle->isExposed())
        hide();
    // A minimized state kept while the window was hidden goes first: on X11
    // it is the state the window is mapped in, and a window mapped iconified
    // stays out of sight however often it is shown.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    // Deferred by the platform until the window is mapped.
    activateWindow();
}

void CClockmarkDlg::MinimizeToTray()
{
    // Only hidden, never iconified on the way: the window manager acts on an
    // iconify request later, and one that overtook a later show left the
    // window iconified, or hid it again as soon as it came back.
    hide();
}

bool CClockmarkDlg::CanExit()
{
    return !m_exitGuard || m_exitGuard();
}

void CClockmarkDlg::Exit()
{
    QDialog::done(QDialog::Rejected);
}

void CClockmarkDlg::accept()
{
    if (m_hidesToTray)
        MinimizeToTray();
    else if (CanExit())
        QDialog::accept();
}

void CClockmarkDlg::reject()
{
    // A program meant to run all day is not ended by a stray Escape (one
    // meant for a dialog that has just closed, say): it goes out of the way
    // as the close box does with the tray icon, and is minimized without it.
    // File > Exit ends the program.
    if (m_hidesToTray)
        MinimizeToTray();
    else
        showMinimized();
}

void CClockmarkDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_hidesToTray)
        MinimizeToTray();
    else if (CanExit())
        QDialog::done(QDialog::Rejected);
}

void CClockmarkDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Minimized from the title bar or the window manager: with the tray icon
    // the window goes to the tray instead of the taskbar.
    if (event->type() != QEvent::WindowStateChange || !m_hidesToTray || !isMinimized())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_hidesToTray && isMinimized() && isVisible())
                MinimizeToTray();
        },
        Qt::QueuedConnection);
}

void CClockmarkDlg::FollowSettings(const QStringList& keys)
{
    if (CSettings::ConcernFigures(keys))
        RefreshFigures();
    if (keys.contains(QLatin1String("OnTop")))
        ApplyOnTop();
}

void CClockmarkDlg::ApplyOnTop()
{
    const bool onTop = m_core.Settings().onTop != 0;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window's flags hides it; it comes back where it was.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        show();
}

void CClockmarkDlg::ShowDay(QDate date)
{
    m_day = date;
    ReloadDay();
}

void CClockmarkDlg::ReloadDay()
{
    if (!m_core.HasData())
        return;
    QString unreadable;
    m_ledger = m_core.LedgerOf(m_day, &unreadable);
    // Only when the field shows another day: setting it while the user types
    // a date into it would move the cursor out of the part being typed.
    if (m_ui->datePicker->date() != m_day) {
        const QSignalBlocker blocker(m_ui->datePicker);
        m_ui->datePicker->setDate(m_day);
    }
    m_list->Show(m_ledger.Entries());
    // Only a day already over can have been changed after it; today's view,
    // shown at every punch, reads no journal.
    if (m_day.toString(Qt::ISODate).toStdString() < m_core.TodayKey()) {
        std::vector<std::string> clocks;
        for (const TimeEntry& entry : m_ledger.Entries())
            clocks.push_back(entry.clock);
        m_list->MarkLateChanges(ChangeJournal::LateChanges(m_core.DayHistory(m_day), clocks));
    }
    RefreshPunchButton();
    RefreshFigures();
    m_balanceLine->ShowDay(m_day);
    emit DayShown(m_day);
    if (!m_ledger.IsReadable())
        ShowUnreadableDay(unreadable);
}

DayFigures CClockmarkDlg::Figures() const
{
    return m_ledger.IsReadable() ? m_core.FiguresOf(m_day) : DayFigures{};
}

void CClockmarkDlg::RefreshFigures()
{
    const DayFigures figures = Figures();
    m_ui->totalLabel->setText(ReportedTotalText(figures.closed));
    // The limits warn under the day's figures; they never stop a punch.
    m_ui->balanceLabel->setText(DayBalanceText(figures) + LimitWarningsText(figures));
}

void CClockmarkDlg::RefreshPunchButton()
{
    const bool nextIsIn = m_ledger.NextEntryType() == EntryType::In;
    m_ui->punchButton->setIcon(ProgramIcon(nextIsIn ? IDI_IN : IDI_OUT));
    m_ui->punchButton->setText(LoadString(nextIsIn ? IDS_PUNCH_IN : IDS_PUNCH_OUT));
}

void CClockmarkDlg::RefreshClock()
{
    m_ui->clockLabel->setText(CurrentTimeText(Clock::Current().Now()));
}

void CClockmarkDlg::RefreshToday()
{
    m_ui->todayLabel->setText(TodayText(WeekdayName(), m_core.TodayKey()));
}

QString CClockmarkDlg::TodayLine() const
{
    return m_ui->todayLabel->text();
}

void CClockmarkDlg::StepDay(int days)
{
    // Whole calendar days: a step of 86 400 seconds would skip or repeat a
    // date next to a daylight-saving change.
    ShowDay(m_ui->datePicker->date().addDays(days));
}

void CClockmarkDlg::Punch(Moment moment)
{
    Punch(m_day, moment);
}

void CClockmarkDlg::Punch(QDate day, Moment moment)
{
    StoreResult result;
    {
        const WaitCursor wait;
        result = m_core.Punch(day, moment);
    }
    if (result)
        m_sounds.PlayPunchSound();
    else if (day == m_day && !m_ledger.IsReadable() && m_unreadableDayBox)
        m_unreadableDayBox->raise();
    ShowStoreMessages(result);
}

void CClockmarkDlg::PunchToday()
{
    const Moment now = Clock::Current().Now();
    const QDate today = m_core.Today();
    if (ConfirmTimeOrder(today, m_core.LedgerOf(today).Count(), now))
        Punch(today, now);
}

bool CClockmarkDlg::ConfirmTimeOrder(int index, Moment moment)
{
    return ConfirmTimeOrder(m_day, index, moment);
}

bool CClockmarkDlg::ConfirmTimeOrder(QDate day, int index, Moment moment)
{
    if (m_core.Settings().disableWarnings != 0)
        return true;
    const QString clash = OutOfOrderText(m_core.LedgerOf(day), index, moment);
    if (clash.isEmpty())
        return true;
    // Return answers No: a time kept by a stray key would bend the day.
    return AskQuestion(clash + QStringLiteral(".\n\n") + tr("Keep this time anyway?"),
                       LoadString(IDS_WARNING), IDI_WARNING, QuestionKind::YesNoDefaultNo);
}

void CClockmarkDlg::PunchOutAtEnd(Moment moment)
{
    StoreResult result;
    {
        const WaitCursor wait;
        result = m_core.PunchOutAtEnd(moment);
    }
    ShowStoreMessages(result);
}

void CClockmarkDlg::EditEntry()
{
    const int row = m_list->SelectionMark();
    const DayLedger& ledger = m_ledger;
    if (row < 0 || row >= ledger.Count())
        return;
    const TimeEntry entry = ledger.Entry(row);
    const std::string dayKey = ledger.DayKey();
    Moment moment = 0;
    try {
        // The entry's time on its own day, whatever the date is today.
        const std::optional<ClockNumbers> clock = ReadClock(entry.clock);
        if (!clock)
            return;
        moment = MomentShowing(ledger.Date(), *clock);
    } catch (const TimeError&) {
        return;
    }

    CTimeDlg dialog(moment);
    dialog.SetIcon(CEntryList::EntryIcon(entry.type));
    dialog.SetPrompt(LoadString(IDS_SELECT_NEW_TIME));
    if (dialog.RunModeless() != 1)
        return;
    if (!m_core.IsStillEntry(dayKey, row, entry) || !ConfirmTimeOrder(row, moment))
        return;

    StoreResult result;
    {
        const WaitCursor wait;
        // The window stayed usable while the dialog was open: the day may
        // have been changed, left or reloaded meanwhile. Only the entry the
        // user chose gets the new time.
        m_core.SyncWithDataFile();
        if (!m_core.IsStillEntry(dayKey, row, entry))
            return;
        result = m_core.SetEntryTime(QDate::fromString(QString::fromStdString(dayKey), Qt::ISODate),
                                     row, moment);
    }
    ShowStoreMessages(result);
}

void CClockmarkDlg::RemoveEntry()
{
    const int row = m_list->RememberedIndex();
    if (!m_ledger.CanRemove(row))
        return;
    const TimeEntry entry = m_ledger.Entry(row);
    const std::string dayKey = m_ledger.DayKey();

    if (m_core.Settings().disableWarnings == 0 &&
        !AskQuestion(DeleteQuestionText(entry), LoadString(IDS_DELETE_CAPTION), IDI_WARNING,
                     QuestionKind::YesNo))
        return;

    StoreResult result;
    {
        const WaitCursor wait;
        // While the question waited the day may have changed; the entry
        // named in it is the only one that may go.
        m_core.SyncWithDataFile();
        if (!m_core.IsStillEntry(dayKey, row, entry) || !m_ledger.CanRemove(row))
            return;
        m_sounds.PlayRemovalSound();
        result =
            m_core.RemoveLastEntry(QDate::fromString(QString::fromStdString(dayKey), Qt::ISODate));
        m_ui->removeButton->setEnabled(false);
        m_ui->editButton->setEnabled(false);
    }
    ShowStoreMessages(result);
}

void CClockmarkDlg::RefreshUndo()
{
    using C = CCommandActions::Command;
    const QString undo = m_core.UndoName();
    const QString redo = m_core.RedoName();
    m_actions.Action(C::Undo)->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
    m_actions.Action(C::Undo)->setEnabled(!undo.isEmpty());
    m_actions.Action(C::Redo)->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
    m_actions.Action(C::Redo)->setEnabled(!redo.isEmpty());
}

void CClockmarkDlg::UndoChange(bool redo)
{
    StoreResult result;
    {
        const WaitCursor wait;
        result = redo ? m_core.Redo() : m_core.Undo();
    }
    ShowStoreMessages(result);
}

void CClockmarkDlg::ShowHistory()
{
    if (m_history)
        m_history->close();
    m_history = new CHistoryDlg(m_day, m_core.DayHistory(m_day), this);
    m_history->setAttribute(Qt::WA_DeleteOnClose);
    m_history->show();
}

void CClockmarkDlg::MarkDayOff()
{
    // The dialog leaves the window usable: the day it names is the one marked,
    // whatever is on show when it is answered.
    const QDate day = m_day;
    CDayOffDlg dialog(day, m_core.DaysOffMarks().Kind(day));
    if (dialog.RunModeless() != 1)
        return;
    StoreResult result;
    {
        const WaitCursor wait;
        result = m_core.SetDayOff(day, dialog.Chosen());
    }
    ShowStoreMessages(result);
}

void CClockmarkDlg::ShowStoreMessages(const StoreResult& result)
{
    // Only now, with the wait cursor gone: the box waits in a loop of its
    // own, in which the timers go on reading the day.
    QWidget* owner = isVisible() ? this : nullptr;
    for (const QString& message : result.messages) {
        if (result.ok)
            QMessageBox::warning(owner, ProgramName(), message);
        else
            QMessageBox::critical(owner, ProgramName(), message);
    }
}

void CClockmarkDlg::OfferSalvage()
{
    ::OfferSalvage(m_core, this);
}

void CClockmarkDlg::ShowUnreadableDay(const QString& reason)
{
    // The reason names the day and the text that cannot be read.
    const QString text = tr("%1\n\nThe day is shown empty and is left unchanged in the data "
                            "file until its times are corrected.")
                             .arg(reason);
    if (!m_unreadableDayBox) {
        m_unreadableDayBox =
            new QMessageBox(QMessageBox::Warning, ProgramName(), text, QMessageBox::Ok, this);
        m_unreadableDayBox->setObjectName(QStringLiteral("unreadableDayMessage"));
        m_unreadableDayBox->setAttribute(Qt::WA_DeleteOnClose);
        m_unreadableDayBox->setWindowModality(Qt::NonModal);
    }
    m_unreadableDayBox->setText(text);
    m_unreadableDayBox->show();
    m_unreadableDayBox->raise();
}

int CClockmarkDlg::RememberedIndex() const
{
    return m_list->RememberedIndex();
}

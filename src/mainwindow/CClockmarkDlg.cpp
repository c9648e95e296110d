#include "CClockmarkDlg.h"

#include "CXmlDataHandler.h"
#include "CommandIds.h"
#include "DialogOwner.h"
#include "ProgramIcons.h"
#include "ProgramName.h"
#include "QuestionDlg.h"
#include "StringTable.h"
#include "TimeDlg.h"
#include "TimeText.h"
#include "WaitCursor.h"
#include "ui_ClockmarkDlg.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr int kTimeColumnWidth = 100;
constexpr int kTypeColumnWidth = 75;

QString FormatString(int id, const char* first, const char* second = nullptr)
{
    return QString::asprintf(qUtf8Printable(LoadString(id)), first, second);
}

QDate LocalDate(Moment moment)
{
    return QDate::fromString(QString::fromStdString(FormatDayKey(moment)), Qt::ISODate);
}

int EntryIcon(EntryType type)
{
    return type == EntryType::In ? IDI_IN : IDI_OUT;
}

} // namespace

CClockmarkDlg::CClockmarkDlg(const CMainTimers::Periods& periods, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CClockmarkDlg>()), m_timers(periods),
      m_sounds(m_settings)
{
    m_ui->setupUi(this);
    // A dialog window with a taskbar button and a minimize box, but no
    // maximize box: the layout has one size only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setMenuBar(m_ui->menuBar);

    QTreeWidget* list = m_ui->entryList;
    list->setIconSize(QSize(16, 16));
    list->header()->setSectionsMovable(false);
    list->setColumnWidth(0, kTimeColumnWidth);
    list->setColumnWidth(1, kTypeColumnWidth);
    // The type column takes whatever width the list has beyond the two.
    list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setMinimumWidth(kTimeColumnWidth + kTypeColumnWidth + 2 * list->frameWidth() + 4);
    list->viewport()->installEventFilter(this);

    const int lineHeight = fontMetrics().lineSpacing();
    m_ui->balanceLabel->setMinimumHeight(2 * lineHeight);
    m_ui->totalLabel->setMinimumHeight(2 * lineHeight);
    const int bigButtonHeight = qMax(m_ui->punchButton->sizeHint().height(), 48);
    m_ui->punchButton->setMinimumHeight(bigButtonHeight);
    m_ui->exportButton->setMinimumHeight(bigButtonHeight);

    m_ui->datePicker->setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
    m_ui->datePicker->setDateRange(QDate(1970, 1, 1), QDate(9999, 12, 31));

    ConnectCommands();
}

CClockmarkDlg::~CClockmarkDlg()
{
    m_timers.Stop();
    m_ledger.SetStore(nullptr);
    if (DialogOwner() == this)
        SetDialogOwner(nullptr);
}

void CClockmarkDlg::ConnectCommand(QAction* action, int id)
{
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
}

void CClockmarkDlg::ConnectCommands()
{
    using namespace CommandId;
    const std::pair<QPushButton*, int> buttons[] = {
        {m_ui->punchButton, kPunch},         {m_ui->exportButton, kExport},
        {m_ui->settingsButton, kSettings},   {m_ui->okButton, kOk},
        {m_ui->editButton, kEdit},           {m_ui->removeButton, kRemove},
        {m_ui->prevDayButton, kPreviousDay}, {m_ui->nextDayButton, kNextDay},
    };
    for (const auto& [button, id] : buttons)
        connect(button, &QPushButton::clicked, this, [this, id = id] { OnCommand(id); });

    const std::pair<QAction*, int> menuItems[] = {
        {m_ui->actionSettings, kMenuSettings}, {m_ui->actionExport, kMenuExport},
        {m_ui->actionExit, kMenuExit},         {m_ui->actionEnter, kMenuEnter},
        {m_ui->actionEdit, kMenuEdit},         {m_ui->actionDelete, kMenuDelete},
        {m_ui->actionMinimize, kMenuMinimize}, {m_ui->actionHelp, kMenuHelp},
        {m_ui->actionAbout, kMenuAbout},
    };
    for (const auto& [action, id] : menuItems)
        ConnectCommand(action, id);

    // Accelerator table: the keys work wherever the focus is in the window,
    // except inside the date field, which keeps its own editing keys.
    auto* deleteKey = new QAction(this);
    deleteKey->setObjectName(QStringLiteral("accelDelete"));
    deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
    auto* editKey = new QAction(this);
    editKey->setObjectName(QStringLiteral("accelEdit"));
    editKey->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(deleteKey);
    addAction(editKey);
    ConnectCommand(deleteKey, kAccelDelete);
    ConnectCommand(editKey, kAccelEdit);

    m_listMenu = new QMenu(this);
    m_listMenu->setObjectName(QStringLiteral("listMenu"));
    m_listEditAction = m_listMenu->addAction(tr("Edit\tF2"));
    m_listDeleteAction = m_listMenu->addAction(tr("Delete\tDel"));
    ConnectCommand(m_listEditAction, kListEdit);
    ConnectCommand(m_listDeleteAction, kListDelete);

    connect(m_ui->datePicker, &QDateEdit::dateChanged, this, &CClockmarkDlg::OnDateChanged);
    connect(m_ui->entryList, &QTreeWidget::customContextMenuRequested, this,
            &CClockmarkDlg::OnListRightClicked);
    connect(m_ui->entryList, &QTreeWidget::doubleClicked, this, [this] { EditEntry(); });

    connect(&m_timers, &CMainTimers::ClockTick, this, &CClockmarkDlg::RefreshClock);
    connect(&m_timers, &CMainTimers::BalanceTick, this, [this] { RefreshBalance(); });
    connect(&m_timers, &CMainTimers::FileWatchTick, this, &CClockmarkDlg::OnFileWatchTick);
}

void CClockmarkDlg::InitDialog()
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

    m_dayOnShow = LocalDate(Clock::Current().Now());
    {
        const QSignalBlocker blocker(m_ui->datePicker);
        m_ui->datePicker->setDate(m_dayOnShow);
    }

    m_settings.Load();
    ApplyOnTop();

    if (m_settings.synchHalt != 0)
        AskQuestion(LoadString(IDS_SYNCH_HALT), LoadString(IDS_STARTING_UP), IDI_INFORMATION,
                    QuestionKind::OkOnly);

    m_dataHandler = m_preload.Take(m_settings.dataPath);
    if (!m_dataHandler)
        m_dataHandler = std::make_unique<CXmlDataHandler>(m_settings);
    m_ledger.SetStore(m_dataHandler.get());
    ReloadDay();

    if (m_settings.autoInEntry != 0)
        Punch(Clock::Current().Now());

    ApplySettings();

    m_todayKey = FormatDayKey(Clock::Current().Now());
    m_ui->todayLabel->setText(
        FormatString(IDS_TODAY_IS, qUtf8Printable(WeekdayName()), m_todayKey.c_str()));

    RefreshClock();
    m_timers.Start();
}

void CClockmarkDlg::ApplySettings()
{
    RefreshTotal();
    ApplyOnTop();
}

void CClockmarkDlg::ApplyOnTop()
{
    const bool onTop = m_settings.onTop != 0;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window's flags hides it; it comes back where it was.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        show();
}

void CClockmarkDlg::ReloadDay()
{
    if (!m_dataHandler)
        return;
    m_ui->entryList->clear();
    m_dayOnShow = m_ui->datePicker->date();
    const std::string dayKey = m_dayOnShow.toString(Qt::ISODate).toStdString();
    try {
        m_ledger.LoadDay(dayKey);
    } catch (const TimeError& error) {
        ShowUnreadableDay(QString::fromUtf8(error.what()));
    }
    for (const TimeEntry& entry : m_ledger.Entries())
        AppendRow(entry);
    RefreshPunchButton();
    RefreshTotal();
    RefreshBalance();
}

void CClockmarkDlg::RefreshTotal()
{
    m_ui->totalLabel->setText(ReportedTotal(m_ledger, WeekdayOfDayOnShow(), m_settings));
}

BalanceState CClockmarkDlg::RefreshBalance()
{
    const DayBalanceResult balance =
        DayBalance(m_ledger, WeekdayOfDayOnShow(), m_settings, Clock::Current().Now());
    m_ui->balanceLabel->setText(balance.text);
    return balance.state;
}

void CClockmarkDlg::RefreshPunchButton()
{
    const bool nextIsIn = m_ledger.NextEntryType() == EntryType::In;
    m_ui->punchButton->setIcon(ProgramIcon(nextIsIn ? IDI_IN : IDI_OUT));
    m_ui->punchButton->setText(LoadString(nextIsIn ? IDS_PUNCH_IN : IDS_PUNCH_OUT));
}

void CClockmarkDlg::RefreshClock()
{
    m_ui->clockLabel->setText(
        FormatString(IDS_CURRENT_TIME, FormatClock(Clock::Current().Now()).c_str()));
}

void CClockmarkDlg::OnCommand(int id)
{
    using namespace CommandId;
    switch (id) {
    case kPunch:
    case kTrayPunch:
    case kMenuEnter:
        Punch(Clock::Current().Now());
        break;
    case kEdit:
    case kAccelEdit:
    case kListEdit:
    case kMenuEdit:
        EditEntry();
        break;
    case kRemove:
    case kAccelDelete:
    case kListDelete:
    case kMenuDelete:
        RemoveEntry();
        break;
    case kPreviousDay:
        StepDay(-1);
        break;
    case kNextDay:
        StepDay(1);
        break;
    case kMenuMinimize:
        showMinimized();
        break;
    case kOk:
        accept();
        break;
    case kMenuExit:
    case kTrayExit:
        done(QDialog::Rejected);
        break;
    default:
        break;
    }
}

void CClockmarkDlg::StepDay(int days)
{
    // Whole calendar days: a step of 86 400 seconds would skip or repeat a
    // date next to a daylight-saving change.
    const QDate date = m_ui->datePicker->date().addDays(days);
    {
        const QSignalBlocker blocker(m_ui->datePicker);
        m_ui->datePicker->setDate(date);
    }
    ReloadDay();
}

void CClockmarkDlg::OnDateChanged(QDate)
{
    ReloadDay();
}

void CClockmarkDlg::OnFileWatchTick()
{
    if (m_dataHandler && m_dataHandler->ReloadIfChanged())
        ReloadDay();
}

void CClockmarkDlg::SyncWithDataFile()
{
    OnFileWatchTick();
}

int CClockmarkDlg::WeekdayOfDayOnShow() const
{
    // QDate counts Monday as 1 and Sunday as 7; the ledger counts from Sunday.
    return m_dayOnShow.isValid() ? m_dayOnShow.dayOfWeek() % 7 + 1 : 0;
}

int CClockmarkDlg::SelectionMark() const
{
    const QModelIndex current = m_ui->entryList->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CClockmarkDlg::ShowEntry(QTreeWidgetItem* item, const TimeEntry& entry)
{
    item->setText(0, QString::fromStdString(entry.clock));
    item->setText(1, QString::fromLatin1(EntryTypeText(entry.type)));
    item->setTextAlignment(0, Qt::AlignCenter);
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setIcon(0, ProgramIcon(EntryIcon(entry.type)));
}

void CClockmarkDlg::AppendRow(const TimeEntry& entry)
{
    auto* item = new QTreeWidgetItem(m_ui->entryList);
    ShowEntry(item, entry);
}

bool CClockmarkDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A click anywhere in the list counts, as on the platform's list view:
    // it takes whatever row is current then.
    if (watched == m_ui->entryList->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        OnListClicked();
    return QDialog::eventFilter(watched, event);
}

void CClockmarkDlg::OnListClicked()
{
    const int mark = SelectionMark();
    if (mark < 0)
        return;
    m_rememberedIndex = mark;
    m_ui->removeButton->setEnabled(mark == m_ledger.Count() - 1);
    m_ui->editButton->setEnabled(true);
}

void CClockmarkDlg::OnListRightClicked(const QPoint& position)
{
    const int mark = SelectionMark();
    if (mark < 0)
        return;
    m_rememberedIndex = mark;
    m_listDeleteAction->setEnabled(mark == m_ledger.Count() - 1);
    // Right-aligned to the cursor.
    QPoint at = m_ui->entryList->viewport()->mapToGlobal(position);
    at.rx() -= m_listMenu->sizeHint().width();
    m_listMenu->popup(at);
}

void CClockmarkDlg::Punch(Moment moment)
{
    const WaitCursor wait;
    SyncWithDataFile();
    if (!m_ledger.Append(moment)) {
        if (!m_ledger.IsReadable() && m_unreadableDayBox)
            m_unreadableDayBox->raise();
        return;
    }
    AppendRow(m_ledger.Entries().back());
    if (m_ledger.SaveDay())
        m_sounds.PlayPunchSound();
    RefreshTotal();
    RefreshBalance();
    RefreshPunchButton();
}

bool CClockmarkDlg::IsStillEntry(const std::string& dayKey, int row, const TimeEntry& entry) const
{
    if (m_ledger.DayKey() != dayKey || row < 0 || row >= m_ledger.Count())
        return false;
    const TimeEntry& now = m_ledger.Entry(row);
    return now.clock == entry.clock && now.type == entry.type;
}

void CClockmarkDlg::EditEntry()
{
    const int row = SelectionMark();
    if (row < 0 || row >= m_ledger.Count())
        return;
    const TimeEntry entry = m_ledger.Entry(row);
    const std::string dayKey = m_ledger.DayKey();
    Moment moment = 0;
    try {
        moment = ParseClock(entry.clock);
    } catch (const TimeError&) {
        return;
    }

    CTimeDlg dialog(moment);
    dialog.SetIcon(EntryIcon(entry.type));
    dialog.SetPrompt(LoadString(IDS_SELECT_NEW_TIME));
    if (dialog.RunModeless() != 1)
        return;

    const WaitCursor wait;
    // The window stayed usable while the dialog was open: the day may have
    // been changed, left or reloaded meanwhile. Only the entry the user chose
    // gets the new time.
    SyncWithDataFile();
    if (!IsStillEntry(dayKey, row, entry))
        return;
    m_ledger.SetTime(row, moment);
    ShowEntry(m_ui->entryList->topLevelItem(row), m_ledger.Entry(row));
    RefreshTotal();
    RefreshBalance();
    m_ledger.SaveDay();
}

void CClockmarkDlg::RemoveEntry()
{
    const int row = m_rememberedIndex;
    if (!m_ledger.CanRemove(row))
        return;
    const TimeEntry entry = m_ledger.Entry(row);
    const std::string dayKey = m_ledger.DayKey();

    if (m_settings.disableWarnings == 0) {
        const QString question =
            FormatString(IDS_DELETE_QUESTION, EntryTypeText(entry.type), entry.clock.c_str());
        if (!AskQuestion(question, LoadString(IDS_DELETE_CAPTION), IDI_WARNING,
                         QuestionKind::YesNo))
            return;
    }

    const WaitCursor wait;
    // While the question waited the day may have changed; the entry named in
    // it is the only one that may go.
    SyncWithDataFile();
    if (!IsStillEntry(dayKey, row, entry) || !m_ledger.CanRemove(row))
        return;
    m_sounds.PlayRemovalSound();
    m_ledger.RemoveLast();
    delete m_ui->entryList->takeTopLevelItem(row);
    RefreshTotal();
    RefreshBalance();
    RefreshPunchButton();
    m_ledger.SaveDay();
    m_ui->removeButton->setEnabled(false);
    m_ui->editButton->setEnabled(false);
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

/*
 * Walks the user through the waiting days one at a time. ShowNext asks the core afresh for the
 * first such day, keeps its own copy in `m_day` and fills the form; a button leads to Choose,
 * which has the core save the decision and then calls ShowNext again. No list of remaining days is
 * kept here, so whatever the core reports next decides what is shown. When nothing waits, `m_day`
 * is empty and the dialog closes itself.
 */
#include "ConflictDlg.h"

#include "AppCore.h"
#include "DayLedger.h"
#include "ProgramName.h"
#include "UserTexts.h"
#include "ui_ConflictDlg.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

namespace {

// "08:00  IN": the type of an entry follows from its place in the day.
void Fill(QListWidget* list, const std::vector<std::string>& clocks)
{
    // The same list widget serves one day after another, so the last day's entries have to go
    // first.
    list->clear();
    for (std::size_t i = 0; i < clocks.size(); ++i)
        list->addItem(QString::fromStdString(clocks[i]) + QStringLiteral("  ") +
                      EntryTypeUserText(i % 2 == 0 ? EntryType::In : EntryType::Out));
}

// The same pairing by place as in the lists, but on one line: 08:00, 12:00 and 13:00 read as in,
// out, in, separated by commas.
QString Entries(const std::vector<std::string>& clocks)
{
    QStringList texts;
    for (std::size_t i = 0; i < clocks.size(); ++i)
        texts << QString::fromStdString(clocks[i]) + QLatin1Char(' ') +
                     EntryTypeUserText(i % 2 == 0 ? EntryType::In : EntryType::Out);
    return texts.join(QStringLiteral(", "));
}

} // namespace

CConflictDlg::CConflictDlg(AppCore& core, QWidget* parent)
    : QDialog(parent), m_core(core), m_ui(std::make_unique<Ui::CConflictDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->takeMainButton, &QPushButton::clicked, this,
            [this] { Choose(ConflictChoice::Main); });
    connect(m_ui->takeCopyButton, &QPushButton::clicked, this,
            [this] { Choose(ConflictChoice::Copy); });
    connect(m_ui->takeBothButton, &QPushButton::clicked, this,
            [this] { Choose(ConflictChoice::Both); });
    // Rejecting saves nothing, so the day on show and those after it go on waiting.
    connect(m_ui->laterButton, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it writes into the widgets that setupUi creates.
    ShowNext();
}

CConflictDlg::~CConflictDlg() = default;

QString CConflictDlg::DayOnShow() const
{
    return m_day ? QString::fromStdString(m_day->day) : QString();
}

void CConflictDlg::ShowNext()
{
    // Emptied before the search, so that an empty value afterwards means that no day was found.
    m_day.reset();
    QString copyName;
    for (const ConflictCopyState& copy : m_core.WaitingCopies()) {
        if (!copy.conflicts.empty()) {
            // A copy of the day, as resolving it may change what the core holds.
            m_day = copy.conflicts.front();
            copyName = QFileInfo(copy.path).fileName();
            break;
        }
    }
    // A day the data file holds twice comes after the copies' days: its
    // second record takes the copy's place.
    const bool twice = !m_day;
    if (twice) {
        if (std::vector<ConflictDay> days = m_core.TwiceStoredDays(); !days.empty())
            m_day = std::move(days.front());
    }
    ShowKind(twice);
    // Reached when neither the copies nor the data file has a day left to decide.
    if (!m_day) {
        // Called from the constructor too: close once the loop runs.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
        return;
    }
    ++m_shown;
    const QString key = QString::fromStdString(m_day->day);
    const QString weekday = locale().dayName(QDate::fromString(key, Qt::ISODate).dayOfWeek());
    // tr() itself fills in %n and picks the plural form, from both kinds of day added up: 2 days
    // from copies and 1 stored twice give 3. The weekday and the date follow through arg().
    m_ui->dayLabel->setText(tr("<b>%1, %2</b> (%n day(s) waiting)", nullptr,
                               m_core.ConflictDayCount() + m_core.TwiceStoredDayCount())
                                .arg(weekday, key));
    Fill(m_ui->mainList, m_day->mainClocks);
    Fill(m_ui->copyList, m_day->copyClocks);
    m_ui->copyNameLabel->setText(twice ? QString() : tr("The copy: %1").arg(copyName));
    m_ui->copyNameLabel->setVisible(!twice);
    // Only a preview of what "both" would give; nothing is saved until the button is pressed.
    m_ui->bothLabel->setText(
        tr("Both in time order: %1. A time that both hold is taken once.")
            .arg(Entries(MergeInTimeOrder(m_day->mainClocks, m_day->copyClocks))));
}

void CConflictDlg::ShowKind(bool twice)
{
    // Taken on the first call, before any text is replaced, since the form's own wording could not
    // be read back from the widgets later.
    if (!m_formTexts) {
        m_formTexts = FormTexts{
            windowTitle(),          m_ui->introLabel->text(),     m_ui->mainBox->title(),
            m_ui->copyBox->title(), m_ui->takeMainButton->text(), m_ui->takeCopyButton->text()};
    }
    // Put back each time, because a copy's day can follow a day stored twice if the core reports a
    // new conflict in between.
    if (!twice) {
        setWindowTitle(m_formTexts->title);
        m_ui->introLabel->setText(m_formTexts->intro);
        m_ui->mainBox->setTitle(m_formTexts->main);
        m_ui->copyBox->setTitle(m_formTexts->copy);
        m_ui->takeMainButton->setText(m_formTexts->takeMain);
        m_ui->takeCopyButton->setText(m_formTexts->takeCopy);
        return;
    }
    setWindowTitle(tr("A day stored twice"));
    m_ui->introLabel->setText(
        tr("The data file holds two records for this day, and only the first is shown and "
           "changed. Choose what the day is to hold; nothing is changed until you choose."));
    m_ui->mainBox->setTitle(tr("First record"));
    m_ui->copyBox->setTitle(tr("Second record"));
    m_ui->takeMainButton->setText(tr("Keep the &first"));
    m_ui->takeCopyButton->setText(tr("Take the &second"));
}

// Has the core settle the day on show, then moves on whether or not that succeeded. A day that
// could not be saved and still waits is therefore offered again.
void CConflictDlg::Choose(ConflictChoice take)
{
    // After the last day the dialog stays open until the queued accept() runs; a click in that
    // short time finds no day and does nothing.
    if (!m_day)
        return;
    const StoreResult saved = m_core.ResolveConflict(m_day->day, take);
    if (!saved && !saved.messages.isEmpty())
        QMessageBox::warning(this, ProgramName(), saved.messages.join(QLatin1Char('\n')));
    ShowNext();
}

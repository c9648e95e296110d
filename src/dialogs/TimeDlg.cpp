/*
 * Lets the user change the time of day of a moment while the caller's variable stays untouched
 * until OK. The dialog works on its own copy, m_chosenMoment, which supplies the date and seconds
 * that the picker does not show. ShowChosenMoment carries the copy into the picker, ChosenMoment
 * combines the picker with the copy, and accept writes the outcome back.
 */
#include "TimeDlg.h"

#include "DialogOwner.h"
#include "IconNames.h"
#include "ProgramIcons.h"
#include "TimeText.h"
#include "ui_TimeDlg.h"

#include <ctime>

namespace {

CTimeDlg::ShownHook& Hook()
{
    static CTimeDlg::ShownHook hook;
    return hook;
}

bool BreakDown(Moment moment, std::tm& local)
{
    const std::time_t time = static_cast<std::time_t>(moment);
    // localtime_r gives null when the year does not fit its field; callers then leave the moment
    // or the picker as it was.
    return localtime_r(&time, &local) != nullptr;
}

} // namespace

// Only a reference to the caller's moment is kept, so that variable must outlive the dialog.
CTimeDlg::CTimeDlg(Moment& callersMoment, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTimeDlg>()), m_callersMoment(callersMoment),
      m_chosenMoment(callersMoment)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetIcon(IDI_REMINDER);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CTimeDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->computerTimeButton, &QPushButton::clicked, this, &CTimeDlg::TakeComputerTime);
    ShowChosenMoment();
    m_ui->timeEdit->setFocus();
}

CTimeDlg::~CTimeDlg() = default;

void CTimeDlg::SetPrompt(const QString& prompt)
{
    m_prompt = prompt;
    m_ui->timePrompt->setText(m_prompt);
}

void CTimeDlg::SetIcon(int iconId)
{
    const QIcon icon = ProgramIcon(iconId);
    m_ui->timeIcon->setAccessibleName(ProgramIconName(iconId));
    if (icon.isNull())
        m_ui->timeIcon->clear();
    else
        m_ui->timeIcon->setPixmap(icon.pixmap(QSize(32, 32), devicePixelRatioF()));
}

int CTimeDlg::RunModeless()
{
    return ShowAndRunOwnLoop(this, [this] {
        if (const ShownHook hook = Hook())
            hook(this);
    });
}

Moment CTimeDlg::ChosenMoment() const
{
    std::tm local{};
    if (!BreakDown(m_chosenMoment, local))
        return m_chosenMoment;
    // From 14:05:37, a picker still on 14:05 gives 14:05:37 back, while 14:06 gives 14:06:00.
    const QTime time = m_ui->timeEdit->time();
    // The picker shows no seconds: a time left as it was keeps the moment's
    // own, a time the user changed is that minute exactly.
    if (time.hour() == local.tm_hour && time.minute() == local.tm_min)
        return m_chosenMoment;
    try {
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
        return MakeMoment(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, time.hour(),
                          time.minute(), 0);
    } catch (const TimeError&) {
        // A time that MakeMoment rejects for this date leaves the moment unchanged.
        return m_chosenMoment;
    }
}

void CTimeDlg::SetShownHook(ShownHook hook)
{
    Hook() = std::move(hook);
}

void CTimeDlg::setVisible(bool visible)
{
    if (visible && !m_placed) {
        CentreOverOwner(this, parentWidget() ? parentWidget() : DialogOwner());
        m_placed = true;
    }
    QDialog::setVisible(visible);
}

void CTimeDlg::accept()
{
    // Both moments are stored before QDialog::accept finishes the dialog, so the caller finds the
    // new value once the wait ends.
    m_chosenMoment = ChosenMoment();
    m_callersMoment = m_chosenMoment;
    QDialog::accept();
}

void CTimeDlg::TakeComputerTime()
{
    // Replaces the date and seconds as well as the time, and discards what was set in the picker.
    m_chosenMoment = Clock::Current().Now();
    ShowChosenMoment();
}

void CTimeDlg::ShowChosenMoment()
{
    std::tm local{};
    if (BreakDown(m_chosenMoment, local))
        m_ui->timeEdit->setTime(QTime(local.tm_hour, local.tm_min));
    m_ui->timePrompt->setText(m_prompt);
}

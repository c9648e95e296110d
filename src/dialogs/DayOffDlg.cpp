#include "DayOffDlg.h"

#include "DateTexts.h"
#include "DialogOwner.h"
#include "ui_DayOffDlg.h"

#include <QLocale>

namespace {

CDayOffDlg::ShownHook& Hook()
{
    static CDayOffDlg::ShownHook hook;
    return hook;
}

constexpr DayOffKind kKinds[] = {DayOffKind::None, DayOffKind::Vacation, DayOffKind::Sick,
                                 DayOffKind::Holiday, DayOffKind::InLieu};

} // namespace

CDayOffDlg::CDayOffDlg(QDate date, DayOffKind current, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CDayOffDlg>())
{
    m_ui->setupUi(this);
    // The kinds' names are the ones the report and the command line's
    // messages use.
    for (DayOffKind kind : kKinds) {
        if (kind != DayOffKind::None)
            KindButton(kind)->setText(DayOffKindText(kind));
    }
    m_ui->dayLabel->setText(WeekdayDateText(date, locale()));
    Choose(current);
}

CDayOffDlg::~CDayOffDlg() = default;

QRadioButton* CDayOffDlg::KindButton(DayOffKind kind) const
{
    switch (kind) {
    case DayOffKind::Vacation:
        return m_ui->vacationRadio;
    case DayOffKind::Sick:
        return m_ui->sickRadio;
    case DayOffKind::Holiday:
        return m_ui->holidayRadio;
    case DayOffKind::InLieu:
        return m_ui->inLieuRadio;
    case DayOffKind::None:
        break;
    }
    return m_ui->noneRadio;
}

DayOffKind CDayOffDlg::Chosen() const
{
    for (DayOffKind kind : kKinds) {
        if (KindButton(kind)->isChecked())
            return kind;
    }
    return DayOffKind::None;
}

void CDayOffDlg::Choose(DayOffKind kind)
{
    KindButton(kind)->setChecked(true);
}

int CDayOffDlg::RunModeless()
{
    return ShowAndRunOwnLoop(this, [this] {
        if (const ShownHook hook = Hook())
            hook(this);
    });
}

void CDayOffDlg::SetShownHook(ShownHook hook)
{
    Hook() = std::move(hook);
}

void CDayOffDlg::setVisible(bool visible)
{
    if (visible && !m_placed) {
        CentreOverOwner(this, parentWidget() ? parentWidget() : DialogOwner());
        m_placed = true;
    }
    QDialog::setVisible(visible);
}

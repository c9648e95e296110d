/*
 * Fills a radio-button dialog from a day and its current mark, and reads the answer back from the
 * buttons themselves, so no second copy of the choice has to be kept in step. KindButton ties each
 * kind to its button, and the constructor, Choose and Chosen all go through it. Showing the dialog
 * leads through setVisible, which places it.
 */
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

// `text` with a mnemonic on its first letter that no other choice uses yet:
// the kinds' names are shared with the report, which shows no mnemonics.
QString WithMnemonic(const QString& text, QString& taken)
{
    // With "v" taken, "Vacation" becomes "V&acation" and "a" is taken too; when no letter is free
    // the text stays without a mnemonic.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar letter = text.at(i).toLower();
        if (letter.isLetter() && !taken.contains(letter)) {
            taken += letter;
            return text.left(i) + u'&' + text.mid(i);
        }
    }
    return text;
}

// A kind left out here would get no label, and Chosen would report None for it.
constexpr DayOffKind kKinds[] = {DayOffKind::None, DayOffKind::Vacation, DayOffKind::Sick,
                                 DayOffKind::Holiday, DayOffKind::InLieu};

} // namespace

CDayOffDlg::CDayOffDlg(QDate date, DayOffKind current, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CDayOffDlg>())
{
    m_ui->setupUi(this);
    // The kinds' names are the ones the report and the command line's
    // messages use.
    QString taken;
    // The None button keeps the form's text, so its letter is reserved before the others pick
    // theirs.
    const QString none = m_ui->noneRadio->text();
    if (const qsizetype amp = none.indexOf(u'&'); amp >= 0 && amp + 1 < none.size())
        taken += none.at(amp + 1).toLower();
    for (DayOffKind kind : kKinds) {
        if (kind != DayOffKind::None)
            KindButton(kind)->setText(WithMnemonic(DayOffKindText(kind), taken));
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
        // Calls a copy, so the hook may replace or reset itself while it runs.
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
    // Only the first showing centres the dialog; later ones keep the place the user moved it to.
    if (visible && !m_placed) {
        CentreOverOwner(this, parentWidget() ? parentWidget() : DialogOwner());
        m_placed = true;
    }
    QDialog::setVisible(visible);
}

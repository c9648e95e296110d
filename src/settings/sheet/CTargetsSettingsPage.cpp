/*
 * Shows one box for each weekday's target and the date the balance counts from, and carries both
 * between the controls and a settings record. CheckTarget looks at a box at every change of its
 * text, ShowAsTime rewrites it once editing ends, and FindUnfinished reports a text that is still
 * no target. An empty box is a value of its own: it stands for the default, which ShowDefaults
 * puts in the placeholder without touching the text.
 */
#include "CTargetsSettingsPage.h"

#include "Clock.h"
#include "SettingsSeams.h"
#include "TimeText.h"
#include "UserTexts.h"
#include "ui_TargetsSettingsPage.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Whole hours only: CheckTarget's hour limit agrees with kMaxTargetMinutes as long as that is a
// multiple of 60.
constexpr int kMaxHours = CSettings::kMaxTargetMinutes / 60;
constexpr int kWeekdays = 5;

} // namespace

CTargetsSettingsPage::CTargetsSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CTargetsSettingsPage>())
{
    m_ui->setupUi(this);
    // Monday comes first, as in the labels below and in the record's dayTargets. The same index
    // plus one is Qt's weekday number, and ShowDefaults takes the first five as working days.
    m_targets = {m_ui->mondayEdit, m_ui->tuesdayEdit,  m_ui->wednesdayEdit, m_ui->thursdayEdit,
                 m_ui->fridayEdit, m_ui->saturdayEdit, m_ui->sundayEdit};
    const std::array<QLabel*, 7> labels = {
        m_ui->mondayLabel, m_ui->tuesdayLabel,  m_ui->wednesdayLabel, m_ui->thursdayLabel,
        m_ui->fridayLabel, m_ui->saturdayLabel, m_ui->sundayLabel};
    for (int day = 0; day < 7; ++day) {
        // A label starts with a capital, as French weekday names do not.
        QString name = locale().dayName(day + 1);
        name.replace(0, 1, locale().toUpper(name.left(1)));
        labels[static_cast<std::size_t>(day)]->setText(tr("%1:", "weekday label").arg(name));
        QLineEdit* box = m_targets[static_cast<std::size_t>(day)];
        box->setAlignment(Qt::AlignRight);
        box->setClearButtonEnabled(true);
        // The clear button says which day it empties, to a screen reader too.
        if (auto* clear = box->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
            clear->setText(tr("Clear %1").arg(locale().dayName(day + 1)));
        // No validator: one would drop a character silently ("7.5" became
        // 75); a text that is no target is told of at OK instead.
        connect(box, &QLineEdit::textChanged, this, [this, box] { CheckTarget(box); });
        // Rewriting waits for the end of editing: done at each key, the 4 of "450" would already
        // be taken as a finished target.
        connect(box, &QLineEdit::editingFinished, this, [this, box] { ShowAsTime(box); });
    }
    m_ui->balanceSinceEdit->setDateRange(QDate(1970, 1, 1), QDate(9999, 12, 31));
    connect(m_ui->firstDayCheck, &QCheckBox::toggled, m_ui->balanceSinceEdit,
            [this](bool firstDay) { m_ui->balanceSinceEdit->setEnabled(!firstDay); });
}

CTargetsSettingsPage::~CTargetsSettingsPage() = default;

void CTargetsSettingsPage::CheckTarget(QLineEdit* box)
{
    // As the other pages do: a value out of range is told at once, and the
    // box shows the nearest one allowed. Only a text that is, or is on its
    // way to being, a target is looked at here.
    static const QRegularExpression typing(QStringLiteral("^([0-9]*)(:([0-9]*))?$"));
    const QRegularExpressionMatch match = typing.match(box->text());
    // Texts such as "7.5" or "-1" stay as typed here; FindUnfinished refuses them at OK.
    if (!match.hasMatch())
        return;
    const qint64 first = ReadNumberText(match.captured(1));
    // Group 2 includes the colon, so "7:" already counts as hours with the minutes to come, while
    // a bare "7" is minutes.
    if (!match.hasCaptured(2)) {
        if (first > CSettings::kMaxTargetMinutes) {
            ShowSheetMessage(this, ValueRangeText(0, CSettings::kMaxTargetMinutes));
            // setText sends textChanged and so runs this check again; the value set is within the
            // limit, which ends the recursion.
            box->setText(QString::number(CSettings::kMaxTargetMinutes));
        }
        return;
    }
    const qint64 minutes = ReadNumberText(match.captured(3));
    // The last hour is allowed only with no minutes. Testing the hours first also keeps `first`
    // small enough for the cast below: "7:75" becomes 7 * 60 + 59 = 479 minutes, shown as 7:59.
    if (first > kMaxHours || (first == kMaxHours && minutes > 0)) {
        ShowSheetMessage(this, ValueRangeText(0, kMaxHours));
        box->setText(CSettings::TargetText(CSettings::kMaxTargetMinutes));
    } else if (minutes > 59) {
        ShowSheetMessage(this, ValueRangeText(0, 59));
        box->setText(CSettings::TargetText(static_cast<int>(first) * 60 + 59));
    }
}

void CTargetsSettingsPage::ShowAsTime(QLineEdit* box)
{
    // "450" becomes 7:30. A text that does not parse is left for the user to correct.
    if (const std::optional<std::int32_t> minutes = CSettings::ParseTarget(box->text()))
        box->setText(CSettings::TargetText(*minutes));
}

CSettingsPage::Unfinished CTargetsSettingsPage::FindUnfinished() const
{
    for (QLineEdit* box : m_targets) {
        if (!box->text().isEmpty() && !CSettings::ParseTarget(box->text()))
            return {box, tr("Please enter the working time as hours and minutes, such as 7:30, or "
                            "as whole minutes, such as 450. Leave it empty for the default.")};
    }
    return {};
}

void CTargetsSettingsPage::Fill(const CSettings& settings)
{
    CSettingsPage::Fill(settings);
    ShowDefaults(settings);
    for (std::size_t day = 0; day < m_targets.size(); ++day) {
        const int minutes = settings.dayTargets[day];
        // A negative target means the default and leaves the box empty; 0 is a real target, a day
        // without work, and is shown.
        m_targets[day]->setText(minutes < 0 ? QString() : CSettings::TargetText(minutes));
    }
    const QDate since = QDate::fromString(settings.balanceSince, Qt::ISODate);
    // A date that is missing or cannot be parsed means counting from the first day. Read stores an
    // empty text for that choice, so it comes back the same.
    m_ui->firstDayCheck->setChecked(!since.isValid());
    // Set here as well, since toggled is sent only when the check mark really changes.
    m_ui->balanceSinceEdit->setEnabled(since.isValid());
    // Unchecking starts from today, the usual choice of a user who begins
    // counting now.
    m_ui->balanceSinceEdit->setDate(
        since.isValid()
            ? since
            : QDate::fromString(QString::fromStdString(FormatDayKey(Clock::Current().Now())),
                                Qt::ISODate));
}

void CTargetsSettingsPage::Read(CSettings& settings) const
{
    CSettingsPage::Read(settings);
    for (std::size_t day = 0; day < m_targets.size(); ++day) {
        const QString text = m_targets[day]->text();
        if (text.isEmpty())
            settings.dayTargets[day] = CSettings::kDefaultTarget;
        else if (const std::optional<std::int32_t> minutes = CSettings::ParseTarget(text))
            settings.dayTargets[day] = *minutes;
    }
    settings.balanceSince = m_ui->firstDayCheck->isChecked()
                                ? QString()
                                : m_ui->balanceSinceEdit->date().toString(Qt::ISODate);
}

void CTargetsSettingsPage::ShowDefaults(const CSettings& settings)
{
    // A working day of 7 hours and 30 minutes gives 7 * 60 + 30 = 450.
    const int workingDay =
        std::clamp(settings.workTime * 60 + settings.workTime2, 0, CSettings::kMaxTargetMinutes);
    for (std::size_t day = 0; day < m_targets.size(); ++day) {
        const int minutes = day < kWeekdays ? workingDay : 0;
        m_targets[day]->setPlaceholderText(tr("%1 (default)").arg(CSettings::TargetText(minutes)));
    }
}

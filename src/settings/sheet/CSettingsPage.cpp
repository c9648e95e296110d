/*
 * Ties check boxes and number boxes to rows of the settings table and carries values both ways.
 * The Bind calls fill two lists, which Fill and Read then walk, so a control has to be bound
 * before Fill can show its value. While the user types, CheckNumber keeps a number box within its
 * row's range, and Read clamps once more before it stores anything.
 */
#include "CSettingsPage.h"

#include "SettingsSeams.h"
#include "UserTexts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

// Lies above every 32-bit value, yet ten times any smaller number plus a digit still fits in a
// qint64.
constexpr qint64 kTooLarge = qint64{1} << 40;

// The name must be a row of the table, spelled exactly as it is there.
const CSettings::Field& Field(const char* name)
{
    const CSettings::Field* field = CSettings::FindField(name);
    Q_ASSERT_X(field, "CSettingsPage", name);
    return *field;
}

} // namespace

qint64 ReadNumberText(const QString& text)
{
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so the next multiplication cannot overflow however long the
        // text is.
        if (value >= kTooLarge)
            return kTooLarge;
    }
    return value;
}

void CSettingsPage::BindFlag(QAbstractButton* box, const char* name)
{
    m_flags.push_back({box, &Field(name)});
}

void CSettingsPage::BindNumber(QLineEdit* box, const char* name, OverRange overRange,
                               const char* onlyWhen)
{
    const CSettings::Field& field = Field(name);
    m_numbers.push_back({box, &field, onlyWhen ? &Field(onlyWhen) : nullptr});
    box->setAlignment(Qt::AlignRight);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    // The lambda keeps a reference to the table row, so the row must outlive the box.
    connect(box, &QLineEdit::textChanged, this,
            [this, box, &field, overRange] { CheckNumber(box, field, overRange); });
}

void CSettingsPage::CheckNumber(QLineEdit* box, const CSettings::Field& field, OverRange overRange)
{
    // The box takes digits only, so a negative minimum is never reachable.
    const qint64 minimum = std::max<qint64>(field.minimum, 0);
    const qint64 value = ReadNumberText(box->text());
    if (value >= minimum && value <= field.maximum)
        return;
    // The nearest bound, not 0: a working day of 25 hours meant a long
    // one, and a box that fell to 0 would be saved so without a second look.
    const qint64 nearest = value < minimum ? minimum : field.maximum;
    ShowSheetMessage(this, overRange == OverRange::Limit
                               ? LunchLimitText(static_cast<int>(field.maximum))
                               : ValueRangeText(minimum, field.maximum));
    // This fires textChanged again; the nested check finds the value in range and returns. With a
    // maximum of 24, typing 25 gives the message and then 24. An empty box counts as 0, so a
    // minimum of 1 puts 1 there.
    box->setText(QString::number(nearest));
}

void CSettingsPage::Fill(const CSettings& settings)
{
    for (const FlagBinding& flag : m_flags)
        flag.box->setChecked(settings.*flag.field->member != 0);
    for (const NumberBinding& number : m_numbers)
        number.box->setText(QString::number(settings.*number.field->member));
}

void CSettingsPage::Read(CSettings& settings) const
{
    // Flags go first, because the number loop below tests them in the record and must see the
    // boxes' new state.
    for (const FlagBinding& flag : m_flags)
        settings.*flag.field->member = flag.box->isChecked() ? 1 : 0;
    for (const NumberBinding& number : m_numbers) {
        if (number.onlyWhen && settings.*number.onlyWhen->member == 0)
            continue;
        const qint64 value = std::clamp<qint64>(ReadNumberText(number.box->text()),
                                                number.field->minimum, number.field->maximum);
        settings.*number.field->member = static_cast<std::int32_t>(value);
    }
}

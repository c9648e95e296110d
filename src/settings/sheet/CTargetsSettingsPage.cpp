#include "CTargetsSettingsPage.h"

#include "Clock.h"
#include "SettingsSeams.h"
#include "TimeText.h"
#include "UserTexts.h"
#include "ui_TargetsSettingsPage.h"

#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

constexpr int kMaxHours = CSettings::kMaxTargetMinutes / 60;
constexpr int kWeekdays = 5;

} // namespace

CTargetsSettingsPage::CTargetsSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CTargetsSettingsPage>())
{
    m_ui->setupUi(this);
    m_targets = {m_ui->mondayEdit, m_ui->tuesdayEdit,  m_ui->wednesdayEdit, m_ui->thursdayEdit,
                 m_ui->fridayEdit, m_ui->saturdayEdit, m_ui->sundayEdit};
    const std::array<QLabel*, 7> labels = {
        m_ui->mondayLabel, m_ui->tuesdayLabel,  m_ui->wednesdayLabel, m_ui->thursdayLabel,
        m_ui->fridayLabel, m_ui->saturdayLabel, m_ui->sundayLabel};
    for (int day = 0; day < 7; ++day) {
        labels[static_cast<std::size_t>(day)]->setText(locale().dayName(day + 1) + u':');
        QLineEdit* box = m_targets[static_cast<std::size_t>(day)];
        box->setAlignment(Qt::AlignRight);
        box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,2}(:[0-9]{0,2})?")), box));
        box->setClearButtonEnabled(true);
        connect(box, &QLineEdit::textChanged, this, [this, box] { CheckTarget(box); });
    }
    m_ui->balanceSinceEdit->setDateRange(QDate(1970, 1, 1), QDate(9999, 12, 31));
    connect(m_ui->firstDayCheck, &QCheckBox::toggled, m_ui->balanceSinceEdit,
            [this](bool firstDay) { m_ui->balanceSinceEdit->setEnabled(!firstDay); });
}

CTargetsSettingsPage::~CTargetsSettingsPage() = default;

QString CTargetsSettingsPage::TargetText(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

int CTargetsSettingsPage::ReadTargetText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return -1;
    const qsizetype colon = text.indexOf(u':');
    const qint64 hours = ReadNumberText(colon < 0 ? text : text.left(colon));
    const qint64 minutes = colon < 0 ? 0 : ReadNumberText(text.mid(colon + 1));
    return static_cast<int>(std::clamp<qint64>(hours * 60 + std::min<qint64>(minutes, 59), 0,
                                               CSettings::kMaxTargetMinutes));
}

void CTargetsSettingsPage::CheckTarget(QLineEdit* box)
{
    // As the other pages do: a value out of range is told at once, and the
    // box shows the nearest one allowed.
    const QString text = box->text();
    const qsizetype colon = text.indexOf(u':');
    const qint64 hours = ReadNumberText(colon < 0 ? text : text.left(colon));
    const qint64 minutes = colon < 0 ? 0 : ReadNumberText(text.mid(colon + 1));
    if (hours > kMaxHours || (hours == kMaxHours && minutes > 0)) {
        ShowSheetMessage(this, ValueRangeText(0, kMaxHours));
        box->setText(TargetText(CSettings::kMaxTargetMinutes));
    } else if (minutes > 59) {
        ShowSheetMessage(this, ValueRangeText(0, 59));
        box->setText(TargetText(static_cast<int>(hours) * 60 + 59));
    }
}

void CTargetsSettingsPage::Fill(const CSettings& settings)
{
    CSettingsPage::Fill(settings);
    ShowDefaults(settings);
    for (std::size_t day = 0; day < m_targets.size(); ++day) {
        const int minutes = settings.dayTargets[day];
        m_targets[day]->setText(minutes < 0 ? QString() : TargetText(minutes));
    }
    const QDate since = QDate::fromString(settings.balanceSince, Qt::ISODate);
    m_ui->firstDayCheck->setChecked(!since.isValid());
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
        const int minutes = ReadTargetText(m_targets[day]->text());
        settings.dayTargets[day] = minutes < 0 ? CSettings::kDefaultTarget : minutes;
    }
    settings.balanceSince = m_ui->firstDayCheck->isChecked()
                                ? QString()
                                : m_ui->balanceSinceEdit->date().toString(Qt::ISODate);
}

void CTargetsSettingsPage::ShowDefaults(const CSettings& settings)
{
    const int workingDay =
        std::clamp(settings.workTime * 60 + settings.workTime2, 0, CSettings::kMaxTargetMinutes);
    for (std::size_t day = 0; day < m_targets.size(); ++day) {
        const int minutes = day < kWeekdays ? workingDay : 0;
        m_targets[day]->setPlaceholderText(tr("%1 (default)").arg(TargetText(minutes)));
    }
}

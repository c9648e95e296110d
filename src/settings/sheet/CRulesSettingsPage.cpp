/*
 * Edits the break rule, the rounding and the daily limits. The break boxes can show a fixed
 * preset, so the user's own tiers are kept in m_custom meanwhile; whether the first tier box is
 * enabled tells whether the boxes are the user's to edit. Fill sets m_custom before it calls
 * ShowRule, ShowRule saves typed tiers through Read before it overwrites or disables the boxes,
 * and Read picks the boxes or m_custom by the same flag. Changing that order would mix preset and
 * own values.
 */
#include "CRulesSettingsPage.h"

#include "ui_RulesSettingsPage.h"

#include <QLineEdit>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// The units of the rounding box, in its order.
constexpr std::array<std::int32_t, 5> kRoundingUnits = {0, 5, 10, 15, 30};

QString TimeText(std::int32_t minutes)
{
    return CSettings::TargetText(minutes);
}

} // namespace

CRulesSettingsPage::CRulesSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CRulesSettingsPage>())
{
    m_ui->setupUi(this);
    // Read leaves these three to CSettingsPage::Read; the time boxes below are not bound and are
    // parsed one by one.
    BindNumber(m_ui->tier1BreakEdit, "Break minutes 1", OverRange::Range);
    BindNumber(m_ui->tier2BreakEdit, "Break minutes 2", OverRange::Range);
    BindNumber(m_ui->minimumBreakEdit, "Minimum break", OverRange::Range);
    for (QLineEdit* box :
         {m_ui->tier1AfterEdit, m_ui->tier2AfterEdit, m_ui->maximumEdit, m_ui->restEdit}) {
        box->setAlignment(Qt::AlignRight);
        // A time typed as minutes is shown as H:MM once the user leaves it.
        connect(box, &QLineEdit::editingFinished, this, [box] {
            // "360" becomes "6:00"; text that cannot be parsed stays as typed, and FindUnfinished
            // reports it.
            if (const std::optional<std::int32_t> minutes = CSettings::ParseTarget(box->text()))
                box->setText(TimeText(*minutes));
        });
    }
    connect(m_ui->breakRuleCombo, &QComboBox::currentIndexChanged, this,
            &CRulesSettingsPage::ShowRule);
    connect(m_ui->roundingCombo, &QComboBox::currentIndexChanged, this,
            [this](int unit) { m_ui->roundingModeCombo->setEnabled(unit > 0); });
}

CRulesSettingsPage::~CRulesSettingsPage() = default;

// The combo's rows must stand in the order of BreakRule, as the index is taken for the rule. Going
// from Custom to Germany stores the typed tiers, then shows 6:00 and 30, 9:00 and 45, and 15;
// going back refills the boxes from m_custom.
void CRulesSettingsPage::ShowRule()
{
    const int rule = m_ui->breakRuleCombo->currentIndex();
    const bool custom = rule == CSettings::kBreakCustom;
    const bool tiers = rule == CSettings::kBreakGermany || custom;
    const bool wasCustom = m_ui->tier1AfterEdit->isEnabled();
    // Leaving "Custom" keeps what was typed for a return to it.
    if (wasCustom && !custom)
        Read(m_custom);
    const CSettings::BreakTiers inForce =
        rule == CSettings::kBreakGermany
            ? CSettings::GermanyTiers()
            : CSettings::BreakTiers{{{{m_custom.breakAfter1, m_custom.breakMinutes1},
                                      {m_custom.breakAfter2, m_custom.breakMinutes2}}},
                                    m_custom.minimumBreak};
    // Skipped only when Custom stays Custom, so that typed text is not overwritten.
    if (!wasCustom || !custom) {
        m_ui->tier1AfterEdit->setText(TimeText(inForce.tiers[0].afterMinutes));
        m_ui->tier1BreakEdit->setText(QString::number(inForce.tiers[0].breakMinutes));
        m_ui->tier2AfterEdit->setText(TimeText(inForce.tiers[1].afterMinutes));
        m_ui->tier2BreakEdit->setText(QString::number(inForce.tiers[1].breakMinutes));
        m_ui->minimumBreakEdit->setText(QString::number(inForce.minimumBreak));
    }
    for (QWidget* box : std::initializer_list<QWidget*>{m_ui->tier1AfterEdit, m_ui->tier1BreakEdit,
                                                        m_ui->tier2AfterEdit, m_ui->tier2BreakEdit,
                                                        m_ui->minimumBreakEdit})
        box->setEnabled(custom);
    // With the German preset the labels stay active beside disabled boxes: the values apply but
    // cannot be edited.
    for (QWidget* label :
         std::initializer_list<QWidget*>{m_ui->tier1Label, m_ui->tier1BreakLabel, m_ui->tier2Label,
                                         m_ui->tier2BreakLabel, m_ui->minimumBreakLabel})
        label->setEnabled(tiers);
}

void CRulesSettingsPage::Fill(const CSettings& settings)
{
    m_custom = settings;
    // The tiers' boxes start disabled, so ShowRule fills them from the record.
    m_ui->tier1AfterEdit->setEnabled(false);
    // A signal would come only if the index changes, so it is blocked and the direct call below
    // runs ShowRule exactly once either way.
    m_ui->breakRuleCombo->blockSignals(true);
    m_ui->breakRuleCombo->setCurrentIndex(
        std::clamp<int>(settings.breakRule, CSettings::kBreakNone, CSettings::kBreakCustom));
    m_ui->breakRuleCombo->blockSignals(false);
    ShowRule();
    int unit = 0;
    // A stored unit that is not in the list, such as 7, shows as off, and the next Read writes 0.
    for (std::size_t i = 0; i < kRoundingUnits.size(); ++i) {
        if (kRoundingUnits[i] == settings.rounding)
            unit = static_cast<int>(i);
    }
    m_ui->roundingCombo->setCurrentIndex(unit);
    m_ui->roundingModeCombo->setCurrentIndex(
        std::clamp<int>(settings.roundingMode, CSettings::kRoundDown, CSettings::kRoundUp));
    m_ui->roundingModeCombo->setEnabled(unit > 0);
    m_ui->maximumEdit->setText(TimeText(settings.maximumPerDay));
    m_ui->restEdit->setText(TimeText(settings.minimumRest));
}

// Time text that cannot be parsed leaves the caller's value alone. Outside Custom the tiers come
// from m_custom: with own tiers of 5:00 and 20 minutes and the German rule chosen, 300 and 20 are
// written, not 360 and 30.
void CRulesSettingsPage::Read(CSettings& settings) const
{
    settings.breakRule = m_ui->breakRuleCombo->currentIndex();
    // The preset's tiers are not the user's: only "Custom" writes its own.
    if (m_ui->tier1AfterEdit->isEnabled()) {
        CSettingsPage::Read(settings);
        if (const auto after = CSettings::ParseTarget(m_ui->tier1AfterEdit->text()))
            settings.breakAfter1 = *after;
        if (const auto after = CSettings::ParseTarget(m_ui->tier2AfterEdit->text()))
            settings.breakAfter2 = *after;
    } else {
        settings.breakAfter1 = m_custom.breakAfter1;
        settings.breakMinutes1 = m_custom.breakMinutes1;
        settings.breakAfter2 = m_custom.breakAfter2;
        settings.breakMinutes2 = m_custom.breakMinutes2;
        settings.minimumBreak = m_custom.minimumBreak;
    }
    settings.rounding = kRoundingUnits[static_cast<std::size_t>(std::clamp(
        m_ui->roundingCombo->currentIndex(), 0, static_cast<int>(kRoundingUnits.size()) - 1))];
    settings.roundingMode = m_ui->roundingModeCombo->currentIndex();
    if (const auto maximum = CSettings::ParseTarget(m_ui->maximumEdit->text()))
        settings.maximumPerDay = *maximum;
    if (const auto rest = CSettings::ParseTarget(m_ui->restEdit->text()))
        settings.minimumRest = *rest;
}

// Disabled tier boxes are passed over, as Read does not use their text. An empty box counts as
// unfinished, while "0" is a valid time. The first bad box is returned; an empty result means
// there is none.
CSettingsPage::Unfinished CRulesSettingsPage::FindUnfinished() const
{
    for (QLineEdit* box :
         {m_ui->tier1AfterEdit, m_ui->tier2AfterEdit, m_ui->maximumEdit, m_ui->restEdit}) {
        if (box->isEnabled() && !CSettings::ParseTarget(box->text()))
            return {box, tr("Please enter the time as hours and minutes, such as 6:00, or as whole "
                            "minutes, such as 360.")};
    }
    return {};
}

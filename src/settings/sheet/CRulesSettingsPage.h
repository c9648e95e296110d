#pragma once

#include "CSettingsPage.h"

#include <memory>

class QLineEdit;

namespace Ui {
class CRulesSettingsPage;
}

// How the day's worked time is reckoned: the break rule with its tiers,
// the rounding of the day's total, and the limits that warn. A preset shows
// its tiers without letting them be changed; "Custom" edits its own.
class CRulesSettingsPage final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CRulesSettingsPage(QWidget* parent = nullptr);
    ~CRulesSettingsPage() override;

    void Fill(const CSettings& settings) override;
    void Read(CSettings& settings) const override;
    Unfinished FindUnfinished() const override;

private:
    // Shows the tiers of the rule now chosen; only "Custom" may change them.
    void ShowRule();

    std::unique_ptr<Ui::CRulesSettingsPage> m_ui;
    // The custom tiers as last filled or typed, shown again when "Custom"
    // comes back after a preset.
    CSettings m_custom;
};

#pragma once

#include "CSettingsPage.h"

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class CTargetsSettingsPage;
}

// Each weekday's working time and the day the balance counts from. A
// weekday left empty takes its default, which the empty box shows.
class CTargetsSettingsPage final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CTargetsSettingsPage(QWidget* parent = nullptr);
    ~CTargetsSettingsPage() override;

    void Fill(const CSettings& settings) override;
    // A box that cannot be read is left out: the record keeps its target.
    void Read(CSettings& settings) const override;
    Unfinished FindUnfinished() const override;
    // Shows the defaults that follow from the working day of `settings`
    // (which the General page may have just changed).
    void ShowDefaults(const CSettings& settings);

private:
    void CheckTarget(QLineEdit* box);
    // A target typed as minutes is shown as H:MM once the user leaves it.
    void ShowAsTime(QLineEdit* box);

    std::unique_ptr<Ui::CTargetsSettingsPage> m_ui;
    std::array<QLineEdit*, 7> m_targets{};
};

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
    void Read(CSettings& settings) const override;
    // Shows the defaults that follow from the working day of `settings`
    // (which the General page may have just changed).
    void ShowDefaults(const CSettings& settings);

    // "8:00" for 480 minutes.
    static QString TargetText(int minutes);
    // Minutes of an "H:MM" box ("8" is 8:00, ":30" half an hour); -1 when empty.
    static int ReadTargetText(const QString& text);

private:
    void CheckTarget(QLineEdit* box);

    std::unique_ptr<Ui::CTargetsSettingsPage> m_ui;
    std::array<QLineEdit*, 7> m_targets{};
};

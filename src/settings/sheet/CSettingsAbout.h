#pragma once

#include "CSettingsPage.h"

#include <memory>

namespace Ui {
class CSettingsAbout;
}

// The "Info" page: a link to the maker's web page and a donation through the
// payment service, both opened in the desktop's browser. The addresses and
// the payee are build settings. The amount is not stored anywhere.
class CSettingsAbout final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CSettingsAbout(QWidget* parent = nullptr);
    ~CSettingsAbout() override;

private:
    void Donate();

    std::unique_ptr<Ui::CSettingsAbout> m_ui;
};

#pragma once

#include "CSettingsPage.h"

#include <memory>

namespace Ui {
class CGeneralSettingsPage;
class CViewSettingsPage;
class CEntrySettingsPage;
class CSettingNews;
} // namespace Ui

// Lunch, sound, autostart, warnings and the working day with its reminder.
class CGeneralSettingsPage final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CGeneralSettingsPage(QWidget* parent = nullptr);
    ~CGeneralSettingsPage() override;

private:
    std::unique_ptr<Ui::CGeneralSettingsPage> m_ui;
};

// On top, the first showing, the tray icon and the halt at start-up.
class CViewSettingsPage final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CViewSettingsPage(QWidget* parent = nullptr);
    ~CViewSettingsPage() override;

    void Fill(const CSettings& settings) override;

private:
    std::unique_ptr<Ui::CViewSettingsPage> m_ui;
};

// The IN reminder and the automatic entries.
class CEntrySettingsPage final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CEntrySettingsPage(QWidget* parent = nullptr);
    ~CEntrySettingsPage() override;

private:
    std::unique_ptr<Ui::CEntrySettingsPage> m_ui;
};

// The text of "whatsnew.txt" shipped with the program; empty without one.
class CSettingNews final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CSettingNews(QWidget* parent = nullptr);
    ~CSettingNews() override;

private:
    std::unique_ptr<Ui::CSettingNews> m_ui;
};

#pragma once

#include "CSettingsPage.h"

#include <memory>

namespace Ui {
class CDataSettingsPage;
}

// The "Data Settings" page: the data folder ("Data Path") and three commands
// on the data of the folder the page shows: a backup copy, a restore from a
// backup, and the import of the day files of old releases. A new folder takes
// effect at the next start of the program; the commands act on the folder
// shown at once.
class CDataSettingsPage final : public CSettingsPage
{
    Q_OBJECT

public:
    explicit CDataSettingsPage(QWidget* parent = nullptr);
    ~CDataSettingsPage() override;

    void Fill(const CSettings& settings) override;
    void Read(CSettings& settings) const override;

private:
    QString Folder() const;
    QString StartFolder() const;
    void Browse();
    void Backup();
    void Import();
    void ImportOld();

    std::unique_ptr<Ui::CDataSettingsPage> m_ui;
};

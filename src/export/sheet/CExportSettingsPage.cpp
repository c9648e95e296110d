/*
 * Fills the export controls from the stored choices and writes them back on request. The settings
 * are loaded once, in the constructor; after that the controls hold the current state, and
 * m_settings takes it over only in StoreControls.
 */
#include "CExportSettingsPage.h"

#include "LayoutPicture.h"
#include "ui_ExportSettingsPage.h"

CExportSettingsPage::CExportSettingsPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CExportSettingsPage>())
{
    m_ui->setupUi(this);
    m_ui->columnPicture->setPixmap(LayoutPicture(false, palette()));
    m_ui->rowPicture->setPixmap(LayoutPicture(true, palette()));
    m_settings.Load();
    m_ui->rowRadio->setChecked(m_settings.RowLayout());
    m_ui->columnRadio->setChecked(!m_settings.RowLayout());
    m_ui->timespanCheck->setChecked(m_settings.Timespan());
    // The stored type is used directly as the combo's index, so its entries must keep the order of
    // the ExportType values.
    m_ui->exportTypeCombo->setCurrentIndex(m_settings.exportType);
    // Called directly because the signal is connected only afterwards, so setting the index above
    // did not trigger it.
    EnableWorkbookChoices();
    connect(m_ui->exportTypeCombo, &QComboBox::currentIndexChanged, this,
            &CExportSettingsPage::EnableWorkbookChoices);
}

CExportSettingsPage::~CExportSettingsPage() = default;

bool CExportSettingsPage::StoreControls()
{
    m_settings.rowExport = m_ui->rowRadio->isChecked() ? 1 : 0;
    m_settings.timespanExport = m_ui->timespanCheck->isChecked() ? 1 : 0;
    m_settings.exportType = m_ui->exportTypeCombo->currentIndex();
    return m_settings.Save();
}

void CExportSettingsPage::EnableWorkbookChoices()
{
    // The text writers have no layout and no timespans; the choices keep
    // their state for the next workbook.
    const bool workbook =
        m_ui->exportTypeCombo->currentIndex() == static_cast<int>(ExportType::Workbook);
    m_ui->exportFormatGroup->setEnabled(workbook);
    m_ui->timespanCheck->setEnabled(workbook);
}

void CExportSettingsPage::showEvent(QShowEvent* event)
{
    // Never reset, so the tab still counts as shown after it is hidden again.
    m_shown = true;
    QWidget::showEvent(event);
}

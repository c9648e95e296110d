#include "CExportPage.h"

#include "Clock.h"
#include "ui_ExportPage.h"

CExportPage::CExportPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CExportPage>())
{
    m_ui->setupUi(this);
    const Moment now = Clock::Current().Now();
    const ExportRange today = ExportRange::FromMoments(now, now);
    // Monday of this week, on the calendar: stepping back whole days of
    // seconds would shift the clock time across a daylight-saving change.
    const QDate monday = today.toDay.addDays(1 - today.toDay.dayOfWeek());
    m_fromClock = today.fromClock;
    m_toClock = today.toClock;
    m_ui->fromDate->setDate(monday);
    m_ui->toDate->setDate(today.toDay);
}

CExportPage::~CExportPage() = default;

ExportRange CExportPage::Range() const
{
    return {m_ui->fromDate->date(), m_fromClock, m_ui->toDate->date(), m_toClock};
}

void CExportPage::SwapDates()
{
    const QDate from = m_ui->fromDate->date();
    m_ui->fromDate->setDate(m_ui->toDate->date());
    m_ui->toDate->setDate(from);
}

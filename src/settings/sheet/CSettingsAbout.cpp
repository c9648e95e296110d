#include "CSettingsAbout.h"

#include "DonationUrl.h"
#include "ProgramIcons.h"
#include "SettingsSeams.h"
#include "ui_SettingsAbout.h"

CSettingsAbout::CSettingsAbout(QWidget* parent)
    : CSettingsPage(parent), m_ui(std::make_unique<Ui::CSettingsAbout>())
{
    m_ui->setupUi(this);
    m_ui->banner->setPixmap(ProgramIcon(IDI_PROGRAM).pixmap(48, 48));
    const QUrl maker(QStringLiteral(CLOCKMARK_MAKER_URL));
    m_ui->makerLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(maker.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                      maker.toDisplayString().toHtmlEscaped()));
    // Opened through the seam rather than by the label, so a test sees it.
    m_ui->makerLink->setOpenExternalLinks(false);
    connect(m_ui->makerLink, &QLabel::linkActivated, this, [maker] { OpenInBrowser(maker); });
    m_ui->amountEdit->setText(QStringLiteral("10"));
    m_ui->amountEdit->setAlignment(Qt::AlignRight);
    m_ui->amountEdit->setMaxLength(8);
    connect(m_ui->donateButton, &QPushButton::clicked, this, &CSettingsAbout::Donate);
}

CSettingsAbout::~CSettingsAbout() = default;

void CSettingsAbout::Donate()
{
    const DonationAddress address =
        MakeDonationUrl(QUrl(QStringLiteral(CLOCKMARK_DONATION_URL)),
                        QStringLiteral(CLOCKMARK_DONATION_PAYEE), m_ui->amountEdit->text());
    if (!address.error.isEmpty()) {
        ShowSheetMessage(this, address.error);
        return;
    }
    // A browser that cannot be started shows nothing, as the desktop has
    // nothing better to offer.
    OpenInBrowser(address.url);
}

/*
 * Turns a typed amount into the address of a donation page, or into an error message. The amount
 * is checked first, and no address is built when it is refused. The caller must look at the error
 * before using the address.
 */
#include "DonationUrl.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

// Gives the free function below a translation context of its own.
class DonationText
{
    Q_DECLARE_TR_FUNCTIONS(DonationText)
};

// QUrlQuery leaves "+" alone, which a form decoder reads as a space:
// every value goes in fully encoded.
QString Encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

DonationAddress MakeDonationUrl(const QUrl& service, const QString& payee,
                                const QString& amountText)
{
    const QString text = amountText.trimmed();
    // Five characters are enough for 10000 and keep toInt far from overflow; "00010" passes as 10.
    bool allDigits = !text.isEmpty() && text.size() <= 5;
    for (QChar c : text)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    // A text that is not all digits becomes 0 and so falls under the same refusal as a number out
    // of range.
    const int amount = allDigits ? text.toInt() : 0;
    if (amount < 1 || amount > kMaxDonation) {
        return {{},
                DonationText::tr("Please enter the amount as a whole number of euros from 1 to %1.")
                    .arg(kMaxDonation)};
    }
    QUrl url = service;
    // Starting from the service's own query keeps any items its address already carries.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("cmd"), QStringLiteral("_xclick"));
    query.addQueryItem(QStringLiteral("business"), Encoded(payee));
    query.addQueryItem(QStringLiteral("item_name"), Encoded(QStringLiteral("Clockmark Donation")));
    query.addQueryItem(QStringLiteral("amount"), QString::number(amount) + QStringLiteral(".00"));
    query.addQueryItem(QStringLiteral("currency_code"), QStringLiteral("EUR"));
    url.setQuery(query);
    return {url, {}};
}

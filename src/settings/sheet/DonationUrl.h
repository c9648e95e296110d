#pragma once

#include <QString>
#include <QUrl>

struct DonationAddress
{
    // Valid only when `error` is empty.
    QUrl url;
    QString error;
};

// The payment service's page for a donation of `amountText` whole euros to
// `payee`. The amount must be a whole number from 1 to 10,000: anything else
// (empty, negative, a fraction, a number too large for the service) is
// refused with a message instead of being sent. Every value is
// percent-encoded, so nothing the user types can add to the address.
DonationAddress MakeDonationUrl(const QUrl& service, const QString& payee,
                                const QString& amountText);

inline constexpr int kMaxDonation = 10'000;

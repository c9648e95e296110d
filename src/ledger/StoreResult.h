#pragma once

#include <QString>
#include <QStringList>

// What a load or save of the store came to: whether it worked, and what the
// user is to be told about it either way (a failure's reason, or a notice such
// as an unreadable data file kept aside under another name). The store shows
// nothing itself; the caller shows the messages once any wait cursor is gone.
struct StoreResult
{
    bool ok = true;
    QStringList messages;

    explicit operator bool() const { return ok; }

    static StoreResult Failure(const QString& message)
    {
        StoreResult result;
        result.ok = false;
        result.messages << message;
        return result;
    }
};

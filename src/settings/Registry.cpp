#include "Registry.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace {

const QString kOrganization = QStringLiteral("Clockmark");

std::unique_ptr<QSettings> OpenStore(QSettings::Scope scope)
{
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, scope, kOrganization);
    // A user-scope QSettings would look up missing values in the machine-wide
    // file; the machine store counts only when the user's cannot be opened.
    store->setFallbacksEnabled(false);
    return store;
}

// The user's store "opens" for reading when it exists and could be read; only
// then are its values (or their absence) what counts.
bool UserStoreOpens(const QSettings& store)
{
    if (store.status() != QSettings::NoError)
        return false;
#ifdef Q_OS_WIN
    return !store.allKeys().isEmpty();
#else
    return QFileInfo::exists(store.fileName());
#endif
}

std::unique_ptr<QSettings> OpenForReading()
{
    auto user = OpenStore(QSettings::UserScope);
    if (UserStoreOpens(*user))
        return user;
    return OpenStore(QSettings::SystemScope);
}

bool WriteValue(const char* name, const QVariant& value)
{
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        auto store = OpenStore(scope);
        if (store->status() != QSettings::NoError)
            continue;
        store->setValue(QLatin1String(name), value);
        store->sync();
        if (store->status() == QSettings::NoError)
            return true;
    }
    return false;
}

} // namespace

bool ReadRegDword(const char* name, std::uint32_t* value)
{
    if (!value)
        return false;
    const auto store = OpenForReading();
    const QVariant stored = store->value(QLatin1String(name));
    if (!stored.isValid())
        return false;
    bool ok = false;
    // Values are stored as signed 32-bit numbers (a DWORD in the registry);
    // a hand-edited file may hold anything, so only what fits 32 bits counts.
    const qlonglong number = stored.toLongLong(&ok);
    if (!ok || number < INT32_MIN || number > UINT32_MAX)
        return false;
    *value = static_cast<std::uint32_t>(number);
    return true;
}

bool WriteRegDword(const char* name, std::uint32_t value)
{
    return WriteValue(name, QVariant(static_cast<qint32>(value)));
}

bool ReadRegString(const char* name, QString* value)
{
    if (!value)
        return false;
    const auto store = OpenForReading();
    const QVariant stored = store->value(QLatin1String(name));
    if (!stored.isValid())
        return false;
    const QString text = stored.toString();
    if (text.size() > kMaxPathLength)
        return false;
    *value = text;
    return true;
}

bool WriteRegString(const char* name, const QString& value)
{
    return WriteValue(name, value.left(kMaxPathLength));
}

QString RegistryLocation()
{
    return OpenStore(QSettings::UserScope)->fileName();
}

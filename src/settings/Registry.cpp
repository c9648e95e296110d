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

bool WriteAll(QSettings::Scope scope, std::span<const RegistryValue> values)
{
    auto store = OpenStore(scope);
    if (store->status() != QSettings::NoError)
        return false;
    for (const RegistryValue& value : values)
        store->setValue(QLatin1String(value.name), value.value);
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace

RegistryReader::RegistryReader() : m_store(OpenForReading()) {}

RegistryReader::~RegistryReader() = default;

bool RegistryReader::ReadDword(const char* name, std::uint32_t* value) const
{
    if (!value)
        return false;
    const QVariant stored = m_store->value(QLatin1String(name));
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

bool RegistryReader::ReadString(const char* name, QString* value) const
{
    if (!value)
        return false;
    const QVariant stored = m_store->value(QLatin1String(name));
    if (!stored.isValid())
        return false;
    const QString text = stored.toString();
    if (text.size() > kMaxPathLength)
        return false;
    *value = text;
    return true;
}

bool WriteRegValues(std::span<const RegistryValue> values)
{
    return WriteAll(QSettings::UserScope, values) || WriteAll(QSettings::SystemScope, values);
}

bool ReadRegDword(const char* name, std::uint32_t* value)
{
    return RegistryReader().ReadDword(name, value);
}

bool WriteRegDword(const char* name, std::uint32_t value)
{
    const RegistryValue one{name, QVariant(static_cast<qint32>(value))};
    return WriteRegValues({&one, 1});
}

bool ReadRegString(const char* name, QString* value)
{
    return RegistryReader().ReadString(name, value);
}

bool WriteRegString(const char* name, const QString& value)
{
    const RegistryValue one{name, QVariant(value.left(kMaxPathLength))};
    return WriteRegValues({&one, 1});
}

QString RegistryLocation()
{
    return OpenStore(QSettings::UserScope)->fileName();
}

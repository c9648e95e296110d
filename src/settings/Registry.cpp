#include "Registry.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <memory>

namespace {

const QString kOrganization = QStringLiteral("Clockmark");

std::unique_ptr<QSettings> OpenUserStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       kOrganization);
}

// Whether the file at `path`, when there is one, reads as a settings file.
// QSettings shares what it read of a file between its objects, and only the
// one that read it first learns of a fault, so a copy is read afresh.
bool ReadsAsSettings(const QString& path)
{
    QFile file(path);
    if (!file.exists() || QFileInfo(path).isDir())
        return true;
    QTemporaryFile copy;
    if (!file.open(QIODevice::ReadOnly) || !copy.open())
        return true; // the write tells what is wrong
    copy.write(file.readAll());
    copy.flush();
    QSettings check(copy.fileName(), QSettings::IniFormat);
    check.allKeys();
    return check.status() == QSettings::NoError;
}

} // namespace

// A user-scope store looks up what the user's file lacks in the machine-wide
// file: the administrator's defaults.
RegistryReader::RegistryReader() : m_store(OpenUserStore()) {}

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
    auto store = OpenUserStore();
    store->setFallbacksEnabled(false);
    // QSettings would rewrite a file it could not parse from what it made of
    // it; the user's hand-edited or damaged file is left for them to mend.
    if (!ReadsAsSettings(store->fileName()))
        return false;
    for (const RegistryValue& value : values)
        store->setValue(QLatin1String(value.name), value.value);
    store->sync();
    return store->status() == QSettings::NoError;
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
    return OpenUserStore()->fileName();
}

RegistryProblem UserStoreProblem()
{
    const auto store = OpenUserStore();
    if (QFileInfo(store->fileName()).isDir())
        return RegistryProblem::Folder;
    if (!ReadsAsSettings(store->fileName()))
        return RegistryProblem::NotReadable;
    return RegistryProblem::NotWritable;
}

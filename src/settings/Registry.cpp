#include "Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QTemporaryFile>
#include <memory>
#include <set>

namespace {

const QString kOrganization = QStringLiteral("Clockmark");

std::unique_ptr<QSettings> OpenUserStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       kOrganization);
}

// A hand-edited value "@Variant(...)" of a type Qt does not know makes Qt's
// reader say "QVariant::load: unknown user type" on the program's standard
// error, ahead of anything the program says. The value reads as not set; the
// program tells which one in its own words.
QtMessageHandler g_previousHandler = nullptr;

void DropVariantLoadNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QVariant::load")))
        return;
    g_previousHandler(type, context, message);
}

int g_quietDepth = 0;

// Held while a settings file is parsed; the outermost one installs the filter.
class QuietVariantLoad
{
public:
    QuietVariantLoad()
    {
        if (g_quietDepth++ == 0)
            g_previousHandler = qInstallMessageHandler(DropVariantLoadNoise);
    }
    ~QuietVariantLoad()
    {
        if (--g_quietDepth == 0)
            qInstallMessageHandler(g_previousHandler);
    }
    QuietVariantLoad(const QuietVariantLoad&) = delete;
    QuietVariantLoad& operator=(const QuietVariantLoad&) = delete;
};

// What reading the user's store found wrong, each said once per run.
QMutex g_problemsLock;
std::set<QString> g_toldProblems;
QStringList g_problems;

void Tell(const QString& problem)
{
    const QMutexLocker locker(&g_problemsLock);
    if (g_toldProblems.insert(problem).second)
        g_problems << problem;
}

bool TooLarge(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() > kMaxSettingsFileSize;
}

QString TooLargeText(const QString& path)
{
    return QCoreApplication::translate("Registry",
                                       "The settings file %1 is larger than %2 MiB and is not "
                                       "read; the defaults apply, and settings are not saved.")
        .arg(QDir::toNativeSeparators(path))
        .arg(kMaxSettingsFileSize >> 20);
}

// A user's file too large to be read is left out: the machine-wide file
// alone then gives what the administrator set.
std::unique_ptr<QSettings> OpenReadStore()
{
    auto store = OpenUserStore();
    if (!TooLarge(store->fileName()))
        return store;
    Tell(TooLargeText(store->fileName()));
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope,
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
    const QuietVariantLoad quiet;
    QSettings check(copy.fileName(), QSettings::IniFormat);
    check.allKeys();
    return check.status() == QSettings::NoError;
}

} // namespace

// A user-scope store looks up what the user's file lacks in the machine-wide
// file: the administrator's defaults.
RegistryReader::RegistryReader() : m_store(OpenReadStore())
{
    // Parsed here, once, with Qt's complaints kept off the output; a value
    // the file holds but that reads as nothing is told by its name.
    const QuietVariantLoad quiet;
    const QStringList keys = m_store->allKeys();
    // A file that is no settings file at all is told where it would be written.
    if (m_store->status() != QSettings::NoError)
        return;
    for (const QString& key : keys) {
        if (!key.isEmpty() && !m_store->value(key).isValid())
            Tell(QCoreApplication::translate(
                     "Registry", "The setting \"%1\" in %2 cannot be read; its default applies.")
                     .arg(key, QDir::toNativeSeparators(m_store->fileName())));
    }
}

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
    if (TooLarge(store->fileName()) || !ReadsAsSettings(store->fileName()))
        return false;
    const QuietVariantLoad quiet;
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
    if (TooLarge(store->fileName()))
        return RegistryProblem::TooLarge;
    if (!ReadsAsSettings(store->fileName()))
        return RegistryProblem::NotReadable;
    return RegistryProblem::NotWritable;
}

QStringList TakeStoreProblems()
{
    const QMutexLocker locker(&g_problemsLock);
    return std::exchange(g_problems, {});
}

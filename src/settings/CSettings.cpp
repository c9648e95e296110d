#include "CSettings.h"

#include "Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>
#include <vector>

namespace {

using K = CSettings::Kind;

const char* const kDataPathName = "Data Path";

// Load and save order; the ranges are those the settings sheet enforces.
constexpr CSettings::Field kFields[] = {
    {"Synch Halt", &CSettings::synchHalt, K::Flag, 0, 0, 1},
    {"Auto IN Entry", &CSettings::autoInEntry, K::Flag, 0, 0, 1},
    {"Auto OUT Entry", &CSettings::autoOutEntry, K::Flag, 0, 0, 1},
    {"Autostart", &CSettings::autostart, K::Flag, 0, 0, 1},
    {"Startup Minimized", &CSettings::startupMinimized, K::Flag, 0, 0, 1},
    {"Out Reminder", &CSettings::outReminder, K::Flag, 0, 0, 1},
    {"Disable Sound", &CSettings::disableSound, K::Flag, 0, 0, 1},
    {"Disable Warnings", &CSettings::disableWarnings, K::Flag, 0, 0, 1},
    {"Enable Lunch", &CSettings::enableLunch, K::Flag, 0, 0, 1},
    {"Lunch Time", &CSettings::lunchTime, K::Unsigned, 0, 0, CSettings::kMaxLunchMinutes},
    {"In Reminder", &CSettings::inReminder, K::Flag, 0, 0, 1},
    {"In Reminder Time", &CSettings::inReminderTime, K::Signed, 0, INT32_MIN, INT32_MAX},
    {"OnTop", &CSettings::onTop, K::Flag, 0, 0, 1},
    {"Enable Systray", &CSettings::enableSystray, K::Flag, 0, 0, 1},
    {"Enable Countdown", &CSettings::enableCountdown, K::Flag, 0, 0, 1},
    {"Work time", &CSettings::workTime, K::Signed, 8, 0, 24},
    {"Work time 2", &CSettings::workTime2, K::Signed, 0, 0, 60},
    {"Snooze time", &CSettings::snoozeTime, K::Signed, 9, 0, 60},
};

QString ProgramFolder()
{
    QString exe;
    if (QCoreApplication::instance())
        exe = QCoreApplication::applicationFilePath();
    if (exe.isEmpty())
        exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString folder = QFileInfo(exe).absolutePath();
    return exe.isEmpty() || folder == exe ? QString() : QDir::toNativeSeparators(folder);
}

} // namespace

std::span<const CSettings::Field> CSettings::Fields()
{
    return kFields;
}

const CSettings::Field* CSettings::FindField(const char* name)
{
    for (const Field& field : kFields) {
        if (std::strcmp(field.name, name) == 0)
            return &field;
    }
    return nullptr;
}

QString CSettings::DefaultDataPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty()) {
        // A fresh account on a desktop without user folders may have none yet;
        // the first punch must still find somewhere to go.
        if (QDir().mkpath(documents))
            return QDir::toNativeSeparators(documents);
    }
    return ProgramFolder();
}

void CSettings::ClampLunchTime()
{
    if (LunchMinutes() > kMaxLunchMinutes)
        lunchTime = static_cast<std::int32_t>(kMaxLunchMinutes);
}

bool CSettings::Load()
{
    const RegistryReader store;
    for (const Field& field : kFields) {
        std::uint32_t value = 0;
        if (store.ReadDword(field.name, &value))
            this->*field.member = static_cast<std::int32_t>(value);
    }
    QString path;
    if (store.ReadString(kDataPathName, &path))
        dataPath = path;
    ClampLunchTime();
    if (dataPath.isEmpty())
        dataPath = DefaultDataPath().left(kMaxPathLength);
    return true;
}

bool CSettings::Save()
{
    ClampLunchTime();
    std::vector<RegistryValue> values;
    values.reserve(std::size(kFields) + 1);
    for (const Field& field : kFields)
        values.push_back({field.name, QVariant(static_cast<qint32>(this->*field.member))});
    values.push_back({kDataPathName, QVariant(dataPath.left(kMaxPathLength))});
    return WriteRegValues(values);
}

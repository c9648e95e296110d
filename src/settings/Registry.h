#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <span>

class QSettings;

// Values under the program's key. A value the user's store does not hold is
// read from the machine-wide store (on Linux the first folder of
// XDG_CONFIG_DIRS), where an administrator may set defaults; writes go to the
// user's store only. The machine-wide store belongs to the administrator:
// nothing the program does for one user may end up there for every user.

// Reads any number of values through one view of both stores.
class RegistryReader
{
public:
    RegistryReader();
    ~RegistryReader();
    RegistryReader(const RegistryReader&) = delete;
    RegistryReader& operator=(const RegistryReader&) = delete;

    bool ReadDword(const char* name, std::uint32_t* value) const;
    bool ReadString(const char* name, QString* value) const;

private:
    std::unique_ptr<QSettings> m_store;
};

struct RegistryValue
{
    const char* name;
    QVariant value; // a qint32 for a number, a QString for a text
};

// Writes all the values to the user's store with a single sync, so the file is
// replaced once however many values change. Nothing is written when the
// store cannot be read as it stands (a folder, or a file that is not a
// settings file): rewriting it would lose what it holds.
bool WriteRegValues(std::span<const RegistryValue> values);

// Single values, for a feature that reads or changes one value on its own.
// Each call opens the store anew, as several independent records share it.
bool ReadRegDword(const char* name, std::uint32_t* value);
bool WriteRegDword(const char* name, std::uint32_t value);
bool ReadRegString(const char* name, QString* value);
bool WriteRegString(const char* name, const QString& value);

// Where the user's store lives, for messages that name it.
QString RegistryLocation();

// Why a write to the user's store failed, for the message that says so.
enum class RegistryProblem
{
    Folder,      // a folder stands where the file belongs
    NotReadable, // the file is not a settings file (writing would replace it)
    NotWritable, // the file or its folder cannot be written
    TooLarge,    // the file is larger than kMaxSettingsFileSize
};
RegistryProblem UserStoreProblem();

// The largest settings file read or written. The program's own file holds a
// few dozen short values; one grown far beyond that (a hand-made or runaway
// file) would cost seconds at every read and write, so it is left alone and
// the defaults apply.
inline constexpr qint64 kMaxSettingsFileSize = qint64(1) << 20;

// What reading the user's store found wrong since the last call (a file too
// large to read, a value that cannot be read), in the program's own words;
// each is told once a run.
QStringList TakeStoreProblems();

// The longest "Data Path" the store keeps (259 characters); a longer stored
// value is not read at all.
inline constexpr int kMaxPathLength = 259;

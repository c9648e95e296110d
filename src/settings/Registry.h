#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <span>

class QSettings;

// Values under the program's key: read from the user's store, or from the
// machine-wide one only when the user's store cannot be opened; written to the
// user's store, or to the machine-wide one only when the user's cannot be
// written.

// Reads any number of values through one store, chosen once when it is made.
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

// Writes all the values through one store with a single sync, so the file is
// replaced once however many values change.
bool WriteRegValues(std::span<const RegistryValue> values);

// Single values, for a feature that reads or changes one value on its own.
// Each call opens the store anew, as several independent records share it.
bool ReadRegDword(const char* name, std::uint32_t* value);
bool WriteRegDword(const char* name, std::uint32_t value);
bool ReadRegString(const char* name, QString* value);
bool WriteRegString(const char* name, const QString& value);

// Where the user's store lives, for messages that name it.
QString RegistryLocation();

// The longest "Data Path" the store keeps (259 characters); a longer stored
// value is not read at all.
inline constexpr int kMaxPathLength = 259;

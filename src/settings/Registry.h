#pragma once

#include <QString>
#include <cstdint>

// Single values under the program's key: the user's store first, the
// machine-wide one only when the user's store cannot be opened. Each call opens
// the store anew, as several independent settings records share it.
bool ReadRegDword(const char* name, std::uint32_t* value);
bool WriteRegDword(const char* name, std::uint32_t value);
bool ReadRegString(const char* name, QString* value);
bool WriteRegString(const char* name, const QString& value);

// Where the user's store lives, for messages that name it.
QString RegistryLocation();

// The longest "Data Path" the store keeps, as on the original key (259 + NUL).
inline constexpr int kMaxPathLength = 259;

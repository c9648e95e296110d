#pragma once

#include <QString>

// The readers over libical (holiday calendars) and libxml2 (salvaging a
// damaged data file) are modules of their own: both are rarely used, and
// linked into the program they cost every start the time to load them.
inline constexpr const char* kCalendarModuleName = "libclockmark-calendar.so";
inline constexpr const char* kSalvageModuleName = "libclockmark-salvage.so";

// Where the store's modules are looked for first: the tests, whose modules
// are built beside the executable rather than beside them. Before the first use.
void SetStoreModuleFolder(const QString& folder);

// The function `symbol` of the module `fileName`, loaded at its first use
// and kept for the life of the process; nullptr with `error` telling why when
// it cannot be loaded (tried again at the next call). Any thread: a damaged
// file is salvaged on the desktop's load thread.
void* StoreModuleFunction(const char* fileName, const char* symbol, QString& error);

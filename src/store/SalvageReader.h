#pragma once

#include "Salvage.h"

// The libxml2 part of SalvageBytes, in the salvage module: the days of
// `bytes` (at most XmlCheck::kMaxFileSize of them) as the recovering parser
// reads them.
SalvageResult RecoverDays(const std::string& bytes);

// The salvage module's one exported function, RecoverDays into `result`.
inline constexpr const char* kRecoverDaysSymbol = "ClockmarkRecoverDays";
using RecoverDaysFunction = void (*)(const std::string& bytes, SalvageResult& result);

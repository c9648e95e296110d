#include "SalvageReader.h"

// The salvage module's one exported symbol, looked up by SalvageBytes.
extern "C" __attribute__((visibility("default"))) void
ClockmarkRecoverDays(const std::string& bytes, SalvageResult& result)
{
    result = RecoverDays(bytes);
}

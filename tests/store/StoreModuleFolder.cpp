#include "StoreModules.h"

#include <gtest/gtest.h>

namespace {

// The calendar and salvage modules are built beside the executable, not
// beside this test.
class StoreModuleFolder : public testing::Environment
{
public:
    void SetUp() override { SetStoreModuleFolder(QStringLiteral(CLOCKMARK_MODULE_DIR)); }
};

[[maybe_unused]] testing::Environment* const g_folder =
    testing::AddGlobalTestEnvironment(new StoreModuleFolder);

} // namespace

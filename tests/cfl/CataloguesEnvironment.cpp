// Installs the packet catalogues before any test runs, so that the receive
// factory and the reply maker make the real classes, as in the program.
#include <gtest/gtest.h>

#include "cfl/registry/CFLCatalogues.h"

namespace {

class CataloguesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(CFLRegisterCatalogues(), 0); }
};

const ::testing::Environment* const kCatalogues =
    ::testing::AddGlobalTestEnvironment(new CataloguesEnvironment);

}  // namespace

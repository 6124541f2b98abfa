#pragma once

#include <cstdint>

// Installs the descriptors of every packet catalogue into the operation
// table, so that the receive factory and the reply maker make their classes.
// The first call does the work; every later one (from any thread) returns
// its result: 0, or the code of the first descriptor refused.
int32_t CFLRegisterCatalogues();

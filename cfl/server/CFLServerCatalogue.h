#pragma once

#include <cstddef>

#include "cfl/CFLOperationTable.h"

// The descriptors of the operations the platform's servers exchange; *count
// receives how many there are. The table lives as long as the program.
const CFLPacketDescriptor* CFLServerCatalogue(size_t* count);

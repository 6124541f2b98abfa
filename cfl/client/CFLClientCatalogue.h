#pragma once

#include <cstddef>

#include "cfl/CFLOperationTable.h"

// The descriptors of every client operation; *count receives how many there
// are. The table lives as long as the program.
const CFLPacketDescriptor* CFLClientCatalogue(size_t* count);

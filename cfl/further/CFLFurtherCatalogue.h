#pragma once

#include <cstddef>

#include "cfl/CFLOperationTable.h"

// The descriptors of the later operations, in two tables: the first holds
// options, trees, TV wall and the operations around them, the second the JSON
// transport and the operations that ride on it. *count receives how many
// there are; the tables live as long as the program.
const CFLPacketDescriptor* CFLFurtherCatalogueA(size_t* count);
const CFLPacketDescriptor* CFLFurtherCatalogueB(size_t* count);

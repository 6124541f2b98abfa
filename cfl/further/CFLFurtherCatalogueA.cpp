#include "cfl/further/CFLFurtherCatalogue.h"

const CFLPacketDescriptor* CFLFurtherCatalogueA(size_t* count)
{
    if (count)
        *count = 0;
    return nullptr;
}

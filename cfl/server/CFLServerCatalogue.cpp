#include "cfl/server/CFLServerCatalogue.h"

const CFLPacketDescriptor* CFLServerCatalogue(size_t* count)
{
    if (count)
        *count = 0;
    return nullptr;
}

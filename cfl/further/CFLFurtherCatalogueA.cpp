#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLFurtherCatalogue.h"
#include "cfl/further/CFLOption.h"

const CFLPacketDescriptor* CFLFurtherCatalogueA(size_t* count)
{
    // Copied on first use, after every operation file's own descriptor is set.
    static const CFLPacketDescriptor kDescriptors[] = {
        CFLCUGetDeviceTreeDescriptor,
        CFLCUGetDeviceTreeExDescriptor,
        CFLCUGetOrgTreeDescriptor,
        CFLOptionDescriptor,
    };
    if (count)
        *count = sizeof(kDescriptors) / sizeof(kDescriptors[0]);
    return kDescriptors;
}

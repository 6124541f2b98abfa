#include "cfl/further/CFLFurtherCatalogue.h"

#include <iterator>

#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGeneralJsonWithBinary.h"
#include "cfl/further/CFLTransportJsonStream.h"

const CFLPacketDescriptor* CFLFurtherCatalogueB(size_t* count)
{
    // Copied on first use, after every operation file's own descriptor is set.
    static const CFLPacketDescriptor kDescriptors[] = {
        CFLDMSGeneralJsonDescriptor,
        CFLGeneralJsonTransportDescriptor,
        CFLGeneralJsonWithBinaryDescriptor,
        CFLTransportJsonStreamDescriptor,
    };
    if (count)
        *count = std::size(kDescriptors);
    return kDescriptors;
}

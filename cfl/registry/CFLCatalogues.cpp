#include "cfl/registry/CFLCatalogues.h"

#include <cstddef>

#include "cfl/CFLOperationTable.h"
#include "cfl/client/CFLClientCatalogue.h"
#include "cfl/further/CFLFurtherCatalogue.h"
#include "cfl/server/CFLServerCatalogue.h"

namespace {

using Catalogue = const CFLPacketDescriptor* (*)(size_t* count);

// One line per catalogue, each with its header above.
const Catalogue kCatalogues[] = {
    CFLClientCatalogue,
    CFLFurtherCatalogueA,
    CFLFurtherCatalogueB,
    CFLServerCatalogue,
};

int32_t InstallAll()
{
    int32_t result = 0;
    for (Catalogue catalogue : kCatalogues) {
        size_t count = 0;
        const CFLPacketDescriptor* table = catalogue(&count);
        int32_t installed = CFLInstallDescriptors(table, count);
        if (installed < 0 && result == 0)
            result = installed;
    }
    return result;
}

}  // namespace

int32_t CFLRegisterCatalogues()
{
    static const int32_t result = InstallAll();
    return result;
}

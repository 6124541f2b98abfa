// Any text read as a resource binding document, then written back.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "client/data/ToolKit/XMLLinkResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RWSdkToolKit::XMLLinkResource doc;
    std::list<RWSdkToolKit::ResourceBandDevice> devices;
    if (doc.ParseResourceBandInfo(text.c_str(), devices) != 0 || devices.empty())
        return 0;
    wbl::DStr written;
    doc.BuildResourceBandInfo(devices, written);
    return 0;
}

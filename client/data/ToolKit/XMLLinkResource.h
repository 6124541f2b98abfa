#pragma once

#include <list>

#include "client/data/ToolKit/ResourceBandDevice.h"
#include "wbl/str/DStr.h"

namespace RWSdkToolKit {

// Reads and writes the linked-resource text (root "ResourceBandInfo"). Keeps
// no state; the owner serialises its calls.
class XMLLinkResource {
public:
    virtual ~XMLLinkResource() = default;
    // Appends the text's devices; whatever part of the text parses is read.
    virtual int ParseResourceBandInfo(const char* text, std::list<ResourceBandDevice>& devices);
    virtual int BuildResourceBandInfo(const std::list<ResourceBandDevice>& devices, wbl::DStr& text);
    virtual int BuildDeviceResourceBandInfo(const char* devId, int devType, wbl::DStr& text);
};

}  // namespace RWSdkToolKit

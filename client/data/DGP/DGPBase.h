#pragma once

#include "wbl/doc/pugi.h"

namespace DGP {

// Every node of the organisation document reads and writes its own element.
// Nodes are touched only under their group parser's lock.
class DGPBase {
public:
    virtual ~DGPBase() = default;
    virtual int ReadXml(wbl::pugi::xml_node element) = 0;
    virtual int WriteXml(wbl::pugi::xml_node element) = 0;
};

}  // namespace DGP

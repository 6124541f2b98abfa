#pragma once

#include "DGP/DGPXmlSource.h"
#include "wbl/doc/pugi.h"

namespace DGP {

// Every node of the organisation document reads its own element from a
// source (a text being read or a parsed document) and writes it into a
// document. Nodes are touched only under their group parser's lock.
class DGPBase {
public:
    virtual ~DGPBase() = default;
    // The source's current element.
    virtual int Read(DGPElementSource& source) = 0;
    virtual int WriteXml(wbl::pugi::xml_node element) = 0;

    int ReadXml(wbl::pugi::xml_node element)
    {
        DGPDomSource source(element);
        return Read(source);
    }
};

}  // namespace DGP

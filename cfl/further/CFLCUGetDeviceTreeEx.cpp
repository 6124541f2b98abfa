#include "cfl/further/CFLCUGetDeviceTreeEx.h"

#include <sstream>

#include "wbl/doc/pugi.h"

std::string CFLCUGetDeviceTreeExRequest::MakeDeviceTree(int32_t userId, int32_t compressType,
                                                        const std::vector<std::string>* ids)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    wbl::pugi::xml_node tree = doc.append_child("DeviceTree");
    tree.append_attribute("userId") = userId;
    tree.append_attribute("compressType") = compressType;
    if (!ids) {
        tree.append_attribute("allDevices") = 1;
    } else {
        for (const std::string& id : *ids)
            tree.append_child("Device").append_attribute("id") = id.c_str();
    }
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent | wbl::pugi::format_no_declaration,
             wbl::pugi::encoding_utf8);
    return out.str();
}

const CFLPacketDescriptor CFLCUGetDeviceTreeExDescriptor =
    CFLDescribe<CFLCUGetDeviceTreeExRequest, CFLCUGetDeviceTreeExResponse>();

#include "cfl/further/CFLCUGetDeviceByChannelID.h"

#include <tinyxml.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cfl/CXmlDocument.h"

int32_t CFLCUGetDeviceByChannelIDResponse::ReadDevStatus(const char* text, int32_t length, bool skip)
{
    if (!text || length < 0)
        return -1;
    if (skip)
        return 0;
    m_states.clear();
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        if (!doc.HasNode("DevStatus"))
            return -2;
        doc.EnterNode("DevStatus");
        if (doc.HasNode("item")) {
            doc.EnterNode("item");
            do {
                m_states[doc.GetAttr("Id")] = doc.GetAttrInt("Status");
            } while (doc.NextNode("item"));
        }
    } catch (const std::string&) {
        return -2;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetDeviceByChannelIDDescriptor =
    CFLDescribe<CFLCUGetDeviceByChannelIDRequest, CFLCUGetDeviceByChannelIDResponse>();

#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLFurtherPacket.h"

// A notice of an operation to the CMS; the texts have no length of their
// own, so a body that would pass 8191 bytes makes Encode fail.
class CFLCUOptNotifyRequest : public CFLFurtherUrlRequest<CFLCUOptNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 2010;
    static constexpr const char* kName = "cuOptNotify";

    std::string m_strUserId;
    std::string m_strTime;
    std::string m_strType;
    std::string m_strChannelId;
    std::string m_strIp;
    std::string m_strMsg1;
    static const CFLUrlForm kForm;
};

class CFLCUOptNotifyResponse : public CFLEmptyXmlResponseOf<CFLCUOptNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUOptNotifyDescriptor;

#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// The PTS work state; the one pair ends with "&".
class CFLFUNPtsWorkNotifyRequest
    : public CFLFurtherUrlRequest<CFLFUNPtsWorkNotifyRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 206;
    static constexpr const char* kName = "funPtsWorkNotify";

    uint32_t m_nWorkNotify = 0;
    static const CFLUrlForm kForm;
};

class CFLFUNPtsWorkNotifyResponse : public CFLEmptyXmlResponseOf<CFLFUNPtsWorkNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFUNPtsWorkNotifyDescriptor;

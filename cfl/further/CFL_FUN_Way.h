#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// The way configuration text of a channel.
class CFL_FUN_WayRequest : public CFLFurtherUrlRequest<CFL_FUN_WayRequest> {
public:
    static constexpr uint32_t kOperation = 213;
    static constexpr const char* kName = "funConfigWay";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    char m_szWay[4096] = {};
    static const CFLUrlForm kForm;
};

class CFL_FUN_WayResponse : public CFLEmptyXmlResponseOf<CFL_FUN_WayRequest::kOperation> {};

extern const CFLPacketDescriptor CFL_FUN_WayDescriptor;

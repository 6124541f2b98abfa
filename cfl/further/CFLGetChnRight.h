#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// The right of a user on one channel; only made through the operation table.
class CFLGetChnRightRequest : public CFLFurtherUrlRequest<CFLGetChnRightRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2008;
    static constexpr const char* kName = "getChnRight";

    char m_szId[64] = {};
    uint32_t m_nType = 0;
    uint32_t m_nUnitId = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

// Written "time", "level", "statusRight", "useless"; read "statusRight"
// first, which alone is required.
class CFLGetChnRightResponse : public CFLXmlResponse {
public:
    CFLGetChnRightResponse() { m_nOperation = CFLGetChnRightRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    uint64_t m_nStatusRight = 0;
    uint32_t m_nTime = 0;
    uint32_t m_nLevel = 0;
};

extern const CFLPacketDescriptor CFLGetChnRightDescriptor;

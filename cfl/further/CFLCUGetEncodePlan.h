#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// The encode plan of a device channel, through the DMS.
class CFLCUGetEncodePlanRequest : public CFLFurtherUrlRequest<CFLCUGetEncodePlanRequest> {
public:
    static constexpr uint32_t kOperation = 2074;
    static constexpr const char* kName = "CU_GetEncodePlan";

    char m_szDevId[64] = {};
    uint32_t m_nChannel = 0;
    uint32_t m_nExpectTime = 0;
    uint32_t m_nCapacity = 0;
    static const CFLUrlForm kForm;
};

// The "EncodeInfo" document in the message body.
class CFLCUGetEncodePlanResponse : public CFLMessageResponse {
public:
    CFLCUGetEncodePlanResponse() { m_nOperation = CFLCUGetEncodePlanRequest::kOperation; }

    // -1 when the document cannot be made or does not fit the body.
    int32_t Encode() override;
    // -1 also when the document lacks an element or attribute it must hold
    // (the fields read before keep their values).
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szDevId[32] = {};
    std::vector<std::string> m_encodeTypes;
    std::string m_strCommEncode;
    uint32_t m_nBitRate = 0;
};

extern const CFLPacketDescriptor CFLCUGetEncodePlanDescriptor;

#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"

// Pushed by the CMS with a configuration payload of any size; the client
// answers at once with "parm1" and its connection id in "strmsg1".
class CFLCUGetTVWallConfigRequest : public CFLFurtherRawRequest, public CFLPayloadBody {
public:
    static constexpr uint32_t kOperation = 356;
    // The longest "strmsg1" text BuildBody sends (-1 beyond).
    static constexpr size_t kMaxStrMsg1Sent = 1014;
    static constexpr const char* kName = "getTVWallConfigInfo";

    CFLCUGetTVWallConfigRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // "parm1" and "strmsg1" in front of the count. -1 also when "strmsg1"
    // holds "&", CR or LF, which the reader would take for a new pair.
    int32_t BuildBody();
    // The four-pair reading: "parm1", "strmsg1", "count", then the data
    // to the end. -1 for a null text or a negative length.
    int32_t ParseBody(int32_t length, const char* text);

    uint32_t m_nParm1 = 0;
    char m_szStrMsg1[3072] = {};
};

class CFLCUGetTVWallConfigResponse
    : public CFLXmlFormResponse<CFLCUGetTVWallConfigResponse, CFLCUGetTVWallConfigRequest::kOperation> {
public:
    uint32_t m_nParm1 = 0;
    char m_szStrMsg1[3072] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetTVWallConfigDescriptor;

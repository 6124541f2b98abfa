#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Asks for the devices of a list of at most 300 device ids, sent as one
// "devid" pair with the ids joined by "$".
class CFLCUGetDeviceTreeRequest : public CFLFurtherUrlRequest<CFLCUGetDeviceTreeRequest> {
public:
    static constexpr uint32_t kOperation = 2002;
    static constexpr const char* kName = "cuGetDevTree";
    static constexpr int32_t kMaxIds = 300;

    uint32_t m_nId = 0;
    uint32_t m_nCompressType = 0;
    // Valid entries of the list; only the first min(count, 300) travel.
    int32_t m_nCount = 0;
    char m_szDevIds[kMaxIds][64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetDeviceTreeResponse
    : public CFLRawResponseOf<CFLCUGetDeviceTreeRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUGetDeviceTreeDescriptor;

#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Asks for the organisation document below one organisation code. The
// answer body is that document, plain or compressed, left to the receiver.
class CFLCUGetOrgTreeRequest : public CFLFurtherUrlRequest<CFLCUGetOrgTreeRequest> {
public:
    static constexpr uint32_t kOperation = 2003;
    static constexpr const char* kName = "cuGetOrgTree";

    uint32_t m_nId = 0;
    uint32_t m_nType = 0;
    uint32_t m_nCompressType = 0;
    int32_t m_nSubType = 0;
    char m_szCode[256] = {};
    uint64_t m_nTime = 0;
    uint32_t m_nReserved = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetOrgTreeResponse
    : public CFLRawResponseOf<CFLCUGetOrgTreeRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUGetOrgTreeDescriptor;

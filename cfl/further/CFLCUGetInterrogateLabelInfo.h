#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLInterrogationItems.h"

// The interrogation labels.
class CFLCUGetInterrogateLabelInfoRequest
    : public CFLFurtherUrlRequest<CFLCUGetInterrogateLabelInfoRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2087;
    static constexpr const char* kName = "CU_GetInterrogateLabelInfo";

    uint32_t m_nIParam1 = 0;
    uint32_t m_nIParam2 = 0;
    char m_szStrMsg1[64] = {};
    char m_szStrMsg2[128] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetInterrogateLabelInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetInterrogateLabelInfoResponse() { m_nOperation = CFLCUGetInterrogateLabelInfoRequest::kOperation; }
};

extern const CFLPacketDescriptor CFLCUGetInterrogateLabelInfoDescriptor;

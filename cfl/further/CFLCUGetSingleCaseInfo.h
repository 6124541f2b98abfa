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

// One case.
class CFLCUGetSingleCaseInfoRequest
    : public CFLFurtherUrlRequest<CFLCUGetSingleCaseInfoRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2083;
    static constexpr const char* kName = "CU_GetSingleCaseInfo";

    uint32_t m_nRoomId = 0;
    uint32_t m_nIParam1 = 0;
    uint32_t m_nIParam2 = 0;
    char m_szStrMsg1[64] = {};
    char m_szStrMsg2[128] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetSingleCaseInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetSingleCaseInfoResponse() { m_nOperation = CFLCUGetSingleCaseInfoRequest::kOperation; }
};

extern const CFLPacketDescriptor CFLCUGetSingleCaseInfoDescriptor;

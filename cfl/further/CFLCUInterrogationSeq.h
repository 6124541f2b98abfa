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

// The next sequence number of a case.
class CFLCUInterrogationSeqRequest
    : public CFLFurtherUrlRequest<CFLCUInterrogationSeqRequest, CFL_PACKET_GET> {
public:
    static constexpr uint32_t kOperation = 2084;
    static constexpr const char* kName = "CU_InterrogationSeq";

    uint32_t m_nDbOperator = 0;
    char m_szCaseId[128] = {};
    static const CFLUrlForm kForm;
};

// "m_caseId" is optional, "m_seq" required.
class CFLCUInterrogationSeqResponse
    : public CFLXmlFormResponse<CFLCUInterrogationSeqResponse, CFLCUInterrogationSeqRequest::kOperation> {
public:
    char m_szCaseId[128] = {};
    uint32_t m_nSeq = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUInterrogationSeqDescriptor;

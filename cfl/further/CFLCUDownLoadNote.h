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

// A stored note.
class CFLCUDownLoadNoteRequest
    : public CFLFurtherUrlRequest<CFLCUDownLoadNoteRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2080;
    static constexpr const char* kName = "CU_DownLoadNote";

    uint32_t m_nDbOperator = 0;
    uint32_t m_nTrialSeq = 0;
    char m_szCaseID[128] = {};
    char m_szCaseDepartment[32] = {};
    static const CFLUrlForm kForm;
};

class CFLCUDownLoadNoteResponse
    : public CFLRawResponseOf<CFLCUDownLoadNoteRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUDownLoadNoteDescriptor;

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// Saves an interrogation case.
class CFLCUSaveInterrogationCaseInfoRequest
    : public CFLFurtherUrlRequest<CFLCUSaveInterrogationCaseInfoRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2005;
    static constexpr const char* kName = "interrogationCase";

    uint32_t m_nId = 0;
    uint32_t m_nDbOperator = 0;
    char m_szCaseID[128] = {};
    char m_szCaseName[32] = {};
    char m_szCaseReason[256] = {};
    char m_szCaseDep[32] = {};
    char m_szCaseUnderTaker[32] = {};
    char m_szCaseRemark[256] = {};
    uint32_t m_nCaseSeq = 0;
    char m_szCaseReferPerson[256] = {};
    char m_szCaseRecordName[256] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSaveInterrogationCaseInfoResponse
    : public CFLRawResponseOf<CFLCUSaveInterrogationCaseInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUSaveInterrogationCaseInfoDescriptor;

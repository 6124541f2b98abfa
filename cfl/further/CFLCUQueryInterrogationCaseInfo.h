#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// Queries interrogation cases; the answer is a large body nobody reads.
class CFLCUQueryInterrogationCaseInfoRequest
    : public CFLFurtherUrlRequest<CFLCUQueryInterrogationCaseInfoRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2004;
    static constexpr const char* kName = "queryInterrogationCase";

    uint32_t m_nDbOperator = 0;
    char m_szCaseID[128] = {};
    char m_szCaseName[256] = {};
    char m_szCaseReason[32] = {};
    char m_szCaseDepartment[256] = {};
    char m_szCaseUnderTaker[256] = {};
    char m_szPersonName[32] = {};
    char m_szInterrogateType[64] = {};
    char m_szInterrogateAddr[32] = {};
    char m_szInterrogateName[32] = {};
    char m_szInterrogateDept[32] = {};
    char m_szInterrogatePerson[32] = {};
    uint32_t m_nInterrogateStartTime = 0;
    uint32_t m_nInterrogateEndTime = 0;
    uint32_t m_nCaseSeq = 0;
    char m_szCaseReferPerson[256] = {};
    char m_szCaseRemark[256] = {};
    char m_szCaseRecordName[256] = {};
    char m_szCDID[128] = {};
    char m_szRecordPerson[256] = {};
    char m_szDevID[32] = {};
    char m_szCaseChargeCode[256] = {};
    uint32_t m_nTrialType = 0;
    char m_szGuid[256] = {};
    uint32_t m_nChannelNum = 0;
    static const CFLUrlForm kForm;
};

class CFLCUQueryInterrogationCaseInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUQueryInterrogationCaseInfoResponse()
    {
        m_nOperation = CFLCUQueryInterrogationCaseInfoRequest::kOperation;
    }
};

extern const CFLPacketDescriptor CFLCUQueryInterrogationCaseInfoDescriptor;

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// Queries interrogated persons.
class CFLCUQueryInterrogationPersonInfoRequest
    : public CFLFurtherUrlRequest<CFLCUQueryInterrogationPersonInfoRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2078;
    static constexpr const char* kName = "CU_QueryInterrogationPersonInfo";

    uint32_t m_nDbOperator = 0;
    char m_szPersonName[32] = {};
    char m_szInterrogateType[64] = {};
    char m_szInterrogateAddr[32] = {};
    char m_szInterrogateName[32] = {};
    char m_szInterrogateDept[32] = {};
    char m_szInterrogatePerson[32] = {};
    uint32_t m_nInterrogateStartTime = 0;
    uint32_t m_nInterrogateEndTime = 0;
    char m_szCaseID[128] = {};
    char m_szCaseName[256] = {};
    char m_szCaseReason[32] = {};
    char m_szCaseDepartment[256] = {};
    char m_szCaseUnderTaker[256] = {};
    uint32_t m_nCaseSeq = 0;
    char m_szCaseReferPerson[256] = {};
    char m_szCaseRemark[256] = {};
    char m_szCaseRecordName[256] = {};
    char m_szCDID[128] = {};
    char m_szRecordPerson[32] = {};
    static const CFLUrlForm kForm;
};

class CFLCUQueryInterrogationPersonInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUQueryInterrogationPersonInfoResponse()
    {
        m_nOperation = CFLCUQueryInterrogationPersonInfoRequest::kOperation;
    }
};

extern const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoDescriptor;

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
// Saves an interrogated person.
class CFLCUSaveInterrogationPersonInfoRequest
    : public CFLFurtherUrlRequest<CFLCUSaveInterrogationPersonInfoRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2006;
    static constexpr const char* kName = "interrogationPerson";

    uint32_t m_nId = 0;
    uint32_t m_nAge = 0;
    int8_t m_nSex = 0;
    uint32_t m_nDbOperator = 0;
    char m_szCaseID[128] = {};
    char m_szName[32] = {};
    char m_szType[32] = {};
    uint32_t m_nTrialSeq = 0;
    char m_szTrialObjIDCard[32] = {};
    char m_szTrialObjNation[32] = {};
    char m_szTrialObjBirthDay[32] = {};
    char m_szTrialObjAddr[256] = {};
    char m_szTrialObjWorkUnits[64] = {};
    char m_szTrialObjTelephone[32] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSaveInterrogationPersonInfoResponse
    : public CFLRawResponseOf<CFLCUSaveInterrogationPersonInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUSaveInterrogationPersonInfoDescriptor;
// The extended interrogation query; only received.
class CFLCUQueryInterrogationPersonInfoExRequest
    : public CFLFurtherUrlRequest<CFLCUQueryInterrogationPersonInfoExRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2237;
    static constexpr const char* kName = "QueryInterrogationEx";

    uint32_t m_nTrialStartTime = 0;
    uint32_t m_nTrialEndTime = 0;
    char m_szCaseNumber[64] = {};
    uint32_t m_nTrailSeq = 0;
    uint32_t m_nUnique = 0;
    char m_szCaseDep[256] = {};
    char m_szMainJudge[64] = {};
    char m_szCaseType[256] = {};
    char m_szResisterTime[64] = {};
    char m_szMaster[64] = {};
    char m_szCaseSuspect[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUQueryInterrogationPersonInfoResponseEx : public CFLLargeMessageResponse {
public:
    CFLCUQueryInterrogationPersonInfoResponseEx()
    {
        m_nOperation = CFLCUQueryInterrogationPersonInfoExRequest::kOperation;
    }
};

extern const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoExDescriptor;

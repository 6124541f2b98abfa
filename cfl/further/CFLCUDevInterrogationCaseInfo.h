#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The case data of a device's interrogation; the client neither sends nor
// handles it.
class CFLCUDevInterrogationCaseInfoRequest : public CFLUrlFormRequest<CFLCUDevInterrogationCaseInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2223;
    static constexpr const char* kName = "cuDevInterrogationCaseInfo";

    uint32_t m_nTrialStartTime = 0;
    uint32_t m_nTrialEndTime = 0;
    char m_szDevId[128] = {};
    int32_t m_nChannelNum = 0;
    char m_szCaseId[128] = {};
    uint32_t m_nTrialSeq = 0;
    char m_szCaseName[256] = {};
    char m_szCaseDepartment[256] = {};
    char m_szCaseUnderTaker[256] = {};
    char m_szCaseReferPerson[256] = {};
    char m_szCaseRecordName[256] = {};
    char m_szCDID[128] = {};
    char m_szRecordPerson[256] = {};
    char m_szRemark[256] = {};
    int32_t m_nDbOper = 0;
    static const CFLUrlForm kForm;
};

class CFLCUDevInterrogationCaseInfoResponse
    : public CFLHeadOnlyResponse<CFLCUDevInterrogationCaseInfoRequest::kOperation, CFL_BODY_WAIT_SMALL,
                                 HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUDevInterrogationCaseInfoDescriptor;

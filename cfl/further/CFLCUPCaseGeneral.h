/*
 * Declares the general data of a case as one flat request of fixed text buffers and signed
 * numbers, with a reply that has no body fields. Objects are large, as the text buffers alone take
 * 6048 bytes.
 */
#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The general data of a case; the client neither sends nor handles it.
class CFLCUPCaseGeneralRequest : public CFLUrlFormRequest<CFLCUPCaseGeneralRequest> {
public:
    static constexpr uint32_t kOperation = 2256;
    static constexpr const char* kName = "PCaseGeneral";

    char m_szCaseCode[256] = {};
    // Signed, like the other numbers of this request, so its table entry must keep the signed
    // flag.
    int32_t m_nEndStat = 0;
    char m_szCaseDep[256] = {};
    char m_szCaseDepCode[256] = {};
    char m_szCaseUnderTaker[256] = {};
    char m_szCaseReferPerson[256] = {};
    char m_szCaseReason[256] = {};
    char m_szCaseReasonCode[32] = {};
    char m_szCaseRecordName[256] = {};
    char m_szCaseRemark[256] = {};
    char m_szTrialObjName[256] = {};
    int32_t m_nTrialObjSex = 0;
    char m_szTrialObjID[32] = {};
    char m_szTrialObjNation[32] = {};
    char m_szTrialObjBirthday[32] = {};
    int32_t m_nAge = 0;
    char m_szTrialObjTelephone[32] = {};
    char m_szTrialObjWorkUnits[256] = {};
    char m_szTrialObjHomeAddr[256] = {};
    char m_szFileName[1024] = {};
    // The largest buffer here: 2047 characters and the closing zero.
    char m_szFilePath[2048] = {};
    int32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

// Names its body mode and content type explicitly instead of taking the defaults of the head-only
// reply.
class CFLCUPCaseGeneralResponse : public CFLHeadOnlyResponse<CFLCUPCaseGeneralRequest::kOperation,
                                                             CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUPCaseGeneralDescriptor;

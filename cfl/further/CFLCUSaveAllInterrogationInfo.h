#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// One complete interrogation record with its attached data. Every pair is
// read up to the next "&", so a value (the data too) holding "&", CR or LF
// is refused by BuildBody.
class CFLCUSaveAllInterrogationInfoRequest : public CFLMessageRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2092;
    static constexpr const char* kName = "CU_AllInterrogationInfo";

    CFLCUSaveAllInterrogationInfoRequest() { m_nOperation = kOperation; }

    // The head only: the sender sets the URL and places the built body.
    int32_t Encode() override { return SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    }

    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    // -1 (the old body kept) when a length is set without data or a value
    // could add pairs.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text; the data length is "_len", never above the data
    // read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Stated);
    }

    char m_szCaseId[128] = {};
    uint32_t m_nTrialSeq = 0;
    char m_szCaseUnderTaker[256] = {};
    char m_szCaseDep[256] = {};
    char m_szCaseDepCode[256] = {};
    char m_szCaseReason[256] = {};
    char m_szCaseReasonCode[32] = {};
    char m_szCaseReferPerson[256] = {};
    char m_szCaseRemark[256] = {};
    char m_szCaseRecordName[256] = {};
    char m_szTrialObjName[256] = {};
    uint32_t m_nTrialObjSex = 0;
    char m_szTrialObjID[32] = {};
    char m_szTrialObjNation[32] = {};
    char m_szTrialObjBirthday[32] = {};
    char m_szTrialObjHomeAddr[256] = {};
    char m_szTrialObjWorkUnits[256] = {};
    char m_szTrialObjTelephone[32] = {};
    char m_szCDID[128] = {};
    char m_szRecordPerson[256] = {};
    uint32_t m_nTrialStartTime = 0;
    uint32_t m_nTrialEndTime = 0;
    char m_szDevId[32] = {};
    uint32_t m_nRoomID = 0;
    uint32_t m_nTrialStatus = 0;
    uint32_t m_nTrialPattern = 0;
    char m_szCaseAssistant[256] = {};
    uint32_t m_nTrialObjAge = 0;
    char m_szCaseCharge[256] = {};
    char m_szCaseChargeCode[256] = {};
    uint32_t m_nTrialType = 0;
    char m_szCaseName[256] = {};
    char m_szRoomName[128] = {};
    char m_szHouseHold[128] = {};
    uint32_t m_nChannelNum = 0;
    uint32_t m_nDbOperator = 0;
    uint32_t m_nSecrecyLevel = 0;
    char m_szCaseAssistantId[256] = {};
    char m_szPoliticalStatus[64] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLCUSaveAllInterrogationInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSaveAllInterrogationInfoResponse()
        : CFLEmptyXmlResponse(CFLCUSaveAllInterrogationInfoRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLCUSaveAllInterrogationInfoDescriptor;

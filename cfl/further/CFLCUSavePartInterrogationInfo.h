#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// Part of an interrogation record with its attached data, the last pair,
// read to the end of the body (it may hold "&").
class CFLCUSavePartInterrogationInfoRequest : public CFLMessageRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2093;
    static constexpr const char* kName = "CU_PartInterrogationInfo";

    CFLCUSavePartInterrogationInfoRequest() { m_nOperation = kOperation; }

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
    // read. The text is cut where it lies: a zero byte over each "&" that
    // ends a pair and over the "=" of each pair.
    int32_t ParseBody(char* text, int32_t length)
    {
        return ParseCuttingInPlace(kBodyForm, this, text, length, 11, Length::Stated);
    }

    uint32_t m_nTrialStartTime = 0;
    uint32_t m_nTrialEndTime = 0;
    char m_szDevId[32] = {};
    char m_szCaseId[128] = {};
    uint32_t m_nTrialSeq = 0;
    uint32_t m_nRoomID = 0;
    uint32_t m_nTrialStatus = 0;
    uint32_t m_nTrialPattern = 0;
    uint32_t m_nDbOperator = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUSavePartInterrogationInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSavePartInterrogationInfoResponse()
        : CFLEmptyXmlResponse(CFLCUSavePartInterrogationInfoRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLCUSavePartInterrogationInfoDescriptor;

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// The record of one interrogation with its note text, the last pair.
class CFLCUSaveInterrogationInfoRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2007;
    static constexpr const char* kName = "interrogationInfo";

    CFLCUSaveInterrogationInfoRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // -1 (the old body kept) when a length is set without data or a value
    // the reader cuts at "&" holds one.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 18, Length::Stated);
    }

    uint32_t m_nId = 0;
    uint32_t m_nInterrogateSeq = 0;
    uint32_t m_nInterrogateStarttime = 0;
    uint32_t m_nInterrogateEndtime = 0;
    uint32_t m_nInterrogateRoomId = 0;
    uint32_t m_nInterroagionStatus = 0;
    uint32_t m_nDbOperator = 0;
    char m_szCaseID[128] = {};
    char m_szInterrogateType[64] = {};
    char m_szInterrogateAddress[32] = {};
    char m_szInterrogateName[32] = {};
    char m_szInterrogateDep[32] = {};
    char m_szInterrogatePerson[32] = {};
    char m_szNotePerson[32] = {};
    char m_szRecordPerson[32] = {};
    char m_szCDID[128] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLCUSaveInterrogationInfoResponse
    : public CFLEmptyXmlResponseOf<CFLCUSaveInterrogationInfoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUSaveInterrogationInfoDescriptor;

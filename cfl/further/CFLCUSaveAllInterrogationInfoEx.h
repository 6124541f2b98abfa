#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// The extended interrogation record for court trials; only received.
class CFLCUSaveAllInterrogationInfoRequestEx : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2236;
    static constexpr const char* kName = "saveInterrogationEx";

    CFLCUSaveAllInterrogationInfoRequestEx()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // -1 (the old body kept) when a length is set without data or a value
    // the reader cuts at "&" holds one.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 30, Length::Stated);
    }

    char m_szCaseCode[64] = {};
    char m_szCaseYear[64] = {};
    char m_szCourtName[64] = {};
    uint32_t m_nTrialWordId = 0;
    char m_szCaseNumber[64] = {};
    uint32_t m_nTrailSeq = 0;
    char m_szCaseType[256] = {};
    char m_szCaseTypeCode[64] = {};
    char m_szCaseDep[256] = {};
    char m_szCaseDepCode[64] = {};
    char m_szResisterTime[64] = {};
    char m_szMainJudge[64] = {};
    char m_szCaseReason[256] = {};
    char m_szCaseReasonCode[64] = {};
    char m_szReasonMemo[1024] = {};
    char m_szMaster[128] = {};
    char m_szMasterLawyer[128] = {};
    char m_szCaseSuspect[128] = {};
    char m_szSuspectLawyer[128] = {};
    char m_szCaseMemo[1024] = {};
    char m_szCaseAccusationCode[64] = {};
    char m_szDeviceCode[64] = {};
    uint32_t m_nRoomId = 0;
    uint32_t m_nTrialStartTime = 0;
    uint32_t m_nTrialEndTime = 0;
    uint32_t m_nTrialStatus = 0;
    uint32_t m_nTrialPattern = 0;
    uint32_t m_nTrialType = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUSaveAllInterrogationInfoResponseEx
    : public CFLEmptyXmlResponseOf<CFLCUSaveAllInterrogationInfoRequestEx::kOperation> {};

extern const CFLPacketDescriptor CFLCUSaveAllInterrogationInfoExDescriptor;

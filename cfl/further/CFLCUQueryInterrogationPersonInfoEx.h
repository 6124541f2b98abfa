#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// The extended interrogation query; only received.
class CFLCUQueryInterrogationPersonInfoRequestEx
    : public CFLFurtherUrlRequest<CFLCUQueryInterrogationPersonInfoRequestEx,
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
        m_nOperation = CFLCUQueryInterrogationPersonInfoRequestEx::kOperation;
    }
};

extern const CFLPacketDescriptor CFLCUQueryInterrogationPersonInfoExDescriptor;

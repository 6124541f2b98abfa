#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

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

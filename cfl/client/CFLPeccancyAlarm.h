#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "peccancyAlarm": a vehicle speeding alarm that the alarm server pushes to
// the client, which does not answer it. The latitude key is spelt
// "latidude" on the wire.
class CFLPeccancyAlarmRequest : public CFLUrlFormRequest<CFLPeccancyAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 1019;
    static constexpr const char* kName = "peccancyAlarm";

    uint32_t m_nType = 0;
    uint32_t m_nAlarmTime = 0;
    char m_szId[64] = {};
    uint32_t m_nAreaId = 0;
    uint32_t m_nAreaType = 0;
    char m_szDriverId[64] = {};
    uint32_t m_nCurrentSpeed = 0;
    char m_szMessage[4096] = {};
    uint32_t m_nDiffSpeed = 0;
    uint32_t m_nDiffAlarmTime = 0;
    uint32_t m_nLimitSpeed = 0;
    char m_szCode[64] = {};
    char m_szLongitude[32] = {};
    char m_szLatitude[32] = {};
    uint32_t m_nState = 0;
    uint32_t m_nChnId = 0;
    char m_szDevName[64] = {};
    char m_szAlarmID[64] = {};
    static const CFLUrlForm kForm;
};

class CFLPeccancyAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLPeccancyAlarmResponse() : CFLEmptyXmlResponse(CFLPeccancyAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLPeccancyAlarmDescriptor;

#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Starts the recording of a camera.
class CFLStartRecordRequest : public CFLUrlFormRequest<CFLStartRecordRequest> {
public:
    static constexpr uint32_t kOperation = 14;
    static constexpr const char* kName = "startRecord";

    uint64_t m_nIdValue = 0;
    uint32_t m_nToken = 0;
    uint32_t m_nPolicy = 0;
    uint32_t m_nPolicyValue = 0;
    uint32_t m_nRecType = 0;
    uint32_t m_nRecMode = 0;
    uint32_t m_nAudioEnable = 0;
    uint32_t m_nProtocol = 0;
    uint32_t m_nType = 0;
    char m_szCameraId[64] = {};
    char m_szModel[16] = {};
    char m_szProvider[8] = {};
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nPreRecTime = 0;
    char m_szAlarmId[64] = {};
    uint32_t m_nStreamId = 0;
    uint32_t m_nRepairBeginTime = 0;
    uint32_t m_nRepairEndTime = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nQuotaHour = 0;
    static const CFLUrlForm kForm;
};

class CFLStartRecordResponse
    : public CFLXmlFormResponse<CFLStartRecordResponse, CFLStartRecordRequest::kOperation> {
public:
    uint64_t m_nIdValue = 0;
    uint32_t m_nType = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nAlarmTime = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLStartRecordDescriptor;

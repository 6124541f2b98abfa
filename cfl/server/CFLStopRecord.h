#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Stops the recording of a camera.
class CFLStopRecordRequest : public CFLUrlFormRequest<CFLStopRecordRequest> {
public:
    static constexpr uint32_t kOperation = 17;
    static constexpr const char* kName = "stopRecord";

    uint64_t m_nIdValue = 0;
    uint32_t m_nType = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nAlarmTime = 0;
    uint8_t m_nIsRepair = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

class CFLStopRecordResponse : public CFLServerEmptyResponse<CFLStopRecordRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLStopRecordDescriptor;

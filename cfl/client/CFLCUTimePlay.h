#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLCUPlaybackAnswer.h"

// "cuStartTimePlayback": the media address of a camera's recordings between two times.
class CFLCUTimePlayRequest : public CFLUrlFormRequest<CFLCUTimePlayRequest> {
public:
    static constexpr uint32_t kOperation = 84;
    static constexpr const char* kName = "cuStartTimePlayback";

    uint32_t m_nId = 0;
    uint8_t m_nSource = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nEndTime = 0;
    uint32_t m_nStreamType = 0;
    uint32_t m_nRecordType = 0;
    uint32_t m_nBeginTime = 0;
    char m_szNvrId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUTimePlayResponse : public CFLCUPlaybackAnswer {
public:
    CFLCUTimePlayResponse() : CFLCUPlaybackAnswer(CFLCUTimePlayRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUTimePlayDescriptor;

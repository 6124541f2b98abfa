#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLCUPlaybackAnswer.h"

// "cuIssciTimePlayback" (so spelt on the wire): the media address of a
// camera's recordings between two times on an iSCSI store.
class CFLCUIscsiPlaybackByTimeRequest : public CFLUrlFormRequest<CFLCUIscsiPlaybackByTimeRequest> {
public:
    static constexpr uint32_t kOperation = 340;
    static constexpr const char* kName = "cuIssciTimePlayback";

    uint32_t m_nId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    uint16_t m_nStreamType = 0;
    uint32_t m_nSize = 0;
    char m_szDiskId[128] = {};
    static const CFLUrlForm kForm;
};

class CFLCUIscsiPlaybackByTimeResponse : public CFLCUPlaybackAnswer {
public:
    CFLCUIscsiPlaybackByTimeResponse() : CFLCUPlaybackAnswer(CFLCUIscsiPlaybackByTimeRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUIscsiPlaybackByTimeDescriptor;

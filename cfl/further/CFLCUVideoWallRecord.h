#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Starts or stops recording a channel shown on the video wall.
class CFLCUVideoWallRecordRequest : public CFLUrlFormRequest<CFLCUVideoWallRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2226;
    static constexpr const char* kName = "cuVideoWallRecord";

    int32_t m_nRecordFlag = 0;
    char m_szCameraId[64] = {};
    char m_szDevId[64] = {};
    int32_t m_nSubStream = 0;
    uint32_t m_nDuration = 0;
    int32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLCUVideoWallRecordResponse : public CFLHeadOnlyResponse<CFLCUVideoWallRecordRequest::kOperation,
                                                                CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUVideoWallRecordDescriptor;

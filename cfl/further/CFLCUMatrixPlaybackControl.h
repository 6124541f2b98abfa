#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Controls the playback that a decoder device runs; nothing waits for the
// answer.
class CFLCUMatrixPlaybackControlRequest : public CFLUrlFormRequest<CFLCUMatrixPlaybackControlRequest> {
public:
    static constexpr uint32_t kOperation = 2147;
    static constexpr const char* kName = "cfl_matrixplaypack";

    float m_fSpeed = 0;
    uint32_t m_nPort = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUMatrixPlaybackControlResponse
    : public CFLHeadOnlyResponse<CFLCUMatrixPlaybackControlRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUMatrixPlaybackControlDescriptor;

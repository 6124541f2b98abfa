#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLCUPlaybackAnswer.h"

// "cuStartPlayBack": the media address of one recorded file. Its body goes
// whole and is read back as a key map, so a key the body lacks clears its
// field.
class CFLCUStartPlayBackRequest : public CFLUrlFormRequest<CFLCUStartPlayBackRequest> {
public:
    static constexpr uint32_t kOperation = 52;
    static constexpr const char* kName = "cuStartPlayBack";

    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nId = 0;
    uint8_t m_nSource = 0;
    uint32_t m_nSsId = 0;
    uint32_t m_nHandle = 0;
    char m_szDiskId[32] = {};
    char m_szCameraId[64] = {};
    char m_szFileName[64] = {};
    char m_szNvrId[64] = {};
    uint32_t m_nPlaybackMode = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStartPlayBackResponse : public CFLCUPlaybackAnswer {
public:
    CFLCUStartPlayBackResponse() : CFLCUPlaybackAnswer(CFLCUStartPlayBackRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUStartPlayBackDescriptor;

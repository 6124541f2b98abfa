#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStopIscsiPlayback": ends an iSCSI playback; the body ends with the
// "useless" pair of the filler text.
class CFLCUStopIscsiPlayBackRequest : public CFLUrlFormRequest<CFLCUStopIscsiPlayBackRequest> {
public:
    static constexpr uint32_t kOperation = 348;
    static constexpr const char* kName = "cuStopIscsiPlayback";

    uint32_t m_nSession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopIscsiPlayBackResponse : public CFLEmptyXmlResponse {
public:
    CFLCUStopIscsiPlayBackResponse() : CFLEmptyXmlResponse(CFLCUStopIscsiPlayBackRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUStopIscsiPlayBackDescriptor;

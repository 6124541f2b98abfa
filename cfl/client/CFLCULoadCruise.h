#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// The cruise of a camera.
class CFLCULoadCruiseRequest : public CFLUrlFormRequest<CFLCULoadCruiseRequest> {
public:
    static constexpr uint32_t kOperation = 76;
    static constexpr const char* kName = "cuLoadCruise";

    uint32_t m_nClientId = 0;
    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    char m_szCameraId[64] = {};  // device id, "$" and the channel number
    uint32_t m_nCruiseId = 0;
    static const CFLUrlForm kForm;
};

// The single pair "xml" with the cruise text, sent without a Content-Type
// line.
class CFLCULoadCruiseResponse : public CFLMessageResponse {
public:
    CFLCULoadCruiseResponse() { m_nOperation = CFLCULoadCruiseRequest::kOperation; }
    // -1 when the text holds "&", CR or LF.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szXml[7168] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCULoadCruiseDescriptor;

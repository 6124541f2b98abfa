#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuSaveCruise": a PTZ cruise. Its XML text goes unescaped with more pairs
// after it, so an XML text holding "&", CR or LF makes Encode fail.
class CFLCUSaveCruiseRequest : public CFLUrlFormRequest<CFLCUSaveCruiseRequest> {
public:
    static constexpr uint32_t kOperation = 77;
    static constexpr const char* kName = "cuSaveCruise";

    uint32_t m_nClientId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    char m_szCameraId[64] = {};
    char m_szXml[7168] = {};
    uint32_t m_nCruiseId = 0;
    bool m_bIsCruiseEmpty = false;
    static const CFLUrlForm kForm;
};

class CFLCUSaveCruiseResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSaveCruiseResponse() : CFLEmptyXmlResponse(CFLCUSaveCruiseRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSaveCruiseDescriptor;

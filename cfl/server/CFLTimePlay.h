#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Starts the playback of a camera over a time span.
class CFLTimePlayRequest : public CFLUrlFormRequest<CFLTimePlayRequest> {
public:
    static constexpr uint32_t kOperation = 85;
    static constexpr const char* kName = "startTimePlayback";

    uint32_t m_nIdValue = 0;
    uint8_t m_nSource = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nEndTime = 0;
    uint32_t m_nToken = 0;
    uint32_t m_nStreamId = 0;
    uint32_t m_nStreamType = 0;
    uint32_t m_nBeginTime = 0;
    char m_szRemoteChnlIp[64] = {};
    static const CFLUrlForm kForm;
};

class CFLTimePlayResponse : public CFLServerXmlResponse<CFLTimePlayResponse, CFLTimePlayRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    uint8_t m_nProt = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    char m_szRegisterAddr[1024] = {};
    char m_szMd5Token[128] = {};
    static const CFLXmlForm kForm;
    static const CFLXmlForm kReadForm;
};

extern const CFLPacketDescriptor CFLTimePlayDescriptor;

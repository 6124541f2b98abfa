#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Starts a playback in another domain.
class CFLDomainPlayRequest : public CFLUrlFormRequest<CFLDomainPlayRequest> {
public:
    static constexpr uint32_t kOperation = 110;
    static constexpr const char* kName = "startDomainPlayback";

    uint32_t m_nIdValue = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nDevType = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    static const CFLUrlForm kForm;
};

class CFLDomainPlayResponse
    : public CFLXmlFormResponse<CFLDomainPlayResponse, CFLDomainPlayRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    uint8_t m_nProt = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLDomainPlayDescriptor;

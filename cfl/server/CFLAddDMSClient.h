#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Adds a client to the DMS server; the answer gives up to four addresses to reach it.
class CFLAddDMSClientRequest : public CFLUrlFormRequest<CFLAddDMSClientRequest> {
public:
    static constexpr uint32_t kOperation = 59;
    static constexpr const char* kName = "dmsAddClient";

    uint32_t m_nToken = 0;
    uint32_t m_nClientId = 0;
    char m_szClientName[64] = {};
    static const CFLUrlForm kForm;
};

class CFLAddDMSClientResponse
    : public CFLServerXmlResponse<CFLAddDMSClientResponse, CFLAddDMSClientRequest::kOperation> {
public:
    char m_szIp[1024] = {};
    uint16_t m_nPort = 0;
    char m_szDevIp[64] = {};
    uint16_t m_nDevPort = 0;
    uint8_t m_nProt = 0;
    uint32_t m_nSessionValue = 0;
    uint32_t m_nClientId = 0;
    uint32_t m_nToken = 0;
    char m_szIp2[64] = {};
    uint16_t m_nPort2 = 0;
    char m_szIp3[64] = {};
    uint16_t m_nPort3 = 0;
    char m_szIp4[64] = {};
    uint16_t m_nPort4 = 0;
    static const CFLXmlForm kForm;
    static const CFLXmlForm kReadForm;
};

extern const CFLPacketDescriptor CFLAddDMSClientDescriptor;

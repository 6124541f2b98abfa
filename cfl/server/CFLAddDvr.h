#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Adds a DVR. "useless" stands second to last. The password is wiped with the packet.
class CFLAddDvrRequest : public CFLUrlFormRequest<CFLAddDvrRequest> {
public:
    static constexpr uint32_t kOperation = 54;
    static constexpr const char* kName = "addDvr";

    ~CFLAddDvrRequest() override;

    uint32_t m_nPort = 0;
    uint32_t m_nStreamType = 0;
    char m_szModel[16] = {};
    char m_szIp[64] = {};
    char m_szUserName[64] = {};
    char m_szUserPsw[64] = {};
    char m_szProvider[8] = {};
    char m_szDevId[64] = {};
    uint32_t m_nDevType = 0;
    uint32_t m_nProxyPort = 0;
    char m_szRegId[128] = {};
    char m_szDeviceThrid[100] = {};
    uint32_t m_nStreamMode = 0;
    uint32_t m_nChannelNum = 0;
    uint32_t m_nLoginType = 0;
    uint32_t m_nCombineStatus = 0;
    static const CFLUrlForm kForm;
};

class CFLAddDvrResponse : public CFLXmlFormResponse<CFLAddDvrResponse, CFLAddDvrRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLAddDvrDescriptor;

#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Adds a record plan of a camera. Every pair ends with "&". The password is wiped with the packet.
class CFLAddRecordPlanRequest : public CFLUrlFormRequest<CFLAddRecordPlanRequest> {
public:
    static constexpr uint32_t kOperation = 105;
    static constexpr const char* kName = "recordPlanAdd";

    ~CFLAddRecordPlanRequest() override;

    uint64_t m_nIdValue = 0;
    char m_szCameraId[64] = {};
    char m_szDevIp[64] = {};
    uint16_t m_nDevPort = 0;
    uint32_t m_nDevType = 0;
    char m_szUserName[64] = {};
    char m_szUserPsw[64] = {};
    uint32_t m_nRecType = 0;
    uint32_t m_nPolicy = 0;
    uint32_t m_nPolicyValue = 0;
    char m_szProvider[8] = {};
    char m_szModel[16] = {};
    char m_szMtsIp[64] = {};
    uint32_t m_nMtsPort = 0;
    uint32_t m_nBeginTime = 0;
    static const CFLUrlForm kForm;
};

class CFLAddRecordPlanResponse : public CFLServerEmptyResponse<CFLAddRecordPlanRequest::kOperation> {};

extern const CFLPacketDescriptor CFLAddRecordPlanDescriptor;

#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A record added to iSCSI storage.
class CFLAddISCSIRecordNotifyRequest : public CFLUrlFormRequest<CFLAddISCSIRecordNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 337;
    static constexpr const char* kName = "addIscsiRecord";

    char m_szIdText[64] = {};
    uint16_t m_nChannelNo = 0;
    uint16_t m_nStreamType = 0;
    uint32_t m_nStreamId = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nFileSize = 0;
    char m_szDiskId[128] = {};
    char m_szFileName[256] = {};
    static const CFLUrlForm kForm;
};

class CFLAddISCSIRecordNotifyResponse
    : public CFLServerEmptyResponse<CFLAddISCSIRecordNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLAddISCSIRecordNotifyDescriptor;

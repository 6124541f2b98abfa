#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Unlocks one record file.
class CFLUnLockRecordRequest : public CFLUrlFormRequest<CFLUnLockRecordRequest> {
public:
    static constexpr uint32_t kOperation = 154;
    static constexpr const char* kName = "UnlockRecord";

    uint32_t m_nUserId = 0;
    char m_szCameraId[64] = {};
    char m_szFileName[64] = {};
    uint8_t m_nSource = 0;
    char m_szSsId[64] = {};
    char m_szDiskId[32] = {};
    uint32_t m_nHandle = 0;
    uint32_t m_nReserved = 0;
    static const CFLUrlForm kForm;
};

class CFLUnLockRecordResponse
    : public CFLServerEmptyResponse<CFLUnLockRecordRequest::kOperation, true, CFL_BODY_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLUnLockRecordDescriptor;

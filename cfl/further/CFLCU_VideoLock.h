#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Locks or unlocks a camera's live video ("%s$%d": device code, channel).
class CFLCU_VideoLockRequest : public CFLUrlFormRequest<CFLCU_VideoLockRequest> {
public:
    static constexpr uint32_t kOperation = 2095;
    static constexpr const char* kName = "CU_VideoLock";

    char m_szCameraId[64] = {};
    int32_t m_nOpratorType = 0;
    static const CFLUrlForm kForm;
};

class CFLCU_VideoLockResponse : public CFLHeadOnlyResponse<CFLCU_VideoLockRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCU_VideoLockDescriptor;

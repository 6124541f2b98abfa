#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The CMS's notice that a camera's lock changed; it gets no answer.
class CFLVideoLockNotifyRequest : public CFLUrlFormRequest<CFLVideoLockNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 2096;
    static constexpr const char* kName = "CU_VideoLockNotify";

    char m_szCameraId[64] = {};
    int32_t m_nOpratorType = 0;
    char m_szStrMsg[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLVideoLockNotifyResponse : public CFLHeadOnlyResponse<CFLVideoLockNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLVideoLockNotifyDescriptor;

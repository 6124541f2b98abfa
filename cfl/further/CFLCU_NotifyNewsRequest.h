#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// The CMS's notice that news items changed.
class CFLCU_NotifyNewsRequestRequest : public CFLHelperUrlRequest<CFLCU_NotifyNewsRequestRequest> {
public:
    static constexpr uint32_t kOperation = 2058;
    static constexpr const char* kName = "CU_NotifyNewsRequest";

    int32_t m_nFlag = 0;
    char m_szNewsId[1024] = {};
    static const CFLHelperForm kForm;
};

class CFLCU_NotifyNewsRequestResponse : public CFLRawResponseOf<CFLCU_NotifyNewsRequestRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLCU_NotifyNewsRequestDescriptor;

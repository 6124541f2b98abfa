#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// The stream offer without token, grade and share number; received and
// answered through the operation table only.
class CFLCU_VideoShareRequest : public CFLHelperUrlRequest<CFLCU_VideoShareRequest> {
public:
    static constexpr uint32_t kOperation = 2055;
    static constexpr const char* kName = "CU_VideoShare";

    int32_t m_nOperateCode = 0;
    char m_szFromCameraID[1024] = {};
    char m_szToCameraID[1024] = {};
    char m_szRtspUrl[1024] = {};
    char m_szShareCameraID[1024] = {};
    static const CFLHelperForm kForm;
};

class CFLCU_VideoShareResponse
    : public CFLHelperUrlResponse<CFLCU_VideoShareResponse, CFLCU_VideoShareRequest::kOperation> {
public:
    char m_szFromCameraID[1024] = {};
    char m_szToCameraID[1024] = {};
    static const CFLHelperForm kForm;
};

extern const CFLPacketDescriptor CFLCU_VideoShareDescriptor;

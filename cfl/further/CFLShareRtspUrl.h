#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// Offers a live stream to another user as an RTSP URL (operate code 1) or
// withdraws it (2); the receiver answers whether it played or tore it down.
class CFLShareRtspUrlRequest : public CFLHelperUrlRequest<CFLShareRtspUrlRequest> {
public:
    static constexpr uint32_t kOperation = 2060;
    static constexpr const char* kName = "ShareRtspUrl";

    int32_t m_nOperateCode = 0;
    char m_szFromCameraID[1024] = {};
    char m_szToCameraID[1024] = {};
    char m_szRtspUrl[1024] = {};
    char m_szShareCameraID[1024] = {};
    uint32_t m_nToken = 0;
    int32_t m_nGrade = 0;
    uint32_t m_nSessionId = 0;
    static const CFLHelperForm kForm;
};

class CFLShareRtspUrlResponse
    : public CFLHelperUrlResponse<CFLShareRtspUrlResponse, CFLShareRtspUrlRequest::kOperation> {
public:
    char m_szFromCameraID[1024] = {};
    char m_szToCameraID[1024] = {};
    uint32_t m_nSessionId = 0;
    int32_t m_nOperateCode = 0;
    static const CFLHelperForm kForm;
};

extern const CFLPacketDescriptor CFLShareRtspUrlDescriptor;

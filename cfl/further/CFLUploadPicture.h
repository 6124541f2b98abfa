#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// The record of a picture the user uploaded.
class CFLUploadPictureRequest : public CFLHelperUrlRequest<CFLUploadPictureRequest> {
public:
    static constexpr uint32_t kOperation = 2065;
    static constexpr const char* kName = "UploadPicture";

    char m_szDeviceId[32] = {};
    char m_szDeviceName[256] = {};
    int32_t m_nUnitSeq = 0;
    int32_t m_nChnSeq = 0;
    char m_szChnName[256] = {};
    int64_t m_nOperateTime = 0;
    char m_szOpratorId[32] = {};
    char m_szOpratorName[64] = {};
    char m_szOperateReason[256] = {};
    char m_szAlarmCode[64] = {};
    char m_szRemark[256] = {};
    char m_szPicUrl[512] = {};
    static const CFLHelperForm kForm;
};

class CFLUploadPictureResponse
    : public CFLHelperUrlResponse<CFLUploadPictureResponse, CFLUploadPictureRequest::kOperation> {
public:
    char m_szDbId[64] = {};
    static const CFLHelperForm kForm;
};

extern const CFLPacketDescriptor CFLUploadPictureDescriptor;

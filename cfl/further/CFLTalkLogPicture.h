#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// The record of a finished talk; the sender places the TalkLog document
// (MakeTalkLog) as the body. No Content-Type header.
class CFLCU_TalkLogRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2054;
    static constexpr const char* kName = "CU_TalkLog";

    CFLCU_TalkLogRequest() : CFLFurtherRawRequest(kOperation, 0) {}

    struct Talk {
        int32_t talkType = 0;
        uint64_t startTime = 0;
        uint64_t endTime = 0;
        int32_t userId = 0;
        int32_t audioType = 0;
        int32_t result = 0;
        std::string cameraId;
        std::string message;
    };
    // The declaration, the TalkLog element with its attributes (the talk
    // count always 1) and one _camera child; one tab per level.
    static std::string MakeTalkLog(const Talk& talk);
};

class CFLCU_TalkLogResponse : public CFLRawResponseOf<CFLCU_TalkLogRequest::kOperation> {};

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

// A text the CMS sends on as an SMS, carried as the body.
class CFLAppAlarmRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2050;
    static constexpr const char* kName = "AppAlarm";

    CFLAppAlarmRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_WAIT_SMALL) {}
};

class CFLAppAlarmResponse : public CFLRawResponseOf<CFLAppAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCU_TalkLogDescriptor;
extern const CFLPacketDescriptor CFLUploadPictureDescriptor;
extern const CFLPacketDescriptor CFLAppAlarmDescriptor;

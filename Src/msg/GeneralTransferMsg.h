#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/doc/Json.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// File transfers, pictures and video sharing of the General range.

// Operations of the FTP module.
enum rwsdk_ftp_op_e {
    RWSDK_FTP_UPLOAD = 1,
    RWSDK_FTP_DOWNLOAD = 2,
    RWSDK_FTP_DELETE = 3,
};

class OperatorFtpFileMsg : public RWSDKCBMessage {
public:
    OperatorFtpFileMsg() : RWSDKCBMessage(RWSDK_CMD_OPERATOR_FTP_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    ~OperatorFtpFileMsg() override { wbl::DStr::wipe(m_szFtpPassword, sizeof m_szFtpPassword); }
    int32_t m_nOperation = 0;  // rwsdk_ftp_op_e
    char m_szLocalFile[1024] = {};
    char m_szRemoteUrl[1024] = {};
    char m_szFtpUser[256] = {};
    char m_szFtpPassword[256] = {};
};

class OperatorRemoteFileMsg : public RWSDKCBMessage {
public:
    OperatorRemoteFileMsg() : RWSDKCBMessage(RWSDK_CMD_OPERATOR_REMOTE_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szPath1[1024] = {};
    char m_szPath2[1024] = {};
};

// One shared video (88 bytes).
struct ShareVideoInfo {
    char szCameraId[64];
    int32_t nType;
    int32_t nMobile;
    int32_t nSubStream;
    int32_t nPlanId;
    int64_t nPlaybackTime;
};
static_assert(sizeof(ShareVideoInfo) == 88, "share video entry layout");

class ShareVideoMsg : public RWSDKCBMessage {
public:
    ShareVideoMsg() : RWSDKCBMessage(RWSDK_CMD_SHARE_VIDEO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::vector<ShareVideoInfo> m_videos;
    int32_t m_nVideoCount = 0;
    std::vector<int32_t> m_receivers;  // user ids
    int32_t m_nReceiverCount = 0;
    char m_szMessage[256] = {};
};

// A CMS notice: a video shared with this user.
class ShareVideoNotifyMsg : public RWSDKCBMessage {
public:
    ShareVideoNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_SHARE_VIDEO_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    char m_szMessage[256] = {};
    int32_t m_nValue3 = 0;
    char m_szUserName[64] = {};
    // The videos shared and who shared them (the sender id the CMS stamps;
    // the name is the one the sender gave).
    std::vector<ShareVideoInfo> m_videos;
    int32_t m_nVideoCount = 0;
    int32_t m_nSenderId = 0;
};

// The record of a picture upload; callers pass one of the same layout.
struct UploadPictureInfo {
    char szChannelId[64];
    int64_t nOperateTime;
    char szOperateReason[256];
    char szAlarmCode[64];
    char szRemark[256];
    char szPicUrl[512];
    char szAnswer[64];  // answer: the text the server returns
};

class SaveUploadPictureInfoMsg : public RWSDKCBMessage {
public:
    SaveUploadPictureInfoMsg()
        : RWSDKCBMessage(RWSDK_CMD_SAVE_UPLOAD_PICTURE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    UploadPictureInfo m_info = {};
};

// Pictures kept on the FTP server of the platform, queried or deleted as JSON.
class QueryRequFtpPicMsg : public RWSDKCBMessage {
public:
    enum { MAX_CHANNELS = 32, MAX_PATHS = 256 };
    QueryRequFtpPicMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_REQU_FTP_PIC, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nDelete = 0;  // 0 query, 1 delete
    char m_szChannelIds[MAX_CHANNELS][64] = {};
    char m_szPicPaths[MAX_PATHS][256] = {};
    int32_t m_nCount = 0;
    int64_t m_nBeginTime = 0;  // seconds
    int64_t m_nEndTime = 0;
};

// The answer of a picture query.
class QueryRespFtpPicMsg : public RWSDKCBMessage {
public:
    struct PicInfo {
        std::string strChannelId;
        std::string strPicPath;
        int64_t nTime = 0;
    };
    QueryRespFtpPicMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_RESP_FTP_PIC, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::vector<PicInfo> m_pictures;
    int32_t m_nCount = 0;
};

class SaveUploadFileInfoMsg : public RWSDKCBMessage {
public:
    SaveUploadFileInfoMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_UPLOAD_FILE_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    wbl::Json::Value m_fileInfo;
};

}  // namespace RWSdk

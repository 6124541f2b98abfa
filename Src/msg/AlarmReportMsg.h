#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Alarms that the alarm and central servers report, alarms passed between
// users, device alarms and the intelligent-alarm picture.

// An alarm server's connection state.
class ADSCommStatusMsg : public RWSDKCBMessage {
public:
    enum { STATE_LOGGED_IN = 1, STATE_DISCONNECTED = 2 };
    ADSCommStatusMsg() : RWSDKCBMessage(RWSDK_CMD_ADS_COMM_STATUS, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szServerId[32] = {};
    char m_szServerAddr[46] = {};
    int32_t m_nState = 0;
};

// "ReportAlarm" of an alarm server, or a duty alarm (type 2702).
class ADSReportAlarmMsg : public RWSDKCBMessage {
public:
    ADSReportAlarmMsg() : ADSReportAlarmMsg(RWSDK_CMD_ADS_REPORT_ALARM) {}
    char m_szChannelId[64] = {};
    char m_szDeviceName[256];
    char m_szChannelName[256];
    int32_t m_nAlarmType = 0;
    int32_t m_nChannelAlarmType = 0;
    int32_t m_nStatus = 1;
    int64_t m_nAlarmTime = 0;
    int32_t m_nDeviceType = 0;
    char m_szCoding[4096];
    int32_t m_nAlarmLevel = 0;
    char m_szMessage[4096];
    char m_szMsgExtra[4096];
    char m_szAlarmId[128] = {};
    std::string m_strData;  // decoded from Base64
    int32_t m_nDataLength = 0;
    std::string m_strPicture;
    int32_t m_nPictureLength = 0;
    int32_t m_nSecondNumber = -1;  // alarm types 109 to 113: the message's "%d-%d"
    int32_t m_nFirstNumber = -1;
    char m_szLineName[256];
    int32_t m_nWatchDate = 0;
    char m_szWatchTurn[256];
    int32_t m_nPlanBeginTime = 0;
    int32_t m_nTurnTime = 0;
    int32_t m_nRealTurnTime = 0;
    char m_szChargePerson[64] = {};
    char m_szReserved[256];

protected:
    explicit ADSReportAlarmMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
        // The long texts start empty and keep a terminator in their last
        // byte; filling all of them would cost more than the alarm itself.
        ClearText(m_szDeviceName);
        ClearText(m_szChannelName);
        ClearText(m_szCoding);
        ClearText(m_szMessage);
        ClearText(m_szMsgExtra);
        ClearText(m_szLineName);
        ClearText(m_szWatchTurn);
        ClearText(m_szReserved);
    }

    template <size_t N>
    static void ClearText(char (&text)[N])
    {
        text[0] = '\0';
        text[N - 1] = '\0';
    }
};

// An alarm handed to another user (request), or handed to this one (notice).
class ADSTransferAlarmMsg : public ADSReportAlarmMsg {
public:
    ADSTransferAlarmMsg() : ADSReportAlarmMsg(RWSDK_CMD_ADS_TRANSFER_ALARM) { ClearText(m_szCheckMessage); }
    char m_szUserName[64] = {};
    int32_t m_nReserved = 0;
    int32_t m_nDstUserId = 0;
    int32_t m_nHandle = 0;
    char m_szCheckMessage[4096];
};

// A traffic-violation alarm ("peccancyAlarm").
class ADSPeccancyAlarmMsg : public RWSDKCBMessage {
public:
    ADSPeccancyAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_ADS_PECCANCY_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nAreaId = 0;
    int32_t m_nAreaType = 0;
    int32_t m_nCurrentSpeed = 0;
    int32_t m_nLimitSpeed = 0;
    char m_szDriverId[64] = {};
    char m_szId[64] = {};
    int32_t m_nAlarmType = 0;
    int64_t m_nAlarmTime = 0;
    char m_szMessage[4096] = {};
    int32_t m_nDiffSpeed = 0;
    int32_t m_nDiffAlarmTime = 0;
    char m_szCode[64] = {};
    char m_szLongitude[32] = {};
    char m_szLatitude[32] = {};
    int32_t m_nState = 0;
    int32_t m_nChannel = 0;
    char m_szDevName[64] = {};
    char m_szAlarmId[64] = {};
};

// Six codes of the central server's "cuFunMessage".
class CMSAlarmNotifyMsg : public RWSDKCBMessage {
public:
    CMSAlarmNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_CMS_ALARM_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nNoticeKind = 0;
    uint64_t m_nParam1 = 0;
    uint64_t m_nParam2 = 0;
    int64_t m_nNumber = 0;
    char m_szText[2048] = {};
};

// An intelligent-alarm picture, moved by the FTP module with the picture server.
class QueryIvsbAlarmPicMsg : public RWSDKCBMessage {
public:
    QueryIvsbAlarmPicMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_IVSB_ALARM_PIC, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nOperation = 0;  // rwsdk_ftp_op_e
    char m_szText[64] = {};
    char m_szRemotePath[1024] = {};
    char m_szLocalPath[1024] = {};
};

// What RequestAlarm is asked with.
struct AlarmRequestInfo {
    int32_t nChannel = 0;
    char szId[64] = {};
    char szDeviceId[64] = {};
    int32_t nAlarmType = 0;
    uint8_t nStatus = 0;
    int32_t nAlarmLevel = 0;
    int32_t nAlarmTime = 0;
    int32_t nDevType = 0;
    char szMessage[4096] = {};
    int32_t nGpsType = 0;
    char szPicPath[256] = {};
};

// An alarm raised towards the DMS server of a device ("cuAlarm").
class RequestAlarmMsg : public RWSDKCBMessage {
public:
    RequestAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_REQUEST_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szServerId[32] = {};  // written by the server manager
    char m_szId[64] = {};
    int32_t m_nChannel = -1;
    char m_szSendId[64] = {};    // sent as "id"
    char m_szDeviceId[64] = {};  // the server manager routes by it
    int32_t m_nAlarmType = -1;
    uint8_t m_nStatus = 0;
    int32_t m_nAlarmLevel = 0;
    int32_t m_nAlarmTime = 0;
    int32_t m_nDevType = 0;
    char m_szMessage[4096] = {};
    int32_t m_nGpsType = 0;
    char m_szPicPath[256] = {};
};

}  // namespace RWSdk

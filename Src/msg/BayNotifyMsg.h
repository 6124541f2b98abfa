#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/BayMsg.h"
#include "wbl/doc/Json.h"

namespace RWSdk {

// What the picture and checkpoint server pushes, raised by the PCS module.
// Records the Parts hand over by pointer are held by value here.

class PicRtpCloseMsg : public RWSDKCBMessage {
public:
    PicRtpCloseMsg() : RWSDKCBMessage(RWSDK_CMD_PIC_RTP_CLOSE, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nSessionId = 0;  // the StartPicMonitor request's sequence number
};

// "cuRwAlarm".
struct PicViolationInfo {
    char szChannelId[64] = {};
    int32_t nAlarmTime = 0;
    char szPtsIp[64] = {};
    char szPtsIpY[64] = {};
    int32_t nPicPort = 0;
    int32_t nPicPortY = 0;
    int32_t nAlarmType = 556;  // 0 when the server's code has no client code
    char szMessage[32] = {};
    int32_t nCarNumColor = 0;
    int32_t nCarColor = 0;
    int32_t nLogo = 0;
    int32_t nWayNo = 0;
    char szImgPath[6][1024] = {};
    int32_t nPicGroupStoreId = 0;
    int32_t nNeedStore = 0;
    int32_t nStored = 0;
    int32_t nAlarmLevel = 0;
    int32_t nChannelNo = 0;
    char szDeviceId[64] = {};
    char szDeviceName[256] = {};
    char szChannelName[256] = {};
    int32_t nCarType = 0;
    int32_t nCarSpeed = 0;
    int32_t nCarLen = 0;
    int32_t nCarDirect = 0;
    int32_t nMaxSpeed = 0;
    int32_t nMinSpeed = 0;
    int32_t nRtPlate[4] = {};
};

class PicRwAlarmMsg : public RWSDKCBMessage {
public:
    PicRwAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_PIC_RW_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    PicViolationInfo m_info;
};

// "cuWantedAlarm".
struct WantedAlarmInfo {
    char szChannelId[64] = {};
    char szPtsIp[64] = {};
    char szPtsIpY[64] = {};
    int32_t nPicPort = 0;
    int32_t nPicPortY = 0;
    char szOptOrg[256] = {};
    char szCaptureOrg[128] = {};
    char szOptUser[128] = {};
    int32_t nOptAlart = 0;
    int32_t nOptLevel = 0;
    int32_t nOptState = 0;
    int32_t nOptType = 0;
    int64_t nBeginDate = 0;
    int64_t nEndDate = 0;
    int32_t nCarType = 0;
    char szCarTypeName[128] = {};
    char szCarNum[128] = {};
    int32_t nCarNumColor = 0;
    char szCarLicenName[128] = {};
    int32_t nCarNumType = 0;
    char szCarnoTypeName[128] = {};
    int32_t nCarColor = 0;
    char szCarPower[128] = {};
    int32_t nCarLen = 0;
    char szFrameNo[128] = {};
    int32_t nBckColor = 0;
    char szIdentify[128] = {};
    char szOwnName[128] = {};
    char szOwnAddr[128] = {};
    char szOwnPhone[128] = {};
    char szOptNote[128] = {};
    char szOrderlyPhone[32] = {};
    char szLinkMan[16] = {};
    char szLinkmanPhone[32] = {};
    char szOriUrl[1024] = {};
    char szImgPath[6][1024] = {};
    int32_t nPicGroupStoreId = 0;
    int32_t nNeedStore = 0;
    int32_t nStored = 0;
    int32_t nLogo = 0;
    int32_t nAlarmLevel = 0;
    int32_t nAlarmTime = 0;
    int32_t nMessageNumber = 0;
};

class PicWantedAlarmMsg : public RWSDKCBMessage {
public:
    PicWantedAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_PIC_WANTED_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    WantedAlarmInfo m_info;
};

struct PoliceSurveyItem {
    char szCarNum[32] = {};
    int32_t nCarNumColor = 0;
    int64_t nSurBeginTime = 0;
    int64_t nSurEndTime = 0;
};

class PoliceSurveyMsg : public RWSDKCBMessage {
public:
    PoliceSurveyMsg() : RWSDKCBMessage(RWSDK_CMD_POLICE_SURVEY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::vector<PoliceSurveyItem> m_items;  // ascending "_dbid"
    int32_t m_nCount = 0;
    int32_t m_nOperateType = 0;
};

class ParkingStatusNotifyMsg : public RWSDKCBMessage {
public:
    ParkingStatusNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_PARKING_STATUS_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    std::vector<ParkingSpaceInfo> m_spaces;
    char m_szDeviceId[64] = {};
    int32_t m_nCount = 0;
};

struct TrafficFlowInfo {
    char szChannelId[64] = {};
    char szDirect[4] = {};
    uint16_t nInterval = 0;
    uint16_t nType = 0;
    int64_t nTime = 0;
};

class ReportTrafficFlowMsg : public RWSDKCBMessage {
public:
    ReportTrafficFlowMsg() : RWSDKCBMessage(RWSDK_CMD_REPORT_TRAFFIC_FLOW, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    TrafficFlowInfo m_info;
};

// One lane of a "devTrafficFlow" report.
struct LaneFlowInfo {
    int64_t nDateTime = 0;
    int32_t nDetectorId = 0;
    int32_t nVolume = 0;
    int32_t nFlowRate = 0;
    float fAverageSpeed = 0.0f;
    float fTimeOccupancy = 0.0f;
    float fTimeHeadway = 0.0f;
    float fLength = 0.0f;
    float fBackOfQueue = 0.0f;
    float fTravelTime = 0.0f;
    float fDelay = 0.0f;
    int32_t nMotoVehicles = 0;
    int32_t nSmallVehicles = 0;
    int32_t nMediumVehicles = 0;
    int32_t nLargeVehicles = 0;
    int32_t nLongVehicles = 0;
    int32_t nState = 0;
    int32_t nFlow = 0;
    int32_t nPeriod = 0;
    int32_t nDrivingDir = 0;
    int32_t nDirection = 0;
    int32_t nPeriodBySeconds = 0;
    int32_t nSpare = 0;
};

// The reported lane count is kept as sent; at most MAX_LANES lanes are
// stored, so readers stop at the smaller of the two.
struct DevTrafficFlowInfo {
    enum { MAX_LANES = 8 };
    char szChannelId[64] = {};
    char szDirect[4] = {};
    uint16_t nLaneCount = 0;
    LaneFlowInfo lanes[MAX_LANES];
};

class ReportDevTrafficFlowMsg : public RWSDKCBMessage {
public:
    ReportDevTrafficFlowMsg() : RWSDKCBMessage(RWSDK_CMD_REPORT_DEV_TRAFFIC_FLOW, RWSDK_MSG_KIND_NOTIFY, 0, 0)
    {
    }
    DevTrafficFlowInfo m_info;
};

// An interval speed check between two checkpoints.
struct SpanTestInfo {
    char szAreaId[50] = {};
    char szAreaName[256] = {};
    char szStartDevId[64] = {};
    int32_t nStartChnNum = 0;
    char szStartChnId[64] = {};
    char szStartDevName[256] = {};
    char szStartDevChnName[256] = {};
    int64_t nStartCapTime = 0;
    int32_t nStartCarSpeed = 0;
    char szStartPosId[50] = {};
    char szStartPosName[256] = {};
    char szEndDevId[64] = {};
    int32_t nEndChnNum = 0;
    char szEndChnId[64] = {};
    char szEndDevName[256] = {};
    char szEndDevChnName[256] = {};
    int64_t nEndCapTime = 0;
    int32_t nEndCarSpeed = 0;
    char szEndPosId[50] = {};
    char szEndPosName[256] = {};
    int32_t nAreaRange = 0;
    int32_t nMinSpeed = 0;
    int32_t nMaxSpeed = 0;
    char szCarNum[32] = {};
    int32_t nCarNumType = 0;
    int32_t nCarNumColor = 0;
    int32_t nCarColor = 0;
    int32_t nCarType = 0;
    int32_t nCarLogo = 0;
    int32_t nCarAvgSpeed = 0;
    int32_t nIllegalSpeed = 0;
    int32_t nPicNum = 0;
    char szPicUrl[6][1024] = {};
    int32_t nRtPlate[4] = {};
    char szCarPlatePicUrl[1024] = {};
};

class ReportSpanTestMsg : public RWSDKCBMessage {
public:
    ReportSpanTestMsg() : RWSDKCBMessage(RWSDK_CMD_REPORT_SPAN_TEST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    SpanTestInfo m_info;
};

// The option message "BayCarInfo": a passing vehicle.
class BayCarInfoNotifyMsg : public RWSDKCBMessage {
public:
    BayCarInfoNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_BAY_CAR_INFO_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szChannel[64] = {};
    char m_szPlateNumber[32] = {};
    int32_t m_nCarNoType = 0;
    int32_t m_nLicenType = 0;
    int32_t m_nCarColor = 0;
    int32_t m_nCarType = 0;
    int32_t m_nCarDirect = 0;
    int32_t m_nCarLogo = 0;
    int64_t m_nCapTime = 0;
    int32_t m_nAlarmType = 0;
    char m_szOwnerName[64] = {};
    char m_szOwnerTel[64] = {};
    char m_szCardId[64] = {};
    char m_szCarImgUrl[3][1024] = {};
    char m_szPtsIp[46] = {};
    char m_szPtsIpY[46] = {};
    int32_t m_nPicPort = 0;
    int32_t m_nPicPortY = 0;
};

// "cuMfAlarm".
class MfAlarmMsg : public RWSDKCBMessage {
public:
    MfAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_MF_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szChannelId[64] = {};  // "%s$1$0$%d" of "id" and "channelno"
    int32_t m_nType = 200;
    int32_t m_nStatus = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    char m_szAlarmTime[32] = {};
    int32_t m_nOmType = 0;
};

class PicAbnormalNotifyMsg : public RWSDKCBMessage {
public:
    PicAbnormalNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_PIC_ABNORMAL_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szChannelId[64] = {};
    int32_t m_nAlarmInterval = 0;
    int32_t m_nCount = 0;
    char m_szReportDate[32] = {};
    int32_t m_nState = 0;
};

struct FaceAlarmInfo {
    char szDeviceId[64] = {};
    char szPtsIp[64] = {};
    char szPtsIpY[64] = {};
    int32_t nPicPort = 0;
    int32_t nPicPortY = 0;
    std::string strJsonData;
    int32_t nJsonLength = 0;
};

class FaceAlarmMsg : public RWSDKCBMessage {
public:
    FaceAlarmMsg() : RWSDKCBMessage(RWSDK_CMD_FACE_ALARM, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    FaceAlarmInfo m_info;
};

// "generalJsonTransport" pushed by the server: the parsed body.
class BayGeneralJsonNotifyMsg : public RWSDKCBMessage {
public:
    BayGeneralJsonNotifyMsg()
        : RWSDKCBMessage(RWSDK_CMD_BAY_GENERAL_JSON_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    wbl::Json::Value m_value;
};

}  // namespace RWSdk

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/doc/Json.h"

namespace RWSdk {

// Requests of the Bay facade to the PCS module, and the records they carry.

// Picture data of a picture session: (session id, channel id, data, length,
// user data, packet mark: 0 for payload type 13; for JPEG 2 on the packet
// that ends a picture, else 1). Runs on the PCS module's media threads.
typedef int (*fPicDataCallBack)(int sessionId, const char* channelId, const unsigned char* data, int length,
                                void* userData, int mark);

class StartPicMonitorMsg : public RWSDKCBMessage {
public:
    int32_t m_nSessionId = 0;  // the request's sequence number, set by the PCS module
    char m_szChannelId[64] = {};
    fPicDataCallBack m_pPicCallback = nullptr;
    void* m_pUserData = nullptr;
    int32_t m_nMode = 1;  // 1 asks for picture type 2, anything else for type 3

protected:
    explicit StartPicMonitorMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class StartPicMonitorExMsg : public StartPicMonitorMsg {
public:
    StartPicMonitorExMsg() : StartPicMonitorMsg(RWSDK_CMD_START_PIC_MONITOR_EX) {}
    char m_szText[64] = {};
    int32_t m_nServerSession = 0;
    int32_t m_nValue = 0;
};

class StopPicMonitorMsg : public RWSDKCBMessage {
public:
    int32_t m_nSessionId = 0;

protected:
    explicit StopPicMonitorMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class StopPicMonitorExMsg : public StopPicMonitorMsg {
public:
    StopPicMonitorExMsg() : StopPicMonitorMsg(RWSDK_CMD_STOP_PIC_MONITOR_EX) {}
    int32_t m_nServerSession = 0;  // filled by the PCS module
};

// One parking space (1216 bytes); keys carry the space's 1-based index.
struct ParkingSpaceInfo {
    char szChannel[64];
    char szLaneId[32];
    char szPlateNumber[32];
    char szMapId[32];
    char szCarImgUrl[1024];
    int32_t nLicenType;
    int32_t nCarNoType;
    int32_t nCarColor;
    int32_t nCarType;
    int32_t nParkingStatus;
    int32_t nCarLogo;
    int32_t nParkingAlarmStatus;
    int32_t nParkTime;
};
static_assert(sizeof(ParkingSpaceInfo) == 1216, "parking space record size");

class ParkingStatusQueryMsg : public RWSDKCBMessage {
public:
    ParkingStatusQueryMsg() : RWSDKCBMessage(RWSDK_CMD_PARKING_STATUS_QUERY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDeviceId[64] = {};
    std::vector<ParkingSpaceInfo> m_spaces;  // answer
    int32_t m_nCount = 0;
};

class SubscribeTrafficFlowMsg : public RWSDKCBMessage {
public:
    SubscribeTrafficFlowMsg()
        : RWSDKCBMessage(RWSDK_CMD_SUBSCRIBE_TRAFFIC_FLOW, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nFlag = 0;
};

class SubscribeAreaSpeedDetectMsg : public RWSDKCBMessage {
public:
    SubscribeAreaSpeedDetectMsg()
        : RWSDKCBMessage(RWSDK_CMD_SUBSCRIBE_AREA_SPEED_DETECT, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int32_t m_nFlag = 0;
};

// A traffic violation (2796 bytes), zeroed when made.
struct TrafficViolationInfo {
    char szReserved[128];  // not sent
    char szId[64];
    int32_t nChannelNo;
    char szChannelId[64];
    int32_t nViolationType;  // the client's alarm-type code
    char szDevName[256];
    char szChnlName[256];
    char szCarNum[32];
    int32_t nCarNumType;
    int32_t nCarNumColor;
    int32_t nCarColor;
    int32_t nCarType;
    int32_t nLogo;
    int32_t nWayNo;
    int32_t nCarSpeed;
    int32_t nCarLen;
    int32_t nCarDirect;
    int32_t nMaxSpeed;
    int32_t nMinSpeed;
    char szCaptureDate[128];
    char szOptNote[255];
    int32_t nSeriaNum;
    char szPicName[6][256];
    int32_t nUrl[4];
    int32_t nDataType;
};
static_assert(sizeof(TrafficViolationInfo) == 2796, "traffic violation record size");
static_assert(offsetof(TrafficViolationInfo, nSeriaNum) == 1236, "traffic violation record offsets");

class WriteTrafficViolationMsg : public RWSDKCBMessage {
public:
    WriteTrafficViolationMsg()
        : RWSDKCBMessage(RWSDK_CMD_WRITE_TRAFFIC_VIOLATION, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    TrafficViolationInfo m_info = {};
    char m_szReserved1[128] = {};
    char m_szReserved2[1536] = {};
    int32_t m_nReserved = 0;
};

class QueryTrafficViolationMsg : public RWSDKCBMessage {
public:
    QueryTrafficViolationMsg()
        : RWSDKCBMessage(RWSDK_CMD_QUERY_TRAFFIC_VIOLATION, RWSDK_MSG_KIND_RESPONSE, 0, 0),
          m_pRecord(new TrafficViolationInfo())
    {
    }
    char m_szViolationId[128] = {};
    std::unique_ptr<TrafficViolationInfo> m_pRecord;  // answer; zeroed when made
};

// One road winding (108 bytes).
struct WindingInfo {
    char szChannelId[64];
    int32_t nLaneId;
    int32_t nWindingId;
    char szAlarmTime[32];
    int32_t nStatus;
};
static_assert(sizeof(WindingInfo) == 108, "winding record size");

class QueryAllWindingMsg : public RWSDKCBMessage {
public:
    QueryAllWindingMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_ALL_WINDING, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::vector<WindingInfo> m_windings;  // answer
    int32_t m_nCount = 0;
};

// A face-data request; the two caller values come back unchanged.
class FaceDataOptMsg : public RWSDKCBMessage {
public:
    FaceDataOptMsg() : RWSDKCBMessage(RWSDK_CMD_FACE_DATA_OPT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    wbl::Json::Value m_request;
    wbl::Json::Value m_answer;
};

}  // namespace RWSdk

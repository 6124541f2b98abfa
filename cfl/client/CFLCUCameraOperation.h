#pragma once

#include <cstdint>

#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Operating cameras and alarm outputs, device states, the handling of
// alarms and the deletion of areas.

// "cuCameraOperation" (75)
class CFLCUCameraOperationRequest : public CFLUrlFormRequest<CFLCUCameraOperationRequest, 75> {
public:
    uint32_t m_nClientId = 0;
    uint8_t m_nCameraOperation = 0;  // "operation"
    char m_szDevId[64] = {};
    char m_szCameraId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint8_t m_nType = 0;
    uint8_t m_nStep = 0;
    uint32_t m_nExtend = 0;
    uint32_t m_nStop = 0;
    char m_szSn[64] = {};
    static const CFLUrlForm kForm;
};

// clientname and level are optional, useless is required.
class CFLCUCameraOperationResponse : public CFLXmlFormResponse<CFLCUCameraOperationResponse, 75> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

// "cuControlOut" (115)
class CFLCUControlOutRequest : public CFLUrlFormRequest<CFLCUControlOutRequest, 115> {
public:
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint32_t m_nCommand = 0;
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLCUControlOutResponse : public CFLXmlFormResponse<CFLCUControlOutResponse, 115> {
public:
    char m_szClientName[64] = {};
    uint32_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

// "cuDevSet" (80): the client only receives it.
class CFLCUDeviceSetRequest : public CFLUrlFormRequest<CFLCUDeviceSetRequest, 80> {
public:
    uint32_t m_nClientId = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nExtend = 0;
    uint8_t m_nStream = 0;
    uint8_t m_nSize = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nRate = 0;
    char m_szCameraId[64] = {};
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

// As the camera operation answer, but a short body under 8192 bytes is
// awaited (-2).
class CFLCUDeviceSetResponse : public CFLXmlFormResponse<CFLCUDeviceSetResponse, 80, CFL_BODY_WAIT_SMALL> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

// "cuDeviceStatus" (64): the DMS and the PES report a device's state.
class CFLCUDeviceStatusRequest : public CFLUrlFormRequest<CFLCUDeviceStatusRequest, 64> {
public:
    uint8_t m_nStatus = 0;  // 1 on line, anything else off line
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUDeviceStatusResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDeviceStatusResponse() : CFLEmptyXmlResponse(64) {}
};

// "cuDeviceStatusVolume" (1009): a request without fields or body; the
// client only receives it.
class CFLCUDeviceStatusVolumeRequest : public CFLMessageRequest {
public:
    CFLCUDeviceStatusVolumeRequest() { m_nOperation = 1009; }
    // The request line and the head: Content-Length 0, no Content-Type.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLCUDeviceStatusVolumeResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDeviceStatusVolumeResponse() : CFLEmptyXmlResponse(1009) {}
};

// "cuAlarmUpdate" (108): the handling of an alarm, reported to the ADS.
class CFLCUAlarmUpdateRequest : public CFLUrlFormRequest<CFLCUAlarmUpdateRequest, 108> {
public:
    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    uint32_t m_nType = 0;
    uint8_t m_nStatus = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nUserId = 0;
    char m_szUserName[64] = {};
    uint32_t m_nConfirmTime = 0;
    uint32_t m_nAlarmNewLevel = 0;
    char m_szAlarmId[64] = {};
    char m_szMessage[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUAlarmUpdateResponse : public CFLEmptyXmlResponse {
public:
    CFLCUAlarmUpdateResponse() : CFLEmptyXmlResponse(108) {}
};

// "cuDeleteAreaInfo" (1012): area ids, each followed by "$".
class CFLCUDeleteAreaInfoRequest : public CFLUrlFormRequest<CFLCUDeleteAreaInfoRequest, 1012> {
public:
    char m_szAreaIds[1024] = {};
    static const CFLUrlForm kForm;
};

// useless (first) and id, both optional; only body is required.
class CFLCUDeleteAreaInfoResponse : public CFLXmlFormResponse<CFLCUDeleteAreaInfoResponse, 1012> {
public:
    char m_szAreaIds[1024] = {};
    static const CFLXmlForm kForm;
};

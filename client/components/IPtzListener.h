#pragma once

#include "client/components/PtzRecords.h"

namespace GXM {

class IPtzComponent;

// What the PTZ component tells its callers; called on the component's threads.
class IPtzListener {
public:
    virtual ~IPtzListener() = default;
    virtual int OnRightGrabed(const char* channelId, const char* channelName, const char* userText,
                              const char* levelText) = 0;
    virtual int OnQueryPrePoint(IPtzComponent* component) = 0;
    virtual int OnQueryCruise(IPtzComponent* component) = 0;
    virtual int OnPtzAutoUnlock(const char* cameraId) = 0;
    virtual int OnPtzLockResult(int lockFlag, const char* cameraId, const char* lockUser, int result) = 0;
    virtual int OnPtzLockByUser(int result, const char* lockUser) = 0;
    virtual int OnPrepointOperResult(const char* cameraId, const char* name, int number, int operation,
                                     int result, const char* lockUser) = 0;
    virtual int OnCruiseOperResult(const char* cameraId, int length, int result) = 0;
    virtual int OnQuerySitInfoResult(const char* cameraId, int x, int y, int zoom, int sequence,
                                     int result) = 0;
    virtual int OnDeviceInfoResult(DeviceInfoMsg_s* info, int result) = 0;
    virtual int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* info, int result) = 0;
    virtual int OnDeviceOperationResult1(int result) = 0;
    virtual int OnDeviceOperationResult2(int result) = 0;
    virtual int OnDeviceOperationResult3(int result) = 0;
    virtual int OnDeviceOperationResult4(int result) = 0;
    virtual int OnDeviceOperationResult5(int result) = 0;
    virtual int OnDeviceOperationResult6(int result) = 0;
    virtual int OnDeviceOperationResult7(int result) = 0;
    virtual int OnQueryFocusStatueResult(const char*, float, float, int) { return 0; }
    virtual int OnQueryPrePointEx(IPtzComponent*, const char*) { return 0; }
    virtual int OnAlarmInReport(int, const char*, int, int) { return 0; }
    virtual int OnAlarmInEnableResult(int, const char*, int) { return 0; }
    virtual int OnFishEyeSetInfoResult(bool, const char*) { return 0; }
    virtual int OnFishEyeControlResult(bool, const char*) { return 0; }
};

}  // namespace GXM

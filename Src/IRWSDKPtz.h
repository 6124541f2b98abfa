#pragma once

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 3: steering cameras, PTZ locks, presets, cruises,
// timing tasks, alarm inputs and outputs, PTZ position, focus, views,
// clusters and fish-eye devices. Most requests go through the server
// manager to the DMS module of the camera's device; preset and cruise
// queries, CMS locks and lot points go to the CMS module.
class IRWSDKPtz : public IRWSDKFuncBase {
public:
    virtual int PtzDirection(int command, const char* cameraId, int step, char stop, const char* sn) = 0;
    // kind: 0 zoom, 1 focus, 2 iris in one direction; 3, 4, 5 the same the other way.
    virtual int PtzCameraOperation(int kind, const char* cameraId, int step, char stop, const char* sn) = 0;
    virtual int PtzSit(const char* cameraId, int x, int y, int z, int extend, const char* sn) = 0;
    // receiver 2 asks the CMS module, any other the device's server.
    virtual int PtzLockCamera(const char* cameraId, int lockCommand, int receiver) = 0;
    virtual int PtzLight(const char* cameraId, char on) = 0;
    virtual int PtzRainBrush(const char* cameraId, char on) = 0;
    virtual int PtzInfrared(const char* cameraId, char on) = 0;
    virtual int PtzPointQuery(const char* cameraId) = 0;
    virtual int TimePtzPointQuery(const char* cameraId) = 0;
    virtual int PtzPrePointOper(int operation, const char* cameraId, int point, const char* name) = 0;
    virtual int PtzTimeTaskSet(const char* cameraId, const char* task) = 0;
    virtual int PtzTimeTaskQuery(const char* cameraId) = 0;
    virtual int PtzTimePrePointOper(int operation, const char* cameraId, int point, const char* beginTime,
                                    const char* endTime, const char* name) = 0;
    virtual int SetPrePointTime(const char* cameraId, int point, const char* name, const char* beginTime,
                                const char* endTime) = 0;
    // clientId -1 sends the session's client id.
    virtual int PtzCruiseQuery(const char* cameraId, int clientId) = 0;
    virtual int PtzSaveCruise(const char* cameraId, const char* xml, int length) = 0;
    virtual int PtzSaveCruiseEx(const char* cameraId, const char* xml, int length) = 0;
    virtual int PtzExtendControl(const char* cameraId, int step, int stop) = 0;
    virtual int PtzCommand(int command, const char* cameraId, int step) = 0;
    virtual int PtzCtrlOutByDevice(const char* deviceId, int output, char on) = 0;
    virtual int PtzCtrlOut(const char* channelId, char on, int command2, int commandType) = 0;
    virtual int PtzStatusQuery(const char* deviceId) = 0;
    virtual int QueryAlarmIn(const char* id, char wholeDevice) = 0;
    virtual int AlarmInEnable(const char* channelId, char enable) = 0;
    virtual int QueryPtzSitInfo(const char* cameraId) = 0;
    virtual int QueryNVRChnlStatusInfo(const char* deviceId) = 0;
    virtual int SubPtzSitInfo(const char* cameraId, int subscribe) = 0;
    virtual int FocuseControl(const char* cameraId, int mode, float zoom, float focus) = 0;
    virtual int QueryFocusControlStatue(const char* cameraId) = 0;
    virtual int QueryChannelViewInfo(const char* cameraId) = 0;
    virtual int QueryDeviceViewInfo(const char* deviceId) = 0;
    virtual int SetChannelViewInfo(const char* cameraId, int viewAzimuth) = 0;
    virtual int LotPointsQuery(const char* request, int length) = 0;
    virtual int QueryAlarmOut(const char* channelId, int broadCast) = 0;
    virtual int QueryDeviceClusterStatus(const char* deviceId) = 0;
    virtual int FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode) = 0;
    virtual int FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param) = 0;
};

}  // namespace RWSdk

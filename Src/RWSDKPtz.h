#pragma once

#include "Src/IRWSDKPtz.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKPtz : public RWSDKFuncBaseImp<IRWSDKPtz> {
public:
    explicit RWSDKPtz(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_PTZ; }

    int PtzDirection(int command, const char* cameraId, int step, char stop, const char* sn) override;
    int PtzCameraOperation(int kind, const char* cameraId, int step, char stop, const char* sn) override;
    int PtzSit(const char* cameraId, int x, int y, int z, int extend, const char* sn) override;
    int PtzLockCamera(const char* cameraId, int lockCommand, int receiver) override;
    int PtzLight(const char* cameraId, char on) override;
    int PtzRainBrush(const char* cameraId, char on) override;
    int PtzInfrared(const char* cameraId, char on) override;
    int PtzPointQuery(const char* cameraId) override;
    int TimePtzPointQuery(const char* cameraId) override;
    int PtzPrePointOper(int operation, const char* cameraId, int point, const char* name) override;
    int PtzTimeTaskSet(const char* cameraId, const char* task) override;
    int PtzTimeTaskQuery(const char* cameraId) override;
    int PtzTimePrePointOper(int operation, const char* cameraId, int point, const char* beginTime,
                            const char* endTime, const char* name) override;
    int SetPrePointTime(const char* cameraId, int point, const char* name, const char* beginTime,
                        const char* endTime) override;
    int PtzCruiseQuery(const char* cameraId, int clientId) override;
    int PtzSaveCruise(const char* cameraId, const char* xml, int length) override;
    int PtzSaveCruiseEx(const char* cameraId, const char* xml, int length) override;
    int PtzExtendControl(const char* cameraId, int step, int stop) override;
    int PtzCommand(int command, const char* cameraId, int step) override;
    int PtzCtrlOutByDevice(const char* deviceId, int output, char on) override;
    int PtzCtrlOut(const char* channelId, char on, int command2, int commandType) override;
    int PtzStatusQuery(const char* deviceId) override;
    int QueryAlarmIn(const char* id, char wholeDevice) override;
    int AlarmInEnable(const char* channelId, char enable) override;
    int QueryPtzSitInfo(const char* cameraId) override;
    int QueryNVRChnlStatusInfo(const char* deviceId) override;
    int SubPtzSitInfo(const char* cameraId, int subscribe) override;
    int FocuseControl(const char* cameraId, int mode, float zoom, float focus) override;
    int QueryFocusControlStatue(const char* cameraId) override;
    int QueryChannelViewInfo(const char* cameraId) override;
    int QueryDeviceViewInfo(const char* deviceId) override;
    int SetChannelViewInfo(const char* cameraId, int viewAzimuth) override;
    int LotPointsQuery(const char* request, int length) override;
    int QueryAlarmOut(const char* channelId, int broadCast) override;
    int QueryDeviceClusterStatus(const char* deviceId) override;
    int FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode) override;
    int FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param) override;

private:
    // A request routed by its channel id (the id goes there) to the device's
    // server, or to target; fill sets the rest.
    template <class T, class Fill>
    int PostChannel(int typeId, const char* id, Fill&& fill, unsigned gates = GATE_LOGGED_IN,
                    int targetKind = RWSDK_MDL_SERVER_MGR);
    // The same for a request addressed by its device id.
    template <class T, class Fill>
    int PostDevice(int typeId, const char* deviceId, Fill&& fill);
    int PostOpenOper(const char* cameraId, int command, char on);
    template <class T>
    int PostCruise(int typeId, int targetKind, const char* cameraId, const char* xml, int length);
};

}  // namespace RWSdk

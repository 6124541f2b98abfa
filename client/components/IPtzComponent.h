#pragma once

#include <vector>

#include "client/components/PtzRecords.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IPtzListener;

// The one object through which the GUI steers cameras. Requests return the
// request's sequence number or a negative error and never wait for a reply.
class IPtzComponent {
public:
    virtual ~IPtzComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity) = 0;
    virtual int SetDeviceInfoComponent(IDeviceInfoComponent* info) = 0;
    virtual int AddListener(IPtzListener* listener, int& id) = 0;
    virtual int RemoveListener(int id) = 0;
    virtual int HasPtzRight(const char* cameraId) = 0;
    virtual int ControlDirection(const char* cameraId, int direction, bool stop) = 0;
    virtual int PtzSite(const char* cameraId, int x, int y, int zoom, int extend) = 0;
    virtual int QueryPtzSite(const char* cameraId) = 0;
    virtual int SetLock(const char* cameraId, int lockFlag, int lockMode) = 0;
    virtual int SetStep(const char* cameraId, int step) = 0;
    virtual int EnableLight(const char* cameraId, bool open) = 0;
    virtual int EnableRainBrush(const char* cameraId, bool open) = 0;
    virtual int EnableInfrared(const char* cameraId, bool open) = 0;
    virtual int RefreshPtzRights() = 0;
    virtual int QueryAllPrePoint(const char* cameraId) = 0;
    virtual int SetPrePoint(const char* cameraId, int number, const char* name) = 0;
    virtual int DelPrePoint(const char* cameraId, int number, const char* name) = 0;
    virtual int GotoPrePoint(const char* cameraId, int number, const char* name) = 0;
    virtual int QueryAllCruise(const char* cameraId, bool flag) = 0;
    virtual int DelCruise(const char* cameraId, int number, bool saveType) = 0;
    virtual int EnableCruise(const char* cameraId, bool open, int number, bool onDevice) = 0;
    virtual int SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveType) = 0;
    virtual int GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>& out) = 0;
    virtual int GetCruiseList(const char* cameraId, std::vector<PtzCruise>& out) = 0;
    virtual bool GetRunningCruise(const char* cameraId, int& number) = 0;
    virtual int RecTrack(const char* cameraId, bool record, int number) = 0;
    virtual int DelTrack(const char* cameraId, int number) = 0;
    virtual int EnableTrack(const char* cameraId, bool enable, int number) = 0;
    virtual int EnablePtzMenu(const char* cameraId, bool open) = 0;
    virtual int MovePtzMenu(const char* cameraId, int direction) = 0;
    virtual int OpenPtzMenuItem(const char* cameraId) = 0;
    virtual int CanclePtzMenu(const char* cameraId) = 0;
    virtual int AutoRotate(const char* cameraId, bool enable) = 0;
    virtual int ControlLineScan(const char* cameraId, bool open) = 0;
    virtual int SetBorder(const char* cameraId, int border) = 0;
    virtual int ControlAssisentPoint(const char* cameraId, bool open, int param) = 0;
    virtual int ChangeZoom(const char* cameraId, int zoom, bool stop) = 0;
    virtual int ChangeFocus(const char* cameraId, int focus, bool stop) = 0;
    virtual int ChangeAperture(const char* cameraId, int aperture, bool stop) = 0;
    virtual int UnInit() = 0;
    virtual bool IsPtzLocked(const char* cameraId) = 0;
    virtual int AdjustTime(const char* deviceId, const char* secondId) = 0;
    virtual int GetDeviceStatusInfo(const char* deviceId, const char* secondId) = 0;
    virtual int GetDeviceInfo(const char* deviceId, const char* secondId) = 0;
    virtual int StartManualRecording(const char* deviceId, const char* secondId) = 0;
    virtual int StopManualRecording(const char* deviceId, const char* secondId) = 0;
    virtual int DeviceRecovery(const char* deviceId, const char* secondId) = 0;
    virtual int StopRecovery(const char* deviceId, const char* secondId) = 0;
    virtual int DeviceAlarmReset(const char* deviceId, const char* secondId) = 0;
    virtual int DeviceReboot(const char* deviceId, const char* secondId) = 0;
    virtual int FocusControl(const char* cameraId, int mode, float zoom, float focus) = 0;
    virtual int QueryFocusStatus(const char* cameraId) = 0;
    virtual int SetAlarmInEnable(const char* cameraId, bool open) = 0;
    virtual int QueryAlarmInStatus(const char* cameraId) = 0;
    virtual int PtzCtrlOut(const char* cameraId, bool open) = 0;
    virtual int FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode) = 0;
    virtual int FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param) = 0;
};

}  // namespace GXM

#pragma once

#include "client/components/CPtz.h"
#include "client/components/IPtzComponent.h"
#include "wbl/ref/DRefObj.h"

namespace GXM {

// The PTZ component: every slot goes to its one worker.
class CPtzOperation : public IPtzComponent {
public:
    CPtzOperation();
    ~CPtzOperation() override;

    int Init(RWSdk::IRWSDKEntity* entity) override;
    int SetDeviceInfoComponent(IDeviceInfoComponent* info) override;
    int AddListener(IPtzListener* listener, int& id) override;
    int RemoveListener(int id) override;
    int HasPtzRight(const char* cameraId) override;
    int ControlDirection(const char* cameraId, int direction, bool stop) override;
    int PtzSite(const char* cameraId, int x, int y, int zoom, int extend) override;
    int QueryPtzSite(const char* cameraId) override;
    int SetLock(const char* cameraId, int lockFlag, int lockMode) override;
    int SetStep(const char* cameraId, int step) override;
    int EnableLight(const char* cameraId, bool open) override;
    int EnableRainBrush(const char* cameraId, bool open) override;
    int EnableInfrared(const char* cameraId, bool open) override;
    int RefreshPtzRights() override;
    int QueryAllPrePoint(const char* cameraId) override;
    int SetPrePoint(const char* cameraId, int number, const char* name) override;
    int DelPrePoint(const char* cameraId, int number, const char* name) override;
    int GotoPrePoint(const char* cameraId, int number, const char* name) override;
    int QueryAllCruise(const char* cameraId, bool flag) override;
    int DelCruise(const char* cameraId, int number, bool saveType) override;
    int EnableCruise(const char* cameraId, bool open, int number, bool onDevice) override;
    int SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveType) override;
    int GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>& out) override;
    int GetCruiseList(const char* cameraId, std::vector<PtzCruise>& out) override;
    bool GetRunningCruise(const char* cameraId, int& number) override;
    int RecTrack(const char* cameraId, bool record, int number) override;
    int DelTrack(const char* cameraId, int number) override;
    int EnableTrack(const char* cameraId, bool enable, int number) override;
    int EnablePtzMenu(const char* cameraId, bool open) override;
    int MovePtzMenu(const char* cameraId, int direction) override;
    int OpenPtzMenuItem(const char* cameraId) override;
    int CanclePtzMenu(const char* cameraId) override;
    int AutoRotate(const char* cameraId, bool enable) override;
    int ControlLineScan(const char* cameraId, bool open) override;
    int SetBorder(const char* cameraId, int border) override;
    int ControlAssisentPoint(const char* cameraId, bool open, int param) override;
    int ChangeZoom(const char* cameraId, int zoom, bool stop) override;
    int ChangeFocus(const char* cameraId, int focus, bool stop) override;
    int ChangeAperture(const char* cameraId, int aperture, bool stop) override;
    int UnInit() override;
    bool IsPtzLocked(const char* cameraId) override;
    int AdjustTime(const char* deviceId, const char* secondId) override;
    int GetDeviceStatusInfo(const char* deviceId, const char* secondId) override;
    int GetDeviceInfo(const char* deviceId, const char* secondId) override;
    int StartManualRecording(const char* deviceId, const char* secondId) override;
    int StopManualRecording(const char* deviceId, const char* secondId) override;
    int DeviceRecovery(const char* deviceId, const char* secondId) override;
    int StopRecovery(const char* deviceId, const char* secondId) override;
    int DeviceAlarmReset(const char* deviceId, const char* secondId) override;
    int DeviceReboot(const char* deviceId, const char* secondId) override;
    int FocusControl(const char* cameraId, int mode, float zoom, float focus) override;
    int QueryFocusStatus(const char* cameraId) override;
    int SetAlarmInEnable(const char* cameraId, bool open) override;
    int QueryAlarmInStatus(const char* cameraId) override;
    int PtzCtrlOut(const char* cameraId, bool open) override;
    int FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode) override;
    int FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param) override;

    // The worker, for the shell's diagnostics and for tests driving its clock.
    CPtz* Worker() const { return m_pPtz.get(); }

private:
    wbl::DRefPtr<CPtz> m_pPtz;
};

}  // namespace GXM

#include "client/components/CPtzOperation.h"

#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kMod[] = "";
}

CPtzOperation::CPtzOperation() : m_pPtz(new CPtz(this)) {}

CPtzOperation::~CPtzOperation()
{
    m_pPtz->UnInit();
}

int CPtzOperation::Init(RWSdk::IRWSDKEntity* entity)
{
    return m_pPtz->Init(entity);
}
int CPtzOperation::SetDeviceInfoComponent(IDeviceInfoComponent* info)
{
    return m_pPtz->SetDeviceInfoComponent(info);
}
int CPtzOperation::AddListener(IPtzListener* listener, int& id)
{
    return m_pPtz->AddListener(listener, id);
}
int CPtzOperation::RemoveListener(int id)
{
    return m_pPtz->RemoveListener(id);
}
int CPtzOperation::HasPtzRight(const char* cameraId)
{
    return m_pPtz->HasPtzRight(cameraId);
}

int CPtzOperation::ControlDirection(const char* cameraId, int direction, bool stop)
{
    return m_pPtz->ControlDirection(cameraId, direction, stop);
}

int CPtzOperation::PtzSite(const char* cameraId, int x, int y, int zoom, int extend)
{
    return m_pPtz->PtzSite(cameraId, x, y, zoom, extend);
}

int CPtzOperation::QueryPtzSite(const char* cameraId)
{
    return m_pPtz->QueryPtzSite(cameraId);
}

int CPtzOperation::SetLock(const char* cameraId, int lockFlag, int lockMode)
{
    return m_pPtz->SetLock(cameraId, lockFlag, lockMode);
}

int CPtzOperation::SetStep(const char* cameraId, int step)
{
    return m_pPtz->SetStep(cameraId, step);
}
int CPtzOperation::EnableLight(const char* cameraId, bool open)
{
    return m_pPtz->EnableLight(cameraId, open);
}
int CPtzOperation::EnableRainBrush(const char* cameraId, bool open)
{
    return m_pPtz->EnableRainBrush(cameraId, open);
}
int CPtzOperation::EnableInfrared(const char* cameraId, bool open)
{
    return m_pPtz->EnableInfrared(cameraId, open);
}
int CPtzOperation::RefreshPtzRights()
{
    return m_pPtz->RefreshPtzRights();
}
int CPtzOperation::QueryAllPrePoint(const char* cameraId)
{
    return m_pPtz->QueryAllPrePoint(cameraId);
}

int CPtzOperation::SetPrePoint(const char* cameraId, int number, const char* name)
{
    return m_pPtz->PrePointOper("SetPrePoint", cameraId, number, name, 2);
}

int CPtzOperation::DelPrePoint(const char* cameraId, int number, const char* name)
{
    return m_pPtz->PrePointOper("DelPrePoint", cameraId, number, name, 3);
}

int CPtzOperation::GotoPrePoint(const char* cameraId, int number, const char* name)
{
    return m_pPtz->PrePointOper("GotoPrePoint", cameraId, number, name, 1);
}

int CPtzOperation::QueryAllCruise(const char* cameraId, bool flag)
{
    return m_pPtz->QueryAllCruise(cameraId, flag);
}

int CPtzOperation::DelCruise(const char* cameraId, int number, bool saveType)
{
    return m_pPtz->DelCruise(cameraId, number, saveType);
}
int CPtzOperation::EnableCruise(const char* cameraId, bool open, int number, bool onDevice)
{
    return m_pPtz->EnableCruise(cameraId, open, number, onDevice);
}
int CPtzOperation::SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveType)
{
    return m_pPtz->SetCruise(cameraId, cruise, saveType);
}

int CPtzOperation::GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>& out)
{
    return m_pPtz->GetPrePointList(cameraId, out);
}

int CPtzOperation::GetCruiseList(const char* cameraId, std::vector<PtzCruise>& out)
{
    return m_pPtz->GetCruiseList(cameraId, out);
}

bool CPtzOperation::GetRunningCruise(const char* cameraId, int& number)
{
    return m_pPtz->GetRunningCruise(cameraId, number);
}

int CPtzOperation::RecTrack(const char* cameraId, bool record, int number)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "RecTrack: CameraID is %s, Record is %d, Number is %d",
            cameraId, record, number);
    return m_pPtz->PtzCommand("RecTrack", cameraId, record ? 45 : 46, number);
}

int CPtzOperation::DelTrack(const char* cameraId, int number)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "DelTrack: CameraID is %s, Number is %d", cameraId, number);
    return m_pPtz->PtzCommand("DelTrack", cameraId, 49, number);
}

int CPtzOperation::EnableTrack(const char* cameraId, bool enable, int number)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "EnableTrack: CameraID is %s, Enable is %d, Number is %d",
            cameraId, enable, number);
    return m_pPtz->PtzCommand("EnableTrack", cameraId, enable ? 47 : 48, number);
}

int CPtzOperation::EnablePtzMenu(const char* cameraId, bool open)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "EnablePtzMenu: CameraID is %s, bOpen is %d", cameraId, open);
    return m_pPtz->PtzCommand("EnablePtzMenu", cameraId, open ? 54 : 55, -1);
}

int CPtzOperation::MovePtzMenu(const char* cameraId, int direction)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "MovePtzMenu: CameraID is %s, Direction is %d", cameraId,
            direction);
    if (direction < 1 || direction > 4)
        return -1;
    return m_pPtz->PtzCommand("MovePtzMenu", cameraId, 57 + direction, -1);
}

int CPtzOperation::OpenPtzMenuItem(const char* cameraId)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "OpenPtzMenuItem: CameraID is %s", cameraId);
    return m_pPtz->PtzCommand("OpenPtzMenuItem", cameraId, 56, -1);
}

int CPtzOperation::CanclePtzMenu(const char* cameraId)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "CanclePtzMenu: CameraID is %s", cameraId);
    return m_pPtz->PtzCommand("CanclePtzMenu", cameraId, 57, -1);
}

int CPtzOperation::AutoRotate(const char* cameraId, bool enable)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "AutoRotate: CameraID is %s, bEnable is %d", cameraId, enable);
    return m_pPtz->PtzCommand("AutoRotate", cameraId, enable ? 39 : 40, -1);
}

int CPtzOperation::ControlLineScan(const char* cameraId, bool open)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "ControlLineScan: CameraID is %s, bOpen is %d", cameraId,
            open);
    return m_pPtz->PtzCommand("ControlLineScan", cameraId, open ? 43 : 44, 0);
}

int CPtzOperation::SetBorder(const char* cameraId, int border)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG, "SetBorder: CameraID is %s, Border is %d", cameraId, border);
    if (border != 0 && border != 1)
        return -1;
    return m_pPtz->PtzCommand("SetBorder", cameraId, border == 0 ? 41 : 42, 0);
}

int CPtzOperation::ControlAssisentPoint(const char* cameraId, bool open, int param)
{
    WBL_LOG(kMod, wbl::DPrintLog::LEVEL_DEBUG,
            "ControlAssisentPoint: CameraID is %s, bOpen is %d, param is %d", cameraId, open, param);
    return m_pPtz->PtzCommand("ControlAssisentPoint", cameraId, open ? 52 : 53, param);
}

int CPtzOperation::ChangeZoom(const char* cameraId, int zoom, bool stop)
{
    return m_pPtz->CameraOperation("ChangeZoom", cameraId, zoom, 0, 3, stop);
}

int CPtzOperation::ChangeFocus(const char* cameraId, int focus, bool stop)
{
    return m_pPtz->CameraOperation("ChangeFocus", cameraId, focus, 1, 4, stop);
}

int CPtzOperation::ChangeAperture(const char* cameraId, int aperture, bool stop)
{
    return m_pPtz->CameraOperation("ChangeAperture", cameraId, aperture, 2, 5, stop);
}

int CPtzOperation::UnInit()
{
    return m_pPtz->UnInit();
}
bool CPtzOperation::IsPtzLocked(const char* cameraId)
{
    return m_pPtz->IsPtzLocked(cameraId);
}
int CPtzOperation::AdjustTime(const char* d, const char* s)
{
    return m_pPtz->GbOperation(4, d, s);
}
int CPtzOperation::GetDeviceStatusInfo(const char* d, const char* s)
{
    return m_pPtz->GbOperation(5, d, s);
}
int CPtzOperation::GetDeviceInfo(const char* d, const char* s)
{
    return m_pPtz->GbOperation(6, d, s);
}
int CPtzOperation::StartManualRecording(const char* d, const char* s)
{
    return m_pPtz->GbOperation(7, d, s);
}
int CPtzOperation::StopManualRecording(const char* d, const char* s)
{
    return m_pPtz->GbOperation(8, d, s);
}
int CPtzOperation::DeviceRecovery(const char* d, const char* s)
{
    return m_pPtz->GbOperation(9, d, s);
}
int CPtzOperation::StopRecovery(const char* d, const char* s)
{
    return m_pPtz->GbOperation(10, d, s);
}
int CPtzOperation::DeviceAlarmReset(const char* d, const char* s)
{
    return m_pPtz->GbOperation(11, d, s);
}
int CPtzOperation::DeviceReboot(const char* d, const char* s)
{
    return m_pPtz->GbOperation(12, d, s);
}

int CPtzOperation::FocusControl(const char* cameraId, int mode, float zoom, float focus)
{
    return m_pPtz->FocusControl(cameraId, mode, zoom, focus);
}

int CPtzOperation::QueryFocusStatus(const char* cameraId)
{
    return m_pPtz->QueryFocusStatus(cameraId);
}
int CPtzOperation::SetAlarmInEnable(const char* cameraId, bool open)
{
    return m_pPtz->SetAlarmInEnable(cameraId, open);
}
int CPtzOperation::QueryAlarmInStatus(const char* cameraId)
{
    return m_pPtz->QueryAlarmInStatus(cameraId);
}
int CPtzOperation::PtzCtrlOut(const char* cameraId, bool open)
{
    return m_pPtz->PtzCtrlOut(cameraId, open);
}

int CPtzOperation::FishEyeSetInfo(const char* deviceId, int channel, int mountMode, int calibrateMode)
{
    return m_pPtz->FishEyeSetInfo(deviceId, channel, mountMode, calibrateMode);
}

int CPtzOperation::FishEyeControl(const char* deviceId, int channel, int command, int windowId, int param)
{
    return m_pPtz->FishEyeControl(deviceId, channel, command, windowId, param);
}

}  // namespace GXM

#pragma once

// The listener interfaces through which the business components report to the
// GUI, as the GUI's adapters take them. The components implement their calls
// against these declarations; records the GUI only passes on stay opaque here.

#include "gui/common/smartwnd/TaskWndScheme.h"

#include <cstdint>

namespace GXM {

class IPtzComponent;
struct DeviceInfoMsg_s;
struct DeviceStatusInfoMsg_s;
struct DeviceSignal_s;

// The window layout handed to the split-screen container: the fields of TaskWndScheme in the same order.
using SmartWnd_SplitInfo_t = TaskWndScheme;

// The result of a multi-picture capture.
enum PicAccess_Ret_e : int32_t {
    PicAccess_Ret_Ok = 0,
    PicAccess_Ret_Failed = 1,
};

class IClientInitListener {
public:
    virtual ~IClientInitListener() = default;
    virtual int OnInitStatus(IClientInitListener* pListener, int nPercent, const char* szStatus,
                             int nResult) = 0;
    virtual int OnCmsDisconnected() { return 0; }
    virtual int OnCmsReconnected() { return 0; }
    virtual int OnPasswordChangeResult(int, int, int) { return 0; }
};

class ITaskListener {
public:
    virtual ~ITaskListener() = default;
    virtual int OnOpenVideo(const char* szCameraId, int nStreamType, int nWndIndex) = 0;
    virtual int OnSpliteWindow(SmartWnd_SplitInfo_t splitInfo) = 0;
    virtual int OnSpliteWindow(int nWndCount) = 0;
    virtual void OnRecoverWindow() = 0;
    virtual int OnGetPlayWndInfo(int nWndIndex, int* pVideoSwitch) = 0;
    virtual int OnCloseAllWnd() = 0;
    virtual int OnTaskNotify(int nTaskId, int nType, void* pUserData, const char* szProjName) = 0;
    virtual int OnProjNotify(const char* szProjName, int nType, void* pUserData) = 0;
};

class IPtzListener {
public:
    virtual ~IPtzListener() = default;
    virtual int OnRightGrabed(const char* szCameraId, const char* szCameraName, const char* szUserName,
                              const char* szLevel) = 0;
    virtual int OnQueryPrePoint(IPtzComponent* pPtz) = 0;
    virtual int OnQueryCruise(IPtzComponent* pPtz) = 0;
    virtual int OnPtzAutoUnlock(const char* szCameraId) = 0;
    virtual int OnPtzLockResult(int nType, const char* szCameraId, const char* szUserName, int nResult) = 0;
    virtual int OnPtzLockByUser(int nResult, const char* szUserName) = 0;
    virtual int OnPrepointOperResult(const char* szCameraId, const char* szPreName, int nId, int nOper,
                                     int nResult, const char* szUserName) = 0;
    virtual int OnCruiseOperResult(const char* szCameraId, int nLength, int nResult) = 0;
    virtual int OnQuerySitInfoResult(const char* szCameraId, int nX, int nY, int nZoom, int nSeq,
                                     int nResult) = 0;
    virtual int OnDeviceInfoResult(DeviceInfoMsg_s* pInfo, int nRet) = 0;
    virtual int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* pInfo, int nRet) = 0;
    virtual int OnDeviceOperation1(int nValue) = 0;
    virtual int OnDeviceOperation2(int nValue) = 0;
    virtual int OnDeviceOperation3(int nValue) = 0;
    virtual int OnDeviceOperation4(int nValue) = 0;
    virtual int OnDeviceOperation5(int nValue) = 0;
    virtual int OnDeviceOperation6(int nValue) = 0;
    virtual int OnDeviceOperation7(int nValue) = 0;
    virtual int OnQueryFocusStatusResult(const char* szCameraId, float fFocus, float fZoom, int nResult) = 0;
    virtual int OnQueryPrePointEx(IPtzComponent* pPtz, const char* szCameraId) = 0;
    virtual int OnDeviceSignal(DeviceSignal_s*, int, int, int) { return 0; }
    virtual int OnPtzOther(int, int, int) { return 0; }
    virtual int OnFishEyeSetInfoResult(bool bOk, const char* szText) = 0;
    virtual int OnFishEyeControlResult(bool bOk, const char* szText) = 0;
};

class IMatrixTaskListener {
public:
    virtual ~IMatrixTaskListener() = default;
    virtual int OnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId) = 0;
    virtual int OnNotifyTVWallInfo(int nOptType, uint32_t nTvWallId) = 0;
    virtual int OnMatrixNotify3(int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }
    virtual int OnMatrixNotify4(int32_t, int32_t, int32_t, int32_t) { return 0; }
    virtual int OnTaskUpdateNotify(int32_t, int32_t, int32_t) { return 0; }
    virtual int OnUpdateTVWallInfo(int32_t) { return 0; }
    virtual int OnUpdateTVTaskInfo(int32_t, int32_t) { return 0; }
};

// No virtual destructor: adapters of it are deleted through their QObject side.
class IDeviceInfoListener {
public:
    virtual int OnStatusChange(const char* szId, int nNodeType, int nStatus) = 0;
    virtual int OnStatusChangeFromPCS(const char* szId, int nNodeType, int nStatus) = 0;
    virtual int OnGroupChange(int nType, const char* szDepCode) = 0;
    virtual int OnDeviceInfo4(int, int, int, int) { return 0; }
    virtual int OnDeviceChange(int nType, const char* szDepCode, const char* szDevId, const char* szDevName,
                               const char* szChannels) = 0;
    virtual int OnDeviceDeleteBatch(const char* szDevNames) = 0;
    virtual int OnGrantChange() = 0;
    virtual int OnUserDelete(int nType) = 0;
    virtual int OnBayBatDevStatusNotify() = 0;
    virtual int OnDeviceInfo10(int) { return 0; }

protected:
    ~IDeviceInfoListener() = default;
};

// One snapshot as the picture component reports it.
struct PicCaptureRecord {
    int32_t nResult = 0;  // 0 success, 6 failure
    int32_t nPicType = 0;
    int32_t nLength = 0;
    const uint8_t* pPicture = nullptr;
};

class IPicAccessListener {
public:
    virtual ~IPicAccessListener() = default;
    virtual int OnCaptureResult(int nSeq, const PicCaptureRecord* pRecord) = 0;
    virtual int OnMultiCaptureResult(int nIndex, PicAccess_Ret_e eResult) = 0;
    virtual int OnSavePicResult() = 0;
    virtual int OnSavedPicPath(int32_t, int32_t, int32_t, int32_t) { return 0; }
};

}  // namespace GXM

#include <QMetaType>
#include <QObject>

Q_DECLARE_INTERFACE(GXM::IClientInitListener, "IClientInitListener")
Q_DECLARE_INTERFACE(GXM::ITaskListener, "ITaskListener")
Q_DECLARE_INTERFACE(GXM::IPtzListener, "IPtzListener")
Q_DECLARE_INTERFACE(GXM::IMatrixTaskListener, "IMatrixTaskListener")
Q_DECLARE_INTERFACE(GXM::IDeviceInfoListener, "IDeviceInfoListener")
Q_DECLARE_INTERFACE(GXM::IPicAccessListener, "IPicAccessListener")
Q_DECLARE_METATYPE(GXM::TaskWndScheme)
Q_DECLARE_METATYPE(GXM::PicAccess_Ret_e)

#pragma once

// The listener interfaces through which the business components report to the
// GUI, as the GUI's adapters take them: the components' own where they exist,
// and the declarations here for those whose components are still to come.

#include "client/components/IPtzListener.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/common/smartwnd/TaskWndScheme.h"

#include <cstdint>

namespace GXM {
// The GUI's own copies of interfaces the components also declare: kept apart
// in the linked program, so the two never share a symbol.
inline namespace gui_listeners {

// The window layout handed to the split-screen container: the fields of TaskWndScheme in the same order.
using SmartWnd_SplitInfo_t = TaskWndScheme;

// The result of a multi-picture capture.
enum PicAccess_Ret_e : int32_t {
    PicAccess_Ret_Ok = 0,
    PicAccess_Ret_Failed = 1,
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

}  // namespace gui_listeners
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

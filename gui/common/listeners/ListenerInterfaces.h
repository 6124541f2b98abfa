#pragma once

// The listener interfaces through which the business components report to the
// GUI, as the GUI's adapters take them: the components' own, and the picture
// listener the snapshot adapter takes.

#include "client/components/IMatrixTaskListener.h"
#include "client/components/IPtzListener.h"
#include "client/components/ITaskListener.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "client/data/Login/IClientInitListener.h"

#include <cstdint>

namespace GXM {
// The GUI's own copies of interfaces the components also declare: kept apart
// in the linked program, so the two never share a symbol.
inline namespace gui_listeners {

// The result of a multi-picture capture.
enum PicAccess_Ret_e : int32_t {
    PicAccess_Ret_Ok = 0,
    PicAccess_Ret_Failed = 1,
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

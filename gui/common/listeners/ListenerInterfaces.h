#pragma once

// The listener interfaces through which the business and media components
// report to the GUI, as the GUI's adapters take them.

#include "client/components/IMatrixTaskListener.h"
#include "client/components/IPtzListener.h"
#include "client/components/ITaskListener.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "client/data/Login/IClientInitListener.h"
#include "client/media/PicAccessTypes.h"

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

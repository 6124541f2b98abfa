#include "gui/common/listeners/QDeviceInfoListener.h"

namespace GXM {

int QDeviceInfoListener::OnStatusChange(const char* szId, int nNodeType, int nStatus)
{
    emit SgnDevStatusChange(QString::fromUtf8(szId), nNodeType, nStatus);
    return 0;
}

int QDeviceInfoListener::OnStatusChangeFromPCS(const char* szId, int nNodeType, int nStatus)
{
    // The program's C-string codec is UTF-8.
    emit sgnStatusChangeFromPCS(QString::fromUtf8(szId), nNodeType, nStatus);
    return 0;
}

int QDeviceInfoListener::OnGroupChange(int nType, const char* szDepCode)
{
    emit SgnGroupChange(nType, QString::fromUtf8(szDepCode));
    return 0;
}

int QDeviceInfoListener::OnDeviceChange(int nType, const char* szDepCode, const char* szDevId,
                                        const char* szDevName, const char* szChannels)
{
    emit SgnDeviceChange(nType, QString::fromUtf8(szDepCode), QString::fromUtf8(szDevId),
                         QString::fromUtf8(szDevName), QString::fromUtf8(szChannels));
    return 0;
}

int QDeviceInfoListener::OnDeviceDeleteBatch(const char* szDevNames)
{
    emit SgnDeviceDeleteBatch(QString::fromUtf8(szDevNames));
    return 0;
}

int QDeviceInfoListener::OnGrantChange()
{
    emit SgnGrantChange();
    return 0;
}

int QDeviceInfoListener::OnUserDelete(int nType)
{
    emit sgnUserDelete(nType);
    return 0;
}

int QDeviceInfoListener::OnBayBatDevStatusNotify()
{
    emit sgnBayBatDevStatusNotify();
    return 0;
}

}  // namespace GXM

#include "gui/common/listeners/QDeviceInfoListener.h"

namespace GXM {

namespace {
QString Text(const std::string& strText)
{
    return QString::fromUtf8(strText.data(), int(strText.size()));
}
}  // namespace

int QDeviceInfoListener::OnStatusChange(const std::string& strId, int nNodeType, int nStatus)
{
    emit SgnDevStatusChange(Text(strId), nNodeType, nStatus);
    return 0;
}

int QDeviceInfoListener::OnStatusChangeFromPCS(const std::string& strId, int nNodeType, int nStatus)
{
    emit sgnStatusChangeFromPCS(Text(strId), nNodeType, nStatus);
    return 0;
}

int QDeviceInfoListener::OnGroupChange(int nType, const std::string& strDepCode)
{
    emit SgnGroupChange(nType, Text(strDepCode));
    return 0;
}

int QDeviceInfoListener::OnDeviceChange(int nType, const std::string& strDepCode, const std::string& strDevId,
                                        const std::string& strDevName, const std::string& strChannels)
{
    emit SgnDeviceChange(nType, Text(strDepCode), Text(strDevId), Text(strDevName), Text(strChannels));
    return 0;
}

int QDeviceInfoListener::OnDeviceDeleteBatch(const std::string& strDevNames)
{
    emit SgnDeviceDeleteBatch(Text(strDevNames));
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

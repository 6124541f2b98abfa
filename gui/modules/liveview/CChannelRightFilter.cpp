#include "gui/modules/liveview/CChannelRightFilter.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"

#include <QStringList>

namespace GXM {

bool CChannelRightFilter::IsRightFilterOn() const
{
    DepInfo root;
    return m_pDeviceInfo != nullptr && m_pDeviceInfo->GetRootDepInfo(root) == 0;
}

bool CChannelRightFilter::HasChannelRight(int, const QString& strChannelId, int nRight) const
{
    const int nUnitType = UnitTypeOf(strChannelId);
    if (m_pDeviceInfo == nullptr || nUnitType < 1 || nUnitType > 8)
        return false;
    const QByteArray id = strChannelId.toUtf8();
    return m_pDeviceInfo->IsRight(id.constData(), nRight, nUnitType);
}

int CChannelRightFilter::UnitTypeOf(const QString& strChannelId)
{
    const QStringList fields = strChannelId.split('$');
    if (fields.size() < 4 || fields.first().isEmpty())
        return -1;
    bool bOk = false;
    const int nType = fields.at(fields.size() - 3).toInt(&bOk);
    return bOk ? nType : -1;
}

}  // namespace GXM

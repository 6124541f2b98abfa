#include "gui/modules/liveview/QRealMonitorVariant.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/modules/liveview/CellRecords.h"
#include "gui/modules/liveview/QChannelListWnd.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

namespace GXM {

QRealMonitorVariant::QRealMonitorVariant(const QString& strHistoryTag, const QList<int>& deviceTypes,
                                         QWidget* pParent)
    : QRealMonitorCtrl(pParent), m_strHistoryTag(strHistoryTag), m_deviceTypes(deviceTypes)
{
}

int QRealMonitorVariant::SetupVariant()
{
    Bar()->HideTaskGroup();
    Bar()->HideTVWallGroup();
    Bar()->HideShareVideoButton();
    return 0;
}

QRealMonitorIVSTOOL* QRealMonitorVariant::AddToolStrip()
{
    if (m_pTool == nullptr) {
        m_pTool = new QRealMonitorIVSTOOL(Bar());
        const QRect group = Bar()->GetSplitGroupRect();
        m_pTool->move(group.right() + 6, qMax(0, (Bar()->height() - 38) / 2));
        m_pTool->show();
    }
    return m_pTool;
}

bool QRealMonitorVariant::ShowsDevice(const QString& strDeviceId) const
{
    if (DeviceInfoComponent() == nullptr)
        return false;
    DeviceInfo device;
    const QByteArray id = strDeviceId.toUtf8();
    return DeviceInfoComponent()->GetDeviceInfo(id.constData(), device) == 0 &&
           m_deviceTypes.contains(device.m_nDevType);
}

int QRealMonitorVariant::LoadTrees()
{
    ChannelList()->SetOptionFlag(true);
    ChannelList()->SetDeviceFilter([this](const QString& strDeviceId) { return ShowsDevice(strDeviceId); });
    return 0;
}

int QRealMonitorVariant::OnDeviceChange(const char* pszId, int nKind)
{
    const int nResult = QRealMonitorCtrl::OnDeviceChange(pszId, nKind);
    if (nResult != 0 || nKind != 2)
        return nResult;
    // A changed device: cells whose device is gone or no longer of the family close.
    for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
        Grid::WndInfo info;
        if (!PlayerWnd()->CopyCell(n, info) || info.strChannelId.isEmpty() ||
            info.nVideoState == Grid::OpenVideo_None)
            continue;
        DeviceInfo device;
        const QByteArray id = info.strChannelId.toUtf8();
        const bool bKnown = info.nByPreview != 0
                                ? DeviceInfoComponent()->GetDeviceInfo(id.constData(), device) == 0
                                : DeviceInfoComponent()->GetDeviceInfoByChnlId(id.constData(), device) == 0;
        if (!bKnown || !m_deviceTypes.contains(device.m_nDevType))
            PlayerWnd()->CloseVideoByWnd(n);
    }
    return 0;
}

}  // namespace GXM

// The live-view page towards the shell's services: video sharing, the video
// lock notices and devices deleted from the platform.
#include "gui/modules/liveview/QRealMonitorCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QSet>

namespace GXM {

void QRealMonitorCtrl::InitShareAndLock()
{
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnOpenShareVideoDlg, this, &QRealMonitorCtrl::OnGetChannelID);
    connect(m_pBar, &QRealMonitorBar::sgnShareVideo, this, &QRealMonitorCtrl::OnShowShareVidowDlg);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnLockVideoNotify, this, &QRealMonitorCtrl::sgnLockVideoNotify);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnLockVideoFailed, this, &QRealMonitorCtrl::sgnLockVideoFailed);
    // The operator learns of both through the page's notices.
    connect(this, &QRealMonitorCtrl::sgnLockVideoNotify, this, [this](QString strChannelId) {
        ShowNotifyDlg(tr("The video of %1 was locked by another user").arg(ChannelLabel(strChannelId)));
    });
    connect(this, &QRealMonitorCtrl::sgnLockVideoFailed, this, [this](QString strChannelId) {
        ShowNotifyDlg(tr("Failed to lock the video of %1").arg(ChannelLabel(strChannelId)));
    });
}

QString QRealMonitorCtrl::ChannelLabel(const QString& strChannelId) const
{
    const TreeItem* pItem = m_pTrees->OrgTree()->FindItemById(strChannelId.toStdString());
    return pItem != nullptr && !pItem->GetName().empty() ? QString::fromStdString(pItem->GetName())
                                                         : strChannelId;
}

void QRealMonitorCtrl::OnShowShareVidowDlg()
{
    emit sgnShowAlarmSendDlg(this);
}

void QRealMonitorCtrl::OnGetChannelID(QVector<RWSdk::ShareVideoInfo> records, int nCount)
{
    if (records.isEmpty() || nCount <= 0)
        return;
    emit sgnOpenUserNotifyDlg(this, records, qMin(nCount, records.size()));
}

int QRealMonitorCtrl::DeleteDevice(const char* pszNames)
{
    if (pszNames == nullptr)
        return -1;
    const QString strNames = QString::fromUtf8(pszNames);
    if (!strNames.isEmpty())
        ShowNotifyDlg(tr("Delete device") + ": " + strNames);
    if (m_pDeviceInfo == nullptr || m_pPlayerWnd == nullptr)
        return -1;
    QSet<QString> names;
    for (const QString& strName : strNames.split(',', Qt::SkipEmptyParts))
        names.insert(strName);
    // The platform may forget the devices before or after this notice arrives:
    // a device of a listed name goes, and so does one that is no longer known.
    QSet<QString> gone;
    for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
        Grid::WndInfo info;
        if (!m_pPlayerWnd->CopyCell(n, info) || info.strChannelId.isEmpty())
            continue;
        const std::string strChannel = info.strChannelId.toStdString();
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannel.c_str(), device) == 0) {
            if (names.contains(QString::fromStdString(device.m_strName)))
                gone.insert(QString::fromStdString(device.m_strId));
            continue;
        }
        std::string strDevice;
        if (GetDevIdFromChnlId(strChannel, strDevice) == 0 && !strDevice.empty())
            gone.insert(QString::fromStdString(strDevice));
        else
            m_pPlayerWnd->CloseVideoByWnd(n);
    }
    for (const QString& strDevice : gone)
        m_pPlayerWnd->CloseVideoOfDevice(strDevice.toUtf8().constData(), 1);
    return 0;
}

}  // namespace GXM

/*
 * Shows the cameras linked to a source in the popup and keeps it in step with later changes.
 * Opening and following a change both read the links first and then fill the window through the
 * same helper. Deleting a device goes straight to the cells that show its channels.
 */
#include "gui/common/popupvideo/LinkedCameras.h"

#include "client/components/FModuleComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"

#include <QObject>
#include <QWidget>

#include <list>
#include <string>
#include <vector>

namespace GXM {

namespace {

// On false, cameras is left as it was. A source with no links but an answer of 0 still counts as
// read, with an empty list.
bool ReadLinks(FModuleComponent* pDoor, const QString& strSourceId, std::vector<std::string>& cameras)
{
    if (!pDoor || strSourceId.isEmpty())
        return false;
    std::list<std::string> linked;
    if (pDoor->GetLinkResource(strSourceId.toStdString().c_str(), linked) != 0)
        return false;
    cameras.assign(linked.begin(), linked.end());
    return true;
}

void Open(QLinkVideoPopup& wnd, IDeviceInfoComponent* pInfo, const QString& strSourceId,
          const std::vector<std::string>& cameras)
{
    std::string strName;
    std::string strDevice;
    // When the name cannot be read the window keeps its present title, and the cameras open all
    // the same.
    if (pInfo && pInfo->GetChannelAndDeviceName(strSourceId.toStdString().c_str(), strName, strDevice) == 0)
        wnd.SetTitleText(QString::fromStdString(strName));
    wnd.OpenLinkVideo(cameras);
    wnd.show();
    wnd.raise();
}

}  // namespace

int OpenLinkedCameras(QLinkVideoPopup& wnd, FModuleComponent* pDoor, IDeviceInfoComponent* pInfo,
                      const QString& strSourceId)
{
    std::vector<std::string> cameras;
    // Read before anything is touched, so a failure leaves the popup and a minimized parent window
    // as they are.
    if (!ReadLinks(pDoor, strSourceId, cameras))
        return -1;
    if (QWidget* pTop = wnd.parentWidget() ? wnd.parentWidget()->window() : nullptr)
        if (pTop->isMinimized())
            pTop->showNormal();
    Open(wnd, pInfo, strSourceId, cameras);
    return 0;
}

QString FollowLinkChange(QLinkVideoPopup& wnd, FModuleComponent* pDoor, IDeviceInfoComponent* pInfo,
                         const QString& strShownSource, const QString& strChangedId)
{
    // Only a change of the shown source itself; an empty id refreshes the zone window, not this one.
    if (!wnd.isVisible() || strShownSource.isEmpty() || !pDoor || !pInfo || strChangedId != strShownSource)
        return QString();
    std::vector<std::string> cameras;
    // Unreadable links are taken as deleted: the cells close, but the window itself is not hidden
    // here. An empty return from this function means nothing was done.
    if (!ReadLinks(pDoor, strShownSource, cameras)) {
        wnd.CloseAllCells();
        return QObject::tr("Camera link info is delete.");
    }
    Open(wnd, pInfo, strShownSource, cameras);
    return QObject::tr("Camera link info has changed.");
}

int CloseDeletedDevice(QLinkVideoPopup& wnd, const QString& strDeviceId)
{
    if (strDeviceId.isEmpty())
        return 0;
    // The separator belongs to the prefix, so device 12 does not match a channel of device 123.
    const QString strPrefix = strDeviceId + QLatin1Char('$');
    int nClosed = 0;
    // Only cells whose change is answered with 0 are counted.
    for (const QString& strCamera : wnd.Channels())
        if (strCamera.startsWith(strPrefix) && wnd.OnVideoDevChange(strCamera.toUtf8().constData(), 1) == 0)
            ++nClosed;
    return nClosed;
}

}  // namespace GXM

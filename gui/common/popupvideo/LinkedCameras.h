#pragma once

#include <QString>

namespace GXM {

class FModuleComponent;
class IDeviceInfoComponent;
class QLinkVideoPopup;

// Opens the cameras the platform links to a source (a zone or a door) in the
// window, titled with the source's name, and shows it. -1, the window left as
// it was, when the links cannot be read.
int OpenLinkedCameras(QLinkVideoPopup& wnd, FModuleComponent* pDoor, IDeviceInfoComponent* pInfo,
                      const QString& strSourceId);

// After a change of camera links: a shown window whose source changed opens the
// new list, or empties itself when the links are gone. The toast text to show,
// empty when the window was not concerned.
QString FollowLinkChange(QLinkVideoPopup& wnd, FModuleComponent* pDoor, IDeviceInfoComponent* pInfo,
                         const QString& strShownSource, const QString& strChangedId);

// A device was deleted on the platform: the window closes the cells of each of its
// cameras (ids "device$..."), which it can no longer look up. The cameras closed.
int CloseDeletedDevice(QLinkVideoPopup& wnd, const QString& strDeviceId);

}  // namespace GXM

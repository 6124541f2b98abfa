/*
 * Shows a sensor channel's linked cameras through the inherited popup calls, bringing a minimised
 * top-level window back first so that the popup does not open over nothing.
 */
#include "gui/modules/dynenv/QDynEnvLinkCtrl.h"

#include <vector>

namespace GXM {

QDynEnvLinkCtrl::QDynEnvLinkCtrl(QWidget* pParent) : QLinkVideoPopup(pParent) {}

int QDynEnvLinkCtrl::ShowLinkVideo(const QVector<std::string>& cameraIds)
{
    QWidget* pParent = parentWidget() ? parentWidget()->window() : nullptr;
    if (pParent && pParent->isMinimized()) {
        pParent->showNormal();
        pParent->activateWindow();
    }
    // OpenLinkVideo takes a std::vector, so the ids are copied over.
    const std::vector<std::string> cameras(cameraIds.begin(), cameraIds.end());
    return OpenLinkVideo(cameras);
}

void QDynEnvLinkCtrl::CloseLinkVideo()
{
    CloseAllCells();
    hide();
}

}  // namespace GXM

#pragma once

// The module's linked-video window: the common popup under a name of its own,
// opening the cameras linked to a sensor channel.
#include <QVector>

#include <string>

#include "gui/common/popupvideo/QLinkVideoPopup.h"

namespace GXM {

class QDynEnvLinkCtrl : public QLinkVideoPopup {
    Q_OBJECT
public:
    explicit QDynEnvLinkCtrl(QWidget* pParent = nullptr);

    // Restores a minimised parent window, then replaces what the window shows
    // with these cameras, in their order; the window's OpenLinkVideo result.
    int ShowLinkVideo(const QVector<std::string>& cameraIds);
    // Closes every open cell and hides the window.
    void CloseLinkVideo();
};

}  // namespace GXM

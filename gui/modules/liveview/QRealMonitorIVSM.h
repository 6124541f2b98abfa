#pragma once

#include "gui/modules/liveview/QRealMonitorVariant.h"

namespace GXM {

// The live-view page of the further intelligent devices: device type 406, 409.
class QRealMonitorIVSM : public QRealMonitorVariant {
    Q_OBJECT
public:
    explicit QRealMonitorIVSM(QWidget* pParent = nullptr);
};

}  // namespace GXM

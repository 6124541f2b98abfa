#pragma once

#include "gui/modules/liveview/QRealMonitorVariant.h"

namespace GXM {

// The live-view page of manual tracking: device type 401.
class QRealMonitorISD : public QRealMonitorVariant {
    Q_OBJECT
public:
    explicit QRealMonitorISD(QWidget* pParent = nullptr);

    int SetupVariant() override;
};

}  // namespace GXM

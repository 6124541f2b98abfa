#pragma once

#include "gui/modules/liveview/QRealMonitorVariant.h"

namespace GXM {

// The live-view page of people counting: device type 405, 407.
class QRealMonitorIVSPC : public QRealMonitorVariant {
    Q_OBJECT
public:
    explicit QRealMonitorIVSPC(QWidget* pParent = nullptr);
};

}  // namespace GXM

#pragma once

#include "gui/modules/liveview/QRealMonitorVariant.h"

namespace GXM {

// The live-view page of behaviour analysis (with the smart cameras and recorders): device type 402, 408,
// 12, 14.
class QRealMonitorIVSB : public QRealMonitorVariant {
    Q_OBJECT
public:
    explicit QRealMonitorIVSB(QWidget* pParent = nullptr);
};

}  // namespace GXM

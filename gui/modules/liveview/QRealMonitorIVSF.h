#pragma once

#include "gui/modules/liveview/QRealMonitorVariant.h"

namespace GXM {

// The live-view page of face detection and recognition: device type 404.
class QRealMonitorIVSF : public QRealMonitorVariant {
    Q_OBJECT
public:
    explicit QRealMonitorIVSF(QWidget* pParent = nullptr);

    int SetupVariant() override;

signals:
    // The face panel is asked for.
    void sgnShowFacePanel();

public slots:
    void OnClickFaceDection();
};

}  // namespace GXM

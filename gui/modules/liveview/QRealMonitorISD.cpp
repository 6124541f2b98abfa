/*
 * Sets up the live-view page for device type 401, showing the tracking box on its tool strip
 * before the base setup runs.
 */
#include "gui/modules/liveview/QRealMonitorISD.h"

#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"

namespace GXM {

QRealMonitorISD::QRealMonitorISD(QWidget* pParent) : QRealMonitorVariant("ISD", {401}, pParent)
{
    setWindowTitle(tr("QRealMonitorISD"));
}

int QRealMonitorISD::SetupVariant()
{
    AddToolStrip()->ShowTrackBox();
    return QRealMonitorVariant::SetupVariant();
}

}  // namespace GXM

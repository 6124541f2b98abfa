/*
 * Passes the name IVSB and its four device types to the base.
 */
#include "gui/modules/liveview/QRealMonitorIVSB.h"

namespace GXM {

QRealMonitorIVSB::QRealMonitorIVSB(QWidget* pParent)
    : QRealMonitorVariant("IVSB", {402, 408, 12, 14}, pParent)
{
    setWindowTitle(tr("QRealMonitorIVSB"));
}

}  // namespace GXM

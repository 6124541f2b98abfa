/*
 * Passes the name IVSM and types 406 and 409 to the base.
 */
#include "gui/modules/liveview/QRealMonitorIVSM.h"

namespace GXM {

QRealMonitorIVSM::QRealMonitorIVSM(QWidget* pParent) : QRealMonitorVariant("IVSM", {406, 409}, pParent)
{
    setWindowTitle(tr("QRealMonitorIVSM"));
}

}  // namespace GXM

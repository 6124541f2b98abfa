/*
 * Passes types 405 and 407 to the base and loads the shared style sheet under the page's own
 * object name.
 */
#include "gui/modules/liveview/QRealMonitorIVSPC.h"

#include "gui/common/QCommon.h"

namespace GXM {

QRealMonitorIVSPC::QRealMonitorIVSPC(QWidget* pParent) : QRealMonitorVariant("IVSPC", {405, 407}, pParent)
{
    setWindowTitle(tr("QRealMonitorIVSPC"));
    setObjectName("QRealMonitorIVSPC");
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

}  // namespace GXM

#include "gui/modules/liveview/QRealMonitorIVSF.h"

#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"

namespace GXM {

QRealMonitorIVSF::QRealMonitorIVSF(QWidget* pParent) : QRealMonitorVariant("IVSF", {404}, pParent)
{
    setWindowTitle(tr("QRealMonitorIVSF"));
}

int QRealMonitorIVSF::SetupVariant()
{
    QRealMonitorIVSTOOL* pTool = AddToolStrip();
    pTool->ShowFaceButton();
    connect(pTool, &QRealMonitorIVSTOOL::FaceDectionBtnClicked, this, &QRealMonitorIVSF::OnClickFaceDection);
    return QRealMonitorVariant::SetupVariant();
}

void QRealMonitorIVSF::OnClickFaceDection()
{
    emit sgnShowFacePanel();
}

}  // namespace GXM

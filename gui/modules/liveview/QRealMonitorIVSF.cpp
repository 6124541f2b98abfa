/*
 * Routes face alarms of the live-view page for device type 404 to a face dialog and leaves other
 * alarms to the base page. The button on the tool strip opens that dialog, which is created with
 * the page and therefore exists before any alarm or click.
 */
#include "gui/modules/liveview/QRealMonitorIVSF.h"

#include "gui/modules/liveview/CIvsFDlg.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"

namespace GXM {

QRealMonitorIVSF::QRealMonitorIVSF(QWidget* pParent) : QRealMonitorVariant("IVSF", {404}, pParent)
{
    setWindowTitle(tr("QRealMonitorIVSF"));
    // A child of the page: it goes with the page.
    m_pFaceDlg = new CIvsFDlg(this);
}

int QRealMonitorIVSF::SetupVariant()
{
    QRealMonitorIVSTOOL* pTool = AddToolStrip();
    pTool->ShowFaceButton();
    connect(pTool, &QRealMonitorIVSTOOL::FaceDectionBtnClicked, this, &QRealMonitorIVSF::OnClickFaceDection);
    return QRealMonitorVariant::SetupVariant();
}

// raise() brings a dialog that is already open but covered back to the front; the signal is sent
// on each click.
void QRealMonitorIVSF::OnClickFaceDection()
{
    m_pFaceDlg->show();
    m_pFaceDlg->raise();
    emit sgnShowFacePanel();
}

int QRealMonitorIVSF::OnAlarmIvsNotify(QString strChannelId, int nType, int nValue, QString strText1,
                                       QString strText2, long long nTime, QString strText3, QByteArray data,
                                       int nLength, QByteArray data2, int nLength2)
{
    // Only the face type is taken here; the rest must reach the base class, or the cells would
    // miss their alarms.
    if (nType != CIvsFDlg::kFaceAlarm)
        return QRealMonitorCtrl::OnAlarmIvsNotify(strChannelId, nType, nValue, strText1, strText2, nTime,
                                                  strText3, data, nLength, data2, nLength2);
    // The panel copies what it keeps; the buffers are shared and go with the last holder.
    return m_pFaceDlg->AddFacePic(strChannelId, nType, nValue, strText1, strText2, nTime, strText3, data,
                                  nLength, data2, nLength2);
}

}  // namespace GXM

/*
 * Guards what a page is handed: each component setter refuses null, and also refuses while the
 * page has no grid. Device information, stream and render pointers are kept only after the grid
 * returned 0, so a refused component leaves the earlier one in place. Init stores the tree worker
 * and then lets the page build itself through InitUI.
 */
#include "gui/modules/liveview/QRealMonitorBaseCtrl.h"

#include "gui/modules/liveview/QRealMonitorWnd.h"

namespace GXM {

QRealMonitorBaseCtrl::QRealMonitorBaseCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QRealMonitorBaseCtrl");
    resize(400, 300);
    setWindowTitle(tr("QRealMonitorBaseCtrl"));
}

QRealMonitorBaseCtrl::~QRealMonitorBaseCtrl() = default;

// The worker is stored before InitUI, so the page can read it there. The other three arguments are
// unused here; an overriding page handles them itself.
int QRealMonitorBaseCtrl::Init(void* pTreeWorker, int, QObject*, int)
{
    m_pTreeWorker = pTreeWorker;
    return InitUI();
}

int QRealMonitorBaseCtrl::SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    if (m_pPlayerWnd == nullptr || pDeviceInfo == nullptr)
        return -1;
    const int nResult = m_pPlayerWnd->SetDeviceInfoComponent(pDeviceInfo);
    if (nResult == 0)
        m_pDeviceInfo = pDeviceInfo;
    return nResult;
}

int QRealMonitorBaseCtrl::SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                                 IOprLogHandleComponent* pOprLog)
{
    if (m_pPlayerWnd == nullptr || pStream == nullptr || pRender == nullptr)
        return -1;
    // A page given no operation log keeps the one its grid has.
    const int nResult = m_pPlayerWnd->SetRealStreamComponent(
        pStream, pRender, pOprLog != nullptr ? pOprLog : m_pPlayerWnd->OprLogComponent());
    if (nResult == 0) {
        m_pRealStream = pStream;
        m_pRender = pRender;
    }
    return nResult;
}

int QRealMonitorBaseCtrl::SetTreeData(IClientInitComponent* pInit)
{
    if (m_pPlayerWnd == nullptr || pInit == nullptr)
        return -1;
    m_pClientInit = pInit;
    return 0;
}

}  // namespace GXM

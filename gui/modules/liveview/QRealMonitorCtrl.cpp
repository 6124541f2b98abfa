#include "gui/modules/liveview/QRealMonitorCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/CellRecords.h"
#include "gui/modules/liveview/QChannelListWnd.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace GXM {

QRealMonitorCtrl::QRealMonitorCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QRealMonitorCtrl");
    resize(771, 584);
    setWindowTitle(tr("QrealMonitorCtrl"));
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(1, 0, 1, 1);
    pRoot->setSpacing(0);
    auto* pTop = new QWidget(this);
    pTop->setObjectName("wgtTop");
    auto* pTopLayout = new QHBoxLayout(pTop);
    pTopLayout->setContentsMargins(0, 0, 2, 0);
    pTopLayout->setSpacing(0);
    m_pPlayerWnd = new QRealMonitorWnd(pTop);
    m_pPlayerWnd->setObjectName("m_pPlayerWnd");
    auto* pRight = new QWidget(pTop);
    pRight->setObjectName("wgtRightBar");
    pRight->setFixedWidth(186);
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(2, 0, 0, 3);
    m_pChannelList = new QChannelListWnd(pRight);
    pRightLayout->addWidget(m_pChannelList);
    pTopLayout->addWidget(m_pPlayerWnd, 1);
    pTopLayout->addWidget(pRight);
    m_pBar = new QRealMonitorBar(this);
    pRoot->addWidget(pTop, 1);
    pRoot->addWidget(m_pBar);
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

// The application releases the page (Release) while its components still exist.
QRealMonitorCtrl::~QRealMonitorCtrl() = default;

int QRealMonitorCtrl::Init()
{
    if (m_bInited)
        return 0;
    m_bInited = true;
    m_pPlayerWnd->InitWndCount(QRealMonitorWnd::kMaxWnd);
    m_pPlayerWnd->SetRClickMode(true, nullptr);
    m_pPlayerWnd->SetSplitNum(m_nSplitNum);
    m_pBar->SetSplitNum(m_nSplitNum);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnChangeVideoScreen, this, &QRealMonitorCtrl::OnDoFullScreen);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnshowNotify, this, &QRealMonitorCtrl::ShowNotifyDlg);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnAcceptTreeDropEvent, this, &QRealMonitorCtrl::OnAcceptDropEvent);
    connect(m_pBar, &QRealMonitorBar::sgnOnSplitValueChanged, this, &QRealMonitorCtrl::OnSplitChanged);
    connect(m_pBar, &QRealMonitorBar::sgnDoFullScreen, this, &QRealMonitorCtrl::OnDoFullScreen);
    connect(m_pChannelList, &QChannelListWnd::sgnOpenChannel, this,
            [this](const QString& strId) { OpenChannel(strId); });
    return 0;
}

int QRealMonitorCtrl::SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    if (pStream == nullptr || pRender == nullptr)
        return -1;
    return m_pPlayerWnd->SetRealStreamComponent(pStream, pRender);
}

int QRealMonitorCtrl::SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    m_pDeviceInfo = pDeviceInfo;
    return m_pPlayerWnd->SetDeviceInfoComponent(pDeviceInfo);
}

int QRealMonitorCtrl::SetTreeDataManager(CTreeDataManager* pManager)
{
    if (pManager == nullptr)
        return -1;
    m_pChannelList->SetTreeDataManager(pManager);
    return 0;
}

int QRealMonitorCtrl::SetSnapPicture(QSnapPic* pSnap)
{
    return m_pPlayerWnd->SetSnapPicture(pSnap);
}

int QRealMonitorCtrl::SetSplitNum(int nCount)
{
    if (m_pPlayerWnd->SetSplitNum(nCount) != 0)
        return -1;
    m_nSplitNum = nCount;
    m_pBar->SetSplitNum(nCount);
    return 0;
}

int QRealMonitorCtrl::StreamTypeForOpen() const
{
    if (m_bAutoAdapt)
        return m_pPlayerWnd->GetSplitType() <= 9 ? 1 : 2;
    return m_nStreamType;
}

int QRealMonitorCtrl::OpenChannel(const QString& strChannelId)
{
    int nCell = -1;
    if (m_bDisabled || m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0)
        return -7001;
    if (nCell >= m_pPlayerWnd->GetSplitType())
        return -1;
    const int nResult = m_pPlayerWnd->OpenVideo(strChannelId, StreamTypeForOpen(), 1, nCell, true);
    // The focus moves on to the next free cell of the split, wrapping round.
    const int nCount = m_pPlayerWnd->GetSplitType();
    for (int i = 1; i <= nCount; ++i) {
        const int n = (nCell + i) % nCount;
        Grid::WndInfo info;
        if (m_pPlayerWnd->CopyCell(n, info) && info.nVideoState == Grid::OpenVideo_None &&
            info.nFailure == Grid::Failure_None) {
            m_pPlayerWnd->SelectWnd(n);
            break;
        }
    }
    return nResult;
}

void QRealMonitorCtrl::OnAcceptDropEvent(void* pFirst, void*)
{
    // The drag names a channel of the list by its token, never by an address.
    const QString strId = m_pChannelList->ChannelOfToken(reinterpret_cast<quintptr>(pFirst));
    if (!strId.isEmpty())
        OpenChannel(strId);
}

void QRealMonitorCtrl::OnSplitOrSelWnd(int nValue, bool bSelect)
{
    if (m_bDisabled)
        return;
    if (!bSelect) {
        SetSplitNum(nValue);
        return;
    }
    switch (nValue) {
        case -2:
            m_pPlayerWnd->MoveSelection(0);
            return;
        case -3:
            m_pPlayerWnd->MoveSelection(1);
            return;
        case -1:
            m_pPlayerWnd->MoveSelection(2);
            return;
        case 0:
            m_pPlayerWnd->MoveSelection(3);
            return;
        case -4: {
            const int nFocus = m_pPlayerWnd->SmartWnd()->GetFocusWnd();
            if (nFocus >= 0)
                m_pPlayerWnd->SmartWnd()->on_child_active(m_pPlayerWnd->SmartWnd()->Cell(nFocus),
                                                          SmartWnd_DBClick, QVariant(QPoint(0, 0)));
            return;
        }
        default:
            // Cells are numbered from 1 on the keyboard.
            if (nValue >= 1 && nValue <= m_pPlayerWnd->GetSplitType()) {
                m_pPlayerWnd->SelectWnd(nValue - 1);
                emit m_pPlayerWnd->QBasePlayWnd::sgnWndClick(nValue - 1, 0, 0);
            }
            return;
    }
}

void QRealMonitorCtrl::OnNKBPtzOpr(int nCode, int nSpeed, int nParam)
{
    Grid::WndInfo info;
    const int nFocus = m_pPlayerWnd->SmartWnd()->GetFocusWnd();
    if (m_bDisabled || !m_pPlayerWnd->CopyCell(nFocus, info) ||
        info.nVideoState != Grid::OpenVideo_Result_Complete)
        return;
    emit sgnPtzOperation(info.strChannelId, nCode, nSpeed, nParam);
}

void QRealMonitorCtrl::OnSplitChanged(int nCount)
{
    SetSplitNum(nCount);
}

void QRealMonitorCtrl::OnDoFullScreen()
{
    QWidget* pTop = window();
    if (pTop->isFullScreen())
        pTop->showNormal();
    else
        pTop->showFullScreen();
}

void QRealMonitorCtrl::ShowNotifyDlg(QString strText)
{
    if (strText.isEmpty())
        return;
    if (m_pNotifyDlg == nullptr)
        m_pNotifyDlg = new QNotifyDlg(this);
    m_pNotifyDlg->AddNotifyText(strText);
    emit sgnNotice(strText);
}

int QRealMonitorCtrl::Release()
{
    if (m_pPlayerWnd != nullptr)
        m_pPlayerWnd->UnInit();
    return 0;
}

int QRealMonitorCtrl::Disable()
{
    if (m_bDisabled)
        return 0;
    m_bDisabled = true;
    m_pBar->SetControlsEnabled(false);
    m_pChannelList->ClearTree();
    m_pPlayerWnd->CloseAllVideo(1);
    return 0;
}

int QRealMonitorCtrl::Enable()
{
    if (!m_bDisabled)
        return 0;
    m_bDisabled = false;
    m_pBar->SetControlsEnabled(true);
    m_pChannelList->Reload();
    m_pPlayerWnd->ReOpenAllVideo(false);
    ShowNotifyDlg(tr("Succeed to reconnect CMS"));
    return 0;
}

int QRealMonitorCtrl::OnGrantChange()
{
    if (m_pDeviceInfo == nullptr)
        return -1;
    m_pPlayerWnd->CloseAllVideo(1);
    m_pPlayerWnd->ReOpenAllVideo(true);
    return 0;
}

int QRealMonitorCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    if (m_pDeviceInfo == nullptr || pszId == nullptr)
        return -1;
    if (nKind == 1)
        m_pPlayerWnd->CloseVideoOfDevice(pszId, 1);
    m_pChannelList->Reload();
    return 0;
}

int QRealMonitorCtrl::OnStatusChange(const char* pszId, int nNodeType, int)
{
    if (m_pDeviceInfo == nullptr || pszId == nullptr)
        return -1;
    if (nNodeType != 1)
        return 0;
    int nStatus = 0;
    if (m_pDeviceInfo->GetDeviceState(pszId, nStatus) != 0)
        return 0;
    if (nStatus == 2)
        m_pPlayerWnd->CloseVideoOfDevice(pszId, 0);
    else if (nStatus == 1)
        m_pPlayerWnd->ReOpenVideoOfDevice(pszId);
    return 0;
}

}  // namespace GXM

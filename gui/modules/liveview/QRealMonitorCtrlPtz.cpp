// The live-view page: the camera-function area below the channel list (PTZ,
// fish-eye and focus-control panels) that follows the focused cell, and the
// network keyboard's PTZ commands.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/ptz/IPtzCellSource.h"
#include "gui/common/ptz/QFocusControlCtrl.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace GXM {

// The grid's cells as the panels read them.
class QRealMonitorPtzCells : public QObject, public IPtzCellSource {
public:
    QRealMonitorPtzCells(QRealMonitorWnd* pGrid, QObject* pParent) : QObject(pParent), m_pGrid(pGrid) {}
    bool PtzCellInfo(int nCell, QString* pChannelId, int* pVideoState, int* pRecordKind) const override
    {
        Grid::WndInfo info;
        if (!m_pGrid->CopyCell(nCell, info))
            return false;
        *pChannelId = info.strChannelId;
        *pVideoState = info.nVideoState;
        *pRecordKind = info.nPlayerType;
        return true;
    }
    bool PtzCellRect(int nCell, QRect* pRect) const override
    {
        if (nCell < 0 || nCell >= QRealMonitorWnd::kMaxWnd)
            return false;
        QPoint at;
        m_pGrid->GetWndRect(nCell, pRect, &at);
        return pRect->width() > 0 && pRect->height() > 0;
    }

private:
    QRealMonitorWnd* m_pGrid;
};

namespace {

QWidget* AddPanelPage(QStackedWidget* pStack, const char* pszPage, const char* pszLayout, QWidget* pPanel,
                      const char* pszPanel)
{
    auto* pPage = new QWidget(pStack);
    pPage->setObjectName(pszPage);
    auto* pLayout = new QHBoxLayout(pPage);
    pLayout->setObjectName(pszLayout);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pPanel->setParent(pPage);
    pPanel->setObjectName(pszPanel);
    pLayout->addWidget(pPanel);
    pStack->addWidget(pPage);
    return pPage;
}

}  // namespace

void QRealMonitorCtrl::InitCameraFun(QWidget* pPage)
{
    m_pPtzCells = new QRealMonitorPtzCells(m_pPlayerWnd, this);
    m_pCameraFun = new QWidget(pPage);
    m_pCameraFun->setObjectName("wgtCameraFun");
    auto* pLayout = new QHBoxLayout(m_pCameraFun);
    pLayout->setObjectName("horizontalLayout_7");
    pLayout->setContentsMargins(0, 2, 0, 0);
    pLayout->setSpacing(0);
    m_pStkCameraFun = new QStackedWidget(m_pCameraFun);
    m_pStkCameraFun->setObjectName("stkCameraFun");
    pLayout->addWidget(m_pStkCameraFun);
    m_pPtzCtrl = new QPtzCtrl;
    m_pFishEyeCtrl = new QFishEyeCtrl;
    m_pFocusControlCtrl = new QFocusControlCtrl;
    AddPanelPage(m_pStkCameraFun, "pgPtz", "horizontalLayout_2", m_pPtzCtrl, "m_pPtzCtrl");
    AddPanelPage(m_pStkCameraFun, "pgFishEye", "horizontalLayout_8", m_pFishEyeCtrl, "m_pFishEyeCtrl");
    AddPanelPage(m_pStkCameraFun, "pgFocusControl", "horizontalLayout_5", m_pFocusControlCtrl,
                 "m_pFocusControlCtrl");
    pPage->layout()->addWidget(m_pCameraFun);
    m_pCameraFun->hide();

    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnSelectWndChanged, this, &QRealMonitorCtrl::OnSelectWndChanged);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnScreenFoucsChanged, this,
            &QRealMonitorCtrl::OnScreenFoucsChanged);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnRealStreamCloseResult, this,
            &QRealMonitorCtrl::OnRealStreamClose);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnSWRangeSelect, this, &QRealMonitorCtrl::OnWndRangeSelect);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnStopAuto, this, &QRealMonitorCtrl::onStopAuto,
            Qt::DirectConnection);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnFisheyeModeChanged, this,
            &QRealMonitorCtrl::onFisheyeModeChanged);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnPtzDirectStep, m_pPtzCtrl, &QPtzCtrl::OnSetPtzSliderStep);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnRealStreamCloseResult, m_pPtzCtrl,
            &QPtzCtrl::OnRealStreamResult);
    connect(m_pPtzCtrl, &QPtzCtrl::sgnDeviceInfo, this, &QRealMonitorCtrl::OnShowDeviceInfo);
    connect(m_pPtzCtrl, &QPtzCtrl::sgnDeviceStatusInfo, this, &QRealMonitorCtrl::OnShowDeviceStatus);
    connect(m_pPtzCtrl, &QPtzCtrl::sgnDealDeviceOperationResult, this,
            &QRealMonitorCtrl::OnDealWithDeviceOperResult);
    connect(m_pPtzCtrl, &QPtzCtrl::sgnMoreFunPanelExpand, this, &QRealMonitorCtrl::onMoreFunPanelExpand);
    connect(m_pPtzCtrl, &QPtzCtrl::sgnPtzStatusEx, this, &QRealMonitorCtrl::OnPtzStatusEx);
    connect(m_pFishEyeCtrl, &QFishEyeCtrl::FisheyeControlCmd, this, &QRealMonitorCtrl::OnControlFisheye);
}

void QRealMonitorCtrl::SwitchCameraFunPage(int nKind)
{
    m_pCameraFun->setVisible(nKind >= 0 && nKind <= 2);
    switch (nKind) {
        case 0:
            m_pStkCameraFun->setCurrentIndex(0);
            SetFishEyeOfFocusedCell(false);
            break;
        case 1: {
            m_pStkCameraFun->setCurrentIndex(1);
            Grid::WndInfo info;
            if (m_pPlayerWnd->CopyCell(m_pPlayerWnd->SmartWnd()->GetFocusWnd(), info) &&
                info.byFisheyeOn == 0)
                SetFishEyeOfFocusedCell(true);
            break;
        }
        case 2:
            m_pStkCameraFun->setCurrentIndex(2);
            SetFishEyeOfFocusedCell(false);
            m_pFocusControlCtrl->QueryFocusStatus();
            break;
        default:
            break;
    }
    ResizeCameraFunPanel();
}

void QRealMonitorCtrl::ResizeCameraFunPanel()
{
    int nHeight = m_pPtzCtrl->GetPanelHeight();
    if (m_pStkCameraFun->currentIndex() == 1)
        nHeight = m_pFishEyeCtrl->GetPanelHeight();
    else if (m_pStkCameraFun->currentIndex() == 2)
        nHeight = m_pFocusControlCtrl->GetPanelHeight();
    m_pCameraFun->setFixedHeight(nHeight);
}

void QRealMonitorCtrl::UpdateCameraFunPanel(const QString& strChannelId)
{
    if (strChannelId.isEmpty())
        return;
    Grid::WndInfo info;
    if (!m_pPlayerWnd->CopyCell(m_pPlayerWnd->SmartWnd()->GetFocusWnd(), info))
        return;
    if (info.nVideoState != Grid::OpenVideo_Result_Complete || info.strChannelId != strChannelId) {
        m_pCameraFun->hide();
        return;
    }
    if (info.nFisheyeMode == 2)
        m_pFocusControlCtrl->SetCameraId(strChannelId.toUtf8().constData());
    SwitchCameraFunPage(info.nFisheyeMode);
}

void QRealMonitorCtrl::SetFishEyeOfFocusedCell(bool bOn)
{
    const int nFocus = m_pPlayerWnd->SmartWnd()->GetFocusWnd();
    Grid::WndInfo info;
    // Nothing to switch off on a cell whose correction never ran.
    if (m_pPlayerWnd->CopyCell(nFocus, info) && (bOn || info.byFisheyeOn != 0))
        m_pPlayerWnd->EnableFishEye(bOn, nFocus);
}

void QRealMonitorCtrl::OnSelectWndChanged(int nWnd)
{
    m_pPtzCtrl->OnClick(nWnd, -1, -1, m_pPtzCells);
    m_nLastClickedCell = nWnd;
}

void QRealMonitorCtrl::OnScreenFoucsChanged(int, int nWnd)
{
    m_pPtzCtrl->OnClick(nWnd, -1, -1, m_pPtzCells);
}

void QRealMonitorCtrl::OnRealStreamClose(QString strChannelId, int nWnd, int)
{
    const int nFocus = m_pPlayerWnd->SmartWnd()->GetFocusWnd();
    Grid::WndInfo info;
    const bool bFocusShows = m_pPlayerWnd->CopyCell(nFocus, info) && info.strChannelId == strChannelId;
    // The grid may have emptied the cell's record before it tells of the close.
    if (nWnd == nFocus || bFocusShows) {
        m_pCameraFun->hide();
        ResizeCameraFunPanel();
    }
}

void QRealMonitorCtrl::OnWndRangeSelect(int nWnd, int nLeft, int nTop, int nRight, int nBottom)
{
    PtzRangeSelect(nWnd, nLeft, nTop, nRight, nBottom);
}

void QRealMonitorCtrl::PtzRangeSelect(int nWnd, int nLeft, int nTop, int nRight, int nBottom)
{
    m_pPtzCtrl->PtzSiteByRect(nWnd, nLeft, nTop, nRight, nBottom, m_pPtzCells);
}

void QRealMonitorCtrl::onMoreFunPanelExpand(bool)
{
    ResizeCameraFunPanel();
}

void QRealMonitorCtrl::OnControlFisheye(Fisheye_FuncBtnType nButton, int nValue)
{
    const int nFocus = m_pPlayerWnd->SmartWnd()->GetFocusWnd();
    Grid::WndInfo info;
    if (m_pPlayerWnd->CopyCell(nFocus, info) && info.nFisheyeMode == 1)
        m_pPlayerWnd->PtzControl(nFocus, int(nButton), info.nFisheyeMount, info.nFisheyeView, nValue);
}

void QRealMonitorCtrl::onFisheyeModeChanged(int nWnd, int, int)
{
    Grid::WndInfo info;
    if (m_pPlayerWnd->CopyCell(nWnd, info) && info.nFisheyeMode == 1)
        m_pFishEyeCtrl->SetFishEyeMode(info.nFisheyeMount, info.nFisheyeView, 0);
}

void QRealMonitorCtrl::onStopAuto()
{
    m_pPtzCtrl->ClearAutoRotate();
}

void QRealMonitorCtrl::OnPtzStatus(int nType, int nWnd)
{
    if (m_pPlayerWnd == nullptr)
        return;
    if (nType == 1 || nType == 2)
        m_pPlayerWnd->SetWndMark1(nType == 1 ? 1 : 0, nWnd);
}

void QRealMonitorCtrl::OnPtzStatusEx(int nType, int nValue, const QString& strChannelId)
{
    if (m_pPlayerWnd == nullptr)
        return;
    switch (nType) {
        case 1:
            m_pPlayerWnd->SetChannelMark2(false, nValue, strChannelId);
            m_pPlayerWnd->SetChannelMark1(true, nValue, strChannelId);
            break;
        case 2:
            m_pPlayerWnd->SetChannelMark1(false, nValue, strChannelId);
            break;
        case 3:
            m_pPlayerWnd->SetChannelMark1(false, nValue, strChannelId);
            m_pPlayerWnd->SetChannelMark2(true, nValue, strChannelId);
            break;
        case 4:
            m_pPlayerWnd->SetChannelMark2(false, nValue, strChannelId);
            break;
        default:
            break;
    }
}

void QRealMonitorCtrl::OnNKBPtzOpr(int nCode, int nSpeed, int nParam)
{
    // While the server is lost the panel's controls are locked, the keyboard's too.
    if (m_bDisabled)
        return;
    m_pPtzCtrl->DoPtzCmd(nCode, nSpeed, nParam);
}

}  // namespace GXM

/*
 * Joins the live grid, the channel trees and the bar below them into one page, and hands the
 * components and settings it is given on to the grid. The constructor builds the widgets; Init
 * then creates the cells and InitUI connects the signals, once. Tour and alarm events arrive
 * through listener objects and queued signals. Notices about rights, groups, devices and status
 * close or reopen cells according to channel rights and device state. Release detaches the
 * listeners and must run while the components still exist.
 */
#include "gui/modules/liveview/QRealMonitorCtrl.h"

#include "gui/common/QSideSplitter.h"

#include "client/components/IAlarmAnalyse.h"
#include "client/components/ITaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/listeners/QAlarmListener.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/CChannelRightFilter.h"
#include "gui/modules/liveview/QCellOverlayHook.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "wbl/log/DPrintLog.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace GXM {

QRealMonitorCtrl::QRealMonitorCtrl(QWidget* pParent) : QRealMonitorBaseCtrl(pParent)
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
    // This fills the base's grid pointer, so the base setters stop answering -1 for a missing grid
    // as soon as the constructor is done, even before Init.
    m_pPlayerWnd = new QRealMonitorWnd(pTop);
    m_pPlayerWnd->setObjectName("m_pPlayerWnd");
    m_pTopLayout = pTopLayout;
    auto* pRight = new QWidget(pTop);
    m_pRightBar = pRight;
    pRight->setObjectName("wgtRightBar");
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(2, 0, 0, 3);
    m_pStkTreePtz = new QStackedWidget(pRight);
    m_pStkTreePtz->setObjectName("stkTreePtz");
    auto* pTreePage = new QWidget(m_pStkTreePtz);
    pTreePage->setObjectName("pgTree");
    auto* pTreeLayout = new QVBoxLayout(pTreePage);
    pTreeLayout->setContentsMargins(0, 0, 0, 0);
    pTreeLayout->setSpacing(0);
    InitTreePages(pTreePage, pTreeLayout);
    InitCameraFun(pTreePage);
    m_pStkTreePtz->addWidget(pTreePage);
    m_pStkTreePtz->setCurrentIndex(0);
    pRightLayout->addWidget(m_pStkTreePtz);
    // The channel lists beside the grid, as wide as the operator drags them.
    m_pSideSplit = MakeSideSplitter(pTop, m_pPlayerWnd, pRight, Qt::RightEdge, kRightBarWidth);
    pTopLayout->addWidget(m_pSideSplit);
    m_pBar = new QRealMonitorBar(this);
    m_pBar->setObjectName("m_pBar");
    pRoot->addWidget(pTop, 1);
    pRoot->addWidget(m_pBar);
    // The page owns the listener as its parent. The tour component holds a plain pointer to it,
    // which is why Release has to take it off before the page is destroyed.
    m_pTaskListener = new QRealMonitorTaskListener(this);
    // The side panel of full screen: the channel list slides in from the right screen edge.
    m_pFloatPanel = new QWidget(m_pPlayerWnd);
    m_pFloatPanel->setObjectName("wgtFloatPanel");
    auto* pFloatLayout = new QVBoxLayout(m_pFloatPanel);
    pFloatLayout->setContentsMargins(0, 0, 0, 0);
    pFloatLayout->setSpacing(0);
    m_pFloatPanel->installEventFilter(this);
    // Hidden explicitly, because Qt would otherwise show this child together with the grid.
    m_pFloatPanel->hide();
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

// The application releases the page (Release) while its components still exist;
// the dialogs and the TV-wall window go with the page as its children.
QRealMonitorCtrl::~QRealMonitorCtrl() = default;

// A second call returns 0 and changes nothing: a different worker, right-click mode or action
// passed then is ignored.
int QRealMonitorCtrl::Init(void* pTreeWorker, int nRClickMode, QObject* pRClickAction, int nValue)
{
    if (m_bInited)
        return 0;
    // The grid gets its full number of cells before InitUI picks a split, so a later split or a
    // loop up to kMaxWnd works on cells that were already set up.
    m_pPlayerWnd->InitWndCount(QRealMonitorWnd::kMaxWnd);
    m_pPlayerWnd->SetRClickMode(nRClickMode != 0, pRClickAction);
    // The base keeps the worker and runs InitUI.
    return QRealMonitorBaseCtrl::Init(pTreeWorker, nRClickMode, pRClickAction, nValue);
}

// Relies on Init having set the window count. The flag is raised before the work starts, and it
// keeps the connections below from being made twice, which would run each slot twice per signal.
int QRealMonitorCtrl::InitUI()
{
    if (m_bInited)
        return 0;
    m_bInited = true;
    // Takes the count stored by the page, including one given to SetSplitNum before Init. Grid and
    // bar are set before the bar's signals are connected, so this first slider move does not come
    // back through OnSplitChanged.
    m_pPlayerWnd->SetSplitNum(m_nSplitNum);
    m_pBar->SetOwner(this);
    m_pBar->SetSplitNum(m_nSplitNum);
    // SetSplitNum clears m_bUserLayout only when this is 1, so starting from -1 leaves that flag
    // untouched.
    m_nSplitOrigin = -1;
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnChangeVideoScreen, this, &QRealMonitorCtrl::OnDoFullScreen);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnshowNotify, this, &QRealMonitorCtrl::ShowNotifyDlg);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnAcceptTreeDropEvent, this, &QRealMonitorCtrl::OnAcceptDropEvent);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnSWDbClicked, this, &QRealMonitorCtrl::OnWndDbClick);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnKeyPressed, this, &QRealMonitorCtrl::OnkeyPress);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnVideoWndIn, this, &QRealMonitorCtrl::OnRealVideoWndIn);
    connect(m_pPlayerWnd, &QBasePlayWnd::sgnWndClick, this, &QRealMonitorCtrl::OnWndClick);
    m_pOverlay = new QCellOverlayHook(m_pPlayerWnd);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnPauseTaskChanged, this, &QRealMonitorCtrl::onPauseTaskChanged);
    connect(m_pBar, &QRealMonitorBar::sgnOnSplitValueChanged, this, &QRealMonitorCtrl::OnSplitChanged);
    connect(m_pBar, &QRealMonitorBar::sgnDoFullScreen, this, &QRealMonitorCtrl::OnDoFullScreen);
    connect(m_pBar, &QRealMonitorBar::sgnOnCurrentIndexChanged, this, &QRealMonitorCtrl::OnchangeComboxScale);
    connect(m_pBar, &QRealMonitorBar::sgnOnCurrentTaskChanged, this,
            &QRealMonitorCtrl::OnpBarCurrentTaskChanged);
    connect(m_pBar, &QRealMonitorBar::sgnOnCurrentProjChanged, this,
            &QRealMonitorCtrl::OnpBarCurrentProjChanged);
    connect(m_pBar, &QRealMonitorBar::sgnRealPlaySliderChange, this,
            &QRealMonitorCtrl::OnRealPlaySliderChange);
    connect(m_pBar, &QRealMonitorBar::sgnCustomSplit, this, &QRealMonitorCtrl::OnCustomSplitClicked);
    connect(m_pBar, &QRealMonitorBar::sgnBtnTVWallClicked, this, &QRealMonitorCtrl::OnTvWallClicked);
    connect(m_pBar, &QRealMonitorBar::sgnBtnSaveTaskClicked, this, &QRealMonitorCtrl::OnSaveTaskClicked);
    // The tour component calls its listener on its own thread under its lock: always queued.
    connect(m_pTaskListener, &QRealMonitorTaskListener::sgnOpenVideo, this, &QRealMonitorCtrl::OnOpenVideo,
            Qt::QueuedConnection);
    connect(m_pTaskListener, &QRealMonitorTaskListener::sgnSpliteWindow, this,
            &QRealMonitorCtrl::OnSpliteWindow, Qt::QueuedConnection);
    connect(m_pTaskListener, &QRealMonitorTaskListener::sgnSpliteLayout, this,
            &QRealMonitorCtrl::OnSpliteLayout, Qt::QueuedConnection);
    connect(m_pTaskListener, &QRealMonitorTaskListener::sgnRecoverWindow, this,
            &QRealMonitorCtrl::OnRecoverWindow, Qt::QueuedConnection);
    connect(m_pTaskListener, &QRealMonitorTaskListener::sgnCloseAllWnd, this,
            &QRealMonitorCtrl::OnCloseAllWnd, Qt::QueuedConnection);
    connect(m_pTaskListener, &QRealMonitorTaskListener::sgnTaskNotify, this,
            &QRealMonitorCtrl::OnVideoTaskNotify, Qt::QueuedConnection);
    connect(m_pTaskListener, &QRealMonitorTaskListener::sgnProjNotify, this,
            &QRealMonitorCtrl::OnVideoProjNotify, Qt::QueuedConnection);
    // The page connects this signal to itself as queued, so OnShowTvWall runs from the event loop
    // after the code that emitted it has returned.
    connect(this, &QRealMonitorCtrl::sgnShowTvWall, this, &QRealMonitorCtrl::OnShowTvWall,
            Qt::QueuedConnection);
    // Only the channel and the result are passed on; the two long values are dropped. Having the
    // page as context ends the connection when the page is destroyed.
    connect(
        m_pPlayerWnd, &QRealMonitorWnd::sgnRealStreamResult, this,
        [this](QString strChannelId, int nResult, long, long) { NoteStreamGranted(strChannelId, nResult); });
    InitCustomSplit();
    InitDeviceDialogs();
    InitTreeMenu();
    InitShareAndLock();
    return 0;
}

// The entity is stored and the trees panel set up before the grid is asked, so an error code from
// the grid does not undo either of them.
int QRealMonitorCtrl::SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity)
{
    if (pEntity == nullptr)
        return -1;
    m_pEntity = pEntity;
    InitTreesPanel();
    return m_pPlayerWnd->SetRWSDKEntity(pEntity);
}

// Any non-zero answer of the grid becomes -1. Unlike the base setters, the page keeps the pointer
// even when the grid refused it.
int QRealMonitorCtrl::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    if (pIvsDraw == nullptr)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return m_pPlayerWnd->SetIvsDrawComponent(pIvsDraw) == 0 ? 0 : -1;
}

// The page stores no pointer of its own here: the grid's result is returned as it is, and null
// gives -1 without reaching the grid. SetRecordComponent works the same way.
int QRealMonitorCtrl::SetTalkComponent(ITalkStreamComponent* pTalk)
{
    return pTalk != nullptr ? m_pPlayerWnd->SetTalkComponent(pTalk) : -1;
}

int QRealMonitorCtrl::SetRecordComponent(IRecordAccessComponent* pRecord)
{
    return pRecord != nullptr ? m_pPlayerWnd->SetRecordComponent(pRecord) : -1;
}

int QRealMonitorCtrl::SetAlarmComponent(IAlarmAnalyse* pAlarm)
{
    if (pAlarm == nullptr)
        return -1;
    // When another component replaces the current one, the listener leaves the old one first;
    // otherwise alarms of both would reach the page.
    if (m_pAlarm != nullptr && m_pAlarm != pAlarm && m_pAlarmListener != nullptr)
        m_pAlarm->RemoveListener(m_pAlarmListener);
    m_pAlarm = pAlarm;
    // One listener is created on first use and then moved from component to component. Its signal
    // is connected only here, so changing the component does not double the connection. Being
    // queued, OnAlarmIvsNotify runs in the page's thread, whichever thread reports the alarm.
    if (m_pAlarmListener == nullptr) {
        m_pAlarmListener = new QAlarmListener(this);
        connect(m_pAlarmListener, &QAlarmListener::sgnAlarmIvsNotify, this,
                &QRealMonitorCtrl::OnAlarmIvsNotify, Qt::QueuedConnection);
    }
    m_pAlarm->AddListener(m_pAlarmListener);
    return 0;
}

// Null is not an error here: it returns 0 and keeps the component set before. Only Release clears
// the pointer.
int QRealMonitorCtrl::SetTvWallComponent(ITVMatrixTaskComponent* pTvWall)
{
    if (pTvWall != nullptr)
        m_pTvWall = pTvWall;
    return 0;
}

int QRealMonitorCtrl::SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    const int nResult = QRealMonitorBaseCtrl::SetIDeviceInfoComponent(pDeviceInfo);
    // The right-click action of the trees follows only when the grid accepted the component, so
    // that menu and grid work on the same device information.
    if (nResult == 0)
        m_pTrees->Action()->SetDeviceInfo(pDeviceInfo);
    return nResult;
}

// The page's own log component wins; without one, the grid's is returned.
IOprLogHandleComponent* QRealMonitorCtrl::OprLogComponent() const
{
    return m_pOprLog != nullptr ? m_pOprLog : m_pPlayerWnd->OprLogComponent();
}

int QRealMonitorCtrl::SetTreeDataManager(CTreeDataManager* pManager)
{
    // The trees run a worker of their own over the entity; the shell's manager names the history file.
    if (pManager == nullptr)
        return -1;
    m_pTreeManager = pManager;
    return 0;
}

int QRealMonitorCtrl::SetSnapPicture(QSnapPic* pSnap)
{
    return m_pPlayerWnd->SetSnapPicture(pSnap);
}

// The nine pointers are copied, so the caller's array may go afterwards, but the objects behind
// them must stay. The parameter is a plain pointer to the compiler: the caller has to provide nine
// entries, and a null entry is stored as null.
int QRealMonitorCtrl::SetTVWallComponents(void* const pCores[9], int nValue)
{
    if (pCores == nullptr)
        return -1;
    for (int i = 0; i < 9; ++i)
        m_tvCores[i] = pCores[i];
    m_nTVValue = nValue;
    return 0;
}

// A count that is no grid split is refused before anything changes. An accepted one is stored
// first, then the custom split is switched off and the grid divided. If the grid fails, the bar
// keeps its slider position and the stream choice is not renewed, although m_nSplitNum already
// holds the new count.
int QRealMonitorCtrl::SetSplitNum(int nCount)
{
    if (!QBasePlayWnd::IsGridSplitCount(nCount))
        return -1;
    m_nSplitNum = nCount;
    if (m_nSplitOrigin == 1)
        m_bUserLayout = false;
    m_pPlayerWnd->SetCustomSplitFlag(false);
    if (m_pPlayerWnd->SetSplitNum(nCount) != 0)
        return -1;
    m_pBar->SetSplitNum(nCount);
    ApplyStreamChoice();
    return 0;
}

// Applies the split again with the count of the slider position, not with m_nSplitNum. As this
// goes through SetSplitNum, it also switches off the grid's custom split flag. The result of that
// call is not reported.
int QRealMonitorCtrl::SetAutoAdapt(bool bAuto)
{
    m_bAutoAdapt = bAuto;
    SetSplitNum(m_pBar->SplitNum());
    return 0;
}

int QRealMonitorCtrl::SetPlayMode(int nMode)
{
    m_pPlayerWnd->SetDelayLevel(nMode);
    return 0;
}

int QRealMonitorCtrl::SetConnectType(int nType)
{
    m_pPlayerWnd->SetStreamParam(nType);
    return 0;
}

// Zero is a valid delay and reaches the grid; only negative values are refused.
int QRealMonitorCtrl::SetDelayTime(int nDelay)
{
    if (nDelay < 0)
        return -1;
    return m_pPlayerWnd->SetDelayTime(nDelay);
}

int QRealMonitorCtrl::SetPtzBtnShow(bool bShow)
{
    m_bPtzBtnShow = bShow;
    // The hover logic shows the in-cell PTZ arrows only while this is set.
    m_pPlayerWnd->SetPtzShow(bShow);
    return 0;
}

int QRealMonitorCtrl::SetShowFPS(bool bShow)
{
    m_bShowFps = bShow;
    // Whether the focused cell's hover text tells the stream's kind, rate and size.
    m_pPlayerWnd->SetShowInfo(bShow);
    return 0;
}

int QRealMonitorCtrl::SetShowErrorInfo(bool bShow)
{
    m_pPlayerWnd->SetShowTexts(bShow);
    return 0;
}

int QRealMonitorCtrl::SetRecordMaxTime(int nSeconds)
{
    m_nRecordMaxTime = nSeconds;
    return m_pPlayerWnd->SetRecordMaxTime(nSeconds);
}

// An empty folder leaves the grid's current path in force and still returns 0.
int QRealMonitorCtrl::SetRecordPath(const QString& strFolder)
{
    if (!strFolder.isEmpty())
        m_pPlayerWnd->SetRecordPath(strFolder);
    return 0;
}

int QRealMonitorCtrl::SetMultiCast(bool bMultiCast)
{
    m_pPlayerWnd->SetStreamFlag(bMultiCast);
    return 0;
}

QString QRealMonitorCtrl::RealMonitorInfoPath()
{
    return QAppPaths::DataFile("RealMonitorInfo.xml");
}

void QRealMonitorCtrl::ShowNotifyDlg(QString strText)
{
    if (strText.isEmpty())
        return;
    PageServicesOf(this).Notify(strText);
    emit sgnNotice(strText);
}

// The last tour id is emitted first, and only when it is above 0. Grid and trees are shut down
// next, then the listeners are removed from their components. Clearing the pointers makes a
// repeated call skip the removals.
int QRealMonitorCtrl::Release()
{
    if (m_nLastTaskId > 0)
        emit sgnSaveLastTaskId(m_nLastTaskId);
    ReleasePtz();
    if (m_pPlayerWnd != nullptr)
        m_pPlayerWnd->UnInit();
    m_pTrees->UnInit();
    if (m_pTask != nullptr)
        m_pTask->DeleteListener(m_pTaskListener);
    m_pTask = nullptr;
    if (m_pAlarm != nullptr && m_pAlarmListener != nullptr)
        m_pAlarm->RemoveListener(m_pAlarmListener);
    // deleteLater keeps the listener alive until the event loop gets to it, so it is not destroyed
    // in the middle of a call that is still using it.
    if (m_pAlarmListener != nullptr)
        m_pAlarmListener->deleteLater();
    m_pAlarmListener = nullptr;
    m_pAlarm = nullptr;
    if (m_pTVWallWnd != nullptr)
        m_pTVWallWnd->Release();
    m_pTvWall = nullptr;
    return 0;
}

// The flag makes repeated calls harmless: the cells are closed and the trees emptied once. Full
// screen stays usable, since the bar leaves that button out.
int QRealMonitorCtrl::Disable()
{
    if (m_bDisabled)
        return 0;
    m_bDisabled = true;
    m_pBar->SetControlsEnabled(false);
    m_pPtzCtrl->OnCmsStateChanged(true);
    // The tree pages stay empty until the server is back.
    m_pTrees->ClearTrees();
    m_pPlayerWnd->CloseAllVideo(1);
    return 0;
}

// Everything is closed first and then reopened according to the new rights. With the option flag
// and the right filter both on, each cell is checked by itself; otherwise the grid reopens all of
// its cells without a check here.
int QRealMonitorCtrl::OnGrantChange()
{
    if (m_pPlayerWnd == nullptr || m_pDeviceInfo == nullptr)
        return -1;
    m_pPlayerWnd->CloseAllVideo(1);
    const CChannelRightFilter rights(m_pDeviceInfo);
    // The loop covers all kMaxWnd cells, not just those in the current split. A cell returns only
    // if it has a channel, carries the reopen mark and passes the view right. It returns to its
    // own index: cell 5 with a non-zero nByPreview is opened as a preview in cell 5, with its old
    // preview parameter, stream type and player type.
    if (m_pTrees->IsOptionFlagSet() && rights.IsRightFilterOn()) {
        // Only the kept cells whose channel the user still holds come back.
        for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
            Grid::WndInfo info;
            if (!m_pPlayerWnd->CopyCell(n, info) || info.strChannelId.isEmpty() ||
                info.nFailure != Grid::Failure_ClosedForReopen ||
                !rights.HasChannelRight(0, info.strChannelId, ChannelRight::kView))
                continue;
            if (info.nByPreview != 0)
                m_pPlayerWnd->OpenPreviewVideo(info.strChannelId, info.nPreviewParam, info.nStreamType,
                                               info.nPlayerType, n, true);
            else
                m_pPlayerWnd->OpenVideo(info.strChannelId, info.nStreamType, info.nPlayerType, n, true);
        }
    } else {
        m_pPlayerWnd->ReOpenAllVideo(true);
    }
    RefreshTvWall();
    return 0;
}

// Only kinds 1 and 2 count, and codes starting with "001" are passed over: kind 1 with "001002"
// returns at once, while "002001" goes on. Without the option flag or the right filter no cell is
// checked either.
int QRealMonitorCtrl::OnGroupChange(int nKind, const QString& strCode)
{
    if ((nKind != 1 && nKind != 2) || strCode.startsWith("001"))
        return 0;
    const CChannelRightFilter rights(m_pDeviceInfo);
    if (m_pPlayerWnd == nullptr || !m_pTrees->IsOptionFlagSet() || !rights.IsRightFilterOn())
        return 0;
    // In contrast to OnGrantChange, cells that keep their view right go on playing undisturbed.
    // Only a cell whose channel lost it is closed and then given the text that the channel was
    // removed.
    for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
        Grid::WndInfo info;
        if (!m_pPlayerWnd->CopyCell(n, info) || info.strChannelId.isEmpty() ||
            rights.HasChannelRight(0, info.strChannelId, ChannelRight::kView))
            continue;
        m_pPlayerWnd->CloseVideoByWnd(n);
        m_pPlayerWnd->ShowCellText(n, QRealMonitorWnd::tr("STR_CHNL_REMOVED"));
    }
    // Runs after the loop, so PlayingChannels is asked for its list once the cells without rights
    // have been closed.
    if (m_pTVWallWnd != nullptr) {
        // The task control comes with the TV-wall module; a control without these calls passes them by.
        QWidget* pControl = m_pTVWallWnd->TaskWidget();
        CallByName(pControl, "OnGroupChange", {nKind, strCode});
        CallByName(pControl, "ShowTreeChannels", {PlayingChannels()});
    }
    return 0;
}

void QRealMonitorCtrl::RefreshTvWall()
{
    if (m_pTVWallWnd == nullptr)
        return;
    // The task control is a module of its own: a rights change re-checks what it previews and binds.
    if (auto* pModule = dynamic_cast<IModuleComponent*>(m_pTVWallWnd->TaskWidget()))
        pModule->OnGrantChange();
}

int QRealMonitorCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    if (m_pDeviceInfo == nullptr || pszId == nullptr)
        return -1;
    // Kind 1 is a removal and closes the cells; kind 2 is a change, after which the cells are
    // examined again and the device's PTZ right is renewed. Other kinds return 0 untouched.
    if (nKind != 1 && nKind != 2)
        return 0;
    // A removed device takes every cell of its channels, also those still
    // waiting or failed, which would otherwise ask for it again and again.
    if (nKind == 1) {
        m_pPlayerWnd->CloseVideoOfDevice(pszId, 1);
    } else {
        ReexamineCells();
        m_pPlayerWnd->OnDevicePtzRightChanged(pszId, 2);
    }
    // The trees follow the platform's change notices through their worker.
    return 0;
}

// The notice only says that something changed: its last argument is ignored and the state is asked
// from the device information. If that query fails, the cells stay as they are, and 0 is still
// returned.
int QRealMonitorCtrl::OnStatusChange(const char* pszId, int nNodeType, int)
{
    if (m_pDeviceInfo == nullptr || pszId == nullptr)
        return -1;
    if (nNodeType != 1)
        return 0;
    int nStatus = 0;
    if (m_pDeviceInfo->GetDeviceState(pszId, nStatus) != 0)
        return 0;
    // State 2 closes the device's cells, with 0 instead of the 1 used for a removed device, and
    // state 1 reopens them. Any other state, including the initial 0, does nothing.
    if (nStatus == 2)
        m_pPlayerWnd->CloseVideoOfDevice(pszId, 0);
    else if (nStatus == 1)
        m_pPlayerWnd->ReOpenVideoOfDevice(pszId);
    return 0;
}

}  // namespace GXM

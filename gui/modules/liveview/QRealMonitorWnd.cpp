/*
 * Builds and tears down the live-video grid and handles its cell records, component wiring,
 * selection, snapshots and periodic upkeep. The owner hands in the stream and render components,
 * which are kept as plain pointers and passed on to the helpers that need them, whichever was made
 * first. Stream results come in through a listener object and reach this window as signals. Each
 * cell has a record with its state, port, session and surface, and most operations start by
 * fetching it through Record. UnInit closes the videos and unregisters while the components are
 * still set, and only then forgets them.
 */
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QBtnMgr.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QListenerKeys.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"
#include "gui/modules/liveview/QInstantPlaybackBar.h"
#include "gui/modules/liveview/QLiveRecorder.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"
#include "wbl/log/DPrintLog.h"

#include <QCloseEvent>
#include <QDir>
#include <QTimer>

#include <cmath>

namespace GXM {

QRealMonitorWnd::QRealMonitorWnd(QWidget* pParent, QObject* pBtnMgr) : QBasePlayWnd(pParent)
{
    m_nCallerKey = NextListenerKey();
    // Queued signals copy their arguments by meta type, so types that Qt does not know must be
    // registered before such a signal is emitted. The last-frame signal, which carries a char*,
    // depends on this.
    qRegisterMetaType<QVector<RWSdk::ShareVideoInfo>>("QVector<RWSdk::ShareVideoInfo>");
    qRegisterMetaType<char*>("char*");
    setObjectName("QRealMonitorWnd");
    resize(400, 300);
    setWindowTitle(tr("QRealMonitorWnd"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_strRecordPath = QAppPaths::RecordFolder();
    m_pZoomMgr = new CWndZoomMgr();
    m_pColorAdjust = new QVideoColorAdjustCtrl(this);
    m_pColorAdjust->hide();

    // Drives OnTimerOut once a second for as long as the window lives.
    m_pSecondTimer = new QTimer(this);
    m_pSecondTimer->setInterval(1000);
    connect(m_pSecondTimer, &QTimer::timeout, this, &QRealMonitorWnd::OnTimerOut);
    m_pSecondTimer->start();

    connect(this, &QRealMonitorWnd::sgnDealWithStreamResult, this, &QRealMonitorWnd::OnDealWithStreamResult);
    connect(this, &QRealMonitorWnd::sgnDealWithFirstStreamOccur, this,
            &QRealMonitorWnd::OnDealWithFirstStreamOccur);
    connect(this, &QBasePlayWnd::sgnWndClick, this, &QRealMonitorWnd::OnVideoWndClick);
    // Emitted on the render component's thread.
    connect(this, &QRealMonitorWnd::sgnLastFramePic, this, &QRealMonitorWnd::OnLastFramePic,
            Qt::QueuedConnection);
    // A cell in mouse PTZ steers its camera; a left press sends a clicked object or point.
    connect(SmartWnd(), &QSmartWnd::sgnMouseSimPtzPress, this, &QRealMonitorWnd::OnMouseSimPtzWndPress);
    connect(SmartWnd(), &QSmartWnd::sgnMouseSimPtzWheel, this, &QRealMonitorWnd::OnMouseSimPtzWndWheel);
    connect(SmartWnd(), &QSmartWnd::sngLBtnDownClick, this, &QRealMonitorWnd::OnLDownClick);

    m_pHoverTimer = new QTimer(this);
    connect(m_pHoverTimer, &QTimer::timeout, this, &QRealMonitorWnd::OnShowTimerOut);
    m_pPtzTimer = new QTimer(this);
    connect(m_pPtzTimer, &QTimer::timeout, this, &QRealMonitorWnd::OnPtzTimeOut);
    m_pWheelTimer = new QTimer(this);
    connect(m_pWheelTimer, &QTimer::timeout, this, &QRealMonitorWnd::OnPtzMouseWheelTimeOut);
    m_pInstantBar = new QInstantPlaybackBar(SmartWnd());
    m_pInstantBar->setGeometry(0, 0, 0, 20);
    m_pInstantBar->hide();
    connect(m_pInstantBar, &QInstantPlaybackBar::sgnInstantPlayback, this,
            &QRealMonitorWnd::OnInstantPlayback);
    connect(m_pInstantBar, &QInstantPlaybackBar::sgnOnStopPlayback, this,
            &QRealMonitorWnd::OnStopInstantPlayback);
    connect(m_pInstantBar, &QInstantPlaybackBar::sgnOnPausePlayback, this,
            &QRealMonitorWnd::OnPauseInstantPlayback);
    connect(m_pInstantBar, &QInstantPlaybackBar::sgnOnFastPlayback, this,
            &QRealMonitorWnd::OnFastInstantPlayback);
    connect(m_pInstantBar, &QInstantPlaybackBar::sgnOnSlowPlayback, this,
            &QRealMonitorWnd::OnSlowInstantPlayback);
    connect(m_pInstantBar, &QInstantPlaybackBar::sgnPlaybackOver, this,
            &QRealMonitorWnd::OnInstantPlaybackOver);

    // Only prepared here: StartReopenTimer sets it going, and it then fires every 5000 ms until it
    // is stopped.
    m_pReopenTimer = new QTimer(this);
    m_pReopenTimer->setInterval(kReopenPeriodMs);
    connect(m_pReopenTimer, &QTimer::timeout, this, &QRealMonitorWnd::OnReqstVideoTimeout);

    QIniSettings ini(QAppPaths::SettingsFile());
    m_bManualRecordEnabled = ini.ReadBool("ManualRecord_Enable", "enable", true);

    // Without a given button manager none is made here; a later InstallBtnMgr(nullptr) then
    // creates the default one.
    if (pBtnMgr != nullptr)
        InstallBtnMgr(pBtnMgr);
}

// The constructor installs no button bar when given none, so the default one is installed here
// before its buttons are hidden. The caller gets the grid through its preview interface, and
// pParent owns it as a Qt child.
ILivePreviewGrid* QRealMonitorWnd::CreatePreview(QWidget* pParent)
{
    auto* pWnd = new QRealMonitorWnd(pParent);
    pWnd->setWindowFlags(Qt::Widget);
    pWnd->InstallBtnMgr(nullptr);
    // Hides every button numbered after the close button, so a button added later in that range is
    // hidden in previews as well.
    if (auto* pBar = qobject_cast<QRealMonitorWndBtnMgr*>(pWnd->BtnMgr()))
        for (int n = QRealMonitorWndBtnMgr::BtnClose + 1; n < QRealMonitorWndBtnMgr::BtnCount; ++n)
            pBar->ShowBtn(n, false);
    return pWnd;
}

// Repeats the unregistering of UnInit for a grid that is destroyed without it. Callbacks must end
// before the records and surfaces they would reach are gone.
QRealMonitorWnd::~QRealMonitorWnd()
{
    RegisterPortEvent(false);
    RegisterFormatNotice(false);
    FreeUsedLastFramePics();
    DetachSdk();
    m_pSecondTimer->stop();
    StopReopenTimer();
    // Unregistered from the player before the surfaces go with the grid.
    const QMap<QWidget*, QCellVideoSurface*> surfaces = m_surfaces;
    // Each drawing component removes itself from m_surfaces when destroyed. Deleting from a
    // separate copy, with the member already emptied, keeps the loop from walking a map that
    // changes under it.
    m_surfaces.clear();
    qDeleteAll(surfaces);
    DestroyWndInfos();
    delete m_pZoomMgr;
    m_pZoomMgr = nullptr;
}

// Accepts 1 to 64 cells; anything else returns -1 and leaves the present records as they are.
int QRealMonitorWnd::InitWndCount(int n)
{
    if (n < 1 || n > kMaxWnd)
        return -1;
    CreateWndInfos(n);
    ResetWndPicture(0, true);
    return 0;
}

// Both components are required, and nothing is changed when one is missing. A further call hands
// the new components to the helpers but reuses the listener, so its signals are not connected
// twice.
int QRealMonitorWnd::SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    if (pStream == nullptr || pRender == nullptr)
        return RealMonitorWndResult::kMissing;
    m_pZoomMgr->SetRender(pRender);
    if (m_pColorAdjust != nullptr)
        m_pColorAdjust->SetRender(pRender);
    m_pStream = pStream;
    m_pRender = pRender;
    // Sends on the pre-record time held so far (15 seconds unless changed), because
    // SetPlaybackTime only stores it while there is no render component.
    SetPlaybackTime(m_nPlaybackTime);
    RegisterPortEvent(m_byKeepLastFrame != 0);
    RegisterFormatNotice(true);
    if (m_pListener == nullptr) {
        m_pListener = new QRealStreamListener(this);
        // The component reports on its own thread: the listener lives here, so
        // its signals arrive queued, and at once when emitted on this thread.
        connect(m_pListener, &QRealStreamListener::SgnGetStreamResult, this,
                &QRealMonitorWnd::OnGetStreamResult);
        connect(m_pListener, &QRealStreamListener::SgnReGetStreamResult, this,
                &QRealMonitorWnd::OnReGetStreamResult);
        connect(m_pListener, &QRealStreamListener::SgnFirstStreamOccur, this,
                &QRealMonitorWnd::OnFirstStreamOccur);
        connect(m_pListener, &QRealStreamListener::SgnCloseStreamResult, this,
                &QRealMonitorWnd::OnCloseStreamResult, Qt::QueuedConnection);
        connect(m_pListener, &QRealStreamListener::SgnStreamRunState, this,
                &QRealMonitorWnd::OnStreamRunState, Qt::QueuedConnection);
        connect(m_pListener, &QRealStreamListener::SgnStreamTimeOut, this, &QRealMonitorWnd::OnStreamTimeOut,
                Qt::QueuedConnection);
        connect(m_pListener, &QRealStreamListener::SgnVideoLockResult, this,
                &QRealMonitorWnd::OnVideoLockResult, Qt::QueuedConnection);
        connect(m_pListener, &QRealStreamListener::SgnVideoLockedNotify, this,
                &QRealMonitorWnd::OnVideoLockedNotify, Qt::QueuedConnection);
    }
    m_pStream->AddListen(m_pListener, m_nCallerKey);
    if (m_pLocalRecord != nullptr)
        m_pLocalRecord->SetRealStreamComponent(m_pStream);
    if (auto* pAction = qobject_cast<QRMRClickAction*>(RClickAction()))
        pAction->SetRender(pRender);
    return 0;
}

// The operation log is stored only after the other two pass the check, so a refused call leaves
// the previous log in place.
int QRealMonitorWnd::SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                            IOprLogHandleComponent* pOprLog)
{
    if (pStream == nullptr || pRender == nullptr)
        return RealMonitorWndResult::kMissing;
    m_pOprLog = pOprLog;
    return SetRealStreamComponent(pStream, pRender);
}

int QRealMonitorWnd::SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    if (pDeviceInfo == nullptr)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    if (auto* pAction = qobject_cast<QRMRClickAction*>(RClickAction()))
        pAction->SetComponent(pDeviceInfo);
    return 0;
}

int QRealMonitorWnd::SetSnapPicture(QSnapPic* pSnap)
{
    if (pSnap == nullptr)
        return -1;
    // Drops the connections of the previous writer first, so its late results raise no notices
    // here. Setting the same writer again disconnects and reconnects it, which leaves one
    // connection for each signal.
    if (m_pSnap != nullptr)
        disconnect(m_pSnap, nullptr, this, nullptr);
    m_pSnap = pSnap;
    connect(pSnap, &QSnapPic::sgnPictureSaved, this, &QRealMonitorWnd::OnPictureSaved, Qt::UniqueConnection);
    connect(pSnap, &QSnapPic::sgnPictureFailed, this, &QRealMonitorWnd::OnPictureFailed,
            Qt::UniqueConnection);
    return 0;
}

void QRealMonitorWnd::OnPictureSaved(QString strFile)
{
    emit sgnshowNotify(QSnapPic::SavedText(strFile));
}

void QRealMonitorWnd::OnPictureFailed(QString strChannelId, QString strReason)
{
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "snapshot of %s failed",
            strChannelId.toUtf8().constData());
    emit sgnshowNotify(strReason);
}

int QRealMonitorWnd::SetStreamParam(int nValue)
{
    if (m_pStream == nullptr)
        return RealMonitorWndResult::kMissing;
    return m_pStream->SetDefaultMediaTran(nValue, 3);
}

void QRealMonitorWnd::SetPlaybackTime(int nSeconds)
{
    m_nPlaybackTime = nSeconds;
    if (m_pRender != nullptr)
        m_pRender->SetPreRecordTime(nSeconds);
}

// The value is kept even without a render component, in which case no port is touched. Otherwise
// it is applied at once to open cells with delay index 1; cells with another index keep their
// delay. A negative value returns -1 and changes nothing.
int QRealMonitorWnd::SetDelayTime(int nMs)
{
    if (nMs < 0)
        return -1;
    m_nDelayValue = nMs;
    if (m_pRender == nullptr)
        return 0;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        // Stops at the first index without a record, taking the records to be numbered without
        // gaps from 0.
        if (pInfo == nullptr)
            break;
        // The render's delay time is the window nMs..2*nMs; a port that refuses it leaves the others.
        if (pInfo->nVideoState != Grid::OpenVideo_None && pInfo->nDelayIndex == 1 &&
            m_pRender->SetDelayTime(pInfo->nPort, nMs) != 0)
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "Change delay time failed! ");
    }
    return 0;
}

void QRealMonitorWnd::SetRecordPath(const QString& strPath)
{
    if (!strPath.isEmpty())
        m_strRecordPath = strPath;
}

// The order matters: closing videos needs the stream and render components, and the listener has
// to be removed through the stream component, so the pointers are cleared last. The components are
// only forgotten here, not deleted.
void QRealMonitorWnd::UnInit()
{
    if (m_pStream != nullptr && m_pRender != nullptr)
        CloseAllVideo(0);
    if (m_pStream != nullptr && m_pListener != nullptr)
        m_pStream->DeleteListen(m_pListener, -1);
    StopReopenTimer();
    RegisterPortEvent(false);
    RegisterFormatNotice(false);
    FreeUsedLastFramePics();
    DetachSdk();
    if (m_pColorAdjust != nullptr) {
        m_pColorAdjust->ClearRender();
        // The panel is a child widget and goes with the window; clearing the pointer makes later
        // clicks skip it and ShowVideoAdjust return -1.
        m_pColorAdjust = nullptr;
    }
    m_marks1.clear();
    m_marks2.clear();
    m_pIvsDraw = nullptr;
    m_pStream = nullptr;
    m_pRender = nullptr;
    m_pDeviceInfo = nullptr;
    m_pTask = nullptr;
    m_pPtz = nullptr;
    m_pOprLog = nullptr;
    m_pSnap = nullptr;
}

// The one place where a cell number becomes a record. Numbers outside 0..63 give null, so callers
// may pass a focus or hover result of -1 and need only check the pointer.
Grid::WndInfo* QRealMonitorWnd::Record(int n) const
{
    if (n < 0 || n >= kMaxWnd)
        return nullptr;
    return static_cast<Grid::WndInfo*>(GetWndInfoPtr(n));
}

bool QRealMonitorWnd::CopyCell(int n, Grid::WndInfo& out) const
{
    Grid::WndInfo* pInfo = Record(n);
    if (pInfo == nullptr)
        return false;
    out = *pInfo;
    return true;
}

// Session 0 matches nothing, otherwise a search for it would return the first cell whose session
// field is 0.
Grid::WndInfo* QRealMonitorWnd::FindWndInfoBySession(int nSession) const
{
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nSession == nSession && nSession != 0)
            return pInfo;
    }
    return nullptr;
}

// The base grid holds its records as BaseWndInfo. The static casts in Record, DeleteWndInfo and
// CopyWndInfo are valid only because each record is made here as a Grid::WndInfo.
BaseWndInfo* QRealMonitorWnd::CreateWndInfo()
{
    return new Grid::WndInfo();
}

int QRealMonitorWnd::DeleteWndInfo(BaseWndInfo* pInfo)
{
    if (pInfo == nullptr)
        return -1;
    delete static_cast<Grid::WndInfo*>(pInfo);
    return 0;
}

int QRealMonitorWnd::CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc)
{
    if (pDest == nullptr || pSrc == nullptr)
        return -1;
    static_cast<Grid::WndInfo*>(pDest)->CopyFrom(*static_cast<const Grid::WndInfo*>(pSrc));
    return 0;
}

int QRealMonitorWnd::SetWndInfo(int n, const Grid::WndInfo* pInfo)
{
    if (pInfo == nullptr || n >= kMaxWnd || n < 0)
        return -1;
    Grid::WndInfo* pCell = Record(n);
    if (pCell == nullptr)
        return RealMonitorWndResult::kMissing;
    pCell->CopyFrom(*pInfo);
    return 0;
}

// Uses the given object when it is of the expected class and otherwise makes a new one owned by
// this window. The device component may still be null at this point; SetDeviceInfoComponent and
// SetRealStreamComponent pass theirs on when they arrive later.
void QRealMonitorWnd::InstallRClickAction(QObject* pAction)
{
    auto* pMine = qobject_cast<QRMRClickAction*>(pAction);
    if (pMine == nullptr)
        pMine = new QRMRClickAction(this);
    pMine->SetWnd(this);
    pMine->SetManualRecordEnabled(m_bManualRecordEnabled);
    pMine->SetComponent(m_pDeviceInfo);
    if (m_pRender != nullptr)
        pMine->SetRender(m_pRender);
    SetRClickActionObject(pMine);
}

void QRealMonitorWnd::InstallBtnMgr(QObject* pBar)
{
    // A null argument asks for the default bar, so it must not replace one that is already
    // installed. An actual object does replace it.
    if (BtnMgr() != nullptr && pBar == nullptr)
        return;
    auto* pMine = qobject_cast<QRealMonitorWndBtnMgr*>(pBar);
    if (pMine == nullptr)
        pMine = new QRealMonitorWndBtnMgr(this);
    pMine->SetWnd(this);
    SetBtnMgrObject(pMine);
    SmartWnd()->SetTopBarWnd(pMine);
}

void QRealMonitorWnd::OnWndMouseWheel(int nWndIndex, int nDelta)
{
    Grid::WndInfo* pInfo = Record(nWndIndex);
    if (pInfo == nullptr || pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return;
    // No wheel zoom while the fish-eye view is on in a cell whose lowest capability bit is set. A
    // capability of 2 has that bit clear, so such a cell still zooms.
    if (pInfo->byFisheyeOn != 0 && (pInfo->nCapability & 1) != 0)
        return;
    m_pZoomMgr->Zoom(GetWndHwnd(nWndIndex), nDelta > 0);
}

// Swaps two cells by exchanging the contents of their records, not the records themselves, so each
// record stays at its grid position. After a drag from 2 to 5, record 5 holds what cell 2 showed,
// carries index 5, and cell 5 is selected, so the selection follows the dragged video. Nothing
// happens while a tour or plan runs.
void QRealMonitorWnd::OnWndOrderChanged(int nSrcWnd, int nDestWnd)
{
    if (m_byTourRunning != 0 || m_byPlanRunning != 0 || nSrcWnd == nDestWnd)
        return;
    Grid::WndInfo* pA = Record(nSrcWnd);
    Grid::WndInfo* pB = Record(nDestWnd);
    if (pA == nullptr || pB == nullptr)
        return;
    SmartWnd()->SwapWnd(nSrcWnd, nDestWnd);
    // Taken out of the zoom manager while the records still hold their old surfaces; after the
    // exchange below these handles would no longer match.
    m_pZoomMgr->RemoveWnd(pA->hWnd);
    m_pZoomMgr->RemoveWnd(pB->hWnd);
    Grid::WndInfo temp;
    temp.CopyFrom(*pA);
    pA->CopyFrom(*pB);
    pB->CopyFrom(temp);
    pA->nWndIndex = nSrcWnd;
    pB->nWndIndex = nDestWnd;
    // The surfaces moved with their cells: each record takes the one now at its place.
    pA->hWnd = pA->nVideoState != Grid::OpenVideo_None ? GetWndHwnd(nSrcWnd) : nullptr;
    pB->hWnd = pB->nVideoState != Grid::OpenVideo_None ? GetWndHwnd(nDestWnd) : nullptr;
    std::swap(m_cellInfoText[nSrcWnd], m_cellInfoText[nDestWnd]);
    SelectWnd(nDestWnd);
    if (QWidget* pSurface = GetWndHwnd(nSrcWnd))
        pSurface->update();
    // Registers zoom again with the new pairing of surface and port, only for cells whose video is
    // fully open.
    for (Grid::WndInfo* pInfo : {pA, pB}) {
        if (pInfo->nVideoState == Grid::OpenVideo_Result_Complete && pInfo->hWnd != nullptr)
            m_pZoomMgr->AddWnd(pInfo->hWnd, pInfo->nPort);
    }
}

// Directions are 0 up, 1 down, 2 left and 3 right. In a grid of 9 with cell 4 focused the root is
// 3, giving targets 1, 7, 3 and 5. Left and right just step the number, so left from cell 3
// selects cell 2 at the end of the row above.
int QRealMonitorWnd::MoveSelection(int nDirection)
{
    const int nFocus = SmartWnd()->GetFocusWnd();
    if (nFocus < 0)
        return -1;
    const int nCount = GetSplitType();
    const int nRoot = int(std::lround(std::sqrt(double(nCount))));
    // Up and down need equal rows and columns. For 6 cells the root rounds to 2 and 2 * 2 is not
    // 6, so those directions yield -1 and the selection stays.
    const bool bSquare = nRoot * nRoot == nCount;
    int nTarget = -1;
    switch (nDirection) {
        case 0:
            nTarget = bSquare ? nFocus - nRoot : -1;
            break;
        case 1:
            nTarget = bSquare ? nFocus + nRoot : -1;
            break;
        case 2:
            nTarget = nFocus - 1;
            break;
        case 3:
            nTarget = nFocus + 1;
            break;
        default:
            return -1;
    }
    // A step off the grid counts as handled: it returns 0 and leaves the focus alone. Only an
    // unknown direction or a missing focus returns -1.
    if (nTarget < 0 || nTarget >= nCount)
        return 0;
    SelectWnd(nTarget);
    return 0;
}

void QRealMonitorWnd::OnVideoWndClick(int n, int, int)
{
    if (m_pColorAdjust != nullptr)
        m_pColorAdjust->AttachToWnd(this, 0);
    emit sgnSelectWndChanged(n);
    // This is the one-argument signal declared in this class, which hides the base signal of the
    // same name that calls this slot, so the emit does not lead back here.
    emit sgnWndClick(n);
}

int QRealMonitorWnd::ShowVideoAdjust()
{
    if (m_pColorAdjust == nullptr)
        return -1;
    // The panel is a child widget; the dialog flag turns it into a window of its own. Changing
    // window flags hides a widget, so show() has to follow.
    m_pColorAdjust->setWindowFlags(m_pColorAdjust->windowFlags() | Qt::Dialog);
    m_pColorAdjust->AttachToWnd(this, 0);
    m_pColorAdjust->show();
    m_pColorAdjust->activateWindow();
    return 0;
}

// Appends to the caller's list without clearing it, and the repeat check also covers ids already
// there. With cells playing A, B and A, an empty list becomes A, B without repeats and A, B, A
// with them. Cells opened by preview are left out.
void QRealMonitorWnd::GetPlayingChannels(std::vector<std::string>& channels, bool bWithRepeats) const
{
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr || pInfo->nVideoState != Grid::OpenVideo_Result_Complete ||
            pInfo->nByPreview != 0)
            continue;
        const std::string strId = pInfo->strChannelId.toStdString();
        if (!bWithRepeats && std::find(channels.begin(), channels.end(), strId) != channels.end())
            continue;
        channels.push_back(strId);
    }
}

int QRealMonitorWnd::CapturePicture(int nWnd)
{
    return Capture(nWnd, false);
}

int QRealMonitorWnd::ContinueCapturePicture(int nWnd)
{
    return Capture(nWnd, true);
}

// Takes -1 as the cell under the mouse. A single picture also selects the cell, while a series
// leaves the selection alone. Cells that are empty or failed to open return -1.
int QRealMonitorWnd::Capture(int nWnd, bool bSeries)
{
    if (nWnd == -1)
        nWnd = SmartWnd()->GetHoverWnd();
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState == Grid::OpenVideo_None || pInfo->nVideoState == Grid::OpenVideo_Result_Failed)
        return -1;
    if (!bSeries)
        SelectWnd(nWnd);
    if (m_pSnap == nullptr)
        return RealMonitorWndResult::kMissing;
    CapturePicInfo info;
    info.strChannelId = pInfo->strChannelId;
    // Without a device component the request goes out with only the channel id. With one, both
    // lookups must succeed, or no picture is taken.
    if (m_pDeviceInfo != nullptr) {
        ChannelInfo channel;
        DeviceInfo device;
        const std::string strId = pInfo->strChannelId.toStdString();
        if (m_pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel) != 0 ||
            m_pDeviceInfo->GetDeviceInfoByChnlId(strId.c_str(), device) != 0)
            return -1;
        info.strDeviceId = QString::fromStdString(device.m_strId);
        info.strDeviceName = QString::fromStdString(device.m_strName);
        info.strChannelName = QString::fromStdString(channel.m_strName);
        info.nDeviceType = device.m_nDevType;
    }
    // The picture arrives later; the request's number only says it was taken up.
    const int nResult =
        bSeries ? m_pSnap->MultiSnapPic(info, pInfo->nPort) : m_pSnap->SavePicInfo(info, pInfo->nPort);
    return nResult >= 0 ? 0 : -1;
}

// Drawing components are kept by surface widget and not by cell number, so they stay right when a
// swap moves the surfaces between cells.
QCellVideoSurface* QRealMonitorWnd::CellSurface(int n)
{
    QWidget* pSurface = GetWndHwnd(n);
    if (pSurface == nullptr)
        return nullptr;
    auto it = m_surfaces.find(pSurface);
    if (it != m_surfaces.end())
        return it.value();
    auto* pCell = new QCellVideoSurface(pSurface);
    m_surfaces.insert(pSurface, pCell);
    // Removes the entry when the component is destroyed by other means, for instance along with
    // its surface, so that the map never returns a dead pointer.
    connect(pCell, &QObject::destroyed, this, [this, pSurface] { m_surfaces.remove(pSurface); });
    return pCell;
}

QString QRealMonitorWnd::CellTitle(int n) const
{
    QSmartPlayMgr* pCell = SmartWnd()->Cell(n);
    if (pCell == nullptr || pCell->MainVideo() == nullptr)
        return QString();
    return pCell->MainVideo()->GetText();
}

// Refuses every close request, so the grid goes away only when its owner hides or destroys it.
void QRealMonitorWnd::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
}

void QRealMonitorWnd::OnTimerOut()
{
    RefreshHoverText();
    CheckInstantEnds();
    UpdateInstantPlaybackBar(m_nHoverWnd);
    // The bit rate is known only after a second of data: a text still empty at the first frame follows.
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nVideoState == Grid::OpenVideo_Result_Complete &&
            m_cellInfoText.value(i).isEmpty())
            SetInfoText(pInfo, true);
    }
}

bool QRealMonitorWnd::ReopenTimerActive() const
{
    return m_pReopenTimer->isActive();
}

// Leaves a running timer alone, since starting it again would begin a new 5-second wait and
// repeated failures could keep putting off the retry.
void QRealMonitorWnd::StartReopenTimer()
{
    if (!m_pReopenTimer->isActive()) {
        m_pReopenTimer->start();
        m_nReopenTimerId = m_pReopenTimer->timerId();
    }
}

void QRealMonitorWnd::StopReopenTimer()
{
    m_pReopenTimer->stop();
    m_nReopenTimerId = -1;
}

}  // namespace GXM

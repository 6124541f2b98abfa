// The stream lifecycle of the live grid's cells: opening, the component's
// results, texts, reopening and closing.
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "client/media/RenderMsg.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QBtnMgr.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/CChannelRightFilter.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

#include <QMetaObject>
#include <QTimer>

namespace GXM {

namespace {

// Kind handed to WriteOprLog, where 1 selects category 3.
const int kOprLogVideo = 1;
// The SDK's result for an RTSP answer outside 2xx is this plus the status.
const int kRtspStatusBase = 1003000;

}  // namespace

// Gives the sentence a cell shows for a result code. nKind matters only for code 0, where it
// selects the wording of a success; 1 gives an empty text. Codes above 1003000 and below 1004000
// carry an RTSP status: 1003404 becomes 404 and thus "stream not found". Any other unlisted code
// gets the general failure text.
QString QRealMonitorWnd::GetErrorText(int nCode, int nKind)
{
    if (nCode == 0) {
        switch (nKind) {
            case 0:
                return tr("waitting for video");
            case 1:
                return QString();
            case 2:
                return tr("video reconnect successfull");
            default:
                return tr("video open  successfull");
        }
    }
    QString strText;
    switch (nCode) {
        case 1:
        case 2:
            strText = tr("Client Exception");
            break;
        case 3:
        case 11:
        case 12:
        case 13:
        case 14:
            strText = tr("Server Exception");
            break;
        case 4:
            strText = tr("Already login");
            break;
        case 5:
            strText = tr("Already logout");
            break;
        case 6:
            strText = tr("Fail to parse protocol");
            break;
        case 7:
            strText = tr("No device right");
            break;
        case 8:
            strText = tr("Unknow Device");
            break;
        case 9:
            strText = tr("Unknow Channel");
            break;
        case 10:
            strText = tr("Device is offline");
            break;
        case 15:
            strText = tr("Command has been canceled");
            break;
        case 16:
            strText = tr("Unknow Session");
            break;
        case 1000555:
            strText = tr("video has been locked");
            break;
        default:
            // A request the media server refused: its reason says more than a number.
            if (nCode > kRtspStatusBase && nCode < kRtspStatusBase + 1000)
                return RtspRefusalText(nCode - kRtspStatusBase);
            strText = tr("Fail to open video");
            break;
    }
    // The cell shows the sentence; the code is for the log.
    return strText;
}

// Expects the bare status, with kRtspStatusBase already taken off. A status without its own
// wording is shown as a number: 415 gives "The server refused the video: status 415."
QString QRealMonitorWnd::RtspRefusalText(int nStatus)
{
    // Short enough for a cell; the status itself goes to the log.
    QString strReason;
    switch (nStatus) {
        case 400:
            strReason = tr("bad request");
            break;
        case 401:
        case 403:
            strReason = tr("access denied");
            break;
        case 404:
            strReason = tr("stream not found");
            break;
        case 453:
            strReason = tr("not enough bandwidth");
            break;
        case 454:
            strReason = tr("session not found");
            break;
        case 459:
        case 460:
            strReason = tr("tracks need their own set-up");
            break;
        case 461:
            strReason = tr("unsupported transport; switch TCP/UDP");
            break;
        case 500:
        case 503:
            strReason = tr("server fault or busy");
            break;
        default:
            strReason = tr("status %1").arg(nStatus);
            break;
    }
    return tr("The server refused the video: %1.").arg(strReason);
}

// Static callback of the renderer, with the window as pUser. It filters the data notices and posts
// them to the GUI thread. The port is captured by value, so the posted call no longer needs the
// message.
int QRealMonitorWnd::FormatNoticeCallBack(int, const RenderMsg* pEvent, void* pUser)
{
    auto* pWnd = static_cast<QRealMonitorWnd*>(pUser);
    if (pEvent == nullptr || pWnd == nullptr)
        return -1;
    // Both kind and type must match before the cast to DataNotifyMsg below; other messages are
    // passed over with 0.
    if (pEvent->nKind != RenderMsg::kNotice || pEvent->nType != RenderMsg::kDataNotify)
        return 0;
    // The cells change on the GUI thread; the window lets go of the callback before it goes.
    const int nPort = pEvent->nPort;
    switch (static_cast<const DataNotifyMsg*>(pEvent)->nNotice) {
        case DataNotifyMsg::kUnsupportedFormat:
            QMetaObject::invokeMethod(
                pWnd, [pWnd, nPort] { pWnd->OnUnsupportedFormat(nPort); }, Qt::QueuedConnection);
            break;
        case DataNotifyMsg::kNoVideo:
            QMetaObject::invokeMethod(
                pWnd, [pWnd, nPort] { pWnd->OnNoVideo(nPort); }, Qt::QueuedConnection);
            break;
        default:
            break;
    }
    return 0;
}

void QRealMonitorWnd::RegisterFormatNotice(bool bOn)
{
    ListenToRender(bOn, &QRealMonitorWnd::FormatNoticeCallBack, m_pFormatRender);
}

void QRealMonitorWnd::OnUnsupportedFormat(int nPort)
{
    ShowStreamNotice(nPort, tr("This camera's video format is not supported."),
                     "is in a format the player cannot show");
}

void QRealMonitorWnd::OnNoVideo(int nPort)
{
    ShowStreamNotice(nPort, tr("This camera sends no video."), "has brought data and no picture");
}

// Shows a notice about a port's stream on the cell that uses it. The notice was posted, so the
// cell may have closed meanwhile; then no open cell has the port and nothing happens. The nPort >
// 0 condition keeps a portless cell, whose port is 0, from matching.
void QRealMonitorWnd::ShowStreamNotice(int nPort, const QString& strText, const char* pszLog)
{
    Grid::WndInfo* pInfo = nullptr;
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd && nPort > 0 && pInfo == nullptr; ++i) {
        Grid::WndInfo* pCell = Record(i);
        if (pCell != nullptr && pCell->nPort == nPort && pCell->nVideoState != Grid::OpenVideo_None)
            pInfo = pCell;
    }
    if (pInfo == nullptr)
        return;
    // Remembered so that OnDealWithFirstStreamOccur does not wipe the text when it is handled
    // after the notice. OpenCellPort removes the port again when it is opened anew.
    m_unsupportedPorts.insert(nPort);
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "cell %d: the stream of %s %s", pInfo->nWndIndex,
            pInfo->strChannelId.toUtf8().constData(), pszLog);
    // With texts switched off the title is emptied rather than left, so that no "video
    // requesting..." stays behind.
    SetTitle(pInfo->nWndIndex, m_byShowTexts != 0 ? strText : QString());
}

// The last picture is held only between the steps of a running tour or plan, and only with the
// option on. Opening and closing both ask here, so they agree on whether the old picture stays.
bool QRealMonitorWnd::KeepLastFrameNow() const
{
    return (m_byTourRunning != 0 || m_byPlanRunning != 0) && m_byKeepLastFrame != 0;
}

// Converts the 1-based delay level into a 0-based index: level 3 gives 2, and a level below 1
// gives 0. A level above 4 has no index of its own, so the cell keeps its current one.
int QRealMonitorWnd::DelayIndexForLevel(int nCurrent) const
{
    if (m_nDelayLevel >= 1 && m_nDelayLevel <= 4)
        return m_nDelayLevel - 1;
    if (m_nDelayLevel < 1)
        return 0;
    return nCurrent;
}

// Sets the title and asks the cell's surface for a repaint. SmartWnd() must exist; the surface may
// be missing.
void QRealMonitorWnd::SetTitle(int n, const QString& strText)
{
    SmartWnd()->SetWndTitle(n, strText);
    if (QWidget* pSurface = GetWndHwnd(n))
        pSurface->update();
}

// Surfaces are looked up by their widget; a cell without a registered one is passed over.
void QRealMonitorWnd::ClearCellPicture(int n)
{
    QWidget* pSurface = GetWndHwnd(n);
    auto it = m_surfaces.find(pSurface);
    if (it != m_surfaces.end())
        it.value()->Clear();
}

// Fills in the channel's name and index for the cell. When the lookup fails, both fields keep what
// they had.
void QRealMonitorWnd::ReadChannelRecord(Grid::WndInfo* pInfo)
{
    if (m_pDeviceInfo == nullptr)
        return;
    ChannelInfo channel;
    if (m_pDeviceInfo->GetChannelBaseInfo(pInfo->strChannelId.toStdString().c_str(), channel) == 0) {
        pInfo->strChannelText = QString::fromStdString(channel.m_strName);
        pInfo->nChannelValue = channel.m_nChannelIndex;
    }
}

// Falls back to type 1 when there is no device component or the channel is not found, so callers
// always get a usable type.
int QRealMonitorWnd::DeviceTypeOf(const QString& strChannelId) const
{
    if (m_pDeviceInfo == nullptr)
        return 1;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.toStdString().c_str(), device) != 0)
        return 1;
    return device.m_nDevType;
}

// Picks the cell for a new video and empties it: a given nWnd replaces the selected cell, a
// negative one keeps the selection. It returns null with the output arguments untouched when there
// is no usable cell. Both open methods start here, before any session is asked for.
Grid::WndInfo* QRealMonitorWnd::RequestCell(int nWnd, int* pCell, QWidget** phWnd)
{
    int nFocus = -1;
    QWidget* hWnd = nullptr;
    if (GetSelWndHandle(&nFocus, &hWnd) != 0)
        return nullptr;
    if (nWnd >= 0) {
        nFocus = nWnd;
        hWnd = GetWndHwnd(nWnd);
    }
    Grid::WndInfo* pInfo = Record(nFocus);
    if (hWnd == nullptr || pInfo == nullptr)
        return nullptr;
    // Closing resets the cell's record, channel id included. Code that reopens a cell must
    // therefore copy the channel id first; a reference into the record would be empty by the time
    // the stream is requested.
    if (pInfo->nVideoState != Grid::OpenVideo_None)
        CloseVideoByWnd(nFocus);
    pInfo->nVideoState = Grid::OpenVideo_Requested;
    *pCell = nFocus;
    *phWnd = hWnd;
    return pInfo;
}

// Opens a player port for a session already granted. A return of 0 means failure, and the session
// is then closed, so the caller has only to return.
int QRealMonitorWnd::OpenCellPort(int nCell, QWidget* hWnd, int nSession, int nProviderKind, bool bFlag)
{
    CellSurface(nCell)->Accept();
    int nPort = 0;
    if (m_pRender->OpenPort(nProviderKind, PlayWnd(hWnd), &nPort, bFlag) != 0) {
        // Nothing holds the granted session: give it back rather than leak it.
        m_pStream->CloseStream(nSession);
        return 0;
    }
    // Port numbers can come back for another stream; a notice remembered for the former one must
    // not hold on to the new title.
    m_unsupportedPorts.remove(nPort);
    return nPort;
}

// Writes the state of a freshly requested video into the record, once session and port are both
// known. Talk, sound and lock flags start at 0, and clearing nFailure takes the cell off the list
// that the reopen timer works through.
void QRealMonitorWnd::FillRequestedCell(Grid::WndInfo* pInfo, int nCell, QWidget* hWnd,
                                        const QString& strChannelId, int nStreamType, int nProviderKind,
                                        int nPort, int nSession)
{
    // The name is the current time down to milliseconds, with ".hav" for provider kind 2 and
    // ".zav" for the others.
    pInfo->strRecordFile = QNoDstDateTime::currentDateTime().toString("yyyy.MM.dd.hh.mm.ss.zzz") +
                           (nProviderKind == 2 ? ".hav" : ".zav");
    pInfo->nWndIndex = nCell;
    pInfo->nPlayerType = nProviderKind;
    pInfo->hWnd = hWnd;
    pInfo->strChannelId = strChannelId;
    pInfo->nStreamType = nStreamType;
    pInfo->nPort = nPort;
    pInfo->nSession = nSession;
    pInfo->byTalkOn = 0;
    pInfo->bySoundOn = 0;
    pInfo->byVideoLocked = 0;
    pInfo->nVideoState = Grid::OpenVideo_Requested;
    pInfo->nFailure = Grid::Failure_None;
}

// While the last frame is being kept, picture and title are left alone; OnDealWithFirstStreamOccur
// clears up once the new stream delivers.
void QRealMonitorWnd::ShowRequesting(int nCell, QWidget* hWnd)
{
    if (!KeepLastFrameNow()) {
        ResetWndPicture(nCell, false);
        SetTitle(nCell, tr("video requesting..."));
        SmartWnd()->ClearWndInfo(nCell, true);
    }
    hWnd->update();
}

// Starts a live video in a cell: take and empty the cell, check the right, get a session, open a
// port for it, then fill the record. A return of 0 means only that the request is under way; the
// outcome arrives in OnGetStreamResult and the first picture in OnFirstStreamOccur. Whatever ran
// in the cell is closed even if the right is then refused.
int QRealMonitorWnd::OpenVideo(const QString& strChannelId, int nStreamType, int nProviderKind, int nWnd,
                               bool bCheckRight)
{
    if (m_pStream == nullptr || m_pRender == nullptr)
        return RealMonitorWndResult::kMissing;
    int nFocus = -1;
    QWidget* hWnd = nullptr;
    Grid::WndInfo* pInfo = RequestCell(nWnd, &nFocus, &hWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    const std::string strId = strChannelId.toStdString();

    // The right counts as given when the caller does not want the check or there is no device
    // component to ask.
    const bool bRight = !(m_pDeviceInfo != nullptr && bCheckRight) ||
                        m_pDeviceInfo->IsRight(strId.c_str(), ChannelRight::kView, ChannelRight::kUnitVideo);
    // The refused cell still learns its channel and stream, so that it can show what it stands
    // for. nFailure stays at none, which keeps the reopen timer from asking again and again for a
    // video the user may not see.
    if (!bRight) {
        pInfo->nWndIndex = nFocus;
        pInfo->nPlayerType = nProviderKind;
        pInfo->hWnd = hWnd;
        pInfo->strChannelId = strChannelId;
        pInfo->nStreamType = nStreamType;
        pInfo->byTalkOn = 0;
        pInfo->bySoundOn = 0;
        pInfo->nDelayIndex = DelayIndexForLevel(pInfo->nDelayIndex);
        pInfo->nFailure = Grid::Failure_None;
        pInfo->byStreamFlag = m_byStreamFlag;
        ReadChannelRecord(pInfo);
        ResetWndPicture(nFocus, false);
        if (m_byShowTexts != 0)
            SetTitle(nFocus, tr("No device right"));
        return -1;
    }

    WriteOprLog(kOprLogVideo, strChannelId, QObject::tr("Open Video"));
    const int nDevType = DeviceTypeOf(strChannelId);
    // The stream feeds the renderer's data callback directly. The caller key comes back with the
    // results, and the handlers use it to drop those of other callers.
    const int nSession = m_pStream->GetStream(strId.c_str(), nStreamType, m_pRender->GetDataCallback(),
                                              m_pRender, m_nCallerKey, m_byStreamFlag != 0);
    if (nSession <= 0)
        return -1;
    const int nPort = OpenCellPort(nFocus, hWnd, nSession, nProviderKind, m_byStreamFlag != 0);
    if (nPort == 0)
        return -1;
    const int nDelayIndex = DelayIndexForLevel(pInfo->nDelayIndex);
    // The renderer counts levels from 0, so level 1 is passed as 0.
    m_pRender->SetDelayLevel(nPort, m_nDelayLevel - 1, m_nDelayValue);

    FillRequestedCell(pInfo, nFocus, hWnd, strChannelId, nStreamType, nProviderKind, nPort, nSession);
    AttachIvs(pInfo, nPort, nDevType);
    pInfo->nDelayIndex = nDelayIndex;
    pInfo->byStreamFlag = m_byStreamFlag;
    ReadChannelRecord(pInfo);
    // The number read from the camera's functions is assigned first and the single bits are added
    // after it; the other way round they would be lost. Example: a parsed value of 1 plus the PTZ
    // right gives 0x100001. The result handlers test bit 0x100000 to choose nFisheyeMode.
    EncChannelInfo camera;
    if (m_pDeviceInfo != nullptr && m_pDeviceInfo->GetChannelInfo(strId.c_str(), camera) == 0)
        pInfo->nCapability = wbl::DStr::atoi(camera.m_strCameraFunctions.c_str());
    if (m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->IsRight(strId.c_str(), ChannelRight::kPtz, ChannelRight::kUnitVideo))
        pInfo->nCapability |= 0x100000;
    if (nDevType == 12)
        pInfo->nCapability |= 2;
    ShowRequesting(nFocus, hWnd);
    ApplyChannelMarks(nFocus, strChannelId);
    return 0;
}

// Variant of OpenVideo for preview streams: it checks no right, writes no log entry and sets no
// delay level. The last parameter is not used.
int QRealMonitorWnd::OpenPreviewVideo(const QString& strChannelId, int nPreviewParam, int nStreamType,
                                      int nProviderKind, int nWnd, bool)
{
    if (m_pStream == nullptr || m_pRender == nullptr)
        return RealMonitorWndResult::kMissing;
    int nFocus = -1;
    QWidget* hWnd = nullptr;
    Grid::WndInfo* pInfo = RequestCell(nWnd, &nFocus, &hWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    const int nSession =
        m_pStream->GetStreamPreview(strChannelId.toStdString().c_str(), nStreamType, nPreviewParam,
                                    m_pRender->GetDataCallback(), m_pRender, m_nCallerKey, false);
    if (nSession <= 0)
        return -1;
    const int nPort = OpenCellPort(nFocus, hWnd, nSession, nProviderKind, false);
    if (nPort == 0)
        return -1;
    FillRequestedCell(pInfo, nFocus, hWnd, strChannelId, nStreamType, nProviderKind, nPort, nSession);
    if (m_pIvsDraw != nullptr)
        AttachIvs(pInfo, nPort, DeviceTypeOf(strChannelId));
    pInfo->nDelayIndex = 0;
    // The mark and the parameter are kept so that the reopening methods can tell a preview cell
    // and ask for the same stream again.
    pInfo->nByPreview = 1;
    pInfo->nPreviewParam = nPreviewParam;
    ShowRequesting(nFocus, hWnd);
    return 0;
}

// First half of handling an open's result: it updates the cell's state and then passes the result
// on by signal; titles and pictures are the business of OnDealWithStreamResult. Results with
// another caller's key are dropped. The last signal goes out even if no cell holds the session any
// more.
void QRealMonitorWnd::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nCallerKey)
        return;
    Grid::WndInfo* pInfo = FindWndInfoBySession(int(nSession));
    if (pInfo != nullptr) {
        if (nResult != 0) {
            pInfo->nFailure = Grid::Failure_RequestFailed;
            pInfo->nVideoState = Grid::OpenVideo_Result_Failed;
            pInfo->nFisheyeMode = 3;
            emit sgnRealStreamResult(pInfo->strChannelId, 1, nSession, nKey);
        } else {
            // The state only moves forward. If the first picture was reported before this result,
            // the cell is already at OpenVideo_Result_Complete and must not fall back.
            if (pInfo->nVideoState < Grid::OpenVideo_Result_Succeed)
                pInfo->nVideoState = Grid::OpenVideo_Result_Succeed;
            pInfo->nFisheyeMode = (pInfo->nCapability & 0x100000) != 0 ? 0 : 3;
            emit sgnRealStreamResult(pInfo->strChannelId, 0, nSession, nKey);
        }
    }
    emit sgnDealWithStreamResult(nResult, nSession, nKey);
}

// Second half, for what the user sees. It looks the cell up again by session, because the cell may
// have closed since the first half. A failure clears the cell, stops its recordings and starts the
// reopen timer; a success attaches the overlay and binds the session to the port.
void QRealMonitorWnd::OnDealWithStreamResult(int nResult, long nSession, long)
{
    Grid::WndInfo* pInfo = FindWndInfoBySession(int(nSession));
    if (pInfo == nullptr)
        return;
    const int n = pInfo->nWndIndex;
    if (nResult != 0) {
        ResetWndPicture(n, false);
        ClearCellPicture(n);
        pInfo->nFailure = Grid::Failure_OpenFailed;
        WBL_LOG("RealMonitor", wbl::DPrintLog::LEVEL_ERROR, "cell %d: the video did not open, code %d", n,
                nResult);
        SetTitle(n, m_byShowTexts != 0 ? GetErrorText(nResult, 0) : QString());
        // A pending switch between main and assist stream is answered once: the flag is cleared
        // before the notice goes out, so a later result does not repeat it.
        if (pInfo->nExchangePending != 0) {
            pInfo->nExchangePending = 0;
            if (pInfo->nStreamType == 1)
                emit sgnshowNotify(tr("Exchange Main Stream Failed"));
            else if (pInfo->nStreamType == 2)
                emit sgnshowNotify(tr("Exchange Assist Stream Failed"));
        }
        StopCellRecordings(pInfo);
        StartReopenTimer();
        return;
    }
    // The first picture may be reported ahead of the open's result: a cell that draws waits for nothing.
    const bool bDrawing = pInfo->nVideoState == Grid::OpenVideo_Result_Complete;
    SetTitle(n, KeepLastFrameNow() || bDrawing ? QString() : GetErrorText(0, 0));
    if (m_pIvsDraw != nullptr && m_pDeviceInfo != nullptr) {
        if (QWidget* hWnd = GetWndHwnd(n))
            pInfo->hWnd = hWnd;
        AttachIvs(pInfo, pInfo->nPort, DeviceTypeOf(pInfo->strChannelId));
        RequestIvsData(pInfo, pInfo->nSession);
    }
    // The lock mark is taken over only once the session is bound to its port.
    if (m_pRender->BindSession(pInfo->nPort, pInfo->nSession) == 0)
        UpdateLockFlag(pInfo);
}

// A lock applies to the channel, so a cell opened on a channel that another cell shows as locked
// takes over the mark. The flag is only ever set here, not cleared.
void QRealMonitorWnd::UpdateLockFlag(Grid::WndInfo* pInfo)
{
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pOther = Record(i);
        if (pOther != nullptr && pOther != pInfo && pOther->strChannelId == pInfo->strChannelId &&
            pOther->byVideoLocked != 0) {
            pInfo->byVideoLocked = 1;
            return;
        }
    }
}

// Records that the cell is drawing and clears its failure, which stops the reopen timer from
// treating it as failed. Both signals are sent whether or not a cell is found.
void QRealMonitorWnd::OnFirstStreamOccur(int nResult, long nSession, long nKey)
{
    if (nKey != m_nCallerKey)
        return;
    Grid::WndInfo* pInfo = FindWndInfoBySession(int(nSession));
    if (pInfo != nullptr && nResult == 0) {
        pInfo->nVideoState = Grid::OpenVideo_Result_Complete;
        pInfo->nFailure = Grid::Failure_None;
        pInfo->nFisheyeMode = (pInfo->nCapability & 0x100000) != 0 ? 0 : 3;
    }
    emit sgnDealWithFirstStreamOccur(nResult, nSession, nKey);
    emit sgnRealMonitorFirstStream(nResult, nSession, nKey);
}

// Finishes a cell once its stream brings a picture: zoom, recording mark, notices, title and info
// text. On an error result only the info text and the picture are reset.
void QRealMonitorWnd::OnDealWithFirstStreamOccur(int nResult, long nSession, long)
{
    Grid::WndInfo* pInfo = FindWndInfoBySession(int(nSession));
    if (pInfo == nullptr)
        return;
    const int n = pInfo->nWndIndex;
    if (nResult != 0) {
        SetInfoText(pInfo, false);
        ResetWndPicture(n, true);
        return;
    }
    // Any earlier entry for this window goes first, so that the zoom manager holds it once, with
    // the current port.
    m_pZoomMgr->RemoveWnd(pInfo->hWnd);
    m_pZoomMgr->AddWnd(pInfo->hWnd, pInfo->nPort);
    MarkPlatformRecord(pInfo);
    if (pInfo->nExchangePending != 0) {
        pInfo->nExchangePending = 0;
        if (pInfo->nStreamType == 1)
            emit sgnshowNotify(tr("Exchange Main Stream Succeed"));
        else if (pInfo->nStreamType == 2)
            emit sgnshowNotify(tr("Exchange Assist Stream Succeed"));
        else
            emit sgnshowNotify(tr("Exchange Third Stream Succeed"));
    }
    // A stream the player cannot show keeps saying so, whichever notice came first.
    if (m_byKeepLastFrame == 0 && !m_unsupportedPorts.contains(pInfo->nPort))
        SetTitle(n, QString());
    // During a tour or plan the old frame was left standing by ShowRequesting and CloseVideoByWnd;
    // this is the moment it makes way for the new picture.
    if (m_byTourRunning != 0 || m_byPlanRunning != 0) {
        if (m_byKeepLastFrame != 0)
            SmartWnd()->ClearWndInfo(n, false);
        else
            ResetWndPicture(n, false);
    }
    SetInfoText(pInfo, true);
    // A talk with the cell's device that runs already shows on the cell.
    if (m_pTalk != nullptr) {
        const std::string strTalking = m_pTalk->GetTalkCamID();
        if (!strTalking.empty() && CellOfDevice(pInfo, strTalking))
            pInfo->byTalkOn = 1;
    }
}

// Builds the line with stream name, bit rate and size, such as "Main Stream(2048kbps, 1920*1080)".
// The text stays empty until all three numbers are above 0; a rate of 0.9 kbps is cut to 0 and
// also counts as unknown. With bShow false the stored text is emptied.
void QRealMonitorWnd::SetInfoText(Grid::WndInfo* pInfo, bool bShow)
{
    QString strText;
    if (bShow && m_pRender != nullptr) {
        QString strName;
        switch (pInfo->nStreamType) {
            case 2:
                strName = tr("Assist Stream");
                break;
            case 3:
                strName = tr("Third Stream");
                break;
            default:
                strName = tr("Main Stream");
                break;
        }
        int w = 0;
        int h = 0;
        double kbps = 0;
        m_pRender->GetPictureSize(pInfo->nPort, &w, &h);
        m_pRender->GetBitRate(pInfo->nPort, &kbps);
        const int nKbps = int(kbps);
        if (w > 0 && h > 0 && nKbps > 0)
            strText = strName + QString("(%1kbps, %2*%3)").arg(nKbps).arg(w).arg(h);
    }
    m_cellInfoText[pInfo->nWndIndex] = strText;
    if (auto* pBar = qobject_cast<QRealMonitorWndBtnMgr*>(BtnMgr()))
        pBar->OnCellInfoChanged(pInfo->nWndIndex);
}

void QRealMonitorWnd::OnCloseStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nCallerKey)
        return;
    emit sgnRealMonitorCloseStream(nResult, nSession, nKey);
}

// Handles a session that has ended by itself. The player is stopped but its port stays open,
// because OnReGetStreamResult may bind a new session to it and play again. Recordings, talk and
// sound of the cell end here.
void QRealMonitorWnd::OnStreamRunState(int nState, long nSession, long)
{
    if (m_pRender == nullptr)
        return;
    Grid::WndInfo* pInfo = FindWndInfoBySession(int(nSession));
    if (pInfo == nullptr)
        return;
    const int n = pInfo->nWndIndex;
    m_pZoomMgr->RemoveWnd(pInfo->hWnd);
    // The instant port goes first, so that the cell's picture is cleared after it; the live port it
    // paused is let go, so that a session got again plays on it.
    const bool bInstantPort = pInfo->nInstantPort != 0;
    EndCellInstantPlayback(pInfo);
    if (bInstantPort)
        m_pRender->Resume(pInfo->nPort);
    if (m_byShowTexts != 0)
        SetTitle(n, tr("Session has been removed"));
    m_pRender->Stop(pInfo->nPort);
    ResetWndPicture(n, false);
    ClearCellPicture(n);
    if (pInfo->nVideoState != Grid::OpenVideo_None)
        pInfo->nVideoState = Grid::OpenVideo_Result_Failed;
    pInfo->nFisheyeMode = 3;
    StopCellRecordings(pInfo);
    // The flag is cleared first, so that ApplyTalkState receives a record that already says the
    // talk is off.
    if (pInfo->byTalkOn != 0) {
        pInfo->byTalkOn = 0;
        ApplyTalkState(pInfo);
    }
    if (pInfo->bySoundOn != 0) {
        m_pRender->CloseSound(pInfo->nPort, false);
        pInfo->bySoundOn = 0;
    }
    emit sgnOnStreamRunState(nState, nSession);
}

// Marks the cell as timed out and leaves the new attempt to the reopen timer. A cell without a
// channel gets no mark, as there would be nothing to reopen.
void QRealMonitorWnd::OnStreamTimeOut(long nSession, long nKey)
{
    if (nKey != m_nCallerKey)
        return;
    Grid::WndInfo* pInfo = FindWndInfoBySession(int(nSession));
    if (pInfo == nullptr)
        return;
    const int n = pInfo->nWndIndex;
    if (!pInfo->strChannelId.isEmpty())
        pInfo->nFailure = Grid::Failure_TimedOut;
    SetTitle(n, m_byShowTexts != 0 ? tr("requset timeout") : QString());
    ResetWndPicture(n, false);
    ClearCellPicture(n);
    StopCellRecordings(pInfo);
    StartReopenTimer();
}

// Follows the replacement of a lost session. A nonzero result finds the cell by the old session
// and moves renderer and record to the new number; result 0 expects the cell under the new number
// and starts playing. Example: (1, 5, 8) turns session 5 of a cell into 8, and a following (0, 5,
// 8) finds the cell by 8 and binds it.
void QRealMonitorWnd::OnReGetStreamResult(int nResult, long nOldSession, long nNewSession, long)
{
    if (m_pRender == nullptr || m_pStream == nullptr)
        return;
    if (nResult == 0) {
        Grid::WndInfo* pInfo = FindWndInfoBySession(int(nNewSession));
        if (pInfo == nullptr) {
            // No cell waits for this session any more, so it is closed instead of being left
            // running.
            m_pStream->CloseStream(int(nNewSession));
        } else {
            m_pRender->BindSession(pInfo->nPort, int(nNewSession));
            // The ended session stopped the port's player: it plays again for the new one.
            m_pRender->Play(pInfo->nPort);
            if (QCellVideoSurface* pSurface = CellSurface(pInfo->nWndIndex))
                pSurface->Accept();
            AttachIvs(pInfo, pInfo->nPort, DeviceTypeOf(pInfo->strChannelId));
            RequestIvsData(pInfo, int(nNewSession));
            UpdateLockFlag(pInfo);
        }
    } else {
        Grid::WndInfo* pInfo = FindWndInfoBySession(int(nOldSession));
        if (pInfo != nullptr) {
            // The renderer changes first. If it refuses, the record keeps the old session, so the
            // two do not disagree, and no signal is sent.
            if (m_pRender->ChangeSession(int(nOldSession), int(nNewSession)) != 0) {
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "OnReGetStreamResult: Fail to update session.");
                return;
            }
            pInfo->nSession = int(nNewSession);
        }
    }
    emit sgnOnReGetStreamResult(nResult, nOldSession, nNewSession);
}

// Any failure kind counts, Failure_ClosedForReopen included, provided the cell still knows its
// channel.
bool QRealMonitorWnd::NeedReopen() const
{
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && !pInfo->strChannelId.isEmpty() && pInfo->nFailure != Grid::Failure_None)
            return true;
    }
    return false;
}

// Tick of the reopen timer: tries again each failed cell whose device can be reached, and stops
// the timer when none is left. A cell whose device is offline keeps its failure, so the next tick
// looks at it again.
void QRealMonitorWnd::OnReqstVideoTimeout()
{
    if (m_pDeviceInfo == nullptr)
        return;
    if (!NeedReopen()) {
        StopReopenTimer();
        return;
    }
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr || pInfo->strChannelId.isEmpty() || pInfo->nFailure == Grid::Failure_None)
            continue;
        const std::string strId = pInfo->strChannelId.toStdString();
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfoByChnlId(strId.c_str(), device) != 0 || device.m_strId.empty())
            continue;
        int nStatus = 0;
        // States 0 and 2 are treated as offline, as is a failed query; any other state leads to a
        // new attempt.
        if (m_pDeviceInfo->GetDeviceState(device.m_strId.c_str(), nStatus) == 0 && nStatus != 0 &&
            nStatus != 2) {
            // Copies, because opening closes the cell if it is still in use, and that resets the
            // record these values come from.
            const QString strChannel = pInfo->strChannelId;
            const int nStream = pInfo->nStreamType;
            const int nKind = pInfo->nPlayerType;
            if (pInfo->nByPreview != 0)
                OpenPreviewVideo(strChannel, pInfo->nPreviewParam, nStream, nKind, i, false);
            else
                OpenVideo(strChannel, nStream, nKind, i, true);
        } else {
            ClearCellPicture(i);
            SetTitle(i, m_byShowTexts != 0 ? tr("Device is offline") : QString());
        }
    }
}

// The lock is held per channel, not per cell. With two open cells on one locked channel, closing
// the first finds the other and leaves the lock; closing the second releases it.
void QRealMonitorWnd::UnlockIfLastCell(Grid::WndInfo* pInfo)
{
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pOther = Record(i);
        if (pOther != nullptr && pOther != pInfo && pOther->strChannelId == pInfo->strChannelId &&
            pOther->nVideoState != Grid::OpenVideo_None)
            return;
    }
    m_pStream->LockVideo(pInfo->strChannelId.toStdString().c_str(), false);
}

// Releases all that hangs on a cell's port: lock, fisheye, recordings, talk, sound, instant
// playback, overlay and finally the port itself. The steps before ClosePort still use the port
// number, so it has to come after them. Closing the session and resetting the record are left to
// the caller, and m_pStream and m_pRender must be set.
void QRealMonitorWnd::ReleaseCellMedia(Grid::WndInfo* pInfo)
{
    if (pInfo->byVideoLocked != 0)
        UnlockIfLastCell(pInfo);
    if (pInfo->byFisheyeOn != 0) {
        m_pRender->StopFisheye(pInfo->nPort);
        pInfo->byFisheyeOn = 0;
        SetOneWndScale(pInfo->nWndIndex, -1);
    }
    StopCellRecordings(pInfo);
    if (pInfo->byTalkOn != 0) {
        pInfo->byTalkOn = 0;
        ApplyTalkState(pInfo);
    }
    int nSoundPort = 0;
    // Sound is closed only if it is playing on this very port, so closing one cell does not
    // silence another. The test against 0 keeps a cell without a port from matching a sound port
    // of 0.
    if (m_pRender->GetSoundPort(&nSoundPort) == 0 && nSoundPort == pInfo->nPort && pInfo->nPort != 0)
        m_pRender->CloseSound(pInfo->nPort, false);
    pInfo->bySoundOn = 0;
    EndCellInstantPlayback(pInfo);
    if (pInfo->nPort != 0) {
        // The overlay lets go of the port's player before the player goes.
        DetachIvs(pInfo->nPort);
        m_pRender->ClosePort(pInfo->nPort, false);
    }
    ClearCellMarks(pInfo->nWndIndex);
}

// Closes one cell and empties its record; -1 means the cell under the mouse. The record is reset
// last, since every step before it reads the window handle, session, port or channel from it.
// RequestCell relies on this to free a cell before reuse.
int QRealMonitorWnd::CloseVideoByWnd(int nWnd)
{
    if (m_pStream == nullptr || m_pRender == nullptr || m_pZoomMgr == nullptr || SmartWnd() == nullptr)
        return RealMonitorWndResult::kMissing;
    if (nWnd == -1)
        nWnd = SmartWnd()->GetHoverWnd();
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    m_pZoomMgr->RemoveWnd(pInfo->hWnd);
    // The last frame has to be asked for while the player exists; ReleaseCellMedia closes its
    // port.
    if (KeepLastFrameNow())
        RequestCellLastFrame(pInfo);
    if (pInfo->nSession > 0)
        m_pStream->CloseStream(pInfo->nSession);
    ReleaseCellMedia(pInfo);
    if (!KeepLastFrameNow()) {
        ResetWndPicture(nWnd, true);
        ClearCellPicture(nWnd);
        SetTitle(nWnd, QString());
    }
    // A copy, so that the name survives the reset below. The signal goes out before that reset,
    // and a directly connected receiver still finds the record filled.
    const QString strChannel = pInfo->strChannelId;
    SetInfoText(pInfo, false);
    emit sgnRealStreamCloseResult(strChannel, nWnd, 1);
    pInfo->ResetWndInfo();
    if (BtnMgr() != nullptr)
        BtnMgr()->hide();
    return 0;
}

// Closes every cell, and clears the title and picture of the idle ones too. With nKeepForReopen
// equal to 1, cells that were live remember their stream for ReOpenAllVideo; otherwise all records
// end up empty.
int QRealMonitorWnd::CloseAllVideo(int nKeepForReopen)
{
    if (m_pStream == nullptr || m_pRender == nullptr || m_pZoomMgr == nullptr)
        return RealMonitorWndResult::kMissing;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        const bool bLive = pInfo->nVideoState != Grid::OpenVideo_None && !pInfo->strChannelId.isEmpty();
        if (bLive) {
            m_pZoomMgr->RemoveWnd(pInfo->hWnd);
            if (pInfo->nSession > 0)
                m_pStream->CloseStream(pInfo->nSession);
            ReleaseCellMedia(pInfo);
        }
        SetTitle(i, QString());
        if (m_byKeepLastFrame != 0)
            SmartWnd()->ClearWndInfo(i, true);
        ResetWndPicture(i, true);
        ClearCellPicture(i);
        const QString strChannel = pInfo->strChannelId;
        SetInfoText(pInfo, false);
        emit sgnRealStreamCloseResult(strChannel, i, 1);
        // ResetWndInfo wipes the whole record, so what is needed to open the same stream again is
        // saved before and written back after it. Session and port are deliberately not among
        // these values: both have just been closed.
        if (bLive && nKeepForReopen == 1) {
            const int nStream = pInfo->nStreamType;
            const int nKind = pInfo->nPlayerType;
            const int nPreview = pInfo->nByPreview;
            const int nPreviewParam = pInfo->nPreviewParam;
            pInfo->ResetWndInfo();
            pInfo->strChannelId = strChannel;
            pInfo->nStreamType = nStream;
            pInfo->nPlayerType = nKind;
            pInfo->nByPreview = nPreview;
            pInfo->nPreviewParam = nPreviewParam;
            pInfo->nFailure = Grid::Failure_ClosedForReopen;
        } else {
            pInfo->ResetWndInfo();
        }
    }
    FreeUsedLastFramePics();
    return 0;
}

// Counterpart of CloseAllVideo(1): opens only the cells carrying Failure_ClosedForReopen, each in
// its old place. Cells that failed for other reasons are left to the timer or to
// ReOpenVideoOfDevice.
void QRealMonitorWnd::ReOpenAllVideo(bool bCheckRight)
{
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->strChannelId.isEmpty() || pInfo->nFailure != Grid::Failure_ClosedForReopen)
            continue;
        // The open methods take the id by reference, and this copy stays valid whatever happens to
        // the record.
        const QString strChannel = pInfo->strChannelId;
        if (pInfo->nByPreview != 0)
            OpenPreviewVideo(strChannel, pInfo->nPreviewParam, pInfo->nStreamType, pInfo->nPlayerType, i,
                             false);
        else
            OpenVideo(strChannel, pInfo->nStreamType, pInfo->nPlayerType, i, bCheckRight);
    }
}

// Closes the cells whose channel belongs to the device. Reason 1 means the device is gone for
// good, and the record is emptied; reason 0 means it is offline, and the stream's details are kept
// for ReOpenVideoOfDevice.
int QRealMonitorWnd::CloseVideoOfDevice(const char* pszDeviceId, int nReason)
{
    if (m_pStream == nullptr || m_pRender == nullptr || m_pDeviceInfo == nullptr || pszDeviceId == nullptr)
        return RealMonitorWndResult::kMissing;
    const std::string strDevice = pszDeviceId;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->strChannelId.isEmpty())
            continue;
        std::string strOwner;
        GetDevIdFromChnlId(pInfo->strChannelId.toStdString(), strOwner);
        if (strOwner != strDevice)
            continue;
        m_pZoomMgr->RemoveWnd(pInfo->hWnd);
        if (pInfo->nSession > 0)
            m_pStream->CloseStream(pInfo->nSession);
        ReleaseCellMedia(pInfo);
        ClearCellPicture(i);
        QString strText;
        const QString strChannel = pInfo->strChannelId;
        if (nReason == 1) {
            strText = tr("Device has been removed");
            pInfo->ResetWndInfo();
        } else if (nReason == 0) {
            strText = tr("Device is offline");
            const int nStream = pInfo->nStreamType;
            const int nKind = pInfo->nPlayerType;
            const int nPreview = pInfo->nByPreview;
            const int nPreviewParam = pInfo->nPreviewParam;
            pInfo->ResetWndInfo();
            pInfo->strChannelId = strChannel;
            pInfo->nStreamType = nStream;
            pInfo->nPlayerType = nKind;
            pInfo->nByPreview = nPreview;
            pInfo->nPreviewParam = nPreviewParam;
            // This is the mark ReOpenVideoOfDevice searches for; the reopen timer accepts it as
            // well.
            pInfo->nFailure = Grid::Failure_RequestFailed;
        }
        SetInfoText(pInfo, false);
        emit sgnRealStreamCloseResult(strChannel, i, 1);
        ShowCellText(i, strText);
    }
    return 0;
}

// Opens again the cells marked with Failure_RequestFailed once their device is back. For an
// ordinary cell the device id is derived from the channel id and compared; a right lost in the
// meantime is noticed, since the check is switched on.
int QRealMonitorWnd::ReOpenVideoOfDevice(const char* pszDeviceId)
{
    if (m_pStream == nullptr || m_pRender == nullptr || m_pDeviceInfo == nullptr || pszDeviceId == nullptr)
        return RealMonitorWndResult::kMissing;
    const std::string strDevice = pszDeviceId;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->strChannelId.isEmpty() || pInfo->nFailure != Grid::Failure_RequestFailed)
            continue;
        const std::string strChannel = pInfo->strChannelId.toStdString();
        const QString strId = pInfo->strChannelId;
        // In a preview cell the stored channel id itself is compared with the device id, without
        // deriving an owner from it.
        if (pInfo->nByPreview != 0) {
            if (strChannel == strDevice)
                OpenPreviewVideo(strId, pInfo->nPreviewParam, pInfo->nStreamType, pInfo->nPlayerType, i,
                                 false);
            continue;
        }
        std::string strOwner;
        GetDevIdFromChnlId(strChannel, strOwner);
        if (strOwner == strDevice)
            OpenVideo(strId, pInfo->nStreamType, pInfo->nPlayerType, i, true);
    }
    return 0;
}

// Replaces a cell's picture by a text, for example "Device is offline". While a tour or plan keeps
// last frames, the kept one is cleared through SmartWnd, otherwise the surface is cleared. With
// texts switched off, the title is not touched.
int QRealMonitorWnd::ShowCellText(int nWnd, const QString& strText)
{
    if (SmartWnd() == nullptr)
        return -1;
    if (KeepLastFrameNow())
        SmartWnd()->ClearWndInfo(nWnd, true);
    else
        ClearCellPicture(nWnd);
    ResetWndPicture(nWnd, false);
    if (m_byShowTexts != 0)
        SetTitle(nWnd, strText);
    return 0;
}

}  // namespace GXM

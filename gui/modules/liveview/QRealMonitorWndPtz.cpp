// The controls over the live cell under the mouse (tool strip, instant
// playback bar, PTZ arrows) with the timers that drive them, PTZ steering
// from a cell and the play (delay) mode of a cell.
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "Src/IRWSDKEntity.h"
#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/modules/liveview/QInstantPlaybackBar.h"
#include "gui/modules/liveview/QPtzBtnMgr.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"

#include <QCursor>
#include <QDateTime>
#include <QTimer>

namespace GXM {

namespace {

const int kIdleHideMs = 2000;
const int kPtzRepeatMs = 200;
const int kOprLogPtz = 3;
const int kWheelStopMs = 400;

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

const char* const kDirectionNames[8] = {"up",     "down",     "left",    "right",
                                        "leftup", "leftdown", "rightup", "rightdown"};

}  // namespace

int QRealMonitorWnd::SetPtzComponent(IPtzComponent* pPtz)
{
    if (pPtz == nullptr)
        return -1;
    m_pPtz = pPtz;
    return 0;
}

int QRealMonitorWnd::InstallPtzBtnMgr()
{
    if (m_pPtzBtnMgr != nullptr)
        return 0;
    m_pPtzBtnMgr = new QPtzBtnMgr(this);
    m_pPtzBtnMgr->SetBtnParent(SmartWnd());
    m_pPtzBtnMgr->CreateBtns();
    connect(m_pPtzBtnMgr, &QPtzBtnMgr::OnPtzBtnClick, this, &QRealMonitorWnd::OnSendPTZBtnCmd);
    return 0;
}

void QRealMonitorWnd::OnWndHover(int nWndIndex, bool bEntered)
{
    m_nHoverWnd = nWndIndex;
    if (!bEntered) {
        m_pHoverTimer->stop();
        return;
    }
    HideHoverControls();
    // Entering a cell is a move of the mouse.
    m_nLastMouseMove = NowMs();
    m_lastCursor = QCursor::pos();
    m_pHoverTimer->start(QRealMonitorWndBtnMgr::kShowDelayMs);
}

void QRealMonitorWnd::HideHoverControls()
{
    if (BtnMgr() != nullptr)
        BtnMgr()->hide();
    if (m_pPtzBtnMgr != nullptr)
        m_pPtzBtnMgr->ShowBtns(false);
}

void QRealMonitorWnd::leaveEvent(QEvent* pEvent)
{
    QBasePlayWnd::leaveEvent(pEvent);
    if (m_pPtzBtnMgr != nullptr)
        m_pPtzBtnMgr->ShowBtns(false);
    m_pWheelTimer->stop();
}

void QRealMonitorWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_nLastMouseMove = NowMs();
    QBasePlayWnd::mouseMoveEvent(pEvent);
}

void QRealMonitorWnd::OnShowTimerOut()
{
    // The cells take the mouse's moves themselves: a moved cursor counts as well.
    const QPoint cursor = QCursor::pos();
    if (cursor != m_lastCursor) {
        m_lastCursor = cursor;
        m_nLastMouseMove = NowMs();
    }
    if (NowMs() - m_nLastMouseMove > kIdleHideMs) {
        HideHoverControls();
        return;
    }
    const int n = m_nHoverWnd;
    Grid::WndInfo* pInfo = Record(n);
    if (pInfo == nullptr)
        return;
    auto* pBar = qobject_cast<QRealMonitorWndBtnMgr*>(BtnMgr());
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete || pInfo->nFailure != Grid::Failure_None) {
        const bool bRequesting = pInfo->nVideoState == Grid::OpenVideo_Requested ||
                                 pInfo->nVideoState == Grid::OpenVideo_Result_Succeed;
        if ((m_byTourRunning != 0 && m_byPlanRunning != 0) || !bRequesting) {
            HideHoverControls();
        } else if (pBar != nullptr) {
            pBar->ShowForCell(n);
        }
        return;
    }
    if (pBar != nullptr && pInfo->nInstantPort == 0)
        pBar->ShowForCell(n);
    RefreshHoverText();
    QRect cell;
    QPoint origin;
    GetWndRect(n, &cell, &origin);
    if (pInfo->nInstantRecording == 1 && m_pInstantBar != nullptr && !m_pInstantBar->isVisible()) {
        if (pInfo->nInstantPort != 0) {
            m_pInstantBar->setEnabled(true);
            m_pInstantBar->SetBeginTime(pInfo->dtInstantRangeStart);
            m_pInstantBar->SetEndTime(pInfo->dtInstantRangeEnd);
        } else {
            m_pInstantBar->EndPlayback();
            m_pInstantBar->SetBeginTime(pInfo->dtInstantRecordStart);
        }
        m_pInstantBar->setGeometry(origin.x(), origin.y() + cell.height() - 20, cell.width(), 20);
        if (m_pRender != nullptr)
            m_pInstantBar->SetLength(m_pRender->GetPreRecordTime(pInfo->nPort));
        m_pInstantBar->raise();
        m_pInstantBar->show();
        m_pInstantBar->StartTimer();
    }
    if (m_pPtzBtnMgr != nullptr && pInfo->nInstantPort == 0) {
        const std::string strChannel = pInfo->strChannelId.toStdString();
        // A component that cannot tell (below 0) leaves it to the right the cell was opened with.
        const int nRight = m_pPtz != nullptr ? m_pPtz->HasPtzRight(strChannel.c_str()) : 0;
        if (nRight > 0 || (nRight < 0 && (pInfo->nCapability & 0x100000) != 0)) {
            // Below the tool strip, above the instant bar when it shows.
            const int nTop = BtnMgr() != nullptr ? BtnMgr()->height() : 0;
            const int nBottom = m_pInstantBar != nullptr && m_pInstantBar->isVisible() ? 20 : 0;
            m_pPtzBtnMgr->LayoutBtns(QRect(0, 0, cell.width(), cell.height() - nTop - nBottom + 18),
                                     QPoint(origin.x(), origin.y() + nTop));
            m_pPtzBtnMgr->ShowBtns(m_byPtzShow != 0);
        } else {
            m_pPtzBtnMgr->ShowBtns(false);
        }
    }
}

void QRealMonitorWnd::RefreshHoverText()
{
    const int nFocus = SmartWnd()->GetFocusWnd();
    Grid::WndInfo* pInfo = Record(nFocus);
    if (pInfo == nullptr)
        return;
    if (pInfo->nVideoState == Grid::OpenVideo_Result_Complete) {
        SetInfoText(pInfo, m_byShowInfo != 0);
        if (pInfo->nInstantPort != 0 && m_pInstantBar != nullptr && m_pRender != nullptr)
            m_pInstantBar->SetProgress(m_pRender->GetPlayPos(pInfo->nInstantPort));
    } else {
        SetInfoText(pInfo, false);
    }
}

int QRealMonitorWnd::PtzDirection(int nDirection, int nAction, int nWnd)
{
    if (m_pPtz == nullptr)
        return -1;
    if (nWnd == -1)
        nWnd = SmartWnd()->GetHoverWnd();
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (nDirection < 0 || nDirection > 7 || pInfo->strChannelId.isEmpty())
        return -1;
    const bool bStart = nAction == 1;
    const std::string strChannel = pInfo->strChannelId.toStdString();
    const QString strText = QObject::tr("Ptz Direction Operation:") +
                            (bStart ? QObject::tr("start ") : QObject::tr("stop ")) +
                            QObject::tr(kDirectionNames[nDirection]);
    m_pPtz->ControlDirection(strChannel.c_str(), nDirection + 1, !bStart);
    if (bStart)
        emit sgnStopAuto();
    WriteOprLog(kOprLogPtz, pInfo->strChannelId, strText);
    m_nPtzDirection = nDirection;
    m_nPtzWnd = nWnd;
    if (!bStart)
        m_pPtzTimer->stop();
    else if (!m_pPtzTimer->isActive())
        m_pPtzTimer->start(kPtzRepeatMs);
    return 0;
}

bool QRealMonitorWnd::PtzTimerActive() const
{
    return m_pPtzTimer->isActive();
}

void QRealMonitorWnd::OnPtzTimeOut()
{
    // The cell the press began on: the mouse is held there.
    Grid::WndInfo* pInfo = Record(m_nPtzWnd);
    if (m_pPtz == nullptr || pInfo == nullptr || pInfo->strChannelId.isEmpty() || m_nPtzDirection < 0)
        return;
    m_pPtz->ControlDirection(pInfo->strChannelId.toStdString().c_str(), m_nPtzDirection + 1, false);
}

int QRealMonitorWnd::OnMouseSimPtzWndPress(int nWnd, int nDirection, int nStep, int nAction)
{
    if (m_pPtz == nullptr || nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    m_pPtz->SetStep(pInfo->strChannelId.toStdString().c_str(), nStep);
    emit sgnPtzDirectStep(nWnd, nStep);
    return PtzDirection(nDirection - 1, nAction, nWnd);
}

void QRealMonitorWnd::OnSendPTZBtnCmd(int nDirection, int nAction)
{
    PtzDirection(nDirection, nAction, -1);
}

void QRealMonitorWnd::OnMouseSimPtzWndWheel(int nWnd, int nDelta)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    m_pWheelTimer->stop();
    m_nWheelDelta = nDelta;
    if (m_pPtz == nullptr || pInfo == nullptr || pInfo->strChannelId.isEmpty())
        return;
    m_pPtz->ChangeZoom(pInfo->strChannelId.toStdString().c_str(), nDelta < 1 ? 1 : 0, false);
    m_pWheelTimer->start(kWheelStopMs);
}

void QRealMonitorWnd::OnPtzMouseWheelTimeOut()
{
    m_pWheelTimer->stop();
    Grid::WndInfo* pInfo = Record(SmartWnd()->GetFocusWnd());
    if (m_pPtz == nullptr || pInfo == nullptr || pInfo->strChannelId.isEmpty())
        return;
    m_pPtz->ChangeZoom(pInfo->strChannelId.toStdString().c_str(), m_nWheelDelta < 1 ? 1 : 0, true);
}

int QRealMonitorWnd::ChangePlayMode(int nWnd, int nMode)
{
    if (m_pRender == nullptr || nWnd < 0 || nWnd >= kMaxWnd)
        return RealMonitorWndResult::kMissing;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kNoRecord;
    if (nMode == pInfo->nDelayIndex)
        return 0;
    int nResult = 0;
    switch (nMode) {
        case 0:
            // Real time: the player runs at 25 frames a second until the stream says otherwise.
            nResult = m_pRender->SetFrameRateValue(pInfo->nPort, 25);
            if (nResult == 0)
                nResult = m_pRender->SetDelayTime(pInfo->nPort, 40);
            break;
        case 1:
            nResult = m_pRender->SetSmoothDelayTime(pInfo->nPort, 200);
            break;
        case 3:
            nResult = m_pRender->SetDelayTime(pInfo->nPort, m_nDelayValue);
            break;
        default:
            nResult = m_pRender->SetDelayTime(pInfo->nPort, 120);
            break;
    }
    if (nResult != 0)
        return RealMonitorWndResult::kPlayModeFailed;
    pInfo->nDelayIndex = nMode;
    pInfo->nPlayMode = nMode;
    return 0;
}

bool QRealMonitorWnd::IsChannelPlaying(const QString& strChannelId) const
{
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->strChannelId == strChannelId && pInfo->nVideoState == Grid::OpenVideo_Result_Complete)
            return true;
    }
    return false;
}

bool QRealMonitorWnd::IsIvsChannel(const QString& strChannelId) const
{
    if (m_pDeviceInfo == nullptr || strChannelId.isEmpty())
        return false;
    const int nType = DeviceTypeOf(strChannelId);
    return (nType >= 401 && nType <= 410) || nType == 12 || nType == 14;
}

bool QRealMonitorWnd::IsIsdChannel(const QString& strChannelId) const
{
    if (m_pDeviceInfo == nullptr || strChannelId.isEmpty())
        return false;
    const int nType = DeviceTypeOf(strChannelId);
    return nType == 402 || nType == 404 || nType == 405 || nType == 407 || nType == 408;
}

bool QRealMonitorWnd::IsMasterSlaveChannel(const QString& strChannelId) const
{
    if (m_pDeviceInfo == nullptr || strChannelId.isEmpty())
        return false;
    const int nType = DeviceTypeOf(strChannelId);
    if (nType != 406 && nType != 409)
        return false;
    std::string strDevice;
    GetDevIdFromChnlId(strChannelId.toStdString(), strDevice);
    return strChannelId.toStdString() == strDevice + "$1$0$0";
}

int QRealMonitorWnd::SwitchClickMode(int nWnd, bool bManualTrack)
{
    nWnd = ResolveCell(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    uint8_t& byMode = bManualTrack ? pInfo->byManualTrack : pInfo->byPointTrack;
    uint8_t& byOther = bManualTrack ? pInfo->byPointTrack : pInfo->byManualTrack;
    byMode = byMode != 0 ? 0 : 1;
    if (byMode != 0)
        byOther = 0;
    return 0;
}

int QRealMonitorWnd::SwitchManualTrack(int nWnd)
{
    return SwitchClickMode(nWnd, true);
}

int QRealMonitorWnd::SwitchMSPointTrack(int nWnd)
{
    return SwitchClickMode(nWnd, false);
}

int QRealMonitorWnd::EnableFishEye(bool bOn, int nWnd)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (m_pRender == nullptr || pInfo == nullptr || pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    if (bOn) {
        // The player answers 1 when done; a playing cell has a player, so the answer is not checked.
        m_pRender->StartFisheye(pInfo->nPort);
        pInfo->byFisheyeOn = 1;
        if ((pInfo->nCapability & 1) != 0)
            m_pZoomMgr->ResetZoom(pInfo->hWnd);
        return 0;
    }
    m_pRender->StopFisheye(pInfo->nPort);
    pInfo->byFisheyeOn = 0;
    SetOneWndScale(nWnd, -1);
    SmartWnd()->SetWndQuarterSelect(nWnd, false);
    return 0;
}

namespace {

// The device's own fish-eye values of the menu's mount, display and view-movement numbers.
int DeviceMount(int nMount)
{
    static const int kValues[] = {2, 1, 3};
    return nMount >= 0 && nMount < 3 ? kValues[nMount] : 0;
}

int DeviceDisplay(int nDisplay)
{
    static const int kValues[] = {3, 4, 6, 7, 5, 1};
    return nDisplay >= 0 && nDisplay < 6 ? kValues[nDisplay] : 0;
}

int DeviceViewCommand(int nCommand)
{
    static const int kValues[] = {3, 4, 5, 6, 1, 2, 7, 8, 9};
    return nCommand >= 0 && nCommand < 9 ? kValues[nCommand] : 0;
}

}  // namespace

int QRealMonitorWnd::CellQuadrant(int nWnd, int nDisplay) const
{
    const QWidget* pSurface = GetWndHwnd(nWnd);
    if ((nDisplay != 3 && nDisplay != 4) || pSurface == nullptr)
        return 1;
    const QPoint point = LastClickPoint();
    const bool bRight = point.x() >= pSurface->width() / 2;
    const bool bLower = point.y() >= pSurface->height() / 2;
    return 1 + (bRight ? 1 : 0) + (bLower ? 2 : 0);
}

bool QRealMonitorWnd::FishEyeDeviceOf(const Grid::WndInfo* pInfo, std::string& strDevice, int& nChannel) const
{
    if (m_pDeviceInfo == nullptr || pInfo->strChannelId.isEmpty())
        return false;
    ChannelInfo channel;
    if (m_pDeviceInfo->GetChannelBaseInfo(pInfo->strChannelId.toStdString().c_str(), channel) != 0)
        return false;
    GetDevIdFromChnlId(pInfo->strChannelId.toStdString(), strDevice);
    nChannel = channel.m_nChannelIndex;
    return !strDevice.empty();
}

int QRealMonitorWnd::PtzControl(int nWnd, int nCommand, int p1, int p2, int p3)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (m_pRender == nullptr || pInfo == nullptr || pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    // Capability 4: the device corrects the picture itself and takes the commands.
    const bool bDevice = (pInfo->nCapability & 4) != 0 && m_pPtz != nullptr;
    std::string strDevice;
    int nChannel = 0;
    if (bDevice && !FishEyeDeviceOf(pInfo, strDevice, nChannel))
        return -1;
    if (nCommand == 15) {
        int nResult = 0;
        if (bDevice)
            nResult =
                m_pPtz->FishEyeSetInfo(strDevice.c_str(), nChannel, DeviceMount(p1), DeviceDisplay(p2)) < 0
                    ? -1
                    : 0;
        else
            m_pRender->SetFisheyeMode(pInfo->nPort, p1, p2);
        // Four regions (3) and one-and-three (4) let a click pick a quarter of the picture.
        SmartWnd()->SetWndQuarterSelect(nWnd, p2 == 3 || p2 == 4);
        return nResult;
    }
    const int nQuadrant = CellQuadrant(nWnd, p2);
    if (bDevice)
        return m_pPtz->FishEyeControl(strDevice.c_str(), nChannel, DeviceViewCommand(nCommand), nQuadrant,
                                      p3) < 0
                   ? -1
                   : 0;
    // The player answers 1 when it moved the view.
    return m_pRender->FisheyeEptzUpdate(pInfo->nPort, nCommand, nQuadrant, p3) == 1 ? 0 : -1;
}

void QRealMonitorWnd::EmitFisheyeModeChanged(int nWnd, int nMount, int nDisplay)
{
    emit sgnFisheyeModeChanged(nWnd, nMount, nDisplay);
}

int QRealMonitorWnd::GetProviderKind(int nWnd, int* pKind) const
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr) {
        if (pKind != nullptr)
            *pKind = 1;
        return RealMonitorWndResult::kMissing;
    }
    if (pKind != nullptr)
        *pKind = pInfo->nPlayerType;
    return 0;
}

int QRealMonitorWnd::ControlAlarmOutput(const QString& strChannelId, bool bOpen)
{
    return SwitchAlarmOutput(m_pEntity, m_pDeviceInfo, strChannelId.toStdString(), bOpen);
}

int QRealMonitorWnd::ShowAlarmOutList()
{
    int nFocus = -1;
    QWidget* hWnd = nullptr;
    if (GetSelWndHandle(&nFocus, &hWnd) != 0 || hWnd == nullptr)
        return -1;
    Grid::WndInfo* pInfo = Record(nFocus);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (m_pDeviceInfo == nullptr || pInfo->strChannelId.isEmpty())
        return -1;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(pInfo->strChannelId.toStdString().c_str(), device) != 0 ||
        device.m_strId.empty())
        return -1;
    QAlarmManageAlarmOutListDlg dlg(this);
    dlg.ShowAlarmOutList(m_pEntity, m_pDeviceInfo, QString::fromStdString(device.m_strId));
    dlg.exec();
    return 0;
}

}  // namespace GXM

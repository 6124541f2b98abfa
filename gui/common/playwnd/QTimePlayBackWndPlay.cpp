// The play controls of the time playback grid: start and stop of a cell's
// record stream, pause, resume, single steps, speed, sound, preview, decoder
// output and the IVS overlays.
#include "gui/common/playwnd/QTimePlayBackWnd.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/ivs/IIvsDrawComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kLogModule = "qtimeplaybackwnd";

}  // namespace

// Guards the loop in SetWndSpeed. 2048 passes, being 64 doubled five times; 1500 is refused,
// because the loop would swing between 1024 and 2048 without end.
bool QTimePlayBackWnd::IsPlaybackSpeed(int nSpeed) const
{
    // Reached from 1024 by doubling and halving only: 1/16 to 16 times.
    for (int n = 64; n <= 16384; n *= 2) {
        if (n == nSpeed)
            return true;
    }
    return false;
}

// DeviceType gives -1 for a type it cannot tell; the caller's default stands in for it.
int QTimePlayBackWnd::DeviceTypeOr(const QString& strCameraId, int nDefault) const
{
    const int nType = DeviceType(strCameraId);
    return nType == -1 ? nDefault : nType;
}

// Hooks the IVS overlays to a play port, for special playback device types only. ClosePort undoes
// it with DetachPort.
void QTimePlayBackWnd::AttachIvs(int nPort, QWidget* pWindow, int nDevType)
{
    if (m_pIvsDraw == nullptr || m_pRender == nullptr || !IsSpecialPlaybackDevType(nDevType))
        return;
    const PlayWnd hWnd = reinterpret_cast<PlayWnd>(pWindow);
    // AttachPort comes first, because GetPortUserData below asks for the data of this same port.
    // The draw callback gets the whole component as its user pointer, the IVS callback only the
    // port's data.
    m_pIvsDraw->AttachPort(nPort, hWnd, m_pRender->GetPlayer(nPort), nDevType);
    m_pRender->AddDrawCallBack(nPort, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
    m_pRender->SetIVSCallBack(nPort, m_pIvsDraw->GetIvsInfoCallback(), m_pIvsDraw->GetPortUserData(nPort));
}

// Shared by cells and the preview. Both "no port" values, 0 in a cell's record and -1 for the
// preview, end at the first check, so callers need not test the port themselves.
void QTimePlayBackWnd::ClosePort(int nPort)
{
    if (m_pRender == nullptr || nPort <= 0)
        return;
    m_pRender->Stop(nPort);
    m_pRender->ResetBuffer(nPort);
    m_pRender->ClosePort(nPort, false);
    // Detached last, once the port that calls into the overlay component has been closed.
    if (m_pIvsDraw != nullptr)
        m_pIvsDraw->DetachPort(nPort);
}

// Opens a record stream for the cell, binds it to a play port on the cell's window and then fills
// the record. The record must already hold the camera id, record source and query id. nBack is
// passed on to the stream request and also sets the drawing direction.
int QTimePlayBackWnd::StartSinglePlay(unsigned nIndex, const QNoDstDateTime& begin, const QNoDstDateTime& end,
                                      int nBack)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr ||
        SmartWnd() == nullptr || m_pDeviceInfo == nullptr)
        return -1;
    const int n = int(nIndex);
    SmartWnd()->ClearWndInfo(n, true);
    SmartWnd()->SetWndTitle(n, tr("requesting video"));
    Grid::PlayCtrlInfo* pInfo = Record(n);
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    // A stream still running in this cell is closed first; its session id and port would otherwise
    // be overwritten below and could no longer be closed.
    StopSinglePlay(nIndex);
    WriteOprLog(pInfo->strCameraId,
                pInfo->nRecordSource == 3 ? tr("PlayBack Center Record") : tr("PlayBack Device Record"));

    // Widened to 64 bits before the multiplication: 1700000000 seconds become 1700000000000
    // milliseconds, which do not fit into 32 bits.
    const int64_t nBeginMs = int64_t(begin.toTime_t()) * 1000;
    const int64_t nEndMs = int64_t(end.toTime_t()) * 1000;
    const QByteArray cameraId = pInfo->strCameraId.toUtf8();
    // The data callback is handed over with m_pRender as its user pointer, and m_pListener
    // receives the playback events.
    const int nSession = m_pPlayback->GetStreamByTime(pInfo->nRecordSource, cameraId.constData(), nBeginMs,
                                                      nEndMs, m_pDataCallBack, m_pRender, m_pListener,
                                                      pInfo->nQueryId, pInfo->nDevPlayOption, uint8_t(nBack));
    if (nSession < 0)
        return -1;

    // A window already stored in the record wins over the grid's own window for this cell.
    QWidget* pWindow = pInfo->hWnd != nullptr ? pInfo->hWnd : GetWndHwnd(n);
    // The player type is the manufacturer field read as a number: "2" gives 2. Text that is no
    // number, or a device that is not found, leaves type 1.
    int nPlayerType = 1;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(cameraId.constData(), device) == 0) {
        bool bOk = false;
        const int nCode = QString::fromStdString(device.m_strManufacturer).toInt(&bOk);
        if (bOk)
            nPlayerType = nCode;
    }
    // Without a window the stream runs with port 0, which StartMatrixPlay, StopMatrixPlay and
    // ClosePort take as "no port".
    int nPort = 0;
    if (pWindow != nullptr) {
        if (QCellVideoSurface* pSurface = SurfaceOf(pWindow))
            pSurface->Accept();
        const PlayWnd hWnd = reinterpret_cast<PlayWnd>(pWindow);
        if (m_pRender->OpenPortAndBind(nPlayerType, hWnd, nSession, &nPort, false) != 0) {
            // Nothing would ever close a session left without a port.
            m_pPlayback->CloseStream(nSession);
            return -1;
        }
        m_pRender->SetPlayDirection(nPort, nBack == 1);
        m_pRender->EnableLargePicAdjustment(nPort, m_bLargePicAdjust);
    }
    // The record is written only after the last step that can fail, so a failed start leaves the
    // cell marked as stopped.
    pInfo->hWnd = pWindow;
    pInfo->nSessionId = nSession;
    pInfo->nPort = nPort;
    pInfo->bPlayStarted = true;
    // The play status is 0 when stopped, 1 when playing, 2 when paused and 3 when stepping through
    // single pictures.
    pInfo->nPlayStatus = 1;
    // Speeds are kept in units of 1/1024, so 1024 is normal speed and 512 is half speed.
    pInfo->nSpeed = 1024;
    pInfo->nBeginTime = int64_t(begin.toTime_t());
    pInfo->nPlayerType = nPlayerType;
    pInfo->bBackPlay = nBack != 0;
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "StartSinglePlay sessionid = %d", nSession);
    if (m_pZoomMgr != nullptr && pWindow != nullptr) {
        // Removed before it is added, so that the zoom manager ties the window to the new port and
        // not to that of an earlier stream.
        m_pZoomMgr->RemoveWnd(pWindow);
        m_pZoomMgr->AddWnd(pWindow, nPort);
    }
    if (nPort > 0)
        AttachIvs(nPort, pWindow, DeviceTypeOr(pInfo->strCameraId, 1));
    return 0;
}

// Ends sound, decoder output, stream and port in that order, then clears the record's play fields.
// A cell that is not playing gives 0, so the call can be repeated.
int QTimePlayBackWnd::StopSinglePlay(unsigned nIndex)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr || SmartWnd() == nullptr)
        return -1;
    const int n = int(nIndex);
    Grid::PlayCtrlInfo* pInfo = Record(n);
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    // Read before AudioSwitch, which clears bAudioOpen; read later, bLastAudioOpen would be false
    // for every cell that had its sound on.
    const int nVolume = pInfo->nVolume;
    const bool bAudio = pInfo->bAudioOpen;
    if (pInfo->nPlayStatus != 0 && pInfo->bAudioOpen)
        AudioSwitch(nIndex, false);
    // Must run while nPort is still set, because StopMatrixPlay does nothing for port 0.
    if (pInfo->bMatrixPlay)
        StopMatrixPlay(nIndex);
    if (pInfo->nPlayStatus == 0)
        return 0;
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "StopSinglePlay sessionid = %d", pInfo->nSessionId);
    // The session may have ended already, so it is closed only while the playback component still
    // has it open. The stream goes before the port, the sender before the receiver.
    if (m_pPlayback->IsPlaybackOpen(pInfo->nSessionId))
        m_pPlayback->CloseStream(pInfo->nSessionId);
    if (QCellVideoSurface* pSurface = SurfaceOf(pInfo->hWnd))
        pSurface->Clear();
    ClosePort(pInfo->nPort);
    pInfo->nSessionId = 0;
    pInfo->nPort = 0;
    pInfo->nPlayStatus = 0;
    pInfo->nBeginTime = 0;
    pInfo->bBackPlay = false;
    pInfo->nPlayTime = 0;
    pInfo->nLastVolume = nVolume;
    pInfo->bLastAudioOpen = bAudio;
    // Without this flag the old speed stays in the record after the stop; StartSinglePlay writes
    // 1024 in either case.
    if (pInfo->bResetSpeedOnStop)
        pInfo->nSpeed = 1024;
    // Both overlay flags return to "shown", so a choice made for this stream does not carry over
    // to the next one.
    pInfo->nIvsRuleShow = 1;
    pInfo->nIvsObjShow = 1;
    SmartWnd()->update();
    SmartWnd()->SetWndTitle(n, QString());
    ResetWndPicture(n, true);
    if (m_pZoomMgr != nullptr && pInfo->hWnd != nullptr)
        m_pZoomMgr->RemoveWnd(pInfo->hWnd);
    return 0;
}

// Stops a cell whose playback is refused and leaves "No right to playback" as its title, where the
// other overload empties the title. The bool only selects this overload; its value is not read.
int QTimePlayBackWnd::StopSinglePlay(unsigned nIndex, bool)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr || SmartWnd() == nullptr)
        return -1;
    const int n = int(nIndex);
    Grid::PlayCtrlInfo* pInfo = Record(n);
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (pInfo->nPlayStatus == 0)
        return 0;
    const int nVolume = pInfo->nVolume;
    const bool bAudio = pInfo->bAudioOpen;
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "StopSinglePlay sessionid = %d", pInfo->nSessionId);
    m_pPlayback->CloseStream(pInfo->nSessionId);
    ClosePort(pInfo->nPort);
    pInfo->nSessionId = 0;
    pInfo->nPort = 0;
    pInfo->nPlayStatus = 0;
    pInfo->nBeginTime = 0;
    pInfo->bBackPlay = false;
    pInfo->nPlayTime = 0;
    pInfo->nLastVolume = nVolume;
    pInfo->bLastAudioOpen = bAudio;
    if (pInfo->bResetSpeedOnStop)
        pInfo->nSpeed = 1024;
    SmartWnd()->update();
    SmartWnd()->SetWndTitle(n, tr("No right to playback"));
    ResetWndPicture(n, false);
    if (m_pZoomMgr != nullptr && pInfo->hWnd != nullptr)
        m_pZoomMgr->RemoveWnd(pInfo->hWnd);
    return 0;
}

// Only a playing cell can be paused. A stopped, paused or stepping cell is left as it is and the
// result is still 0.
int QTimePlayBackWnd::PauseWnd(unsigned nIndex)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr ||
        SmartWnd() == nullptr || m_pDeviceInfo == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (pInfo->nPlayStatus != 1)
        return 0;
    // The player halts before the stream; ResumeWnd goes the other way and restarts the stream
    // before the player.
    m_pRender->Pause(pInfo->nPort);
    m_pPlayback->PauseStream(pInfo->nSessionId);
    pInfo->nPlayStatus = 2;
    return 0;
}

// Leaves either a pause or single steps. The two need different calls, so the play status decides,
// and both end in status 1.
int QTimePlayBackWnd::ResumeWnd(unsigned nIndex)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr || SmartWnd() == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (pInfo->nPlayStatus == 2) {
        // The stream continues at the cell's own speed: a record value of 2048 is sent as 2.0.
        m_pPlayback->ContinueStream(pInfo->nSessionId, float(pInfo->nSpeed) / 1024.0f);
        m_pRender->Resume(pInfo->nPort);
    } else if (pInfo->nPlayStatus == 3) {
        // StepWnd has set the record to 1024, so the server is told 1.0 to match it.
        m_pPlayback->SetPlaybackSpeed(pInfo->nSessionId, 1.0f);
        m_pRender->Play(pInfo->nPort);
    } else {
        return 0;
    }
    pInfo->nPlayStatus = 1;
    return 0;
}

// Shows one more picture and puts the cell into status 3, from which ResumeWnd or SetWndSpeed
// brings it back to playing.
int QTimePlayBackWnd::StepWnd(unsigned nIndex)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr || SmartWnd() == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (pInfo->nSpeed == 0)
        return -1;
    // Stepping starts from normal speed: Play ends fast or slow motion, and the record follows.
    if (pInfo->nSpeed != 1024) {
        m_pRender->Play(pInfo->nPort);
        pInfo->nSpeed = 1024;
    }
    // The status changes only when the player accepted the step; otherwise ResumeWnd would take
    // the wrong branch.
    if (m_pRender->PlayOneByOne(pInfo->nPort) == 0)
        pInfo->nPlayStatus = 3;
    return 0;
}

// Asks the server for the speed, returns the player to normal and then walks it to the target.
// From 4096 to 512 the server gets 0.5, Play leads back to 1024 and one Slow call gives 512.
int QTimePlayBackWnd::SetWndSpeed(unsigned nIndex, int nSpeed)
{
    if (nIndex > unsigned(kMaxWnd) || m_pRender == nullptr || m_pPlayback == nullptr ||
        m_pDeviceInfo == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    // Any other target would never be reached by doubling and halving.
    if (!IsPlaybackSpeed(nSpeed))
        return -1;
    // The server is asked first: a request it never gets leaves the player's pace as it was.
    const float fSpeed = float(nSpeed) / 1024.0f;
    const int nAsked = m_pPlayback->SetPlaybackSpeed(pInfo->nSessionId, fSpeed);
    if (nAsked < 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "window %u: speed %d not sent to the server: %d",
                nIndex, nSpeed, nAsked);
        return TimePlayBackWndResult::kSpeedNotSent;
    }
    if (pInfo->nSpeed != 1024) {
        m_pRender->Play(pInfo->nPort);
        pInfo->nSpeed = 1024;
    }
    // A stepping cell already has speed 1024, so the block above skips it; this Play is what ends
    // the single steps.
    if (pInfo->nPlayStatus == 3) {
        m_pRender->Play(pInfo->nPort);
        pInfo->nPlayStatus = 1;
        pInfo->nSpeed = 1024;
    }
    // Each Fast or Slow call is matched by one doubling or halving of the record. Target 4096
    // takes two Fast calls, by way of 2048; target 256 takes two Slow calls, by way of 512.
    while (pInfo->nSpeed != nSpeed) {
        if (pInfo->nSpeed < nSpeed) {
            m_pRender->Fast(pInfo->nPort);
            pInfo->nSpeed *= 2;
        } else {
            m_pRender->Slow(pInfo->nPort);
            pInfo->nSpeed /= 2;
        }
    }
    if (m_pTvMatrix != nullptr && pInfo->bMatrixPlay)
        FollowMatrixSpeed(*pInfo, fSpeed);
    return 0;
}

// Passes a cell's speed on to the decoder that shows it. Both callers have checked m_pRender
// before they come here. An unknown decoder gives -1, which they ignore, so the cell's own speed
// change still counts.
int QTimePlayBackWnd::FollowMatrixSpeed(Grid::PlayCtrlInfo& info, float fSpeed)
{
    DeviceInfo decoder;
    if (m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetDeviceInfo(info.strMatrixDevId.toUtf8().constData(), decoder) != 0)
        return -1;
    // Type 205 is told by the render component at the device's IP address; other decoders are told
    // by the TV matrix component under their device id.
    if (decoder.m_nDevType == 205) {
        m_pRender->SendForwardSpeed(decoder.m_strDeviceIp.c_str(), fSpeed, info.nMatrixParam,
                                    &QTimePlayBackWnd::SdkNotifyCallBack, this);
    } else if (m_pTvMatrix != nullptr) {
        m_pTvMatrix->SetDecoderPlayPort(info.strMatrixDevId.toUtf8().constData(), info.nMatrixParam, fSpeed);
    }
    return 0;
}

// Returns 1 when the sound was opened, 2 when it was closed and 0 when the player refused;
// negative values mean a bad call or a cell without a record.
int QTimePlayBackWnd::AudioSwitch(unsigned nIndex, bool bOn)
{
    if (nIndex > unsigned(kMaxWnd) || m_pRender == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (bOn) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "open Audio");
        if (m_pRender->OpenSound(pInfo->nPort) != 0)
            return 0;
        // A volume of -1 means none is known yet, so it is read from the player. Player type 2 is
        // first set to full volume, so the value read back comes from that.
        if (pInfo->nVolume == -1) {
            if (pInfo->nPlayerType == 2)
                m_pRender->SetVolume(pInfo->nPort, 65535);
            pInfo->nVolume = m_pRender->GetVolume(pInfo->nPort);
        }
        pInfo->bAudioOpen = true;
        m_pRender->SetVolume(pInfo->nPort, pInfo->nVolume);
        return 1;
    }
    if (m_pRender->CloseSound(pInfo->nPort, false) != 0)
        return 0;
    pInfo->bAudioOpen = false;
    return 2;
}

// Takes a level from 0 to 5 and needs a cell that is not stopped.
int QTimePlayBackWnd::SetWndVolume(unsigned nIndex, int nLevel)
{
    if (nIndex > unsigned(kMaxWnd) || m_pRender == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (pInfo->nPlayStatus == 0 || nLevel < 0 || nLevel > 5)
        return -1;
    // Spreads the levels evenly over 0 to 65535: level 3 gives 39321 and level 5 the full 65535.
    const int nVolume = nLevel * 65535 / 5;
    m_pRender->SetVolume(pInfo->nPort, nVolume);
    pInfo->nVolume = nVolume;
    return 0;
}

// Goes through the virtual CopyWndInfo, so which fields are taken over is decided there.
int QTimePlayBackWnd::SetWndInfo(unsigned nIndex, const Grid::PlayCtrlInfo* pInfo)
{
    if (pInfo == nullptr || nIndex > unsigned(kMaxWnd))
        return -1;
    Grid::PlayCtrlInfo* pCell = Record(int(nIndex));
    if (pCell == nullptr)
        return TimePlayBackWndResult::kMissing;
    return CopyWndInfo(pCell, pInfo);
}

// Works on the record alone; no call here closes a stream or a port.
int QTimePlayBackWnd::ResetWndInfo(unsigned nIndex)
{
    Grid::PlayCtrlInfo* pCell = nIndex > unsigned(kMaxWnd) ? nullptr : Record(int(nIndex));
    if (pCell == nullptr)
        return TimePlayBackWndResult::kMissing;
    pCell->Reset();
    return 0;
}

// Plays a cell's records in a separate window without changing the cell's record. nBegin is in
// seconds, and the end comes from the record. There is one preview for the whole grid.
int QTimePlayBackWnd::PlayBackPreview(int64_t nBegin, unsigned nIndex, QWidget* pWindow)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr || SmartWnd() == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    // The session and port of the preview have one member each, so the earlier preview must be
    // closed before they are set again.
    CloseBackPreview();
    WriteOprLog(pInfo->strCameraId, pInfo->nRecordSource == 3 ? tr("PlayBack Preview in Center")
                                                              : tr("PlayBack Preview in Device"));
    const QByteArray cameraId = pInfo->strCameraId.toUtf8();
    const int nSession = m_pPlayback->GetStreamByTime(
        pInfo->nRecordSource, cameraId.constData(), nBegin * 1000, int64_t(pInfo->nEndTime) * 1000,
        m_pDataCallBack, m_pRender, m_pListener, pInfo->nQueryId, 0, 0);
    if (nSession < 0)
        return -1;
    m_nPreviewSession = nSession;
    if (pWindow != nullptr) {
        // The preview window is no cell of the grid: its pictures need a surface
        // all the same, unless the caller has given it one of its own.
        QCellVideoSurface* pSurface = SurfaceOf(pWindow);
        if (pSurface->IsRegistered())
            pSurface->Accept();
        else
            delete pSurface;
        m_pPreviewWnd = pWindow;
        int nPort = 0;
        if (m_pRender->OpenPortAndBind(1, reinterpret_cast<PlayWnd>(pWindow), nSession, &nPort, false) != 0) {
            m_pPlayback->CloseStream(nSession);
            m_nPreviewSession = -1;
            return -1;
        }
        m_nPreviewPort = nPort;
        AttachIvs(nPort, pWindow, DeviceTypeOr(pInfo->strCameraId, 1));
    }
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "PlayBackPreview sessionid = %d", nSession);
    return 0;
}

// The result is the session value left after the call, not a success code: -1 once a preview has
// been closed.
int QTimePlayBackWnd::CloseBackPreview()
{
    // A preview opened without a window has a session but no port: it is closed all the same.
    if (m_nPreviewSession < 1)
        return m_nPreviewSession;
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "CloseBackPreview sessionid = %d", m_nPreviewSession);
    if (m_pPlayback != nullptr)
        m_pPlayback->CloseStream(m_nPreviewSession);
    ClosePort(m_nPreviewPort);
    // The QPointer is null once the caller's window has been destroyed, so no stale pointer is
    // used. value() looks the surface up without adding an entry.
    if (QCellVideoSurface* pSurface = m_surfaces.value(m_pPreviewWnd.data()))
        pSurface->Clear();
    m_pPreviewWnd = nullptr;
    m_nPreviewSession = -1;
    m_nPreviewPort = -1;
    return -1;
}

// Forwards the cell's running port to a decoder. The matrix fields are set only when StartForward
// succeeds, so bMatrixPlay tells SetWndSpeed and StopSinglePlay whether a decoder is involved. A
// cell without a port has nothing to forward and gives 0.
int QTimePlayBackWnd::StartMatrixPlay(unsigned nIndex, const QString& strDecoderDevId,
                                      const QString& strDecoderChnlId, int nMatrixParam)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr || SmartWnd() == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (pInfo->nPort == 0)
        return 0;
    DeviceInfo decoder;
    if (m_pDeviceInfo != nullptr)
        m_pDeviceInfo->GetDeviceInfo(strDecoderDevId.toUtf8().constData(), decoder);
    if (m_pRender->StartForward(pInfo->nPort, decoder.m_strDeviceIp.c_str(), nMatrixParam,
                                &QTimePlayBackWnd::SdkNotifyCallBack, this, 0) == 0) {
        pInfo->nMatrixParam = nMatrixParam;
        pInfo->strMatrixDevId = strDecoderDevId;
        pInfo->strMatrixChnlId = strDecoderChnlId;
        pInfo->bMatrixPlay = true;
        // A cell that already runs faster or slower hands its speed over at once: 512 goes out as
        // 0.5.
        if (m_pTvMatrix != nullptr && pInfo->nSpeed != 1024)
            FollowMatrixSpeed(*pInfo, float(pInfo->nSpeed) / 1024.0f);
    }
    return 0;
}

int QTimePlayBackWnd::StopMatrixPlay(unsigned nIndex)
{
    if (nIndex > unsigned(kMaxWnd) || m_pPlayback == nullptr || m_pRender == nullptr || SmartWnd() == nullptr)
        return -1;
    Grid::PlayCtrlInfo* pInfo = Record(int(nIndex));
    if (pInfo == nullptr)
        return TimePlayBackWndResult::kMissing;
    if (pInfo->nPort == 0)
        return 0;
    pInfo->bMatrixPlay = false;
    pInfo->strMatrixDevId.clear();
    pInfo->strMatrixChnlId.clear();
    pInfo->nMatrixParam = -1;
    m_pRender->StopForward(pInfo->nPort);
    return 0;
}

// Switches the rule overlay of a playing cell on or off; -1 stands for the focused cell.
int QTimePlayBackWnd::SetIvsRule(int nIndex)
{
    if (nIndex == -1)
        nIndex = SmartWnd()->GetFocusWnd();
    if (nIndex < 0 || nIndex > kMaxWnd) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsRule:%d out of index", nIndex);
        return -1;
    }
    Grid::PlayCtrlInfo* pInfo = Record(nIndex);
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsRule:%d windinfo NULL", nIndex);
        return TimePlayBackWndResult::kMissing;
    }
    if (pInfo->nPlayStatus == 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetIvsRule:nWndIndex(%d) nPlayStatus(%d) is not Complete ", nIndex, 0);
        return -1;
    }
    // A stored 1 becomes 0, and any other value becomes 1.
    const int nShow = pInfo->nIvsRuleShow == 1 ? 0 : 1;
    pInfo->nIvsRuleShow = nShow;
    SwitchIvsRuleShow(nIndex, nShow);
    return 0;
}

// The counterpart of SetIvsRule for the object overlay, with its own flag, so the two can be shown
// independently.
int QTimePlayBackWnd::SetIvsObj(int nIndex)
{
    if (nIndex == -1)
        nIndex = SmartWnd()->GetFocusWnd();
    if (nIndex < 0 || nIndex > kMaxWnd) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsObj:%d out of index", nIndex);
        return -1;
    }
    Grid::PlayCtrlInfo* pInfo = Record(nIndex);
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetIvsObj:%d windinfo NULL", nIndex);
        return TimePlayBackWndResult::kMissing;
    }
    if (pInfo->nPlayStatus == 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetIvsObj:nWndIndex(%d) nPlayStatus(%d) is not Complete ", nIndex, 0);
        return -1;
    }
    const int nShow = pInfo->nIvsObjShow == 1 ? 0 : 1;
    // Stored here too, so the flag flips even when SwitchIvsObjShow returns early for want of a
    // drawing component.
    pInfo->nIvsObjShow = nShow;
    SwitchIvsObjShow(nIndex, nShow);
    return 0;
}

// Sets the rule overlay to a given state instead of toggling it. The overlay component knows the
// cell by its port, not by its index.
int QTimePlayBackWnd::SwitchIvsRuleShow(int nIndex, int nShow)
{
    if (m_pIvsDraw == nullptr)
        return -1;
    if (nIndex < 0 || nIndex >= kMaxWnd) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsRuleShow(%d==>%d):out of index", nIndex,
                nShow);
        return -1;
    }
    Grid::PlayCtrlInfo* pInfo = Record(nIndex);
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsRuleShow(%d==>%d):wndinfo NULL", nIndex,
                nShow);
        return -1;
    }
    pInfo->nIvsRuleShow = nShow;
    m_pIvsDraw->SetIvsShowFlag(pInfo->nPort, 1, nShow);
    return 0;
}

int QTimePlayBackWnd::SwitchIvsObjShow(int nIndex, int nShow)
{
    if (m_pIvsDraw == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):m_pIvsDraw is NULL",
                nIndex, nShow);
        return -1;
    }
    if (nIndex < 0 || nIndex >= kMaxWnd) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):out of index", nIndex,
                nShow);
        return -1;
    }
    Grid::PlayCtrlInfo* pInfo = Record(nIndex);
    if (pInfo == nullptr) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):wndinfo NULL", nIndex,
                nShow);
        return -1;
    }
    pInfo->nIvsObjShow = nShow;
    // Kind 2 selects the object overlay; SwitchIvsRuleShow uses kind 1 for the rules.
    m_pIvsDraw->SetIvsShowFlag(pInfo->nPort, 2, nShow);
    return 0;
}

// The setting is kept for ports that StartSinglePlay opens later and is applied at once to the
// cells that are not stopped. Without a render component it is not stored.
void QTimePlayBackWnd::SetLargePicAdjust(bool bOn)
{
    if (m_pRender == nullptr || m_bLargePicAdjust == bOn)
        return;
    m_bLargePicAdjust = bOn;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::PlayCtrlInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nPlayStatus != 0)
            m_pRender->EnableLargePicAdjustment(pInfo->nPort, bOn);
    }
}

}  // namespace GXM

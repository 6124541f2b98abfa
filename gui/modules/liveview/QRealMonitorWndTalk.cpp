// Voice talk from a live cell: the cell's device talks through the talk
// component, its received audio plays on a window-less port of the render
// component and the captured audio goes back to the talk.
#include "gui/common/IPageServices.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKTalk.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/listeners/QTalkStreamListener.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/CChannelRightFilter.h"

namespace GXM {

namespace {

// Passed to StartTalk and StopTalk alike, so a stop names the same kind of target as the start it
// ends.
const int kTalkToDevice = 1;

}  // namespace

// May be called again with another component: the listener is taken off the old one first, then
// put on the new one. A null argument returns -1 and leaves the present component in place.
int QRealMonitorWnd::SetTalkComponent(ITalkStreamComponent* pTalk)
{
    if (pTalk == nullptr)
        return -1;
    if (m_pTalk != nullptr && m_pTalkListener != nullptr)
        m_pTalk->DeleteListen(m_pTalkListener, -1);
    m_pTalk = pTalk;
    // The listener and its connections are made once and kept across component changes. Connecting
    // again on a second call would run each handler twice per report.
    if (m_pTalkListener == nullptr) {
        m_pTalkListener = new QTalkStreamListener(this);
        // The reports only pass on signals, so they run where they come from;
        // the cells change in the handlers, on this thread.
        connect(m_pTalkListener, &QTalkStreamListener::sgnStartTalkResult, this,
                &QRealMonitorWnd::OnStartTalkResult, Qt::DirectConnection);
        connect(m_pTalkListener, &QTalkStreamListener::sgnStopTalkResult, this,
                &QRealMonitorWnd::OnStopTalkResult, Qt::DirectConnection);
        connect(m_pTalkListener, &QTalkStreamListener::sgnReStartTalkResult, this,
                &QRealMonitorWnd::OnReStartTalkResult, Qt::DirectConnection);
        connect(m_pTalkListener, &QTalkStreamListener::sgnTalkStreamTimeOut, this,
                &QRealMonitorWnd::OnTalkStreamTimeOut, Qt::DirectConnection);
        // With the default connection type, a report raised on another thread is queued to this
        // object's thread, so the RunStatus check in the handler sees the status at delivery, not
        // at the report.
        connect(m_pTalkListener, &QTalkStreamListener::sgnTalkStreamException, this,
                &QRealMonitorWnd::OnTalkStreamException);
        // The handlers above emit these signals on the thread the report came from. The default
        // connection type then queues them to this object's thread, where the cell records are
        // changed.
        connect(this, &QRealMonitorWnd::sgnHandleStartTalkResult, this,
                &QRealMonitorWnd::OnHandleStartTalkResult);
        connect(this, &QRealMonitorWnd::sgnHandleStopTalkResult, this,
                &QRealMonitorWnd::OnHandleStopTalkResult);
        connect(this, &QRealMonitorWnd::sgnHandleTalkStreamTimeOut, this,
                &QRealMonitorWnd::OnHandleTalkStreamTimeOut);
    }
    m_pTalk->AddListen(m_pTalkListener, -1);
    return 0;
}

bool QRealMonitorWnd::CanTalk(const QString& strChannelId) const
{
    // A cheap precheck only; the talk right of the channel is checked in ApplyTalkState when a
    // talk is started.
    return m_pDeviceInfo != nullptr && !strChannelId.isEmpty();
}

// Brings the cell's sound into line with its flag while no talk or broadcast runs. The flag then
// follows the result of SetSound: 0 stores on, 1 stores off, and other results leave it as it was.
int QRealMonitorWnd::SyncSound(int nWnd)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (m_pTalk == nullptr || m_pTalk->RunStatus() == 0) {
        const int nResult = SetSound(nWnd, pInfo->bySoundOn != 0);
        if (nResult == 0)
            pInfo->bySoundOn = 1;
        else if (nResult == 1)
            pInfo->bySoundOn = 0;
        return 0;
    }
    // While the talk component is busy the cell is only marked silent; SetSound is not called.
    pInfo->bySoundOn = 0;
    return 0;
}

int QRealMonitorWnd::SwitchTalk(int nWnd)
{
    nWnd = ResolveCell(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    SelectWnd(nWnd);
    SyncSound(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    // The cell has been selected and its sound synchronised by now, even when it shows no complete
    // video and the switch is refused.
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    // The flag is flipped first because ApplyTalkState reads it as the wanted state. If the start
    // fails, the flag is put back to 0, so the outcome is read from byTalkOn and not from the
    // return value here.
    pInfo->byTalkOn = pInfo->byTalkOn != 0 ? 0 : 1;
    ApplyTalkState(pInfo);
    return 0;
}

// Carries out what byTalkOn asks for: 0 stops the talk of the cell's device, anything else starts
// one. Starting runs through the checks, the format choice, the talk session, the render port and
// last the capture; a refusal on the way clears the flag of a cell that still exists.
int QRealMonitorWnd::ApplyTalkState(Grid::WndInfo* pInfo)
{
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (m_pTalk == nullptr || m_pRender == nullptr || m_pDeviceInfo == nullptr) {
        pInfo->byTalkOn = 0;
        return RealMonitorWndResult::kMissing;
    }
    const std::string strChannel = pInfo->strChannelId.toStdString();
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannel.c_str(), device) != 0 || device.m_strId.empty()) {
        pInfo->byTalkOn = 0;
        return -1;
    }
    const std::string& strDevice = device.m_strId;

    if (pInfo->byTalkOn == 0) {
        // StopTalk hands back the session it ended, which is the only way here to find the render
        // port, as no port number is kept in the cell.
        const int nSession = m_pTalk->StopTalk(strDevice.c_str(), kTalkToDevice);
        int nPort = 0;
        if (nSession > 0 && m_pRender->GetPortBySession(nSession, &nPort) == 0 && nPort > 0) {
            m_pRender->CloseSound(nPort, false);
            m_pRender->CloseAudioCapture(nPort);
            m_pRender->ClosePort(nPort, false);
        }
        return 0;
    }

    // Status 1 is a running talk and 2 a broadcast; either one blocks a new talk, whichever cell
    // asks.
    const int nStatus = m_pTalk->RunStatus();
    if (nStatus == 1) {
        pInfo->byTalkOn = 0;
        PageServicesOf(this).Tell(this, m_pTalk->GetTalkCamID() == strDevice
                                            ? tr("device is talking!")
                                            : tr("Other device is  talking!"));
        return -1;
    }
    if (nStatus == 2) {
        pInfo->byTalkOn = 0;
        PageServicesOf(this).Tell(this, tr("Client is broadcasting !"));
        return -1;
    }
    int nSoundPort = 0;
    if (m_pRender->GetSoundPort(&nSoundPort) != 0) {
        pInfo->byTalkOn = 0;
        return -1;
    }
    // Port numbers start at 1, so 0 means that no port is playing sound and the talk may go on.
    if (nSoundPort >= 1) {
        pInfo->byTalkOn = 0;
        PageServicesOf(this).Tell(this, tr("Audio is open,can't open soundtalk!"));
        return -1;
    }
    if (!m_pDeviceInfo->IsRight(strChannel.c_str(), ChannelRight::kTalk, ChannelRight::kUnitVideo)) {
        pInfo->byTalkOn = 0;
        PageServicesOf(this).Tell(this, QObject::tr("Device have not talk right!"));
        return -1;
    }

    // These values stand if the talk component does not fill in its own defaults.
    int nAudioType = 1;
    int nBits = 16;
    int nRate = 8000;
    m_pTalk->GetDefaultMediaTran(&nAudioType, &nBits, &nRate);
    uint8_t byAuto = 0;
    m_pTalk->GetAutoAdjust(&byAuto);
    if (byAuto == 0) {
        // The cell is found again after the dialog: it may have closed meanwhile.
        const int nWnd = pInfo->nWndIndex;
        // The order here is rate, bits, type, for example 8000, 16, 1, whereas Save and
        // OpenAudioCapture take type, bits, rate.
        TalkFormat format{nRate, nBits, nAudioType};
        const bool bAccepted = PageServicesOf(this).ChooseTalkFormat(this, TalkUse::Talk, format);
        pInfo = Record(nWnd);
        if (pInfo == nullptr)
            return -1;
        if (!bAccepted || pInfo->nVideoState != Grid::OpenVideo_Result_Complete) {
            pInfo->byTalkOn = 0;
            return -1;
        }
        nRate = format.nSamPerSec;
        nBits = format.nBitsPerSam;
        nAudioType = format.nAudioType;
        QTalkAudioSettings::Save(m_pTalk, nAudioType, nBits, nRate);
    }

    // Received audio goes straight from the talk to the render component, through its data
    // callback. The session number returned is what BindSession later ties to the port.
    const int nSession = m_pTalk->StartTalk(strDevice.c_str(), kTalkToDevice, m_pRender->GetDataCallback(),
                                            m_pRender, m_nCallerKey);
    if (nSession < 0) {
        PageServicesOf(this).Tell(this, QObject::tr("Fail to open SoundTalk!"));
        pInfo->byTalkOn = 0;
        return -1;
    }
    int nPort = 0;
    if (m_pRender->OpenTalkPort(1, &nPort, false, nullptr, nullptr) != 0 || nPort <= 0) {
        // The talk is already running at this point, so it must be stopped or the device would
        // stay busy with no port to play it.
        m_pTalk->StopTalk(strDevice.c_str(), kTalkToDevice);
        pInfo->byTalkOn = 0;
        return -1;
    }
    m_pRender->OpenSound(nPort);
    if (m_pRender->BindSession(nPort, nSession) != 0) {
        // Nothing would play or carry the talk: both ends are given back.
        m_pRender->CloseSound(nPort, false);
        m_pRender->ClosePort(nPort, false);
        m_pTalk->StopTalk(strDevice.c_str(), kTalkToDevice);
        pInfo->byTalkOn = 0;
        return -1;
    }
    // The callback is set before capture opens, so the first captured block already has a
    // receiver.
    m_pRender->SetTalkDataCallBack(nPort, &QRealMonitorWnd::OnTalkAudio, this);
    m_pRender->OpenAudioCapture(nPort, nAudioType, nBits, nRate);
    return 0;
}

// Static because it serves as a plain callback; the window comes back through pUser. Captured
// audio is passed on to m_fnSendAudio, and dropped while that is not set.
void QRealMonitorWnd::OnTalkAudio(const uint8_t* pData, int nLength, void* pUser)
{
    auto* pWnd = static_cast<QRealMonitorWnd*>(pUser);
    if (pWnd == nullptr || pData == nullptr || nLength <= 0)
        return;
    if (pWnd->m_fnSendAudio != nullptr)
        pWnd->m_fnSendAudio(pData, nLength, &pWnd->m_pSendAudioCell);
}

void QRealMonitorWnd::OnStartTalkResult(int nResult, QString strDeviceId, int nSession, long nAudioType,
                                        long nBits, long nRate, long nState)
{
    // Start results that arrive during a broadcast are not a cell's talk and must not change the
    // cells.
    if (m_pTalk == nullptr || m_pTalk->RunStatus() == 2)
        return;
    // The first signal updates this window's cells, the second passes the full result on to
    // outside listeners.
    emit sgnHandleStartTalkResult(nResult, strDeviceId);
    emit sgnStartTalkResult(nResult, strDeviceId, nSession, nAudioType, nBits, nRate, nState);
}

void QRealMonitorWnd::OnStopTalkResult(int nResult, QString strDeviceId, long nState)
{
    if (m_pTalk == nullptr || m_pTalk->RunStatus() != 1)
        return;
    emit sgnHandleStopTalkResult(nResult, strDeviceId);
    emit sgnStopTalkResult(nResult, strDeviceId, nState);
}

void QRealMonitorWnd::OnReStartTalkResult(int nResult, long nOldSession, long nNewSession, long nState)
{
    // A restart changes session numbers only, so the talk flags of the cells stay as they are.
    emit sgnReStartTalkResult(nResult, nOldSession, nNewSession, nState);
}

void QRealMonitorWnd::OnTalkStreamTimeOut(int nSession, QString strDeviceId, long)
{
    emit sgnHandleTalkStreamTimeOut(nSession, strDeviceId);
}

void QRealMonitorWnd::OnTalkStreamException(int nResult, long nSession, QString strDeviceId, long nState)
{
    if (m_pTalk == nullptr || m_pTalk->RunStatus() == 2)
        return;
    // An exception is treated as a failed start: -1 is not 0, so OnHandleStartTalkResult clears
    // the flag of the device's cells.
    emit sgnHandleStartTalkResult(-1, strDeviceId);
    emit sgnTalkStreamException(nResult, nSession, strDeviceId, nState);
}

// Cells store a channel, not a device, so the device is looked up from the channel each time and
// compared by id.
bool QRealMonitorWnd::CellOfDevice(const Grid::WndInfo* pInfo, const std::string& strDeviceId) const
{
    if (pInfo == nullptr || pInfo->strChannelId.isEmpty() || m_pDeviceInfo == nullptr)
        return false;
    DeviceInfo device;
    return m_pDeviceInfo->GetDeviceInfoByChnlId(pInfo->strChannelId.toStdString().c_str(), device) == 0 &&
           device.m_strId == strDeviceId;
}

void QRealMonitorWnd::SetCellsTalk(const QString& strDeviceId, bool bOn)
{
    if (m_pDeviceInfo == nullptr)
        return;
    const std::string strDevice = strDeviceId.toStdString();
    // The loop goes on after a match because several cells can show channels of one device. If
    // cells 0 and 2 do, both get the flag, although the talk was started from one of them.
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (CellOfDevice(pInfo, strDevice))
            pInfo->byTalkOn = bOn ? 1 : 0;
    }
}

void QRealMonitorWnd::OnHandleStartTalkResult(int nResult, QString strDeviceId)
{
    SetCellsTalk(strDeviceId, nResult == 0);
}

void QRealMonitorWnd::OnHandleStopTalkResult(int nResult, QString strDeviceId)
{
    // A failed stop means the talk still runs: result 0 clears the flags, while -1 sets them to 1.
    SetCellsTalk(strDeviceId, nResult != 0);
}

void QRealMonitorWnd::OnHandleTalkStreamTimeOut(int, QString strDeviceId)
{
    SetCellsTalk(strDeviceId, false);
}

}  // namespace GXM

/*
 * Runs a voice talk between the user and the device of a video cell. Attach comes first: it
 * fetches the platform's function for sending audio and registers a listener that reports a
 * refused or broken talk. Start then checks the conditions, agrees on an audio format, starts the
 * talk and opens a port for sound and capture. Captured audio reaches OnAudio, which passes it to
 * the send function. Stop undoes what Start opened, and Unlisten removes the listener.
 */
#include "gui/common/CellTalk.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKTalk.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/listeners/QTalkStreamListener.h"

namespace GXM {

namespace {

// Talk to the cell's device (not to one of its channels).
const int kCellTalkToDevice = 1;
// The channel right of voice talk, on the device's video unit.
const int kCellTalkRight = 0x4000;
const int kCellTalkUnit = 1;
// The talk component's run states.
enum TalkRunState { kRunTalking = 1, kRunBroadcasting = 2 };

}  // namespace

QString CellTalkTexts::For(CellTalkStart result) const
{
    switch (result) {
        case CellTalkStart::OtherTalking:
            return strOtherTalking;
        case CellTalkStart::Broadcasting:
            return strBroadcasting;
        case CellTalkStart::SoundOpen:
            return strSoundOpen;
        case CellTalkStart::NoRight:
            return strNoRight;
        case CellTalkStart::Failed:
            return strFailed;
        case CellTalkStart::Started:
        case CellTalkStart::Unavailable:
        case CellTalkStart::Declined:
            break;
    }
    // An empty text means there is nothing to tell the user: the talk started, could not be tried,
    // or was declined by the user.
    return QString();
}

int CCellTalk::TakeSender(RWSdk::IRWSDKEntity* pEntity)
{
    auto* pFacade =
        pEntity ? dynamic_cast<RWSdk::IRWSDKTalk*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_TALK)) : nullptr;
    RWSdk::fSendAudioData fnSend = nullptr;
    void* pCell = nullptr;
    if (!pFacade || pFacade->GetSendAudioFunc(&fnSend, &pCell) != 0)
        return -1;
    // Both members are set only after the facade has answered, so a failed call leaves an earlier
    // function and cell in place.
    m_fnSend = fnSend;
    m_pSendCell = pCell;
    return 0;
}

void CCellTalk::Listen(QObject* pOwner, ITalkStreamComponent* pTalk, int nKey,
                       std::function<void(bool bRefused)> fnEnded)
{
    // There is one listener at a time; a second call changes nothing, and the first fnEnded stays
    // in use until Unlisten.
    if (!pOwner || !pTalk || m_pListener)
        return;
    m_pListener = new QTalkStreamListener(pOwner);
    // The lambdas capture this object, so it must outlive the connections; these end with the
    // listener or with pOwner. Being queued, they run in pOwner's thread even when the signal is
    // raised in another.
    QObject::connect(
        m_pListener, &QTalkStreamListener::sgnStartTalkResult, pOwner,
        [this, fnEnded](int nResult, QString strDevice) {
            // The talk may have ended or changed device while the signal was queued, so the state
            // is checked again on arrival and results for other devices are dropped.
            if (nResult != 0 && IsOn() && strDevice.toStdString() == m_strDevice)
                fnEnded(true);
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_pListener, &QTalkStreamListener::sgnTalkStreamException, pOwner,
        [this, fnEnded](int, long, QString strDevice) {
            if (IsOn() && strDevice.toStdString() == m_strDevice)
                fnEnded(false);
        },
        Qt::QueuedConnection);
    pTalk->AddListen(m_pListener, nKey);
}

int CCellTalk::Attach(QObject* pOwner, ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity, int nKey,
                      std::function<void(bool bRefused)> fnEnded)
{
    // The sender is taken before the listener is registered, so a failed Attach leaves no new
    // listener behind.
    if (!pOwner || !pTalk || TakeSender(pEntity) != 0)
        return -1;
    Listen(pOwner, pTalk, nKey, std::move(fnEnded));
    return 0;
}

void CCellTalk::Unlisten(ITalkStreamComponent* pTalk, int nKey)
{
    if (!m_pListener)
        return;
    // Deregistered before it is deleted, so that the component is not left with a pointer to a
    // deleted listener.
    if (pTalk)
        pTalk->DeleteListen(m_pListener, nKey);
    delete m_pListener;
    m_pListener = nullptr;
}

CellTalkStart CCellTalk::Start(const CellTalkAsk& ask)
{
    ITalkStreamComponent* pTalk = ask.pTalk;
    IRenderComponent* pRender = ask.pRender;
    if (!pTalk || !pRender || !ask.pInfo || ask.strChannel.isEmpty())
        return CellTalkStart::Unavailable;
    // Kept in a local because constData() points into it and is used again for the right check.
    const QByteArray channel = ask.strChannel.toUtf8();
    DeviceInfo device;
    if (ask.pInfo->GetDeviceInfoByChnlId(channel.constData(), device) != 0 || device.m_strId.empty())
        return CellTalkStart::Unavailable;
    if (IsOn() || pTalk->RunStatus() == kRunTalking)
        return CellTalkStart::OtherTalking;
    if (pTalk->RunStatus() == kRunBroadcasting)
        return CellTalkStart::Broadcasting;
    // The asker gets to give up its own sound before the port is checked; in the other order, that
    // sound would itself cause the SoundOpen refusal.
    if (ask.fnYieldSound)
        ask.fnYieldSound();
    int nSoundPort = 0;
    if (pRender->GetSoundPort(&nSoundPort) != 0 || nSoundPort >= 1)
        return CellTalkStart::SoundOpen;
    if (!ask.pInfo->IsRight(channel.constData(), kCellTalkRight, kCellTalkUnit))
        return CellTalkStart::NoRight;
    // These values stay in force if the component writes none of its own.
    int nAudioType = 1;
    int nBits = 16;
    int nRate = 8000;
    pTalk->GetDefaultMediaTran(&nAudioType, &nBits, &nRate);
    uint8_t byAuto = 0;
    pTalk->GetAutoAdjust(&byAuto);
    // The user is asked for a format only when automatic adjustment is off; otherwise the
    // component's default is used as it is. Cancelling ends here, before anything has been opened.
    if (byAuto == 0) {
        TalkFormat format{nRate, nBits, nAudioType};
        if (!PageServicesOf(ask.pAsker).ChooseTalkFormat(ask.pAsker, TalkUse::Talk, format))
            return CellTalkStart::Declined;
        nRate = format.nSamPerSec;
        nBits = format.nBitsPerSam;
        nAudioType = format.nAudioType;
        // The chosen format is handed over before StartTalk; the same three values also open the
        // capture further down.
        if (ask.keep == TalkFormatKeep::Settings)
            QTalkAudioSettings::Save(pTalk, nAudioType, nBits, nRate);
        else
            pTalk->SetDefaultMediaTran(1, nAudioType, nBits, nRate);
    }
    const int nSession = pTalk->StartTalk(device.m_strId.c_str(), kCellTalkToDevice,
                                          pRender->GetDataCallback(), pRender, ask.nKey);
    if (nSession < 0)
        return CellTalkStart::Failed;
    int nPort = 0;
    // From here on the device is already in a talk, so each failure has to end it again before
    // returning.
    if (pRender->OpenTalkPort(1, &nPort, false, nullptr, nullptr) != 0 || nPort <= 0) {
        pTalk->StopTalk(device.m_strId.c_str(), kCellTalkToDevice);
        return CellTalkStart::Failed;
    }
    pRender->OpenSound(nPort);
    // Playback needs the port tied to the session. If that fails, sound, port and talk are undone
    // in the reverse order of their opening.
    if (pRender->BindSession(nPort, nSession) != 0) {
        pRender->CloseSound(nPort, false);
        pRender->ClosePort(nPort, false);
        pTalk->StopTalk(device.m_strId.c_str(), kCellTalkToDevice);
        return CellTalkStart::Failed;
    }
    // The callback gets this object as its user pointer, so the object must stay alive and in
    // place until the talk is stopped. It is set before capture opens, so the first piece already
    // finds it.
    pRender->SetTalkDataCallBack(nPort, &CCellTalk::OnAudio, this);
    pRender->OpenAudioCapture(nPort, nAudioType, nBits, nRate);
    // The device and port are stored only once everything above has succeeded; Stop relies on them
    // to know what to close.
    m_strDevice = device.m_strId;
    m_nPort = nPort;
    return CellTalkStart::Started;
}

void CCellTalk::Stop(ITalkStreamComponent* pTalk, IRenderComponent* pRender)
{
    // Port 0 means no talk is running, which makes a repeated Stop harmless.
    if (m_nPort == 0)
        return;
    const int nPort = m_nPort;
    // Cleared before the closing calls, so a Stop that is entered again from one of them returns
    // at once.
    m_nPort = 0;
    if (pRender) {
        // Capture is closed first, then the sound and the port it used, and last the talk with the
        // device.
        pRender->CloseAudioCapture(nPort);
        pRender->CloseSound(nPort, false);
        pRender->ClosePort(nPort, false);
    }
    if (pTalk)
        pTalk->StopTalk(m_strDevice.c_str(), kCellTalkToDevice);
    // Cleared only now, because StopTalk above still needs the device id.
    m_strDevice.clear();
}

void CCellTalk::OnAudio(const uint8_t* pData, int nLength, void* pUser)
{
    auto* pTalk = static_cast<CCellTalk*>(pUser);
    // Empty pieces are dropped without a report, as is audio that arrives while there is no send
    // function.
    if (pTalk && pData && nLength > 0 && pTalk->m_fnSend)
        pTalk->m_fnSend(pData, nLength, &pTalk->m_pSendCell);
}

}  // namespace GXM

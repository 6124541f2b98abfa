// The talk half of the talk page: one talk with a device, its start and
// checks, the answers, the stop, the restart under new rights, and the
// result line.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/talk/QTalkMonitorBar.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "gui/modules/talk/TalkSession.h"
#include "gui/modules/talk/TalkUnits.h"
#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>

namespace GXM {

namespace {

constexpr int kRightTalk = 0x4000;
// The talk answer's audio parameters differ from those asked.
constexpr int kResultOtherParameters = 17;
// The device talks already.
constexpr int kResultDeviceTalking = 1000427;

QString AudioTypeName(int nType)
{
    switch (nType) {
        case 0:
            return QStringLiteral("DEFAULT");
        case 1:
            return QStringLiteral("PCM");
        case 2:
            return QStringLiteral("G711a");
        case 3:
            return QStringLiteral("AMR");
        case 4:
            return QStringLiteral("G711u");
        case 5:
            return QStringLiteral("G726");
        case 8:
            return QStringLiteral("AAC");
        case 101:
            return QStringLiteral("G722");
        case 102:
            return QStringLiteral("G711mu");
        default:
            return QString();
    }
}

}  // namespace

void QTalkMonitorCtrl::OnMenuStartTalk()
{
    // The tree's current item, not the one clicked.
    const std::string strTarget = TalkTarget(m_pTalkTreeWnd->GetCurrentItem());
    if (strTarget.empty()) {
        PageServicesOf(this).Tell(this, tr("Please Select one device!"));
        return;
    }
    if (m_session.IsTalking())
        return;
    StartTalk(QString::fromStdString(strTarget));
}

void QTalkMonitorCtrl::OnMenuCloseTalk()
{
    if (m_session.IsTalking())
        StopTalk();
}

bool QTalkMonitorCtrl::HasTalkRight(const std::string& strDevice) const
{
    // The right is the first camera's; a device whose camera cannot be read is refused.
    EncChannelInfo channel;
    return m_pInfo->GetChannelInfoByUnit(strDevice.c_str(), kUnitEncoder, 0, 0, channel) == 0 &&
           m_pInfo->IsRight(channel.m_strId.c_str(), kRightTalk, kUnitVideo);
}

void QTalkMonitorCtrl::OnBnClickedCheckStartTalk()
{
    if (m_pTalk && m_session.HasTalk()) {
        // This page's talk, asked for or running, stops.
        StopTalk();
    } else if (m_pTalk && m_nTreePage == 0) {
        // The favourites choose nothing to talk with.
        const std::string strTarget = TalkTarget(m_pTalkTreeWnd->GetCurrentItem());
        if (strTarget.empty())
            PageServicesOf(this).Tell(this, tr("Please Select one device!"));
        else
            StartTalk(QString::fromStdString(strTarget));
    }
    UpdateTalkState();
}

TalkRun QTalkMonitorCtrl::RunOf(int nStatus)
{
    return nStatus == 1 ? TalkRun::Talk : nStatus == 2 ? TalkRun::Broadcast : TalkRun::Free;
}

bool QTalkMonitorCtrl::RefusesStart(const StartFacts& facts, QString (*textOf)(StartRefusal))
{
    const StartRefusal eRefusal = m_session.CanStart(facts);
    if (eRefusal == StartRefusal::None)
        return false;
    const QString strText = textOf(eRefusal);
    if (!strText.isEmpty())
        PageServicesOf(this).Tell(this, strText);
    return true;
}

QString QTalkMonitorCtrl::TalkRefusalText(StartRefusal eRefusal)
{
    switch (eRefusal) {
        case StartRefusal::Offline:
            return tr("Device is offline!");
        case StartRefusal::DeviceTalking:
            return tr("Device is soundtalking!");
        case StartRefusal::OtherDeviceTalking:
            return tr("Other device is soundtalking!");
        case StartRefusal::Broadcasting:
            return tr("Client is broadcasting, can not talk!");
        case StartRefusal::NoRight:
            return QCoreApplication::translate("QObject", "Device have not talk right!");
        case StartRefusal::SoundOpen:
            return tr("Audio is open,can't open soundtalk!");
        default:
            return QString();
    }
}

int QTalkMonitorCtrl::StartTalk(const QString& strDeviceId)
{
    return StartTalkAs(strDeviceId.toStdString(), false);
}

int QTalkMonitorCtrl::StartTalkAs(const std::string& strDevice, bool bRetry)
{
    m_pBar->SetTalkChecked(false);
    StartFacts facts;
    facts.strDevice = strDevice;
    facts.bReady = m_pTalk && m_pRender && m_bEnabled;
    if (facts.bReady) {
        int nDevStatus = 0;
        facts.bOnline = m_pInfo && m_pInfo->GetDeviceState(strDevice.c_str(), nDevStatus) == 0 &&
                        nDevStatus != 0 && nDevStatus != 2;
        facts.eRun = RunOf(m_pTalk->RunStatus());
        if (facts.eRun == TalkRun::Talk)
            facts.strRunDevice = m_pTalk->GetTalkCamID();
        facts.bRight = m_pInfo && HasTalkRight(strDevice);
        int nSoundPort = 0;
        facts.bSoundKnown = m_pRender->GetSoundPort(&nSoundPort) == 0;
        facts.bSoundOpen = nSoundPort >= 1;
    }
    if (RefusesStart(facts, &TalkRefusalText))
        return -1;
    int nAudioType = 1;
    int nBits = 16;
    int nRate = 8000;
    m_pTalk->GetDefaultMediaTran(&nAudioType, &nBits, &nRate);
    if (!m_bAutoAdjustTalk) {
        TalkFormat format{nRate, nBits, nAudioType};
        if (!PageServicesOf(this).ChooseTalkFormat(this, TalkUse::Talk, format))
            return -1;
        SetTalkAudio(format.nAudioType, format.nBitsPerSam, format.nSamPerSec);
        nAudioType = format.nAudioType;
        nBits = format.nBitsPerSam;
        nRate = format.nSamPerSec;
    }
    const int nSession =
        m_pTalk->StartTalk(strDevice.c_str(), kTalkToDevice, m_pRender->GetDataCallback(), m_pRender, m_nKey);
    if (nSession < 0) {
        PageServicesOf(this).Tell(this, tr("Fail to open SoundTalk!"));
        showResult(FreeText());
        return -1;
    }
    int nPort = 0;
    FILE* pReceived = nullptr;
    FILE* pSent = nullptr;
    if (!m_strRecordFolder.isEmpty()) {
        // The device id names the files: anything that could leave the folder is replaced.
        QString strBase = QString::fromStdString(strDevice);
        strBase.replace(QRegularExpression(QStringLiteral("[/\\\\:\\x00-\\x1f]|\\.\\.")),
                        QStringLiteral("_"));
        const QDir folder(m_strRecordFolder);
        pReceived = std::fopen(folder.filePath(strBase + "-received.g711").toLocal8Bit().constData(), "wb");
        pSent = std::fopen(folder.filePath(strBase + "-sent.g711").toLocal8Bit().constData(), "wb");
    }
    m_bRecording = pReceived != nullptr || pSent != nullptr;
    if (m_pRender->OpenTalkPort(1, &nPort, m_bRecording, pReceived, pSent) != 0 || nPort <= 0 ||
        m_pRender->BindSession(nPort, nSession) != 0) {
        // Nothing would carry the talk: the session is given back, and the operator told.
        if (nPort > 0) {
            m_pRender->CloseSound(nPort, m_bRecording);
            m_pRender->ClosePort(nPort, false);
        }
        m_bRecording = false;
        m_pTalk->StopTalk(strDevice.c_str(), kTalkToDevice);
        PageServicesOf(this).Tell(this, tr("Fail to open SoundTalk!"));
        showResult(FreeText());
        return -1;
    }
    m_pRender->OpenSound(nPort);
    m_pRender->SetTalkDataCallBack(nPort, &QTalkMonitorCtrl::OnCapturedAudio, this);
    m_pRender->OpenAudioCapture(nPort, nAudioType, nBits, nRate);
    m_session.Ask(strDevice, bRetry);
    m_nSession = nSession;
    m_nPort = nPort;
    showResult(TalkLine(strDevice, false));
    return 0;
}

void QTalkMonitorCtrl::OnCapturedAudio(const uint8_t* pData, int nLength, void* pUser)
{
    auto* pSelf = static_cast<QTalkMonitorCtrl*>(pUser);
    if (pSelf && pSelf->m_fnSend && pData && nLength > 0)
        pSelf->m_fnSend(pData, nLength, &pSelf->m_pSendCell);
}

void QTalkMonitorCtrl::OnStartTalkResult(int nResult, QString strDevice, int nSession, long nAudioType,
                                         long nBits, long nRate, long nKey)
{
    if (m_session.IsBroadcasting()) {
        OnBroadcastResult(strDevice.toStdString(), nSession, nResult);
        return;
    }
    // Only the module's own talk: results of talks other pages started are theirs; the line shows them.
    if (nKey != m_nKey || strDevice.toStdString() != m_session.Device()) {
        UpdateTalkState();
        return;
    }
    if (nResult == kResultOtherParameters && m_session.MayRetry() && m_bAutoAdjustTalk) {
        // The device talks with other audio parameters: once per start, it is
        // asked again with those, so a device that keeps refusing never loops.
        const std::string strRetry = m_session.Device();
        ReleasePort();
        m_pTalk->StopTalk(strRetry.c_str(), kTalkToDevice);
        m_session.GiveBack();
        SetTalkAudio(int(nAudioType), int(nBits), int(nRate));
        StartTalkAs(strRetry, true);
        return;
    }
    if (nResult != 0) {
        WBL_LOG("TalkMonitor", wbl::DPrintLog::LEVEL_ERROR, "talk with %s refused: %d",
                m_session.Device().c_str(), nResult);
        ReleasePort();
        m_pTalk->StopTalk(m_session.Device().c_str(), kTalkToDevice);
        m_session.Refuse();
        QString strText;
        // The device's own parameters are offered the next time.
        if (nResult == kResultOtherParameters && nRate > 0 && nBits > 0)
            SetTalkAudio(int(nAudioType), int(nBits), int(nRate));
        if (nResult == kResultOtherParameters)
            strText =
                tr("%1\n%2,  %3\n%4:  %5\n%6:  %7\n%8:  %9")
                    .arg(tr("Fail to open SoundTalk"), tr("Wrong Paramete"), tr("Commendatory Parameter"),
                         tr("Sampling Frequency"), QString::number(nRate), tr("Sampling Bits"),
                         QString::number(nBits), tr("Audio Format"), AudioTypeName(int(nAudioType)));
        else if (nResult == kResultDeviceTalking)
            strText = tr("%1\n%2").arg(tr("Fail to open SoundTalk!"), tr("Device is SoundTalking"));
        else
            strText = tr("%1\n%2:  %3.")
                          .arg(tr("Fail to open SoundTalk!"), tr("Error Code"), QString::number(nResult));
        // The notice window leaves after a few seconds; the line keeps the reason (with the
        // parameters a device recommends) until the next talk, where the free text would say
        // nothing of why the talk did not open.
        showResult(QString(strText).replace(QLatin1Char('\n'), QStringLiteral("  ")));
        emit sgnShowNotifyDlg(strText);
        return;
    }
    if (nSession > 0)
        m_nSession = nSession;
    m_session.Open();
    m_pBar->SetTalkChecked(true);
    showResult(TalkLine(m_session.Device(), true));
    emit sgnShowNotifyDlg(tr("Succeed to open SoundTalk"));
    emit sgnOpenVideoByDevId(QString::fromStdString(m_session.Device()));
}

void QTalkMonitorCtrl::OnOpenVideoByDevId(QString strDevId)
{
    // The device's first camera plays beside the talk.
    EncChannelInfo channel;
    if (m_pSoundTalkMonitor && m_pInfo &&
        m_pInfo->GetChannelInfoByUnit(strDevId.toStdString().c_str(), kUnitEncoder, 0, 0, channel) == 0 &&
        !channel.m_strId.empty())
        OpenWndCell(m_pSoundTalkMonitor, 0, QString::fromStdString(channel.m_strId));
}

void QTalkMonitorCtrl::OnCloseVideoWnd()
{
    if (m_pSoundTalkMonitor)
        m_pSoundTalkMonitor->CloseCell(0);
}

int QTalkMonitorCtrl::StopTalk()
{
    if (!m_session.HasTalk() || !m_pTalk)
        return -1;
    // The platform's answer to the stop says whether the device closed it.
    EndTalk(QString(), true);
    return 0;
}

void QTalkMonitorCtrl::EndTalk(const QString& strNotice, bool bTellStop)
{
    if (!m_session.HasTalk() || !m_pTalk)
        return;
    ReleasePort();
    m_pTalk->StopTalk(m_session.Device().c_str(), kTalkToDevice);
    m_session.End(bTellStop);
    m_pBar->SetTalkChecked(false);
    showResult(FreeText());
    emit sgnCloseVideoWnd();
    if (!strNotice.isEmpty())
        emit sgnShowNotifyDlg(strNotice);
}

void QTalkMonitorCtrl::OnStopTalkResult(int nResult, QString strDevice, long)
{
    if (m_session.AnswerStop(strDevice.toStdString()) == StopAnswer::Tell)
        emit sgnShowNotifyDlg(nResult == 0 ? tr("Succeed to close SoundTalk")
                                           : tr("Fail to close SoundTalk"));
    if (m_session.RestartWaits(strDevice.toStdString())) {
        // The talk stopped for new rights starts again now that the talk component is free.
        RestartTalk();
        return;
    }
    // A stop the platform or device made: ours only when it names our device.
    if (m_session.HasTalk() && strDevice.toStdString() == m_session.Device() && m_session.IsTalking())
        EndTalk(tr("Succeed to close SoundTalk"));
    else
        UpdateTalkState();
}

void QTalkMonitorCtrl::OnTalkEnded(int nSession, QString strDevice, bool bTimeOut)
{
    if (!bTimeOut) {
        // The talk's own session is named by the device as well.
        if (!m_session.IsBroadcasting() && m_session.HasTalk() && nSession == m_nSession)
            strDevice = QString::fromStdString(m_session.Device());
        emit sgnHandleTalkException(m_session.IsBroadcasting() ? 2 : 1, strDevice);
        return;
    }
    if (m_session.IsBroadcasting()) {
        OnBroadcastException(strDevice.toStdString());
        return;
    }
    if (!m_session.HasTalk() || (nSession != m_nSession && strDevice.toStdString() != m_session.Device()))
        return;
    EndTalk(QCoreApplication::translate("QObject", "Opening SoundTalk is timeout"));
    showResult(QCoreApplication::translate("QObject", "Soundtalk is free now"));
}

void QTalkMonitorCtrl::OnHandleTalkException(int nRunState, QString strDevId)
{
    if (nRunState == 2) {
        OnBroadcastException(strDevId.toStdString());
        return;
    }
    if (nRunState != 1 || !m_session.HasTalk() || strDevId.toStdString() != m_session.Device())
        return;
    EndTalk(tr("Talk Exception"));
}

void QTalkMonitorCtrl::UpdateTalkState()
{
    // The module's own talk keeps its line; its button is down once the talk is open.
    if (m_session.HasTalk()) {
        m_pBar->SetTalkChecked(m_session.IsTalking());
        return;
    }
    if (!m_pTalk || !m_pInfo) {
        m_pBar->SetTalkChecked(false);
        showResult(FreeText());
        return;
    }
    int nStatus = m_pTalk->RunStatus();
    // This page's talk stopped is over for the operator, though the component waits for the stop's answer.
    if (nStatus != 1)
        m_session.ForgetStop();
    else if (!m_session.Stopping().empty() && m_pTalk->GetTalkCamID() == m_session.Stopping())
        nStatus = 0;
    // A talk another page runs keeps the button down too.
    m_pBar->SetTalkChecked(nStatus == 1);
    if (nStatus == 1)
        showResult(TalkLine(m_pTalk->GetTalkCamID(), false));
    else if (nStatus == 2)
        showResult(tr("Client is broadcasting"));
    else if (m_bEnabled)
        showResult(FreeText());
}

QString QTalkMonitorCtrl::FreeText()
{
    return tr("Soundtalk is free now");
}

QString QTalkMonitorCtrl::TalkLine(const std::string& strDevice, bool bOpened) const
{
    DeviceInfo device;
    if (!m_pInfo || m_pInfo->GetDeviceInfo(strDevice.c_str(), device) != 0)
        return QString();
    const QString strAddress =
        QString::fromStdString(!device.m_strDeviceIp.empty() ? device.m_strDeviceIp : device.m_strAddress);
    const QString strName = QString::fromStdString(device.m_strName);
    if (bOpened)
        return tr("%1:%2   %3:%4       %5")
            .arg(tr("Device IP"), strAddress, tr("Device Name"), strName, tr("SoundTalking"));
    return tr("%1:%2   %3:%4    %5")
        .arg(tr("Device IP"), strAddress, tr("Device Name"), strName,
             m_session.IsRequesting() ? tr("is request SoundTalk") : tr("SoundTalk"));
}

void QTalkMonitorCtrl::ReleasePort()
{
    if (m_nPort > 0 && m_pRender) {
        m_pRender->CloseAudioCapture(m_nPort);
        // The talk's files close with the sound.
        m_pRender->CloseSound(m_nPort, m_bRecording);
        m_pRender->ClosePort(m_nPort, false);
    }
    m_bRecording = false;
    m_nPort = 0;
    m_nSession = 0;
}

int QTalkMonitorCtrl::StopTalkOnExit()
{
    if (!m_pTalk)
        return -1;
    const int nStatus = m_pTalk->RunStatus();
    if (nStatus == 1 && m_session.HasTalk()) {
        EndTalk(QString());
        UpdateTalkState();
    } else if (nStatus == 2) {
        // Stopping redraws the broadcast button and the line.
        StopBroadcast();
    }
    return 0;
}

void QTalkMonitorCtrl::RestartTalk()
{
    const std::string strDevice = m_session.TakeRestart();
    UpdateTalkState();
    if (!strDevice.empty() && m_bEnabled && m_pTalk) {
        StartTalk(QString::fromStdString(strDevice));
        UpdateTalkState();
    }
}

}  // namespace GXM

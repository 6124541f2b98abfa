// The tools of the bar over a cell: sound, snapshot, local recording and talk.
#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKTalk.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QTalkStreamListener.h"
#include "gui/common/popupvideo/QRealPlayBtnMgr.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/videogrid/QSnapPic.h"

namespace GXM {

namespace {

// Talk to the cell's device (not to one of its channels).
const int kTalkToDevice = 1;
// The channel right of voice talk, on the device's video unit.
const int kTalkRight = 0x4000;
const int kTalkUnit = 1;

}  // namespace

int QRealPlayWnd::SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity)
{
    if (!pTalk || !pEntity || m_pTalk)
        return -1;
    auto* pFacade = dynamic_cast<RWSdk::IRWSDKTalk*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_TALK));
    if (!pFacade || pFacade->GetSendAudioFunc(&m_fnSendAudio, &m_pSendAudioCell) != 0)
        return -1;
    m_pTalk = pTalk;
    m_pTalkListener = new QTalkStreamListener(this);
    // A talk the device refused or lost ends here too.
    connect(
        m_pTalkListener, &QTalkStreamListener::sgnStartTalkResult, this,
        [this](int nResult, QString strDevice) {
            if (nResult != 0 && m_nTalkPort != 0 && strDevice.toStdString() == m_strTalkDevice) {
                StopTalk();
                OnShowCapturePicResult(tr("Fail to open SoundTalk!"));
            }
        },
        Qt::QueuedConnection);
    connect(
        m_pTalkListener, &QTalkStreamListener::sgnTalkStreamException, this,
        [this](int, long, QString strDevice) {
            if (strDevice.toStdString() == m_strTalkDevice)
                StopTalk();
        },
        Qt::QueuedConnection);
    m_pTalk->AddListen(m_pTalkListener, m_nKey);
    PlaceBtnMgr();
    return 0;
}

int QRealPlayWnd::SetSnapPicture(QSnapPic* pSnap)
{
    if (!pSnap)
        return -1;
    if (m_pSnap)
        disconnect(m_pSnap, nullptr, this, nullptr);
    m_pSnap = pSnap;
    m_nSnapsPending = 0;
    connect(pSnap, &QSnapPic::sgnPictureSaved, this, [this](const QString& strFile) {
        if (m_nSnapsPending > 0) {
            --m_nSnapsPending;
            OnShowCapturePicResult(QSnapPic::SavedText(strFile));
        }
    });
    connect(pSnap, &QSnapPic::sgnPictureFailed, this, [this](const QString&, const QString& strReason) {
        if (m_nSnapsPending > 0) {
            --m_nSnapsPending;
            OnShowCapturePicResult(strReason);
        }
    });
    PlaceBtnMgr();
    return 0;
}

int QRealPlayWnd::SetRecordAccessComponent(IRecordAccessComponent* pRecord)
{
    if (!pRecord || !m_pStream || m_pRecorder)
        return -1;
    m_pRecorder = new QLocalRecord(this);
    m_pRecorder->SetRealStreamComponent(m_pStream);
    m_pRecorder->SetRecordAccessComponent(pRecord);
    connect(m_pRecorder, &QLocalRecord::sgnRecordResult, this, [this](int, int nResult) {
        static const char* const kTexts[] = {
            QT_TR_NOOP("Start Record Succeed"), QT_TR_NOOP("Start Record Failed"),
            QT_TR_NOOP("Stop Record Succeed"), QT_TR_NOOP("Stop Record Failed")};
        if (nResult >= 0 && nResult < 4)
            OnShowCapturePicResult(tr(kTexts[nResult]));
    });
    connect(
        m_pRecorder, &QLocalRecord::sgnStopRecord, this, [this](uint nSession, GXM::Enum_Record_info nInfo) {
            // 0: the recording reached its maximum length; 1 writing failed; 2 the file did not open.
            static const char* const kReasons[] = {QT_TR_NOOP("Record is Finished"),
                                                   QT_TR_NOOP("Record can not be Written,Please check Disk"),
                                                   QT_TR_NOOP("Record File Open Err")};
            for (CellState& cell : m_cells)
                if (nSession != 0 && uint(cell.nRecord) == nSession) {
                    m_pRecorder->StopRecord(cell.nRecord);
                    cell.nRecord = 0;
                    OnShowCapturePicResult(int(nInfo) >= 0 && int(nInfo) < 3 ? tr(kReasons[int(nInfo)])
                                                                             : tr("Record Unkown Err"));
                }
            PlaceBtnMgr();
        });
    PlaceBtnMgr();
    return 0;
}

int QRealPlayWnd::SetRecordPath(const QString& strPath)
{
    if (strPath.isEmpty())
        return -1;
    m_strRecordPath = strPath;
    PlaceBtnMgr();
    return 0;
}

int QRealPlayWnd::ToolCell(int nCell) const
{
    const int n = nCell < 0 ? m_nSelected : nCell;
    return n >= 0 && n < m_cells.size() && m_cells[n].bBound ? n : -1;
}

void QRealPlayWnd::OnBtnClickedRealPlay(int nButton)
{
    const int nCell = m_nSelected;
    if (nCell < 0 || nCell > 4)
        return;
    switch (nButton) {
        case QRealPlayBtnMgr::kVoice:
            SwitchSound(nCell);
            break;
        case QRealPlayBtnMgr::kPicture:
            CapturePicture(nCell);
            break;
        case QRealPlayBtnMgr::kTalk:
            SwitchTalk(nCell);
            break;
        case QRealPlayBtnMgr::kRecord:
            ToggleRecord(nCell);
            break;
        default:
            return;
    }
    PlaceBtnMgr();
}

void QRealPlayWnd::OnShowCapturePicResult(const QString& strText)
{
    if (strText.isEmpty())
        return;
    m_strNotice = strText;
    PageServicesOf(this).Notify(strText);
}

bool QRealPlayWnd::IsSoundOpen(int nCell) const
{
    if (nCell < 0 || nCell >= m_cells.size() || m_cells[nCell].nPort == 0 || !m_pRender)
        return false;
    int nPort = 0;
    return m_pRender->GetSoundPort(&nPort) == 0 && nPort == m_cells[nCell].nPort;
}

bool QRealPlayWnd::IsTalking(int nCell) const
{
    return m_nTalkPort != 0 && nCell >= 0 && nCell == m_nTalkCell;
}

bool QRealPlayWnd::IsRecording(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].nRecord != 0;
}

int QRealPlayWnd::SwitchSound(int nCell)
{
    const int n = ToolCell(nCell);
    if (n < 0 || !m_pRender)
        return -1;
    const int nPort = m_cells[n].nPort;
    if (IsSoundOpen(n)) {
        m_pRender->CloseSound(nPort, false);
        return 0;
    }
    if (m_pTalk && m_pTalk->RunStatus() == 2) {
        OnShowCapturePicResult(tr("Broadcasting,can't open audio"));
        return 0;
    }
    if (m_nTalkPort != 0 || (m_pTalk && m_pTalk->RunStatus() == 1)) {
        OnShowCapturePicResult(tr("SoundTalking,can't open audio"));
        return 0;
    }
    if (OpenSound(n) != 0)
        OnShowCapturePicResult(tr("Open sound failed"));
    return 0;
}

int QRealPlayWnd::OpenSound(int nCell)
{
    const int n = ToolCell(nCell);
    if (n < 0 || !m_pRender)
        return -1;
    if (IsSoundOpen(n))
        return 0;
    if (m_nTalkPort != 0 || (m_pTalk && (m_pTalk->RunStatus() == 1 || m_pTalk->RunStatus() == 2)))
        return -1;
    // One sound at a time: another cell's stops first.
    const int nPort = m_cells[n].nPort;
    int nOpen = 0;
    if (m_pRender->GetSoundPort(&nOpen) == 0 && nOpen >= 1 && nOpen != nPort)
        m_pRender->CloseSound(nOpen, false);
    return m_pRender->OpenSound(nPort) == 0 ? 0 : -1;
}

int QRealPlayWnd::CapturePicture(int nCell)
{
    const int n = ToolCell(nCell);
    if (n < 0 || !m_pSnap)
        return -1;
    const CellState& cell = m_cells[n];
    CapturePicInfo info;
    info.strChannelId = cell.strChannel;
    if (m_pInfo) {
        const QByteArray id = cell.strChannel.toUtf8();
        ChannelInfo channel;
        DeviceInfo device;
        if (m_pInfo->GetChannelBaseInfo(id.constData(), channel) == 0)
            info.strChannelName = QString::fromStdString(channel.m_strName);
        if (m_pInfo->GetDeviceInfoByChnlId(id.constData(), device) == 0) {
            info.strDeviceId = QString::fromStdString(device.m_strId);
            info.strDeviceName = QString::fromStdString(device.m_strName);
            info.nDeviceType = device.m_nDevType;
        }
    }
    // The picture comes later, saved or refused through the service's signals.
    const int nBefore = m_nSnapsPending++;
    const int nResult = m_pSnap->SavePicInfo(info, cell.nPort);
    if (nResult < 0 && m_nSnapsPending > nBefore)
        m_nSnapsPending = nBefore;
    return nResult >= 0 ? 0 : -1;
}

int QRealPlayWnd::ToggleRecord(int nCell)
{
    const int n = nCell < 0 ? m_nSelected : nCell;
    if (!m_pRecorder || n < 0 || n >= m_cells.size())
        return -1;
    CellState& cell = m_cells[n];
    if (cell.nRecord != 0) {
        m_pRecorder->StopRecord(cell.nRecord);
        cell.nRecord = 0;
        return 0;
    }
    if (!cell.bBound || m_strRecordPath.isEmpty())
        return -1;
    // The recording has a stream of its own, as the cell's: its stream type, the file type of its
    // device's maker and the multicast flag.
    cell.nRecord = m_pRecorder->StartRecord(cell.strChannel, m_nStream, cell.nDeviceValue, m_strRecordPath,
                                            m_bMultiCast ? 1 : 0);
    if (cell.nRecord == 0)
        OnShowCapturePicResult(tr("Start Record Failed"));
    return cell.nRecord != 0 ? 0 : -1;
}

int QRealPlayWnd::SwitchTalk(int nCell)
{
    const int nAsked = nCell < 0 ? m_nSelected : nCell;
    if (IsTalking(nAsked)) {
        StopTalk();
        return 0;
    }
    const int n = ToolCell(nCell);
    if (!m_pTalk || !m_pRender || !m_pInfo || n < 0)
        return -1;
    auto refuse = [this](const QString& strText) {
        OnShowCapturePicResult(strText);
        return 0;
    };
    const QByteArray channel = m_cells[n].strChannel.toUtf8();
    DeviceInfo device;
    if (m_pInfo->GetDeviceInfoByChnlId(channel.constData(), device) != 0 || device.m_strId.empty())
        return -1;
    // One talk at a time for the whole client, and none while a sound plays.
    if (m_nTalkPort != 0 || m_pTalk->RunStatus() == 1)
        return refuse(tr("Other device is  talking!"));
    if (m_pTalk->RunStatus() == 2)
        return refuse(tr("Client is broadcasting !"));
    int nSoundPort = 0;
    if (m_pRender->GetSoundPort(&nSoundPort) != 0 || nSoundPort >= 1)
        return refuse(tr("Audio is open,can't open soundtalk!"));
    if (!m_pInfo->IsRight(channel.constData(), kTalkRight, kTalkUnit))
        return refuse(tr("Device have not talk right!"));
    int nAudioType = 1;
    int nBits = 16;
    int nRate = 8000;
    m_pTalk->GetDefaultMediaTran(&nAudioType, &nBits, &nRate);
    uint8_t byAuto = 0;
    m_pTalk->GetAutoAdjust(&byAuto);
    if (byAuto == 0) {
        TalkFormat format{nRate, nBits, nAudioType};
        if (!PageServicesOf(this).ChooseTalkFormat(this, TalkUse::Talk, format))
            return 0;
        nRate = format.nSamPerSec;
        nBits = format.nBitsPerSam;
        nAudioType = format.nAudioType;
        QTalkAudioSettings::Save(m_pTalk, nAudioType, nBits, nRate);
    }
    const int nSession = m_pTalk->StartTalk(device.m_strId.c_str(), kTalkToDevice,
                                            m_pRender->GetDataCallback(), m_pRender, m_nKey);
    if (nSession < 0)
        return refuse(tr("Fail to open SoundTalk!"));
    int nPort = 0;
    if (m_pRender->OpenTalkPort(1, &nPort, false, nullptr, nullptr) != 0 || nPort <= 0) {
        m_pTalk->StopTalk(device.m_strId.c_str(), kTalkToDevice);
        return refuse(tr("Fail to open SoundTalk!"));
    }
    m_pRender->OpenSound(nPort);
    if (m_pRender->BindSession(nPort, nSession) != 0) {
        m_pRender->CloseSound(nPort, false);
        m_pRender->ClosePort(nPort, false);
        m_pTalk->StopTalk(device.m_strId.c_str(), kTalkToDevice);
        return refuse(tr("Fail to open SoundTalk!"));
    }
    m_pRender->SetTalkDataCallBack(nPort, &QRealPlayWnd::OnTalkAudio, this);
    m_pRender->OpenAudioCapture(nPort, nAudioType, nBits, nRate);
    m_strTalkDevice = device.m_strId;
    m_nTalkPort = nPort;
    m_nTalkCell = n;
    return 0;
}

void QRealPlayWnd::StopTalk()
{
    if (m_nTalkPort == 0)
        return;
    const int nPort = m_nTalkPort;
    m_nTalkPort = 0;
    m_nTalkCell = -1;
    if (m_pRender) {
        m_pRender->CloseAudioCapture(nPort);
        m_pRender->CloseSound(nPort, false);
        m_pRender->ClosePort(nPort, false);
    }
    if (m_pTalk)
        m_pTalk->StopTalk(m_strTalkDevice.c_str(), kTalkToDevice);
    m_strTalkDevice.clear();
    PlaceBtnMgr();
}

void QRealPlayWnd::OnTalkAudio(const uint8_t* pData, int nLength, void* pUser)
{
    auto* pWnd = static_cast<QRealPlayWnd*>(pUser);
    if (pWnd && pData && nLength > 0 && pWnd->m_fnSendAudio)
        pWnd->m_fnSendAudio(pData, nLength, &pWnd->m_pSendAudioCell);
}

}  // namespace GXM

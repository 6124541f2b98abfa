// The tools of the bar over a cell: sound, snapshot, local recording and talk.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/popupvideo/QRealPlayBtnMgr.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/videogrid/QSnapPic.h"

namespace GXM {

// Takes one talk component for the window's life as far as this method goes: a second one is
// refused by the m_pTalk check, and m_pTalk is set only once Attach has answered 0.
int QRealPlayWnd::SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity)
{
    // A talk the device refused or lost ends here too.
    const auto ended = [this](bool bRefused) {
        // The talk is stopped before the notice. A talk that was lost rather than refused passes
        // an empty text, which OnShowCapturePicResult drops, so it ends silently.
        StopTalk();
        OnShowCapturePicResult(bRefused ? TalkTexts().strFailed : QString());
    };
    if (m_pTalk || m_talk.Attach(this, pTalk, pEntity, m_nKey, ended) != 0)
        return -1;
    m_pTalk = pTalk;
    PlaceBtnMgr();
    return 0;
}

int QRealPlayWnd::SetSnapPicture(QSnapPic* pSnap)
{
    if (!pSnap)
        return -1;
    // Cuts the former service's signals off from this window, and the pending count starts again
    // at 0 for the new one. CapturePicture hands the same counter to SaveCounted.
    if (m_pSnap)
        disconnect(m_pSnap, nullptr, this, nullptr);
    m_pSnap = pSnap;
    m_nSnapsPending = 0;
    pSnap->TellResults(
        this, [this](bool, const QString& strText) { OnShowCapturePicResult(strText); }, &m_nSnapsPending);
    PlaceBtnMgr();
    return 0;
}

// Needs m_pStream first, since the recorder is given that stream here. The recorder is made once;
// a later call returns -1 and leaves it as it is.
int QRealPlayWnd::SetRecordAccessComponent(IRecordAccessComponent* pRecord)
{
    if (!pRecord || !m_pStream || m_pRecorder)
        return -1;
    m_pRecorder = new QLocalRecord(this);
    m_pRecorder->SetRealStreamComponent(m_pStream);
    m_pRecorder->SetRecordAccessComponent(pRecord);
    // The recorder gets the address of m_cells itself, the list in which ToggleRecord keeps the
    // recording ids.
    m_pRecorder->TellResults(
        this, RecordTexts(), &m_cells, [this](const QString& strText) { OnShowCapturePicResult(strText); },
        [this] { PlaceBtnMgr(); });
    PlaceBtnMgr();
    return 0;
}

int QRealPlayWnd::SetRecordPath(const QString& strPath)
{
    // An empty path is refused and the former one stays. Until a path is set, ToggleRecord starts
    // nothing.
    if (strPath.isEmpty())
        return -1;
    m_strRecordPath = strPath;
    PlaceBtnMgr();
    return 0;
}

// Turns a tool's argument into a usable cell: a negative number means the selected one. With cell
// 2 selected, -1 gives 2 if that cell is bound, otherwise -1. The range is tested before the cell
// is read.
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
    // The bar is placed again after any known button, whatever the tool returned; an unknown
    // button has left above.
    PlaceBtnMgr();
}

// The one outlet for the tools' messages. The last text stays in m_strNotice; an empty text
// changes nothing.
void QRealPlayWnd::OnShowCapturePicResult(const QString& strText)
{
    if (strText.isEmpty())
        return;
    m_strNotice = strText;
    PageServicesOf(this).Notify(strText);
}

// Asks the renderer which port sounds instead of keeping a flag, so a cell stops counting as open
// once another port takes over. Port 0 stands for a cell with no port.
bool QRealPlayWnd::IsSoundOpen(int nCell) const
{
    if (nCell < 0 || nCell >= m_cells.size() || m_cells[nCell].nPort == 0 || !m_pRender)
        return false;
    int nPort = 0;
    return m_pRender->GetSoundPort(&nPort) == 0 && nPort == m_cells[nCell].nPort;
}

bool QRealPlayWnd::IsTalking(int nCell) const
{
    // The test for a negative cell matters: m_nTalkCell is -1 when no talk has a cell, and -1
    // would match it.
    return m_talk.IsOn() && nCell >= 0 && nCell == m_nTalkCell;
}

bool QRealPlayWnd::IsRecording(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].nRecord != 0;
}

// The button's way to the sound. It returns 0 even when the opening is refused or fails, because
// the operator has been told; -1 means no usable cell or no renderer. Closing comes before the
// talk checks, so a talk does not keep an open sound from being closed.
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
    if (m_talk.IsOn() || (m_pTalk && m_pTalk->RunStatus() == 1)) {
        OnShowCapturePicResult(tr("SoundTalking,can't open audio"));
        return 0;
    }
    if (OpenSound(n) != 0)
        OnShowCapturePicResult(tr("Open sound failed"));
    return 0;
}

// Opens without any message and reports by its result alone, with the same talk and broadcast
// limits as SwitchSound.
int QRealPlayWnd::OpenSound(int nCell)
{
    const int n = ToolCell(nCell);
    if (n < 0 || !m_pRender)
        return -1;
    if (IsSoundOpen(n))
        return 0;
    if (m_talk.IsOn() || (m_pTalk && (m_pTalk->RunStatus() == 1 || m_pTalk->RunStatus() == 2)))
        return -1;
    // One sound at a time: another cell's stops first.
    const int nPort = m_cells[n].nPort;
    int nOpen = 0;
    // With port 3 sounding and port 5 asked for, 3 is closed and then 5 opened. If 5 then fails, 3
    // stays closed.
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
    const CapturePicInfo info = QSnapPic::ChannelInfoOf(cell.strChannel, m_pInfo);
    // The picture comes later, saved or refused through the service's signals.
    return m_pSnap->SaveCounted(info, cell.nPort, m_nSnapsPending) >= 0 ? 0 : -1;
}

int QRealPlayWnd::ToggleRecord(int nCell)
{
    // ToolCell is not used here, so a recording can still be stopped in a cell that is no longer
    // bound; only starting asks for a bound cell.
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
    // The id is stored as it came: 0 means the start failed and leaves the cell marked as not
    // recording.
    if (cell.nRecord == 0)
        OnShowCapturePicResult(tr("Start Record Failed"));
    return cell.nRecord != 0 ? 0 : -1;
}

int QRealPlayWnd::SwitchTalk(int nCell)
{
    const int nAsked = nCell < 0 ? m_nSelected : nCell;
    // Stopping is settled before the cell and the components are checked, so a running talk can be
    // ended even if its cell has lost its channel.
    if (IsTalking(nAsked)) {
        StopTalk();
        return 0;
    }
    const int n = ToolCell(nCell);
    if (!m_pTalk || !m_pRender || !m_pInfo || n < 0)
        return -1;
    const CellTalkStart result =
        m_talk.Start(CellTalkAsk(m_pTalk, m_pRender, m_pInfo, m_cells[n].strChannel, m_nKey, this));
    if (result == CellTalkStart::Unavailable)
        return -1;
    // The cell is noted only for a talk that began; any other result leaves m_nTalkCell alone and
    // just shows its text.
    if (result == CellTalkStart::Started)
        m_nTalkCell = n;
    OnShowCapturePicResult(TalkTexts().For(result));
    return 0;
}

// The texts are matched by position, so their order must follow the fields of CellTalkTexts.
CellTalkTexts QRealPlayWnd::TalkTexts()
{
    return {tr("Other device is  talking!"), tr("Client is broadcasting !"),
            tr("Audio is open,can't open soundtalk!"), tr("Device have not talk right!"),
            tr("Fail to open SoundTalk!")};
}

// Two groups matched by position: the results of starting and stopping, then the ways a record
// ends or breaks off.
LocalRecordTexts QRealPlayWnd::RecordTexts()
{
    return LocalRecordTexts{{tr("Start Record Succeed"), tr("Start Record Failed"), tr("Stop Record Succeed"),
                             tr("Stop Record Failed")},
                            {tr("Record is Finished"), tr("Record can not be Written,Please check Disk"),
                             tr("Record File Open Err"), tr("Record Unkown Err")}};
}

// May be called at any time, as it does nothing without a running talk; both the button and the
// ended notice come through here.
void QRealPlayWnd::StopTalk()
{
    if (!m_talk.IsOn())
        return;
    m_nTalkCell = -1;
    m_talk.Stop(m_pTalk, m_pRender);
    PlaceBtnMgr();
}

}  // namespace GXM

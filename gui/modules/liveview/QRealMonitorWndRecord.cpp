// Manual recording of live cells: locally into files through the local
// recorder, and on the platform through the SDK's extra facade, whose
// answers come on the SDK's callback thread.
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/IRWSDKIntelligent.h"
#include "Src/IRWSDKTalk.h"
#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "client/components/IOprLogHandleComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/listeners/QTalkStreamListener.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QLiveRecorder.h"
#include "wbl/log/DPrintLog.h"

#include <QMetaObject>

namespace GXM {

namespace {

// Kind handed to WriteOprLog, which counts from 1: entry 2 - 1 of its table is category 7.
const int kOprLogRecord = 2;

// Turns the known result codes of a refused platform start into a text already run through tr. An
// empty string stands for any other code, and ExtraCallback tells from it that it has to log the
// number and show the general sentence.
QString ReasonKey(int nResult)
{
    switch (nResult) {
        case 1000547:
            return QRealMonitorWnd::tr("STR_REC_NO_DISK");
        case 1000563:
            return QRealMonitorWnd::tr("STR_REC_ING");
        case 1000566:
            return QRealMonitorWnd::tr("STR_WEB_RECPLAN_ING");
        case 1000567:
            return QRealMonitorWnd::tr("STR_REC_TOP_LIMITE");
        case 1000568:
            return QRealMonitorWnd::tr("STR_REC_NO_SS");
        default:
            return QString();
    }
}

}  // namespace

// May be called again with another component: the local recorder is created and connected just
// once, as a Qt child of the window, and later calls only give it the new component. Connecting
// again would show each of its notices twice.
int QRealMonitorWnd::SetRecordComponent(IRecordAccessComponent* pRecord)
{
    if (pRecord == nullptr)
        return RealMonitorWndResult::kMissing;
    m_pRecordAccess = pRecord;
    if (m_pLocalRecord == nullptr) {
        m_pLocalRecord = new QLiveRecorder(this);
        connect(m_pLocalRecord, &QLiveRecorder::sgnRecordResult, this, &QRealMonitorWnd::OnRecordResult);
        connect(m_pLocalRecord, &QLiveRecorder::sgnStopRecord, this, &QRealMonitorWnd::OnStopRecord);
    }
    m_pLocalRecord->SetRecordAccessComponent(pRecord);
    // The stream component and the time limit may have been set before this call, so both are
    // passed on here; a limit of 0 means none was set.
    if (m_pStream != nullptr)
        m_pLocalRecord->SetRealStreamComponent(m_pStream);
    if (m_nRecordMaxTime > 0)
        pRecord->SetRecordTime(m_nRecordMaxTime);
    return 0;
}

// A value of zero or less is refused and leaves the earlier limit in force.
int QRealMonitorWnd::SetRecordMaxTime(int nSeconds)
{
    if (nSeconds <= 0)
        return -1;
    m_nRecordMaxTime = nSeconds;
    // The recording component ends a recording that reaches it; kept for one handed in later.
    if (m_pRecordAccess != nullptr)
        m_pRecordAccess->SetRecordTime(nSeconds);
    return 0;
}

// Moves the window from one SDK entity to another. The callbacks are taken off the old facades
// first, while their pointers are still held. A result of -1 after that point does not undo the
// change: with no extra facade, for example, the new entity, its talk function and the intelligent
// callback stay in place, and SwitchPlatformRecord then sends nothing.
int QRealMonitorWnd::SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity)
{
    if (pEntity == nullptr)
        return -1;
    if (m_pExtra != nullptr)
        m_pExtra->DelCallbackInfo(&QRealMonitorWnd::ExtraCallback, this);
    if (m_pIntelligent != nullptr)
        m_pIntelligent->DelCallbackInfo(&QRealMonitorWnd::IntelligentCallBack, this);
    m_pEntity = pEntity;
    // Cleared before the lookups, because the early return on a missing intelligent facade would
    // otherwise leave a pointer into the old entity.
    m_pExtra = nullptr;
    auto* pTalk = dynamic_cast<RWSdk::IRWSDKTalk*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_TALK));
    // The send function and its cell belong together and come from the entity's talk facade. Both
    // are emptied first and filled only when the getter returns 0, so a half-set pair never
    // remains.
    m_fnSendAudio = nullptr;
    m_pSendAudioCell = nullptr;
    if (pTalk != nullptr) {
        RWSdk::fSendAudioData fnSend = nullptr;
        void* pCell = nullptr;
        if (pTalk->GetSendAudioFunc(&fnSend, &pCell) == 0) {
            m_fnSendAudio = fnSend;
            m_pSendAudioCell = pCell;
        }
    }
    // The extra facade is taken only behind the intelligent one.
    m_pIntelligent =
        dynamic_cast<RWSdk::IRWSDKIntelligent*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_INTELLIGENT));
    if (m_pIntelligent == nullptr)
        return -1;
    m_pIntelligent->AddCallbackInfo(&QRealMonitorWnd::IntelligentCallBack, this);
    m_pExtra = dynamic_cast<RWSdk::IRWSDKExtra_M*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_EXTRA_M));
    if (m_pExtra == nullptr)
        return -1;
    m_pExtra->AddCallbackInfo(&QRealMonitorWnd::ExtraCallback, this);
    return 0;
}

int QRealMonitorWnd::SetOprLogComponent(IOprLogHandleComponent* pOprLog)
{
    if (pOprLog == nullptr)
        return -1;
    m_pOprLog = pOprLog;
    return 0;
}

// Writes one operator log entry. The kind is 1-based, so 1, 2 and 3 pick 3, 7 and 4 from the
// table, and any other kind gives -1. The time is passed in whole seconds.
int QRealMonitorWnd::WriteOprLog(int nKind, const QString& strChannelId, const QString& strText)
{
    if (m_pOprLog == nullptr)
        return RealMonitorWndResult::kMissing;
    // Video, recording and PTZ entries go to the log's categories 3, 7 and 4.
    static const int kCategories[] = {3, 7, 4};
    if (nKind < 1 || nKind > 3)
        return -1;
    // Named arrays keep the UTF-8 bytes alive until the upload call returns; constData only points
    // into them.
    const QByteArray channel = strChannelId.toUtf8();
    const QByteArray text = strText.toUtf8();
    return m_pOprLog->UploadOprLog(kCategories[nKind - 1],
                                   QNoDstDateTime::currentDateTime().toMSecsSinceEpoch() / 1000,
                                   channel.constData(), text.constData(), -1);
}

// Toggles the local recording of one cell. The handle, not byLocalRecord, decides the direction:
// nonzero means stop, zero means start. A start that fails also returns 0; the user learns of it
// through the notice.
int QRealMonitorWnd::SwitchLocalRecord(int nWnd)
{
    nWnd = ResolveCell(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    SelectWnd(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState == Grid::OpenVideo_None || pInfo->nVideoState == Grid::OpenVideo_Result_Failed)
        return -1;
    // The handle is dropped only when the recorder confirms the stop with 0. If it does not, the
    // handle stays and the next switch tries to stop again instead of starting a second recording.
    if (pInfo->nLocalRecordHandle != 0) {
        WriteOprLog(kOprLogRecord, pInfo->strChannelId, tr("Record stop!"));
        if (m_pLocalRecord != nullptr && m_pLocalRecord->StopRecord(pInfo->nLocalRecordHandle) == 0)
            pInfo->nLocalRecordHandle = 0;
        pInfo->byLocalRecord = 0;
        return 0;
    }
    WriteOprLog(kOprLogRecord, pInfo->strChannelId, tr("Record start!"));
    const int nHandle =
        m_pLocalRecord == nullptr
            ? 0
            : m_pLocalRecord->StartRecord(pInfo->strChannelId, pInfo->nStreamType, pInfo->nPlayerType,
                                          m_strRecordPath, pInfo->byStreamFlag);
    if (nHandle != 0) {
        pInfo->nLocalRecordHandle = nHandle;
        pInfo->byLocalRecord = 1;
        pInfo->dtLocalRecordStart = QNoDstDateTime::currentDateTime().toQDateTime();
    } else {
        emit sgnshowNotify(tr("Start Record Failed"));
        pInfo->byLocalRecord = 0;
    }
    return 0;
}

// Only reports: kinds 0 and 1 are the outcomes of a start, 2 and 3 those of a stop. Handles and
// flags of the cells are left to SwitchLocalRecord and StopCellRecordings.
void QRealMonitorWnd::OnRecordResult(int, int nKind)
{
    switch (nKind) {
        case 0:
            emit sgnshowNotify(tr("Start Record Succeed"));
            break;
        case 1:
            emit sgnshowNotify(tr("Start Record Failed"));
            break;
        case 2:
            emit sgnshowNotify(tr("Stop Record Succeed"));
            break;
        case 3:
            emit sgnshowNotify(tr("Stop Record Failed"));
            break;
        default:
            break;
    }
}

// Handles a recording that the recorder reports as ended: finds the cell by its handle, tells the
// user why, and brings the cell's state back in line. Idle cells hold handle 0, so a zero handle
// must be turned away first; it would match an idle cell, and the switch below would start a
// recording there.
void QRealMonitorWnd::OnStopRecord(uint nHandle, int nInfo)
{
    if (nHandle == 0)
        return;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr || uint(pInfo->nLocalRecordHandle) != nHandle)
            continue;
        switch (nInfo) {
            case 0:
                ShowNotify(QObject::tr("Record is Finished"));
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "***** QRealMonitorWnd::OnStopRecord Record is Finished");
                break;
            case 1:
                ShowNotify(QObject::tr("Record can not be Written,Please check Disk"));
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "***** QRealMonitorWnd::OnStopRecord Write File Err ");
                break;
            case 2:
                ShowNotify(QObject::tr("Record File Open Err"));
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        " ***** QRealMonitorWnd::OnStopRecord Read File Err ");
                break;
            default:
                ShowNotify(QObject::tr("Record Unkown Err"));
                break;
        }
        // The cell still holds its handle, so this call takes the stop branch: it writes the log
        // entry, stops the handle and clears the flag. Clearing the handle before it would turn
        // the call into a start.
        SwitchLocalRecord(i);
        return;
    }
}

// Toggles the platform recording of the cell's channel, but only sends the request.
// byPlatformRecord changes later, when ExtraCallback gets the answer and UpdatePlatformRecordState
// applies it on the GUI thread, so a return of 0 does not mean that recording has begun or ended.
int QRealMonitorWnd::SwitchPlatformRecord(int nWnd)
{
    nWnd = ResolveCell(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState == Grid::OpenVideo_None || pInfo->nVideoState == Grid::OpenVideo_Result_Failed)
        return -1;
    if (m_pExtra == nullptr)
        return 0;
    const std::string strChannel = pInfo->strChannelId.toStdString();
    if (pInfo->byPlatformRecord != 0) {
        // Called before this method takes m_requestMutex, since SendPlatformStop locks it itself
        // and a std::mutex must not be locked twice by one thread.
        SendPlatformStop(pInfo->strChannelId);
        return 0;
    }
    // Main (1) and assist (2) streams can be recorded on the platform; a cell on the third stream
    // gets the notice and no request goes out.
    if (pInfo->nStreamType != 1 && pInfo->nStreamType != 2) {
        emit sgnshowNotify(tr("not support this stream"));
        return -1;
    }
    // Held across the request, so that an answer never comes before its entry.
    std::lock_guard<std::mutex> lock(m_requestMutex);
    const int nSeq = m_pExtra->StartRecord(strChannel.c_str(), pInfo->nStreamType);
    // Only a positive sequence number is entered. ExtraCallback looks answers up by this number to
    // find their channel.
    if (nSeq > 0)
        m_platformRequests[nSeq] = pInfo->strChannelId;
    return 0;
}

// Asks the platform to stop recording a channel and enters the request under the same lock as a
// start. The caller must not hold m_requestMutex. The cells keep their mark until the answer
// arrives.
void QRealMonitorWnd::SendPlatformStop(const QString& strChannelId)
{
    if (m_pExtra == nullptr)
        return;
    const std::string strChannel = strChannelId.toStdString();
    std::lock_guard<std::mutex> lock(m_requestMutex);
    const int nSeq = m_pExtra->StopRecord(strChannel.c_str());
    if (nSeq > 0)
        m_platformRequests[nSeq] = strChannelId;
}

// Read on the GUI thread by MarkPlatformRecord and on the SDK's thread by ExtraCallback, hence the
// lock around the list.
bool QRealMonitorWnd::IsPlatformRecording(const QString& strChannelId) const
{
    std::lock_guard<std::mutex> lock(m_platformMutex);
    return m_platformRecording.contains(strChannelId);
}

// Static entry point for the SDK, with the window as pUser. It finds the channel by the sequence
// number, builds the notice and posts the new state to the GUI thread. It must not touch the cells
// itself. An answer whose number this window did not enter gives -1.
int QRealMonitorWnd::ExtraCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* pWnd = static_cast<QRealMonitorWnd*>(pUser);
    if (pMsg == nullptr || pWnd == nullptr)
        return -1;
    QString strChannel;
    {
        // The entry is copied out and erased under the lock, so one request is answered once. The
        // block ends here to free the mutex before the signal is emitted and before
        // IsPlatformRecording takes the other one.
        std::lock_guard<std::mutex> lock(pWnd->m_requestMutex);
        auto it = pWnd->m_platformRequests.find(pMsg->m_nSequence);
        if (it == pWnd->m_platformRequests.end())
            return -1;
        strChannel = it->second;
        pWnd->m_platformRequests.erase(it);
    }
    QString strText;
    bool bRecording = false;
    const int nResult = pMsg->m_nResult;
    if (pMsg->m_nTypeId == RWSdk::RWSDK_CMD_START_RECORD) {
        if (nResult == 0) {
            strText = tr("Start Manual Record");
            bRecording = true;
        } else {
            // Example: code 1000547 with no translation loaded gives "STR_START_M_REC_FAILED_WITH:
            // STR_REC_NO_DISK"; with a translated format holding %1, the reason goes in its place.
            const QString strReason = ReasonKey(nResult);
            if (!strReason.isEmpty()) {
                // Without a translation the key has no place for the reason: it follows the key.
                const QString strFormat = tr("STR_START_M_REC_FAILED_WITH");
                strText = strFormat.contains("%1") ? strFormat.arg(strReason) : strFormat + ": " + strReason;
            } else {
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "Start Manual Record Failed: %d", nResult);
                strText = tr("Start Manual Record Failed");
            }
        }
    } else if (pMsg->m_nTypeId == RWSdk::RWSDK_CMD_STOP_RECORD) {
        if (nResult == 0) {
            strText = tr("Stop Manual Record");
        } else if (pWnd->IsPlatformRecording(strChannel)) {
            // Shown only while the channel is in the list of running recordings. When two cells on
            // one channel both ask for a stop, the second refusal can therefore stay silent.
            strText = tr("Stop Manual Record Failed");
            if (nResult == 1000565)
                strText = QString("%1%2").arg(strText, tr(", other user record"));
        }
    }
    // Emitted on the SDK's thread; with Qt's default connection type, a receiver living in the GUI
    // thread gets it queued.
    if (!strText.isEmpty())
        emit pWnd->sgnshowNotify(strText);
    // The cells belong to the GUI thread: the answer is applied there.
    QMetaObject::invokeMethod(
        pWnd, [pWnd, strChannel, bRecording] { pWnd->UpdatePlatformRecordState(strChannel, bRecording); },
        Qt::QueuedConnection);
    return 0;
}

// Runs on the GUI thread and marks every cell that shows the channel, all with the same start
// time. The list is kept as well, so that a cell opened later can be marked by MarkPlatformRecord.
void QRealMonitorWnd::UpdatePlatformRecordState(QString strChannelId, bool bRecording)
{
    const QDateTime now = QNoDstDateTime::currentDateTime().toQDateTime();
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->strChannelId != strChannelId)
            continue;
        pInfo->byPlatformRecord = bRecording ? 1 : 0;
        if (bRecording)
            pInfo->dtPlatformRecordStart = now;
    }
    std::lock_guard<std::mutex> lock(m_platformMutex);
    // Removing before appending keeps at most one entry per channel, even after repeated starts.
    m_platformRecording.removeAll(strChannelId);
    if (bRecording)
        m_platformRecording.append(strChannelId);
}

// Called when a cell gets its first picture: if its channel is already being recorded on the
// platform, the cell takes the mark. The start time is copied from another marked cell, so that
// both show the same beginning; with no such cell the field is left as it is.
void QRealMonitorWnd::MarkPlatformRecord(Grid::WndInfo* pInfo)
{
    if (pInfo == nullptr || !IsPlatformRecording(pInfo->strChannelId))
        return;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pOther = Record(i);
        if (pOther == nullptr)
            break;
        if (pOther != pInfo && pOther->strChannelId == pInfo->strChannelId && pOther->byPlatformRecord != 0) {
            pInfo->dtPlatformRecordStart = pOther->dtPlatformRecordStart;
            break;
        }
    }
    pInfo->byPlatformRecord = 1;
}

// Ends what a cell records when it closes, fails or times out, without a log entry or a notice of
// its own. It needs the handle and the channel id, so it must run before ResetWndInfo. The
// platform stop concerns the channel: its answer also clears the mark on other cells showing it.
void QRealMonitorWnd::StopCellRecordings(Grid::WndInfo* pInfo)
{
    if (pInfo->nLocalRecordHandle != 0 && m_pLocalRecord != nullptr &&
        m_pLocalRecord->StopRecord(pInfo->nLocalRecordHandle) == 0)
        pInfo->nLocalRecordHandle = 0;
    pInfo->byLocalRecord = 0;
    if (pInfo->byPlatformRecord != 0)
        SendPlatformStop(pInfo->strChannelId);
}

// Takes the window out of the SDK and the components. It has to run while they still exist and
// before the window goes, because the callbacks hold the window as a raw pointer. The pointers are
// emptied afterwards, so methods that test them find nothing to call.
void QRealMonitorWnd::DetachSdk()
{
    if (m_pExtra != nullptr)
        m_pExtra->DelCallbackInfo(&QRealMonitorWnd::ExtraCallback, this);
    m_pExtra = nullptr;
    // Returns once no call of the callback runs: nothing reaches this window afterwards.
    if (m_pIntelligent != nullptr)
        m_pIntelligent->DelCallbackInfo(&QRealMonitorWnd::IntelligentCallBack, this);
    m_pIntelligent = nullptr;
    m_pEntity = nullptr;
    m_fnSendAudio = nullptr;
    m_pSendAudioCell = nullptr;
    if (m_pTalk != nullptr && m_pTalkListener != nullptr)
        m_pTalk->DeleteListen(m_pTalkListener, -1);
    m_pTalk = nullptr;
    // The recorder object itself stays as the window's child; only its components are taken away.
    if (m_pLocalRecord != nullptr)
        m_pLocalRecord->DetachComponents();
    m_pRecordAccess = nullptr;
}

}  // namespace GXM

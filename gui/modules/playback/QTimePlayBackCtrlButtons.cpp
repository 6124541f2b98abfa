// The buttons each grid window carries: close, snapshot, download, tags.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/DownloadInfoManager.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/playback/IRecordTagListListener.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QTagDlg.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QScreen>

#include <algorithm>
#include <cstring>

#include <mutex>

namespace GXM {

namespace {
const char* const kButtonsLog = "qtimeplaybackctrl";
// A tag waiting for its add's answer is marked under a key no platform tag id
// takes (ids and sequence numbers are both positive and would collide).
int PendingTagKey(int nSequence)
{
    return -1 - nSequence;
}
}  // namespace

void QTimePlayBackCtrl::ClosePlayback(int nWnd)
{
    if (nWnd < 0 || nWnd >= kMaxWnd || !m_bPlaying)
        return;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return;
    CloseWindowVideo(nWnd);
}

void QTimePlayBackCtrl::CaptureSelectedPicture()
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(SelectedWnd());
    if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nPort <= 0) {
        ShowNotifyDlg(tr("No video in the selected window"));
        return;
    }
    CapturePicInfo info;
    info.strChannelId = pInfo->strCameraId;
    std::string channel;
    std::string device;
    if (m_pDeviceInfo != nullptr && m_pDeviceInfo->GetChannelAndDeviceName(
                                        pInfo->strCameraId.toUtf8().constData(), channel, device) == 0) {
        info.strChannelName = QString::fromStdString(channel);
        info.strDeviceName = QString::fromStdString(device);
    }
    // Where the picture went, or why not, is told when it has been taken.
    if (m_pSnap == nullptr)
        ShowNotifyDlg(tr("Snapshot failed"));
    else
        m_pSnap->SavePicInfo(info, pInfo->nPort);
}

void QTimePlayBackCtrl::OpenDownload(int nWnd)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    if (!m_bDownloading) {
        ShowNotifyDlg(tr("Download is not available"));
        return;
    }
    // Each window has its own rows: the dialog always takes the window asked
    // for, while the rows of the window it showed go on downloading.
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty()) {
        ShowNotifyDlg(tr("Please select a channel first!"));
        return;
    }
    const auto& records = m_wnds[size_t(nWnd)].records;
    int64_t nBegin = pInfo->nStartTime;
    int64_t nEnd = pInfo->nEndTime;
    if (!records.empty()) {
        nBegin = records.front().nBegin;
        for (const RowRecord& record : records)
            nEnd = std::max(nEnd, record.nEnd);
    }
    const QDate day = m_pQueryEntry->Begin().toQDateTime().date();
    m_pDownloadDlg->SetQueryDate(day.year(), day.month(), day.day());
    if (m_pDownloadDlg->SetPlayCtrlInfo(nWnd, pInfo->strCameraId, ChannelName(pInfo->strCameraId),
                                        pInfo->nRecordSource, pInfo->nQueryId, nBegin, nEnd) != 0) {
        ShowNotifyDlg(tr("The window has no record to download"));
        return;
    }
    std::string channel;
    std::string device;
    if (m_pDeviceInfo != nullptr)
        m_pDeviceInfo->GetChannelAndDeviceName(pInfo->strCameraId.toUtf8().constData(), channel, device);
    m_pDownloadDlg->SetRecordFiles(QString::fromStdString(device), m_wnds[size_t(nWnd)].files);
    // The range the panel last asked for: a centre query reaches a day either side of its day.
    int64_t nQueryBegin = m_pQueryEntry->QueryBegin();
    int64_t nQueryEnd = m_pQueryEntry->QueryEnd();
    if (nQueryBegin <= 0 || nQueryEnd <= nQueryBegin) {
        nQueryBegin = m_pQueryEntry->Begin().toTime_t();
        nQueryEnd = m_pQueryEntry->End().toTime_t();
    }
    m_pDownloadDlg->SetQueryTimeRange(nQueryBegin, nQueryEnd);
    if (!m_pDownloadDlg->isVisible())
        if (QScreen* pScreen = screen())
            m_pDownloadDlg->move(pScreen->availableGeometry().center() - m_pDownloadDlg->rect().center());
    m_pDownloadDlg->show();
    m_pDownloadDlg->raise();
}

bool QTimePlayBackCtrl::IsDownloading()
{
    if (!m_bDownloading)
        return false;
    // A finished download stays with the component until its view lets it go:
    // only one still to come is worth a question at exit.
    DownloadInfoManager* pManager = m_pDownload->GetDownloadInfoManager();
    std::lock_guard<std::mutex> lock(pManager->m_mutex);
    for (const auto& item : pManager->m_jobs)
        if (item.second && !item.second->bFinished)
            return true;
    return false;
}

void QTimePlayBackCtrl::OnBarShowDownloadByDlg()
{
    OpenDownload(SelectedWnd());
}

void QTimePlayBackCtrl::AddRecordTag(int nWnd)
{
    emit sgnTagRequested(nWnd);
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->nPlayStatus == 0) {
        ShowNotifyDlg(tr("No video in the selected window"));
        return;
    }
    QTagDlg dialog(this, QTagDlg::kAdd);
    if (!m_bPlaying || dialog.SetComponents(m_pPlayback, m_pClientInit, m_pDeviceInfo) != 0) {
        ShowNotifyDlg(tr("Add tag failed"));
        return;
    }
    CTagListCalls calls;
    calls.getCurTagInfo = [this, nWnd](RecordTagItem* pTag) { return FillTagTemplate(nWnd, pTag); };
    // Marked under the request's sequence number until the platform gives the tag its id.
    calls.addTagToWnd = [this, nWnd](RecordTagItem tag) {
        MarkTag(nWnd, PendingTagKey(int(tag.nTagId)), tag.nTagTime, &tag);
        RedrawRow(nWnd);
        return 0;
    };
    dialog.SetPlayCtrl(&calls, m_pListener);
    dialog.SetChannelID(pInfo->strCameraId);
    connect(&dialog, &QTagDlg::SgnOnRecordTagNotify, this, [this] { ShowNotifyDlg(tr("Fail to tag")); });
    connect(&dialog, &QTagDlg::sgnPause, this, &QTimePlayBackCtrl::OnTagPause);
    connect(&dialog, &QTagDlg::sgnContinuePlay, this, &QTimePlayBackCtrl::OnTagContinuePlay);
    connect(&dialog, &QTagDlg::sgnDlgClose, this, &QTimePlayBackCtrl::OnSubDlgClose, Qt::QueuedConnection);
    // The picture holds while the operator writes; the dialog resumes it when it goes.
    OnTagPause();
    dialog.exec();
}

void QTimePlayBackCtrl::OnRecordTagNotify(int nResult, int nOperate, int nTagId, QString, QString,
                                          int nSequence, GXM::IPlaybackListener* pListener)
{
    // Edits and deletes are the tag manager's, through its own listener.
    if (pListener != static_cast<IPlaybackListener*>(m_pListener) || nOperate != kTagAdd)
        return;
    if (nResult == 0) {
        for (int n = 0; n < kMaxWnd; ++n) {
            const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
            if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
                continue;
            RenameTag(n, PendingTagKey(nSequence), nTagId);
        }
        // The manager shows its window's list, now with the new tag.
        if (m_pTagList->isVisible()) {
            m_nTagWnd = SelectedWnd();
            const std::vector<RecordTagItem> tags = WindowTags(m_nTagWnd);
            m_pTagList->LoadTagsFromPlayInfo(&tags);
        }
    }
    ShowNotifyDlg(nResult == 0 ? tr("Succeed to tag") : tr("Fail to tag"));
}

void QTimePlayBackCtrl::OnTagPause()
{
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if ((m_bSyncPlay || i == SelectedWnd()) && pInfo != nullptr && pInfo->nPlayStatus == 1)
            m_pGrid->PauseWnd(unsigned(i));
    }
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnTagContinuePlay()
{
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if ((m_bSyncPlay || i == SelectedWnd()) && pInfo != nullptr && pInfo->nPlayStatus == 2)
            m_pGrid->ResumeWnd(unsigned(i));
    }
    UpdateCtrlBar();
}

int QTimePlayBackCtrl::FillTagTemplate(int nWnd, RecordTagItem* pTag)
{
    if (!m_bPlaying || m_pDeviceInfo == nullptr || pTag == nullptr)
        return -1;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    const QByteArray camera = pInfo != nullptr ? pInfo->strCameraId.toUtf8() : QByteArray();
    if (pInfo == nullptr || camera.isEmpty() || pInfo->nPlayStatus == 0 ||
        camera.size() >= int(sizeof pTag->szCameraId))
        return -2;
    // Where the picture stands; a time outside the window's range (the player
    // has none yet) marks where the window began.
    const int64_t nPlayTime = GetPlayTime(nWnd);
    const int64_t nTagTime =
        nPlayTime >= pInfo->nStartTime && nPlayTime <= pInfo->nEndTime ? nPlayTime : pInfo->nStartTime;
    if (nTagTime <= 0)
        return -3;
    pTag->nSource = pInfo->nRecordSource;
    std::memcpy(pTag->szCameraId, camera.constData(), size_t(camera.size()));
    pTag->nTagTime = nTagTime;
    // The default name: channel name and number, then today and now, without leading zeros.
    ChannelInfo channel;
    m_pDeviceInfo->GetChannelBaseInfo(camera.constData(), channel);
    const QDateTime now = QDateTime::currentDateTime();
    m_strTagName =
        QStringLiteral("%1_%2_%3_%4_%5_")
            .arg(QString::fromStdString(channel.m_strName))
            .arg(channel.m_nChannelIndex)
            .arg(now.date().year())
            .arg(now.date().month())
            .arg(now.date().day()) +
        QStringLiteral("%1%2%3").arg(now.time().hour()).arg(now.time().minute()).arg(now.time().second());
    CopyTagText(pTag->szSubject, sizeof pTag->szSubject, m_strTagName);
    WBL_LOG(kButtonsLog, wbl::DPrintLog::LEVEL_INFO, "tag template: window %d at %lld (player %lld)", nWnd,
            static_cast<long long>(pTag->nTagTime), static_cast<long long>(nPlayTime));
    return 0;
}

int QTimePlayBackCtrl::AddRecordTagNamed(int nWnd, const QString& strSubject)
{
    const QByteArray subject = strSubject.trimmed().toUtf8();
    RWSdk::TagInfo tag;
    if (subject.isEmpty() || subject.size() >= int(sizeof tag.szSubject) || FillTagTemplate(nWnd, &tag) != 0)
        return -1;
    CopyTagText(tag.szSubject, sizeof tag.szSubject, strSubject.trimmed());
    tag.nOwnerTime = QNoDstDateTime::currentDateTime().toTime_t();
    const int nSequence = m_pPlayback->OperatorTagInfo(tag, kTagAdd);
    if (nSequence < 0) {
        ShowNotifyDlg(tr("Add tag failed"));
        return -1;
    }
    MarkTag(nWnd, PendingTagKey(nSequence), tag.nTagTime, &tag);
    RedrawRow(nWnd);
    ShowNotifyDlg(tr("Tag added"));
    return 0;
}

int QTimePlayBackCtrl::DeleteRecordTag(const RecordTagItem& tag)
{
    if (!m_bPlaying)
        return -1;
    if (m_pPlayback->OperatorTagInfo(tag, kTagDelete) < 0) {
        ShowNotifyDlg(tr("Delete tag failed"));
        return -1;
    }
    return 0;
}

void QTimePlayBackCtrl::OpenTagManager()
{
    const int n = SelectedWnd();
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty()) {
        ShowNotifyDlg(tr("Please select a channel first!"));
        return;
    }
    // The manager plays its tags in the window it was opened for: the window's
    // own tag list, in the middle of the desktop's free area.
    m_nTagWnd = n;
    const std::vector<RecordTagItem> tags = WindowTags(n);
    m_pTagList->LoadTagsFromPlayInfo(&tags);
    if (const QScreen* pScreen = window()->screen())
        m_pTagList->move(pScreen->availableGeometry().center() - m_pTagList->rect().center());
    m_pTagList->raise();
    m_pTagList->show();
}

int QTimePlayBackCtrl::QueryTags(int nWnd)
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (!m_bQuerying || pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return -1;
    // The tags over everything the window holds, not only what it plays now.
    RecordTagRequest request;
    request.cameraIds.push_back(pInfo->strCameraId.toStdString());
    request.nBegin = pInfo->nStartTime;
    request.nEnd = pInfo->nEndTime;
    for (const RowRecord& record : m_wnds[size_t(nWnd)].records) {
        request.nBegin = std::min<int64_t>(request.nBegin, record.nBegin);
        request.nEnd = std::max<int64_t>(request.nEnd, record.nEnd);
    }
    request.nSource = pInfo->nRecordSource;
    request.pSubscriber = m_pSubscriber.get();
    return m_pQuery->QueryRecordTag(&request);
}

void QTimePlayBackCtrl::OnQueryRecordTagNotify(std::shared_ptr<QueryRecTagSet_t> set)
{
    if (!m_bPlaying || !set)
        return;
    std::vector<RecordTagItem> tags;
    bool bFailed = false;
    for (const QueryChannelResult& channel : set->channels) {
        tags.insert(tags.end(), channel.tags.begin(), channel.tags.end());
        // The platform's "nothing found" is an empty list, not a failure.
        bFailed = bFailed || (channel.nResult != 0 && channel.nResult != RecordQueryResult::kNoTag);
    }
    m_pTagList->SetTagList(tags);
    if (bFailed)
        ShowNotifyDlg(tr("Fail to query record tag"));
    else if (tags.empty())
        ShowNotifyDlg(tr("No record tag"));
}

}  // namespace GXM

// The time line's row menu: cut positions that open the download dialog, and
// lock positions that send a record lock and mark its span on the rows.
#include "client/components/IOprLogHandleComponent.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QLockDlg.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

#include <QCursor>
#include <QDateTimeEdit>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <set>

namespace GXM {

namespace {
// Handles cut and lock picks on the time line, and the lock and tag marks its rows carry. A
// completed cut opens the download dialog, while a completed lock goes through a dialog to the
// playback component and waits in m_lockBook until its answer or time-out. Queried locks and tags
// arrive as sets, which are held back until the windows they cover have their records. Marks are
// stored in m_wnds and drawn from there, so a row can be redrawn or filtered without asking again.
// Windows are matched by channel id, since a window may have changed channel meanwhile.
const int kLockedRecordType = 8;
const int kLockFilterCode = 9;
// The filter's box that shows or hides a row's tag marks.
const int kTagFilterCode = 7;

// Passed as both ends of a range to mean that a row has no cut or lock span to show.
QNoDstDateTime Epoch()
{
    return QNoDstDateTime::fromTime_t(0);
}

QNoDstDateTime At(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds));
}

// The field may fill its array to the last byte without a terminator, so the length is bounded by
// the array's size.
QString Field(const char* pszText, size_t nSize)
{
    return QString::fromUtf8(pszText, int(strnlen(pszText, nSize)));
}

// Lock entries keep their times as text, so they must come through here before they are compared,
// clipped or drawn.
int64_t LockSeconds(const char* pszText, size_t nSize)
{
    return QNoDstDateTime::fromString(Field(pszText, nSize), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        .toTime_t();
}
// The local setting (playback/recordtype) that places tags by the slices of the queried period.
constexpr int kTagSlicePlacement = 3;

// The channel's place in its request; the answer's order where the component gave none.
int PlaceOf(const QueryChannelResult& entry, size_t nOrder)
{
    return entry.nIndex >= 0 ? entry.nIndex : int(nOrder);
}

// Takes out the sets whose windows all have their records and gives the latest
// of them with its first window; null while none is ready.
template <class Set, class Queried>
std::shared_ptr<Set> TakeLatestReady(QList<QPair<int, std::shared_ptr<Set>>>& pending, Queried bQueried,
                                     int& nFirst)
{
    std::shared_ptr<Set> chosen;
    // Later sets replace earlier ones as the choice, and a ready set leaves the list even when it
    // is not the one returned. With A ready, B waiting and C ready, C is returned, A is dropped
    // and B stays for the next call.
    for (auto it = pending.begin(); it != pending.end();) {
        bool bReady = true;
        // A channel's window is the set's first window plus its place, wrapped at kMaxWnd: first
        // window 1 and place 2 give window 3. A set without channels has nothing to wait for and
        // is ready at once.
        for (size_t m = 0; m < it->second->channels.size() && bReady; ++m)
            bReady = bQueried((it->first + PlaceOf(it->second->channels[m], m)) % QTimePlayBackCtrl::kMaxWnd);
        if (!bReady) {
            ++it;
            continue;
        }
        nFirst = it->first;
        chosen = it->second;
        it = pending.erase(it);
    }
    return chosen;
}
}  // namespace

void QTimePlayBackCtrl::ApplySettings(const PlaybackPageSettings& settings)
{
    m_settings = settings;
    // The play mode of device records: 1 plays them at their pace, 2 fetches them as fast as they come.
    if (m_pPlayback != nullptr)
        m_pPlayback->SetDeviceStreamType(settings.nPlayMode);
    if (!settings.bHasProgressColor)
        return;
    m_pTimeLine->setMinimumHeight(116);
    m_pTimeLine->SetProgressColor(settings.progressColor);
    for (int i = 0; i < kMaxWnd; ++i)
        m_pTimeLine->RefreshBar(i);
    if (settings.nSplit > 0)
        OnSplitChanged(settings.nSplit);
}

// The signal goes out before the checks, so its receivers also hear of clicks that open no menu.
void QTimePlayBackCtrl::OnRightClickedProgressBar(int nWnd, int64_t nTime)
{
    emit sgnRowMenuRequested(nWnd, nTime);
    if (nWnd < 0 || nWnd >= kMaxWnd || m_pCutPosMenu == nullptr)
        return;
    if (!HasRecordAt(nWnd, nTime)) {
        ShowNotifyDlg(tr("No record at this time"));
        return;
    }
    // The previous window is read before OpenFor moves the picker to the new one. Its spans have
    // to be blanked here, because ShowCutLockSpans only draws the window the picker currently
    // names.
    const int nOld = m_cutLock.MenuWnd();
    m_cutLock.OpenFor(nWnd, nTime);
    if (nOld != nWnd && nOld >= 0 && nOld < kMaxWnd) {
        m_pTimeLine->SetCutRange(nOld, Epoch(), Epoch());
        m_pTimeLine->SetLockMarkRange(nOld, Epoch(), Epoch());
    }
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    // A device keeps its own recordings: the platform locks only its centre's.
    m_pCutPosMenu->SetLockVisible(pInfo != nullptr && pInfo->nRecordSource != kSourceDevice);
    m_pCutPosMenu->popup(QCursor::pos());
}

void QTimePlayBackCtrl::OnCutPosMenuClick(QAction* pAction)
{
    // A negative pick means the action is none of the menu's cut or lock entries.
    const int nPick = CCutLockPicker::PickOf(*m_pCutPosMenu, pAction);
    if (nPick < 0)
        return;
    const CCutLockPicker::Result result = m_cutLock.Choose(CCutLockPicker::Pick(nPick));
    const int nWnd = m_cutLock.MenuWnd();
    switch (result.eOutcome) {
        case CCutLockPicker::kRefused:
            ShowNotifyDlg(result.strText);
            return;
        case CCutLockPicker::kPicked:
            break;
        case CCutLockPicker::kLockComplete:
            // The picker is reset before the lock dialog opens, which also takes the lock marks
            // off the row. The span itself lives on in result, and nWnd was read beforehand.
            InitCutLockTime();
            OnLockCurrentRecord(nWnd, result.nBegin, result.nEnd);
            return;
        case CCutLockPicker::kCutComplete:
            // OpenDownload returns early with a notice when the window has nothing to download,
            // and it reports no result. Hiding the dialog first makes its visibility afterwards
            // the sign of success, so the cut is not set on a dialog still showing another window.
            if (m_pDownloadDlg->isVisible())
                m_pDownloadDlg->hide();
            OpenDownload(nWnd);
            // The cut becomes a range of its own; running ones keep theirs.
            if (m_pDownloadDlg->isVisible())
                m_pDownloadDlg->SetCutTime(result.nBegin, result.nEnd);
            break;
    }
    ShowCutLockSpans();
}

void QTimePlayBackCtrl::InitCutLockTime()
{
    m_cutLock.ResetLock();
    ShowCutLockSpans();
}

void QTimePlayBackCtrl::ShowCutLockSpans()
{
    const int nWnd = m_cutLock.MenuWnd();
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    // Both pairs start empty, so a kind without a span in the picker is wiped from the row rather
    // than left as it was.
    QNoDstDateTime cut[2] = {Epoch(), Epoch()};
    QNoDstDateTime lock[2] = {Epoch(), Epoch()};
    for (const CutLockSpan& span : m_cutLock.Spans()) {
        QNoDstDateTime* pPair = span.nKind == CutLockSpan::kCut ? cut : lock;
        pPair[0] = At(span.nBegin);
        pPair[1] = At(span.nEnd);
    }
    m_pTimeLine->SetCutRange(nWnd, cut[0], cut[1]);
    m_pTimeLine->SetLockMarkRange(nWnd, lock[0], lock[1]);
}

// Asks for a reason and sends the lock request for the given span. Returns the positive sequence
// number of a request that went out, 0 when the operator cancels, -1 when the state or the user's
// level forbids it, and -2 when the window has no channel or records. When sending fails, the
// component's own non-positive number is passed on.
int QTimePlayBackCtrl::OnLockCurrentRecord(int nWnd, int64_t nBegin, int64_t nEnd)
{
    if (nWnd < 0 || nWnd >= kMaxWnd || !m_bPlaying || !m_bRendering || m_pClientInit == nullptr)
        return -1;
    ClientInfo user;
    InitClientInfo(user);
    m_pClientInit->GetClientInfo(&user);
    if (user.m_nUserLevel != 1) {
        ShowNotifyDlg(tr("The lower level user can not operator to lock record!"));
        return -1;
    }
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty() || m_wnds[size_t(nWnd)].records.empty())
        return -2;
    // Channel and source are copied before the dialog runs: its event loop may change the window's
    // record, so pInfo is not used after it.
    const QString strChannel = pInfo->strCameraId;
    const int nSource = pInfo->nRecordSource;
    QLockDlg dialog(this);
    dialog.SetClientInit(m_pClientInit);
    dialog.SetLockInfo(strChannel, QDateTime::fromSecsSinceEpoch(nBegin), QDateTime::fromSecsSinceEpoch(nEnd),
                       nSource);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // The dialog ran an event loop: the page may have been released meanwhile.
    if (!m_bPlaying)
        return -1;
    const RecordLockOperation request =
        TimeLineLockRequest(strChannel.toStdString(), nBegin, nEnd, nSource, user, dialog.GetReason());
    const int nSequence = m_pPlayback->OperatorLockRecord(request);
    HandleUploadLog(strChannel.toUtf8().constData(), tr("Record Lock").toUtf8().constData());
    if (nSequence <= 0) {
        // Logged above all the same; nothing went out, so no answer or time-out
        // will tell the operator: told here instead of staying silent.
        ShowNotifyDlg(LockResultText(kLockRecord, false));
        return nSequence;
    }
    // The request is kept under its sequence number, by which OnGeneralJsonTransNotify finds it
    // again and learns which channels and span were locked.
    m_lockBook.Add(nSequence, request);
    // A running timer is not restarted, as that would put off the next tick for requests already
    // waiting.
    if (!m_pLockTimer->isActive())
        m_pLockTimer->start(1000);
    return nSequence;
}

// Answers for other listeners, or with a sequence number the book does not hold, are passed over
// without a message. The rows are marked only after a successful lock; other operations just show
// their result.
void QTimePlayBackCtrl::OnGeneralJsonTransNotify(int nResult, int nSequence, IPlaybackListener* pListener)
{
    if (pListener != static_cast<IPlaybackListener*>(m_pListener))
        return;
    PendingLockOperation pending;
    if (!m_lockBook.Take(nSequence, &pending))
        return;
    const int nType = pending.operation.nOperatingType;
    if (nResult == 0 && nType == kLockRecord)
        AddLockEntries(pending.operation);
    ShowNotifyDlg(LockResultText(nType, nResult == 0));
    if (m_lockBook.IsEmpty())
        m_pLockTimer->stop();
}

void QTimePlayBackCtrl::AddLockEntries(const RecordLockOperation& request)
{
    ClientInfo user;
    InitClientInfo(user);
    if (m_pClientInit != nullptr)
        m_pClientInit->GetClientInfo(&user);
    for (int w = 0; w < kMaxWnd; ++w) {
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(w);
        if (pInfo == nullptr || pInfo->nRecordSource != request.nRecordSource)
            continue;
        // The request is narrowed to this window's channel, so a window does not receive entries
        // for the request's other channels. Ids are compared without regard to case.
        RecordLockOperation mine = request;
        mine.channels.clear();
        for (const RecordLockChannel& channel : request.channels)
            if (pInfo->strCameraId.compare(QString::fromStdString(channel.strChannelId),
                                           Qt::CaseInsensitive) == 0)
                mine.channels.push_back(channel);
        if (mine.channels.empty())
            continue;
        std::vector<std::pair<int64_t, int64_t>> files;
        for (const RowRecord& record : m_wnds[size_t(w)].records)
            files.emplace_back(record.nBegin, record.nEnd);
        for (const RecordLockItem& entry : LockEntriesOverFiles(mine, user, files)) {
            // The entry is stored twice: with its texts in the window's state, from which
            // AddRowLocks draws, and as plain seconds in the grid's record. Change both together,
            // as ApplyLockResults does.
            m_wnds[size_t(w)].locks.push_back(entry);
            Grid::RecordLockItem span;
            span.nBegin = LockSeconds(entry.szBeginTime, sizeof entry.szBeginTime);
            span.nEnd = LockSeconds(entry.szEndTime, sizeof entry.szEndTime);
            pInfo->vecRecordLock.push_back(span);
        }
        RedrawRow(w);
    }
}

void QTimePlayBackCtrl::OnQueryRecordLockNotify(std::shared_ptr<QueryRecLockSet_t> set)
{
    if (!m_bPlaying || !set)
        return;
    // The first window is stored with the set on arrival, so a later change of m_nLockFirstWnd
    // does not shift a set that is still waiting.
    m_vecLockResult.append(qMakePair(m_nLockFirstWnd, set));
    ApplyLockResults();
}

void QTimePlayBackCtrl::OnSearchTagSet(std::shared_ptr<QueryRecTagSet_t> set)
{
    if (!m_bPlaying || !set)
        return;
    m_vecTagResult.append(qMakePair(m_nLockFirstWnd, set));
    ApplyTagResults();
}

// Places the tags of the latest ready set, either in the window each channel was asked for or,
// with slice placement, in the window whose part of the period holds the tag. Does nothing while
// no set is ready.
void QTimePlayBackCtrl::ApplyTagResults()
{
    // As for locks: a set waits for its windows' records, the latest ready one is placed.
    int nFirst = 0;
    const std::shared_ptr<QueryRecTagSet_t> chosen = TakeLatestReady(
        m_vecTagResult, [this](int w) { return m_wnds[size_t(w)].bQueried; }, nFirst);
    if (!chosen)
        return;
    // Slice placement: each tag goes to the window whose part of the queried
    // period it falls in, the period split over the grid's windows.
    const bool bSlices =
        QIniSettings(QAppPaths::SettingsFile())
            .ReadInt(QStringLiteral("playback"), QStringLiteral("recordtype"), 2) == kTagSlicePlacement;
    std::vector<int64_t> sliceEnds;
    if (bSlices) {
        // With slices a tag can land in a window other than its channel's, so all windows are
        // emptied up front. Otherwise only the entry's own window is cleared, further down.
        for (int w = 0; w < kMaxWnd; ++w)
            ClearTags(w);
        // The period the panel last searched: the day's slice in a time-slice search.
        const int64_t nBegin = m_pQueryEntry->QueryBegin();
        const int64_t nEnd = m_pQueryEntry->QueryEnd();
        const int nSplit = std::min(std::max(m_pGrid->SmartWnd()->GetSplitNum(), 1), int(kMaxWnd));
        // Multiplying before dividing makes the last end exactly nEnd. A period from 0 to 86400
        // over 4 windows gives the ends 21600, 43200, 64800 and 86400.
        for (int k = 0; k < nSplit; ++k)
            sliceEnds.push_back(nBegin + (k + 1) * (nEnd - nBegin) / nSplit);
    }
    std::set<int> rows;
    for (size_t m = 0; m < chosen->channels.size(); ++m) {
        const QueryChannelResult& entry = chosen->channels[m];
        const QString strChannel = QString::fromStdString(entry.strChannelId);
        // A window that took another channel since keeps its own marks.
        const auto holds = [&](int w) {
            const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(w);
            return pInfo != nullptr && pInfo->strCameraId.compare(strChannel, Qt::CaseInsensitive) == 0;
        };
        const int nEntryWnd = (nFirst + PlaceOf(entry, m)) % kMaxWnd;
        if (!bSlices && holds(nEntryWnd))
            ClearTags(nEntryWnd);
        for (const RecordTagItem& tag : entry.tags) {
            int w = nEntryWnd;
            if (bSlices) {
                // Finds the first slice ending after the tag, so an end belongs to the next slice:
                // with ends 21600, 43200, 64800 and 86400, a tag at 21600 goes to window 1 and one
                // at 86400 is dropped.
                const auto it = std::upper_bound(sliceEnds.begin(), sliceEnds.end(), int64_t(tag.nTagTime));
                if (it == sliceEnds.end())
                    continue;
                w = int(it - sliceEnds.begin());
            }
            // A tag is kept only where the window has a record at its time.
            if (holds(w) && HasRecordAt(w, int64_t(tag.nTagTime))) {
                MarkTag(w, int(tag.nTagId), tag.nTagTime, &tag);
                rows.insert(w);
            }
        }
        // The entry's window is redrawn even if no tag was kept, so that marks just cleared also
        // leave the row. The set keeps a window from being redrawn twice.
        rows.insert(nEntryWnd);
    }
    if (bSlices)
        for (int w = 0; w < kMaxWnd; ++w)
            rows.insert(w);
    for (int w : rows)
        RedrawRow(w);
    // An open tag manager lists its window's tags afresh.
    if (m_pTagList->isVisible() && m_nTagWnd >= 0 && m_nTagWnd < kMaxWnd) {
        const std::vector<RecordTagItem> tags = WindowTags(m_nTagWnd);
        m_pTagList->LoadTagsFromPlayInfo(&tags);
    }
}

// Replaces the locks of the windows covered by the latest ready set, cutting each lock to the
// records it overlaps.
void QTimePlayBackCtrl::ApplyLockResults()
{
    // A set waits while one of its windows still waits for its records; of
    // the sets that are ready the latest is placed.
    int nFirst = 0;
    const std::shared_ptr<QueryRecLockSet_t> chosen = TakeLatestReady(
        m_vecLockResult, [this](int w) { return m_wnds[size_t(w)].bQueried; }, nFirst);
    if (!chosen)
        return;
    for (size_t m = 0; m < chosen->channels.size(); ++m) {
        const QueryChannelResult& entry = chosen->channels[m];
        const int w = (nFirst + PlaceOf(entry, m)) % kMaxWnd;
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(w);
        // A window that took another channel since keeps its own locks.
        if (pInfo == nullptr ||
            pInfo->strCameraId.compare(QString::fromStdString(entry.strChannelId), Qt::CaseInsensitive) != 0)
            continue;
        WndState& state = m_wnds[size_t(w)];
        // Both lists are emptied together before refilling; otherwise a repeated query would add
        // the same locks again.
        state.locks.clear();
        pInfo->vecRecordLock.clear();
        for (const RecordLockItem& lock : entry.locks) {
            const int64_t nBegin = LockSeconds(lock.szBeginTime, sizeof lock.szBeginTime);
            const int64_t nEnd = LockSeconds(lock.szEndTime, sizeof lock.szEndTime);
            // Skips a lock that is empty or reversed, that touches no record of the window, or
            // that belongs to another record source. A source of 0 on the lock fits any window.
            if (nEnd <= nBegin || !HasRecordIn(w, nBegin, nEnd) ||
                (lock.nRecordSource != 0 && lock.nRecordSource != pInfo->nRecordSource))
                continue;
            // Each record shows the part of the lock it holds.
            for (const RowRecord& record : state.records) {
                // A lock from 100 to 500 over records 0 to 200 and 300 to 600 becomes the parts
                // 100 to 200 and 300 to 500. The gap between the records stays unmarked, and a
                // record that only touches the lock's edge gets no part.
                const int64_t nFrom = std::max(nBegin, record.nBegin);
                const int64_t nTo = std::min(nEnd, record.nEnd);
                if (nFrom >= nTo)
                    continue;
                // Each part keeps the lock's other fields, such as owner, reason and id; only its
                // times are rewritten. Several parts may therefore carry the same id.
                RecordLockItem part = lock;
                qstrncpy(part.szBeginTime, LockTimeText(nFrom).toUtf8().constData(), sizeof part.szBeginTime);
                qstrncpy(part.szEndTime, LockTimeText(nTo).toUtf8().constData(), sizeof part.szEndTime);
                state.locks.push_back(part);
                Grid::RecordLockItem span;
                span.nBegin = nFrom;
                span.nEnd = nTo;
                pInfo->vecRecordLock.push_back(span);
            }
        }
        RedrawRow(w);
    }
}

void QTimePlayBackCtrl::AddRowLocks(int nWnd)
{
    // Clearing comes before the filter check, so a row whose locks have just been hidden loses the
    // ranges drawn earlier.
    m_pTimeLine->ClearLockRanges(nWnd);
    if (!RowShows(nWnd, kLockFilterCode))
        return;
    for (const RecordLockItem& lock : m_wnds[size_t(nWnd)].locks) {
        RecordSpanText span;
        span.nStart = uint32_t(LockSeconds(lock.szBeginTime, sizeof lock.szBeginTime));
        span.nEnd = uint32_t(LockSeconds(lock.szEndTime, sizeof lock.szEndTime));
        span.strOperator = Field(lock.szOwnerName, sizeof lock.szOwnerName);
        span.strOperatorIp = Field(lock.szOwnerIp, sizeof lock.szOwnerIp);
        span.strReason = Field(lock.szReason, sizeof lock.szReason);
        span.strKey = Field(lock.szDBId, sizeof lock.szDBId);
        if (span.nEnd <= span.nStart)
            continue;
        // Also a range of the locked type, whose colour the filter and legend know.
        m_pTimeLine->AddRecordRange(nWnd, kLockedRecordType, span.nStart, span.nEnd);
        m_pTimeLine->AddLockRange(nWnd, span);
    }
}

void QTimePlayBackCtrl::OnLockRecTimeOut()
{
    // Texts go out after the book's lock is let go.
    for (const PendingLockOperation& pending : m_lockBook.Tick())
        ShowNotifyDlg(LockTimeOutText(pending.operation.nOperatingType));
    // The tick is needed only while requests wait; OnLockCurrentRecord starts the timer again with
    // the next one.
    if (m_lockBook.IsEmpty())
        m_pLockTimer->stop();
}

}  // namespace GXM

namespace GXM {

// Stores a tag's time and, when pTag is given, its full item, then draws the mark. An id already
// present is overwritten, not added twice.
void QTimePlayBackCtrl::MarkTag(int nWnd, int nTagId, int64_t nTime, const RecordTagItem* pTag)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    m_wnds[size_t(nWnd)].tags[nTagId] = nTime;
    if (pTag != nullptr) {
        RecordTagItem& kept = m_wnds[size_t(nWnd)].tagItems[nTagId];
        kept = *pTag;
        // The map's key wins over the id inside the item. For a tag still waiting for its answer
        // this is the negative pending key: sequence number 5 is kept as -6.
        kept.nTagId = nTagId;
    }
    // The tag is stored even while the filter hides it, so AddRowTags can bring it back once the
    // box is ticked again.
    if (RowShows(nWnd, kTagFilterCode))
        m_pTimeLine->SetTagMark(nWnd, nTagId, nTime);
}

void QTimePlayBackCtrl::UnmarkTag(int nWnd, int nTagId)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    m_wnds[size_t(nWnd)].tags.erase(nTagId);
    m_wnds[size_t(nWnd)].tagItems.erase(nTagId);
    m_pTimeLine->RemoveTagMark(nWnd, nTagId);
}

// Moves a tag from its pending key to the id the platform gave it, for example from -6 to 41. A
// window without the old id is left untouched, which lets OnRecordTagNotify try window after
// window.
void QTimePlayBackCtrl::RenameTag(int nWnd, int nOldId, int nNewId)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    std::map<int, int64_t>& tags = m_wnds[size_t(nWnd)].tags;
    const auto it = tags.find(nOldId);
    if (it == tags.end())
        return;
    // The time is copied out first, because erasing the entry invalidates the iterator.
    const int64_t nTime = it->second;
    tags.erase(it);
    tags[nNewId] = nTime;
    std::map<int, RecordTagItem>& items = m_wnds[size_t(nWnd)].tagItems;
    const auto item = items.find(nOldId);
    // A tag may have been marked without an item; then only its time and its mark change id.
    if (item != items.end()) {
        RecordTagItem tag = item->second;
        items.erase(item);
        tag.nTagId = nNewId;
        items[nNewId] = tag;
    }
    m_pTimeLine->ChangeTagMarkId(nWnd, nOldId, nNewId);
}

void QTimePlayBackCtrl::ClearTags(int nWnd)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    m_wnds[size_t(nWnd)].tags.clear();
    m_wnds[size_t(nWnd)].tagItems.clear();
    m_pTimeLine->ClearTagMarks(nWnd);
}

// Returns copies of the window's tag items in time order, so the caller's list stays valid when
// the marks change. Tags of equal time keep the map's order by id, and tags marked without an item
// are not listed. A window out of range gives an empty list.
std::vector<RecordTagItem> QTimePlayBackCtrl::WindowTags(int nWnd) const
{
    std::vector<RecordTagItem> tags;
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return tags;
    for (const auto& item : m_wnds[size_t(nWnd)].tagItems)
        tags.push_back(item.second);
    std::stable_sort(tags.begin(), tags.end(),
                     [](const RecordTagItem& a, const RecordTagItem& b) { return a.nTagTime < b.nTagTime; });
    return tags;
}

// Rebuilds the row's marks from the stored tags. They are cleared first, so a row whose tag box is
// off ends up without marks while its tags stay in m_wnds.
void QTimePlayBackCtrl::AddRowTags(int nWnd)
{
    m_pTimeLine->ClearTagMarks(nWnd);
    if (!RowShows(nWnd, kTagFilterCode))
        return;
    for (const auto& tag : m_wnds[size_t(nWnd)].tags)
        m_pTimeLine->SetTagMark(nWnd, tag.first, tag.second);
}

}  // namespace GXM

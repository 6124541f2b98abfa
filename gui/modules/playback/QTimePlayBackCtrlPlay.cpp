// The record page's query-to-play flow: results into windows, the play
// controls, seeking, reverse play, the one-second tick and stream events.
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QPlayBackCtrlBar.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QRecFilterWnd.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace GXM {

namespace {

const char* const kPlayLog = "qtimeplaybackctrl";
// A stream's notice that its first pictures came.
const int kFirstData = 82;
// Seconds in a day. It bounds how far one reverse play reaches back, and how far a player's clock
// may stray from a window's records before OnTimeOut ignores it.
const int64_t kPlayDay = 86400;

// The row type a record is drawn as; 0 when no row shows it.
int RowType(int nType)
{
    // Type 7 shares row type 6, and 10 to 1000 all collapse to 2, so 12 gives 2. Types 8, 9,
    // negatives and anything above 1000 give 0, which RedrawRow takes as "do not draw".
    if (nType == 7)
        return 6;
    if (nType >= 1 && nType <= 6)
        return nType;
    if (nType >= 10 && nType <= 1000)
        return 2;
    return 0;
}

}  // namespace

// Picks the smallest layout that holds the count: 5 gives 6 and 10 gives 13. Zero or less gives 1,
// and more than 36 is capped at 36, so the answer is one that OnSplitChanged accepts.
int QTimePlayBackCtrl::SplitForCount(int nCount)
{
    const int splits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
    for (int nSplit : splits)
        if (nCount <= nSplit)
            return nSplit;
    return 36;
}

// Speeds are in units where 1024 is normal. Slider position 5 is the middle, and each step away
// from it halves or doubles: position 3 gives 1024 >> 2 = 256, a quarter, and position 9 gives
// 1024 << 4 = 16384, sixteen times. Position 0 and anything out of range give normal speed.
int QTimePlayBackCtrl::SpeedOfSliderPos(int nPos)
{
    if (nPos >= 1 && nPos < 5)
        return 1024 >> (5 - nPos);
    if (nPos > 5 && nPos <= 9)
        return 1024 << (nPos - 5);
    return 1024;
}

// Falls back to window 0 when the grid has no usable focus, so callers can index m_wnds with the
// result without a check of their own.
int QTimePlayBackCtrl::SelectedWnd() const
{
    const int n = m_pGrid->SmartWnd()->GetFocusWnd();
    return n >= 0 && n < kMaxWnd ? n : 0;
}

// Returns a reference into the window's state. The next query or clear of that window replaces the
// records behind it, so callers should not hold on to it.
const std::vector<QTimePlayBackCtrl::RowRecord>& QTimePlayBackCtrl::RowRecords(int nWnd) const
{
    // Static, so that the reference returned for a bad index stays valid after the call.
    static const std::vector<RowRecord> kNone;
    return nWnd >= 0 && nWnd < kMaxWnd ? m_wnds[size_t(nWnd)].records : kNone;
}

// The id itself is the fallback when there is no device component, the lookup fails or the
// channel's name is empty, so a window title is not left blank for a known id.
QString QTimePlayBackCtrl::ChannelName(const QString& strChannelId) const
{
    std::string channel;
    std::string device;
    if (m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), channel, device) == 0 &&
        !channel.empty())
        return QString::fromStdString(channel);
    return strChannelId;
}

// The organisation tree sits outside the tabs, in the query panel, while the other trees are pages
// of the tabs. Showing one kind therefore hides the other, and a page is raised just for a tabbed
// tree.
void QTimePlayBackCtrl::ShowTree(QDeviceTreeWnd* pTree)
{
    const bool bOrg = pTree == m_pOrgTree;
    m_pTreeTabs->setVisible(!bOrg);
    m_pOrgTree->setVisible(bOrg);
    if (!bOrg)
        m_pTreeTabs->setCurrentWidget(pTree);
    // The panel's tree fills the side; without it the other tree does.
    if (auto* pSideLayout = qobject_cast<QBoxLayout*>(m_pSide->layout())) {
        pSideLayout->setStretchFactor(m_pTreeTabs, bOrg ? 0 : 1);
        pSideLayout->setStretchFactor(m_pQueryEntry, bOrg ? 1 : 0);
    }
    // value() gives null for a tree without a button, and then no button changes.
    if (QPushButton* pButton = m_treeButtons.value(pTree))
        pButton->setChecked(true);
    m_pShownTree = pTree;
}

void QTimePlayBackCtrl::OnShowQueryData()
{
    ShowNotifyDlg(tr("Check Item too More, query the first device's record Date"));
}

// Returns false without touching the shown tree when the organisation tree has no such channel. On
// success that tree is brought to the front first, so the selection can be seen.
bool QTimePlayBackCtrl::SelectChannel(const QString& strChannelId)
{
    TreeItem* pItem = m_pOrgTree->FindItemById(strChannelId.toStdString());
    if (pItem == nullptr)
        return false;
    ShowTree(m_pOrgTree);
    m_pOrgTree->SetCurrentItem(pItem);
    return true;
}

void QTimePlayBackCtrl::OnTreeItemOpened(TreeItem* pItem)
{
    if (pItem == nullptr)
        return;
    const QString strId = QString::fromStdString(pItem->GetId());
    // Items whose id has no '$' start no query; opening them does nothing here.
    if (!strId.contains('$'))
        return;
    // The window the operator picked (or dropped on) takes the channel.
    m_pQueryEntry->SetSelectedWnd(SelectedWnd());
    // The source and time range come from the panel as it stands now, so opening a channel asks
    // the same period as the panel shows.
    const int nResult = QueryRecords(QStringList{strId}, m_pQueryEntry->Source(), m_pQueryEntry->Begin(),
                                     m_pQueryEntry->End());
    if (nResult != 0)
        ShowNotifyDlg(nResult == -1 ? tr("The begin time must be before the end time!")
                                    : QueryResultText(nResult));
}

// Gives kMissing while querying is not available, otherwise the panel's own result, where 0 means
// the query was accepted. The records themselves come later through OnQueryInfoNotify.
int QTimePlayBackCtrl::QueryRecords(const QStringList& channels, int nSource, const QNoDstDateTime& begin,
                                    const QNoDstDateTime& end)
{
    if (!m_bQuerying)
        return TimePlayBackCtrlResult::kMissing;
    // The panel sends it: its answers come as a search's do, on the day it asks for.
    const int nResult = m_pQueryEntry->QueryChannels(channels, nSource, begin, end);
    // The day moves just for an accepted query. A refused one leaves the day that the earlier
    // results were drawn for. It is kept as midnight, and OnQueryInfo centres the time line on its
    // noon.
    if (nResult == 0)
        m_dtQueryDay = QNoDstDateTime(begin.date(), QTime(0, 0, 0));
    return nResult;
}

// Prepares the page for the answer of a search the panel has sent: the day, the windows that wait
// for a result, and whether the answer is to be cut into slices.
void QTimePlayBackCtrl::OnSearchBtnClicked(int nChannels)
{
    // The result fills windows from the one the operator stands on.
    const QDate day = m_pQueryEntry->QueryDay();
    // An invalid day in the panel falls back to today.
    m_dtQueryDay = QNoDstDateTime(day.isValid() ? day : QDate::currentDate(), QTime(0, 0, 0));
    m_pTimeLine->MoveToTime(QNoDstDateTime(m_dtQueryDay.date(), QTime(12, 0, 0)));
    const int nFirst = m_pQueryEntry->SelectedWnd();
    // The windows wrap round at the end of the grid as they do in OnQueryInfo: with the first at
    // 34 and four channels, windows 34, 35, 0 and 1 are marked.
    for (int i = 0; i < nChannels && i < kMaxWnd; ++i)
        m_wnds[size_t((nFirst + i) % kMaxWnd)].bQueried = false;
    m_strStatus = tr("Querying...");
    m_nLockFirstWnd = nFirst;
    // Remembered now because OnQueryInfoNotify needs the mode the search was sent with, and the
    // panel may have been changed by the time the answer comes.
    m_bSliceQuery = m_pQueryEntry->IsSliceSearch();
}

// Takes one answer from the query side: cuts it if the search was a slice search, registers centre
// files for playing, widens the time line and hands over to OnQueryInfo through the list. An empty
// pointer, or no playback component, drops the answer.
void QTimePlayBackCtrl::OnQueryInfoNotify(std::shared_ptr<QueryRecFileSet_t> set)
{
    if (!m_bPlaying || !set)
        return;
    // Cleared before slicing, because SliceResult writes the new ends. For an ordinary result they
    // stay 0, which OnTimeOut reads as "no slice end".
    m_sliceEnd.fill(0);
    // SliceResult divides by the number of channels, so a set without channels must go round it.
    m_lstQueryResult.append(m_bSliceQuery && !set->channels.empty() ? SliceResult(*set) : set);
    // Centre records play as one series across their files.
    if (set->nSourceType == kSourceCenter)
        m_pPlayback->SetCenterSeriesPlayFiles(set.get());
    // The range is that of the whole set, not of the slices, so the time line covers the full
    // period asked for.
    m_pTimeLine->ExtendTimeRange(QNoDstDateTime::fromTime_t(uint32_t(set->nBegin)),
                                 QNoDstDateTime::fromTime_t(uint32_t(set->nEnd)));
    OnQueryInfo();
}

// Splits the period evenly among the channels, giving each the next part in time. Over 86400
// seconds, four channels get 21600 each, and channel 1 keeps what lies from 21600 to 43200 after
// the begin. It works on a copy: the set passed in keeps its full records for the centre series.
// The set must have at least one channel.
std::shared_ptr<QueryRecFileSet_t> QTimePlayBackCtrl::SliceResult(const QueryRecFileSet_t& set)
{
    auto sliced = std::make_shared<QueryRecFileSet_t>(set);
    // A period that ends at or before its begin gets length 0 instead of wrapping round in the
    // unsigned arithmetic.
    const uint64_t nLength =
        set.nEnd > set.nBegin ? uint64_t(set.nEnd - set.nBegin) / uint64_t(set.channels.size()) : 0;
    for (size_t i = 0; i < sliced->channels.size() && i < size_t(kMaxWnd); ++i) {
        const int64_t nFrom = set.nBegin + int64_t(i * nLength);
        const int64_t nTo = nFrom + int64_t(nLength);
        std::vector<RWSdk::RecordQueryItem> kept;
        for (RWSdk::RecordQueryItem item : sliced->channels[i].records) {
            // A record that merely touches the edge of the slice is dropped. One that crosses it
            // is trimmed: with a period starting at 0 and slices of 21600, a record from 20000 to
            // 25000 becomes 20000 to 21600 for channel 0 and 21600 to 25000 for channel 1.
            if (int64_t(item.nEndTime) <= nFrom || int64_t(item.nBeginTime) >= nTo)
                continue;
            item.nBeginTime = int32_t(std::max<int64_t>(item.nBeginTime, nFrom));
            item.nEndTime = int32_t(std::min<int64_t>(item.nEndTime, nTo));
            kept.push_back(item);
        }
        sliced->channels[i].records = kept;
        // The tick compares the play time with this value and closes the window once it is
        // reached; 0 stands for a slice without records and stops nothing.
        m_sliceEnd[i] = kept.empty() ? 0 : int64_t(kept.back().nEndTime);
    }
    return sliced;
}

// Takes one waiting result and lays its channels into the windows from the selected one on. For
// each window the old series is let go, the grid's record and the window's state are rebuilt, and
// the row is redrawn. Dialogs, status text and the signal come after all windows are filled.
void QTimePlayBackCtrl::OnQueryInfo()
{
    if (m_lstQueryResult.isEmpty())
        return;
    const std::shared_ptr<QueryRecFileSet_t> set = m_lstQueryResult.takeFirst();
    // Windows are about to get other records, so the common clock no longer fits them.
    m_bSyncPlay = false;
    // Read before the layout changes: SetSplitForCount ends in OnSplitChanged, which sets the
    // panel's selected window back to 0. Read afterwards, the results would go to the wrong
    // windows.
    const int nFirst = m_pQueryEntry->SelectedWnd();
    const int nEntries = int(set->channels.size());
    // The layout grows but does not shrink. From window 2 with five channels, 7 windows are
    // needed, so a grid of 4 goes to 8 while a grid of 9 stays as it is.
    if (m_pGrid->SmartWnd()->GetSplitNum() < nFirst + nEntries && m_pGrid->SmartWnd()->GetSplitNum() != 36)
        SetSplitForCount(nFirst + nEntries);
    // The whole query day in view at the least zoom, whichever window has the records.
    m_pTimeLine->MoveToTime(QNoDstDateTime(m_dtQueryDay.date(), QTime(12, 0, 0)));
    m_pDownloadDlg->SetQueryDate(m_dtQueryDay.date().year(), m_dtQueryDay.date().month(),
                                 m_dtQueryDay.date().day());
    bool bAnyRecords = false;
    bool bNoRecord = false;
    int nTotal = 0;
    // Reported when no channel has records. A set without channels counts as a failed query.
    int nFirstResult = nEntries > 0 ? set->channels.front().nResult : RecordQueryResult::kQueryFailed;
    for (int j = 0; j < nEntries; ++j) {
        const QueryRecFileChannel& entry = set->channels[size_t(j)];
        // Wraps to the start of the grid past window 35, matching OnSearchBtnClicked.
        const int w = (nFirst + j) % kMaxWnd;
        const QString strChannel = QString::fromStdString(entry.strChannelId);
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(w);
        if (pInfo == nullptr)
            continue;
        // The window's last series goes with it unless a download still reads it.
        if (!pInfo->strCameraId.isEmpty())
            ClearWindow(w);
        WndState& state = m_wnds[size_t(w)];
        // ClearWindow was skipped for a window without a channel, so the state is reset here for
        // both cases. Otherwise an old position, clock base or pending speed could be applied to
        // the new records.
        state = WndState();
        Grid::PlayCtrlInfo record;
        // The changes are made on a copy of the grid's record and written back in one go by
        // SetWndInfo below, so settings that a query does not concern are kept.
        m_pGrid->GetWndInfo(w, &record);
        record.strCameraId = strChannel;
        record.nRecordSource = set->nSourceType;
        record.nQueryId = entry.nSequence;
        record.nPlayStatus = 0;
        record.bQueryFilled = true;
        record.mapRecordFile.clear();
        // Three answers mean that nothing was found: kNoRecord, kNothingFound, and success with an
        // empty list. They are gathered into one notice after the loop, while a real error is
        // shown for its own channel at once.
        if (entry.nResult != 0 || entry.records.empty()) {
            if (entry.nResult == RecordQueryResult::kNoRecord || entry.nResult == CQueryImp::kNothingFound ||
                (entry.nResult == 0 && entry.records.empty()))
                bNoRecord = true;
            else
                ShowQueryError(strChannel, entry.nResult);
        } else {
            // The records as the query gave them are kept beside the sorted rows built below,
            // which carry just type, begin and end.
            state.files = entry.records;
            for (const RWSdk::RecordQueryItem& item : entry.records) {
                auto file = std::make_shared<Grid::RecordFileEntry>();
                file->nBegin = item.nBeginTime;
                file->nEnd = item.nEndTime;
                // The id counts on across windows and queries, so a file's key is not used again
                // for a later result. emplace would silently drop a file whose key were already in
                // the map.
                record.mapRecordFile.emplace(int(m_llRecordFileId++), file);
                state.records.push_back({item.nValue1, item.nBeginTime, item.nEndTime});
            }
            // The order matters to later code: PlayRecords and OnBackBtnClicked take front() as
            // the earliest record, and OnCenterNextFilePlay takes the first one that ends after a
            // given time.
            std::sort(state.records.begin(), state.records.end(),
                      [](const RowRecord& a, const RowRecord& b) { return a.nBegin < b.nBegin; });
            record.nStartTime = int(state.records.front().nBegin);
            // Sorting by begin does not put the latest end last. With records 100 to 500 and 200
            // to 300 the end has to be 500, hence the search for the maximum.
            record.nEndTime = 0;
            for (const RowRecord& row : state.records)
                record.nEndTime = std::max(record.nEndTime, int(row.nEnd));
            record.nBeginTime = record.nStartTime;
            bAnyRecords = true;
            nTotal += int(state.records.size());
        }
        // Must come before SetRowTitle, which reads the channel id back from the grid.
        m_pGrid->SetWndInfo(unsigned(w), &record);
        SetRowTitle(w);
        m_pTimeLine->ResetPlayMarks(w);
        RedrawRow(w);
    }
    // One notice for the whole result, and none if at least one channel has records.
    if (!bAnyRecords && bNoRecord)
        ShowNotifyDlg(tr("There are no records!"));
    m_strStatus = bAnyRecords ? tr("%1 records").arg(nTotal) : QueryResultText(nFirstResult);
    // Brings the selection back to the first filled window, since a change of layout above has
    // moved it to window 0.
    m_pGrid->SelectWnd(nFirst);
    m_pTimeLine->SelectProgressBar(nFirst);
    // Each window plays its own slice from the slice's first record.
    if (m_bSliceQuery)
        for (int n = 0; n < nEntries && n < kMaxWnd; ++n)
            if (!m_wnds[size_t(n)].records.empty())
                PlayRecords(n, m_wnds[size_t(n)].records.front().nBegin);
    UpdateCtrlBar();
    ApplyTagResults();
    ApplyLockResults();
    WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_INFO, "query result: %d channels, %d records", nEntries, nTotal);
    // Listeners get 0 as soon as one channel has records, otherwise the first channel's result,
    // which is 0 too when that channel succeeded with an empty list.
    emit sgnRecordsFound(bAnyRecords ? 0 : nFirstResult, nTotal);
}

// Result 0 reads as "no records" because OnQueryInfo asks for the text just when no channel had
// any, and OnTreeItemOpened asks for it just when the result is not 0.
QString QTimePlayBackCtrl::QueryResultText(int nResult)
{
    // The platform's own "nothing found" means the same as the component's.
    switch (nResult) {
        case 0:
        case RecordQueryResult::kNoRecord:
        case CQueryImp::kNothingFound:
            return tr("No records in this period");
        case RecordQueryResult::kTimedOut:
            return tr("The record query timed out");
        case RecordQueryResult::kBusy:
            return tr("A query is running, please wait");
        case 1:
            return tr("The record query failed: the platform's answer could not be read");
        case 2:
            return tr("The record query failed: it could not be sent");
        case 3:
            return tr("The record query failed: the platform could not be reached");
        default:
            return tr("The record query failed");
    }
}

void QTimePlayBackCtrl::ShowQueryError(const QString& strChannelId, int nCode)
{
    if (m_pDeviceInfo == nullptr || strChannelId.isEmpty())
        return;
    std::string channel;
    std::string device;
    m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), channel, device);
    QString strChannel = QString::fromStdString(channel);
    QString strDevice = QString::fromStdString(device);
    // Long names are cut to keep the dialog narrow. A name of exactly 15 characters passes the
    // test too and gets the dots with nothing removed.
    if (strChannel.size() >= 15)
        strChannel = strChannel.left(15) + "...";
    if (strDevice.size() >= 12)
        strDevice = strDevice.left(12) + "...";
    QString strReason;
    switch (nCode) {
        case -7303:
            strReason = tr("No record");
            break;
        case -7302:
            strReason = tr("Fail to query");
            break;
        case -7307:
            strReason = tr("Query time out");
            break;
        case -7308:
            strReason = tr("Query busily");
            break;
        case 1:
            strReason = tr("Fail to parse protocol");
            break;
        case 2:
            strReason = tr("Fail to send data");
            break;
        case 3:
            strReason = tr("Net connect fails");
            break;
        default:
            // A code without a text of its own is shown as its number, so the operator can still
            // report it.
            strReason = QStringLiteral("%1: %2").arg(tr("Query error code")).arg(nCode);
            break;
    }
    WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_ERROR, "query of %s: error %d", strChannelId.toUtf8().constData(),
            nCode);
    // The four-argument arg() fills all places in one pass, so a channel name that itself contains
    // something like "%2" is not expanded again.
    ShowNotifyDlg(
        QStringLiteral("%1:%2\n%3:%4 ").arg(tr("Channel Name"), strChannel, tr("Device Name"), strDevice) +
        strReason);
}

// Both ends of a record count as inside it. When the answer is false for a valid window,
// pNextRecord gets the nearest later begin, or 0 if there is none. With records 100 to 200 and 300
// to 400, time 250 gives 300 and time 450 gives 0. When the answer is true, or the window is out
// of range, pNextRecord is left untouched.
bool QTimePlayBackCtrl::HasRecordAt(int nWnd, int64_t nTime, int64_t* pNextRecord) const
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return false;
    int64_t nNext = 0;
    for (const RowRecord& record : m_wnds[size_t(nWnd)].records) {
        if (record.nBegin <= nTime && nTime <= record.nEnd)
            return true;
        if (record.nBegin > nTime && (nNext == 0 || record.nBegin < nNext))
            nNext = record.nBegin;
    }
    if (pNextRecord != nullptr)
        *pNextRecord = nNext;
    return false;
}

// Tests for an overlap, not for full cover: a record from 100 to 200 counts for the range 200 to
// 300, since they share second 200.
bool QTimePlayBackCtrl::HasRecordIn(int nWnd, int64_t nFrom, int64_t nTo) const
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return false;
    for (const RowRecord& record : m_wnds[size_t(nWnd)].records)
        if (record.nBegin <= nTo && record.nEnd >= nFrom)
            return true;
    return false;
}

// Gives the time of the picture on show in seconds, or -1 when nothing is rendered in the window.
// The player's own clock comes first; without one the time is worked out from the media time. A
// result of 0 or less means that the time is not known yet, and callers test for that.
int64_t QTimePlayBackCtrl::GetPlayTime(int nWnd) const
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (!m_bRendering || pInfo == nullptr || pInfo->nPort <= 0)
        return -1;
    IRenderComponent& render = *m_pRender;
    const int64_t nClock = render.GetPlayTime(pInfo->nPort);
    // The estimate counts upwards from the begin, so it cannot serve reverse play, and without a
    // begin it has nothing to start from.
    if (nClock > 0 || pInfo->bBackPlay || pInfo->nBeginTime <= 0)
        return nClock;
    // Plain H.264 over TS carries no clock: the time the stream was asked
    // from, plus the media time shown since its first picture (which follows
    // the speed and stands still while paused).
    const int64_t nPtsMs = render.GetPlayedTime(pInfo->nPort);
    if (nPtsMs <= 0)
        return nClock;
    const WndState& state = m_wnds[size_t(nWnd)];
    // The base is taken anew when the window plays another session, or when the media time falls
    // below the first one seen, which means it started over. The fields are mutable, so this const
    // method can keep them between calls.
    if (state.nClockSession != pInfo->nSessionId || nPtsMs < state.nFirstPtsMs) {
        state.nClockSession = pInfo->nSessionId;
        state.nFirstPtsMs = nPtsMs;
        state.nClockBase = pInfo->nBeginTime;
    }
    // With a base of 1000, a first picture at 4000 ms and 19500 ms now, the result is 1000 + 15500
    // / 1000 = 1015.
    return state.nClockBase + (nPtsMs - state.nFirstPtsMs) / 1000;
}

// The common way into playing, used by PlayWindow, SeekWindow, the reverse button and the tick. It
// checks the user's right, stores the range in the grid's record, starts the stream, sets the
// title and makes sure the tick runs. It does not check that a record covers the range; that is
// left to the callers.
int QTimePlayBackCtrl::StartCell(int nWnd, int64_t nBegin, int64_t nEnd, int nBack)
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return -1;
    // Asked at each start, so a right withdrawn after the query takes effect with the next play or
    // seek.
    if (m_pDeviceInfo != nullptr && !m_pDeviceInfo->IsRight(pInfo->strCameraId.toUtf8().constData(), 2, 1)) {
        ShowNotifyDlg(tr("No right to playback"));
        return -1;
    }
    Grid::PlayCtrlInfo record;
    if (m_pGrid->GetWndInfo(nWnd, &record) != 0)
        return TimePlayBackCtrlResult::kMissing;
    // The range is stored as well as passed to the start, because later steps such as PlayWindow's
    // sync branch and the tick read the end time from the grid's record.
    record.nStartTime = int(nBegin);
    record.nEndTime = int(nEnd);
    // Only the centre's records play backwards.
    record.nBackPlayOption = record.nRecordSource == kSourceCenter ? 1 : 0;
    if (m_pGrid->SetWndInfo(unsigned(nWnd), &record) != 0)
        return TimePlayBackCtrlResult::kMissing;
    const int nResult = m_pGrid->StartSinglePlay(unsigned(nWnd), QNoDstDateTime::fromTime_t(uint32_t(nBegin)),
                                                 QNoDstDateTime::fromTime_t(uint32_t(nEnd)), nBack);
    if (nResult != 0) {
        // Takes the title off, so a channel name does not stand over a window that shows nothing.
        m_pGrid->ShowWndTitle(nWnd, QString());
        ShowNotifyDlg(tr("Playback failed"));
        return nResult;
    }
    m_pGrid->ShowWndTitle(nWnd, ChannelName(record.strCameraId));
    StartTick();
    return 0;
}

// Starts one window, or with bSync all windows that hold a channel from the same moment. Single
// mode returns -2 when no record covers the starting time. Sync mode returns 0 even if some window
// could not start, and uses nWnd for the range check alone.
int QTimePlayBackCtrl::PlayWindow(int nWnd, bool bSync, int64_t nBegin, int64_t nEnd, bool bReverse)
{
    if (!m_bPlaying || nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    if (bSync) {
        // OnTimeOut moves this clock on by one second per tick, and it decides when the waiting
        // windows join.
        m_nSyncClock = nBegin;
        for (int i = 0; i < kMaxWnd; ++i) {
            Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
            if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
                continue;
            int64_t nNext = 0;
            if (HasRecordAt(i, nBegin, &nNext)) {
                StartCell(i, nBegin, m_wnds[size_t(i)].records.empty() ? nEnd : pInfo->nEndTime, 0);
            } else {
                // A window in a gap waits for its next record. Started at 1000 with the next
                // record at 1300, it holds 1300 here until the tick's clock gets there. With 0
                // nothing follows and the window stays stopped.
                m_wnds[size_t(i)].nNextRecord = nNext;
                if (pInfo->nPlayStatus != 0)
                    m_pGrid->StopSinglePlay(unsigned(i));
                m_pTimeLine->ResetPlayMarks(i);
            }
        }
        // Set after the loop, so the mode is on once the windows have started and the tick takes
        // over.
        m_bSyncPlay = true;
        return 0;
    }
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return -1;
    // Reverse play begins at the end of its range, so that is the moment a record has to cover.
    if (!HasRecordAt(nWnd, bReverse ? nEnd : nBegin)) {
        if (pInfo->nPlayStatus != 0)
            m_pGrid->StopSinglePlay(unsigned(nWnd));
        return -2;
    }
    // Left until the checks have passed: a refused call does not end a running sync play.
    m_bSyncPlay = false;
    return StartCell(nWnd, nBegin, nEnd, bReverse ? 1 : 0);
}

// Plays a window forward to the end of its last record. A negative nWnd means the selected window,
// and nFrom of 0 or less means from the first record. PlayWindow's -2 for a time in a gap is
// returned as -1, so callers see one code for "cannot play".
int QTimePlayBackCtrl::PlayRecords(int nWnd, int64_t nFrom)
{
    const int n = nWnd < 0 ? SelectedWnd() : nWnd;
    if (!m_bPlaying || n >= kMaxWnd || m_wnds[size_t(n)].records.empty())
        return -1;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    int64_t nEnd = 0;
    for (const RowRecord& record : m_wnds[size_t(n)].records)
        nEnd = std::max(nEnd, record.nEnd);
    const int64_t nBegin = nFrom > 0 ? nFrom : m_wnds[size_t(n)].records.front().nBegin;
    // Also catches a position at the very end of the records, where nothing would be left to play.
    if (pInfo == nullptr || nBegin >= nEnd)
        return -1;
    const int nResult = PlayWindow(n, false, nBegin, nEnd, false);
    UpdateCtrlBar();
    return nResult == -2 ? -1 : nResult;
}

// Moves a window to a given time in whatever mode it is in: all windows together in sync,
// backwards from that time in reverse, or else forward to the last record's end. Outside sync the
// time is not checked against the records, so the caller does that first, as
// OnDbClickedProgressBar does.
int QTimePlayBackCtrl::SeekWindow(int nWnd, int64_t nTime)
{
    if (!m_bPlaying || nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    if (m_wnds[size_t(nWnd)].records.empty())
        return -2;
    // Makes the window visible if the layout is too small. This resets the selection to 0, which
    // is why SelectWnd comes after it.
    if (m_pGrid->SmartWnd()->GetSplitNum() < nWnd + 1)
        SetSplitForCount(nWnd + 1);
    m_pGrid->SelectWnd(nWnd);
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    int nResult = 0;
    if (m_bSyncPlay) {
        nResult = PlayWindow(nWnd, true, nTime, 0, false);
    } else if (pInfo->bBackPlay && pInfo->nPlayStatus != 0) {
        // In reverse the time clicked is the end of the range, and the begin lies at most a day
        // before it but not before the window's own begin. With time 200000 and begin 50000, the
        // low end is max(50000, 113600) = 113600.
        const int64_t nLow = std::max<int64_t>(pInfo->nBeginTime, nTime - kPlayDay);
        nResult = StartCell(nWnd, nLow, nTime, 1);
    } else {
        int64_t nEnd = 0;
        for (const RowRecord& record : m_wnds[size_t(nWnd)].records)
            nEnd = std::max(nEnd, record.nEnd);
        nResult = StartCell(nWnd, nTime, nEnd, 0);
    }
    if (nResult == 0) {
        // The position and the mark move at once, without waiting for the tick to read a time from
        // the new stream.
        m_wnds[size_t(nWnd)].nLastPos = nTime;
        m_pTimeLine->SetPlayTime(nWnd, QNoDstDateTime::fromTime_t(uint32_t(nTime)));
    }
    return nResult;
}

void QTimePlayBackCtrl::OnDbClickedProgressBar(int nWnd, int64_t nTime)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    if (HasRecordAt(nWnd, nTime)) {
        SeekWindow(nWnd, nTime);
        UpdateCtrlBar();
    } else {
        ShowNotifyDlg(tr("No record at this time"));
    }
}

// Turns playing into paused and paused back into playing. In single mode a stopped window starts
// from its last known position. In sync mode stopped windows are passed over, since the tick
// starts them when their records are due.
void QTimePlayBackCtrl::OnPlayBtnClicked()
{
    if (!m_bPlaying)
        return;
    if (m_bSyncPlay) {
        for (int i = 0; i < kMaxWnd; ++i) {
            const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
            if (pInfo == nullptr)
                continue;
            if (pInfo->nPlayStatus == 1)
                m_pGrid->PauseWnd(unsigned(i));
            else if (pInfo->nPlayStatus == 2 || pInfo->nPlayStatus == 3)
                m_pGrid->ResumeWnd(unsigned(i));
        }
    } else {
        const int n = SelectedWnd();
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
        if (pInfo != nullptr) {
            if (pInfo->nPlayStatus == 1)
                m_pGrid->PauseWnd(unsigned(n));
            else if (pInfo->nPlayStatus == 2 || pInfo->nPlayStatus == 3)
                m_pGrid->ResumeWnd(unsigned(n));
            else
                PlayRecords(n, m_wnds[size_t(n)].nLastPos);
        }
    }
    UpdateCtrlBar();
}

// Stops the selected window, or in sync mode all windows that are not already stopped.
void QTimePlayBackCtrl::OnStopBtnClicked()
{
    for (int i = 0; i < kMaxWnd; ++i) {
        if (!m_bSyncPlay && i != SelectedWnd())
            continue;
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nPlayStatus == 0)
            continue;
        m_pGrid->StopSinglePlay(unsigned(i));
        // With the position at 0 the play button starts again from the first record.
        // CloseWindowVideo keeps the position instead, so play goes on from there.
        m_wnds[size_t(i)].nLastPos = 0;
        m_pTimeLine->ResetPlayMarks(i);
    }
    // Needed after the loop because it also ends sync mode once no window plays; inside the loop
    // that would change which windows the loop still stops.
    StopTickIfIdle();
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnOneFrameAheadBtnClicked()
{
    for (int i = 0; i < kMaxWnd; ++i)
        if (m_bSyncPlay || i == SelectedWnd())
            m_pGrid->StepWnd(unsigned(i));
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnSpeedChanged(int nPos)
{
    if (nPos < 0 || nPos > 9)
        return;
    const Grid::PlayCtrlInfo* pSelected = m_pGrid->Record(SelectedWnd());
    if (pSelected == nullptr || pSelected->nPlayStatus == 0) {
        // Nothing plays at the new pace: the bar shows the pace there is.
        UpdateCtrlBar();
        return;
    }
    const int nSpeed = SpeedOfSliderPos(nPos);
    bool bRefused = false;
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nPlayStatus == 0 || (!m_bSyncPlay && i != SelectedWnd()))
            continue;
        // A refusal does not end the loop: the other windows still get the new speed, and the
        // operator sees one notice for all of them.
        if (m_pGrid->SetWndSpeed(unsigned(i), nSpeed) != 0) {
            WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_ERROR, "window %d: speed %d not set", i, nSpeed);
            bRefused = true;
        }
    }
    if (!bRefused)
        return;
    // The bar goes back to the speed the selected window still plays at.
    UpdateCtrlBar();
    ShowNotifyDlg(
        tr("The playback speed could not be changed. Try again in a moment; if it still fails, play "
           "the record again."));
}

void QTimePlayBackCtrl::OnVolumeChanged(int nValue)
{
    const int n = SelectedWnd();
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    if (nValue >= 0 && pInfo != nullptr && pInfo->nPlayStatus == 1)
        m_pGrid->SetWndVolume(unsigned(n), nValue);
}

// Keeps sound to one window at a time and remembers which one in m_nSoundWnd.
void QTimePlayBackCtrl::OnSilenceBtnClicked(bool bOn)
{
    const int n = SelectedWnd();
    if (m_pGrid->AudioSwitch(unsigned(n), bOn) == 1 && bOn) {
        // The old window is silenced once the new one has its sound, so a window that cannot open
        // sound does not leave the operator with silence.
        if (m_nSoundWnd >= 0 && m_nSoundWnd != n)
            m_pGrid->AudioSwitch(unsigned(m_nSoundWnd), false);
        m_nSoundWnd = n;
    } else if (!bOn) {
        m_nSoundWnd = -1;
    }
    UpdateCtrlBar();
}

// Turning sync off merely clears the flag, and the windows play on by themselves. Turning it on
// restarts the windows from the selected window's time.
void QTimePlayBackCtrl::OnSyncBtnClicked()
{
    if (m_bSyncPlay) {
        m_bSyncPlay = false;
    } else {
        const int n = SelectedWnd();
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
        // A player that has not told its time yet plays in step from where
        // the tick last saw it, or from where it started.
        int64_t nTime = GetPlayTime(n);
        if (nTime <= 0)
            nTime = m_wnds[size_t(n)].nLastPos;
        if (nTime <= 0 && pInfo != nullptr)
            nTime = pInfo->nStartTime;
        WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_INFO, "sync from window %d: state %d, time %lld", n,
                pInfo != nullptr ? pInfo->nPlayStatus : -1, static_cast<long long>(nTime));
        // The selected window has to be playing and its time known, otherwise there is no moment
        // to bring the others to and the mode stays off.
        if (pInfo != nullptr && pInfo->nPlayStatus == 1 && nTime > 0)
            PlayWindow(n, true, nTime, pInfo->nEndTime, false);
    }
    UpdateCtrlBar();
}

// Turns the direction of the selected window round: forward becomes reverse from the current
// position, and reverse becomes forward again. It is refused in sync mode, because PlayWindow
// starts its synchronised windows forward.
void QTimePlayBackCtrl::OnBackBtnClicked()
{
    if (m_bSyncPlay) {
        WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_ERROR, "OnBackBtnClicked m_bMultiPlay==true!!!");
        return;
    }
    const int n = SelectedWnd();
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty() || m_wnds[size_t(n)].records.empty())
        return;
    // The playback component streams device records forward only (it drops
    // the reverse flag for them): such a window is refused with a word rather
    // than played forward while the bar says backwards.
    if (pInfo->nRecordSource != kSourceCenter) {
        m_pBar->SetBackChecked(false);
        ShowNotifyDlg(tr("Only center records play backwards"));
        return;
    }
    const WndState& state = m_wnds[size_t(n)];
    int64_t nFirst = state.records.front().nBegin;
    int64_t nLast = 0;
    for (const RowRecord& record : state.records)
        nLast = std::max(nLast, record.nEnd);
    // Prefers the position the tick last saw, then the one in the grid's record. With neither,
    // reverse begins at the end of the records and forward at their start.
    int64_t nPos = state.nLastPos > 0 ? state.nLastPos : pInfo->nPlayTime;
    if (nPos <= 0)
        nPos = pInfo->bBackPlay ? nFirst : nLast;
    int nResult = -1;
    int64_t nFrom = 0;
    int64_t nTo = 0;
    if (pInfo->bBackPlay) {
        // Forward again: from the current position to the end of the last record.
        nFrom = nPos;
        nTo = nLast;
    } else {
        // Reverse covers at most a day back and does not go before the first record. At position
        // 200000 with the first record at 150000, the range begins at max(150000, 113600) =
        // 150000.
        nFrom = std::max(nFirst, nPos - kPlayDay);
        nTo = nPos;
    }
    if (nFrom < nTo)
        nResult = StartCell(n, nFrom, nTo, pInfo->bBackPlay ? 0 : 1);
    if (nFrom >= nTo) {
        // Nothing was started for an empty range, so the button must not stay pressed.
        m_pBar->SetBackChecked(false);
        ShowNotifyDlg(tr("Device Time is not equal to Center Time!") + "\r\n" + tr("Please Sync Time!"));
    }
    Q_UNUSED(nResult);
    UpdateCtrlBar();
}

// Sets one of the fixed layouts; any other count becomes 4.
void QTimePlayBackCtrl::OnSplitChanged(int nSplit)
{
    const int splits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
    if (std::find(std::begin(splits), std::end(splits), nSplit) == std::end(splits))
        nSplit = 4;
    // A custom layout stays drawn until the grid is told otherwise, even for the same count.
    if (m_pGrid->SmartWnd()->GetCustomSplitFlag()) {
        m_pGrid->SetCustomSplitFlag(false);
        m_pGrid->SmartWnd()->SetForceSplitFlag(true);
    }
    SetSplitNum(nSplit);
    // The panel, the grid and the time line each hold a selected window, and the three must agree.
    // Callers that want another window select it after this call, as OnQueryInfo and SeekWindow
    // do.
    m_pQueryEntry->SetSelectedWnd(0);
    m_pGrid->SelectWnd(0);
    m_pTimeLine->SelectProgressBar(0);
    emit sgnWndDivisionChanged(nSplit);
}

void QTimePlayBackCtrl::OnCustomSplitClicked()
{
    if (m_pCustomSplitDlg != nullptr)
        m_pCustomSplitDlg->exec();
}

void QTimePlayBackCtrl::OnCustomSplitChanged(int nId)
{
    // Layout ids start at 100, so id 102 means slot 2. Ids outside the stored slots are ignored.
    const int nSlot = nId - 100;
    if (nSlot < 0 || nSlot >= CWndSplitStore::kLayouts)
        return;
    const TaskWndScheme& layout = CWndSplitStore::Instance().m_custom[nSlot];
    // The editor fits its layouts to the grid's 36 windows; a store read from elsewhere may not.
    if (!layout.IsValid() || layout.count > kMaxWnd)
        return;
    m_pGrid->SetCustomSplit(layout);
    m_pQueryEntry->SetSelectedWnd(0);
    m_pGrid->SelectWnd(0);
    m_pTimeLine->SelectProgressBar(0);
    emit sgnWndDivisionChanged(layout.count);
}

// A count of 0 still gives a single window, while a negative one changes nothing.
void QTimePlayBackCtrl::SetSplitForCount(int nCount)
{
    if (nCount < 0)
        return;
    OnSplitChanged(SplitForCount(nCount));
}

void QTimePlayBackCtrl::OnScaleCurSelChanged(int nIndex)
{
    m_pGrid->SetWndScale(nIndex);
}

// Brings the time line, the query panel and the control bar in line with the clicked window, and
// points the panel at its channel if it has one.
void QTimePlayBackCtrl::OnWndClick(int nWnd, int /*nX*/, int /*nY*/)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    m_pTimeLine->SelectProgressBar(nWnd);
    m_pQueryEntry->SetSelectedWnd(nWnd);
    UpdateCtrlBar();
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo != nullptr && !pInfo->strCameraId.isEmpty())
        m_pQueryEntry->LocateChannel(pInfo->strCameraId.toUtf8().constData());
}

void QTimePlayBackCtrl::OnChannelBtnClicked(int nWnd)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    // The grid's selection comes first, because OnWndClick updates the control bar for the window
    // that has the focus, not for its argument.
    m_pGrid->SelectWnd(nWnd);
    OnWndClick(nWnd, 0, 0);
}

void QTimePlayBackCtrl::StartTick()
{
    // Starting a running QTimer restarts its interval. Each new window would then delay the tick,
    // and with it the sync clock that counts ticks.
    if (!m_pThumbTimer->isActive())
        m_pThumbTimer->start();
}

// Called after anything that may have stopped the last window. It ends sync mode together with the
// tick, since the sync clock moves just by ticks.
void QTimePlayBackCtrl::StopTickIfIdle()
{
    if (m_pGrid->IsAnyWndPlaying())
        return;
    m_bSyncPlay = false;
    m_pThumbTimer->stop();
}

// The tick does three jobs for the windows: it moves the marks of those that play, closes a slice
// that has reached its end, and in sync mode starts those whose records are now due.
void QTimePlayBackCtrl::OnTimeOut()
{
    if (m_bSyncPlay)
        m_nSyncClock += 1;
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
            continue;
        WndState& state = m_wnds[size_t(i)];
        if (pInfo->nPlayStatus == 1) {
            const int64_t nTime = GetPlayTime(i);
            // A first-data notice can come before its stream is known and be lost.
            if (nTime > 0 && i == SelectedWnd())
                RestoreSound(pInfo->nSessionId);
            // A time more than a day away from all of the window's records is taken as not
            // credible and ignored. With records from 100000 to 110000, a clock of 5 reaches at
            // most 86405 and leaves the mark and the last position alone.
            if (nTime > 0 && HasRecordIn(i, nTime - kPlayDay, nTime + kPlayDay)) {
                state.nLastPos = nTime;
                m_pTimeLine->SetPlayTime(i, QNoDstDateTime::fromTime_t(uint32_t(nTime)));
                // A window of a time slice stops where its slice ends.
                if (m_sliceEnd[size_t(i)] > 0 && nTime >= m_sliceEnd[size_t(i)]) {
                    const QDateTime at = QDateTime::fromSecsSinceEpoch(nTime);
                    WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_INFO,
                            "CloseVideo:WndID=%d, year=%d, month=%d, day=%d, hour=%d, minute=%d, second=%d",
                            i, at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
                            at.time().minute(), at.time().second());
                    CloseWindowVideo(i);
                }
            }
        } else if (m_bSyncPlay && pInfo->nPlayStatus == 0 && !state.records.empty() &&
                   m_nSyncClock >= pInfo->nBeginTime && m_nSyncClock <= pInfo->nEndTime) {
            // A window whose records begin later joins when the clock gets there.
            m_pTimeLine->SetPlayTime(i, QNoDstDateTime::fromTime_t(uint32_t(m_nSyncClock)));
            // nNextRecord is 0 for a window that has no later record or has already been started,
            // so neither is started here.
            if (state.nNextRecord > 0 && m_nSyncClock >= state.nNextRecord) {
                // Cleared before the start: if StartCell fails, the window is not tried again on
                // each tick, which would bring up its failure dialog every second.
                state.nNextRecord = 0;
                StartCell(i, m_nSyncClock, pInfo->nEndTime, 0);
            }
        }
    }
    UpdateCtrlBar();
}

// Handles a stream's state notices. A good one restores the title, binds a changed session to the
// window's port, and then restores speed and sound. A bad one stops the window and shows the
// reason. Windows are found by their playback id, not by the stream's session.
void QTimePlayBackCtrl::OnStreamRunState(int nResult, int nType, int nPlaybackId, int nSession)
{
    if (nResult == 0 && nType != 316) {
        // A running stream: the window's text is its channel again, whatever it said before.
        for (int i = 0; i < kMaxWnd; ++i) {
            const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
            if (pInfo != nullptr && pInfo->nSessionId == nPlaybackId && pInfo->nPlayStatus != 0) {
                m_pGrid->ShowWndTitle(i, ChannelName(pInfo->strCameraId));
                break;
            }
        }
        // A stream that goes on under a new session: the window's port follows it.
        for (int i = 0; i < kMaxWnd && nSession > 0 && nSession != nPlaybackId; ++i) {
            const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
            if (pInfo == nullptr || pInfo->nSessionId != nPlaybackId || pInfo->nPlayStatus == 0)
                continue;
            // Reached when the notice names a session that differs from the playback id.
            // RebindPort answers 0 for a session already bound to this port, so repeated notices
            // do no harm.
            if (RebindPort(pInfo->nPort, nSession) != 0) {
                WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_ERROR, "window %d: session %d not bound", i,
                        nSession);
                // Returns before the speed and sound steps, so a speed still waiting to be asked
                // again stays pending.
                return;
            }
            break;
        }
        ReapplySpeed(nPlaybackId, nSession);
        if (nType == kFirstData)
            RestoreSound(nPlaybackId);
        return;
    }
    // Type 316 counts as a failure even when the result is 0; it is given a code here so that
    // GetErrorReason has one to turn into text.
    if (nType == 316)
        nResult = 545;
    // A window holds its playback id; a series' next file streams under a session of its own.
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != nPlaybackId || pInfo->nPlayStatus == 0)
            continue;
        WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_ERROR, "window %d: stream failed, %d", i, nResult);
        m_pGrid->StopSinglePlay(unsigned(i));
        m_pGrid->ShowWndTitle(i, GetErrorReason(nResult));
        ShowNotifyDlg(GetErrorReason(nResult));
    }
    StopTickIfIdle();
    UpdateCtrlBar();
}

// Ties a player port to the session that now feeds it. Returns 0 when the port already has that
// session or the bind succeeds, and anything else means failure.
int QTimePlayBackCtrl::RebindPort(int nPort, int nSession)
{
    if (!m_bRendering || nPort <= 0 || nSession <= 0)
        return -1;
    int nBound = -1;
    // The session may already be bound, since both the stream notice and the next-file notice lead
    // here. If it belongs to another port it is left there and the call fails.
    if (m_pRender->GetPortBySession(nSession, &nBound) == 0)
        return nBound == nPort ? 0 : -1;
    // What the last file left in the player goes before the next one's pictures.
    m_pRender->RefreshPlay(nPort);
    return m_pRender->BindSession(nPort, nSession);
}

// A centre series goes from one file to the next: the window keeps its playback id while the
// pictures come under a new session. This binds that session to the port and moves the window's
// times to the new file.
void QTimePlayBackCtrl::OnCenterNextFilePlay(int nPlaybackId, int nSession, qint64 nBegin,
                                             IPlaybackListener* pOwner)
{
    // Notices meant for another listener are ignored. The cast makes both sides pointers to the
    // same base, so the comparison is of like with like.
    if (pOwner != static_cast<IPlaybackListener*>(m_pListener) || m_pGrid == nullptr)
        return;
    // The preview has a port of its own and is not among the grid's windows, so it is handled
    // before the search.
    if (nPlaybackId == m_pGrid->GetPreviewSessionId()) {
        if (RebindPort(m_pGrid->GetPreviewPort(), nSession) != 0)
            WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_ERROR, "preview: the next file's session %d not bound",
                    nSession);
        return;
    }
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != nPlaybackId || pInfo->strCameraId.isEmpty())
            continue;
        if (nSession != nPlaybackId && RebindPort(pInfo->nPort, nSession) != 0) {
            WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_ERROR, "window %d: the next file's session %d not bound",
                    i, nSession);
            return;
        }
        pInfo->bPlayStarted = true;
        pInfo->nPlayStatus = 1;
        // The next file's stream starts at normal speed on the server while the
        // port keeps the operator's speed: once the stream plays it is asked again.
        m_wnds[size_t(i)].nSpeedSession = pInfo->nSpeed != 1024 ? nSession : -1;
        // The notice names where the last file ended; after a gap the next
        // file's pictures begin with that file.
        int64_t nStart = nBegin;
        // If the last file ended at 5000 and the next record runs from 5600 to 6000, that record
        // is the first to end after 5000 and the start becomes 5600. If a record runs from 4500 to
        // 6000 instead, the start stays at 5000.
        if (!pInfo->bBackPlay) {
            for (const RowRecord& record : m_wnds[size_t(i)].records) {
                if (record.nEnd > nBegin) {
                    nStart = std::max<int64_t>(record.nBegin, nBegin);
                    break;
                }
            }
        }
        pInfo->nPlayTime = nStart;
        if (!pInfo->bBackPlay) {
            // The next file's pictures count their time from its start.
            pInfo->nBeginTime = nStart;
            // No longer matches the window's session, so GetPlayTime takes a new base from
            // nBeginTime and the next media time it sees.
            m_wnds[size_t(i)].nClockSession = -1;
            m_wnds[size_t(i)].nLastPos = nStart;
            m_pTimeLine->SetPlayTime(i, QNoDstDateTime::fromTime_t(uint32_t(nStart)));
        }
        if (i == SelectedWnd())
            UpdateCtrlBar();
        return;
    }
}

// Asks the server again for the operator's speed on the session that OnCenterNextFilePlay marked.
// The mark is taken off when the request has gone out or is no longer needed.
void QTimePlayBackCtrl::ReapplySpeed(int nPlaybackId, int nSession)
{
    for (int i = 0; i < kMaxWnd; ++i) {
        WndState& state = m_wnds[size_t(i)];
        if (state.nSpeedSession != nSession)
            continue;
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != nPlaybackId || pInfo->nPlayStatus == 0 ||
            pInfo->nSpeed == 1024 || pInfo->nSpeed <= 0) {
            // The window has stopped, plays something else or is back at normal speed, so nothing
            // is left to ask for.
            state.nSpeedSession = -1;
            continue;
        }
        // Refused (below 0) while the stream is still being set up: the next
        // notice tries again. A request sent answers its sequence number.
        const float fSpeed = float(pInfo->nSpeed) / 1024.0f;
        const int nResult = m_pPlayback->SetPlaybackSpeed(nPlaybackId, fSpeed);
        WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_INFO, "window %d: speed %.3f asked again: %d", i,
                double(fSpeed), nResult);
        if (nResult >= 0) {
            state.nSpeedSession = -1;
            TellMatrixSpeed(i, fSpeed);
        }
    }
}

// Gives the selected window its sound back after a restart. bLastAudioOpen says that the sound is
// wanted and bAudioOpen that it is on, so repeated calls from the tick end here once it is on.
void QTimePlayBackCtrl::RestoreSound(int nPlaybackId)
{
    // The selected window had sound before its stream was started again.
    const int n = SelectedWnd();
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    if (pInfo == nullptr || pInfo->nSessionId != nPlaybackId || pInfo->nPlayStatus == 0 ||
        !pInfo->bLastAudioOpen || pInfo->bAudioOpen)
        return;
    // A player not ready for sound yet is asked again on the next tick.
    if (m_pGrid->AudioSwitch(unsigned(n), true) != 1)
        return;
    // Cleared once the sound is really open. Until then the wish stands and later ticks repeat the
    // attempt.
    pInfo->bLastAudioOpen = false;
    if (m_nSoundWnd >= 0 && m_nSoundWnd != n)
        m_pGrid->AudioSwitch(unsigned(m_nSoundWnd), false);
    m_nSoundWnd = n;
    UpdateCtrlBar();
}

// Passes the speed on when the window's stream is also shown by a decoder; for any other window,
// or an unknown decoder, it does nothing.
void QTimePlayBackCtrl::TellMatrixSpeed(int nWnd, float fSpeed)
{
    // As the grid tells a decoder when the operator changes the speed.
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    DeviceInfo decoder;
    if (pInfo == nullptr || !pInfo->bMatrixPlay || m_pTvMatrix == nullptr || m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetDeviceInfo(pInfo->strMatrixDevId.toUtf8().constData(), decoder) != 0)
        return;
    const Grid::PlayCtrlInfo& info = *pInfo;
    WBL_LOG(kPlayLog, wbl::DPrintLog::LEVEL_INFO, "window %d: decoder %s told speed %.3f", nWnd,
            info.strMatrixDevId.toUtf8().constData(), double(fSpeed));
    // This decoder type is told through the render component, with the answer coming back by
    // callback; the others go through the matrix component.
    if (decoder.m_nDevType == 205)
        m_pRender->SendForwardSpeed(decoder.m_strDeviceIp.c_str(), fSpeed, info.nMatrixParam,
                                    &QTimePlayBackWnd::SdkNotifyCallBack, m_pGrid);
    else
        m_pTvMatrix->SetDecoderPlayPort(info.strMatrixDevId.toUtf8().constData(), info.nMatrixParam, fSpeed);
}

void QTimePlayBackCtrl::OnPlayFinish(int nWnd)
{
    if (nWnd >= 0 && nWnd < kMaxWnd)
        m_pGrid->ShowWndTitle(nWnd, tr("Playback finished"));
    StopTickIfIdle();
    UpdateCtrlBar();
}

// Does more than refresh the bar: it also moves the sound to the selected window. That is why a
// change of selection or play state has to end with this call.
void QTimePlayBackCtrl::UpdateCtrlBar()
{
    if (m_pGrid == nullptr || m_pBar == nullptr)
        return;
    const int n = SelectedWnd();
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    const bool bChannel = pInfo != nullptr && !pInfo->strCameraId.isEmpty();
    // A channel the user may no longer play back (right 2) leaves the bar as for an empty window.
    if (bChannel && (n < 0 || n >= kMaxWnd ||
                     (m_pDeviceInfo != nullptr &&
                      !m_pDeviceInfo->IsRight(pInfo->strCameraId.toUtf8().constData(), 2, 1)))) {
        m_pBar->UpdateCtrlState(nullptr, m_bSyncPlay);
        return;
    }
    // The sound follows the selected window: another window's sound is
    // silenced (its own setting kept), the selected one's comes back.
    if (m_pRender != nullptr && m_nSoundWnd >= 0 && m_nSoundWnd != n) {
        // Closed straight at the player, not through AudioSwitch, so the window's bAudioOpen is
        // still set when it is selected again.
        if (const Grid::PlayCtrlInfo* pSound = m_pGrid->Record(m_nSoundWnd))
            if (pSound->nPlayStatus != 0 && pSound->nPort > 0)
                m_pRender->CloseSound(pSound->nPort, false);
        m_nSoundWnd = -1;
    }
    if (m_pRender != nullptr && bChannel && m_nSoundWnd != n && pInfo->nPlayStatus == 1 &&
        pInfo->bAudioOpen && pInfo->nPort > 0 && m_pRender->OpenSound(pInfo->nPort) == 0) {
        // The record holds the volume on a scale up to 65535 and the grid takes steps from 0 to 5:
        // 65535 gives 5 and 32768 gives 2 after rounding down. A negative volume gives the full 5.
        m_pGrid->SetWndVolume(unsigned(n), pInfo->nVolume >= 0 ? pInfo->nVolume * 5 / 65535 : 5);
        m_nSoundWnd = n;
    }
    m_pBar->UpdateCtrlState(bChannel ? pInfo : nullptr, m_bSyncPlay);
}

void QTimePlayBackCtrl::SetRowTitle(int nWnd)
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid != nullptr ? m_pGrid->Record(nWnd) : nullptr;
    // Windows count from 0 in the code and from 1 in the text.
    QString strTitle = tr("Window") + QString::number(nWnd + 1);
    if (pInfo != nullptr && !pInfo->strCameraId.isEmpty())
        strTitle += " " + tr("Channel") + ":" + ChannelName(pInfo->strCameraId);
    m_pTimeLine->SetProgressBarText(nWnd, strTitle);
}

// Builds a window's row anew from its state: the ranges that pass the filter first, then locks and
// tags, and the repaint last.
void QTimePlayBackCtrl::RedrawRow(int nWnd)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return;
    m_pTimeLine->ClearRecordRanges(nWnd);
    for (const RowRecord& record : m_wnds[size_t(nWnd)].records) {
        // A record the platform sends without a type is an ordinary one.
        const int nRecordType = record.nType == 0 ? 1 : record.nType;
        // Colour and filter look at different values: a record of type 12 is drawn as row type 2,
        // but the filter is asked about type 12 itself.
        const int nType = RowType(nRecordType);
        if (nType != 0 && RowShows(nWnd, QRecFilterWnd::CodeOfRecordType(nRecordType)))
            m_pTimeLine->AddRecordRange(nWnd, nType, record.nBegin, record.nEnd);
    }
    AddRowLocks(nWnd);
    AddRowTags(nWnd);
    m_pTimeLine->RefreshBar(nWnd);
}

// Ends the picture but keeps the channel, the records and the last position. Compare ClearWindow,
// which empties the window altogether.
void QTimePlayBackCtrl::CloseWindowVideo(int nWnd)
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr)
        return;
    // The channel and its records stay: the row plays it again.
    if (pInfo->nPlayStatus != 0)
        m_pGrid->StopSinglePlay(unsigned(nWnd));
    if (nWnd == m_nSoundWnd)
        m_nSoundWnd = -1;
    m_pTimeLine->ResetPlayMarks(nWnd);
    m_cutLock.ResetCut();
    StopTickIfIdle();
    UpdateCtrlBar();
}

// Empties a window: stops it, releases its files and resets the grid's record, the state and the
// row. The tick and the control bar are left to the caller. The index must be a valid window, as
// it is used on m_wnds without a further check.
void QTimePlayBackCtrl::ClearWindow(int nWnd)
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr)
        return;
    m_pGrid->ShowWndTitle(nWnd, QString());
    if (!pInfo->strCameraId.isEmpty()) {
        // This and the release of the series below need the channel id and query id, so they must
        // run before the record is reset.
        m_pDownloadDlg->ClearRecordFiles(pInfo->strCameraId);
        if (pInfo->nPlayStatus != 0)
            m_pGrid->StopSinglePlay(unsigned(nWnd));
        // The stream is stopped first, so the series is not released while this window still plays
        // from it.
        if (pInfo->nRecordSource == kSourceCenter)
            ReleaseSeries(pInfo->nQueryId);
        m_pGrid->ResetWndInfo(unsigned(nWnd));
        // The record is fetched again after the reset, and the fields that mark a window as taken
        // are cleared explicitly. An empty channel id is what the rest of the code reads as a free
        // window.
        if (Grid::PlayCtrlInfo* pRecord = m_pGrid->Record(nWnd)) {
            pRecord->strCameraId.clear();
            pRecord->nQueryId = -1;
            pRecord->mapRecordFile.clear();
        }
    }
    // Reset before RedrawRow, which draws from these records and so leaves an empty row.
    m_wnds[size_t(nWnd)] = WndState();
    m_pTimeLine->ResetPlayMarks(nWnd);
    ClearTags(nWnd);
    m_pTimeLine->ClearLockRanges(nWnd);
    RedrawRow(nWnd);
    SetRowTitle(nWnd);
}

// Lets a centre series go unless a download still reads its files. Ids of 0 or less name no
// series; ClearWindow itself leaves -1 behind.
void QTimePlayBackCtrl::ReleaseSeries(int nQueryId)
{
    if (nQueryId <= 0 || !m_bPlaying)
        return;
    if (!m_pDownloadMgr->IsPlaybackDownloading(nQueryId, true))
        OnClearCenterPlaySeriesFiles(nQueryId);
}

void QTimePlayBackCtrl::OnClearCenterPlaySeriesFiles(int nQueryId)
{
    if (m_bPlaying)
        m_pPlayback->ClearCenterPlaySeriesFiles(nQueryId);
}

void QTimePlayBackCtrl::OnClearPlayBackInfo(int nWnd)
{
    if (nWnd >= 0 && nWnd < kMaxWnd)
        ClearWindow(nWnd);
    StopTickIfIdle();
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnCloseVideo()
{
    CloseWindowVideo(SelectedWnd());
}

void QTimePlayBackCtrl::OnCloseAllVideo()
{
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo != nullptr && pInfo->nPlayStatus != 0)
            CloseWindowVideo(i);
    }
    StopTickIfIdle();
}

// ClearWindow already stops the windows. OnCloseAllVideo follows because it ends with
// StopTickIfIdle, which stops the tick and sync mode.
void QTimePlayBackCtrl::ClearAllWindows()
{
    for (int i = 0; i < kMaxWnd; ++i)
        ClearWindow(i);
    OnCloseAllVideo();
    UpdateCtrlBar();
}

}  // namespace GXM

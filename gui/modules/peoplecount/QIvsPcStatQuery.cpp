// The search of the people-counting page: its checks, then channel after
// channel a start request, pages of 100 and a stop, each within ten ticks.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

#include "Src/IRWSDKIntelligent.h"
#include "Src/msg/IntelligentMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QCalendarTimeRange.h"
#include "gui/modules/peoplecount/QIvsPcStatCtrl.h"

namespace GXM {

namespace {

constexpr int kPageSize = 100;
// Counted down by a 1000 ms timer, so a step has about ten seconds to be answered before
// OnClockTimerOut ends it.
constexpr int kTicks = 10;

int LastDayOfMonth(int nYear, int nMonth)
{
    switch (nMonth) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            // Divisible by four is enough for the years the search accepts, 1970 to 2037: 2000 was
            // a leap year, and 1900 and 2100 lie outside. 2024 gives 29, 2023 gives 28.
            return nYear % 4 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

QDateTime RangeEnd(QCalendarTimeRange& range, bool bBegin)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (bBegin)
        range.GetBeginTime(&y, &mo, &d, &h, &mi, &s);
    else
        range.GetEndTime(&y, &mo, &d, &h, &mi, &s);
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

}  // namespace

// Maps the id of the checked unit button to the code the start request carries, for example 3 to
// 4. Ids outside 0 to 4, such as the -1 that QButtonGroup::checkedId returns when no button is
// checked, fall back to 2.
int QIvsPcStatCtrl::UnitCode(int nUnit)
{
    static const int kCodes[5] = {0, 1, 2, 4, 6};
    return nUnit >= 0 && nUnit < 5 ? kCodes[nUnit] : 2;
}

// Tells whether the range covers whole units and, matching or not, fills both outputs with the
// range widened to whole units. The begin moves down and the end up: by the hour, 10:20:00 to
// 12:10:00 becomes 10:00:00 to 12:59:59.
bool QIvsPcStatCtrl::CheckTimeUnit(int nUnit, const QDateTime& begin, const QDateTime& end,
                                   QDateTime& alignedBegin, QDateTime& alignedEnd)
{
    const QDate b = begin.date();
    const QDate e = end.date();
    const QTime bt = begin.time();
    const QTime et = end.time();
    switch (nUnit) {
        case kMinute:
            alignedBegin = QDateTime(b, QTime(bt.hour(), bt.minute(), 0));
            alignedEnd = QDateTime(e, QTime(et.hour(), et.minute(), 59));
            return bt.second() == 0 && et.second() == 59;
        case kHour:
            alignedBegin = QDateTime(b, QTime(bt.hour(), 0, 0));
            alignedEnd = QDateTime(e, QTime(et.hour(), 59, 59));
            return bt.minute() == 0 && bt.second() == 0 && et.minute() == 59 && et.second() == 59;
        case kMonth: {
            // The end needs the length of its own month: an end on 10 February 2024 moves to the
            // 29th, 23:59:59.
            const int last = LastDayOfMonth(e.year(), e.month());
            alignedBegin = QDateTime(QDate(b.year(), b.month(), 1), QTime(0, 0, 0));
            alignedEnd = QDateTime(QDate(e.year(), e.month(), last), QTime(23, 59, 59));
            return b.day() == 1 && bt == QTime(0, 0, 0) && e.day() == last && et == QTime(23, 59, 59);
        }
        case kYear:
            alignedBegin = QDateTime(QDate(b.year(), 1, 1), QTime(0, 0, 0));
            alignedEnd = QDateTime(QDate(e.year(), 12, 31), QTime(23, 59, 59));
            return b.month() == 1 && b.day() == 1 && bt == QTime(0, 0, 0) && e.month() == 12 &&
                   e.day() == 31 && et == QTime(23, 59, 59);
        default:
            alignedBegin = begin;
            alignedEnd = end;
            return true;
    }
}

// Creates the timer at first use and connects it once, so later searches reuse it without doubling
// the timeouts. The page is its parent and deletes it.
QTimer* QIvsPcStatCtrl::GetClockTimer()
{
    if (!m_pClockTimer) {
        m_pClockTimer = new QTimer(this);
        connect(m_pClockTimer, &QTimer::timeout, this, &QIvsPcStatCtrl::OnClockTimerOut);
    }
    return m_pClockTimer;
}

// Runs the checks in order and returns at the first that fails, then requests the first channel.
// The remaining channels follow one at a time from ChannelDone, as the answers arrive in OnAnswer
// or the clock gives up on them.
void QIvsPcStatCtrl::sltBtnSearchClicked()
{
    ResetResultView();
    m_pViewModel->UpdatePageCount();
    if (!m_pIntelligent || !m_pDeviceInfo || !m_pTreeWnd) {
        emit sgnShowMsgInfo(
            tr("People counting is not available: the program is not connected to the platform."));
        return;
    }
    const int nUnit = m_groupStatUnit->checkedId();
    QDateTime alignedBegin;
    QDateTime alignedEnd;
    if (!CheckTimeUnit(nUnit, RangeEnd(*m_pCelendarWidget, true), RangeEnd(*m_pCelendarWidget, false),
                       alignedBegin, alignedEnd)) {
        PageServicesOf(this).Tell(this, tr("Entered time can't catch with time unit!"));
        m_pCelendarWidget->SetBeginTime(QNoDstDateTime(alignedBegin));
        m_pCelendarWidget->SetEndTime(QNoDstDateTime(alignedEnd));
        return;
    }
    // A search started while an earlier one still runs ends the earlier one's sessions unheard.
    for (const PcQueryEntry& entry : m_vecQuery)
        if (entry.bStarted && !entry.bStopping)
            m_pIntelligent->StopQueryPersonCount(entry.channelId.toUtf8().constData(), entry.querySession);
    m_vecQuery.clear();
    m_nPendingCount = 0;

    const QList<TreeItem*> checked = m_pTreeWnd->GetCheckedItems();
    m_lstPendingChnl.clear();
    m_lstQueriedChnl.clear();
    QStringList offline;
    QStringList online;
    for (TreeItem* pItem : checked) {
        if (pItem->IsChannel()) {
            DeviceInfo device;
            if (m_pDeviceInfo->GetChnlDeviceInfo(pItem->GetId(), device) != 0)
                return;
            int nState = 0;
            const QString name = QString::fromStdString(pItem->GetName());
            if (m_pDeviceInfo->GetDeviceState(device.m_strId.c_str(), nState) != 0 || nState != 1) {
                offline << name;
            } else {
                m_lstPendingChnl.push_back(pItem->GetId());
                online << name;
            }
        }
        m_pTreeWnd->SetItemChecked(pItem, false, true);
    }
    if (offline.isEmpty() && online.isEmpty()) {
        emit sgnShowMsgInfo(tr("Please select one channel at least!"));
        return;
    }
    if (!offline.isEmpty())
        ShowNotifyDlg(
            QCoreApplication::translate("QObject", "Channel [%1] offline!").arg(offline.join(", ")));
    if (m_lstPendingChnl.empty())
        return;

    const QDateTime begin = RangeEnd(*m_pCelendarWidget, true);
    const QDateTime end = RangeEnd(*m_pCelendarWidget, false);
    // The times go to QueryPersonCount as int seconds since 1970. A signed 32-bit count runs out
    // early in 2038, so 2037 is the last whole year that fits.
    const auto badYear = [](const QDateTime& t) { return t.date().year() < 1970 || t.date().year() > 2037; };
    if (badYear(begin) || badYear(end)) {
        emit sgnShowMsgInfo(tr("Year should be between 1970 and 2037!"));
        return;
    }
    const qint64 nBegin = QNoDstDateTime(begin).toTime_t();
    const qint64 nEnd = QNoDstDateTime(end).toTime_t();
    if (nBegin == 0 || nEnd == 0) {
        emit sgnShowMsgInfo(tr("Please select query time!"));
        return;
    }
    if (nBegin > nEnd) {
        emit sgnShowMsgInfo(tr("Begin time must less than end time!"));
        return;
    }
    // Counts calendar days, not hours. By the hour, the 1st to the 7th gives 6 and passes, while
    // the 1st to the 8th gives 7 and is refused; by the minute, both ends must fall on the same
    // date.
    const qint64 nDays = begin.date().daysTo(end.date());
    if ((nUnit == kHour && nDays >= 7) || (nUnit == kMinute && nDays >= 1)) {
        emit sgnShowMsgInfo(
            tr("Please make sure your search time between %1 days!").arg(nUnit == kHour ? 7 : 1));
        return;
    }
    m_nBeginTime = nBegin;
    m_nEndTime = nEnd;
    if (m_chkboxDataCompensate->isChecked()) {
        bool bOk = false;
        m_fCompensate = m_lnEdCompensat->text().toFloat(&bOk);
        // The negated comparison also refuses NaN, which a plain "<= 0" test would let through.
        if (!bOk || !(m_fCompensate > 0.0f)) {
            ShowNotifyDlg(tr("Data compensate should be larger than 0!"));
            return;
        }
    } else {
        m_fCompensate = 1.0f;
    }
    m_pViewModel->SetCompensate(m_fCompensate);
    QString elided;
    ElideTextRight(m_lbPerSonNumberStat->fontMetrics(), 535, online.join(", "), elided);
    m_lbPerSonNumberStat->setText(elided);
    m_lbStatUnit->setText(QCoreApplication::translate("QObject", "People/%1").arg(CheckedUnitText()));
    m_pViewModel->SetStatUnit(nUnit);
    m_lstQueriedChnl.insert(m_lstQueriedChnl.end(), m_lstPendingChnl.begin(), m_lstPendingChnl.end());
    emit sgnSetButtonState(false);
    // Set before the first request, because a channel refused at once calls ChannelDone inside
    // QueryNextChannel. The false button state has to go out earlier too: if all channels are
    // refused, UpdateViewModel has already emitted true when QueryNextChannel returns.
    m_nPendingCount = static_cast<int>(m_lstPendingChnl.size());
    QTimer* pClock = GetClockTimer();
    pClock->stop();
    QueryNextChannel(m_nBeginTime, m_nEndTime);
    pClock->start(1000);
}

void QIvsPcStatCtrl::QueryNextChannel(qint64 nBegin, qint64 nEnd)
{
    if (m_lstPendingChnl.empty())
        return;
    const std::string channel = m_lstPendingChnl.front();
    m_lstPendingChnl.pop_front();
    QueryChannel(channel, nBegin, nEnd);
}

// Sends the start request and records an entry that waits for its answer; the session is not known
// until then. A refused channel gets no entry and counts as done, which may start the next channel
// from inside this call.
void QIvsPcStatCtrl::QueryChannel(const std::string& strChannel, qint64 nBegin, qint64 nEnd)
{
    const int nUnit = m_groupStatUnit->checkedId();
    if (!m_pIntelligent || m_pIntelligent->QueryPersonCount(strChannel.c_str(), static_cast<int>(nBegin),
                                                            static_cast<int>(nEnd), UnitCode(nUnit)) < 0) {
        // Refused at once: no answer will come for this channel.
        NotifyQueryFailed(strChannel);
        emit sgnSetButtonState(true);
        ChannelDone();
        return;
    }
    PcQueryEntry entry;
    entry.channelId = QString::fromStdString(strChannel);
    entry.ticksLeft = kTicks;
    m_vecQuery.push_back(entry);
}

// Asks for nCount records from position nBeginNum. The ticks start afresh for each page, so a long
// result is limited per page and not as a whole. After a refusal StopEntry may remove the entry,
// so callers must not use it once this returns.
void QIvsPcStatCtrl::QueryPage(PcQueryEntry& entry, int nBeginNum, int nCount)
{
    entry.ticksLeft = kTicks;
    const QByteArray camera = entry.channelId.toUtf8();
    if (m_pIntelligent->QueryPersonCountBypage(camera.constData(), entry.querySession, nBeginNum, nCount) <
        0) {
        NotifyQueryFailed(camera.toStdString());
        emit sgnSetButtonState(true);
        StopEntry(entry);
    }
}

// Begins the end of a channel. An accepted stop keeps the entry until the stop answer or the clock
// removes it; otherwise the entry is erased and the next channel may start here. The reference may
// therefore be dead when this returns.
void QIvsPcStatCtrl::StopEntry(PcQueryEntry& entry)
{
    entry.bStopping = true;
    entry.ticksLeft = kTicks;
    if (entry.bStarted &&
        m_pIntelligent->StopQueryPersonCount(entry.channelId.toUtf8().constData(), entry.querySession) >= 0)
        return;
    // Nothing to stop, or the stop was refused: the channel ends here.
    EraseEntry(&entry);
    ChannelDone();
}

// Called when a channel has ended. The count includes the channel being queried: with three
// channels it goes 3, 2, 1, 0, starting the next channel at 2 and 1 and showing the result at 0.
void QIvsPcStatCtrl::ChannelDone()
{
    if (m_nPendingCount <= 0)
        return;
    if (--m_nPendingCount == 0)
        UpdateViewModel();
    else
        QueryNextChannel(m_nBeginTime, m_nEndTime);
}

// Finds the entry an answer belongs to. While a start is unanswered the session is unknown, so
// nSession is ignored and the camera alone decides; afterwards both must match. The pointer is
// good until m_vecQuery changes.
QIvsPcStatCtrl::PcQueryEntry* QIvsPcStatCtrl::FindEntry(const std::string& strCamera, int nSession,
                                                        bool bStarted)
{
    const QString camera = QString::fromStdString(strCamera);
    for (PcQueryEntry& entry : m_vecQuery) {
        if (entry.channelId != camera || entry.bStarted != bStarted)
            continue;
        if (!bStarted || entry.querySession == nSession)
            return &entry;
    }
    return nullptr;
}

// Matches by address, so pEntry must point into m_vecQuery; it is not usable afterwards.
void QIvsPcStatCtrl::EraseEntry(const PcQueryEntry* pEntry)
{
    m_vecQuery.erase(std::remove_if(m_vecQuery.begin(), m_vecQuery.end(),
                                    [pEntry](const PcQueryEntry& e) { return &e == pEntry; }),
                     m_vecQuery.end());
}

void QIvsPcStatCtrl::NotifyQueryFailed(const std::string& strCamera)
{
    ChannelInfo channel;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChannelBaseInfo(strCamera.c_str(), channel) == 0)
        emit sgnShowNotifyDlg(
            tr("STR_CHNL_QUERYFILAILED_ARG").arg(QString::fromStdString(channel.m_strName)));
    else
        emit sgnShowNotifyDlg(tr("Query Failed!"));
}

// Turns a message of the SDK into a PcAnswer and hands it on by signal; pUser is the page. The id
// and the records are copied, so the answer does not depend on pMsg after the return. Other
// message types are passed over with 0.
int QIvsPcStatCtrl::SdkCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* pPage = static_cast<QIvsPcStatCtrl*>(pUser);
    if (!pMsg || !pPage)
        return -1;
    PcAnswer answer;
    answer.nType = pMsg->m_nTypeId;
    answer.nResult = pMsg->m_nResult;
    if (auto* pStart = dynamic_cast<RWSdk::QueryPersonCountMsg*>(pMsg)) {
        // The id is a fixed-size array; strnlen stops at its end even when no terminator is there.
        answer.strCamera.assign(pStart->m_szCameraId,
                                strnlen(pStart->m_szCameraId, sizeof pStart->m_szCameraId));
        answer.nSession = pStart->m_nQuerySession;
        answer.nTotal = pStart->m_nCount;
    } else if (auto* pPageMsg = dynamic_cast<RWSdk::QueryPersonCountByPageMsg*>(pMsg)) {
        answer.strCamera.assign(pPageMsg->m_szCameraId,
                                strnlen(pPageMsg->m_szCameraId, sizeof pPageMsg->m_szCameraId));
        answer.nSession = pPageMsg->m_nQuerySession;
        answer.nBeginNum = pPageMsg->m_nBeginNum;
        answer.nAsked = pPageMsg->m_nPageCount;
        answer.records = std::make_shared<QIvsPcPerCntTlbviewModel::Records>(pPageMsg->m_records.begin(),
                                                                             pPageMsg->m_records.end());
    } else if (auto* pStop = dynamic_cast<RWSdk::StopQueryPersonCountMsg*>(pMsg)) {
        answer.strCamera.assign(pStop->m_szCameraId,
                                strnlen(pStop->m_szCameraId, sizeof pStop->m_szCameraId));
        answer.nSession = pStop->m_nQuerySession;
    } else {
        return 0;
    }
    emit pPage->sgnAnswer(answer);
    return 0;
}

// Moves one channel through its steps: a start answer leads to the first page, a full page to the
// next, a short page to the stop, and the stop answer to the next channel. Errors and empty
// results go straight to the stop.
void QIvsPcStatCtrl::OnAnswer(GXM::PcAnswer answer)
{
    if (!m_pIntelligent)
        return;
    switch (answer.nType) {
        case RWSdk::RWSDK_CMD_QUERY_PERSON_COUNT: {
            PcQueryEntry* pEntry = FindEntry(answer.strCamera, 0, false);
            if (!pEntry) {
                // A start this page no longer waits for: its session is not left open.
                if (answer.nResult == 0)
                    m_pIntelligent->StopQueryPersonCount(answer.strCamera.c_str(), answer.nSession);
                return;
            }
            // Stored before the result is looked at, because StopEntry sends a stop only for a
            // started entry and needs this session.
            pEntry->bStarted = true;
            pEntry->querySession = answer.nSession;
            if (answer.nResult != 0) {
                NotifyQueryFailed(answer.strCamera);
                emit sgnSetButtonState(true);
                StopEntry(*pEntry);
            } else if (answer.nTotal == 0) {
                ChannelInfo channel;
                if (m_pDeviceInfo &&
                    m_pDeviceInfo->GetChannelBaseInfo(answer.strCamera.c_str(), channel) == 0)
                    m_strNoDataChnl += QString::fromStdString(channel.m_strName) + QLatin1Char(' ');
                StopEntry(*pEntry);
            } else {
                QueryPage(*pEntry, 0, kPageSize);
            }
            return;
        }
        case RWSdk::RWSDK_CMD_QUERY_PERSON_COUNT_BY_PAGE: {
            PcQueryEntry* pEntry = FindEntry(answer.strCamera, answer.nSession, true);
            // Pages of a query the clock or an error already ended are not counted.
            if (!pEntry || pEntry->bStopping)
                return;
            if (answer.nResult != 0) {
                NotifyQueryFailed(answer.strCamera);
                emit sgnSetButtonState(true);
                StopEntry(*pEntry);
                return;
            }
            const int nReturned = answer.records ? static_cast<int>(answer.records->size()) : 0;
            if (answer.records)
                m_pViewModel->AddRecords(*answer.records);
            // A page shorter than asked is the last one. 250 records come as 100, 100 and 50;
            // exactly 200 take a third page from position 200, which returns none and ends the
            // paging.
            if (nReturned < answer.nAsked)
                StopEntry(*pEntry);
            else
                QueryPage(*pEntry, answer.nBeginNum + nReturned, kPageSize);
            return;
        }
        case RWSdk::RWSDK_CMD_STOP_QUERY_PERSON_COUNT: {
            PcQueryEntry* pEntry = FindEntry(answer.strCamera, answer.nSession, true);
            if (!pEntry || !pEntry->bStopping)
                return;
            // Erased before ChannelDone, which may add an entry for the next channel and so make
            // pEntry unusable.
            EraseEntry(pEntry);
            ChannelDone();
            return;
        }
        default:
            return;
    }
}

void QIvsPcStatCtrl::OnClockTimerOut()
{
    // Counting down once, before the loop, leaves a query started inside it its full ten ticks.
    for (PcQueryEntry& entry : m_vecQuery)
        --entry.ticksLeft;
    // Each expired query ends; ending one may start the next channel, so look again from the top.
    for (;;) {
        auto expired = std::find_if(m_vecQuery.begin(), m_vecQuery.end(),
                                    [](const PcQueryEntry& e) { return e.ticksLeft <= 0; });
        if (expired == m_vecQuery.end())
            return;
        // Without a started session there is nothing to stop, and a stop that went unanswered is
        // not repeated. If the start answer still comes and no entry waits for that camera,
        // OnAnswer closes its session.
        if (expired->bStopping || !expired->bStarted) {
            m_vecQuery.erase(expired);
            ChannelDone();
        } else {
            // Gives the stop ten ticks of its own or erases the entry, so the loop does not meet
            // the same expired entry again.
            StopEntry(*expired);
        }
    }
}

void QIvsPcStatCtrl::UpdateViewModel()
{
    if (!m_strNoDataChnl.isEmpty()) {
        emit sgnShowMsgInfo(QCoreApplication::translate("QObject", "Channel [ %1] no data in this time area!")
                                .arg(m_strNoDataChnl));
        m_strNoDataChnl.clear();
    }
    m_pViewModel->UpdatePageCount();
    emit sgnSetButtonState(true);
}

}  // namespace GXM

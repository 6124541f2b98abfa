/*
 * Sends diagnosis queries to the SDK facade and turns its answers into whole results for the GUI.
 * Init registers Callback, which copies each answer out of its message and posts it to this
 * object's thread, so fetch state and stored results change there. A report or a history starts
 * with a count that opens a session; OnCount asks the first page, OnPage gathers rows and asks the
 * next, and Finish stores the result and emits it as complete. Latest verdicts come in one message
 * without paging. The filter methods emit narrowed copies of the stored results and ask the server
 * nothing.
 */
#include "gui/modules/diagnosis/QVideoDiagnose.h"

#include <QPointer>

#include "Src/IRWSDKDiagnose.h"
#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/DiagnoseMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

// Maps a screen position to its field, so callers can loop over the items: At(3) is contrast. A
// position outside 0 to 5 reads as DiagUnknown. DIAGNOSEFILTER::At must list its fields in the
// same order, since ApplyDiagnoseFilter pairs the two by index.
int DIAGNOSEVALUE::At(int nItem) const
{
    const int values[] = {highLight, lowLight, colourCast, contrast, resolution, videoLost};
    return nItem >= 0 && nItem < 6 ? values[nItem] : DiagUnknown;
}

// A position outside 0 to 5 counts as left out.
int DIAGNOSEFILTER::At(int nItem) const
{
    const int flags[] = {highLight, lowLight, colourCast, contrast, resolution, videoLost};
    return nItem >= 0 && nItem < 6 ? flags[nItem] : 0;
}

// Changes values in place, even when it returns false, so callers pass a copy of a stored verdict.
bool ApplyDiagnoseFilter(const DIAGNOSEFILTER& filter, DIAGNOSEVALUE& values)
{
    // Same order as DIAGNOSEFILTER::At, or a flag would blank the wrong item.
    int* const items[] = {&values.highLight, &values.lowLight,   &values.colourCast,
                          &values.contrast,  &values.resolution, &values.videoLost};
    bool bAbnormal = false, bFailed = false;
    for (int i = 0; i < 6; ++i) {
        // A left-out item is blanked before the tests below and takes no part in them. With only
        // lowLight selected, highLight 2 and lowLight 0, bAbnormal stays false and showType 1
        // rejects the verdict.
        if (!filter.At(i)) {
            *items[i] = kDiagNotShown;
            continue;
        }
        bAbnormal = bAbnormal || *items[i] == DiagAbnormal;
        bFailed = bFailed || *items[i] == DiagUnknown;
    }
    if (filter.showType == 1 && !bAbnormal)
        return false;
    // One selected item of DiagUnknown makes the whole diagnosis count as failed: actionState 1
    // then drops the verdict and 2 keeps it. Other values of actionState test nothing.
    return !((filter.actionState == 1 && bFailed) || (filter.actionState == 2 && !bFailed));
}

namespace {
// Matches by field, not by position: the SDK's item and DIAGNOSEVALUE name and order the verdicts
// differently.
DIAGNOSEVALUE ValuesOf(const RWSdk::ChnDiagResultItem& r)
{
    DIAGNOSEVALUE v;
    v.videoLost = r.nLoss;
    v.highLight = r.nHighBright;
    v.lowLight = r.nLowBright;
    v.colourCast = r.nColor;
    v.resolution = r.nClarify;
    v.contrast = r.nConstract;
    return v;
}
// The server's answer for a query that found nothing: an empty result, not a failure.
constexpr int kNoRecord = 1000531;
}  // namespace

// A fetch's nSession also holds its phase: -2 is idle or ended, -1 waits for the count, 0 and up
// is a running session. A new Fetch starts at -1, so both are set to -2 here; otherwise a count
// would be accepted before anything was asked.
QVideoDiagnose::QVideoDiagnose(QObject* pParent) : QObject(pParent)
{
    qRegisterMetaType<LASTCOUNTRES>("GXM::LASTCOUNTRES");
    qRegisterMetaType<ABNORMALREPORT>("GXM::ABNORMALREPORT");
    m_report.nSession = m_history.nSession = -2;
}

QVideoDiagnose::~QVideoDiagnose()
{
    UnInit();
}

// Binding twice is harmless: a second call returns 0 without looking at pEntity. The facade is
// kept only once the callback is registered, so after a failure the queries stay refused and Init
// can be tried again.
int QVideoDiagnose::Init(RWSdk::IRWSDKEntity* pEntity)
{
    if (m_pDiagnose)
        return 0;
    auto* pFacade =
        pEntity ? dynamic_cast<RWSdk::IRWSDKDiagnose*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_DIAGNOSE))
                : nullptr;
    if (!pFacade || pFacade->AddCallbackInfo(&QVideoDiagnose::Callback, this) != 0)
        return -1;
    m_pDiagnose = pFacade;
    return 0;
}

// Can be called repeatedly. With the pointer cleared, queries return -1 and a count still queued
// is dropped by OnCount.
void QVideoDiagnose::UnInit()
{
    // Unregistering waits for a callback that is running; what it queued dies with this object.
    if (m_pDiagnose)
        m_pDiagnose->DelCallbackInfo(&QVideoDiagnose::Callback, this);
    m_pDiagnose = nullptr;
}

// Returns 0 when the request was accepted; the verdicts come later through
// sgnQueryDiagnoseChnDate.
int QVideoDiagnose::QueryDiagnoseDateByChn(const QByteArray& orgCode)
{
    if (!m_pDiagnose || orgCode.isEmpty())
        return -1;
    const int nRet = m_pDiagnose->QueryChnListDiagnoseDate(orgCode.constData());
    WBL_LOG("VideoDiagnose", wbl::DPrintLog::LEVEL_DEBUG, "orgCode=%s, nRet=%d", orgCode.constData(), nRet);
    return nRet < 0 ? -1 : 0;
}

// Only starts the fetch: the answer is a count, handled by OnCount. m_lastReport stays until the
// new report is whole, so filters go on working with the old one meanwhile.
int QVideoDiagnose::QueryDiagnoseCount(const QByteArray& orgCode)
{
    if (!m_pDiagnose || orgCode.isEmpty())
        return -1;
    // A new report replaces one still being fetched, at once: the older session is stopped on the
    // server (no one reads it again) and its rows go, so no page of it is ever taken for the new one.
    Stop(ReportFetch, m_report.nSession);
    // Back to -1, the one state in which OnCount accepts a count.
    m_report = Fetch<ReportFinding>();
    return m_pDiagnose->QueryDiagnoseCount(orgCode.constData()) < 0 ? -1 : 0;
}

// Both bounds may be equal, but a negative begin is refused. The camera is remembered here because
// the history's rows arrive without an id.
int QVideoDiagnose::QueryChnDiagnoseCount(const QByteArray& cameraId, int64_t nBegin, int64_t nEnd)
{
    if (!m_pDiagnose || cameraId.isEmpty() || nBegin < 0 || nEnd < nBegin)
        return -1;
    // As for the report: the older history's session stops now and its rows go.
    Stop(HistoryFetch, m_history.nSession);
    m_history = Fetch<ChnVerdict>();
    m_strHistoryCamera = QString::fromUtf8(cameraId);
    // Until its answer comes, a filter narrows nothing of another channel's.
    m_lastHistory.clear();
    m_strLastHistoryCamera = m_strHistoryCamera;
    return m_pDiagnose->QueryChnDiagnoseCount(cameraId.constData(), nBegin, nEnd) < 0 ? -1 : 0;
}

// Recognises the answer by its message type and ignores other types. Everything needed is copied
// out of pMsg before posting, because the posted work runs after this method has returned.
int QVideoDiagnose::Callback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* self = static_cast<QVideoDiagnose*>(pUser);
    if (!pMsg || !self)
        return 0;
    QPointer<QVideoDiagnose> guard(self);
    const int nResult = pMsg->m_nResult;
    // Queues work to the thread self lives in, where it runs in the order posted. That keeps
    // m_report, m_history and the stored results on one thread without a lock.
    auto post = [&](auto work) {
        QMetaObject::invokeMethod(
            self,
            [guard, work] {
                if (guard)
                    work(guard.data());
            },
            Qt::QueuedConnection);
    };
    if (auto* p = dynamic_cast<RWSdk::QueryChnListDiagnoseDateMsg*>(pMsg)) {
        LASTCOUNTRES rows;
        rows.reserve(static_cast<int>(p->m_channels.size()));
        for (const RWSdk::VqdChnItem& c : p->m_channels)
            rows.push_back({QString::fromStdString(c.strCameraId), c.values.nDiagTime, ValuesOf(c.values)});
        // The length is bounded by the array's size, as a code that fills the array may have no
        // terminator.
        WBL_LOG("VideoDiagnose", wbl::DPrintLog::LEVEL_DEBUG, "orgCode=%.*s, retVal=%d",
                static_cast<int>(qstrnlen(p->m_szOrgCode, sizeof(p->m_szOrgCode))), p->m_szOrgCode, nResult);
        post([nResult, rows](QVideoDiagnose* d) {
            // Another error is only logged: the pages keep what they show.
            if (nResult != 0 && nResult != kNoRecord)
                return;
            // No record clears the list, so the page shows an empty result in place of the
            // previous node's verdicts.
            d->m_lastVerdicts = nResult == 0 ? rows : LASTCOUNTRES();
            emit d->sgnQueryDiagnoseChnDate(d->m_lastVerdicts);
        });
    } else if (auto* p = dynamic_cast<RWSdk::QueryDiagnoseCountMsg*>(pMsg)) {
        const int nSession = p->m_nQuerySession, nCount = p->m_nCount;
        post([=](QVideoDiagnose* d) { d->OnCount(ReportFetch, d->m_report, nResult, nSession, nCount); });
    } else if (auto* p = dynamic_cast<RWSdk::GetDiagnoseDateMsg*>(pMsg)) {
        ABNORMALREPORT page;
        page.reserve(static_cast<int>(p->m_reports.size()));
        for (const RWSdk::DiagReportItem& r : p->m_reports)
            page.push_back({r.nItem, QString::fromStdString(r.strCameraId)});
        const int nSession = p->m_nQuerySession;
        post([=](QVideoDiagnose* d) { d->OnPage(ReportFetch, d->m_report, nResult, nSession, page); });
    } else if (auto* p = dynamic_cast<RWSdk::QueryChnDiagnoseCountMsg*>(pMsg)) {
        const int nSession = p->m_nQuerySession, nCount = p->m_nCount;
        post([=](QVideoDiagnose* d) { d->OnCount(HistoryFetch, d->m_history, nResult, nSession, nCount); });
    } else if (auto* p = dynamic_cast<RWSdk::GetChnDiagnoseDateMsg*>(pMsg)) {
        LASTCOUNTRES page;
        page.reserve(static_cast<int>(p->m_results.size()));
        // The rows carry no camera id here; Finish fills it in from m_strHistoryCamera.
        for (const RWSdk::ChnDiagResultItem& r : p->m_results)
            page.push_back({QString(), r.nDiagTime, ValuesOf(r)});
        const int nSession = p->m_nQuerySession;
        post([=](QVideoDiagnose* d) { d->OnPage(HistoryFetch, d->m_history, nResult, nSession, page); });
    }
    return 0;
}

// Takes the count that opens a session and asks its first page. For a count of 1200 the pages
// start at 0, 500 and 1000, and the last brings 200 rows. kind selects the facade's calls and
// fetch is the state that goes with it, so the two must match.
template <class Row>
void QVideoDiagnose::OnCount(FetchKind kind, Fetch<Row>& fetch, int nResult, int nSession, int nCount)
{
    WBL_LOG("VideoDiagnose", wbl::DPrintLog::LEVEL_DEBUG, "nSession=%d, retVal=%d", nSession, nResult);
    // Only a query that waits for its count takes one.
    if (fetch.nSession != -1 || !m_pDiagnose)
        return;
    // Tested before the general error check, which would otherwise treat it as a failure. The
    // session is still -1, so the stop inside Finish is refused locally and an empty result goes
    // out as complete.
    if (nResult == kNoRecord) {
        Finish(kind);
        return;
    }
    if (nResult != 0 || nSession < 0 || nCount < 0) {
        Fail(kind, nResult);
        return;
    }
    // Must be set before the page is asked for, since OnPage accepts only pages of this session.
    fetch.nSession = nSession;
    fetch.nTotal = nCount;
    if (nCount == 0)
        Finish(kind);
    else if (AskPage(kind, nSession, 0) < 0)
        Fail(kind, -1);
}

// Adds one page and either asks for the next or ends the fetch.
template <class Row>
void QVideoDiagnose::OnPage(FetchKind kind, Fetch<Row>& fetch, int nResult, int nSession,
                            const QVector<Row>& page)
{
    // Drops pages of a replaced or ended session. The sign test matters because an idle fetch
    // holds -2, which a negative session in a message could equal.
    if (nSession != fetch.nSession || nSession < 0)
        return;
    // An empty last page after a full one may come back as an error: what was collected is whole.
    if (nResult != 0 && fetch.rows.size() < fetch.nTotal) {
        WBL_LOG("VideoDiagnose", wbl::DPrintLog::LEVEL_INFO, "Get data failed: nSession=%d, nStartIndex=%d",
                nSession, static_cast<int>(fetch.rows.size()));
        Fail(kind, nResult);
        return;
    }
    fetch.rows += page;
    // A page under 500 rows counts as the last. Reaching the total also ends the fetch: with 1000
    // rows announced, the second full page finishes it without asking for an empty third.
    if (nResult != 0 || page.size() < kPageSize || fetch.rows.size() >= fetch.nTotal) {
        Finish(kind);
        return;
    }
    // A refused request leaves the list partial: it is never given out as whole.
    if (AskPage(kind, nSession, fetch.rows.size()) < 0)
        Fail(kind, -1);
}

// Passes on the facade's own result; AskPage's callers take a negative one as a refusal.
int QVideoDiagnose::GetDiagnoseDate(int nSession, int nStartIndex, int nCount)
{
    if (!m_pDiagnose || nSession < 0)
        return -1;
    const int nRet = m_pDiagnose->GetDiagnoseDate(nSession, nStartIndex, nCount);
    WBL_LOG("VideoDiagnose", wbl::DPrintLog::LEVEL_DEBUG, "nSession=%d, nStartIndex=%d, nRet=%d", nSession,
            nStartIndex, nRet);
    return nRet;
}

// The test for a negative session lets Stop be called for a fetch that is idle or still waiting
// for its count.
int QVideoDiagnose::StopDiagnose(int nSession)
{
    if (!m_pDiagnose || nSession < 0)
        return -1;
    return m_pDiagnose->StopDiagnose(nSession);
}

// The history's counterpart of GetDiagnoseDate; sessions of the two kinds go to different facade
// calls.
int QVideoDiagnose::GetDiagnoseChnDate(int nSession, int nStartIndex, int nCount)
{
    if (!m_pDiagnose || nSession < 0)
        return -1;
    const int nRet = m_pDiagnose->GetChnDiagnoseDate(nSession, nStartIndex, nCount);
    WBL_LOG("VideoDiagnose", wbl::DPrintLog::LEVEL_DEBUG, "nSession=%d, nStartIndex=%d, nRet=%d", nSession,
            nStartIndex, nRet);
    return nRet;
}

int QVideoDiagnose::StopChnDiagnose(int nSession)
{
    if (!m_pDiagnose || nSession < 0)
        return -1;
    return m_pDiagnose->StopChnDiagnose(nSession);
}

int QVideoDiagnose::AskPage(FetchKind kind, int nSession, int nStart)
{
    return kind == ReportFetch ? GetDiagnoseDate(nSession, nStart, kPageSize)
                               : GetDiagnoseChnDate(nSession, nStart, kPageSize);
}

void QVideoDiagnose::Stop(FetchKind kind, int nSession)
{
    if (kind == ReportFetch)
        StopDiagnose(nSession);
    else
        StopChnDiagnose(nSession);
}

// Ends a fetch whose rows are whole. The session is stopped while its number is still held, then
// the rows move to the stored result and the fetch becomes idle. The signal comes last, so a slot
// that starts a new query at once does not have its state overwritten here.
void QVideoDiagnose::Finish(FetchKind kind)
{
    if (kind == ReportFetch) {
        Stop(kind, m_report.nSession);
        m_lastReport = m_report.rows;
        m_report = Fetch<ReportFinding>();
        m_report.nSession = -2;  // done: later answers of it are ignored
        emit sgnGetDiagnoseDate(m_lastReport, true);
        return;
    }
    Stop(kind, m_history.nSession);
    LASTCOUNTRES rows = m_history.rows;
    // Gives each row the camera the query was made for.
    for (ChnVerdict& v : rows)
        v.strCameraId = m_strHistoryCamera;
    m_history = Fetch<ChnVerdict>();
    m_history.nSession = -2;
    m_lastHistory = rows;
    m_strLastHistoryCamera = m_strHistoryCamera;
    emit sgnGetDiagnoseChnDate(m_strHistoryCamera, rows, true);
}

int QVideoDiagnose::SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    if (!pDeviceInfo)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    return 0;
}

// Looks only at the items and the keyword; showType and actionState have no effect on a report.
int QVideoDiagnose::FilterDiagnoseDate(const DIAGNOSEFILTER& filter)
{
    if (!m_pDeviceInfo)
        return -1;
    // A keyword of blanks alone counts as none, and then no names are read.
    const QString strKey = QString::fromStdString(filter.keyword).trimmed();
    ABNORMALREPORT rows;
    for (const ReportFinding& f : m_lastReport) {
        const int nItem = DiagnoseItemOfCode(f.nCode);
        // A code that maps to no item is left out, whatever the filter selects.
        if (nItem < 0 || !filter.At(nItem))
            continue;
        if (!strKey.isEmpty()) {
            // A channel the organisation does not name cannot hold the keyword.
            std::string channel, device;
            const QByteArray id = f.strCameraId.toUtf8();
            if (m_pDeviceInfo->GetChannelAndDeviceName(id.constData(), channel, device) != 0 ||
                !MatchesKeyword(strKey, QString::fromStdString(channel), QString::fromStdString(device)))
                continue;
        }
        rows.push_back(f);
    }
    emit sgnGetDiagnoseDate(rows, false);
    return 0;
}

// Puts an unknown entry in m_names for each new channel before asking, so a channel listed twice
// is asked once. If the batch fails, those entries stay with bKnown false and are not asked again
// until ForgetNames.
void QVideoDiagnose::LookUpNames(const LASTCOUNTRES& verdicts)
{
    if (!m_pDeviceInfo)
        return;
    std::vector<std::string> ids;
    std::vector<DiagnoseNames*> pending;
    for (const ChnVerdict& v : verdicts) {
        if (m_names.contains(v.strCameraId))
            continue;
        // Nodes stay where they are as the hash grows.
        pending.push_back(&*m_names.insert(v.strCameraId, DiagnoseNames()));
        ids.push_back(v.strCameraId.toStdString());
    }
    if (ids.empty())
        return;
    std::vector<ChannelAndDeviceName> names;
    // ids, pending and names are matched by index below, so an answer of another length is not
    // used.
    if (m_pDeviceInfo->GetChannelAndDeviceNames(ids, names) != 0 || names.size() != ids.size())
        return;
    for (size_t i = 0; i < ids.size(); ++i) {
        pending[i]->bKnown = names[i].nResult == 0;
        pending[i]->strChannel = QString::fromStdString(names[i].strChannel);
        pending[i]->strDevice = QString::fromStdString(names[i].strDevice);
    }
}

// The result points into m_names, so it must not be kept past ForgetNames. A channel that was
// looked up but not found gives an entry with bKnown false, not null.
const DiagnoseNames* QVideoDiagnose::Names(const QString& strCameraId) const
{
    auto it = m_names.constFind(strCameraId);
    return it == m_names.constEnd() ? nullptr : &*it;
}

int QVideoDiagnose::FilterQueryDiagnoseChnDate(const DIAGNOSEFILTER& filter)
{
    if (!m_pDeviceInfo)
        return -1;
    const QString strKey = QString::fromStdString(filter.keyword).trimmed();
    if (!strKey.isEmpty())
        LookUpNames(m_lastVerdicts);
    LASTCOUNTRES rows;
    rows.reserve(m_lastVerdicts.size());
    // Taken by value: ApplyDiagnoseFilter blanks items in the copy, while m_lastVerdicts keeps
    // them for the next filter.
    for (ChnVerdict v : m_lastVerdicts) {
        if (!ApplyDiagnoseFilter(filter, v.values))
            continue;
        if (!strKey.isEmpty()) {
            // A channel the organisation does not name cannot hold the keyword.
            const DiagnoseNames* pNames = Names(v.strCameraId);
            if (!pNames || !pNames->bKnown || !MatchesKeyword(strKey, pNames->strChannel, pNames->strDevice))
                continue;
        }
        rows.push_back(v);
    }
    emit sgnQueryDiagnoseChnDate(rows);
    return 0;
}

// Needs no names, as the keyword is not looked at. Both bounds are inclusive: with 100 and 200,
// verdicts at 100 and at 200 stay.
int QVideoDiagnose::FilterDiagnoseChnDate(const DIAGNOSEHISFILTER& filter)
{
    LASTCOUNTRES rows;
    rows.reserve(m_lastHistory.size());
    for (ChnVerdict v : m_lastHistory) {
        if ((filter.beginTime != 0 && v.nDiagTime < filter.beginTime) ||
            (filter.endTime != 0 && v.nDiagTime > filter.endTime) || !ApplyDiagnoseFilter(filter, v.values))
            continue;
        rows.push_back(v);
    }
    emit sgnGetDiagnoseChnDate(m_strLastHistoryCamera, rows, false);
    return 0;
}

// With the session at -2, later pages of this fetch are ignored. The rows gathered so far do not
// reach m_lastReport or m_lastHistory.
void QVideoDiagnose::Fail(FetchKind kind, int nResult)
{
    // The fetch ends here and nothing is emitted: the caller keeps what it shows.
    WBL_LOG("VideoDiagnose", wbl::DPrintLog::LEVEL_INFO, "fetch %d ended, retVal=%d", static_cast<int>(kind),
            nResult);
    (kind == ReportFetch ? m_report.nSession : m_history.nSession) = -2;
}

}  // namespace GXM

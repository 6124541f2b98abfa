#include "client/media/CQueryImp.h"

#include <cstring>
#include <ctime>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPlayback.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "client/media/IQuerySubsscriber.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/time/DTime.h"

namespace GXM {

namespace {

const char* const kLogModule = "media";

template <size_t N>
void CopyText(char (&to)[N], const std::string& from)
{
    const size_t n = std::min(from.size(), N - 1);
    memcpy(to, from.data(), n);
    to[n] = '\0';
}

std::string JsonText(const wbl::Json::Value& object, const char* key)
{
    const wbl::Json::Value& v = object[key];
    return v.isString() ? v.asString() : std::string();
}

int JsonInt(const wbl::Json::Value& object, const char* key)
{
    const wbl::Json::Value& v = object[key];
    return v.isInt() ? v.asInt() : 0;
}

}  // namespace

CQueryImp::CQueryImp() = default;

CQueryImp::~CQueryImp()
{
    DetachComponent();
}

int CQueryImp::SetWSdkPlayBack(RWSdk::IRWSDKEntity* entity)
{
    if (!entity)
        return -1;
    auto* playback = dynamic_cast<RWSdk::IRWSDKPlayback*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_PLAYBACK));
    auto* general = dynamic_cast<RWSdk::IRWSDKGeneral*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    {
        std::lock_guard<std::mutex> lock(m_facadeMutex);
        m_pPlayback = playback;
        m_pGeneral = general;
    }
    if (playback) {
        playback->DelCallbackInfo(&CQueryImp::fWSdkMsgCallBack, this);
        playback->AddCallbackInfo(&CQueryImp::fWSdkMsgCallBack, this);
    }
    if (general) {
        general->DelCallbackInfo(&CQueryImp::fWSdkMsgCallBack, this);
        general->AddCallbackInfo(&CQueryImp::fWSdkMsgCallBack, this);
    }
    if (m_nBatchTimer < 0)
        m_nBatchTimer = m_timers.CreateTimer(this);
    if (m_nCheckTimer < 0) {
        m_nCheckTimer = m_timers.CreateTimer(this);
        m_timers.StartTimer(m_nCheckTimer, kCheckMs);
    }
    return 0;
}

int CQueryImp::SetDownUploadPicComponent(IDownUploadPicComponent* component)
{
    if (!component)
        return -1;
    std::lock_guard<std::mutex> lock(m_picMutex);
    m_pPictures = component;
    return 0;
}

int CQueryImp::QueryRecord(const QueryRecordParam* params, int count)
{
    std::lock_guard<std::recursive_mutex> batch(m_batchMutex);
    if (m_nTicks != 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "QueryRecord:: Query record is busy");
        return RecordQueryResult::kBusy;
    }
    if (!params || count <= 0)
        return 0;
    m_nPending = count;
    m_nTicks = 1;
    m_timers.StartTimer(m_nBatchTimer, kTickMs);
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG, "StartTimer:: start a timer, time = %d ms, timerID = %d",
            int(kTickMs), m_nBatchTimer.load());
    bool hasFacade;
    {
        std::lock_guard<std::mutex> lock(m_facadeMutex);
        hasFacade = m_pPlayback != nullptr;
    }
    for (int i = 0; i < count; ++i) {
        const QueryRecordParam& p = params[i];
        if (!hasFacade) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "QueryRecord:: no playback facade, %s dropped",
                    p.strChannelId.c_str());
            continue;
        }
        if (p.strChannelId.empty() || p.nBegin >= p.nEnd || !p.pSubscriber) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "QueryRecord:: bad condition for channel '%s'",
                    p.strChannelId.c_str());
            if (m_nPending > 0)
                --m_nPending;
            continue;
        }
        m_requests.push_back(p);
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG, "QueryRecord:: queued %s", p.strChannelId.c_str());
    }
    if (!hasFacade) {
        // Nothing can be sent: the batch ends at once with an empty set.
        m_nPending = 0;
        DeliverBatch(params[0].pSubscriber);
    }
    return 0;
}

void CQueryImp::OnTimer(int timerId)
{
    if (timerId == m_nBatchTimer)
        BatchTick();
    else if (timerId == m_nCheckTimer)
        CheckTagLockTimeOut();
}

void CQueryImp::BatchTick()
{
    std::lock_guard<std::recursive_mutex> batch(m_batchMutex);
    if (m_nTicks == 0)
        return;
    if (m_nTicks++ >= kBatchTicks) {
        for (auto& r : m_results)
            if (r.second.nResult != 0 && r.second.nResult != RecordQueryResult::kNoRecord)
                r.second.nResult = RecordQueryResult::kTimedOut;
        m_nPending = 0;
        DeliverBatch();
        return;
    }
    if (m_requests.empty() || !m_bIdle) {
        if (m_requests.empty() && m_nPending == 0)
            DeliverBatch();
        return;
    }
    QueryRecordParam p = m_requests.front();
    m_requests.pop_front();
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG, "OnTimeout:: send the query of %s",
            p.strChannelId.c_str());
    int sequence = -1;
    {
        std::lock_guard<std::mutex> lock(m_facadeMutex);
        if (m_pPlayback)
            sequence = m_pPlayback->QueryRecord(p.strChannelId.c_str(), p.nSourceType, p.nRecordType,
                                                p.nBegin, p.nEnd, 1, p.nStreamType, nullptr,
                                                char(p.bSecondForm), p.recordTypes);
    }
    if (sequence <= 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "OnTimeout:: QueryRecord of %s failed: %d",
                p.strChannelId.c_str(), sequence);
        if (m_nPending > 0)
            --m_nPending;
        if (m_nPending == 0 && m_requests.empty())
            DeliverBatch();
        return;
    }
    QueryRecFileChannel channel;
    channel.nSequence = sequence;
    channel.strChannelId = p.strChannelId;
    channel.bSecondForm = p.bSecondForm;
    channel.pSubscriber = p.pSubscriber;
    m_results[sequence] = channel;
    m_batchFields = p;
    m_sendOrder.push_back(sequence);
    m_bIdle = false;
}

// Our SDK answers a record query in the first form only (RecordQueryItem): no second answer form, with
// items of its own layout, ever reaches us, so a channel keeps no second list of records, and the
// second-form flag only changes the size estimate over the first-form records (a span of 0 counts as 1).
int CQueryImp::OnRecordAnswer(const RWSdk::QueryRecordMsg& answer)
{
    std::lock_guard<std::recursive_mutex> batch(m_batchMutex);
    if (m_nPending <= 0) {
        m_bIdle = true;
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "OnDealWithResponse:: query channel num = %d",
                m_nPending);
        return RecordQueryResult::kMissing;
    }
    auto it = m_results.find(answer.m_nSequence);
    if (it == m_results.end()) {
        m_bIdle = true;
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "OnDealWithResponse:: Request sequence %d is not't existing", answer.m_nSequence);
        return -1;
    }
    --m_nPending;
    QueryRecFileChannel& channel = it->second;
    if (answer.m_nResult != 0) {
        channel.nResult = answer.m_nResult;
    } else if (answer.m_records.empty()) {
        channel.nResult = RecordQueryResult::kNoRecord;
    } else {
        channel.records.insert(channel.records.end(), answer.m_records.begin(), answer.m_records.end());
        channel.nCount = int(channel.records.size());
        channel.nResult = 0;
        int64_t bytes = 0;
        EstimateSize(channel.records, m_batchFields.nBegin, m_batchFields.nEnd, channel.bSecondForm != 0,
                     &bytes);
        channel.nSize = bytes;
    }
    m_bIdle = true;
    if (m_nPending == 0 && m_requests.empty())
        DeliverBatch();
    return 0;
}

void CQueryImp::DeliverBatch(IQuerySubsscriber* fallback)
{
    m_timers.PauseTimer(m_nBatchTimer);
    m_nTicks = 0;
    m_nPending = 0;
    m_bIdle = true;
    QueryRecFileSet_t set;
    set.nBegin = m_batchFields.nBegin;
    set.nEnd = m_batchFields.nEnd;
    set.nSourceType = m_batchFields.nSourceType;
    set.nRecordType = m_batchFields.nRecordType;
    set.bFlag2 = m_batchFields.bFlag;
    for (int sequence : m_sendOrder) {
        auto it = m_results.find(sequence);
        if (it != m_results.end())
            set.channels.push_back(it->second);
    }
    set.nChannelCount = int(set.channels.size());
    IQuerySubsscriber* subscriber = set.channels.empty() ? fallback : set.channels.back().pSubscriber;
    if (subscriber)
        subscriber->OnQueryInfoNotify(&set);
    ClearBatch();
}

void CQueryImp::Forget(IQuerySubsscriber* subscriber)
{
    if (!subscriber)
        return;
    // Each kind of answer is delivered under its lock: taking it waits for a call in progress.
    {
        std::lock_guard<std::recursive_mutex> batch(m_batchMutex);
        for (auto& r : m_results)
            if (r.second.pSubscriber == subscriber)
                r.second.pSubscriber = nullptr;
        for (QueryRecordParam& q : m_requests)
            if (q.pSubscriber == subscriber)
                q.pSubscriber = nullptr;
        if (m_batchFields.pSubscriber == subscriber)
            m_batchFields.pSubscriber = nullptr;
    }
    {
        std::lock_guard<std::recursive_mutex> dates(m_dateMutex);
        for (auto it = m_dates.begin(); it != m_dates.end();)
            it = it->second == subscriber ? m_dates.erase(it) : std::next(it);
    }
    {
        std::lock_guard<std::mutex> alarm(m_alarmMutex);
        if (m_pAlarmSubscriber == subscriber)
            m_pAlarmSubscriber = nullptr;
    }
    {
        std::lock_guard<std::recursive_mutex> tags(m_tagMutex);
        if (m_tagFields.pSubscriber == subscriber)
            m_tagFields.pSubscriber = nullptr;
    }
    std::lock_guard<std::recursive_mutex> locks(m_lockMutex);
    if (m_lockFields.pSubscriber == subscriber)
        m_lockFields.pSubscriber = nullptr;
}

void CQueryImp::ClearBatch()
{
    m_requests.clear();
    m_results.clear();
    m_sendOrder.clear();
    m_batchFields = QueryRecordParam();
}

int CQueryImp::EstimateSize(const std::vector<RWSdk::RecordQueryItem>& records, int64_t begin, int64_t end,
                            bool secondForm, int64_t* bytes)
{
    *bytes = 0;
    if (records.empty())
        return 0;
    int first = -1;
    int last = -1;
    for (size_t i = 0; i < records.size(); ++i) {
        const int64_t b = uint32_t(records[i].nBeginTime);
        const int64_t e = uint32_t(records[i].nEndTime);
        if (b <= begin && begin <= e)
            first = int(i);
        if (b <= end && end <= e)
            last = int(i);
    }
    if (first < 0)
        return -1;
    if (last < 0)
        last = int(records.size()) - 1;
    if (last < first)
        return 0;
    int64_t sum = 0;
    for (int i = first; i <= last; ++i)
        sum += records[size_t(i)].nValue2;  // the file size
    int64_t span = int64_t(uint32_t(records[size_t(last)].nEndTime)) -
                   int64_t(uint32_t(records[size_t(first)].nBeginTime));
    if (span == 0 && secondForm)
        span = 1;
    if (span == 0)
        return 0;
    *bytes = int64_t(double(end - begin) / double(span) * double(sum) + 0.5);
    return 0;
}

int CQueryImp::SizeByTime(const char* channelId, int64_t begin, int64_t end, bool secondForm, int64_t* bytes)
{
    if (!channelId || !bytes || begin >= end) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "GetRecFileSizeByTime:: bad arguments");
        return RecordQueryResult::kMissing;
    }
    *bytes = 0;
    std::lock_guard<std::recursive_mutex> batch(m_batchMutex);
    if (m_results.empty()) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "GetRecFileSizeByTime:: m_mapRecFiles.size() = 0");
        return RecordQueryResult::kNoRecord;
    }
    for (const auto& r : m_results) {
        if (r.second.nResult == 0 && r.second.strChannelId == channelId)
            return EstimateSize(r.second.records, begin, end, secondForm, bytes);
    }
    return 0;
}

int CQueryImp::GetRecFileSizeByTime(const char* channelId, int64_t begin, int64_t end, int64_t* bytes)
{
    return SizeByTime(channelId, begin, end, false, bytes);
}

// The first-form records, read with the second form's rule: a span of 0 counts as 1.
int CQueryImp::GetRecFileSizeByTimePss(const char* channelId, int64_t begin, int64_t end, int64_t* bytes)
{
    return SizeByTime(channelId, begin, end, true, bytes);
}

int CQueryImp::QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                               IQuerySubsscriber* subscriber)
{
    if (!channelId || !subscriber)
        return RecordQueryResult::kMissing;
    int sequence;
    // Held until the subscriber is stored: its answer waits for it.
    std::lock_guard<std::recursive_mutex> dates(m_dateMutex);
    {
        std::lock_guard<std::mutex> lock(m_facadeMutex);
        if (!m_pPlayback)
            return RecordQueryResult::kMissing;
        sequence = m_pPlayback->QueryDateHasRecord(channelId, source, recordType, begin, end);
    }
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG, "QueryRecordDate:: %s -> %d", channelId, sequence);
    if (sequence > 0)
        m_dates[sequence] = subscriber;
    return sequence;
}

int CQueryImp::OnDateAnswer(const RWSdk::RWSDKCBMessage& m)
{
    auto* answer = dynamic_cast<const RWSdk::QueryDateHasRecordMsg*>(&m);
    if (!answer)
        return RecordQueryResult::kNotFound;
    // Held through the call: a subscriber forgotten meanwhile is not called.
    std::lock_guard<std::recursive_mutex> lock(m_dateMutex);
    auto it = m_dates.find(m.m_nSequence);
    if (it == m_dates.end())
        return 0;
    IQuerySubsscriber* subscriber = it->second;
    m_dates.erase(it);
    const std::string days(answer->m_szResult, strnlen(answer->m_szResult, sizeof answer->m_szResult));
    if (days.empty()) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO,
                "NotifySubsscriberRecordDate:: szRecData's length = 0");
        return 0;
    }
    const time_t when = time_t(answer->m_nBeginTime);
    struct tm local {};
    localtime_r(&when, &local);
    const std::string camera(answer->m_szCameraId,
                             strnlen(answer->m_szCameraId, sizeof answer->m_szCameraId));
    subscriber->OnQueryHasRecordDate(camera.c_str(), days.c_str(), local.tm_year + 1900, local.tm_mon + 1,
                                     answer->m_nSource);
    return 0;
}

int CQueryImp::QueryAlarmRecord(const char* alarmId, IQuerySubsscriber* subscriber)
{
    if (!alarmId || !*alarmId || !subscriber)
        return RecordQueryResult::kMissing;
    int sequence = -1;
    // Held until the request is stored: its answer waits for it.
    std::lock_guard<std::mutex> alarm(m_alarmMutex);
    {
        std::lock_guard<std::mutex> lock(m_facadeMutex);
        if (m_pPlayback)
            sequence = m_pPlayback->QueryAlarmRecord(alarmId);
    }
    if (sequence <= 0)
        return RecordQueryResult::kQueryFailed;
    m_nAlarmSequence = sequence;
    m_strAlarmId = alarmId;
    m_pAlarmSubscriber = subscriber;
    return 0;
}

int CQueryImp::OnAlarmAnswer(const RWSdk::RWSDKCBMessage& m)
{
    auto* answer = dynamic_cast<const RWSdk::QueryAlarmRecordMsg*>(&m);
    std::lock_guard<std::mutex> lock(m_alarmMutex);
    if (!answer || m.m_nSequence != m_nAlarmSequence)
        return RecordQueryResult::kNotFound;
    QueryRecFileChannel channel;
    channel.nSequence = m.m_nSequence;
    channel.strChannelId = m_strAlarmId;
    channel.pSubscriber = m_pAlarmSubscriber;
    if (m.m_nResult != 0) {
        channel.nResult = m.m_nResult;
    } else if (answer->m_records.empty()) {
        channel.nResult = RecordQueryResult::kNoRecord;
    } else {
        channel.records = answer->m_records;
        channel.nCount = int(channel.records.size());
        for (const RWSdk::RecordQueryItem& r : channel.records)
            channel.nSize += r.nValue2;
        channel.nResult = 0;
    }
    IQuerySubsscriber* subscriber = m_pAlarmSubscriber;
    m_nAlarmSequence = 0;
    m_strAlarmId.clear();
    m_pAlarmSubscriber = nullptr;
    if (!subscriber) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "OnDealWithQueryAlarmRecordResponse: pSubsscriber is invaild");
        return RecordQueryResult::kNoSubscriber;
    }
    if (channel.nCount > 0) {
        QueryRecFileSet_t set;
        set.nChannelCount = 1;
        set.channels.push_back(channel);
        subscriber->OnQueryInfoNotify(&set);
    }
    return 0;
}

int CQueryImp::QueryRecordTag(const RecordTagRequest* request)
{
    std::lock_guard<std::recursive_mutex> tags(m_tagMutex);
    if (m_nTagPending > 0)
        return RecordQueryResult::kTagQueryBusy;
    if (!request)
        return RecordQueryResult::kMissing;
    m_tags.clear();
    m_nTagPending = int(request->cameraIds.size());
    if (m_nTagPending == 0)
        return 0;
    m_tagFields = *request;
    m_nTagStarted = wbl::DTime::GetTickMs();
    for (size_t i = 0; i < request->cameraIds.size(); ++i) {
        const std::string& camera = request->cameraIds[i];
        int sequence;
        {
            std::lock_guard<std::mutex> lock(m_facadeMutex);
            if (!m_pPlayback) {
                m_nTagPending = 0;
                m_tags.clear();
                return RecordQueryResult::kBadState;
            }
            sequence =
                m_pPlayback->QueryTagInfo(camera.c_str(), request->nBegin, request->nEnd, request->nSource,
                                          request->nUserId, request->strKeyWord.c_str());
        }
        if (sequence <= 0) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "QueryRecordTag:: the query of %s failed: %d",
                    camera.c_str(), sequence);
            --m_nTagPending;
            continue;
        }
        QueryChannelResult result;
        result.nResult = RecordQueryResult::kTagQueryFailed;
        result.nSequence = sequence;
        result.nIndex = int(i);
        result.strChannelId = camera;
        m_tags[sequence] = result;
    }
    if (m_nTagPending == 0)
        DeliverTags();
    return 0;
}

int CQueryImp::OnTagAnswer(const RWSdk::RWSDKCBMessage& m)
{
    auto* answer = dynamic_cast<const RWSdk::QueryTagInfoMsg*>(&m);
    std::lock_guard<std::recursive_mutex> tags(m_tagMutex);
    auto it = m_tags.find(m.m_nSequence);
    if (!answer || it == m_tags.end() || m_nTagPending <= 0)
        return RecordQueryResult::kNotFound;
    --m_nTagPending;
    QueryChannelResult& result = it->second;
    if (m.m_nResult != 0) {
        result.nResult =
            m.m_nResult == kNothingFound ? RecordQueryResult::kNoTag : RecordQueryResult::kTagQueryFailed;
    } else if (answer->m_tags.empty()) {
        result.nResult = RecordQueryResult::kNoTag;
    } else if (result.tags.empty()) {
        result.tags = answer->m_tags;
        result.nCount = int(result.tags.size());
        result.nResult = 0;
    }
    if (m_nTagPending == 0)
        DeliverTags();
    return 0;
}

void CQueryImp::DeliverTags()
{
    QueryRecTagSet_t set;
    set.nBegin = m_tagFields.nBegin;
    set.nEnd = m_tagFields.nEnd;
    set.nUserId = m_tagFields.nUserId;
    set.nValue1 = m_tagFields.nValue1;
    set.nValue2 = m_tagFields.nValue2;
    for (const auto& r : m_tags)
        set.channels.push_back(r.second);
    set.nChannelCount = int(set.channels.size());
    IQuerySubsscriber* subscriber = m_tagFields.pSubscriber;
    m_tags.clear();
    m_nTagPending = 0;
    if (subscriber)
        subscriber->OnQueryRecordTagNotify(&set);
}

int CQueryImp::QueryRecordLock(const RecordLockRequest* request)
{
    std::lock_guard<std::recursive_mutex> locks(m_lockMutex);
    if (m_nLockPending > 0)
        return RecordQueryResult::kLockQueryBusy;
    {
        std::lock_guard<std::mutex> lock(m_facadeMutex);
        if (!m_pGeneral || !request)
            return RecordQueryResult::kMissing;
    }
    m_locks.clear();
    m_lockSequences.clear();
    m_nLockPending = int(request->channelIds.size());
    if (m_nLockPending == 0)
        return 0;
    m_lockFields = *request;
    m_nLockStarted = wbl::DTime::GetTickMs();
    for (size_t i = 0; i < request->channelIds.size(); ++i) {
        const std::string& channel = request->channelIds[i];
        wbl::Json::Value json;
        json["method"] = "record.queryLockInfo";
        wbl::Json::Value& params = json["params"];
        params["ChannelId"] = channel;
        params["BeginTime"] = request->strBeginTime;
        params["EndTime"] = request->strEndTime;
        params["RecordSource"] = request->nRecordSource;
        params["OwnerId"] = request->nOwnerId;
        params["Reason"] = request->strReason;
        int sequence;
        {
            std::lock_guard<std::mutex> lock(m_facadeMutex);
            sequence = m_pGeneral ? m_pGeneral->GeneralJsonTransport(json, 1, 0) : -1;
        }
        if (sequence <= 0) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "QueryRecordLock:: the query of %s failed: %d",
                    channel.c_str(), sequence);
            --m_nLockPending;
        }
        // A channel whose send failed keeps its place in the set.
        QueryChannelResult result;
        result.nResult = RecordQueryResult::kLockQueryFailed;
        result.nSequence = sequence;
        result.nIndex = int(i);
        result.strChannelId = channel;
        if (sequence > 0) {
            m_locks[sequence] = result;
            m_lockSequences.insert(sequence);
        } else {
            m_locks[-int(i) - 1] = result;
        }
    }
    if (m_nLockPending == 0)
        DeliverLocks();
    return 0;
}

int CQueryImp::OnJsonAnswer(const RWSdk::RWSDKCBMessage& m)
{
    auto* answer = dynamic_cast<const RWSdk::GeneralJsonTransportMsg*>(&m);
    if (!answer)
        return RecordQueryResult::kNullMessage;
    std::lock_guard<std::recursive_mutex> locks(m_lockMutex);
    if (!m_lockSequences.count(m.m_nSequence)) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG,
                "OnDealWithQueryRecordLockResponce: Responce sequence %d is not QueryRecordLock",
                m.m_nSequence);
        return RecordQueryResult::kNotFound;
    }
    auto it = m_locks.find(m.m_nSequence);
    if (it == m_locks.end() || m_nLockPending <= 0)
        return RecordQueryResult::kNotFound;
    m_lockSequences.erase(m.m_nSequence);
    --m_nLockPending;
    QueryChannelResult& result = it->second;
    if (m.m_nResult != 0) {
        result.nResult =
            m.m_nResult == kNothingFound ? RecordQueryResult::kNoLock : RecordQueryResult::kLockQueryFailed;
    } else {
        const wbl::Json::Value& list = answer->m_answer["params"]["RecordLockList"];
        if (!list.isArray() || list.empty()) {
            result.nResult = RecordQueryResult::kNoLock;
        } else if (result.locks.empty()) {
            for (const wbl::Json::Value& o : list) {
                if (!o.isObject())
                    continue;
                RecordLockItem item;
                CopyText(item.szChannelId, JsonText(o, "ChannelId"));
                item.nRecordSource = JsonInt(o, "RecordSource");
                CopyText(item.szBeginTime, JsonText(o, "BeginTime"));
                CopyText(item.szEndTime, JsonText(o, "EndTime"));
                CopyText(item.szOperatorTime, JsonText(o, "OperatorTime"));
                item.nOwnerId = JsonInt(o, "OwnerId");
                CopyText(item.szOwnerIp, JsonText(o, "OwnerIp"));
                CopyText(item.szReason, JsonText(o, "Reason"));
                CopyText(item.szDBId, JsonText(o, "DBId"));
                CopyText(item.szOwnerName, JsonText(o, "OwnerName"));
                result.locks.push_back(item);
            }
            result.nCount = int(result.locks.size());
            result.nResult = result.locks.empty() ? RecordQueryResult::kNoLock : 0;
        }
    }
    if (m_nLockPending == 0)
        DeliverLocks();
    return 0;
}

void CQueryImp::DeliverLocks()
{
    QueryRecLockSet_t set;
    set.strBeginTime = m_lockFields.strBeginTime;
    set.strEndTime = m_lockFields.strEndTime;
    set.nRecordSource = m_lockFields.nRecordSource;
    std::map<int, QueryChannelResult> byIndex;
    for (const auto& r : m_locks)
        byIndex[r.second.nIndex] = r.second;
    for (const auto& r : byIndex)
        set.channels.push_back(r.second);
    set.nChannelCount = int(set.channels.size());
    IQuerySubsscriber* subscriber = m_lockFields.pSubscriber;
    m_locks.clear();
    m_lockSequences.clear();
    m_nLockPending = 0;
    if (subscriber)
        subscriber->OnQueryRecordLockNotify(&set);
}

void CQueryImp::CheckTagLockTimeOut()
{
    const int64_t now = wbl::DTime::GetTickMs();
    {
        // Answers that never come end the batch after 60 s as failures.
        std::lock_guard<std::recursive_mutex> tags(m_tagMutex);
        if (m_nTagPending > 0 && now - m_nTagStarted >= kTagLockTimeOutMs) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "QueryRecordTag:: %d answers timed out",
                    m_nTagPending);
            DeliverTags();
        }
    }
    std::lock_guard<std::recursive_mutex> locks(m_lockMutex);
    if (m_nLockPending > 0 && now - m_nLockStarted >= kTagLockTimeOutMs) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "QueryRecordLock:: %d answers timed out",
                m_nLockPending);
        DeliverLocks();
    }
}

int CQueryImp::CanncelQueryRequest()
{
    m_timers.PauseTimer(m_nBatchTimer);
    {
        std::lock_guard<std::recursive_mutex> lock(m_dateMutex);
        m_dates.clear();
    }
    {
        std::lock_guard<std::recursive_mutex> batch(m_batchMutex);
        ClearBatch();
        m_nTicks = 0;
        m_nPending = 0;
        m_bIdle = true;
    }
    {
        std::lock_guard<std::recursive_mutex> tags(m_tagMutex);
        m_tags.clear();
        m_nTagPending = 0;
    }
    {
        std::lock_guard<std::recursive_mutex> locks(m_lockMutex);
        m_locks.clear();
        m_lockSequences.clear();
        m_nLockPending = 0;
    }
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "CanncelQueryRequest:: canncel query request,data clear");
    return 0;
}

int CQueryImp::DetachComponent()
{
    if (m_nBatchTimer >= 0)
        m_timers.DestroyTimer(m_nBatchTimer);
    if (m_nCheckTimer >= 0)
        m_timers.DestroyTimer(m_nCheckTimer);
    m_nBatchTimer = -1;
    m_nCheckTimer = -1;
    RWSdk::IRWSDKPlayback* playback;
    RWSdk::IRWSDKGeneral* general;
    {
        std::lock_guard<std::mutex> lock(m_facadeMutex);
        playback = m_pPlayback;
        general = m_pGeneral;
        m_pPlayback = nullptr;
        m_pGeneral = nullptr;
    }
    if (playback)
        playback->DelCallbackInfo(&CQueryImp::fWSdkMsgCallBack, this);
    if (general)
        general->DelCallbackInfo(&CQueryImp::fWSdkMsgCallBack, this);
    CanncelQueryRequest();
    std::lock_guard<std::mutex> lock(m_picMutex);
    m_pPictures = nullptr;
    return 0;
}

int CQueryImp::fWSdkMsgCallBack(int, RWSdk::RWSDKCBMessage* message, void* user)
{
    auto* self = static_cast<CQueryImp*>(user);
    if (!message || !self) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "fWSdkMsgCallBack:: message or user is NULL");
        return RecordQueryResult::kNullMessage;
    }
    using namespace RWSdk;
    switch (message->m_nTypeId) {
        case RWSDK_CMD_GENERAL_JSON_TRANSPORT:
        case RWSDK_CMD_QUERY_RECORD:
        case RWSDK_CMD_QUERY_DATE_HAS_RECORD:
        case RWSDK_CMD_QUERY_ALARM_RECORD:
        case RWSDK_CMD_QUERY_TAG_INFO:
            break;
        default:
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "fWSdkMsgCallBack:: RWSDKCBMessage's m_cmd is %d", message->m_nTypeId);
            return RecordQueryResult::kNotFound;
    }
    if (message->m_nKind != RWSDK_MSG_KIND_RESPONSE)
        return 0;
    switch (message->m_nTypeId) {
        case RWSDK_CMD_GENERAL_JSON_TRANSPORT:
            self->OnJsonAnswer(*message);
            break;
        case RWSDK_CMD_QUERY_RECORD:
            if (auto* answer = dynamic_cast<QueryRecordMsg*>(message))
                self->OnRecordAnswer(*answer);
            break;
        case RWSDK_CMD_QUERY_DATE_HAS_RECORD:
            self->OnDateAnswer(*message);
            break;
        case RWSDK_CMD_QUERY_ALARM_RECORD:
            self->OnAlarmAnswer(*message);
            break;
        case RWSDK_CMD_QUERY_TAG_INFO:
            self->OnTagAnswer(*message);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace GXM

#include "client/media/CPlayback.h"

#include <cstring>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPlayback.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "client/media/IPlaybackListener.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kLogModule = "media";
const int kCentre = 3;
const int kDevice = 2;
const int kAllTypes = 6;

template <size_t N>
std::string Text(const char (&t)[N])
{
    return std::string(t, strnlen(t, N));
}

int64_t Begin(const RWSdk::RecordQueryItem& f)
{
    return int64_t(uint32_t(f.nBeginTime));
}

int64_t End(const RWSdk::RecordQueryItem& f)
{
    return int64_t(uint32_t(f.nEndTime));
}

}  // namespace

CPlayback::CPlayback()
{
    m_queue.SetComponent(this);
}

CPlayback::~CPlayback()
{
    DetachComponent();
}

int CPlayback::Init(RWSdk::IRWSDKEntity* entity, void*, int downloadMode)
{
    if (!entity)
        return PlaybackResult::kMissing;
    auto* playback = dynamic_cast<RWSdk::IRWSDKPlayback*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_PLAYBACK));
    if (!playback) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Init:: the result of GetFuncMdl is NULL by rwsdk_func_mdl_e = 4");
        return PlaybackResult::kNoFacade;
    }
    auto* general = dynamic_cast<RWSdk::IRWSDKGeneral*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    m_nDownloadMode = downloadMode;
    playback->DelCallbackInfo(&CPlayback::RWSDKCallback, this);
    playback->AddCallbackInfo(&CPlayback::RWSDKCallback, this);
    if (general) {
        general->DelCallbackInfo(&CPlayback::RWSDKCallback, this);
        general->AddCallbackInfo(&CPlayback::RWSDKCallback, this);
    }
    m_pPlayback = playback;
    m_pGeneral = general;
    m_queue.SetListen(this);
    m_queue.Start();
    return 0;
}

int CPlayback::SetReGetStreamTime(int ms)
{
    if (ms <= 0)
        return PlaybackResult::kMissing;
    m_nReGetMs = ms;
    return 0;
}

int CPlayback::SetDefaultMediaTran(int protocol)
{
    if (protocol > 2 || protocol < 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetDefaultMediaTran:: param nProtocolType = %d is error", protocol);
        return PlaybackResult::kMissing;
    }
    m_nMediaTran = protocol;
    return 0;
}

int CPlayback::Checks(const char* cameraId, RWSdk::fMediaDataCallBack callback)
{
    if (!m_pPlayback || !m_queue.IsRunning() || !cameraId || !*cameraId || !callback) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "playback open refused: facade, queue, camera id or callback missing");
        return PlaybackResult::kMissing;
    }
    return 0;
}

int CPlayback::GetStreamByTime(int kind, const char* cameraId, int64_t beginMs, int64_t endMs,
                               RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner,
                               int queryId, int transport, uint8_t reverse)
{
    const int64_t begin = beginMs / 1000;
    const int64_t end = endMs / 1000;
    if (kind == kDevice)
        return GetDeviceStreamByTime(cameraId, begin, end, m_nDeviceStreamType, callback, user, owner, 1,
                                     transport);
    return GetCenterStreamByTime(cameraId, begin, end, 1, callback, user, owner, queryId, kAllTypes, reverse);
}

bool CPlayback::Accepts(int filter, const RWSdk::RecordQueryItem& item)
{
    if (filter == kAllTypes)
        return m_bPlayMarked || item.nValue6 == 0;  // the mark word
    return item.nValue1 == filter;                  // the record type
}

RWSdk::PlaybackSourceInfo CPlayback::RecordOf(const RWSdk::RecordQueryItem& item, int playMode)
{
    RWSdk::PlaybackSourceInfo r;
    r.nSource = item.nSource;
    r.nPlayType = playMode;
    memcpy(r.szFileName, item.szFileName, sizeof r.szFileName);
    r.nSsId = item.nSsId;
    memcpy(r.szDiskId, item.szDiskId, sizeof r.szDiskId);
    r.nHandle = item.nHandle;
    r.nBeginTime = Begin(item);
    r.nEndTime = End(item);
    return r;
}

int CPlayback::GetCenterStreamByTime(const char* cameraId, int64_t begin, int64_t end, int playMode,
                                     RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner,
                                     int queryId, int recordType, uint8_t reverse)
{
    if (int bad = Checks(cameraId, callback))
        return bad;
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    std::shared_ptr<RecordFileSeriesPlayInfo> series;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_series.empty()) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "center recordfile count is 0");
            return PlaybackResult::kNoCentreRecordFile;
        }
        auto it = m_series.find(queryId);
        if (it == m_series.end()) {
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "not find RecordFileSeriesPlayInfoPtr by queryId = %d", queryId);
            return PlaybackResult::kNotFound;
        }
        series = it->second;
        series->pUser = user;
        series->pCallback = callback;
        m_recordTypes[cameraId] = recordType;
    }
    PBConnectFields entry;
    entry.nKind = kCentre;
    entry.strCameraId = cameraId;
    entry.pOwner = owner;
    entry.pCallback = callback;
    entry.pUser = user;
    entry.nQueryId = queryId;
    int session;
    // Held until the entry is in the table: the start's answer is handled after it.
    std::unique_lock<std::mutex> start(m_startMutex, std::defer_lock);
    if (reverse) {
        start.lock();
        session = playback->StartPlaybackByTime(cameraId, kCentre, begin, end, 1, callback, user, 0, 0, "", 1,
                                                char(reverse), 0);
        if (session < 0)
            return session;
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (playMode == 1)
            series->nStreamId = session;
        entry.nFileIndex = series->nIndex;
        entry.nBegin = begin;
        entry.nEnd = end;
        entry.bReverse = 1;
    } else {
        RWSdk::PlaybackSourceInfo record;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            const RecordfileInfo* chosen = nullptr;
            for (const auto& f : series->files) {
                const RWSdk::RecordQueryItem& item = f.second.item;
                if (!Accepts(recordType, item))
                    continue;
                const bool startsInside = begin <= Begin(item) && Begin(item) < end;
                const bool holdsBegin = Begin(item) < begin && begin < End(item);
                if (startsInside || holdsBegin) {
                    if (holdsBegin)
                        series->nSeekPos = begin;
                    chosen = &f.second;
                    break;
                }
            }
            if (!chosen)
                return PlaybackResult::kNoCentreRecordFile;
            series->nIndex = chosen->nIndex;
            series->pOwner = owner;
            record = RecordOf(chosen->item, playMode);
            record.nBeginTime = begin;
            record.nEndTime = std::min(end, End(chosen->item));
            entry.nFileIndex = chosen->nIndex;
        }
        start.lock();
        session = playback->StartPlaybackByFile(cameraId, &record, callback, user, 0, 1, 0);
        if (session < 0)
            return session;
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (playMode == 1)
            series->nStreamId = session;
        entry.nBegin = begin;
        entry.nEnd = end;
        entry.strFileName = Text(record.szFileName);
    }
    entry.nSession = session;
    entry.nPlaybackId = session;
    m_queue.AddStream(entry);
    return session;
}

int CPlayback::StartByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo& record,
                           RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner, int kind)
{
    if (!record.szFileName[0]) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "StartByFile:: the file name is empty");
        return PlaybackResult::kMissing;
    }
    std::lock_guard<std::mutex> start(m_startMutex);  // until the entry is in the table
    const int session = m_pPlayback.load()->StartPlaybackByFile(cameraId, &record, callback, user, 0, 1, 0);
    if (session < 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "StartPlaybackByFile of %s failed: %d", cameraId,
                session);
        return session;
    }
    PBConnectFields entry;
    entry.nSession = session;
    entry.nPlaybackId = session;
    entry.nKind = kind;
    entry.strFileName = Text(record.szFileName);
    entry.strText = Text(record.szDiskId);
    entry.nValue1 = record.nSsId;
    entry.nValue2 = record.nHandle;
    entry.nBegin = record.nBeginTime;
    entry.nEnd = record.nEndTime;
    entry.pOwner = owner;
    entry.strCameraId = cameraId;
    entry.pCallback = callback;
    entry.pUser = user;
    m_queue.AddStream(entry);
    return session;
}

int CPlayback::GetCenterStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                     RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner)
{
    if (int bad = Checks(cameraId, callback))
        return bad;
    return record ? StartByFile(cameraId, *record, callback, user, owner, kCentre) : PlaybackResult::kMissing;
}

int CPlayback::GetDeviceStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                     RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner)
{
    if (int bad = Checks(cameraId, callback))
        return bad;
    // Always the posted (seven-argument) start: the other form sends nothing.
    return record ? StartByFile(cameraId, *record, callback, user, owner, kDevice) : PlaybackResult::kMissing;
}

int CPlayback::GetDeviceStreamByTime(const char* cameraId, int64_t begin, int64_t end, int recordType,
                                     RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner,
                                     int flag, int transport)
{
    if (int bad = Checks(cameraId, callback))
        return bad;
    std::lock_guard<std::mutex> start(m_startMutex);  // until the entry is in the table
    const int session = m_pPlayback.load()->StartPlaybackByTime(
        cameraId, kDevice, begin, end, recordType, callback, user, 0, transport, "", 1, 0, char(flag));
    if (session < 0)
        return session;
    PBConnectFields entry;
    entry.nSession = session;
    entry.nPlaybackId = session;
    entry.nKind = kDevice;
    entry.nBegin = begin;
    entry.nEnd = end;
    entry.pOwner = owner;
    entry.strCameraId = cameraId;
    entry.pCallback = callback;
    entry.pUser = user;
    m_queue.AddStream(entry);
    return session;
}

int CPlayback::SeekStreamPos(int playbackId, int64_t begin, int64_t end, int kind)
{
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    if (!playback)
        return PlaybackResult::kMissing;
    if (kind != kCentre) {
        const int session = m_queue.SessionOf(playbackId);
        return session < 0 ? PlaybackResult::kNotFound : playback->SeekPlayback(session, begin, end);
    }
    std::vector<std::shared_ptr<RecordFileSeriesPlayInfo>> playing;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const auto& s : m_series)
            if (s.second->nStreamId == playbackId)
                playing.push_back(s.second);
    }
    int result = -1;
    for (const auto& series : playing) {
        RWSdk::RecordQueryItem file;
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            auto f = series->files.find(series->nIndex);
            if (f == series->files.end()) {
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "SeekStreamPos:: not find RecordfileInfoPtr by index = %d", int(series->nIndex));
                return PlaybackResult::kNotFound;
            }
            file = f->second.item;
        }
        if (Begin(file) <= begin && begin <= End(file)) {
            // The playback id names the series; the session now playing it is the table's.
            const int session = m_queue.SessionOf(playbackId);
            const int sought = playback->SeekPlayback(session < 0 ? playbackId : session, begin, end);
            result = sought < 0 ? sought : playbackId;
        } else {
            CloseStream(playbackId);
            result = GetCenterStreamByTime(series->strCameraId.c_str(), begin, end, 1, series->pCallback,
                                           series->pUser, series->pOwner, series->nQueryId, kAllTypes, 0);
        }
    }
    return result;
}

int CPlayback::PauseStream(int playbackId)
{
    if (playbackId == 0)
        return PlaybackResult::kBadArgument;
    const int session = m_queue.SessionOf(playbackId);
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    if (session < 0 || !playback)
        return PlaybackResult::kNotFound;
    const int result = playback->PausePlayback(session, 0);
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_DEBUG, "PausePlayback:: nSessionId = %d ret = %d", session,
            result);
    return result;
}

int CPlayback::ContinueStream(int playbackId, float speed)
{
    const int session = m_queue.SessionOf(playbackId);
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    if (session < 0 || !playback)
        return PlaybackResult::kNotFound;
    return playback->ResumePlayback(session, speed, 0);
}

int CPlayback::SetPlaybackSpeed(int playbackId, float speed)
{
    const int session = m_queue.SessionOf(playbackId);
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    if (session < 0 || !playback) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SlowDownPlayback:: not find sessionId by nPlaybackId = %d", playbackId);
        return PlaybackResult::kNotFound;
    }
    return playback->SetSpeedPlayback(session, speed, 0);
}

int CPlayback::CloseStream(int playbackId)
{
    const int session = m_queue.SessionOf(playbackId);
    if (session < 0)
        return PlaybackResult::kNotFound;
    StopPlayback(session);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (auto& s : m_series) {
        if (s.second->nStreamId == playbackId) {
            s.second->nStreamId = 0;
            break;
        }
    }
    return 0;
}

int CPlayback::AddListen(IPlaybackListener* listener, bool allStreams)
{
    if (!listener)
        return PlaybackResult::kMissing;
    wbl::DRefPtr<PBListenersInfo> msg(new PBListenersInfo(kPbAddListener, listener, allStreams));
    return m_queue.Post(msg.get()) == 0 ? 0 : PlaybackResult::kMissing;
}

int CPlayback::DeleteListen(IPlaybackListener* listener)
{
    if (!listener)
        return PlaybackResult::kMissing;
    wbl::DRefPtr<PBListenersInfo> msg(new PBListenersInfo(kPbDelListener, listener, false));
    std::future<void> removed = msg->done->get_future();
    if (m_queue.Post(msg.get()) != 0)
        return 0;  // a stopped worker calls nobody
    // Returns once no call to the listener is running or queued.
    if (!m_queue.IsWorkerThread())
        removed.wait_for(std::chrono::seconds(30));
    return 0;
}

int CPlayback::GetRunStatus()
{
    if (!m_pPlayback) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "GetRunStatus:: the playback facade is NULL");
        return PlaybackResult::kMissing;
    }
    if (!m_queue.IsRunning()) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "GetRunStatus:: the queue thread is not running");
        return PlaybackResult::kMissing;
    }
    return 0;
}

int CPlayback::UnInit()
{
    m_queue.Stop();
    return 0;
}

int CPlayback::DetachComponent()
{
    UnInit();
    if (RWSdk::IRWSDKPlayback* playback = m_pPlayback.exchange(nullptr))
        playback->DelCallbackInfo(&CPlayback::RWSDKCallback, this);
    if (RWSdk::IRWSDKGeneral* general = m_pGeneral.exchange(nullptr))
        general->DelCallbackInfo(&CPlayback::RWSDKCallback, this);
    return 0;
}

int CPlayback::StopPlayback(int session)
{
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    return playback ? playback->StopPlayback(session) : PlaybackResult::kMissing;
}

int CPlayback::ClearCenterPlaySeriesFiles(int queryId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_series.erase(queryId) ? 0 : PlaybackResult::kNotFound;
}

int CPlayback::SetCenterSeriesPlayFiles(const QueryRecFileSet_t* set)
{
    if (!set) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "SetCenterSeriesPlayFiles:: recordFiles is NULL");
        return PlaybackResult::kMissing;
    }
    if (set->nSourceType == 2) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "SetCenterSeriesPlayFiles:: param is invalid by record type = %d", set->nSourceType);
        return PlaybackResult::kBadArgument;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const QueryRecFileChannel& channel : set->channels) {
        auto series = std::make_shared<RecordFileSeriesPlayInfo>();
        series->nQueryId = channel.nSequence;
        if (channel.nResult == 0 && !channel.records.empty()) {
            series->nCount = int(channel.records.size());
            series->nSourceType = set->nSourceType;
            series->nRecordType = set->nRecordType;
            series->strCameraId = channel.strChannelId;
            series->nBegin = set->nBegin;
            series->nEnd = set->nEnd;
            int64_t index = 1;
            for (const RWSdk::RecordQueryItem& item : channel.records) {
                RecordfileInfo file;
                file.strCameraId = channel.strChannelId;
                file.nIndex = index;
                file.item = item;
                series->files[index++] = file;
            }
        }
        m_series[channel.nSequence] = series;
    }
    return 0;
}

int CPlayback::OperatorTagInfo(const RWSdk::TagInfo& tag, int operation)
{
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    return playback ? playback->OperatorTagInfo(tag, operation) : PlaybackResult::kMissing;
}

bool CPlayback::IsPlaybackOpen(int playbackId)
{
    return m_queue.HasPlaybackId(playbackId);
}

SeriesMap CPlayback::GetSeriesPlayInfos()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_series;
}

int CPlayback::ClearRecordTypes()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_recordTypes.clear();
    return 0;
}

int CPlayback::OperatorLockRecord(const RecordLockOperation& operation)
{
    RWSdk::IRWSDKGeneral* general = m_pGeneral;
    if (!general)
        return PlaybackResult::kMissing;
    wbl::Json::Value json;
    json["method"] = "record.lockOperation";
    wbl::Json::Value& params = json["params"];
    params["ChannelList"] = wbl::Json::Value(wbl::Json::arrayValue);
    for (const RecordLockChannel& c : operation.channels) {
        wbl::Json::Value channel;
        channel["DBId"] = c.strDBId;
        channel["ChannelId"] = c.strChannelId;
        channel["StreamId"] = "";
        channel["BeginTime"] = c.strBeginTime;
        channel["EndTime"] = c.strEndTime;
        params["ChannelList"].append(channel);
    }
    params["OperatorTime"] = operation.strOperatorTime;
    params["RecordSource"] = operation.nRecordSource;
    params["OwnerId"] = operation.nOwnerId;
    params["OwnerIp"] = operation.strOwnerIp;
    params["Reason"] = operation.strReason;
    params["OperatingType"] = operation.nOperatingType;
    const int sequence = general->GeneralJsonTransport(json, 1, 0);
    if (sequence < 0)
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "OperatorLockRecord:: WSdk send  record lock command failed");
    return sequence;
}

int CPlayback::DelRecordPlayback(int ssId, const char* diskId, int handle, const char* fileName)
{
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    if (!playback || !diskId || !fileName)
        return PlaybackResult::kMissing;
    return playback->DeleteRecord(ssId, diskId, handle, fileName);
}

int CPlayback::SetPlayMarkedFiles(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_bPlayMarked = on;
    return 0;
}

int CPlayback::SetDeviceStreamType(int type)
{
    m_nDeviceStreamType = type == 1 ? 1 : 2;
    return 0;
}

int CPlayback::PostOver(int session, int playbackId, int kind)
{
    PBConnectFields over;
    over.nSession = session;
    over.nPlaybackId = playbackId;
    over.nKind = kind;
    wbl::DRefPtr<PBConnectInfo> msg(new PBConnectInfo(kPbOver, over));
    m_queue.Post(msg.get());
    return 0;
}

int CPlayback::OnPlayBackDataOver(int session, int mode)
{
    PBConnectFields entry;
    if (!m_queue.Entry(session, &entry)) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "OnPlayBackDataOver:: not find data by nSessionId = %d, result = %d", session, mode);
        return PlaybackResult::kNotFound;
    }
    if (m_nDownloadMode) {
        wbl::DRefPtr<PBConnectInfo> msg(new PBConnectInfo(kPbDownloadDataOver, entry));
        m_queue.Post(msg.get());
        return 0;
    }
    std::shared_ptr<RecordFileSeriesPlayInfo> series;
    int filter = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_series.find(entry.nQueryId);
        if (it != m_series.end())
            series = it->second;
        if (series && series->nSourceType == kCentre) {
            auto t = m_recordTypes.find(series->strCameraId);
            if (t == m_recordTypes.end()) {
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "not find data nRecType in m_mapRecType");
                return PlaybackResult::kNotFound;
            }
            filter = t->second;
        }
    }
    if (!series && (entry.nKind == kDevice || entry.nKind == kCentre)) {
        CloseStream(entry.nPlaybackId);
        WBL_LOG(
            kLogModule, wbl::DPrintLog::LEVEL_INFO,
            entry.nKind == kDevice ? "OnPlayBackDataOver of device stream" : "the link file played is over");
        return PostOver(session, entry.nPlaybackId, entry.nKind);
    }
    if (!series || series->nSourceType != kCentre) {
        // A series of another source, or an entry of another kind.
        if (entry.nQueryId == -1)
            return 0;
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "OnPlayBackDataOver:: m_nRcdSrcType = %d",
                series ? series->nSourceType : entry.nKind);
        return PlaybackResult::kMissing;
    }

    int64_t begin = entry.nBegin;
    int64_t end = entry.nEnd;
    const int64_t index = entry.nFileIndex;
    CloseStream(entry.nPlaybackId);
    const bool reverse = entry.bReverse != 0;
    RWSdk::PlaybackSourceInfo record;
    int64_t chosen = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // The series keeps playing under its playback id (CloseStream cleared it).
        series->nStreamId = entry.nPlaybackId;
        const bool last = reverse ? index <= 0 : index >= series->nCount;
        bool over = last;
        auto current = series->files.find(index);
        int64_t previousEnd = 0;
        if (!over && current != series->files.end()) {
            const RWSdk::RecordQueryItem& f = current->second.item;
            previousEnd = End(f);
            if (!reverse) {
                if (End(f) >= end)
                    over = true;
                else
                    begin = End(f);
            } else {
                if (begin >= Begin(f))
                    over = true;
                else
                    end = Begin(f);
            }
        }
        if (!over) {
            for (int64_t i = reverse ? index - 1 : index + 1; reverse ? i >= 1 : i <= series->nCount;
                 i += reverse ? -1 : 1) {
                auto f = series->files.find(i);
                if (f == series->files.end() || !Accepts(filter, f->second.item))
                    continue;
                const RWSdk::RecordQueryItem& item = f->second.item;
                const bool overlaps = (Begin(item) <= begin && begin < End(item)) ||
                                      (Begin(item) < end && end <= End(item)) ||
                                      (begin <= Begin(item) && End(item) <= end);
                if (!overlaps)
                    continue;
                chosen = i;
                record = RecordOf(item, mode);
                if (!reverse) {
                    record.nBeginTime = std::max(Begin(item), previousEnd);
                    record.nEndTime = std::min(End(item), end);
                } else {
                    record.nBeginTime = begin;
                    record.nEndTime = End(item);
                }
                break;
            }
        }
        if (chosen < 0) {
            // No further file: the series is over, and the listeners hear it.
            series->nStreamId = 0;
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "the file played is last one");
            return PostOver(session, entry.nPlaybackId, kCentre);
        }
        series->nIndex = chosen;
    }
    std::lock_guard<std::mutex> start(m_startMutex);  // until the entry is in the table
    const int next = m_pPlayback ? m_pPlayback.load()->StartPlaybackByFile(
                                       series->strCameraId.c_str(), &record, entry.pCallback, entry.pUser, 0,
                                       1, char(entry.bReverse))
                                 : PlaybackResult::kMissing;
    PBConnectFields step = entry;
    step.nSession = next;
    step.nPrevSession = session;
    step.strCameraId = series->strCameraId;
    step.nBegin = begin;  // the window, narrowed past the file that ended
    step.nEnd = end;
    step.nFileIndex = chosen;
    step.strFileName = Text(record.szFileName);
    wbl::DRefPtr<PBConnectInfo> msg(new PBConnectInfo(kPbNextFile, step));
    m_queue.Post(msg.get());
    return next;
}

int CPlayback::RWSDKCallback(int, RWSdk::RWSDKCBMessage* message, void* user)
{
    auto* self = static_cast<CPlayback*>(user);
    if (!message) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "RWSDKCallback:: cbMsg is NULL");
        return PlaybackResult::kMissing;
    }
    if (!self) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "RWSDKCallback:: pUserParam is NULL");
        return PlaybackResult::kMissing;
    }
    using namespace RWSdk;
    int id = -1;
    wbl::DRefPtr<PBCallbackInfo> info;
    auto make = [&](int queueId, int session) {
        id = queueId;
        info = new PBCallbackInfo(queueId);
        info->nSession = session;
        info->nSequence = message->m_nSequence;
        info->nResult = message->m_nResult;
        info->nType = message->m_nTypeId;
    };
    switch (message->m_nTypeId) {
        case RWSDK_CMD_GENERAL_JSON_TRANSPORT: {
            auto* json = dynamic_cast<GeneralJsonTransportMsg*>(message);
            make(kPbJsonAnswer, message->m_nSequence);
            if (json) {
                const wbl::Json::Value& r = json->m_answer["result"];
                if (!r.isNumeric() || r.asDouble() <= 0)
                    info->nResult = -1;
            }
            break;
        }
        case RWSDK_CMD_VIDEO_FIRST_DATA:
        case RWSDK_CMD_VIDEO_RTSP_DISCONNECT:
            if (auto* n = dynamic_cast<SessionNotfiyMsg*>(message)) {
                make(kPbStreamState, n->m_nSessionId);
                if (message->m_nTypeId == RWSDK_CMD_VIDEO_RTSP_DISCONNECT)
                    info->nResult = 1005532;
            }
            break;
        case RWSDK_CMD_VIDEO_EXCEPTION:
        case RWSDK_CMD_PAUSE_PLAYBACK:
            make(kPbStreamState, message->m_nSequence);
            break;
        case RWSDK_CMD_START_PB_BY_FILE_EX:
            if (auto* s = dynamic_cast<StartPbByFileMsg*>(message))
                make(kPbStreamState, message->m_nResult != 0 || s->m_nSessionId <= 0 ? message->m_nSequence
                                                                                     : s->m_nSessionId);
            break;
        case RWSDK_CMD_START_PB_BY_TIME_EX:
            if (auto* s = dynamic_cast<StartPbByTimeMsg*>(message))
                make(kPbStreamState, message->m_nResult != 0 || s->m_nSessionId <= 0 ? message->m_nSequence
                                                                                     : s->m_nSessionId);
            break;
        case RWSDK_CMD_STOP_PLAYBACK_EX:
            if (auto* s = dynamic_cast<StopPlaybackMsg*>(message))
                make(kPbStopAnswer, s->m_nSessionId);
            break;
        case RWSDK_CMD_SEEK_PLAYBACK:
            if (auto* s = dynamic_cast<SeekPlaybackMsg*>(message))
                make(kPbStreamState, s->m_nSessionId);
            break;
        case RWSDK_CMD_DATA_OVER:
            if (auto* d = dynamic_cast<DataOverMsg*>(message)) {
                make(kPbDataOver, d->m_nSessionId);
                info->nDataOverMode = d->m_nPlayType;
            }
            break;
        case RWSDK_CMD_OPERATOR_TAG_INFO:
            if (auto* t = dynamic_cast<OperatorTagInfoMsg*>(message)) {
                make(kPbTagAnswer, message->m_nSequence);
                info->nTagValue1 = t->m_nOperation;
                info->nTagValue2 = t->m_tag.nTagId;
                info->strTagText1 = Text(t->m_tag.szSubject);
                info->strTagText2 = Text(t->m_tag.szContent);
            }
            break;
        case RWSDK_CMD_SS_EXPCTION:
            make(kPbStreamState, message->m_nSequence);
            info->nResult = 545;
            break;
        case RWSDK_CMD_DELETE_RECORD:
            make(kPbDeleteAnswer, 0);
            break;
        default:
            return PlaybackResult::kBadArgument;
    }
    if (!info)
        return PlaybackResult::kBadArgument;
    if (id == kPbStreamState) {
        // A start still between its facade call and its entry goes first.
        std::lock_guard<std::mutex> start(self->m_startMutex);
    }
    self->m_queue.Post(info.get());
    return 0;
}

}  // namespace GXM

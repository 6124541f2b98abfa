#include "client/media/CDownload.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "client/media/IDownloadListener.h"
#include "client/media/IPlaybackComponent.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/time/DTime.h"

namespace GXM {

namespace {
const char* kDownloadLogModule = "Download";
const char* Text(const char* s)
{
    return s ? s : "";
}
}  // namespace

CDownload::CDownload() = default;

CDownload::~CDownload()
{
    UnInit();
}

int64_t CDownload::NowMs()
{
    return wbl::DTime::GetTickMs();
}

int CDownload::Init(IPlaybackComponent* playback)
{
    if (playback == nullptr)
        return -2;
    m_pPlayback = playback;
    playback->AddListen(this, false);
    for (int i = 0; i < kWorkers; ++i) {
        if (!m_workers[i])
            m_workers[i] = std::make_unique<CDownloadThread>(i, this, &m_manager);
        m_workers[i]->Start();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = false;
    }
    if (m_nTimer < 0) {
        m_nTimer = m_timers.CreateTimer(this);
        m_timers.StartTimer(m_nTimer, kTimerMs);
    }
    return 0;
}

int CDownload::UnInit()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
    }
    if (m_nTimer >= 0) {
        m_timers.DestroyTimer(m_nTimer);
        m_nTimer = -1;
    }
    IPlaybackComponent* playback = m_pPlayback;
    if (playback)
        playback->DeleteListen(this);
    for (auto& w : m_workers)
        if (w)
            w->Stop();
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        m_listeners.clear();
    }
    StopAllDownload();
    return 0;
}

int CDownload::DetachComponent()
{
    UnInit();
    m_pPlayback = nullptr;
    return 0;
}

DownloadInfoPtr CDownload::NewJob(const char* localName, int64_t sizeKB, int deviceKind,
                                  IDownloadListener* listener, int saveAsAvi)
{
    auto job = std::make_shared<DownloadInfo>();
    job->nDownloadId = m_nNextId++;
    job->nSequence = m_nNextSequence++;
    job->strFileName = Text(localName);
    // A size past what bytes can count is taken as unknown.
    job->nExpectedSize = sizeKB > 0 && sizeKB <= INT64_MAX / 1024 ? sizeKB * 1024 : 0;
    job->nDeviceKind = deviceKind;
    job->pListener = listener;
    job->nSaveAsAvi = saveAsAvi;
    job->nPlaybackId = -1;
    job->nSessionId = -1;
    return job;
}

int CDownload::Start(DownloadInfoPtr job, const std::function<int()>& open)
{
    const std::string part = PartName(job->strFileName);
    if (job->strFileName.empty() || (job->pFile = fopen(part.c_str(), "wb")) == nullptr) {
        WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Open file is failed: filename = %s, mode = wb", job->strFileName.c_str());
        return -6;
    }
    if (job->nSaveAsAvi) {
        fclose(job->pFile);  // the player writes the real file
        job->pFile = nullptr;
    }
    std::lock_guard<std::mutex> start(m_startMutex);
    const int id = open();
    if (id < 0) {
        // No stream: the empty file is not left behind.
        job.reset();
        remove(part.c_str());
        return -3;
    }
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        job->nPlaybackId = id;
        job->nSessionId = id;
        job->nLastDataMs = NowMs();
        m_manager.m_jobs[job->nDownloadId] = job;
    }
    WorkerOf(*job)->PushBackDownloadTask(job->nDownloadId);
    return job->nDownloadId;
}

int CDownload::DownloadCenterStreamByTime(const char* cameraId, int64_t begin, int64_t end,
                                          const char* localName, int64_t sizeKB, int deviceKind,
                                          IDownloadListener* listener, int queryId, bool cutFiles,
                                          const char* text1, const char* text2, int saveAsAvi)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback) {
        WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "DownloadCenterStreamByTime:: m_pPlayback is NULL");
        return -1;
    }
    m_bLastCutFiles = cutFiles;
    SeriesMap series = playback->GetSeriesPlayInfos();
    auto it = series.find(queryId);
    if (it == series.end() || !it->second) {
        WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "DownloadCenterStreamByTime:: not find RecordFileSeriesPlayInfoPtr by queryId = %d", queryId);
        return -1;
    }
    int count = 0;
    for (const auto& f : it->second->files) {
        const RWSdk::RecordQueryItem& item = f.second.item;
        if (item.nEndTime <= begin || item.nBeginTime >= end)
            continue;
        if (m_bCountMarked || item.nValue6 == 0)
            ++count;
        if (item.nEndTime >= end)
            break;
    }
    WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO,
            "DownloadCenterStreamByTime: %d files to download,uBeginTime = %lld, uEndTime = %lld", count,
            (long long)begin, (long long)end);
    DownloadInfoPtr job = NewJob(localName, sizeKB, deviceKind, listener, saveAsAvi);
    job->nSourceKind = 3;
    job->nCount = count;
    job->nQueryId = queryId;
    job->bCutFiles = cutFiles;
    job->strText1 = Text(text1);
    job->strText2 = Text(text2);
    job->nFileBegin = begin;
    job->nFileEnd = end;
    job->begins = {begin};
    job->ends = {end};
    job->cameras = {Text(cameraId)};
    return Start(job, [&] {
        return playback->GetCenterStreamByTime(cameraId, begin, end, 2, RealDataCallback, this, this, queryId,
                                               6, 0);
    });
}

int CDownload::DownloadCenterStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                          const char* localName, int64_t sizeKB, int deviceKind,
                                          IDownloadListener* listener, bool cutFiles, const char* text1,
                                          const char* text2, int saveAsAvi)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback || !record)
        return -1;
    m_bLastCutFiles = cutFiles;
    DownloadInfoPtr job = NewJob(localName, sizeKB, deviceKind, listener, saveAsAvi);
    job->nSourceKind = record->nSource;
    job->bCutFiles = cutFiles;
    job->strText1 = Text(text1);
    job->strText2 = Text(text2);
    job->strRemoteName = record->szFileName;
    job->nFileBegin = record->nBeginTime;
    job->nFileEnd = record->nEndTime;
    job->cameras = {Text(cameraId)};
    return Start(
        job, [&] { return playback->GetCenterStreamByFile(cameraId, record, RealDataCallback, this, this); });
}

int CDownload::DownloadDeviceStreamByTime(const std::vector<std::string>& cameraIds, int count,
                                          const std::vector<int64_t>& begins,
                                          const std::vector<int64_t>& ends, const char* localName,
                                          int64_t sizeKB, int deviceKind, IDownloadListener* listener,
                                          int transport, int saveAsAvi)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback)
        return -1;
    if (cameraIds.empty()) {
        WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "DownloadDeviceStreamByTime:: szCarmeraId.size() is NULL");
        return -1;
    }
    // Every period needs its camera and times.
    if (count < 1 || size_t(count) > cameraIds.size() || size_t(count) > begins.size() ||
        size_t(count) > ends.size())
        return -1;
    DownloadInfoPtr job = NewJob(localName, sizeKB, deviceKind, listener, saveAsAvi);
    job->nSourceKind = 2;
    job->nCount = count;
    job->cameras = cameraIds;
    job->begins = begins;
    job->ends = ends;
    job->nTransport = transport;
    job->nFileBegin = begins[0];
    job->nFileEnd = ends[size_t(count) - 1];
    return Start(job, [&] {
        return playback->GetDeviceStreamByTime(cameraIds[0].c_str(), begins[0], ends[0], 2, RealDataCallback,
                                               this, this, 0, transport);
    });
}

int CDownload::DownloadDeviceStreamByTime(const char* cameraId, int64_t begin, int64_t end,
                                          const char* localName, int64_t sizeKB, int deviceKind,
                                          IDownloadListener* listener, int transport, bool cutFiles,
                                          const char* text1, const char* text2, int saveAsAvi)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback)
        return -1;
    m_bLastCutFiles = cutFiles;
    DownloadInfoPtr job = NewJob(localName, sizeKB, deviceKind, listener, saveAsAvi);
    job->nSourceKind = 2;
    job->cameras = {Text(cameraId)};
    job->begins = {begin};
    job->ends = {end};
    job->nTransport = transport;
    job->bCutFiles = cutFiles;
    job->strText1 = Text(text1);
    job->strText2 = Text(text2);
    job->nFileBegin = begin;
    job->nFileEnd = end;
    return Start(job, [&] {
        return playback->GetDeviceStreamByTime(cameraId, begin, end, 2, RealDataCallback, this, this, 0,
                                               transport);
    });
}

int CDownload::DownloadDeviceStreamByFile(const char* cameraId, const char* remoteName, int, int,
                                          const char* localName, int64_t sizeKB,
                                          const RWSdk::PlaybackSourceInfo* record, int deviceKind,
                                          IDownloadListener* listener, int saveAsAvi)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback || !record)
        return -1;
    DownloadInfoPtr job = NewJob(localName, sizeKB, deviceKind, listener, saveAsAvi);
    job->nSourceKind = 2;
    job->strRemoteName = Text(remoteName);
    job->nFileBegin = record->nBeginTime;
    job->nFileEnd = record->nEndTime;
    job->cameras = {Text(cameraId)};
    // Opened like every by-file stream, so that it is really posted.
    return Start(
        job, [&] { return playback->GetDeviceStreamByFile(cameraId, record, RealDataCallback, this, this); });
}

int CDownload::DownloadDeviceStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                          const char* localName, int64_t sizeKB, int deviceKind,
                                          IDownloadListener* listener, bool cutFiles, const char* text1,
                                          const char* text2, int saveAsAvi)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback || !record)
        return -1;
    m_bLastCutFiles = cutFiles;
    DownloadInfoPtr job = NewJob(localName, sizeKB, deviceKind, listener, saveAsAvi);
    job->nSourceKind = record->nSource;
    job->bCutFiles = cutFiles;
    job->strText1 = Text(text1);
    job->strText2 = Text(text2);
    job->strRemoteName = record->szFileName;
    job->nFileBegin = record->nBeginTime;
    job->nFileEnd = record->nEndTime;
    job->cameras = {Text(cameraId)};
    return Start(
        job, [&] { return playback->GetDeviceStreamByFile(cameraId, record, RealDataCallback, this, this); });
}

int CDownload::RealDataCallback(int session, int mediaType, const char*, int, const unsigned char* data,
                                int length, void* user)
{
    if (mediaType != RWSdk::RWSDK_MEDIA_PLAYBACK) {
        WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "RealDataCallback:: media type %d is not playback", mediaType);
        return -1;
    }
    if (user == nullptr)
        return -1;
    if (length <= 0 || data == nullptr)
        return 0;
    return static_cast<CDownload*>(user)->OnData(session, data, length);
}

int CDownload::OnData(int session, const unsigned char* data, int length)
{
    std::lock_guard<std::mutex> stopping(m_mutex);
    if (m_bStopping)
        return 0;
    CDownloadThread* worker = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        DownloadInfoPtr job = m_manager.FindBySession(session);
        if (!job) {
            WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "RealDataCallback:: the result of GetDownloadInfoBySessionId is NULL by nSessionId = %d",
                    session);
            return -1;
        }
        if (job->bFinished)
            return 0;
        job->blocks.push_back(DownloadDataBlock{std::vector<uint8_t>(data, data + length)});
        job->nLastDataMs = NowMs();
        if (job->bPaused)
            --m_manager.m_nLimit;
        else
            ++m_manager.m_nBuffered;
        worker = WorkerOf(*job);
    }
    worker->Wake();
    PauseAllIfFull();
    return 0;
}

void CDownload::PauseAllIfFull()
{
    bool full = false;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        full = m_manager.m_nBuffered >= m_manager.m_nLimit && !m_manager.m_bAllPaused;
    }
    if (full)
        PauseAllDownload();
}

void CDownload::AppendEnd(DownloadInfo& job)
{
    job.blocks.push_back(DownloadDataBlock{});
    if (job.bPaused)
        --m_manager.m_nLimit;
    else
        ++m_manager.m_nBuffered;
}

int CDownload::OnStreamRunState(int result, int type, int playbackId, int session, IPlaybackListener*)
{
    {
        std::lock_guard<std::mutex> start(m_startMutex);
    }  // the start that opened it has set the ids
    int downloadId = -1;
    IDownloadListener* own = nullptr;
    bool gotData = false;
    bool pauseNow = false;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        DownloadInfoPtr job = m_manager.FindByPlayback(playbackId);
        if (!job) {
            WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "OnStreamRunState:: no download of nPlaybackId = %d", playbackId);
            return -2;
        }
        job->nSessionId = session;
        downloadId = job->nDownloadId;
        own = job->pListener;
        gotData = job->nDownloaded > 0;
        if (result == 0 && !job->bStreamUp) {
            job->bStreamUp = true;
            pauseNow = job->bPaused;
        }
    }
    IPlaybackComponent* playback = m_pPlayback;
    if (pauseNow && playback)
        playback->PauseStream(playbackId);
    std::map<IDownloadListener*, bool> listeners;
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        listeners = m_listeners;
    }
    for (auto& l : listeners)
        if (l.second && l.first != own)
            l.first->OnDownloadResult(result, type, downloadId, l.first);
    if (own)
        own->OnDownloadResult(result, type, downloadId, own);
    // A stream lost midway keeps what came, under the partial name, where a
    // stop with removal would lose the bytes already fetched; it is no whole
    // recording, so it never takes the finished file's name. Nothing came: no file.
    if (result != 0)
        StopDownload(downloadId, !gotData);
    return 0;
}

int CDownload::OnCenterNextFilePlay(int playbackId, int session, int64_t, IPlaybackListener*)
{
    std::lock_guard<std::mutex> lock(m_manager.m_mutex);
    DownloadInfoPtr job = m_manager.FindByPlayback(playbackId);
    if (!job)
        return -2;
    WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO,
            "Change Old Session:%d to New Session:%d which PlaybackId=%d", job->nSessionId, session,
            playbackId);
    job->nSessionId = session;
    return 0;
}

int CDownload::OnPlaybackDataOver(int playbackId, IPlaybackListener*)
{
    bool close = false;
    CDownloadThread* worker = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        DownloadInfoPtr job = m_manager.FindByPlayback(playbackId);
        if (!job || job->bFinished)
            return -2;
        if (job->nSourceKind == 2) {
            if (job->nIndex + 1 >= job->nCount) {
                job->bFinished = true;
            } else {
                ++job->nIndex;
                job->bNextPeriod = true;
            }
            close = true;
        } else {
            ++job->nIndex;
            if (job->nIndex >= job->nCount) {
                WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO, "Files complete");
                job->bFinished = true;
            }
        }
        if (job->bFinished)
            AppendEnd(*job);
        worker = WorkerOf(*job);
    }
    IPlaybackComponent* playback = m_pPlayback;
    if (close && playback)
        playback->CloseStream(playbackId);
    worker->Wake();
    PauseAllIfFull();
    return 0;
}

void CDownload::OnTimer(int)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback)
        return;
    // Next periods of device downloads.
    std::vector<DownloadInfoPtr> next;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        for (auto& j : m_manager.m_jobs)
            if (j.second->bNextPeriod)
                next.push_back(j.second);
    }
    for (const DownloadInfoPtr& job : next) {
        std::string camera;
        int64_t begin = 0, end = 0;
        {
            std::lock_guard<std::mutex> lock(m_manager.m_mutex);
            const size_t i = size_t(job->nIndex);
            camera = job->cameras[std::min(i, job->cameras.size() - 1)];
            begin = job->begins[i];
            end = job->ends[i];
        }
        std::lock_guard<std::mutex> start(m_startMutex);
        const int id = playback->GetDeviceStreamByTime(camera.c_str(), begin, end, 2, RealDataCallback, this,
                                                       this, 0, 1);
        if (id < 0) {
            WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "OnTimer:: GetDeviceStreamByTime is failed: nDownloadId = %d", job->nDownloadId);
            if (job->pListener)
                job->pListener->OnDownloadResult(-1, 305, job->nDownloadId, job->pListener);
            break;
        }
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        job->nPlaybackId = id;
        job->nSessionId = id;
        job->bStreamUp = false;
        job->bNextPeriod = false;
        job->nLastDataMs = NowMs();
    }
    // Streams that went silent end as if their data were over.
    std::vector<CDownloadThread*> wake;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        if (m_manager.m_bAllPaused)
            return;
        const int64_t now = NowMs();
        for (auto& j : m_manager.m_jobs) {
            DownloadInfo& job = *j.second;
            if (job.nLastDataMs < 0 || job.bPaused || job.bFinished || job.bNextPeriod ||
                now - job.nLastDataMs <= kDataTimeoutMs)
                continue;
            WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "OnTime out to stop download curTime=%lld, nLastDataTime=%lld, nPlaybackId=%d, "
                    "nDownloadId=%d, "
                    "nPlaySessionId=%d",
                    (long long)now, (long long)job.nLastDataMs, job.nPlaybackId, job.nDownloadId,
                    job.nSessionId);
            AppendEnd(job);
            job.bFinished = true;
            job.nLastDataMs = -1;
            wake.push_back(WorkerOf(job));
        }
    }
    for (CDownloadThread* w : wake)
        w->Wake();
    PauseAllIfFull();
}

int CDownload::PauseAllDownload()
{
    IPlaybackComponent* playback = m_pPlayback;
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        m_manager.m_bAllPaused = true;
        for (auto& j : m_manager.m_jobs)
            if (!j.second->bPaused)
                ids.push_back(j.second->nPlaybackId);
    }
    for (int id : ids) {
        const int r = playback ? playback->PauseStream(id) : -1;
        if (r < 0)
            WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "PauseDownload:: PauseStream is failed: nPlaybackId = %d, result = %d", id, r);
    }
    return 0;
}

int CDownload::ContinueAllDownload()
{
    IPlaybackComponent* playback = m_pPlayback;
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        m_manager.m_bAllPaused = false;
        for (auto& j : m_manager.m_jobs) {
            if (!j.second->bPaused) {
                j.second->nLastDataMs = NowMs();
                ids.push_back(j.second->nPlaybackId);
            }
        }
    }
    for (int id : ids)
        if (playback)
            playback->ContinueStream(id, 1.0f);
    return 0;
}

int CDownload::PauseDownload(int downloadId)
{
    IPlaybackComponent* playback = m_pPlayback;
    int playbackId = 0;
    CDownloadThread* worker = nullptr;
    bool up = false;
    bool wasPaused = false;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        DownloadInfoPtr job = m_manager.Find(downloadId);
        if (!job)
            return -2;
        wasPaused = job->bPaused;
        if (!job->bPaused) {
            job->bPaused = true;
            m_manager.m_nBuffered -= int(job->blocks.size());
            m_manager.m_nLimit -= int(job->blocks.size());
        }
        playbackId = job->nPlaybackId;
        worker = WorkerOf(*job);
        up = job->bStreamUp;
    }
    // A stream still opening is paused once its open is answered.
    if (up && (!playback || playback->PauseStream(playbackId) < 0)) {
        // Refused: the job runs on as before.
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        DownloadInfoPtr job = m_manager.Find(downloadId);
        if (job && job->bPaused && !wasPaused) {
            job->bPaused = false;
            m_manager.m_nBuffered += int(job->blocks.size());
            m_manager.m_nLimit += int(job->blocks.size());
        }
        return -3;
    }
    worker->PauseTask(downloadId);
    return 0;
}

int CDownload::ContinueDownload(int downloadId)
{
    IPlaybackComponent* playback = m_pPlayback;
    if (!playback)
        return -1;
    int playbackId = 0;
    CDownloadThread* worker = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        DownloadInfoPtr job = m_manager.Find(downloadId);
        if (!job)
            return -3;
        if (job->bPaused) {
            job->bPaused = false;
            job->nLastDataMs = NowMs();
            m_manager.m_nBuffered += int(job->blocks.size());
            m_manager.m_nLimit += int(job->blocks.size());
        }
        playbackId = job->nPlaybackId;
        worker = WorkerOf(*job);
    }
    // Normal speed: a speed of 0 would reach the server unchanged.
    playback->ContinueStream(playbackId, 1.0f);
    worker->ResumeTask(downloadId);
    ContinueAllDownload();
    return 0;
}

int CDownload::StopDownload(int downloadId, bool removeFile)
{
    IPlaybackComponent* playback = m_pPlayback;
    CDownloadThread* worker = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        DownloadInfoPtr job = m_manager.Find(downloadId);
        if (!job || !playback)
            return -2;
        worker = WorkerOf(*job);
    }
    worker->DeleteTask(downloadId);
    DownloadInfoPtr job;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        auto it = m_manager.m_jobs.find(downloadId);
        if (it == m_manager.m_jobs.end())
            return -2;
        job = it->second;
        m_manager.m_jobs.erase(it);
        if (!job->bPaused)
            m_manager.m_nBuffered -= int(job->blocks.size());
        else
            m_manager.m_nLimit += int(job->blocks.size());
        job->blocks.clear();
        const bool closed = job->pFile == nullptr || fclose(job->pFile) == 0;
        job->pFile = nullptr;
        const std::string part = PartName(job->strFileName);
        // Kept, what came so far stays under the partial name: only the end of
        // the record's data gives a file its finished name.
        if ((removeFile || !closed || (job->bWriteFailed && !job->bDiskFull)) && remove(part.c_str()) == 0)
            WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO,
                    "StopDownload:: remove file success: fileHandle = %p", static_cast<void*>(job.get()));
    }
    return playback->CloseStream(job->nPlaybackId) != 0 ? -3 : 0;
}

int CDownload::StopAllDownload()
{
    for (auto& w : m_workers)
        if (w)
            w->SetStopFlag(true);
    std::vector<int> ids;
    {
        std::lock_guard<std::recursive_mutex> lock(m_manager.m_infoMutex);
        for (auto& i : m_manager.m_infos)
            ids.push_back(i.first);
    }
    for (int id : ids)
        StopDownload(id, true);
    return 0;
}

int CDownload::ReDownload(int downloadId, IDownloadListener* listener, int queryId)
{
    std::shared_ptr<PlayBackCtrl_DownLoad_Info> info;
    {
        std::lock_guard<std::recursive_mutex> lock(m_manager.m_infoMutex);
        auto it = m_manager.m_infos.find(downloadId);
        // A paused download is continued, not fetched again.
        if (it == m_manager.m_infos.end() || !it->second ||
            it->second->nState == PlayBackCtrl_DownLoad_Info::kPaused)
            return -2;
        info = it->second;
        m_manager.m_infos.erase(it);
    }
    StopDownload(downloadId, true);
    const bool cut = m_bLastCutFiles;
    int id = -1;
    if (info->bByFile) {
        RWSdk::PlaybackSourceInfo record;
        record.nSource = info->nSourceKind;
        record.nPlayType = info->nPlayType;
        snprintf(record.szFileName, sizeof record.szFileName, "%s", info->strRemoteName.c_str());
        record.nSsId = info->nSsId;
        snprintf(record.szDiskId, sizeof record.szDiskId, "%s", info->strDiskId.c_str());
        record.nHandle = info->nHandle;
        record.nBeginTime = info->nBeginMs / 1000;
        record.nEndTime = info->nEndMs / 1000;
        id = info->nSourceKind == 3
                 ? DownloadCenterStreamByFile(info->strCameraId.c_str(), &record, info->strLocalName.c_str(),
                                              info->nSizeKB, info->nDeviceKind, listener, cut, nullptr,
                                              nullptr, 0)
                 : DownloadDeviceStreamByFile(info->strCameraId.c_str(), &record, info->strLocalName.c_str(),
                                              info->nSizeKB, info->nDeviceKind, listener, cut, nullptr,
                                              nullptr, 0);
    } else if (info->nSourceKind == 3) {
        id = DownloadCenterStreamByTime(info->strCameraId.c_str(), info->nBeginMs / 1000, info->nEndMs / 1000,
                                        info->strLocalName.c_str(), info->nSizeKB, info->nDeviceKind,
                                        listener, queryId, cut, nullptr, nullptr, 0);
    } else {
        id = DownloadDeviceStreamByTime(info->strCameraId.c_str(), info->nBeginMs / 1000, info->nEndMs / 1000,
                                        info->strLocalName.c_str(), info->nSizeKB, info->nDeviceKind,
                                        listener, info->nTransport, cut, nullptr, nullptr, 0);
    }
    if (id < 0)
        return id;
    info->nDownloadId = id;
    {
        std::lock_guard<std::recursive_mutex> lock(m_manager.m_infoMutex);
        m_manager.m_infos[id] = info;
    }
    if (id > 0 && listener)
        listener->OnReDownLoadResult(downloadId, id, listener);
    return id;
}

int CDownload::AddListen(IDownloadListener* listener, bool allDownloads)
{
    if (!listener)
        return -2;
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_listeners[listener] = allDownloads;
    return 0;
}

int CDownload::DeleteListen(IDownloadListener* listener)
{
    if (!listener)
        return -2;
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        m_listeners.erase(listener);
    }
    // Its downloads end with it, streams included.
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_manager.m_mutex);
        for (auto& j : m_manager.m_jobs)
            if (j.second->pListener == listener)
                ids.push_back(j.first);
        for (int id : ids)
            m_manager.m_jobs[id]->pListener = nullptr;
    }
    for (int id : ids)
        StopDownload(id, true);
    return 0;
}

DownloadInfoMap CDownload::GetDownloadInfos()
{
    std::lock_guard<std::mutex> lock(m_manager.m_mutex);
    return m_manager.m_jobs;
}

PlayBackCtrlDownloadMap CDownload::GetDownloadInfoList()
{
    std::lock_guard<std::recursive_mutex> lock(m_manager.m_infoMutex);
    return m_manager.m_infos;
}

PlayBackCtrlDownloadMap CDownload::GetDownloadInfoList2()
{
    std::lock_guard<std::recursive_mutex> lock(m_manager.m_infoMutex);
    return m_manager.m_infos2;
}

DownloadInfoManager* CDownload::GetDownloadInfoManager()
{
    return &m_manager;
}

int CDownload::GetDownloadQueryId(int downloadId)
{
    std::lock_guard<std::mutex> lock(m_manager.m_mutex);
    DownloadInfoPtr job = m_manager.Find(downloadId);
    return job ? job->nQueryId : -2;
}

int CDownload::SetCountMarkedFiles(bool on)
{
    m_bCountMarked = on;
    return 0;
}

int CDownload::SetCutFileSize(int mib)
{
    if (mib > 0)
        CDownloadThread::SetCutSize(int64_t(mib) * 1048576);
    return 0;
}

}  // namespace GXM

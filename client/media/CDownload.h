#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "client/media/CDownloadThread.h"
#include "client/media/DownloadInfoManager.h"
#include "client/media/IDownloadComponent.h"
#include "client/media/IPlaybackListener.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace GXM {

// The download component: streams opened through the playback component,
// their blocks buffered per job and written by five workers.
class CDownload : public IDownloadComponent, public IPlaybackListener, public wbl::DTimerHandler {
public:
    enum { kWorkers = 5, kTimerMs = 1000, kDataTimeoutMs = 60000 };

    CDownload();
    ~CDownload() override;
    CDownload(const CDownload&) = delete;
    CDownload& operator=(const CDownload&) = delete;

    int Init(IPlaybackComponent* playback) override;
    int DownloadCenterStreamByTime(const char* cameraId, int64_t begin, int64_t end, const char* localName,
                                   int64_t sizeKB, int deviceKind, IDownloadListener* listener, int queryId,
                                   bool cutFiles, const char* text1, const char* text2,
                                   int saveAsAvi) override;
    int DownloadCenterStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                   const char* localName, int64_t sizeKB, int deviceKind,
                                   IDownloadListener* listener, bool cutFiles, const char* text1,
                                   const char* text2, int saveAsAvi) override;
    int DownloadDeviceStreamByTime(const std::vector<std::string>& cameraIds, int count,
                                   const std::vector<int64_t>& begins, const std::vector<int64_t>& ends,
                                   const char* localName, int64_t sizeKB, int deviceKind,
                                   IDownloadListener* listener, int transport, int saveAsAvi) override;
    int DownloadDeviceStreamByTime(const char* cameraId, int64_t begin, int64_t end, const char* localName,
                                   int64_t sizeKB, int deviceKind, IDownloadListener* listener, int transport,
                                   bool cutFiles, const char* text1, const char* text2,
                                   int saveAsAvi) override;
    int DownloadDeviceStreamByFile(const char* cameraId, const char* remoteName, int unused1, int unused2,
                                   const char* localName, int64_t sizeKB,
                                   const RWSdk::PlaybackSourceInfo* record, int deviceKind,
                                   IDownloadListener* listener, int saveAsAvi) override;
    int DownloadDeviceStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                   const char* localName, int64_t sizeKB, int deviceKind,
                                   IDownloadListener* listener, bool cutFiles, const char* text1,
                                   const char* text2, int saveAsAvi) override;
    int StopDownload(int downloadId, bool removeFile) override;
    int PauseDownload(int downloadId) override;
    int ContinueDownload(int downloadId) override;
    int StopAllDownload() override;
    int PauseAllDownload() override;
    int ContinueAllDownload() override;
    int ReDownload(int downloadId, IDownloadListener* listener, int queryId) override;
    int AddListen(IDownloadListener* listener, bool allDownloads) override;
    int DeleteListen(IDownloadListener* listener) override;
    int UnInit() override;
    DownloadInfoMap GetDownloadInfos() override;
    int DetachComponent() override;
    PlayBackCtrlDownloadMap GetDownloadInfoList() override;
    PlayBackCtrlDownloadMap GetDownloadInfoList2() override;
    DownloadInfoManager* GetDownloadInfoManager() override;
    int GetDownloadQueryId(int downloadId) override;
    int SetCountMarkedFiles(bool on) override;
    int SetCutFileSize(int mib) override;
    int NewDownloadId() override { return m_nNextId++; }

    // IPlaybackListener
    int OnStreamRunState(int result, int type, int playbackId, int session, IPlaybackListener* self) override;
    int OnCenterNextFilePlay(int playbackId, int session, int64_t begin, IPlaybackListener* owner) override;
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override
    {
        return 0;
    }
    int OnGeneralJsonTransNotify(int, int, IPlaybackListener*) override { return 0; }
    int OnPlaybackDataOver(int playbackId, IPlaybackListener* self) override;

    void OnTimer(int timerId) override;
    // The stream data callback handed to the playback component (user = the component).
    static int RealDataCallback(int session, int mediaType, const char* cameraId, int streamType,
                                const unsigned char* data, int length, void* user);

private:
    int OnData(int session, const unsigned char* data, int length);
    // The shared part of every start: the job is made, its file created, its stream opened by open.
    int Start(DownloadInfoPtr job, const std::function<int()>& open);
    DownloadInfoPtr NewJob(const char* localName, int64_t sizeKB, int deviceKind, IDownloadListener* listener,
                           int saveAsAvi);
    void AppendEnd(DownloadInfo& job);  // under the manager's mutex
    void PauseAllIfFull();
    CDownloadThread* WorkerOf(const DownloadInfo& job) { return m_workers[job.nSequence % kWorkers].get(); }
    static int64_t NowMs();

    std::atomic<IPlaybackComponent*> m_pPlayback{nullptr};
    // 0 is never an id: callers take a positive result for a started download.
    std::atomic<int> m_nNextId{1};
    std::atomic<int> m_nNextSequence{0};
    DownloadInfoManager m_manager;
    std::unique_ptr<CDownloadThread> m_workers[kWorkers];
    std::mutex m_listenerMutex;
    std::map<IDownloadListener*, bool> m_listeners;
    std::mutex m_mutex;       // the stopping flag; held by the data callback
    std::mutex m_startMutex;  // a start until its job has the stream's ids
    bool m_bStopping = true;
    wbl::DTimerMgr m_timers;
    int m_nTimer = -1;
    std::atomic<bool> m_bCountMarked{false};
    std::atomic<bool> m_bLastCutFiles{false};
};

// The component and its forwarding operator are one class.
using CDownloadOperator = CDownload;

}  // namespace GXM

#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "client/media/CPlaybackMessageQueue.h"
#include "client/media/IPlaybackComponent.h"

namespace GXM {

// The playback component.
class CPlayback : public IPlaybackComponent {
public:
    CPlayback();
    ~CPlayback() override;
    CPlayback(const CPlayback&) = delete;
    CPlayback& operator=(const CPlayback&) = delete;

    int Init(RWSdk::IRWSDKEntity* entity, void* unused, int downloadMode) override;
    int SetReGetStreamTime(int ms) override;
    int SetDefaultMediaTran(int protocol) override;
    int GetStreamByTime(int kind, const char* cameraId, int64_t beginMs, int64_t endMs,
                        RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner, int queryId,
                        int transport, uint8_t reverse) override;
    int GetCenterStreamByTime(const char* cameraId, int64_t begin, int64_t end, int playMode,
                              RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner,
                              int queryId, int recordType, uint8_t reverse) override;
    int GetCenterStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                              RWSdk::fMediaDataCallBack callback, void* user,
                              IPlaybackListener* owner) override;
    int GetDeviceStreamByTime(const char* cameraId, int64_t begin, int64_t end, int recordType,
                              RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner,
                              int flag, int transport) override;
    int GetDeviceStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                              RWSdk::fMediaDataCallBack callback, void* user,
                              IPlaybackListener* owner) override;
    int SeekStreamPos(int playbackId, int64_t begin, int64_t end, int kind) override;
    int PauseStream(int playbackId) override;
    int ContinueStream(int playbackId, float speed) override;
    int SetPlaybackSpeed(int playbackId, float speed) override;
    int CloseStream(int playbackId) override;
    int AddListen(IPlaybackListener* listener, bool allStreams) override;
    int DeleteListen(IPlaybackListener* listener) override;
    int GetRunStatus() override;
    int UnInit() override;
    int DetachComponent() override;
    int StopPlayback(int session) override;
    int ClearCenterPlaySeriesFiles(int queryId) override;
    int SetCenterSeriesPlayFiles(const QueryRecFileSet_t* set) override;
    int OperatorTagInfo(const RWSdk::TagInfo& tag, int operation) override;
    bool IsPlaybackOpen(int playbackId) override;
    SeriesMap GetSeriesPlayInfos() override;
    int ClearRecordTypes() override;
    int OperatorLockRecord(const RecordLockOperation& operation) override;
    int DelRecordPlayback(int ssId, const char* diskId, int handle, const char* fileName) override;
    int SetPlayMarkedFiles(bool on) override;
    int SetDeviceStreamType(int type) override;

    // The series step at the end of a session's data (worker thread).
    int OnPlayBackDataOver(int session, int mode);
    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* message, void* user);

private:
    int Checks(const char* cameraId, RWSdk::fMediaDataCallBack callback);
    int StartByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo& record,
                    RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner, int kind);
    bool Accepts(int filter, const RWSdk::RecordQueryItem& item);
    static RWSdk::PlaybackSourceInfo RecordOf(const RWSdk::RecordQueryItem& item, int playMode);
    int PostOver(int session, int playbackId, int kind);

    std::atomic<RWSdk::IRWSDKGeneral*> m_pGeneral{nullptr};
    std::atomic<RWSdk::IRWSDKPlayback*> m_pPlayback{nullptr};
    int m_nDownloadMode = 0;
    int m_nReGetMs = 5000;
    int m_nMediaTran = 0;
    CPlaybackMessageQueue m_queue;
    std::recursive_mutex m_mutex;  // the series map and the record-type map
    std::mutex m_startMutex;       // a start call until its entry is in the table
    SeriesMap m_series;
    std::map<std::string, int> m_recordTypes;
    bool m_bPlayMarked = false;
    int m_nDeviceStreamType = 2;
};

}  // namespace GXM

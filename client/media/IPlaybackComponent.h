#pragma once

#include <cstdint>

#include "Src/msg/StartPbByFileMsg.h"
#include "client/media/PlaybackTypes.h"
#include "client/media/QueryTypes.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class IRWSDKPlayback;
}  // namespace RWSdk

namespace GXM {

namespace PlaybackResult {
// A required argument, object or facade is missing, or a post failed.
constexpr int kMissing = -7001;
// An argument or kind the call does not handle.
constexpr int kBadArgument = -7002;
// The playback facade cannot be obtained.
constexpr int kNoFacade = -7003;
// The playback id, session, series or file named is not there.
constexpr int kNotFound = -7004;
// No centre record file to play.
constexpr int kNoCentreRecordFile = -7301;
}  // namespace PlaybackResult

// Record playback through the SDK's playback facade: streams of a device's
// or the centre's recordings by time or by file, their controls, series play
// over the record files of a query, tag and lock operations. Answers reach
// the IPlaybackListeners on the component's worker thread. Ids are playback
// ids (stable across the sessions of a series); times are seconds unless
// named otherwise.
class IPlaybackComponent {
public:
    virtual ~IPlaybackComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity, void* unused, int downloadMode) = 0;
    virtual int SetReGetStreamTime(int ms) = 0;
    virtual int SetDefaultMediaTran(int protocol) = 0;
    virtual int GetStreamByTime(int kind, const char* cameraId, int64_t beginMs, int64_t endMs,
                                RWSdk::fMediaDataCallBack callback, void* user, IPlaybackListener* owner,
                                int queryId, int transport, uint8_t reverse) = 0;
    virtual int GetCenterStreamByTime(const char* cameraId, int64_t begin, int64_t end, int playMode,
                                      RWSdk::fMediaDataCallBack callback, void* user,
                                      IPlaybackListener* owner, int queryId, int recordType,
                                      uint8_t reverse) = 0;
    virtual int GetCenterStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                      RWSdk::fMediaDataCallBack callback, void* user,
                                      IPlaybackListener* owner) = 0;
    virtual int GetDeviceStreamByTime(const char* cameraId, int64_t begin, int64_t end, int recordType,
                                      RWSdk::fMediaDataCallBack callback, void* user,
                                      IPlaybackListener* owner, int flag, int transport) = 0;
    virtual int GetDeviceStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                      RWSdk::fMediaDataCallBack callback, void* user,
                                      IPlaybackListener* owner) = 0;
    virtual int SeekStreamPos(int playbackId, int64_t begin, int64_t end, int kind) = 0;
    virtual int PauseStream(int playbackId) = 0;
    virtual int ContinueStream(int playbackId, float speed) = 0;
    virtual int SetPlaybackSpeed(int playbackId, float speed) = 0;
    virtual int CloseStream(int playbackId) = 0;
    virtual int AddListen(IPlaybackListener* listener, bool allStreams) = 0;
    virtual int DeleteListen(IPlaybackListener* listener) = 0;
    virtual int GetRunStatus() = 0;
    virtual int UnInit() = 0;
    virtual int DetachComponent() = 0;
    virtual int StopPlayback(int session) = 0;
    virtual int ClearCenterPlaySeriesFiles(int queryId) = 0;
    virtual int SetCenterSeriesPlayFiles(const QueryRecFileSet_t* set) = 0;
    virtual int OperatorTagInfo(const RWSdk::TagInfo& tag, int operation) = 0;
    virtual bool IsPlaybackOpen(int playbackId) = 0;
    virtual SeriesMap GetSeriesPlayInfos() = 0;
    virtual int ClearRecordTypes() = 0;
    virtual int OperatorLockRecord(const RecordLockOperation& operation) = 0;
    virtual int DelRecordPlayback(int ssId, const char* diskId, int handle, const char* fileName) = 0;
    virtual int SetPlayMarkedFiles(bool on) = 0;
    virtual int SetDeviceStreamType(int type) = 0;
};

}  // namespace GXM

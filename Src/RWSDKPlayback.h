#pragma once

#include "Src/IRWSDKPlayback.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKPlayback : public RWSDKFuncBaseImp<IRWSDKPlayback> {
public:
    explicit RWSDKPlayback(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_PLAYBACK; }

    int QueryRecord(const char* cameraId, int source, int recordType, int64_t beginTime, int64_t endTime,
                    int directId, int streamType, const char* alarmId, char extended,
                    const std::vector<int32_t>& recordTypes) override;
    int QueryDateHasRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                           int64_t endTime) override;
    int StartPlaybackByFile(const char* cameraId, const PlaybackSourceInfo* record, int value1,
                            int value2) override;
    int StartPlaybackByFile(const char* cameraId, const PlaybackSourceInfo* record,
                            fMediaDataCallBack callback, void* userData, int directId, int immediate,
                            char reverse) override;
    int StartPlaybackByFileEx(const char* cameraId, const PlaybackSourceInfoEx* record) override;
    int StartPlaybackByTime(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                            int playType, fMediaDataCallBack callback, void* userData, int directId,
                            int streamType, const char* urlSuffix, int immediate, char reverse,
                            char playbackRight) override;
    int StartPlaybackByTimeEx(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                              int playType, const char* destAddr, unsigned short destPort,
                              const char* urlSuffix, int streamType, int transport, float value) override;
    int StopPlayback(int sessionId, int sequence) override;
    int StopPlayback(int sessionId) override;
    int PausePlayback(int sessionId, int playType) override;
    int ResumePlayback(int sessionId, float speed, int playType) override;
    int SeekPlayback(int sessionId, int64_t seekBegin, int64_t seekEnd) override;
    int SetSpeedPlayback(int sessionId, float speed, int playType) override;
    int QueryAlarmRecord(const char* alarmId) override;
    int QueryTagInfo(const char* cameraId, int64_t beginTime, int64_t endTime, int source, int owner,
                     const char* subject) override;
    int OperatorTagInfo(TagInfo tag, int operation) override;
    int OperatorTagImage(int operation, const char* remoteName, const char* localPath) override;
    int OptionPlayback(int sessionId) override;
    int QueryFirstRecord(const char* channelId) override;
    int DeleteRecord(int ssId, const char* diskId, int handle, const char* fileName) override;
    int GetPbByTimeUrl(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                       int directId) override;
    int ClosePbByTimeUrl(int cmsSession) override;

private:
    // The fields a file playback takes from its record file.
    static void FillFromRecord(StartPbByFileMsg& p, const char* cameraId, const PlaybackSourceInfo& record);
};

}  // namespace RWSdk

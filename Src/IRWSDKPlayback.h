#pragma once

#include <cstdint>
#include <vector>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "Src/msg/StartPbByFileMsg.h"

namespace RWSdk {

// Facade of function module 4: record queries and tags, playback and
// download by file and by time and their controls. A playback is named by
// the sequence number of its start until media transit answers, then by the
// session id written into the start message.
class IRWSDKPlayback : public IRWSDKFuncBase {
public:
    virtual int QueryRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                            int64_t endTime, int directId, int streamType, const char* alarmId, char extended,
                            const std::vector<int32_t>& recordTypes) = 0;
    virtual int QueryDateHasRecord(const char* cameraId, int source, int recordType, int64_t beginTime,
                                   int64_t endTime) = 0;
    // Builds the request and sends nothing; 0.
    virtual int StartPlaybackByFile(const char* cameraId, const PlaybackSourceInfo* record, int value1,
                                    int value2) = 0;
    virtual int StartPlaybackByFile(const char* cameraId, const PlaybackSourceInfo* record,
                                    fMediaDataCallBack callback, void* userData, int directId, int immediate,
                                    char reverse) = 0;
    virtual int StartPlaybackByFileEx(const char* cameraId, const PlaybackSourceInfoEx* record) = 0;
    virtual int StartPlaybackByTime(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                    int playType, fMediaDataCallBack callback, void* userData, int directId,
                                    int streamType, const char* urlSuffix, int immediate, char reverse,
                                    char playbackRight) = 0;
    virtual int StartPlaybackByTimeEx(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                                      int playType, const char* destAddr, unsigned short destPort,
                                      const char* urlSuffix, int streamType, int transport, float value) = 0;
    // Under the start's sequence number; 0 or -1.
    virtual int StopPlayback(int sessionId, int sequence) = 0;
    virtual int StopPlayback(int sessionId) = 0;
    virtual int PausePlayback(int sessionId, int playType) = 0;
    virtual int ResumePlayback(int sessionId, float speed, int playType) = 0;
    virtual int SeekPlayback(int sessionId, int64_t seekBegin, int64_t seekEnd) = 0;
    virtual int SetSpeedPlayback(int sessionId, float speed, int playType) = 0;
    virtual int QueryAlarmRecord(const char* alarmId) = 0;
    virtual int QueryTagInfo(const char* cameraId, int64_t beginTime, int64_t endTime, int source, int owner,
                             const char* subject) = 0;
    virtual int OperatorTagInfo(TagInfo tag, int operation) = 0;
    // operation: rwsdk_ftp_op_e.
    virtual int OperatorTagImage(int operation, const char* remoteName, const char* localPath) = 0;
    virtual int OptionPlayback(int sessionId) = 0;
    virtual int QueryFirstRecord(const char* channelId) = 0;
    virtual int DeleteRecord(int ssId, const char* diskId, int handle, const char* fileName) = 0;
    virtual int GetPbByTimeUrl(const char* cameraId, int source, int64_t beginTime, int64_t endTime,
                               int directId) = 0;
    virtual int ClosePbByTimeUrl(int cmsSession) = 0;
};

}  // namespace RWSdk

#pragma once

#include <cstdint>
#include <string>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/TalkMsg.h"

namespace RWSdk {

// The SDK's audio sender handed out by GetSendAudioFunc: sends the caller's
// audio on every running talk session of the module held in the cell; does
// nothing (-1) when the cell holds none.
typedef int (*fSendAudioData)(const unsigned char* data, int length, void** cell);

// Facade of function module 5: voice talk with a device or a channel and
// broadcast. A talk's session id is the sequence number of its start; its
// audio reaches the data callback with media kind 3.
class IRWSDKTalk : public IRWSDKFuncBase {
public:
    // talkType: rwsdk_talk_type_e.
    virtual int StartTalk(const char* id, int talkType, int audioType, int audioBits, int sampleRate,
                          int transportType, fMediaDataCallBack callback, void* userData,
                          uint8_t broadcastOpt1, uint8_t broadcastOpt2) = 0;
    // Stops under the caller's own sequence number; 0 or -1.
    virtual int StopTalkWithSeq(const char* id, int sequence, int sessionId, int spare) = 0;
    virtual int StopTalk(const char* id, int talkType, int sessionId) = 0;
    virtual int PauseTalk(int sessionId) = 0;
    virtual int ResumeTalk(int sessionId) = 0;
    // Fills in the audio sender and the module it needs; 0.
    virtual int GetSendAudioFunc(fSendAudioData* func, void** cell) = 0;
    // operation: rwsdk_ftp_op_e.
    virtual int OperTalkFile(int operation, const char* localPath, const char* remotePath) = 0;
    virtual int SaveTalkFileInfo(TalkRecord record) = 0;
    virtual int QueryTalkFileInfo(int64_t startTime, int64_t endTime, const std::string& channelId,
                                  const std::string& alarmId) = 0;
};

}  // namespace RWSdk

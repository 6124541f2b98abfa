#pragma once

#include "Src/IRWSDKTalk.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKTalk : public RWSDKFuncBaseImp<IRWSDKTalk> {
public:
    explicit RWSDKTalk(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_TALK; }

    int StartTalk(const char* id, int talkType, int audioType, int audioBits, int sampleRate,
                  int transportType, fMediaDataCallBack callback, void* userData, uint8_t broadcastOpt1,
                  uint8_t broadcastOpt2) override;
    int StopTalkWithSeq(const char* id, int sequence, int sessionId, int spare) override;
    int StopTalk(const char* id, int talkType, int sessionId) override;
    int PauseTalk(int sessionId) override;
    int ResumeTalk(int sessionId) override;
    int GetSendAudioFunc(fSendAudioData* func, void** cell) override;
    int OperTalkFile(int operation, const char* localPath, const char* remotePath) override;
    int SaveTalkFileInfo(TalkRecord record) override;
    int QueryTalkFileInfo(int64_t startTime, int64_t endTime, const std::string& channelId,
                          const std::string& alarmId) override;

    // The audio sender of GetSendAudioFunc.
    static int SendAudio(const unsigned char* data, int length, void** cell);

private:
    // Sets the talk session's play state, then posts the session request:
    // under a new sequence number, returned (or -1); or under the given one,
    // and then 0 (or -1).
    template <class T>
    int SessionRequest(int typeId, int sessionId, int state, unsigned gates, const int* sequence);
};

}  // namespace RWSdk

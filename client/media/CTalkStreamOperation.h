#pragma once

#include <memory>

#include "client/media/ITalkStreamComponent.h"

namespace GXM {

class CTalkStream;

// The talk component: forwards every operation to its worker.
class CTalkStreamOperation : public ITalkStreamComponent {
public:
    CTalkStreamOperation();
    ~CTalkStreamOperation() override;
    CTalkStreamOperation(const CTalkStreamOperation&) = delete;
    CTalkStreamOperation& operator=(const CTalkStreamOperation&) = delete;

    int Init(RWSdk::IRWSDKEntity* entity) override;
    int SetReGetStreamTime(int ms) override;
    int SetDefaultMediaTran(int protocol, int audioType, int bitsPerSample, int samplesPerSecond) override;
    int GetDefaultMediaTran(int* audioType, int* bitsPerSample, int* samplesPerSecond) override;
    int SetAutoAdjust(uint8_t flag) override;
    int GetAutoAdjust(uint8_t* flag) override;
    int StartTalk(const char* cameraId, int talkType, RWSdk::fMediaDataCallBack audioCallback, void* user,
                  int callbackState) override;
    int StopTalk(const char* cameraId, int talkType) override;
    int AddListen(ITalkStreamListener* listener, int callbackState) override;
    int DeleteListen(ITalkStreamListener* listener, int callbackState) override;
    int RunStatus() override;
    int PauseTalk(int session) override;
    int ResumeTalk(int session) override;
    std::string GetTalkCamID() override;
    RWSdk::fMediaDataCallBack GetSdkAudioCallback() override;
    void* GetSdkAudioUser() override;
    int AddBroadCastCam(const char* cameraId, int talkType) override;
    int DelBroadCastCam(const char* cameraId) override;
    int ClearBroadCastCam() override;
    int StartBroadCast(RWSdk::fMediaDataCallBack audioCallback, void* user, int callbackState) override;
    int StopBroadCast() override;
    int DetachComponent() override;
    int StartDevToDevTalk(const char* talkDev, const char* localDev, int* localSession, int* talkSession,
                          int callbackState) override;
    int StopDevToDevTalk(const char* talkDev, const char* localDev) override;
    int SetClientComponent(IClientInitComponent* component) override;
    int UploadTalklog(int result, int talkType, int audioType, int64_t startTime, int64_t endTime,
                      const char* cameraId, const char* message) override;
    int SetTalkOrBroadCastModule(uint8_t flag) override;
    int GetTalkOrBroadCastModule(uint8_t* flag) override;

private:
    std::unique_ptr<CTalkStream> m_worker;
};

}  // namespace GXM

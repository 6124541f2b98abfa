#pragma once

#include <memory>

#include "client/media/IRenderComponent.h"

namespace GXM {

class RenderImp;

// The render component: forwards every call to its module while it exists.
class Render : public IRenderComponent {
public:
    Render();
    ~Render() override;
    Render(const Render&) = delete;
    Render& operator=(const Render&) = delete;

    bool Init() override;
    void UnInit() override;
    MediaDataCallBack GetDataCallback() override;
    int Stop() override;
    // The module, for the data callback; null before Init.
    std::shared_ptr<RenderImp> Imp() const;

    int AddSoundListener(IRenderSoundListener* listener) override;
    int RemoveSoundListener(IRenderSoundListener* listener) override;
    int OpenPortAndBind(int providerType, PlayWnd wnd, int session, int* port, bool rawInput) override;
    int OpenPort(int providerType, PlayWnd wnd, int* port, bool rawInput) override;
    int OpenTalkPort(int providerType, int* port, bool recordTalk, FILE* receivedFile,
                     FILE* sentFile) override;
    int SetPlayWnd(int port, PlayWnd wnd) override;
    int ClosePort(int port, bool keepSession) override;
    int ChangeSession(int oldSession, int newSession) override;
    int BindSession(int port, int session) override;
    int GetPortBySession(int session, int* port) override;
    int AddMsgListener(RenderMsgCallBack fn, void* user) override;
    int RemoveMsgListener(RenderMsgCallBack fn, void* user) override;
    int GetPictureSize(int port, int* width, int* height) override;
    int GetPicBuf(int port, uint8_t* buffer, int bufferSize, int* length, int format) override;
    int RequestLastFrame(int port, uint8_t* buffer, int bufferSize, int* length, int format) override;
    int SetDisplayRegion(int port, const ZEPRECT* rect, PlayWnd wnd, bool enable) override;
    int Fast(int port) override;
    int Slow(int port) override;
    int Resume(int port) override;
    int Play(int port) override;
    int Pause(int port) override;
    int Stop(int port) override;
    int PlayOneByOne(int port) override;
    int PlayOneByOneBack(int port) override;
    int GetVolume(int port) override;
    int SetVolume(int port, int volume) override;
    int OpenSound(int port) override;
    int CloseSound(int port, bool closeTalkFiles) override;
    int OpenSoundShare(int port) override;
    int CloseSoundShare(int port) override;
    int64_t GetPlayedTime(int port) override;
    int64_t GetPlayTime(int port) override;
    int OpenFile(int port, const char* path) override;
    bool IsFileEnd(int port) override;
    float GetPlayPos(int port) override;
    int SetPlayPos(int port, float pos) override;
    int CloseFile(int port) override;
    int SetColor(int port, int brightness, int contrast, int saturation, int hue) override;
    int GetColor(int port, int* brightness, int* contrast, int* saturation, int* hue) override;
    int SetDelayTime(int port, int ms) override;
    int SetFrameRateValue(int port, int value) override;
    int SetSmoothDelayTime(int port, int ms) override;
    int SetDelayLevel(int port, int level, int ms) override;
    int SetDefaultDelay(int minMs, int maxMs) override;
    int SetDisplayBufCount(int streamFrames, int fileFrames) override;
    int QueryPlayInfoType2(int port, int* value) override;
    int QueryPlayInfoType4(int port, int* value) override;
    int ResetBuffer(int port) override;
    int GetBitRate(int port, double* kbps) override;
    int SetIVSCallBack(int port, RenderIVSCallBack fn, void* user) override;
    int AddDrawCallBack(int port, RenderDrawCallBack fn, void* user) override;
    int SetFileRefCallBack(int port, FileRefCallBack fn, void* user) override;
    int OpenAudioCapture(int port, int format, int bits, int sampleRate) override;
    int CloseAudioCapture(int port) override;
    int SetTalkDataCallBack(int port, TalkDataCallBack fn, void* user) override;
    int RefreshPlay(int port) override;
    int ClearFileEnd(int port) override;
    int GetSoundPort(int* port) override;
    PlayerAX* GetPlayer(int port) override;
    void SetPreRecordTime(int seconds) override;
    void StartTimeRecord(int port) override;
    void StopTimeRecord(int port, const char* path) override;
    // Seconds of data the port's running time record holds; -1 for an unknown port.
    int TimeRecordSpan(int port);
    int GetProviderType(int port) override;
    int SetDisplayBuf(int port, int frames) override;
    int StartFisheye(int port) override;
    int StopFisheye(int port) override;
    int FisheyeEptzUpdate(int port, int op, int x, int y) override;
    int SetFisheyeMode(int port, int mountType, int viewMode) override;
    int StartForward(int port, const char* peer, int peerPort, RenderMsgCallBack fn, void* user,
                     int framing) override;
    void StopForward(int port) override;
    int SendForwardSpeed(const char* peer, float speed, int port, RenderMsgCallBack fn, void* user) override;
    int SetDisplayRegionEx(int port, PlayWnd wnd, bool enable, const ZEPRECT* rect) override;
    int SetRenderFlag(bool on) override;
    int SetSoundOnOpen(int port, bool on) override;
    int SetPlayDirection(int port, bool backward) override;
    int SetFileEnd(int port) override;
    int EnableLargePicAdjustment(int port, bool on) override;
    int GetPreRecordTime(int port) override;

private:
    bool m_bInitialised = false;
    std::shared_ptr<RenderImp> m_pImp;
};

// Holds the application's one render component.
class CRenderInstance {
public:
    ~CRenderInstance();
    IRenderComponent* CreateRenderInstance();

private:
    Render* m_pRender = nullptr;
};

}  // namespace GXM

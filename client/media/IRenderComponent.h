#pragma once

#include <cstdint>
#include <cstdio>

#include "Src/RWSDKDefine.h"
#include "client/media/PlayerAX.h"
#include "client/media/RenderMsg.h"
#include "player/ZepTypes.h"

namespace GXM {

// The media data callback the SDK calls with each block of a stream opened with it:
// (session, media type, camera id, stream type, data, length, the render
// component); the camera id and stream type are not used.
using MediaDataCallBack = RWSdk::fMediaDataCallBack;

// The client's one owner of play ports: binds stream sessions to ports, feeds
// their players and runs the play-time controls. Codes: 0 success, 1 no
// module, 2 no free port, 3 player not created, 4 null window, 5 no such port,
// 6 session not bound or already bound, 7 port without session; player
// results pass through.
class IRenderComponent {
public:
    virtual ~IRenderComponent() = default;
    virtual bool Init() = 0;
    virtual void UnInit() = 0;
    virtual MediaDataCallBack GetDataCallback() = 0;
    // Stops the module.
    virtual int Stop() = 0;
    virtual int AddSoundListener(IRenderSoundListener* listener) = 0;
    virtual int RemoveSoundListener(IRenderSoundListener* listener) = 0;
    virtual int OpenPortAndBind(int providerType, PlayWnd wnd, int session, int* port, bool rawInput) = 0;
    virtual int OpenPort(int providerType, PlayWnd wnd, int* port, bool rawInput) = 0;
    virtual int OpenTalkPort(int providerType, int* port, bool recordTalk, FILE* receivedFile,
                             FILE* sentFile) = 0;
    virtual int SetPlayWnd(int port, PlayWnd wnd) = 0;
    virtual int ClosePort(int port, bool keepSession) = 0;
    virtual int ChangeSession(int oldSession, int newSession) = 0;
    virtual int BindSession(int port, int session) = 0;
    virtual int GetPortBySession(int session, int* port) = 0;
    virtual int AddMsgListener(RenderMsgCallBack fn, void* user) = 0;
    virtual int RemoveMsgListener(RenderMsgCallBack fn, void* user) = 0;
    virtual int GetPictureSize(int port, int* width, int* height) = 0;
    virtual int GetPicBuf(int port, uint8_t* buffer, int bufferSize, int* length, int format) = 0;
    // The port's last decoded picture (ZEP_PIC_JPEG or ZEP_PIC_BMP), put into buffer before the call
    // returns, so the port may close at once; its answer, a GetPicBufMsg of kind kAnswer with this
    // request number, reaches the message listeners later. The request number, or negative: -1 no
    // module, -5 no such port, -8 no picture or one larger than the buffer. *length gets its size.
    virtual int RequestLastFrame(int port, uint8_t* buffer, int bufferSize, int* length, int format) = 0;
    virtual int SetDisplayRegion(int port, const ZEPRECT* rect, PlayWnd wnd, bool enable) = 0;
    virtual int Fast(int port) = 0;
    virtual int Slow(int port) = 0;
    virtual int Resume(int port) = 0;
    virtual int Play(int port) = 0;
    virtual int Pause(int port) = 0;
    virtual int Stop(int port) = 0;
    virtual int PlayOneByOne(int port) = 0;
    virtual int PlayOneByOneBack(int port) = 0;
    virtual int GetVolume(int port) = 0;
    virtual int SetVolume(int port, int volume) = 0;
    virtual int OpenSound(int port) = 0;
    virtual int CloseSound(int port, bool closeTalkFiles) = 0;
    virtual int OpenSoundShare(int port) = 0;
    virtual int CloseSoundShare(int port) = 0;
    virtual int64_t GetPlayedTime(int port) = 0;
    virtual int64_t GetPlayTime(int port) = 0;
    virtual int OpenFile(int port, const char* path) = 0;
    virtual bool IsFileEnd(int port) = 0;
    virtual float GetPlayPos(int port) = 0;
    virtual int SetPlayPos(int port, float pos) = 0;
    virtual int CloseFile(int port) = 0;
    virtual int SetColor(int port, int brightness, int contrast, int saturation, int hue) = 0;
    virtual int GetColor(int port, int* brightness, int* contrast, int* saturation, int* hue) = 0;
    virtual int SetDelayTime(int port, int ms) = 0;
    // The frames per second the port's player takes until its stream names its own rate;
    // non-zero for an unknown port or a value outside 1 to 100.
    virtual int SetFrameRateValue(int port, int value) = 0;
    virtual int SetSmoothDelayTime(int port, int ms) = 0;
    virtual int SetDelayLevel(int port, int level, int ms) = 0;
    virtual int SetDefaultDelay(int minMs, int maxMs) = 0;
    virtual int SetDisplayBufCount(int streamFrames, int fileFrames) = 0;
    virtual int QueryPlayInfoType2(int port, int* value) = 0;
    virtual int QueryPlayInfoType4(int port, int* value) = 0;
    virtual int ResetBuffer(int port) = 0;
    virtual int GetBitRate(int port, double* kbps) = 0;
    virtual int SetIVSCallBack(int port, RenderIVSCallBack fn, void* user) = 0;
    virtual int AddDrawCallBack(int port, RenderDrawCallBack fn, void* user) = 0;
    virtual int SetFileRefCallBack(int port, FileRefCallBack fn, void* user) = 0;
    virtual int OpenAudioCapture(int port, int format, int bits, int sampleRate) = 0;
    virtual int CloseAudioCapture(int port) = 0;
    virtual int SetTalkDataCallBack(int port, TalkDataCallBack fn, void* user) = 0;
    virtual int RefreshPlay(int port) = 0;
    virtual int ClearFileEnd(int port) = 0;
    virtual int GetSoundPort(int* port) = 0;
    virtual PlayerAX* GetPlayer(int port) = 0;
    virtual void SetPreRecordTime(int seconds) = 0;
    virtual void StartTimeRecord(int port) = 0;
    virtual void StopTimeRecord(int port, const char* path) = 0;
    virtual int GetProviderType(int port) = 0;
    virtual int SetDisplayBuf(int port, int frames) = 0;
    virtual int StartFisheye(int port) = 0;
    virtual int StopFisheye(int port) = 0;
    virtual int FisheyeEptzUpdate(int port, int op, int x, int y) = 0;
    virtual int SetFisheyeMode(int port, int mountType, int viewMode) = 0;
    virtual int StartForward(int port, const char* peer, int peerPort, RenderMsgCallBack fn, void* user,
                             int framing) = 0;
    virtual void StopForward(int port) = 0;
    virtual int SendForwardSpeed(const char* peer, float speed, int port, RenderMsgCallBack fn,
                                 void* user) = 0;
    virtual int SetDisplayRegionEx(int port, PlayWnd wnd, bool enable, const ZEPRECT* rect) = 0;
    virtual int SetRenderFlag(bool on) = 0;
    virtual int SetSoundOnOpen(int port, bool on) = 0;
    virtual int SetPlayDirection(int port, bool backward) = 0;
    virtual int SetFileEnd(int port) = 0;
    virtual int EnableLargePicAdjustment(int port, bool on) = 0;
    virtual int GetPreRecordTime(int port) = 0;
};

}  // namespace GXM

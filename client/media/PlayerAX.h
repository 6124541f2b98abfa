#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/media/PlayerBase.h"
#include "client/media/TalkDataHandler.h"
#include "player/ZepPlayer.h"
#include "player/ZepSoundOut.h"

struct AmrEncContext;

namespace GXM {

using RenderDrawCallBack = void (*)(long port, ZepDrawContext* dc, void* user);
using RenderIVSCallBack = ZepIVSCallBack;
using FileRefCallBack = void (*)(unsigned long port, void* user);

// The player of one play port: one library instance, its open rules, draw
// callbacks, display regions, the pre-record buffer and talk capture.
// Called under the render module's lock, except the library's callbacks.
class PlayerAX : public PlayerBase {
public:
    enum { kStreamBufferBytes = 2097152, kFileBufferBytes = 5242880, kMaxTimeRecordEntries = 4000 };

    PlayerAX(int port, int providerType);
    ~PlayerAX() override;
    PlayerAX(const PlayerAX&) = delete;
    PlayerAX& operator=(const PlayerAX&) = delete;

    int SetPlayWnd(PlayWnd wnd) override;
    bool Open(bool streamMode, const uint8_t* header, int headerLength);
    bool Close();
    // Refused bytes are not sent again: the player drops what follows them to
    // the next key frame. Each run of refusals is logged once, when it ends.
    bool InputData(const uint8_t* data, int length);
    // One whole picture the stream parser has cut, refused as InputData's
    // bytes are; the decoder gets it without waiting for the next one. The
    // open stream keeps the kind it was fed first.
    bool InputPicture(const uint8_t* data, int length, const ZepPictureInfo& info);
    // What refused input cost the open stream; false when none is open.
    bool InputGaps(ZepInputGaps* gaps);
    int GetPictureSize(int* width, int* height);
    int GetPic(uint8_t* buffer, int size, unsigned* outSize, int format);
    int Play();
    int Fast();
    int Slow();
    int Pause(bool pause);
    int Stop();
    int PlayOneByOne();
    int PlayOneByOneBack();
    int GetVolume();
    int SetVolume(int volume);
    int OpenSound();
    int CloseSound(bool closeTalkFile);
    // A device's talk audio as the media transit hands it on, without a frame
    // header: decoded in the talk's format (the one capture was opened with)
    // and played while the port's sound is on. -1 for a format with no decoder.
    int InputTalkAudio(const uint8_t* data, int length);
    int OpenSoundShare();
    int CloseSoundShare();
    int64_t GetPlayedTime();
    int64_t GetPlayTime();
    int OpenFile(const char* path);
    float GetPlayPos();
    int SetPlayPos(float pos);
    int CloseFile();
    int GetRealFrameBitRate(double* kbps);
    int GetSourceBufferRemain();
    int GetBufferValue(int kind);
    int SetColor(int brightness, int contrast, int saturation, int hue);
    int GetColor(int* brightness, int* contrast, int* saturation, int* hue);
    int SetDelayTime(int minMs, int maxMs);
    int SetDelayType(int type);
    int SetDelayLevel(int level, int ms);
    int SetRawInput(bool raw);
    int QueryPlayInfoType2(int* value);
    int QueryPlayInfoType4(int* value);
    int ResetBuffer();
    int AddDrawCallBack(RenderDrawCallBack fn, void* user);
    int SetIVSCallBack(RenderIVSCallBack fn, void* user);
    int SetDisplayRegion(const ZEPRECT* rect, PlayWnd wnd, bool enable);
    int SetDisplayRegionEx(PlayWnd wnd, bool enable, const ZEPRECT* rect);
    int OpenAudioCapture(int format, int bits, int sampleRate, int frameLength);
    // Joins the capture thread; called without the render module's lock.
    int CloseAudioCapture();
    // Set once and kept until the player goes.
    bool HasEngine() const { return m_pPlayer != nullptr; }
    int RefreshPlay();
    int SetTalkDataCallBack(TalkDataCallBack fn, void* user);
    int SetFileRefCallBack(FileRefCallBack fn, void* user);
    void SetPreRecordTime(int seconds) { m_nPreRecordTime = seconds; }
    int GetPreRecordTime() const { return m_nPreRecordTime; }
    void SetFrameRate(int rate) { m_nFrameRate = rate; }
    int FrameRate() const { return m_nFrameRate; }
    // bStart: a recording may begin with this data (a key frame; for a stream without video, any).
    // Nothing is kept before such data, and the oldest data goes up to the next of it.
    int AddTimeRecordData(const uint8_t* data, int length, uint32_t seconds, bool bStart = true);
    void StartTimeRecord() { m_bTimeRecord = true; }
    void StopTimeRecord(const char* path);
    void SetFileHead(const uint8_t* data, int length);
    int GetProviderType();
    int SetDisplayBuf(int frames);
    int StartFisheye();
    int StopFisheye();
    int FisheyeEptzUpdate(int op, int x, int y);
    int SetFisheyeParams(int centreX, int centreY, int radius, int mode);
    void SetSoundOnOpen(bool on) { m_bSoundOnOpen = on; }
    int SetPlayDirection(int direction);
    int EnableLargePicAdjustment(bool on);
    bool SetFileEndCallBack();

    // The talk-record file for sent talk audio (not owned before the flag is set).
    void SetTalkRecord(bool on, FILE* file)
    {
        m_bTalkRecord = on;
        m_pTalkRecordFile = file;
    }

    // State of the render component's data path.
    int Port() const { return m_nPort; }
    int ProviderTypeSetting() const { return m_nProviderType; }
    void SetProviderTypeSetting(int type) { m_nProviderType = type; }
    bool NeedOpen() const { return m_bNeedOpen; }
    void ClearNeedOpen() { m_bNeedOpen = false; }
    bool IsRawInput() const { return m_bRawInput; }
    int OpenMode() const { return m_nOpenMode; }
    void SetOpenMode(int mode) { m_nOpenMode = mode; }
    int ParserHandle() const { return m_nParser; }
    void SetParserHandle(int handle) { m_nParser = handle; }
    bool FlowPaused() const { return m_bFlowPause; }
    void SetFlowPaused(bool paused) { m_bFlowPause = paused; }
    bool IsFileEnd() const { return m_bFileEnd; }
    void SetFileEnd(bool end) { m_bFileEnd = end; }
    bool EndNoticeSent() const { return m_bEndNoticeSent; }
    void SetEndNoticeSent(bool sent) { m_bEndNoticeSent = sent; }
    bool IsTimeRecording() const { return m_bTimeRecord; }
    // Set once the stream's data has carried video.
    void SetTimeRecordHasVideo() { m_bRecordVideo = true; }
    bool TimeRecordHasVideo() const { return m_bRecordVideo; }
    int MaxRtpLen() const { return m_nMaxRTPLen; }
    void SetMaxRtpLen(int length) { m_nMaxRTPLen = length; }
    size_t TimeRecordCount() const { return m_timeRecords.size(); }
    // The time of the newest recorded data, 0 when nothing is held.
    uint32_t NewestTimeRecordSecond() const
    {
        return m_timeRecords.empty() ? 0 : m_timeRecords.back().nSeconds;
    }
    // Seconds between the oldest and the newest recorded data.
    int TimeRecordSpan() const
    {
        return m_timeRecords.empty()
                   ? 0
                   : int(int64_t(m_timeRecords.back().nSeconds) - m_timeRecords.front().nSeconds);
    }
    bool HasInstance() const { return m_pPlayer != nullptr; }

private:
    struct TimeRecord {
        std::vector<uint8_t> bytes;
        uint32_t nSeconds;
        bool bStart;
    };

    static void OnDraw(long port, ZepDrawContext* dc, void* self);
    static void OnFileRef(unsigned long port, void* self);
    static void OnFileEnd(unsigned long port, void* self);
    static void OnCaptured(uint8_t* data, unsigned long length, void* self);
    void TalkCallBack(const uint8_t* data, int length);
    // The AMR encoder of the capture, mode 7 with DTX; -1 (logged) when it cannot be made.
    int OpenAmr();
    void CloseAmr();
    // Appends the AMR frames of a capture block to packet: 0, or the encoder's
    // failure (-13 for the codec's homing frame), when the block is dropped.
    int EncodeAmr(const uint8_t* data, int length, std::vector<uint8_t>& packet);
    // Into the talk-record file, and to the talk data callback through the worker.
    void SendTalkPacket(const std::vector<uint8_t>& packet);
    void RegisterCallbacks();
    void ApplyDelayLevel();
    void LogRefusedRun();
    static int ZeroOrFail(int result) { return result == 1 ? 0 : -1; }

    int m_nPort;
    int m_nProviderType;
    bool m_bNeedOpen = true;
    bool m_bFlowPause = false;
    std::atomic<bool> m_bFileEnd{false};
    bool m_bEndNoticeSent = false;
    int m_nMaxRTPLen = 102400;
    int m_nOpenMode = 0;
    int m_nParser = 0;
    bool m_bTimeRecord = false;
    bool m_bRecordVideo = false;
    bool m_bRawInput = false;
    int m_nDirection = 0;
    bool m_bTalkRecord = false;
    FILE* m_pTalkRecordFile = nullptr;
    int m_nLargePicAdjustment = 1;
    std::unique_ptr<CZepPlayer> m_pPlayer;
    RenderIVSCallBack m_fnIVS = nullptr;
    void* m_pIVSUser = nullptr;
    int m_nPreRecordTime = 15;
    int m_nFrameRate = 0;
    std::deque<TimeRecord> m_timeRecords;
    TalkDataCallBack m_fnTalk = nullptr;
    void* m_pTalkUser = nullptr;
    int m_nCaptureFormat = 0;
    int m_nBits = 16;
    int m_nSampleRate = 8000;
    int m_nCaptureFrameLength = 0;
    uint8_t m_nRateCode = 2;
    std::mutex m_talkMutex;
    // The sound of bare talk audio, opened at its first block while m_bTalkSoundOn.
    bool m_bTalkSoundOn = false;
    bool m_bTalkFormatLogged = false;
    zep::CSoundOut m_talkSound;
    std::vector<int16_t> m_talkPcm;
    AmrEncContext* m_pAmr = nullptr;  // the AMR capture's encoder, under the talk lock
    // Held while the capture is open: its packets go to the talk data worker.
    std::shared_ptr<TalkDataMsg::Sink> m_pTalkSink;
    std::string m_tempFile;
    bool m_bCallbacksRegistered = true;
    std::mutex m_drawMutex;
    std::map<void*, RenderDrawCallBack> m_draws;
    int m_nCustomMin = 1500;
    int m_nCustomMax = 3000;
    int m_nDelayLevel = 2;
    PlayWnd m_regions[4] = {0, 0, 0, 0};
    bool m_bSoundOnOpen = false;
    FileRefCallBack m_fnFileRef = nullptr;
    void* m_pFileRefUser = nullptr;
    std::vector<uint8_t> m_fileHead;
    // The run of refused input going on: blocks and bytes.
    int m_nRefusedBlocks = 0;
    int64_t m_nRefusedBytes = 0;
};

}  // namespace GXM

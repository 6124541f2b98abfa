#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "player/ZepFisheye.h"
#include "player/ZepPicture.h"
#include "player/ZepTypes.h"

namespace zaudio {
class CAudioCapture;
}

namespace zep {
class CSession;
}

// The player library: one instance per play port decodes a fed stream or a
// local file with FFmpeg and shows it in the video surface registered under
// its window handle. Every call returns at once (a stop waits a bounded
// time for its decoding thread); callbacks come on the player's threads,
// never under a lock of the player, and must not stop or close the player
// that calls them. Results: 1 success, 0 failure, unless a call says otherwise.
class CZepPlayer {
public:
    enum { kStreamMode = 0, kFileMode = 1 };

    CZepPlayer(long port, int providerType);
    virtual ~CZepPlayer();
    CZepPlayer(const CZepPlayer&) = delete;
    CZepPlayer& operator=(const CZepPlayer&) = delete;

    // 0 real-time stream, 1 a file's stream (paced by its time stamps, no jitter buffer).
    int setStreamOpenMode(int mode);
    // header: the stream's file header (may be null); bufferSize: the source buffer in bytes.
    int openStream(const uint8_t* header, int headerLength, int bufferSize);
    int closeStream();
    int openFile(const char* path);
    int closeFile();
    // Starts (or resumes at normal speed) decoding into wnd; 0 decodes without showing.
    int play(PlayWnd wnd);
    int stop();

    // Never waits: 0 when the source buffer has no room for all the bytes.
    int inputData(const uint8_t* data, int length);
    // As inputData, for a feeder that does not send refused bytes again: the
    // pictures after them are dropped up to the next key frame, never decoded
    // over the gap. A live stream also skips what waits before the gap.
    int inputDataOrDrop(const uint8_t* data, int length);
    // One whole picture of a live stream whose feeder has cut it already, as
    // inputDataOrDrop: the decoder gets it as soon as it is read, without
    // waiting for the next picture's start. An open stream takes either
    // pictures or bytes, whichever it was fed first.
    int inputPictureOrDrop(const uint8_t* data, int length, const ZepPictureInfo& info);
    // What the input refused this way cost the open stream; 0 when none is open.
    int getInputGaps(ZepInputGaps* gaps);
    // Bytes fed and not decoded yet.
    int getSourceBufferRemain();
    // 1 source bytes, 2 packets (always 0: packets are decoded as they are cut), 3 decoded
    // pictures waiting, 4 decoded sound blocks waiting; -1 for another kind.
    int getBufferValue(int kind);
    int ResetSourceBuffer();
    int ResetBuffer(int kind);

    int setFileEndCallBack(ZepFileEndCallBack fn, void* user);
    int setFileRefCallBack(ZepFileRefCallBack fn, void* user);
    int registerDrawFun(ZepDrawCallBack fn, void* user);
    int setIVSCallBack(ZepIVSCallBack fn, void* user);
    int SetDecCallBackEx(ZepDecCallBack fn, void* user);

    // type 1: AVI.
    int startRecord(const char* path, int type);
    int stopRecord();

    // Microphone: blocks of exactly frameLength bytes of mono PCM.
    int OpenAudioRecord(ZepAudioRecordCallBack fn, int bitsPerSample, int sampleRate, int frameLength,
                        int frameLength2, void* user);
    int CloseAudioRecord();

    // The picture on screen at its own size; fails (0) when it does not fit in size bytes.
    int getPic(uint8_t* buffer, int size, unsigned* outSize, tZepPicFormats format);
    int getPictureSize(long* width, long* height);
    // Non-zero on success. 1: six ints (year, month, day, hour, minute, second) of the
    // picture on screen; 2: the frame rate (int); 4: the time stamp of the picture on screen in ms (int).
    int queryPlayInfo(int type, char* buffer, int size, int* outLength);

    int SetDelayTime(int minMs, int maxMs);
    int SetDisplayBuf(int frames);
    int Pause(bool pause);
    int fast();
    int slow();
    int playOneByOne();
    int playOneByOneBack();
    float getPlayPos();
    int setPlayPos(float pos);
    int64_t getPlayedTime();
    int getProviderType();
    int refreshPlay();
    int GetRealFrameBitRate(double* kbps);

    int openSound();
    int closeSound();
    int openSoundShare();
    int closeSoundShare();
    // The application's sound volume, 0 to 65535 (getVolume returns it).
    int getVolume();
    int setVolume(int volume);

    // Each value 0 to 128, 64 neutral.
    int setColor(int region, int brightness, int contrast, int saturation, int hue);
    int getColor(int region, int* brightness, int* contrast, int* saturation, int* hue);
    // Region 0: the part of the picture the main window shows; 1 to 3: further windows.
    int setDisplayRegion(int region, const ZEPRECT* rect, PlayWnd wnd, bool enable);
    int SetPlayDirection(bool backward);
    // On: large pictures are scaled with the fast filter; off: with the better one.
    int EnableLargePicAdjustment(bool on);
    // Decoding threads of every video stream opened from now on: 0 (the
    // default) chooses by picture size and the machine's cores, 1 to 16 that many.
    static void SetDecodeThreads(int threads);

    // The main window shows the view of the fish-eye mode (see CFisheye) while started.
    int StartFisheye();
    int StopFisheye();
    int SetFisheyeParams(const FISHEYEPARAM* params);
    int FisheyeEptzUpdate(const EPTZPARAM* params);

    // The open session (null when none): its presenter's clock is one a case can drive.
    std::shared_ptr<zep::CSession> Session() const;

private:
    static void OnCaptured(const uint8_t* data, unsigned long length, void* self);
    void ShowFisheyeChange();
    std::shared_ptr<zep::CSession> NewSession();
    void ApplySettings(zep::CSession& session);

    const long m_nPort;
    const int m_nProviderType;
    mutable std::mutex m_mutex;
    int m_nOpenMode = kStreamMode;
    std::shared_ptr<zep::CSession> m_pSession;

    PlayWnd m_wnd = 0;
    bool m_bPaused = false;
    double m_fSpeed = 1.0;
    bool m_bBackward = false;
    bool m_bFastScaling = true;
    int m_nMinDelay = 120;
    int m_nMaxDelay = 240;
    int m_nDisplayBuf = 15;
    zep::ColorSettings m_colors[4];
    struct Region {
        bool bEnabled = false;
        bool bHasRect = false;
        ZEPRECT rect{0, 0, 0, 0};
        PlayWnd wnd = 0;
    } m_regions[4];
    bool m_bSoundOpen = false;
    bool m_bSoundShared = false;

    ZepFileEndCallBack m_fnFileEnd = nullptr;
    void* m_pFileEndUser = nullptr;
    ZepFileRefCallBack m_fnFileRef = nullptr;
    void* m_pFileRefUser = nullptr;
    ZepDrawCallBack m_fnDraw = nullptr;
    void* m_pDrawUser = nullptr;
    ZepIVSCallBack m_fnIVS = nullptr;
    void* m_pIVSUser = nullptr;
    ZepDecCallBack m_fnDec = nullptr;
    void* m_pDecUser = nullptr;

    std::shared_ptr<zep::FisheyeState> m_pFisheye;

    std::unique_ptr<zaudio::CAudioCapture> m_pCapture;
    ZepAudioRecordCallBack m_fnCaptured = nullptr;
    void* m_pCapturedUser = nullptr;
};

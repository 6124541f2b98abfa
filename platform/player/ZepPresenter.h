#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepFisheye.h"
#include "player/ZepPicture.h"
#include "player/ZepSoundOut.h"
#include "player/ZepSource.h"
#include "player/ZepTypes.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace zep {

// Lets user callbacks run only while a player is open, and lets it close
// only once no callback runs.
class CCallbackGate {
public:
    bool Enter();
    void Leave();
    void Open();
    // Refuses new callbacks and waits for running ones. Not from inside a callback.
    void Close();

private:
    std::mutex m_mutex;
    std::condition_variable m_idle;
    bool m_bOpen = true;
    int m_nInside = 0;
};

// One decoded picture or block of sound on its way to the screen or the
// speaker, or the mark that the input has ended.
struct DecodedFrame {
    AVFrame* pFrame = nullptr;
    bool bVideo = true;
    bool bEnd = false;
    // A frame asked for by a step or a seek while paused: shown at once.
    bool bShowNow = false;
    // More input waited to be decoded when the frame was made.
    bool bMoreWaiting = false;
    // The input held more than the live delay's worth and the demuxer's read-ahead.
    bool bOverDelay = false;
    int64_t nPtsMs = 0;
    bool bHasClock = false;
    int32_t clock[6] = {0, 0, 0, 0, 0, 0};

    DecodedFrame() = default;
    ~DecodedFrame() { zff::FF().av_frame_free(&pFrame); }
    DecodedFrame(DecodedFrame&& o) noexcept;
    DecodedFrame& operator=(DecodedFrame&& o) noexcept;
    DecodedFrame(const DecodedFrame&) = delete;
    DecodedFrame& operator=(const DecodedFrame&) = delete;
};

// What is shown, where and when: the queue of decoded frames and the thread
// that presents each at its time (or at once where no window waits for it),
// scaled once for each target.
class CPresenter {
public:
    static constexpr int kRegions = 4;
    static constexpr int kMaxAudioQueued = 64;
    static constexpr int kHistory = 25;
    // Decoded pictures a paced live view queues: the next one due. The decoder
    // waits for room before it decodes the one after it (WaitForVideoRoom), so
    // a live view holds two whole decoded pictures, the one on screen and the
    // next; the jitter delay is held by the compressed input in front of the decoder.
    static constexpr int kLiveQueued = 1;

    using Clock = std::chrono::steady_clock;

    CPresenter(long port, CCallbackGate* gate);
    ~CPresenter();
    CPresenter(const CPresenter&) = delete;
    CPresenter& operator=(const CPresenter&) = delete;

    void Start();
    void Stop();
    // The clock frames are shown by (empty: the steady clock). With a clock the caller drives,
    // the presenter waits for ClockMoved rather than for a time; the next frame starts it.
    void SetClock(std::function<Clock::time_point()> now);
    void ClockMoved();
    // The presenting thread waits (for a frame, or for its time) and has seen every ClockMoved
    // and every frame pushed, and no producer waiting for room has room.
    bool IsIdle() const;
    // Producers that hold a video frame, or decoders about to decode one, and wait for room.
    int VideoProducersWaiting() const;

    // Waits for room in the queue; false (the frame dropped) once stopped or once the producer is
    // interrupted.
    bool Push(DecodedFrame&& frame, const IInterrupt* interrupt);
    // Waits until a decoded picture has room, before the producer decodes it: a decoder that
    // waits holds no finished picture, which would keep a third picture's buffer in its pool.
    // Counts as a producer waiting; false once stopped or interrupted.
    bool WaitForVideoRoom(const IInterrupt* interrupt);
    // Wakes a waiting Push so that it looks at its abort flag again.
    void WakeProducer();
    // Drops every queued frame and the end mark; the next frame starts the clock again.
    void Flush();
    void ClearVideo();
    void ClearAudio();
    int VideoQueued() const;
    int AudioQueued() const;

    void SetLive(bool live);
    void SetDelay(int minMs, int maxMs);
    void SetDisplayBuf(int frames);
    int MaxDelayMs() const;
    void SetWindow(PlayWnd wnd);
    PlayWnd Window() const;
    // Region 0 is the main window's part of the picture; 1 to 3 are further windows.
    int SetRegion(int region, const ZEPRECT* rect, PlayWnd wnd, bool enable);
    int SetColor(int region, const ColorSettings& color);
    int GetColor(int region, ColorSettings* color) const;
    void SetFastScaling(bool fast);
    void SetDrawCallBack(ZepDrawCallBack fn, void* user);
    void SetFileEndCallBack(ZepFileEndCallBack fn, void* user);
    // The main window shows the fish-eye view while the state says so.
    void SetFisheye(std::shared_ptr<FisheyeState> state);

    void SetPaused(bool paused);
    bool IsPaused() const;
    void SetSpeed(double speed);
    double Speed() const;
    void SetReverse(bool reverse);
    // Shows the next frame and stays paused.
    void StepForward();
    // Shows the frame before the one on screen from the frames kept while
    // stepping; -1 when none is kept.
    int StepBackInHistory();
    void Refresh();

    void OpenSound(bool exclusive);
    void CloseSound(bool exclusive);
    bool IsSoundOpen() const;

    // The picture on screen (a new reference, null when none; after a live view dropped pictures
    // to catch up, the newest it dropped), its time and its wall-clock time.
    AVFrame* CurrentFrame() const;
    int64_t CurrentPtsMs() const;
    bool CurrentClock(int32_t clock[6]) const;
    int64_t PresentedFrames() const;
    // Frames of a live view dropped to catch up with its delay.
    int64_t DroppedFrames() const;
    bool IsEnded() const;

private:
    struct Region {
        PlayWnd wnd = 0;
        bool bEnabled = false;
        bool bHasRect = false;
        ZEPRECT rect{0, 0, 0, 0};
        ColorSettings color;
    };

    void Run();
    bool IsPaced() const;
    // The video frames the queue takes now.
    int VideoRoom() const;
    // No room for another decoded picture: those queued and the one being drawn fill it, for
    // the one on screen is let go only once its successor is drawn.
    bool VideoFull() const;
    // Who waits for room: a producer holding a decoded picture, a decoder before it decodes
    // one, or a producer holding a block of sound.
    enum class EWaiter { kPicture, kDecoder, kSound };
    // Waits under the lock for room; false once stopped or interrupted.
    bool WaitForRoom(std::unique_lock<std::mutex>& lock, EWaiter waiter, const IInterrupt* interrupt);
    Clock::time_point DueTime(int64_t ptsMs) const;
    void Anchor(Clock::time_point wall, int64_t ptsMs);
    // A live head behind the largest delay by lag: true when it is to be dropped (a newer frame
    // waits), false when it is shown now. A lag that shrinks by less than a quarter of the catch-up
    // window over one window is the source's, and the clock starts again at the head, unless most
    // of the window's frames had newer input waiting behind them (a decoder slower than its input).
    bool CatchUp(Clock::time_point now, Clock::duration lag, bool newerWaiting, bool moreInput,
                 int64_t headPtsMs);
    // Drops a live view's head frame, under the lock. A dropped picture becomes the kept one
    // (what a snapshot or a redraw takes), newer by a frame or so than the picture on screen,
    // whose time stays the current time.
    void DropHead(std::deque<DecodedFrame>& queue, bool video);
    // True once the input has held a backlog for a whole catch-up window.
    bool Backlogged(Clock::time_point now, bool moreInput, bool overDelay);
    enum class EShow { kNew, kFromHistory, kAgain };
    // Shows a picture; called on the presenting thread without the lock.
    void ShowPicture(const AVFrame* frame, EShow how);
    void ShowInTarget(const AVFrame* frame, int region, std::array<Region, kRegions>& regions, bool fast);
    void KeepInHistory(const AVFrame* frame);

    const long m_nPort;
    CCallbackGate* m_pGate;

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::condition_variable m_room;
    std::thread m_thread;
    bool m_bRunning = false;
    bool m_bStop = false;
    std::function<Clock::time_point()> m_now;
    uint64_t m_nClockMoves = 0;
    uint64_t m_nClockSeen = 0;
    bool m_bIdle = false;

    std::deque<DecodedFrame> m_video;
    std::deque<DecodedFrame> m_audio;
    int m_nDisplayBuf = 15;
    // Producers that hold a decoded video frame and wait for room, and decoders that wait for
    // room before they decode one.
    int m_nVideoWaiting = 0;
    int m_nDecodersWaiting = 0;
    // The presenting thread draws a picture it took from the queue.
    bool m_bDrawing = false;

    bool m_bLive = true;
    int m_nMinDelayMs = 120;
    int m_nMaxDelayMs = 240;
    bool m_bPaused = false;
    double m_fSpeed = 1.0;
    bool m_bReverse = false;
    int m_nStepRequests = 0;
    bool m_bRefresh = false;
    // A kept frame a step asked for, shown by the presenting thread.
    AVFrame* m_pShowFromHistory = nullptr;
    bool m_bAnchored = false;
    Clock::time_point m_anchorWall;
    int64_t m_nAnchorPts = 0;
    static constexpr int kCatchUpWindowMs = 1000;
    // A live view behind its delay: since when, by how much then.
    bool m_bBehind = false;
    Clock::time_point m_behindSince;
    Clock::duration m_behindLag{};
    int64_t m_nBehindPtsMs = 0;
    // Frames of the window, and those of them with newer input waiting.
    int m_nBehindFrames = 0;
    int m_nBehindWithMore = 0;
    // The clock was set again on a lag taken for the source's (not a stream that merely runs
    // ahead of its pace from the start: that one is shown frame by frame).
    bool m_bLagTaken = false;
    // A live view whose input has held a backlog since then, though its clock says on time.
    bool m_bBacklog = false;
    Clock::time_point m_backlogSince;
    // Held a window: frames go until the input holds no more than the delay's worth.
    bool m_bDraining = false;
    int64_t m_nDropped = 0;

    std::array<Region, kRegions> m_regions;
    PlayWnd m_wnd = 0;
    bool m_bFastScaling = true;
    ZepDrawCallBack m_fnDraw = nullptr;
    void* m_pDrawUser = nullptr;
    ZepFileEndCallBack m_fnFileEnd = nullptr;
    void* m_pFileEndUser = nullptr;
    std::shared_ptr<FisheyeState> m_pFisheye;

    AVFrame* m_pCurrent = nullptr;
    int64_t m_nCurrentPts = 0;
    bool m_bCurrentHasClock = false;
    int32_t m_currentClock[6] = {0, 0, 0, 0, 0, 0};
    int64_t m_nPresented = 0;
    bool m_bEnded = false;
    std::vector<AVFrame*> m_history;
    size_t m_nHistoryPos = 0;

    // Used only on the presenting thread, or with the presenter stopped.
    CSoundOut m_sound;
    mutable std::mutex m_soundMutex;
    std::array<CScaler, kRegions> m_scalers;
};

}  // namespace zep

#include "player/ZepPresenter.h"

#include <algorithm>
#include <cstdlib>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepVideoSurface.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/thread/DThread.h"

namespace zep {

bool CCallbackGate::Enter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bOpen) {
        return false;
    }
    ++m_nInside;
    return true;
}

void CCallbackGate::Leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_nInside == 0) {
        m_idle.notify_all();
    }
}

void CCallbackGate::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bOpen = true;
}

void CCallbackGate::Close()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bOpen = false;
    m_idle.wait(lock, [this] { return m_nInside == 0; });
}

DecodedFrame::DecodedFrame(DecodedFrame&& o) noexcept
{
    *this = std::move(o);
}

DecodedFrame& DecodedFrame::operator=(DecodedFrame&& o) noexcept
{
    if (this != &o) {
        zff::FF().av_frame_free(&pFrame);
        pFrame = o.pFrame;
        o.pFrame = nullptr;
        bVideo = o.bVideo;
        bEnd = o.bEnd;
        bShowNow = o.bShowNow;
        bMoreWaiting = o.bMoreWaiting;
        bOverDelay = o.bOverDelay;
        nPtsMs = o.nPtsMs;
        bHasClock = o.bHasClock;
        std::copy(o.clock, o.clock + 6, clock);
    }
    return *this;
}

CPresenter::CPresenter(long port, CCallbackGate* gate) : m_nPort(port), m_pGate(gate) {}

CPresenter::~CPresenter()
{
    Stop();
    zff::FF().av_frame_free(&m_pCurrent);
    zff::FF().av_frame_free(&m_pShowFromHistory);
    for (AVFrame*& f : m_history) {
        zff::FF().av_frame_free(&f);
    }
}

void CPresenter::Start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bRunning) {
        return;
    }
    m_bStop = false;
    m_bRunning = true;
    m_thread = std::thread([this] { Run(); });
}

void CPresenter::SetClock(std::function<Clock::time_point()> now)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_now = std::move(now);
        m_bAnchored = false;
    }
    m_cond.notify_all();
}

void CPresenter::ClockMoved()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nClockMoves;
    }
    m_cond.notify_all();
}

bool CPresenter::IsIdle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A producer woken for room it has not taken yet is still to come.
    const bool producerDue = m_nVideoWaiting + m_nDecodersWaiting > 0 && !VideoFull();
    return m_bIdle && m_nClockSeen == m_nClockMoves && !producerDue;
}

int CPresenter::VideoProducersWaiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nVideoWaiting + m_nDecodersWaiting;
}

void CPresenter::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bRunning) {
            return;
        }
        m_bStop = true;
    }
    m_cond.notify_all();
    m_room.notify_all();
    m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bRunning = false;
    m_video.clear();
    m_audio.clear();
    m_bAnchored = false;
}

bool CPresenter::WaitForRoom(std::unique_lock<std::mutex>& lock, EWaiter waiter, const IInterrupt* interrupt)
{
    auto full = [&] {
        return waiter == EWaiter::kSound ? int(m_audio.size()) >= kMaxAudioQueued : VideoFull();
    };
    auto interrupted = [&] { return interrupt != nullptr && interrupt->IsInterrupted(); };
    int* count = waiter == EWaiter::kPicture   ? &m_nVideoWaiting
                 : waiter == EWaiter::kDecoder ? &m_nDecodersWaiting
                                               : nullptr;
    const bool counted = count != nullptr && full();
    if (counted) {
        ++*count;
    }
    m_room.wait(lock, [&] { return !full() || m_bStop || interrupted(); });
    if (counted) {
        --*count;
    }
    return !m_bStop && !interrupted();
}

bool CPresenter::WaitForVideoRoom(const IInterrupt* interrupt)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return WaitForRoom(lock, EWaiter::kDecoder, interrupt);
}

bool CPresenter::Push(DecodedFrame&& frame, const IInterrupt* interrupt)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!WaitForRoom(lock, frame.bVideo ? EWaiter::kPicture : EWaiter::kSound, interrupt)) {
        return false;
    }
    if (frame.bVideo || frame.bEnd) {
        m_video.push_back(std::move(frame));
    } else {
        m_audio.push_back(std::move(frame));
    }
    m_bIdle = false;
    lock.unlock();
    m_cond.notify_all();
    return true;
}

void CPresenter::WakeProducer()
{
    // The producer checks its interrupt under this lock before it sleeps: taking
    // the lock here means a wake-up cannot fall between that check and the sleep.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_room.notify_all();
}

void CPresenter::Flush()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_video.clear();
        m_audio.clear();
        m_bAnchored = false;
        m_bEnded = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_soundMutex);
        m_sound.Clear();
    }
    m_room.notify_all();
    m_cond.notify_all();
}

void CPresenter::ClearVideo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_video.erase(
        std::remove_if(m_video.begin(), m_video.end(), [](const DecodedFrame& f) { return !f.bEnd; }),
        m_video.end());
    m_room.notify_all();
}

void CPresenter::ClearAudio()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_audio.clear();
    m_room.notify_all();
}

int CPresenter::VideoQueued() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count_if(m_video.begin(), m_video.end(), [](const DecodedFrame& f) { return !f.bEnd; }));
}

int CPresenter::AudioQueued() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_audio.size());
}

void CPresenter::SetLive(bool live)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bLive = live;
    }
    m_room.notify_all();
}

void CPresenter::SetDelay(int minMs, int maxMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nMinDelayMs = std::clamp(minMs, 0, 10000);
    m_nMaxDelayMs = std::clamp(maxMs, m_nMinDelayMs, 20000);
}

int CPresenter::MaxDelayMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nMaxDelayMs;
}

void CPresenter::SetDisplayBuf(int frames)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nDisplayBuf = std::clamp(frames, 1, 100);
    }
    m_room.notify_all();
}

void CPresenter::SetWindow(PlayWnd wnd)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wnd = wnd;
        m_bAnchored = false;
    }
    m_cond.notify_all();
    m_room.notify_all();
}

PlayWnd CPresenter::Window() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_wnd;
}

int CPresenter::SetRegion(int region, const ZEPRECT* rect, PlayWnd wnd, bool enable)
{
    if (region < 0 || region >= kRegions) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    Region& r = m_regions[size_t(region)];
    if (region == 0) {
        r.bEnabled = enable && rect != nullptr;
        r.bHasRect = r.bEnabled;
        if (r.bHasRect) {
            r.rect = *rect;
        }
        return 0;
    }
    if (enable && wnd == 0) {
        return -1;
    }
    r.bEnabled = enable;
    r.wnd = enable ? wnd : 0;
    r.bHasRect = enable && rect != nullptr;
    if (r.bHasRect) {
        r.rect = *rect;
    }
    m_room.notify_all();
    return 0;
}

int CPresenter::SetColor(int region, const ColorSettings& color)
{
    if (region < 0 || region >= kRegions) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_regions[size_t(region)].color = color;
    m_bRefresh = m_bPaused;
    m_cond.notify_all();
    return 0;
}

int CPresenter::GetColor(int region, ColorSettings* color) const
{
    if (region < 0 || region >= kRegions || color == nullptr) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    *color = m_regions[size_t(region)].color;
    return 0;
}

void CPresenter::SetFastScaling(bool fast)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bFastScaling = fast;
}

void CPresenter::SetDrawCallBack(ZepDrawCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnDraw = fn;
    m_pDrawUser = user;
}

void CPresenter::SetFileEndCallBack(ZepFileEndCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnFileEnd = fn;
    m_pFileEndUser = user;
}

void CPresenter::SetFisheye(std::shared_ptr<FisheyeState> state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pFisheye = std::move(state);
    m_bRefresh = m_bPaused;
    m_cond.notify_all();
}

void CPresenter::SetPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bPaused == paused) {
            return;
        }
        m_bPaused = paused;
        m_bAnchored = false;
        m_nStepRequests = 0;
        for (AVFrame*& f : m_history) {
            zff::FF().av_frame_free(&f);
        }
        m_history.clear();
        m_nHistoryPos = 0;
        if (paused && m_pCurrent != nullptr) {
            m_history.push_back(zff::FF().av_frame_clone(m_pCurrent));
        }
    }
    m_cond.notify_all();
}

bool CPresenter::IsPaused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bPaused;
}

void CPresenter::SetSpeed(double speed)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fSpeed = std::clamp(speed, 1.0 / 16, 16.0);
        m_bAnchored = false;
    }
    m_cond.notify_all();
}

double CPresenter::Speed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fSpeed;
}

void CPresenter::SetReverse(bool reverse)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReverse = reverse;
        m_bAnchored = false;
    }
    m_cond.notify_all();
}

void CPresenter::StepForward()
{
    AVFrame* fromHistory = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bPaused) {
            m_bPaused = true;
            m_bAnchored = false;
            for (AVFrame*& f : m_history) {
                zff::FF().av_frame_free(&f);
            }
            m_history.clear();
            if (m_pCurrent != nullptr) {
                m_history.push_back(zff::FF().av_frame_clone(m_pCurrent));
            }
            m_nHistoryPos = m_history.empty() ? 0 : m_history.size() - 1;
        }
        if (!m_history.empty() && m_nHistoryPos + 1 < m_history.size()) {
            ++m_nHistoryPos;
            fromHistory = zff::FF().av_frame_clone(m_history[m_nHistoryPos]);
        } else {
            ++m_nStepRequests;
        }
    }
    if (fromHistory != nullptr) {
        std::lock_guard<std::mutex> lock(m_mutex);
        zff::FF().av_frame_free(&m_pShowFromHistory);
        m_pShowFromHistory = fromHistory;
    }
    m_cond.notify_all();
}

int CPresenter::StepBackInHistory()
{
    AVFrame* frame;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bPaused || m_history.empty() || m_nHistoryPos == 0) {
            return -1;
        }
        --m_nHistoryPos;
        frame = zff::FF().av_frame_clone(m_history[m_nHistoryPos]);
        zff::FF().av_frame_free(&m_pShowFromHistory);
        m_pShowFromHistory = frame;
    }
    m_cond.notify_all();
    return 0;
}

void CPresenter::Refresh()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRefresh = true;
    }
    m_cond.notify_all();
}

void CPresenter::OpenSound(bool exclusive)
{
    std::lock_guard<std::mutex> lock(m_soundMutex);
    m_sound.Open(exclusive);
}

void CPresenter::CloseSound(bool exclusive)
{
    std::lock_guard<std::mutex> lock(m_soundMutex);
    if (m_sound.IsOpen() && m_sound.IsExclusive() == exclusive) {
        m_sound.Close();
    }
}

bool CPresenter::IsSoundOpen() const
{
    std::lock_guard<std::mutex> lock(m_soundMutex);
    return m_sound.IsOpen();
}

AVFrame* CPresenter::CurrentFrame() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pCurrent != nullptr ? zff::FF().av_frame_clone(m_pCurrent) : nullptr;
}

int64_t CPresenter::CurrentPtsMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nCurrentPts;
}

bool CPresenter::CurrentClock(int32_t clock[6]) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bCurrentHasClock) {
        return false;
    }
    std::copy(m_currentClock, m_currentClock + 6, clock);
    return true;
}

int64_t CPresenter::PresentedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nPresented;
}

int64_t CPresenter::DroppedFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nDropped;
}

bool CPresenter::IsEnded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bEnded;
}

bool CPresenter::IsPaced() const
{
    if (m_wnd != 0) {
        return true;
    }
    for (size_t i = 1; i < m_regions.size(); ++i) {
        if (m_regions[i].bEnabled) {
            return true;
        }
    }
    return false;
}

int CPresenter::VideoRoom() const
{
    return m_bLive && IsPaced() ? std::min(m_nDisplayBuf, kLiveQueued) : m_nDisplayBuf;
}

bool CPresenter::VideoFull() const
{
    return int(m_video.size()) + (m_bDrawing ? 1 : 0) >= VideoRoom();
}

CPresenter::Clock::time_point CPresenter::DueTime(int64_t ptsMs) const
{
    int64_t delta = m_bReverse ? m_nAnchorPts - ptsMs : ptsMs - m_nAnchorPts;
    return m_anchorWall + std::chrono::microseconds(int64_t(double(delta) * 1000.0 / m_fSpeed));
}

void CPresenter::Anchor(Clock::time_point wall, int64_t ptsMs)
{
    m_anchorWall = wall;
    m_nAnchorPts = ptsMs;
    m_bAnchored = true;
    m_bBehind = false;
}

bool CPresenter::CatchUp(Clock::time_point now, Clock::duration lag, bool newerWaiting, bool moreInput,
                         int64_t headPtsMs)
{
    if (!m_bBehind) {
        m_bBehind = true;
        m_behindSince = now;
        m_behindLag = lag;
        m_nBehindPtsMs = headPtsMs;
        m_nBehindFrames = 0;
        m_nBehindWithMore = 0;
    } else if (now - m_behindSince >= std::chrono::milliseconds(kCatchUpWindowMs)) {
        // A lag that does not shrink while the stream flows is the source's: the clock starts
        // again from the frame. Not while the input keeps newer frames waiting: then the lag is
        // the decoder's, and goes. Nor when the frames stalled on the way (less than half the
        // window's time came): what is held back is still to come, and is dropped when it does.
        const bool ours = 2 * m_nBehindWithMore > m_nBehindFrames;
        const int64_t windowMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - m_behindSince).count();
        const bool flowing = 2 * std::abs(headPtsMs - m_nBehindPtsMs) >= windowMs;
        if (!ours && flowing && m_behindLag - lag < std::chrono::milliseconds(kCatchUpWindowMs / 4)) {
            m_bBehind = false;
            m_bLagTaken = true;
            Anchor(now, headPtsMs);
            return false;
        }
        m_behindSince = now;
        m_behindLag = lag;
        m_nBehindPtsMs = headPtsMs;
        m_nBehindFrames = 0;
        m_nBehindWithMore = 0;
    }
    ++m_nBehindFrames;
    m_nBehindWithMore += (newerWaiting || moreInput) ? 1 : 0;
    return newerWaiting;
}

bool CPresenter::Backlogged(Clock::time_point now, bool moreInput, bool overDelay)
{
    if (m_bDraining) {
        m_bDraining = overDelay;
        m_bBacklog = overDelay;
        m_bLagTaken = overDelay;
        return overDelay;
    }
    if (!m_bLagTaken || !moreInput) {
        m_bBacklog = false;
        return false;
    }
    if (!m_bBacklog) {
        m_bBacklog = true;
        m_backlogSince = now;
        return false;
    }
    m_bDraining = now - m_backlogSince >= std::chrono::milliseconds(kCatchUpWindowMs);
    return m_bDraining;
}

void CPresenter::Run()
{
    wbl::DThread::SetCurrentName("zep-present");
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits, counted as idle: the presenter looks at its queue and its clock again after.
    auto wait = [&](const Clock::time_point* due) {
        m_bIdle = true;
        if (due != nullptr && !m_now)
            m_cond.wait_until(lock, *due);
        else
            m_cond.wait(lock);
        m_bIdle = false;
    };
    while (!m_bStop) {
        m_nClockSeen = m_nClockMoves;
        if (m_pShowFromHistory != nullptr) {
            AVFrame* frame = m_pShowFromHistory;
            m_pShowFromHistory = nullptr;
            lock.unlock();
            ShowPicture(frame, EShow::kFromHistory);
            zff::FF().av_frame_free(&frame);
            lock.lock();
            continue;
        }
        if (m_bRefresh) {
            m_bRefresh = false;
            AVFrame* current = m_pCurrent != nullptr ? zff::FF().av_frame_clone(m_pCurrent) : nullptr;
            if (current != nullptr) {
                lock.unlock();
                ShowPicture(current, EShow::kAgain);
                zff::FF().av_frame_free(&current);
                lock.lock();
            }
            continue;
        }
        bool haveVideo = !m_video.empty();
        bool haveAudio = !m_audio.empty();
        bool showNow = haveVideo && m_video.front().bShowNow;
        bool stepping = m_bPaused && m_nStepRequests > 0 && haveVideo && !m_video.front().bEnd;
        if ((!haveVideo && !haveAudio) || (m_bPaused && !showNow && !stepping)) {
            wait(nullptr);
            continue;
        }
        // The earlier of the two heads goes first; the end mark waits for the sound before it.
        bool takeVideo;
        if (showNow || stepping) {
            takeVideo = true;
        } else if (haveVideo && m_video.front().bEnd) {
            takeVideo = !haveAudio;
        } else if (haveVideo && haveAudio) {
            takeVideo = m_bReverse || m_video.front().nPtsMs <= m_audio.front().nPtsMs;
        } else {
            takeVideo = haveVideo;
        }
        std::deque<DecodedFrame>& queue = takeVideo ? m_video : m_audio;
        DecodedFrame& head = queue.front();
        if (head.bEnd) {
            queue.pop_front();
            m_bEnded = true;
            ZepFileEndCallBack fn = m_fnFileEnd;
            void* user = m_pFileEndUser;
            lock.unlock();
            if (fn != nullptr && m_pGate->Enter()) {
                fn(static_cast<unsigned long>(m_nPort), user);
                m_pGate->Leave();
            }
            lock.lock();
            continue;
        }
        if (!showNow && !stepping && IsPaced()) {
            Clock::time_point now = m_now ? m_now() : Clock::now();
            // A live view's first picture is shown as soon as it is decoded: the delay is room
            // for the network's jitter before the pictures that follow it, which the clock
            // anchored here still gives them.
            bool firstLive = false;
            if (!m_bAnchored) {
                Anchor(now + std::chrono::milliseconds(m_bLive ? m_nMinDelayMs : 0), head.nPtsMs);
                m_bBacklog = false;
                m_bDraining = false;
                m_bLagTaken = false;
                firstLive = m_bLive && takeVideo;
            }
            Clock::time_point due = DueTime(head.nPtsMs);
            if (firstLive) {
                due = now;
            } else if (m_bLive && due > now + std::chrono::milliseconds(m_nMaxDelayMs)) {
                // More than the largest delay waits: catch up to keep a live view live.
                Anchor(now, head.nPtsMs);
                due = now;
            } else if (m_bLive && due < now - std::chrono::milliseconds(m_nMaxDelayMs)) {
                // Behind the delay: a frame with a newer one waiting is dropped, the others are
                // shown as they come, until the view is live again.
                // A newer frame waits in the queue or decoded with the producer. A decoder that
                // waits for room before it decodes holds none: the head is shown, at once.
                const bool newer = queue.size() > 1 || (takeVideo && m_nVideoWaiting > 0);
                if (CatchUp(now, now - due, newer, head.bMoreWaiting, head.nPtsMs)) {
                    DropHead(queue, takeVideo);
                    continue;
                }
                due = now;
            } else if (!m_bLive && due < now - std::chrono::milliseconds(500)) {
                // Far behind (after a stall): start the clock again rather than rush.
                Anchor(now, head.nPtsMs);
                due = now;
            } else {
                m_bBehind = false;
                // On time by the clock, but a backlog waits in the input: the clock was set again
                // on a lag taken for the source's before what it held back came in. Held for a
                // window, the backlog goes: frames are dropped while more than the delay's worth
                // waits behind them in the input, their newer ones being sure to come.
                if (m_bLive && takeVideo && Backlogged(now, head.bMoreWaiting, head.bOverDelay)) {
                    DropHead(queue, true);
                    continue;
                }
            }
            if (due > now) {
                wait(&due);
                continue;
            }
        }
        DecodedFrame frame = std::move(head);
        queue.pop_front();
        if (stepping) {
            --m_nStepRequests;
        }
        // A picture's room opens once it is drawn and the one it replaces is let go.
        m_bDrawing = frame.bVideo;
        m_room.notify_all();
        bool normalPace = m_fSpeed == 1.0 && !m_bReverse && !m_bPaused;
        lock.unlock();
        if (frame.bVideo) {
            {
                std::lock_guard<std::mutex> stateLock(m_mutex);
                m_bCurrentHasClock = frame.bHasClock;
                std::copy(frame.clock, frame.clock + 6, m_currentClock);
            }
            ShowPicture(frame.pFrame, EShow::kNew);
        } else if (normalPace) {
            std::lock_guard<std::mutex> soundLock(m_soundMutex);
            m_sound.Play(frame.pFrame);
        }
        lock.lock();
        if (m_bDrawing) {
            m_bDrawing = false;
            m_room.notify_all();
        }
    }
}

void CPresenter::DropHead(std::deque<DecodedFrame>& queue, bool video)
{
    // The decoder keeps the dropped picture as its reference for the next one: kept here in
    // place of the one on screen, it lets that one's buffer go back to the decoder's pool.
    if (video && m_pCurrent != nullptr && queue.front().pFrame != nullptr) {
        std::swap(m_pCurrent, queue.front().pFrame);
    }
    queue.pop_front();
    ++m_nDropped;
    m_room.notify_all();
}

void CPresenter::KeepInHistory(const AVFrame* frame)
{
    if (!m_bPaused) {
        return;
    }
    // A new frame after a step back replaces the frames that followed it.
    while (!m_history.empty() && m_nHistoryPos + 1 < m_history.size()) {
        zff::FF().av_frame_free(&m_history.back());
        m_history.pop_back();
    }
    m_history.push_back(zff::FF().av_frame_clone(frame));
    if (m_history.size() > size_t(kHistory)) {
        zff::FF().av_frame_free(&m_history.front());
        m_history.erase(m_history.begin());
    }
    m_nHistoryPos = m_history.size() - 1;
}

void CPresenter::ShowPicture(const AVFrame* frame, EShow how)
{
    if (frame == nullptr) {
        return;
    }
    std::array<Region, kRegions> regions;
    bool fast;
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (how != EShow::kAgain) {
            AVFrame* previous = m_pCurrent;
            m_pCurrent = zff::FF().av_frame_clone(frame);
            zff::FF().av_frame_free(&previous);
            // Frames carry their time in ms in their pts.
            m_nCurrentPts = frame->pts;
            first = ++m_nPresented == 1;
        }
        if (how == EShow::kNew) {
            KeepInHistory(frame);
        }
        regions = m_regions;
        regions[0].wnd = m_wnd;
        regions[0].bEnabled = m_wnd != 0;
        fast = m_bFastScaling;
    }
    if (first) {
        WBL_LOG("ZEPPLAYER", wbl::DPrintLog::LEVEL_INFO, "port %ld: first picture shown", m_nPort);
    }
    for (int i = 0; i < kRegions; ++i) {
        if (regions[size_t(i)].bEnabled && regions[size_t(i)].wnd != 0) {
            ShowInTarget(frame, i, regions, fast);
        }
    }
}

void CPresenter::ShowInTarget(const AVFrame* frame, int region, std::array<Region, kRegions>& regions,
                              bool fast)
{
    Region& r = regions[size_t(region)];
    CSurfaceUse use(r.wnd);
    IZepVideoSurface* surface = use.Get();
    if (surface == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    surface->GetTargetSize(&width, &height);
    const int32_t* crop = nullptr;
    int32_t rect[4];
    if (r.bHasRect) {
        rect[0] = r.rect.left;
        rect[1] = r.rect.top;
        rect[2] = r.rect.right;
        rect[3] = r.rect.bottom;
        crop = rect;
    }
    if (width <= 0 || height <= 0) {
        width = crop != nullptr ? std::max(2, rect[2] - rect[0]) : frame->width;
        height = crop != nullptr ? std::max(2, rect[3] - rect[1]) : frame->height;
    }
    AVFrame* dewarped = nullptr;
    if (region == 0) {
        std::shared_ptr<FisheyeState> fisheye;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            fisheye = m_pFisheye;
        }
        if (fisheye) {
            std::lock_guard<std::mutex> lock(fisheye->mutex);
            if (fisheye->bEnabled) {
                dewarped = fisheye->fisheye.Apply(frame, width, height);
            }
        }
        if (dewarped != nullptr) {
            frame = dewarped;
            crop = nullptr;
        }
    }
    AVFrame* turned = r.color.nHue != 64 ? RotateHue(frame, r.color.nHue) : nullptr;
    CScaler& scaler = m_scalers[size_t(region)];
    // Straight into the surface's own buffer where it lends one: no copy.
    int lentStride = 0;
    uint8_t* lent = width <= CScaler::kMaxSide && height <= CScaler::kMaxSide
                        ? surface->LendBuffer(width, height, &lentStride)
                        : nullptr;
    int result;
    ZepDrawContext dc{};
    if (lent != nullptr) {
        result = scaler.ScaleInto(turned != nullptr ? turned : frame, crop, width, height, r.color, fast,
                                  lent, lentStride);
        dc = ZepDrawContext{lent, width, height, lentStride};
    } else {
        result = scaler.Scale(turned != nullptr ? turned : frame, crop, width, height, r.color, fast);
        dc = ZepDrawContext{scaler.Pixels(), scaler.Width(), scaler.Height(), scaler.Stride()};
    }
    zff::FF().av_frame_free(&turned);
    zff::FF().av_frame_free(&dewarped);
    if (result != 0) {
        if (lent != nullptr) {
            surface->ReturnBuffer(false);
        }
        return;
    }
    if (region == 0) {
        ZepDrawCallBack fn;
        void* user;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            fn = m_fnDraw;
            user = m_pDrawUser;
        }
        if (fn != nullptr && m_pGate->Enter()) {
            fn(m_nPort, &dc, user);
            m_pGate->Leave();
        }
    }
    if (lent != nullptr) {
        surface->ReturnBuffer(true);
    } else {
        surface->PresentFrame(dc.pPixels, dc.nWidth, dc.nHeight, dc.nStride);
    }
}

}  // namespace zep

// A live view that has fallen behind its delay: frames fed to the presenter
// after a pause of the stream, as a burst of what the pause held back (at once,
// first at the stream's pace from a decoder that is behind its input, or after
// a stall on the way) or as a stream that goes on later than before.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "PlayerTestUtil.h"
#include "player/ZepPresenter.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace {

zep::DecodedFrame Picture(int64_t ptsMs, bool moreWaiting = false, bool overDelay = false)
{
    zep::DecodedFrame f;
    f.pFrame = av_frame_alloc();
    f.pFrame->format = AV_PIX_FMT_YUV420P;
    f.pFrame->width = 64;
    f.pFrame->height = 48;
    EXPECT_EQ(0, av_frame_get_buffer(f.pFrame, 0));
    av_frame_make_writable(f.pFrame);
    for (int plane = 0; plane < 3; ++plane)
        memset(f.pFrame->data[plane], 0x80, size_t(f.pFrame->linesize[plane]) * (plane ? 24 : 48));
    f.pFrame->pts = ptsMs;
    f.nPtsMs = ptsMs;
    f.bMoreWaiting = moreWaiting;
    f.bOverDelay = moreWaiting || overDelay;
    return f;
}

struct CatchUpCase {
    const char* szName;
    // The frames of the pause come at once after it (else the stream goes on later, without them).
    bool bBurst;
    // The first 1.5 s of them come at the stream's pace, with more input waiting behind each.
    bool bSlowDecoder;
    // The first of them comes alone, the rest 1.2 s later (a busy machine held them on the way).
    bool bStall = false;
    // The first 1.5 s of them trickle in at the stream's pace with nothing behind them (the view
    // takes their lag for the source's), then the rest at once, to wait in the input.
    bool bTrickle = false;
};

void PrintTo(const CatchUpCase& c, std::ostream* os)
{
    *os << c.szName;
}

class ZepLiveCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

// A frame the stream hands the presenter at a time of the case's clock.
struct StreamFrame {
    int64_t atMs;
    int64_t ptsMs;
    bool bMoreWaiting;
};

// 25 frames a second for 2 s, 3 s of nothing, then on for 6 s, all on a clock the case
// drives in steps of 10 ms: the frame shown gets back within half a second of the frame the
// stream sends (of its last once it has ended), and stays there, with pictures shown all along.
TEST_P(ZepLiveCatchUp, TheViewGetsBackToLiveAfterAPause)
{
    constexpr int64_t kFrameMs = 40;
    const CatchUpCase& c = GetParam();
    const int64_t late = c.bSlowDecoder || c.bTrickle ? 1500 : c.bStall ? 1200 : 0;
    // Live is the frame the stream sends now: the time less this, from the pause's end on.
    const int64_t liveOffsetMs = c.bBurst ? late : 3000;
    std::vector<StreamFrame> feeds;
    int64_t pts = 0;
    for (; pts < 2000; pts += kFrameMs)
        feeds.push_back({pts, pts, false});
    if (c.bBurst) {
        int64_t restAt = 5000;
        if (c.bSlowDecoder) {
            // A busy decoder gives what the pause held back no faster than the stream's pace.
            for (int i = 0; i < 1500 / kFrameMs; ++i, pts += kFrameMs)
                feeds.push_back({5000 + i * kFrameMs, pts, true});
            restAt = 5000 + 1500 / kFrameMs * kFrameMs;
        }
        if (c.bTrickle) {
            for (int i = 0; i < 1500 / kFrameMs; ++i, pts += kFrameMs)
                feeds.push_back({5000 + i * kFrameMs, pts, false});
            restAt = 5000 + 1500 / kFrameMs * kFrameMs;
        }
        if (c.bStall) {
            feeds.push_back({5000, pts, false});
            pts += kFrameMs;
            restAt = 6200;
        }
        // What the pause held back arrives at once, then the stream goes on, late by late.
        for (; pts < 5000; pts += kFrameMs)
            feeds.push_back({restAt, pts, false});
        for (int i = 0; i < 150; ++i, pts += kFrameMs)
            feeds.push_back({std::max(restAt, pts + late), pts, false});
    } else {
        // The stream goes on 3 s later than it was.
        for (int i = 0; i < 150; ++i, pts += kFrameMs)
            feeds.push_back({5000 + i * kFrameMs, pts, false});
    }
    const int64_t kLastPts = feeds.back().ptsMs;
    const int64_t kEndMs = feeds.back().atMs + 2000;

    std::atomic<int64_t> nowMs{0};
    player_test::TestSurface surface{64, 48};
    zep::CCallbackGate gate;
    zep::CPresenter presenter(1, &gate);
    presenter.SetClock(
        [&] { return zep::CPresenter::Clock::time_point(std::chrono::milliseconds(nowMs.load())); });
    presenter.SetLive(true);
    presenter.SetWindow(surface.Handle());
    presenter.Start();

    // The stream's side: each frame pushed once the case's clock reaches its time.
    std::mutex mutex;
    std::condition_variable moved;
    std::atomic<int64_t> nextAtMs{0};
    std::atomic<bool> pushing{false};
    std::atomic<bool> fed{false};
    std::atomic<int64_t> newest{-1};
    bool stop = false;
    std::thread feeder([&] {
        for (size_t i = 0; i < feeds.size(); ++i) {
            const StreamFrame& f = feeds[i];
            bool more = f.bMoreWaiting;
            bool overDelay = false;
            {
                std::unique_lock<std::mutex> lock(mutex);
                nextAtMs = f.atMs;
                moved.wait(lock, [&] { return stop || nowMs.load() >= f.atMs; });
                if (stop)
                    break;
                pushing = true;
                // Frames come in time order: those already come behind this one wait in the
                // input: more than the session's backlog of them (8 and the delay's 6) is input
                // waiting, more than the read-ahead and the delay (2 and 6) over the delay.
                size_t arrived = i + 1;
                while (arrived < feeds.size() && feeds[arrived].atMs <= nowMs.load())
                    ++arrived;
                more = more || arrived - i - 1 > 14;
                overDelay = arrived - i - 1 > 8;
            }
            presenter.Push(Picture(f.ptsMs, more, overDelay), nullptr);
            newest = f.ptsMs;
            pushing = false;
        }
        fed = true;
    });
    // Everything due by now has happened: the feeder waits for a later time (or for room), and
    // the presenter for a frame or for its time.
    auto settled = [&] {
        const bool feederWaits = fed.load() || (!pushing.load() && nextAtMs.load() > nowMs.load()) ||
                                 (pushing.load() && presenter.VideoProducersWaiting() > 0);
        return feederWaits && presenter.IsIdle();
    };
    auto lagMs = [&] { return std::min(kLastPts, nowMs.load() - liveOffsetMs) - presenter.CurrentPtsMs(); };
    int64_t liveAtMs = -1;
    int64_t liveAgainAtMs = -1;
    int64_t newestWhenLive = -1;
    int64_t newestWhenLiveAgain = -1;
    int64_t shownAtResume = -1;
    int64_t shownWhenLiveAgain = -1;
    int64_t lastLag = 0;
    std::string trace;
    for (int64_t t = 0; t <= kEndMs; t += 10) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            nowMs = t;
        }
        moved.notify_all();
        presenter.ClockMoved();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!settled()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "never settled at " << t << " ms";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        lastLag = lagMs();
        if (t % 100 == 0)
            trace += std::to_string(t) + ":" + std::to_string(presenter.CurrentPtsMs()) + "/" +
                     std::to_string(newest.load()) + "/d" + std::to_string(presenter.DroppedFrames()) + "/q" +
                     std::to_string(presenter.VideoQueued()) + "w" +
                     std::to_string(presenter.VideoProducersWaiting()) + (pushing.load() ? "p" : "") + "n" +
                     std::to_string(nextAtMs.load()) + " ";
        if (shownAtResume < 0 && newest.load() >= 2500)
            shownAtResume = presenter.PresentedFrames();
        if (shownAtResume >= 0 && liveAtMs < 0 && lastLag < 500) {
            liveAtMs = t;
            newestWhenLive = newest.load();
        }
        if (newest.load() >= 7000 && liveAgainAtMs < 0 && lastLag < 500) {
            liveAgainAtMs = t;
            newestWhenLiveAgain = newest.load();
            shownWhenLiveAgain = presenter.PresentedFrames();
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    moved.notify_all();
    presenter.Stop();
    feeder.join();
    // Live again while the stream still runs (its last frame is stamped 10960).
    ASSERT_GE(liveAtMs, 0) << "never live again; lag at the end " << lastLag << " ms";
    EXPECT_LT(newestWhenLive, 9000) << "live again at " << liveAtMs << " ms";
    // Live it stays, and pictures keep coming.
    ASSERT_GE(liveAgainAtMs, 0) << "not live once the stream went on; lag at the end " << lastLag << " ms";
    EXPECT_LT(newestWhenLiveAgain, 10900) << "live at " << liveAgainAtMs << " ms";
    EXPECT_GT(shownWhenLiveAgain - shownAtResume, 25);
    EXPECT_LT(lastLag, 500) << "behind at the end";
    EXPECT_GE(presenter.PresentedFrames(), shownWhenLiveAgain + 10);
    if (HasFailure())
        printf("TRACE %s\n", trace.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, ZepLiveCatchUp,
    ::testing::Values(CatchUpCase{"HeldBackFramesComeAtOnce", true, false},
                      CatchUpCase{"HeldBackFramesComeFromABusyDecoder", true, true},
                      CatchUpCase{"HeldBackFramesComeAfterAStall", true, false, true},
                      CatchUpCase{"HeldBackFramesTrickleInFirst", true, false, false, true},
                      CatchUpCase{"TheStreamGoesOnLater", false, false}),
    [](const ::testing::TestParamInfo<CatchUpCase>& info) { return std::string(info.param.szName); });

}  // namespace

// A live view that has fallen behind its delay: frames fed to the presenter
// after a pause of the stream, as a burst of what the pause held back (at once,
// first at the stream's pace from a decoder that is behind its input, or after
// a stall on the way) or as a stream that goes on later than before.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "PlayerTestUtil.h"
#include "player/ZepPresenter.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace {

using Clock = std::chrono::steady_clock;

zep::DecodedFrame Picture(int64_t ptsMs, bool moreWaiting = false)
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
};

void PrintTo(const CatchUpCase& c, std::ostream* os)
{
    *os << c.szName;
}

class ZepLiveCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

// 25 frames a second for 2 s, 3 s of nothing, then on for 6 s: the frame shown gets back within
// half a second of the frame the stream sends (of its last once it has ended), and stays
// there, with pictures shown all along.
TEST_P(ZepLiveCatchUp, TheViewGetsBackToLiveAfterAPause)
{
    player_test::TestSurface surface{64, 48};
    zep::CCallbackGate gate;
    zep::CPresenter presenter(1, &gate);
    presenter.SetLive(true);
    presenter.SetWindow(surface.Handle());
    presenter.Start();

    constexpr int kFrameMs = 40;
    std::atomic<int64_t> newest{-1};
    // Live is the frame the stream sends now: its time since the start less this.
    std::atomic<int64_t> liveOffsetMs{0};
    std::atomic<bool> resumed{false};
    const Clock::time_point start = Clock::now();
    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        int64_t pts = 0;
        auto feedUntil = [&](Clock::duration until) {
            while (!stop && Clock::now() - start < until) {
                presenter.Push(Picture(pts), nullptr);
                newest = pts;
                pts += kFrameMs;
                std::this_thread::sleep_until(start + std::chrono::milliseconds(pts));
            }
        };
        feedUntil(std::chrono::seconds(2));
        std::this_thread::sleep_until(start + std::chrono::seconds(5));
        const int64_t late = GetParam().bSlowDecoder ? 1500 : GetParam().bStall ? 1200 : 0;
        liveOffsetMs = GetParam().bBurst ? late : 3000;
        if (GetParam().bBurst) {
            if (GetParam().bSlowDecoder) {
                // A busy decoder gives what the pause held back no faster than the stream's pace.
                const Clock::time_point slow = Clock::now();
                for (int i = 0; i < 1500 / kFrameMs && !stop; ++i, pts += kFrameMs) {
                    presenter.Push(Picture(pts, true), nullptr);
                    newest = pts;
                    std::this_thread::sleep_until(slow + std::chrono::milliseconds((i + 1) * kFrameMs));
                }
            }
            if (GetParam().bStall) {
                presenter.Push(Picture(pts), nullptr);
                newest = pts;
                pts += kFrameMs;
                std::this_thread::sleep_until(start + std::chrono::milliseconds(6200));
            }
            // What the pause held back arrives at once.
            for (; pts < 5000 && !stop; pts += kFrameMs) {
                presenter.Push(Picture(pts), nullptr);
                newest = pts;
            }
        } else {
            // The stream goes on 3 s later than it was.
            for (int i = 0; i < 150 && !stop; ++i) {
                presenter.Push(Picture(pts), nullptr);
                newest = pts;
                pts += kFrameMs;
                std::this_thread::sleep_until(start + std::chrono::seconds(5) +
                                              std::chrono::milliseconds(i * kFrameMs));
            }
            return;
        }
        resumed = true;
        for (int i = 0; i < 150 && !stop; ++i) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(pts + late));
            presenter.Push(Picture(pts), nullptr);
            newest = pts;
            pts += kFrameMs;
        }
    });

    ASSERT_TRUE(player_test::PollUntil([&] { return newest.load() >= 2500; }, 60000));
    const int64_t shownAtResume = presenter.PresentedFrames();
    int64_t lag = 0;
    // The stream's last frame: 150 after the pause's (at 4960), or 150 from the first after the pause.
    const int64_t kLastPts = GetParam().bBurst ? 4960 + 150 * kFrameMs : 2000 + 149 * kFrameMs;
    auto live = [&] {
        const int64_t sinceStart =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        lag = std::min(kLastPts, sinceStart - liveOffsetMs.load()) - presenter.CurrentPtsMs();
        return lag < 500;
    };
    // Live again while the stream still runs (its last frame is stamped 10960).
    EXPECT_TRUE(player_test::PollUntil(live, 30000)) << "lag " << lag << " ms";
    EXPECT_LT(newest.load(), 9000);
    // Live it stays, and pictures keep coming.
    ASSERT_TRUE(player_test::PollUntil([&] { return newest.load() >= 7000; }, 60000));
    EXPECT_TRUE(player_test::PollUntil(live, 30000)) << "lag " << lag << " ms";
    EXPECT_LT(newest.load(), 10900);
    const int64_t shown = presenter.PresentedFrames();
    EXPECT_GT(shown - shownAtResume, 25);
    EXPECT_TRUE(player_test::PollUntil([&] { return presenter.PresentedFrames() >= shown + 10; }, 30000));
    stop = true;
    feeder.join();
    presenter.Stop();
}

INSTANTIATE_TEST_SUITE_P(Pauses, ZepLiveCatchUp,
                         ::testing::Values(CatchUpCase{"HeldBackFramesComeAtOnce", true, false},
                                           CatchUpCase{"HeldBackFramesComeFromABusyDecoder", true, true},
                                           CatchUpCase{"HeldBackFramesComeAfterAStall", true, false, true},
                                           CatchUpCase{"TheStreamGoesOnLater", false, false}),
                         [](const ::testing::TestParamInfo<CatchUpCase>& info) {
                             return std::string(info.param.szName);
                         });

}  // namespace

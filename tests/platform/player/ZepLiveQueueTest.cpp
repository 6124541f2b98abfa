// How many decoded pictures wait for the screen: a paced live view queues one
// and lets its delay wait in the input; a file's player fills its display buffer.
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

zep::DecodedFrame QueuedPicture(int64_t ptsMs)
{
    zep::DecodedFrame f;
    f.pFrame = av_frame_alloc();
    f.pFrame->format = AV_PIX_FMT_YUV420P;
    f.pFrame->width = 64;
    f.pFrame->height = 48;
    EXPECT_EQ(0, av_frame_get_buffer(f.pFrame, 0));
    for (int plane = 0; plane < 3; ++plane)
        memset(f.pFrame->data[plane], 0x80, size_t(f.pFrame->linesize[plane]) * (plane ? 24 : 48));
    f.pFrame->pts = ptsMs;
    f.nPtsMs = ptsMs;
    return f;
}

TEST(ZepLiveQueue, ALiveViewQueuesOnePictureAndAFileFillsItsBuffer)
{
    struct Row {
        const char* szName;
        bool bLive;
        // The first picture is shown at once; the producer is held until the
        // second is due (the delay, a second, after it).
        bool bHeld;
    };
    const Row rows[] = {{"live", true, true}, {"file", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.szName);
        player_test::TestSurface surface{64, 48};
        zep::CCallbackGate gate;
        zep::CPresenter presenter(1, &gate);
        presenter.SetLive(row.bLive);
        presenter.SetDelay(1000, 2000);
        presenter.SetWindow(surface.Handle());
        // The presenter's clock is the case's: it moves only when the case moves it.
        std::atomic<int64_t> nowMs{0};
        presenter.SetClock(
            [&] { return zep::CPresenter::Clock::time_point(std::chrono::milliseconds(nowMs.load())); });
        presenter.Start();
        // A file's pictures a second apart: the first is due at once, the next a second later.
        constexpr int kPictures = 5;
        const int64_t stepMs = row.bLive ? 40 : 1000;
        std::atomic<int> pushed{0};
        std::atomic<int> maxQueued{0};
        std::thread producer([&] {
            for (int i = 0; i < kPictures; ++i) {
                ASSERT_TRUE(presenter.Push(QueuedPicture(i * stepMs), nullptr));
                maxQueued = std::max(maxQueued.load(), presenter.VideoQueued());
                ++pushed;
            }
        });
        // Settled: the producer is done or held for room, and the presenter waits.
        auto settled = [&] {
            return (pushed.load() == kPictures || presenter.VideoProducersWaiting() > 0) &&
                   presenter.IsIdle();
        };
        bool bSettled = true;
        auto moveTo = [&](int64_t ms) {
            nowMs = ms;
            presenter.ClockMoved();
            bSettled = bSettled && player_test::PollUntil(settled, 60000);
            EXPECT_TRUE(bSettled) << "never settled at " << ms << " ms";
            return bSettled;
        };
        if (moveTo(0) && row.bHeld) {
            // The first picture is on screen before the delay; until the second is due,
            // the third waits with the producer.
            EXPECT_EQ(1, presenter.PresentedFrames()) << "at 0 ms";
            if (moveTo(1030)) {
                EXPECT_EQ(2, pushed.load()) << "at 1030 ms";
                EXPECT_EQ(1, presenter.PresentedFrames()) << "at 1030 ms";
                EXPECT_LE(maxQueued.load(), zep::CPresenter::kLiveQueued);
            }
            if (moveTo(1040)) {
                EXPECT_GE(pushed.load(), 3) << "at 1040 ms";
                EXPECT_EQ(2, presenter.PresentedFrames()) << "at 1040 ms";
            }
        } else if (bSettled) {
            EXPECT_EQ(kPictures, pushed.load());
            EXPECT_GE(maxQueued.load(), 3);
        }
        // Every picture is shown all the same.
        for (int64_t ms = 1000;
             bSettled && (pushed.load() < kPictures || presenter.PresentedFrames() < kPictures); ms += 40)
            moveTo(ms);
        EXPECT_EQ(kPictures, presenter.PresentedFrames());
        presenter.Stop();
        producer.join();
    }
}

}  // namespace

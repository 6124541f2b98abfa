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
        // The producer is held until the first picture is due (a second away).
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
        presenter.Start();
        // A file's pictures a second apart: the first is due at once, the next a second later.
        constexpr int kPictures = 5;
        const int64_t stepMs = row.bLive ? 40 : 1000;
        std::atomic<int> pushed{0};
        std::atomic<int> maxQueued{0};
        std::chrono::steady_clock::time_point secondIn{};
        const auto start = std::chrono::steady_clock::now();
        std::thread producer([&] {
            for (int i = 0; i < kPictures; ++i) {
                ASSERT_TRUE(presenter.Push(QueuedPicture(i * stepMs), nullptr));
                if (i == 1)
                    secondIn = std::chrono::steady_clock::now();
                maxQueued = std::max(maxQueued.load(), presenter.VideoQueued());
                ++pushed;
            }
        });
        ASSERT_TRUE(player_test::PollUntil([&] { return pushed.load() == kPictures; }, 60000));
        producer.join();
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(secondIn - start).count();
        if (row.bHeld) {
            EXPECT_GE(waited, 900);
            EXPECT_LE(maxQueued.load(), zep::CPresenter::kLiveQueued);
        } else {
            EXPECT_GE(maxQueued.load(), 3);
        }
        // Every picture is shown all the same.
        EXPECT_TRUE(player_test::PollUntil([&] { return presenter.PresentedFrames() == kPictures; }, 60000));
        presenter.Stop();
    }
}

}  // namespace

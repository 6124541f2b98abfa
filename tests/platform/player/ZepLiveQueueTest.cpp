// How many decoded pictures wait for the screen: a paced live view queues one
// and lets its delay wait in the input; a file's player fills its display buffer.
// A live decoder decodes the next picture only once it has room, so that a cell
// holds two decoded pictures, and a picture dropped to catch up lets the one on
// screen go.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "PlayerTestUtil.h"
#include "player/ZepPresenter.h"
#include "player/ZepSession.h"
#include "support/Process.h"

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

// The decoder of a live view waits for room before it decodes, not with a
// decoded picture in hand: with the clock held, it has decoded the picture on
// screen and the one queued, no third (whose buffer its pool would keep). The
// third is decoded once the second is drawn.
TEST(ZepLiveQueue, ALiveDecoderDecodesThePictureAfterTheNextOnlyOnceTheNextIsDrawn)
{
    kva_test::TempDir dir;
    const std::string path = dir.File("live.h264");
    std::string text;
    ASSERT_EQ(0, kva_test::RunProgram({"ffmpeg",    "-nostdin", "-v",
                                       "error",     "-y",       "-f",
                                       "lavfi",     "-i",       "testsrc2=size=160x120:rate=25:duration=2",
                                       "-c:v",      "libx264",  "-preset",
                                       "ultrafast", "-bf",      "0",
                                       "-g",        "25",       "-pix_fmt",
                                       "yuv420p",   "-f",       "h264",
                                       path},
                                      &text))
        << text;
    const std::vector<uint8_t> bytes = player_test::ReadFile(path);
    ASSERT_FALSE(bytes.empty());

    player_test::TestSurface surface{64, 48};
    player_test::DecodedLog log;
    CZepPlayer player(3300, 1);
    ASSERT_EQ(player.setStreamOpenMode(CZepPlayer::kStreamMode), 1);
    ASSERT_EQ(player.SetDecCallBackEx(player_test::DecodedLog::OnDecoded, &log), 1);
    ASSERT_EQ(player.openStream(nullptr, 0, int(bytes.size())), 1);
    std::shared_ptr<zep::CSession> session = player.Session();
    ASSERT_TRUE(session);
    zep::CPresenter& presenter = session->Presenter();
    presenter.SetDelay(1000, 2000);
    std::atomic<int64_t> nowMs{0};
    presenter.SetClock(
        [&] { return zep::CPresenter::Clock::time_point(std::chrono::milliseconds(nowMs.load())); });
    ASSERT_EQ(player.inputData(bytes.data(), int(bytes.size())), 1);
    ASSERT_EQ(player.play(surface.Handle()), 1);

    // The decoder waits for room with the next packet, and the presenter for its time.
    auto settled = [&] { return presenter.VideoProducersWaiting() > 0 && presenter.IsIdle(); };
    // The first picture is shown at once; the second is due a second later (the delay).
    ASSERT_TRUE(player_test::PollUntil([&] { return settled() && presenter.PresentedFrames() == 1; }, 60000));
    EXPECT_EQ(1, presenter.VideoQueued());
    EXPECT_EQ(2u, log.Count()) << "pictures decoded with one on screen and one queued";

    nowMs = 1040;
    presenter.ClockMoved();
    ASSERT_TRUE(player_test::PollUntil([&] { return settled() && presenter.PresentedFrames() == 2; }, 60000));
    EXPECT_EQ(1, presenter.VideoQueued());
    EXPECT_EQ(3u, log.Count()) << "pictures decoded once the second was drawn";
    presenter.SetClock(nullptr);
    player.closeStream();
}

// Behind its delay, a live view drops a picture whose newer one is decoded and
// waiting: the dropped picture, which the decoder keeps as its reference, takes
// the place of the one on screen, whose buffer goes back at once. The time
// shown stays the drawn picture's.
TEST(ZepLiveQueue, APictureDroppedToCatchUpLetsThePictureOnScreenGo)
{
    player_test::TestSurface surface{64, 48};
    zep::CCallbackGate gate;
    zep::CPresenter presenter(1, &gate);
    presenter.SetLive(true);
    presenter.SetDelay(100, 200);
    presenter.SetWindow(surface.Handle());
    std::atomic<int64_t> nowMs{0};
    presenter.SetClock(
        [&] { return zep::CPresenter::Clock::time_point(std::chrono::milliseconds(nowMs.load())); });
    presenter.Start();

    zep::DecodedFrame first = QueuedPicture(0);
    // The case's own reference to the first picture's pixels.
    AVFrame* firstRef = av_frame_clone(first.pFrame);
    ASSERT_NE(nullptr, firstRef);
    ASSERT_TRUE(presenter.Push(std::move(first), nullptr));
    ASSERT_TRUE(player_test::PollUntil([&] { return presenter.IsIdle() && presenter.PresentedFrames() == 1; },
                                       60000));
    EXPECT_EQ(2, av_buffer_get_ref_count(firstRef->buf[0])) << "the picture on screen is kept";

    // The second (due at 140 ms) is queued, the third (due at 5.1 s) waits for room, decoded.
    // At 5 s the second is far behind and dropped; the third waits for its time.
    ASSERT_TRUE(presenter.Push(QueuedPicture(40), nullptr));
    std::thread producer([&] { EXPECT_TRUE(presenter.Push(QueuedPicture(5000), nullptr)); });
    ASSERT_TRUE(player_test::PollUntil([&] { return presenter.VideoProducersWaiting() > 0; }, 60000));
    nowMs = 5000;
    presenter.ClockMoved();
    producer.join();
    ASSERT_TRUE(
        player_test::PollUntil([&] { return presenter.IsIdle() && presenter.DroppedFrames() == 1; }, 60000));
    EXPECT_EQ(1, presenter.PresentedFrames());
    EXPECT_EQ(1, av_buffer_get_ref_count(firstRef->buf[0])) << "the picture on screen is let go";
    EXPECT_EQ(0, presenter.CurrentPtsMs());
    AVFrame* kept = presenter.CurrentFrame();
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(40, kept->pts);
    av_frame_free(&kept);

    nowMs = 5100;
    presenter.ClockMoved();
    ASSERT_TRUE(player_test::PollUntil([&] { return presenter.IsIdle() && presenter.PresentedFrames() == 2; },
                                       60000));
    EXPECT_EQ(5000, presenter.CurrentPtsMs());
    av_frame_free(&firstRef);
    presenter.Stop();
}

// A decoder that waits for room before it decodes holds no newer picture: a
// live view behind its delay shows its head at once rather than drop it and
// show nothing new until the decoder is done.
TEST(ZepLiveQueue, BehindItsDelayALiveViewShowsItsHeadWhileTheDecoderWaitsToDecode)
{
    player_test::TestSurface surface{64, 48};
    zep::CCallbackGate gate;
    zep::CPresenter presenter(1, &gate);
    presenter.SetLive(true);
    presenter.SetDelay(100, 200);
    presenter.SetWindow(surface.Handle());
    std::atomic<int64_t> nowMs{0};
    presenter.SetClock(
        [&] { return zep::CPresenter::Clock::time_point(std::chrono::milliseconds(nowMs.load())); });
    presenter.Start();
    ASSERT_TRUE(presenter.Push(QueuedPicture(0), nullptr));
    ASSERT_TRUE(presenter.Push(QueuedPicture(40), nullptr));
    std::atomic<bool> room{false};
    std::thread decoder([&] { room = presenter.WaitForVideoRoom(nullptr); });
    ASSERT_TRUE(player_test::PollUntil(
        [&] {
            return presenter.IsIdle() && presenter.PresentedFrames() == 1 &&
                   presenter.VideoProducersWaiting() > 0;
        },
        60000));
    nowMs = 5000;
    presenter.ClockMoved();
    decoder.join();
    EXPECT_TRUE(room.load());
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return presenter.IsIdle() && presenter.PresentedFrames() + presenter.DroppedFrames() == 2; },
        60000));
    EXPECT_EQ(0, presenter.DroppedFrames());
    EXPECT_EQ(2, presenter.PresentedFrames());
    EXPECT_EQ(40, presenter.CurrentPtsMs());
    presenter.Stop();
}

}  // namespace

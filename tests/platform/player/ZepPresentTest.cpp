// What is shown and when: snapshots, seeking, stepping, pause and speed,
// colour, display regions, draw callbacks and backward play.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "PlayerTestUtil.h"
#include "player/ZepPresenter.h"
#include "player/ZepSession.h"

namespace {

using player_test::Media;
using player_test::TestSurface;

const char* const kClip = "h264_aac.mp4";

// A player on the 4 s clip, paused on its first picture.
class ZepPresentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_probe = player_test::Probe(Media(kClip));
        ASSERT_EQ(m_probe.nFrames, 100);
        ASSERT_EQ(m_player.openFile(Media(kClip).c_str()), 1);
        ASSERT_EQ(m_player.play(m_surface.Handle()), 1);
        ASSERT_EQ(m_player.Pause(true), 1);
        ShowAt(0.0f);
        WaitShown(0);
    }
    // Seeks and waits until the picture there is shown.
    void ShowAt(float pos)
    {
        int shown = m_surface.Frames();
        ASSERT_EQ(m_player.setPlayPos(pos), 1);
        ASSERT_TRUE(m_surface.WaitFrames(shown + 1, 10000));
    }
    // Steps one picture and waits until the one at ms is the player's and on screen.
    void Step(bool back, int64_t ms, const std::function<bool(const std::vector<uint8_t>&)>& looks = {})
    {
        ASSERT_EQ(back ? m_player.playOneByOneBack() : m_player.playOneByOne(), 1);
        WaitShown(ms, looks);
    }
    // A picture decoded before a seek, a pause or a step may still be drawn on a
    // busy machine after the call returns: the one asked for follows it.
    void WaitShown(int64_t ms, const std::function<bool(const std::vector<uint8_t>&)>& looks = {})
    {
        const std::vector<uint8_t> expected = player_test::FfmpegFrameRgb(Media(kClip), int(ms / 40));
        auto there = [&] {
            if (m_player.getPlayedTime() != ms) {
                return false;
            }
            std::vector<uint8_t> rgb = Shown();
            return looks ? looks(rgb) : player_test::MeanAbsDiff(rgb, expected) < 4.0;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!there() && std::chrono::steady_clock::now() < deadline) {
            m_surface.WaitFrames(m_surface.Frames() + 1, 200);
        }
        ASSERT_TRUE(there()) << "picture at " << ms << " ms, the player at " << m_player.getPlayedTime();
    }
    std::vector<uint8_t> Shown()
    {
        int w;
        int h;
        return m_surface.Rgb(&w, &h);
    }

    player_test::ProbeResult m_probe;
    TestSurface m_surface{320, 240};
    CZepPlayer m_player{3100, 1};
};

TEST_F(ZepPresentTest, SingleStepsForwardAndBack)
{
    struct Row {
        bool bBack;
        int64_t nExpectedMs;
    };
    const Row rows[] = {{false, 40}, {false, 80}, {false, 120}, {false, 160}, {false, 200},
                        {true, 160}, {true, 120}, {false, 160}, {false, 200}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nExpectedMs);
        Step(r.bBack, r.nExpectedMs);
    }
}

// A snapshot is the picture on screen at its own size, as BMP or JPEG, and
// never more than the buffer holds.
TEST_F(ZepPresentTest, SnapshotIsThePictureOnScreen)
{
    for (int i = 1; i <= 5; ++i) {
        Step(false, 40 * i);
    }
    long w = 0;
    long h = 0;
    ASSERT_EQ(m_player.getPictureSize(&w, &h), 1);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);
    std::vector<uint8_t> expected = player_test::FfmpegFrameRgb(Media(kClip), 5);
    struct Case {
        tZepPicFormats eFormat;
        size_t nBuffer;
        const char* szExt;
        double fMaxDiff;
    };
    const Case cases[] = {
        {ZEP_PIC_BMP, size_t(w * h * 4 + 54), "bmp", 3.0},
        {ZEP_PIC_JPEG, size_t(w * h * 3 / 2), "jpg", 5.0},
    };
    kva_test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szExt);
        std::vector<uint8_t> buffer(c.nBuffer + 16, 0xA5);
        unsigned size = 0;
        ASSERT_EQ(m_player.getPic(buffer.data(), int(c.nBuffer), &size, c.eFormat), 1);
        ASSERT_GT(size, 0u);
        ASSERT_LE(size, c.nBuffer);
        for (size_t i = c.nBuffer; i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], 0xA5);
        }
        std::string path = dir.File(std::string("snap.") + c.szExt);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(buffer.data(), 1, size, f);
        std::fclose(f);
        int iw = 0;
        int ih = 0;
        std::vector<uint8_t> decoded = player_test::FfmpegDecodeImage(path, &iw, &ih);
        EXPECT_EQ(iw, 320);
        EXPECT_EQ(ih, 240);
        EXPECT_LT(player_test::MeanAbsDiff(decoded, expected), c.fMaxDiff);
        // One byte short of the picture: refused, and nothing written past the size.
        std::vector<uint8_t> small(size + 16, 0x5A);
        EXPECT_EQ(m_player.getPic(small.data(), int(size - 1), nullptr, c.eFormat), 0);
        for (size_t i = size - 1; i < small.size(); ++i) {
            ASSERT_EQ(small[i], 0x5A);
        }
    }
    unsigned size = 0;
    EXPECT_EQ(m_player.getPic(nullptr, 100, &size, ZEP_PIC_BMP), 0);
    EXPECT_EQ(m_player.getPic(expected.data(), 100, &size, tZepPicFormats(7)), 0);
}

// A seek shows the key frame at or before the place asked for.
TEST_F(ZepPresentTest, SeekLandsOnTheKeyFrameBefore)
{
    ASSERT_GE(m_probe.keyTimes.size(), 4u);
    for (float pos : {0.1f, 0.3f, 0.62f, 0.9f, 0.5f, 0.0f}) {
        SCOPED_TRACE(pos);
        ShowAt(pos);
        double target = pos * 4.0;
        double key = 0;
        for (double t : m_probe.keyTimes) {
            if (t <= target + 1e-6) {
                key = t;
            }
        }
        const int64_t want = int64_t(std::lround(key * 1000));
        int n = int(std::lround(key * 25));
        const std::vector<uint8_t> expected = player_test::FfmpegFrameRgb(Media(kClip), n);
        // A picture decoded before the seek may be shown first on a busy machine:
        // the key frame's picture follows it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((m_player.getPlayedTime() != want || player_test::MeanAbsDiff(Shown(), expected) >= 4.0) &&
               std::chrono::steady_clock::now() < deadline)
            m_surface.WaitFrames(m_surface.Frames() + 1, 200);
        EXPECT_EQ(m_player.getPlayedTime(), want);
        EXPECT_LT(player_test::MeanAbsDiff(Shown(), expected), 4.0);
        EXPECT_NEAR(m_player.getPlayPos(), key / 4.0, 0.01);
    }
    EXPECT_EQ(m_player.setPlayPos(1.01f), 0);
    EXPECT_EQ(m_player.setPlayPos(-0.1f), 0);
    EXPECT_EQ(m_player.setPlayPos(std::nanf("")), 0);
}

// Pictures follow their time stamps; fast doubles and slow halves the pace, and nothing is
// shown while paused. The presenter's clock is the case's, moved in steps of 5 ms: each new
// picture is seen at the first step after its time.
TEST_F(ZepPresentTest, PauseAndSpeedChangeThePace)
{
    std::shared_ptr<zep::CSession> session = m_player.Session();
    ASSERT_TRUE(session);
    zep::CPresenter& presenter = session->Presenter();
    std::atomic<int64_t> nowMs{0};
    presenter.SetClock(
        [&] { return zep::CPresenter::Clock::time_point(std::chrono::milliseconds(nowMs.load())); });
    // The presenter waits for its time with its next picture in hand.
    auto settled = [&] { return presenter.IsIdle() && presenter.VideoQueued() > 0; };
    // A step of the clock takes the machine a fraction of its 5 ms: the clock runs far from the
    // machine's, so a pace read on the machine's clock would show.
    auto step = [&] {
        nowMs += 5;
        presenter.ClockMoved();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!settled()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    };
    // The clock's times at which the next count pictures were first seen.
    auto timesOf = [&](int count) {
        std::vector<int64_t> seen;
        int64_t shown = m_player.getPlayedTime();
        for (int n = 0; n < 100000 && int(seen.size()) < count; ++n) {
            if (!step()) {
                ADD_FAILURE() << "never settled at " << nowMs.load() << " ms";
                break;
            }
            if (m_player.getPlayedTime() != shown) {
                shown = m_player.getPlayedTime();
                seen.push_back(nowMs.load());
            }
        }
        return seen;
    };
    auto expectGaps = [](const std::vector<int64_t>& times, int64_t gapMs, const char* what) {
        for (size_t n = 1; n < times.size(); ++n)
            EXPECT_NEAR(double(times[n] - times[n - 1]), double(gapMs), 5.0) << what << " picture " << n;
    };
    ASSERT_EQ(m_player.Pause(false), 1);
    const std::vector<int64_t> normal = timesOf(10);
    ASSERT_EQ(10u, normal.size());
    expectGaps(normal, 40, "normal");
    ASSERT_EQ(m_player.fast(), 1);
    const std::vector<int64_t> fast = timesOf(10);
    ASSERT_EQ(10u, fast.size());
    expectGaps(fast, 20, "fast");
    ASSERT_EQ(m_player.slow(), 1);
    ASSERT_EQ(m_player.slow(), 1);
    const std::vector<int64_t> slow = timesOf(5);
    ASSERT_EQ(5u, slow.size());
    expectGaps(slow, 80, "slow");
    ASSERT_EQ(m_player.Pause(true), 1);
    const int64_t at = m_player.getPlayedTime();
    const int frozen = m_surface.Frames();
    for (int n = 0; n < 200; ++n)
        ASSERT_TRUE(step()) << "paused, at " << nowMs.load() << " ms";
    EXPECT_EQ(m_player.getPlayedTime(), at) << "a second of the clock while paused";
    EXPECT_EQ(m_surface.Frames(), frozen);
    // play goes on at normal speed.
    ASSERT_EQ(m_player.play(m_surface.Handle()), 1);
    const std::vector<int64_t> again = timesOf(10);
    ASSERT_EQ(10u, again.size());
    expectGaps(again, 40, "again");
    ASSERT_EQ(m_player.Pause(true), 1);
    presenter.SetClock(nullptr);
}

TEST_F(ZepPresentTest, ColourSettingsChangeThePicture)
{
    auto stats = [](const std::vector<uint8_t>& rgb, double* mean, double* spread, double* colourfulness) {
        double sum = 0;
        double sum2 = 0;
        double chroma = 0;
        size_t n = rgb.size() / 3;
        for (size_t i = 0; i < n; ++i) {
            double y = 0.299 * rgb[3 * i] + 0.587 * rgb[3 * i + 1] + 0.114 * rgb[3 * i + 2];
            sum += y;
            sum2 += y * y;
            chroma += std::abs(rgb[3 * i] - rgb[3 * i + 1]) + std::abs(rgb[3 * i + 1] - rgb[3 * i + 2]);
        }
        *mean = sum / double(n);
        *spread = std::sqrt(sum2 / double(n) - *mean * *mean);
        *colourfulness = chroma / double(n);
    };
    double mean0, spread0, colour0;
    stats(Shown(), &mean0, &spread0, &colour0);
    struct Case {
        const char* szName;
        int b, c, s, h;
    };
    const Case cases[] = {
        {"brighter", 110, 64, 64, 64}, {"no contrast", 64, 0, 64, 64},    {"grey", 64, 64, 0, 64},
        {"hue turned", 64, 64, 64, 0}, {"neutral again", 64, 64, 64, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        int shown = m_surface.Frames();
        ASSERT_EQ(m_player.setColor(0, c.b, c.c, c.s, c.h), 1);
        ASSERT_TRUE(m_surface.WaitFrames(shown + 1, 10000));
        int b, cc, s, h;
        ASSERT_EQ(m_player.getColor(0, &b, &cc, &s, &h), 1);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(h, c.h);
        std::vector<uint8_t> rgb = Shown();
        double mean, spread, colour;
        stats(rgb, &mean, &spread, &colour);
        if (c.b > 64) {
            EXPECT_GT(mean, mean0 + 20);
        } else if (c.c == 0) {
            EXPECT_LT(spread, 2.0);
        } else if (c.s == 0) {
            EXPECT_LT(colour, 2.0);
        } else if (c.h != 64) {
            EXPECT_GT(player_test::MeanAbsDiff(rgb, player_test::FfmpegFrameRgb(Media(kClip), 0)), 20.0);
            EXPECT_NEAR(mean, mean0, 10);
        } else {
            EXPECT_NEAR(mean, mean0, 1);
            EXPECT_NEAR(colour, colour0, 1);
        }
    }
    EXPECT_EQ(m_player.setColor(0, 129, 64, 64, 64), 0);
    EXPECT_EQ(m_player.setColor(4, 64, 64, 64, 64), 0);
    EXPECT_EQ(m_player.setColor(0, 64, -1, 64, 64), 0);
}

// Crops a packed RGB picture.
std::vector<uint8_t> Crop(const std::vector<uint8_t>& rgb, int width, int x, int y, int w, int h)
{
    std::vector<uint8_t> out;
    for (int row = y; row < y + h; ++row) {
        auto from = rgb.begin() + long((size_t(row) * width + x) * 3);
        out.insert(out.end(), from, from + long(w) * 3);
    }
    return out;
}

TEST_F(ZepPresentTest, DisplayRegionsShowPartsOfThePicture)
{
    std::vector<uint8_t> full = player_test::FfmpegFrameRgb(Media(kClip), 0);
    TestSurface second(160, 120);
    ZEPRECT topLeft{0, 0, 160, 120};
    ZEPRECT bottomRight{160, 120, 320, 240};
    TestSurface quarter(160, 120);
    // The main window shows one quarter at its own size; another window the opposite quarter.
    CZepPlayer& p = m_player;
    ASSERT_EQ(p.setDisplayRegion(1, &bottomRight, second.Handle(), true), 1);
    ASSERT_EQ(p.play(quarter.Handle()), 1);
    ASSERT_EQ(p.Pause(true), 1);
    ASSERT_EQ(p.setDisplayRegion(0, &topLeft, 0, true), 1);
    int shownMain = quarter.Frames();
    int shownSecond = second.Frames();
    ASSERT_EQ(p.setPlayPos(0.0f), 1);
    ASSERT_TRUE(quarter.WaitFrames(shownMain + 1, 10000));
    ASSERT_TRUE(second.WaitFrames(shownSecond + 1, 10000));
    int w, h;
    EXPECT_LT(player_test::MeanAbsDiff(quarter.Rgb(&w, &h), Crop(full, 320, 0, 0, 160, 120)), 4.0);
    EXPECT_LT(player_test::MeanAbsDiff(second.Rgb(&w, &h), Crop(full, 320, 160, 120, 160, 120)), 4.0);
    // A region switched off gets no more pictures.
    ASSERT_EQ(p.setDisplayRegion(1, nullptr, second.Handle(), false), 1);
    shownMain = quarter.Frames();
    shownSecond = second.Frames();
    ASSERT_EQ(p.playOneByOne(), 1);
    ASSERT_TRUE(quarter.WaitFrames(shownMain + 1, 10000));
    EXPECT_EQ(second.Frames(), shownSecond);
    ZEPRECT empty{10, 10, 10, 20};
    EXPECT_EQ(p.setDisplayRegion(0, &empty, 0, true), 0);
    EXPECT_EQ(p.setDisplayRegion(2, &topLeft, 0, true), 0);
    EXPECT_EQ(p.setDisplayRegion(4, &topLeft, second.Handle(), true), 0);
}

// The draw callback paints on the picture before it is shown.
TEST_F(ZepPresentTest, DrawCallbackPaintsOnThePicture)
{
    struct Painter {
        int nCalls = 0;
        int nWidth = 0;
        static void Draw(long port, ZepDrawContext* dc, void* user)
        {
            auto* self = static_cast<Painter*>(user);
            ++self->nCalls;
            self->nWidth = dc->nWidth;
            EXPECT_EQ(port, 3100);
            for (int y = 0; y < 10; ++y) {
                for (int x = 0; x < 10; ++x) {
                    uint8_t* px = dc->pPixels + y * dc->nStride + x * 4;
                    px[0] = 255;
                    px[1] = 0;
                    px[2] = 255;
                }
            }
        }
    } painter;
    ASSERT_EQ(m_player.registerDrawFun(Painter::Draw, &painter), 1);
    Step(false, 40, [](const std::vector<uint8_t>& shown) { return shown[0] == 255 && shown[2] == 255; });
    std::vector<uint8_t> rgb = Shown();
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[2], 255);
    EXPECT_GE(painter.nCalls, 1);
    EXPECT_EQ(painter.nWidth, 320);
    ASSERT_EQ(m_player.registerDrawFun(nullptr, nullptr), 1);
}

// A surface that lends its own buffer gets the picture and the draw
// callback's painting drawn straight into it, rows padded, and no copy.
TEST_F(ZepPresentTest, ALendingSurfaceGetsThePictureInItsOwnBuffer)
{
    struct Painter {
        static void Draw(long, ZepDrawContext* dc, void*)
        {
            for (int y = 0; y < 4; ++y) {
                uint8_t* px = dc->pPixels + y * dc->nStride;
                for (int x = 0; x < 4; ++x, px += 4) {
                    px[0] = 255;
                    px[1] = 0;
                    px[2] = 255;
                }
            }
        }
    };
    TestSurface lending(320, 240, true);
    ASSERT_EQ(m_player.registerDrawFun(Painter::Draw, nullptr), 1);
    ASSERT_EQ(m_player.play(lending.Handle()), 1);
    ASSERT_EQ(m_player.Pause(true), 1);
    ASSERT_EQ(m_player.setPlayPos(0.0f), 1);
    ASSERT_TRUE(lending.WaitFrames(1, 10000));
    // Stopped, so that no picture is half drawn while the counts are read.
    ASSERT_EQ(m_player.stop(), 1);
    ASSERT_EQ(m_player.registerDrawFun(nullptr, nullptr), 1);
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgb = lending.Rgb(&w, &h);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[2], 255);
    EXPECT_LT(player_test::MeanAbsDiff(rgb, player_test::FfmpegFrameRgb(Media(kClip), 0)), 4.0);
    EXPECT_EQ(lending.Copied(), 0);
    EXPECT_GE(lending.Lent(), 1);
    EXPECT_EQ(lending.Lent(), lending.Returned());
}

// Backward play shows the pictures in falling time order down to the first, then ends.
TEST_F(ZepPresentTest, BackwardPlayRunsToTheStart)
{
    struct Recorder {
        CZepPlayer* pPlayer;
        std::mutex mutex;
        std::vector<int64_t> times;
        static void Draw(long, ZepDrawContext*, void* user)
        {
            auto* self = static_cast<Recorder*>(user);
            std::lock_guard<std::mutex> lock(self->mutex);
            self->times.push_back(self->pPlayer->getPlayedTime());
        }
    } recorder{&m_player, {}, {}};
    player_test::DecodedLog ends;
    ASSERT_EQ(m_player.setFileEndCallBack(player_test::DecodedLog::OnFileEnd, &ends), 1);
    ShowAt(0.3f);
    WaitShown(1000);
    for (int i = 1; i <= 3; ++i) {
        Step(false, 1000 + 40 * i);
    }
    ASSERT_EQ(m_player.getPlayedTime(), 1120);
    ASSERT_EQ(m_player.registerDrawFun(Recorder::Draw, &recorder), 1);
    ASSERT_EQ(m_player.SetPlayDirection(true), 1);
    ASSERT_EQ(m_player.fast(), 1);
    ASSERT_EQ(m_player.fast(), 1);
    ASSERT_EQ(m_player.Pause(false), 1);
    ASSERT_TRUE(ends.waiter.WaitUntil([&] { return ends.bEnded; }, 120000));
    m_player.registerDrawFun(nullptr, nullptr);
    std::lock_guard<std::mutex> lock(recorder.mutex);
    ASSERT_EQ(recorder.times.size(), 28u);
    for (size_t i = 0; i < recorder.times.size(); ++i) {
        EXPECT_EQ(recorder.times[i], 1080 - 40 * int64_t(i));
    }
}

TEST_F(ZepPresentTest, PlayInformation)
{
    for (int i = 1; i <= 3; ++i) {
        Step(false, 40 * i);
    }
    char buffer[32];
    int length = 0;
    ASSERT_NE(m_player.queryPlayInfo(2, buffer, 4, &length), 0);
    int32_t value;
    std::memcpy(&value, buffer, 4);
    EXPECT_EQ(value, 25);
    EXPECT_EQ(length, 4);
    ASSERT_NE(m_player.queryPlayInfo(4, buffer, 4, &length), 0);
    std::memcpy(&value, buffer, 4);
    EXPECT_EQ(value, 120);
    // An MP4 file says nothing of the wall-clock time of its pictures.
    EXPECT_EQ(m_player.queryPlayInfo(1, buffer, 24, &length), 0);
    EXPECT_EQ(m_player.queryPlayInfo(2, buffer, 3, &length), 0);
    EXPECT_EQ(m_player.queryPlayInfo(3, buffer, 4, &length), 0);
    EXPECT_EQ(m_player.queryPlayInfo(2, nullptr, 4, &length), 0);
    EXPECT_EQ(m_player.getProviderType(), 1);
    double kbps = -1;
    EXPECT_EQ(m_player.GetRealFrameBitRate(&kbps), 1);
    EXPECT_GE(kbps, 0.0);
    EXPECT_EQ(m_player.GetRealFrameBitRate(nullptr), 0);
}

}  // namespace

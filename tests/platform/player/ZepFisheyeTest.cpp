// The fish-eye views: their geometry on a synthetic lens picture, and the
// player showing them in its main window.
#include "player/ZepFisheye.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "PlayerTestUtil.h"

namespace {

constexpr int kSize = 640;
constexpr int kRadius = 320;

// A lens picture whose luma says the direction: 12 sectors of 30 degrees
// round the centre, luma 20 + 16 x sector; black outside the circle.
AVFrame* LensPicture()
{
    AVFrame* f = av_frame_alloc();
    f->format = AV_PIX_FMT_YUV420P;
    f->width = kSize;
    f->height = kSize;
    EXPECT_EQ(av_frame_get_buffer(f, 0), 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double dx = x + 0.5 - kRadius;
            double dy = y + 0.5 - kRadius;
            double phi = std::atan2(dy, dx) * 180 / M_PI;
            int sector = int(std::floor(std::fmod(phi + 360, 360) / 30));
            f->data[0][y * f->linesize[0] + x] =
                std::hypot(dx, dy) < kRadius ? uint8_t(20 + 16 * sector) : uint8_t(0);
        }
    }
    for (int y = 0; y < kSize / 2; ++y) {
        std::fill(f->data[1] + y * f->linesize[1], f->data[1] + y * f->linesize[1] + kSize / 2, 128);
        std::fill(f->data[2] + y * f->linesize[2], f->data[2] + y * f->linesize[2] + kSize / 2, 128);
    }
    return f;
}

int Luma(const AVFrame* f, int x, int y)
{
    return f->data[0][y * f->linesize[0] + x];
}
int SectorLuma(double phiDegrees)
{
    return 20 + 16 * int(std::floor(std::fmod(phiDegrees + 360, 360) / 30));
}

EPTZPARAM Op(int op, int x = 0, int y = 0)
{
    return EPTZPARAM{op, x, y, 600, 600, 200, 100};
}

TEST(ZepFisheye, PtzViewLooksWhereItIsTurned)
{
    AVFrame* lens = LensPicture();
    zep::CFisheye fisheye;
    ASSERT_EQ(fisheye.SetParams({kRadius, kRadius, kRadius, 5, 0}), 0);
    ASSERT_EQ(fisheye.View(), zep::CFisheye::EView::kPtz);
    struct Row {
        const char* szName;
        std::vector<EPTZPARAM> steps;
        double fPan;
    };
    // Pans away from the sectors' borders, so that the view's centre sits inside one sector.
    std::vector<EPTZPARAM> reset{Op(ZEP_EPTZ_RESET)};
    reset.insert(reset.end(), 8, Op(ZEP_EPTZ_RIGHT));
    const Row rows[] = {
        {"reset, then 16 degrees right", reset, 16},
        {"90 degrees right", std::vector<EPTZPARAM>(45, Op(ZEP_EPTZ_RIGHT)), 106},
        {"60 degrees left", std::vector<EPTZPARAM>(30, Op(ZEP_EPTZ_LEFT)), 46},
        {"looks at a point", {Op(ZEP_EPTZ_CENTER_AT, 279, 475)}, 104.8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.szName);
        for (const EPTZPARAM& step : r.steps) {
            ASSERT_EQ(fisheye.Update(step), 0);
        }
        EXPECT_NEAR(fisheye.Pan(), r.fPan, 0.1);
        AVFrame* view = fisheye.Apply(lens, 64, 48);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->width, 64);
        EXPECT_EQ(Luma(view, 32, 24), SectorLuma(r.fPan));
        av_frame_free(&view);
    }
    // The point is half way to the rim: 45 degrees off the axis.
    EXPECT_NEAR(fisheye.Tilt(), 45, 0.5);
    for (int i = 0; i < 100; ++i) {
        fisheye.Update(Op(ZEP_EPTZ_ZOOM_IN));
    }
    EXPECT_EQ(fisheye.FieldOfView(), 10);
    for (int i = 0; i < 100; ++i) {
        fisheye.Update(Op(ZEP_EPTZ_DOWN));
    }
    EXPECT_EQ(fisheye.Tilt(), 90);
    EXPECT_EQ(fisheye.Update(Op(ZEP_EPTZ_STOP)), 0);
    EXPECT_EQ(fisheye.Update(Op(42)), -1);
    av_frame_free(&lens);
}

// A 360-degree panorama runs once round the lens from left to right.
TEST(ZepFisheye, PanoramaGoesRoundTheLens)
{
    AVFrame* lens = LensPicture();
    zep::CFisheye fisheye;
    ASSERT_EQ(fisheye.SetParams({kRadius, kRadius, kRadius, 13, 0}), 0);
    AVFrame* view = fisheye.Apply(lens, 360, 90);
    ASSERT_NE(view, nullptr);
    for (int x = 15; x < 360; x += 30) {
        EXPECT_EQ(Luma(view, x, 45), SectorLuma(x)) << "column " << x;
    }
    av_frame_free(&view);
    // Two halves: the upper from 0 to 180 degrees, the lower from 180 to 360.
    ASSERT_EQ(fisheye.SetParams({kRadius, kRadius, kRadius, 14, 0}), 0);
    view = fisheye.Apply(lens, 180, 90);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Luma(view, 15, 20), SectorLuma(15));
    EXPECT_EQ(Luma(view, 15, 70), SectorLuma(195));
    av_frame_free(&view);
    av_frame_free(&lens);
}

TEST(ZepFisheye, WhatIsShownAsItIs)
{
    AVFrame* lens = LensPicture();
    zep::CFisheye fisheye;
    EXPECT_EQ(fisheye.Apply(lens, 64, 64), nullptr);
    EXPECT_EQ(fisheye.SetParams({kRadius, kRadius, 0, 5, 0}), -1);
    for (int mode : {0, 1, 3, 6, 99, -1}) {
        ASSERT_EQ(fisheye.SetParams({kRadius, kRadius, kRadius, mode, 0}), 0);
        EXPECT_EQ(fisheye.Apply(lens, 64, 64), nullptr) << "mode " << mode;
    }
    ASSERT_EQ(fisheye.SetParams({kRadius, kRadius, kRadius, 12, 0}), 0);
    EXPECT_EQ(fisheye.Apply(lens, 1, 1), nullptr);
    lens->format = AV_PIX_FMT_RGB24;
    EXPECT_EQ(fisheye.Apply(lens, 64, 64), nullptr);
    lens->format = AV_PIX_FMT_YUV420P;
    av_frame_free(&lens);
}

// Through the player: the main window shows the view while the fish-eye runs.
TEST(ZepFisheye, PlayerShowsTheViewWhileStarted)
{
    player_test::TestSurface surface(320, 240);
    CZepPlayer player(3300, 1);
    ASSERT_EQ(player.openFile(player_test::Media("h264_aac.mp4").c_str()), 1);
    ASSERT_EQ(player.play(surface.Handle()), 1);
    ASSERT_EQ(player.Pause(true), 1);
    int shown = surface.Frames();
    ASSERT_EQ(player.setPlayPos(0.0f), 1);
    ASSERT_TRUE(surface.WaitFrames(shown + 1, 60000));
    std::vector<uint8_t> plain = player_test::FfmpegFrameRgb(player_test::Media("h264_aac.mp4"), 0);
    FISHEYEPARAM params{160, 120, 120, 13, 0};
    EXPECT_EQ(player.SetFisheyeParams(nullptr), 0);
    ASSERT_EQ(player.SetFisheyeParams(&params), 1);
    // A picture drawn before a change may still arrive after it, so wait for
    // the picture that shows the change rather than for the next one.
    auto waitForPicture = [&](const std::function<bool(double)>& wanted) {
        int w;
        int h;
        for (int pictures = 0; pictures < 50; ++pictures) {
            int seen = surface.Frames();
            if (wanted(player_test::MeanAbsDiff(surface.Rgb(&w, &h), plain)))
                return true;
            if (!surface.WaitFrames(seen + 1, 60000))
                return false;
        }
        return false;
    };
    ASSERT_EQ(player.StartFisheye(), 1);
    EXPECT_TRUE(waitForPicture([](double diff) { return diff > 20.0; }));
    EPTZPARAM step{ZEP_EPTZ_LEFT, 0, 0, 600, 600, 200, 100};
    EXPECT_EQ(player.FisheyeEptzUpdate(&step), 1);
    step.nOperation = 77;
    EXPECT_EQ(player.FisheyeEptzUpdate(&step), 0);
    ASSERT_EQ(player.StopFisheye(), 1);
    EXPECT_TRUE(waitForPicture([](double diff) { return diff < 4.0; }));
}

}  // namespace

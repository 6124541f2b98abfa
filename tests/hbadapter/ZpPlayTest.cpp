#include <thread>

#include "ZpTestUtil.h"

namespace {

using zp_test::Decoded;

class ZpPlayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(zp_test::Plugin().IsLoaded()) << zp_test::Plugin().Error(); }
    void TearDown() override
    {
        for (int i = 0; i < 64; ++i) {
            zp.ZP_CloseStream(i);
            zp.ZP_FreePort(i);
        }
    }
    const zp_test::Zp& zp = zp_test::Load();
    // Outlives every port's stream: TearDown closes them first.
    Decoded decoded;
};

// The first picture of the clip as ffmpeg decodes it, in planar 4:2:0 (Y, U, V).
std::vector<uint8_t> FfmpegFirstPictureI420()
{
    kva_test::TempDir dir;
    std::string out = dir.File("first.yuv");
    std::string text;
    if (kva_test::RunProgram(
            {"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", player_test::Media("mpeg4.m4v"), "-frames:v",
             "1", "-f", "rawvideo", "-pix_fmt", "yuv420p", out},
            &text) != 0) {
        return {};
    }
    return player_test::ReadFile(out);
}

double PlaneDiff(const std::vector<uint8_t>& a, size_t aAt, const std::vector<uint8_t>& b, size_t bAt,
                 size_t n)
{
    if (a.size() < aAt + n || b.size() < bAt + n) {
        return 1e9;
    }
    return player_test::MeanAbsDiff(std::vector<uint8_t>(a.begin() + long(aAt), a.begin() + long(aAt + n)),
                                    std::vector<uint8_t>(b.begin() + long(bAt), b.begin() + long(bAt + n)));
}

TEST_F(ZpPlayTest, StreamsOnSeveralPortsDecodeToYv12WithDayNumberAndRate)
{
    std::vector<uint8_t> stream = zp_test::HbStream();
    player_test::ProbeResult probe = player_test::Probe(player_test::Media("mpeg4.m4v"));
    ASSERT_GT(probe.nFrames, 10);
    constexpr int kStreams = 3;
    Decoded decoded[kStreams];
    int32_t ports[kStreams];
    for (int i = 0; i < kStreams; ++i) {
        ASSERT_EQ(zp.ZP_GetPort(&ports[i]), 1);
        ASSERT_EQ(zp.ZP_OpenStream(ports[i], nullptr, 0, 0), 1);
        ASSERT_EQ(zp.ZP_SetDecCallBackEx(ports[i], &Decoded::OnDecoded, &decoded[i]), 1);
        ASSERT_EQ(zp.ZP_Play(ports[i], 0), 1);
    }
    // Fed in blocks that cut packets anywhere, as a network would.
    for (size_t at = 0; at < stream.size(); at += 3001) {
        for (int i = 0; i < kStreams; ++i) {
            uint32_t n = uint32_t(std::min<size_t>(3001, stream.size() - at));
            ASSERT_TRUE(player_test::PollUntil(
                [&] { return zp.ZP_InputData(ports[i], stream.data() + at, n) == 1; }, 30000));
        }
    }
    // The last picture waits in the joiner for the next start code.
    size_t expected = size_t(probe.nFrames) - 1;
    std::vector<uint8_t> reference = FfmpegFirstPictureI420();
    const size_t luma = size_t(zp_test::kWidth) * zp_test::kHeight;
    const size_t chroma = luma / 4;
    for (int i = 0; i < kStreams; ++i) {
        ASSERT_TRUE(decoded[i].WaitPictures(expected)) << i << ": " << decoded[i].Pictures();
        std::lock_guard<std::mutex> lock(decoded[i].waiter.Mutex());
        EXPECT_EQ(decoded[i].nPort, ports[i]);
        EXPECT_EQ(decoded[i].pictures.size(), expected);
        for (size_t k = 0; k < decoded[i].pictures.size(); ++k) {
            const Decoded::Picture& p = decoded[i].pictures[k];
            EXPECT_EQ(p.info.nWidth, zp_test::kWidth);
            EXPECT_EQ(p.info.nHeight, zp_test::kHeight);
            EXPECT_EQ(p.info.nType, 4);
            EXPECT_EQ(p.info.nStamp, zp_test::kClipDay);
            EXPECT_EQ(p.info.nRate, zp_test::kRate);
            EXPECT_EQ(p.nLength, int32_t(luma + 2 * chroma));
            // The sixth argument: the picture's time in ms.
            EXPECT_EQ(p.nExtra, intptr_t(k * 1000 / zp_test::kRate));
        }
        // YV12: Y, then V, then U.
        EXPECT_LT(PlaneDiff(decoded[i].firstPicture, 0, reference, 0, luma), 3.0);
        EXPECT_LT(PlaneDiff(decoded[i].firstPicture, luma, reference, luma + chroma, chroma), 3.0);
        EXPECT_LT(PlaneDiff(decoded[i].firstPicture, luma + chroma, reference, luma, chroma), 3.0);
        ASSERT_FALSE(decoded[i].audio.empty());
        EXPECT_EQ(decoded[i].audio[0].nType, 101);
        EXPECT_EQ(decoded[i].audio[0].nRate, 8000);
        EXPECT_EQ(decoded[i].audio[0].nWidth, 0);
        EXPECT_EQ(decoded[i].audio[0].nStamp, 0);
    }
    EXPECT_EQ(zp.ZP_GetCurrentFrameRate(ports[0]), zp_test::kRate);
    int32_t w = 0, h = 0;
    EXPECT_EQ(zp.ZP_GetPictureSize(ports[0], &w, &h), 1);
    EXPECT_EQ(w, zp_test::kWidth);
    EXPECT_EQ(h, zp_test::kHeight);
    for (int i = 0; i < kStreams; ++i) {
        EXPECT_EQ(zp.ZP_CloseStream(ports[i]), 1);
        EXPECT_EQ(zp.ZP_CloseStream(ports[i]), 0);
    }
}

struct FileEnd {
    player_test::Waiter waiter;
    bool bEnded = false;
    int32_t nPort = -1;
    static int OnEnd(int32_t port, void* user)
    {
        auto* self = static_cast<FileEnd*>(user);
        {
            std::lock_guard<std::mutex> lock(self->waiter.Mutex());
            self->bEnded = true;
            self->nPort = port;
        }
        self->waiter.Notify();
        return 0;
    }
};

TEST_F(ZpPlayTest, FilePlaysPausesStepsSeeksAndChangesSpeed)
{
    kva_test::TempDir dir;
    std::string path = zp_test::WriteHbFile(dir, "clip.hav");
    player_test::ProbeResult probe = player_test::Probe(player_test::Media("mpeg4.m4v"));
    const int32_t port = 7;
    FileEnd end;
    FileEnd indexed;
    // 0 although stored; ZP_Play registers it all the same.
    ASSERT_EQ(zp.ZP_SetFileRefCallBack(port, &FileEnd::OnEnd, &indexed), 0);
    // Set before the file opens; it reaches the SDK at ZP_Play.
    ASSERT_EQ(zp.ZP_SetFileEndCallBack(port, &FileEnd::OnEnd, &end), 1);
    ASSERT_EQ(zp.ZP_OpenFile(port, path.c_str()), 1);
    ASSERT_EQ(zp.ZP_SetDecCallBackEx(port, &Decoded::OnDecoded, &decoded), 1);
    // A file gives up its last picture too: every picture ffmpeg counts.
    uint32_t frames = zp.ZP_GetFileTotalFrames(port);
    EXPECT_EQ(int(frames), probe.nFrames);
    EXPECT_EQ(zp.ZP_GetFileTime(port), frames * 40 / 1000);
    EXPECT_EQ(zp.ZP_GetCurrentFrameRate(port), zp_test::kRate);
    EXPECT_FLOAT_EQ(zp.ZP_GetPlayPos(port), 0.0f);

    // Speed steps: doubling up to 64, halving down to 1/64.
    int doubled = 0;
    while (zp.ZP_Fast(port) == 1) {
        ++doubled;
    }
    EXPECT_EQ(doubled, 6);
    int halved = 0;
    while (zp.ZP_Slow(port) == 1) {
        ++halved;
    }
    EXPECT_EQ(halved, 12);
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(zp.ZP_Fast(port), 1);
    }

    ASSERT_EQ(zp.ZP_Play(port, 0), 1);
    ASSERT_TRUE(decoded.WaitPictures(10));
    ASSERT_TRUE(indexed.waiter.WaitUntil([&] { return indexed.bEnded; }, 30000));
    EXPECT_EQ(indexed.nPort, port);
    ASSERT_EQ(zp.ZP_Pause(port, 1), 1);
    size_t before = decoded.Pictures();
    ASSERT_EQ(zp.ZP_PlayOneByOne(port), 1);
    EXPECT_TRUE(decoded.WaitPictures(before + 1));
    EXPECT_EQ(zp.ZP_PlayOneByOneBack(port), 1);

    // Ratios of 1.0 or more seek to 0.9999; a negative ratio is the SDK's to refuse.
    EXPECT_EQ(zp.ZP_SetPlayPos(port, 2.5f), 1);
    EXPECT_EQ(zp.ZP_SetPlayPos(port, -0.5f), 0);
    EXPECT_EQ(zp.ZP_SetPlayPos(port, 0.5f), 1);
    EXPECT_EQ(zp.ZP_SetPlayedTimeEx(port, 1000), 1);
    EXPECT_EQ(zp.ZP_SetPlayedTimeEx(port, 3600000), 0);

    ASSERT_EQ(zp.ZP_Pause(port, 0), 1);
    ASSERT_TRUE(end.waiter.WaitUntil([&] { return end.bEnded; }, 60000));
    EXPECT_EQ(end.nPort, port);
    // The end is reported once decoding ends; the pictures decoded ahead are still being shown.
    EXPECT_TRUE(
        player_test::PollUntil([&] { return zp.ZP_GetPlayedTimeEx(port) >= (frames - 2) * 40; }, 30000))
        << zp.ZP_GetPlayedTimeEx(port);
    EXPECT_EQ(zp.ZP_GetPlayedTime(port), zp.ZP_GetPlayedTimeEx(port) / 1000);
    EXPECT_GT(zp.ZP_GetPlayPos(port), 0.9f);
    EXPECT_LE(zp.ZP_GetPlayPos(port), 1.0f);
    EXPECT_EQ(zp.ZP_Stop(port), 1);
    EXPECT_EQ(zp.ZP_CloseFile(port), 1);
}

TEST_F(ZpPlayTest, SnapshotsAreJpegAndBmpOfThePictureSize)
{
    kva_test::TempDir dir;
    std::string path = zp_test::WriteHbFile(dir, "clip.hav");
    const int32_t port = 3;
    ASSERT_EQ(zp.ZP_OpenFile(port, path.c_str()), 1);
    ASSERT_EQ(zp.ZP_SetDecCallBackEx(port, &Decoded::OnDecoded, &decoded), 1);
    // Nothing shown yet: no picture to take.
    EXPECT_EQ(zp.ZP_SnapPicture(port, dir.File("early.jpg").c_str(), 1), 0);
    ASSERT_EQ(zp.ZP_Play(port, 0), 1);
    ASSERT_TRUE(decoded.WaitPictures(5));
    std::string jpeg = dir.File("snap.jpg");
    std::string bmp = dir.File("snap.bmp");
    // Taken once a picture is shown (a decoded one may still wait for its time), then paused on it.
    ASSERT_TRUE(player_test::PollUntil([&] { return zp.ZP_SnapPicture(port, jpeg.c_str(), 1) == 1; }, 30000));
    ASSERT_EQ(zp.ZP_Pause(port, 1), 1);
    EXPECT_EQ(zp.ZP_SnapPicture(port, nullptr, 1), 0);
    ASSERT_EQ(zp.ZP_SnapPicture(port, jpeg.c_str(), 1), 1);
    ASSERT_EQ(zp.ZP_SnapPicture(port, bmp.c_str(), 0), 1);
    EXPECT_EQ(zp.ZP_SnapPicture(port, dir.File("no/such/folder.bmp").c_str(), 0), 0);
    for (const std::string& file : {jpeg, bmp}) {
        std::vector<uint8_t> bytes = player_test::ReadFile(file);
        ASSERT_GT(bytes.size(), 4u) << file;
        int w = 0, h = 0;
        std::vector<uint8_t> rgb = player_test::FfmpegDecodeImage(file, &w, &h);
        EXPECT_EQ(w, zp_test::kWidth) << file;
        EXPECT_EQ(h, zp_test::kHeight) << file;
        ASSERT_EQ(rgb.size(), size_t(w) * h * 3) << file;
        // Not blank: the test pattern has many distinct levels.
        std::set<uint8_t> levels(rgb.begin(), rgb.end());
        EXPECT_GT(levels.size(), 50u) << file;
    }
    std::vector<uint8_t> head = player_test::ReadFile(jpeg);
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1], 0xD8);
    head = player_test::ReadFile(bmp);
    EXPECT_EQ(head[0], 'B');
    EXPECT_EQ(head[1], 'M');
    // Before the callback's log goes.
    EXPECT_EQ(zp.ZP_CloseFile(port), 1);
}

TEST_F(ZpPlayTest, ColourVolumeSoundAndRegions)
{
    const int32_t port = 9;
    ASSERT_EQ(zp.ZP_OpenStream(port, nullptr, 0, 0), 1);
    // A stream has no file length: nothing to divide by.
    EXPECT_EQ(zp.ZP_GetPlayPos(port), 0.0f);
    EXPECT_EQ(zp.ZP_GetFileTime(port), 0u);
    EXPECT_EQ(zp.ZP_GetFileTotalFrames(port), 0u);
    EXPECT_EQ(zp.ZP_SetPlayPos(port, 0.5f), 0);
    EXPECT_EQ(zp.ZP_InputData(port, nullptr, 10), 0);
    int32_t c[4] = {0, 0, 0, 0};
    EXPECT_EQ(zp.ZP_GetColor(port, 0, &c[0], &c[1], &c[2], &c[3]), 1);
    EXPECT_EQ(c[0], 64);
    EXPECT_EQ(zp.ZP_SetColor(port, 0, 10, 20, 30, 40), 1);
    EXPECT_EQ(zp.ZP_SetColor(port, 0, 10, 20, 30, 400), 0);
    EXPECT_EQ(zp.ZP_GetColor(port, 0, &c[0], &c[1], &c[2], &c[3]), 1);
    EXPECT_EQ(std::vector<int32_t>(c, c + 4), (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(zp.ZP_GetColor(port, 0, &c[0], nullptr, &c[2], &c[3]), 0);

    // Volume: the low 16 bits; every start of play sets 0xFFFF and turns sound off.
    EXPECT_EQ(zp.ZP_SetVolume(port, 0x12345), 1);
    EXPECT_EQ(zp.ZP_GetVolume(port), 0x2345);
    ASSERT_EQ(zp.ZP_Play(port, 0), 1);
    EXPECT_EQ(zp.ZP_GetVolume(port), 0xFFFF);
    EXPECT_EQ(zp.ZP_OpenSound(port), 1);
    EXPECT_EQ(zp.ZP_CloseSound(), 1);
    EXPECT_EQ(zp.ZP_OpenSound(port), 1);

    ZP_RECT rect{0, 0, 160, 120};
    int other = 0;
    EXPECT_EQ(zp.ZP_SetDisplayRegion(port, 1, nullptr, reinterpret_cast<uintptr_t>(&other), 1), 0);
    EXPECT_EQ(zp.ZP_SetDisplayRegion(port, 1, &rect, reinterpret_cast<uintptr_t>(&other), 1), 1);
    EXPECT_EQ(zp.ZP_SetDisplayRegion(port, 1, nullptr, 0, 0), 1);
    EXPECT_EQ(zp.ZP_SetDisplayRegion(port, 9, &rect, reinterpret_cast<uintptr_t>(&other), 1), 0);
    EXPECT_EQ(zp.ZP_CloseStream(port), 1);
}

// ZP_FreePort forgets the handle without closing it: its frames reach no callback any more, and a
// new stream on the port inherits the callbacks.
TEST_F(ZpPlayTest, FreedPortRelaysNothingForItsOldHandle)
{
    std::vector<uint8_t> stream = zp_test::HbStream(false);
    const int32_t port = 11;
    ASSERT_EQ(zp.ZP_OpenStream(port, nullptr, 0, 0), 1);
    ASSERT_EQ(zp.ZP_SetDecCallBackEx(port, &Decoded::OnDecoded, &decoded), 1);
    ASSERT_EQ(zp.ZP_Play(port, 0), 1);
    size_t half = (stream.size() / 2 / 1040) * 1040;
    ASSERT_EQ(zp.ZP_InputData(port, stream.data(), uint32_t(half)), 1);
    ASSERT_TRUE(decoded.WaitPictures(5));
    ASSERT_EQ(zp.ZP_FreePort(port), 1);
    EXPECT_EQ(zp.ZP_InputData(port, stream.data() + half, uint32_t(stream.size() - half)), 0);
    size_t before = decoded.Pictures();

    // The same port opened again: the stored decode callback is still there.
    ASSERT_EQ(zp.ZP_OpenStream(port, nullptr, 0, 0), 1);
    ASSERT_EQ(zp.ZP_Play(port, 0), 1);
    ASSERT_EQ(zp.ZP_InputData(port, stream.data(), uint32_t(stream.size())), 1);
    // Only a new registration with the SDK would bring frames of the new handle.
    EXPECT_FALSE(decoded.WaitPictures(before + 2, 1000));
    ASSERT_EQ(zp.ZP_SetDecCallBackEx(port, &Decoded::OnDecoded, &decoded), 1);
    ASSERT_EQ(zp.ZP_InputData(port, stream.data(), uint32_t(stream.size())), 1);
    EXPECT_TRUE(decoded.WaitPictures(before + 1));
    EXPECT_EQ(zp.ZP_CloseStream(port), 1);
}

// A callback that is running when the host closes: the close returns only after it.
TEST_F(ZpPlayTest, CloseWaitsForARunningCallback)
{
    struct Blocking {
        std::mutex mutex;
        std::condition_variable cond;
        bool bEntered = false;
        bool bRelease = false;
        bool bFinished = false;
        int nCalls = 0;
    } state;
    auto onDecoded = [](int32_t, char*, int32_t, ZP_FrameInfo*, void* user, intptr_t) {
        auto* s = static_cast<Blocking*>(user);
        std::unique_lock<std::mutex> lock(s->mutex);
        if (s->nCalls++ > 0) {
            return;
        }
        s->bEntered = true;
        s->cond.notify_all();
        s->cond.wait(lock, [&] { return s->bRelease; });
        s->bFinished = true;
    };
    std::vector<uint8_t> stream = zp_test::HbStream(false);
    const int32_t port = 20;
    ASSERT_EQ(zp.ZP_OpenStream(port, nullptr, 0, 0), 1);
    ASSERT_EQ(zp.ZP_SetDecCallBackEx(port, onDecoded, &state), 1);
    ASSERT_EQ(zp.ZP_Play(port, 0), 1);
    ASSERT_EQ(zp.ZP_InputData(port, stream.data(), uint32_t(stream.size())), 1);
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        ASSERT_TRUE(state.cond.wait_for(lock, std::chrono::seconds(60), [&] { return state.bEntered; }));
    }
    std::atomic<bool> closed{false};
    bool finishedAtClose = false;
    int result = -1;
    std::thread closer([&] {
        result = zp.ZP_CloseStream(port);
        std::lock_guard<std::mutex> lock(state.mutex);
        finishedAtClose = state.bFinished;
        closed = true;
    });
    // While the callback holds on, the close does not come back.
    EXPECT_FALSE(player_test::PollUntil([&] { return closed.load(); }, 300));
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.bRelease = true;
    }
    state.cond.notify_all();
    closer.join();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(finishedAtClose);
    EXPECT_EQ(zp.ZP_InputData(port, stream.data(), 1040), 0);
}

}  // namespace

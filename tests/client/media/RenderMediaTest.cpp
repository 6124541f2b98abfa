// Real media through the render component: fed streams and files, end notices, snapshots.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>

#include "client/media/Render.h"
#include "client/media/RenderImp.h"
#include "platform/player/PlayerTestUtil.h"
#include "streamparser/ZravWriter.h"

namespace {

using player_test::Media;

// What the message listener saw, copied.
struct Messages {
    // Gathers what the render's messages say. The listener is a plain function with a user
    // pointer, so OnMsg is static and finds its object through that pointer.
    player_test::Waiter waiter;
    std::vector<int> types;
    std::vector<int> sessions;
    int nPicResult = -100;
    int nPicKind = -1;
    unsigned nPicSize = 0;
    int nPicSequence = 0;
    int nNoVideo = 0;
    std::vector<int> flow;  // 1 pause, 0 resume, in order

    static int OnMsg(int, const GXM::RenderMsg* msg, void* user)
    {
        auto* self = static_cast<Messages*>(user);
        {
            // All fields are copied under the waiter's mutex during the call, so the tests never
            // touch the message itself afterwards.
            std::lock_guard<std::mutex> lock(self->waiter.Mutex());
            self->types.push_back(msg->nType);
            // The same message type announces both the end of a file and a stream without video.
            // Only the notice number tells them apart, so the second kind has its own counter.
            if (msg->nType == GXM::RenderMsg::kDataNotify &&
                static_cast<const GXM::DataNotifyMsg*>(msg)->nNotice == GXM::DataNotifyMsg::kNoVideo) {
                ++self->nNoVideo;
            }
            if (msg->nType == GXM::RenderMsg::kRtspCtrl) {
                self->flow.push_back(static_cast<const GXM::RTSPCtrlMsg*>(msg)->bPause);
            }
            if (msg->nType == GXM::RenderMsg::kPlayerFirstOpen) {
                self->sessions.push_back(static_cast<const GXM::PlayerFirstOpen*>(msg)->nSession);
            }
            if (msg->nType == GXM::RenderMsg::kGetPicBuf) {
                // The four picture fields change together under one lock. A test waits until
                // nPicSequence equals the number its request returned and can then read the other
                // three as belonging to that request.
                auto* pic = static_cast<const GXM::GetPicBufMsg*>(msg);
                self->nPicResult = pic->nResult;
                self->nPicKind = pic->nKind;
                self->nPicSize = pic->nCapturedSize;
                self->nPicSequence = pic->nSequence;
            }
        }
        self->waiter.Notify();
        return 0;
    }
    // Takes no lock of its own; the tests call it from the condition of a wait on this waiter.
    bool Has(int type) { return std::find(types.begin(), types.end(), type) != types.end(); }
};

// Atomic because drawing and the test's polling may happen on different threads. It is a global,
// shared by all the tests, so SetUp sets it back to 0.
std::atomic<int> g_draws{0};
void CountDraw(long, ZepDrawContext* dc, void*)
{
    // A call without pixels or with no width is not counted, so the number stands for pictures
    // that were really there to draw.
    if (dc && dc->pPixels && dc->nWidth > 0) {
        ++g_draws;
    }
}

class RenderMedia : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_draws = 0;
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(m_render.AddMsgListener(&Messages::OnMsg, &m_msgs), 0);
    }
    // Members are destroyed in reverse order, so m_msgs goes before m_render. Without this removal
    // the render could still call into a listener that no longer exists.
    void TearDown() override { m_render.RemoveMsgListener(&Messages::OnMsg, &m_msgs); }

    GXM::Render m_render;
    Messages m_msgs;
    player_test::TestSurface m_surface{320, 240};
};

TEST_F(RenderMedia, RawLiveStreamIsDrawnFrameByFrame)
{
    const std::string path = Media("h264.h264");
    player_test::ProbeResult probe = player_test::Probe(path);
    ASSERT_GT(probe.nFrames, 0);
    int port = 0;
    // Binds session 55 to a new port. The data callback is given the session number and not the
    // port, so the render needs this link to find the player. The last argument is true for a raw
    // stream.
    ASSERT_EQ(m_render.OpenPortAndBind(1, m_surface.Handle(), 55, &port, true), 0);
    ASSERT_EQ(m_render.AddDrawCallBack(port, &CountDraw, nullptr), 0);
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    std::vector<uint8_t> bytes = player_test::ReadFile(path);
    // Blocks of 1400 bytes ignore where pictures begin and end, so the parser has to join them
    // again.
    for (size_t at = 0; at < bytes.size(); at += 1400) {
        int n = int(std::min<size_t>(1400, bytes.size() - at));
        ASSERT_EQ(cb(55, 1, 0, 0, bytes.data() + at, n, &m_render), 0);
    }
    // The last pictures wait for data after them (parser and reordering depth).
    EXPECT_TRUE(player_test::PollUntil([&] { return g_draws >= probe.nFrames - 3; }, 60000)) << g_draws;
    // The upper bound catches a picture drawn twice, which the wait above would let through.
    EXPECT_LE(g_draws, probe.nFrames);
    int w = 0;
    int h = 0;
    EXPECT_EQ(m_render.GetPictureSize(port, &w, &h), 0);
    EXPECT_EQ(w, probe.nWidth);
    EXPECT_EQ(h, probe.nHeight);
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return !m_msgs.sessions.empty(); }, 30000));
    EXPECT_EQ(m_msgs.sessions.front(), 55);
    // Bytes counted by the statistics timer once a whole second has passed.
    double kbps = 0;
    EXPECT_TRUE(player_test::PollUntil(
        [&] {
            // The rate is computed over time, so it stays at zero if the stream has already gone
            // quiet. Every failed look therefore feeds another 1000 bytes and waits 50 ms, which
            // makes at most 20,000 bytes a second. The pictures were counted before this, so the
            // extra data cannot upset that check.
            if (m_render.GetBitRate(port, &kbps) != 0 || kbps <= 0) {
                cb(55, 1, 0, 0, bytes.data(), 1000, &m_render);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return false;
            }
            return true;
        },
        30000));
    EXPECT_EQ(m_render.ClosePort(port, false), 0);
}

// The maker's frames carrying a transport stream (kind 3): the player opens
// for it (provider 3) and takes it packet by packet.
TEST_F(RenderMedia, ACarriedTransportStreamIsPlayedAsOne)
{
    const std::string path = Media("h264_aac.ts");
    const player_test::ProbeResult probe = player_test::Probe(path);
    ASSERT_GT(probe.nFrames, 0);
    int port = 0;
    // The last argument is false here: the data arrives in the maker's frames and has to be
    // unpacked before it reaches the player.
    ASSERT_EQ(m_render.OpenPortAndBind(1, m_surface.Handle(), 58, &port, false), 0);
    ASSERT_EQ(m_render.AddDrawCallBack(port, &CountDraw, nullptr), 0);
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    const std::vector<uint8_t> bytes = player_test::ReadFile(path);
    uint32_t sequence = 1;
    for (size_t at = 0; at < bytes.size(); at += 1316, ++sequence) {
        ZravFrameSpec frame;
        frame.sequence = sequence;
        frame.packedTime = PackZravTime(2024, 5, 17, 13, 45, 30);
        frame.items = {0x92, 0, 3, 0, 0, 0, 0, 0};
        // The end is clamped to the file's size, so the last frame holds only what is left. A file
        // of 3000 bytes would give payloads of 1316, 1316 and 368.
        frame.payload.assign(bytes.begin() + long(at),
                             bytes.begin() + long(std::min(bytes.size(), at + 1316)));
        const std::vector<uint8_t> block = MakeZravFrame(frame);
        ASSERT_EQ(cb(58, 1, 0, 0, block.data(), int(block.size()), &m_render), 0);
    }
    // The provider is known as soon as the data is in, without waiting for a picture, because it
    // follows from what the frames say they carry.
    EXPECT_EQ(3, m_render.GetProviderType(port));
    // The last pictures wait for data after them: the maker's last frame, the
    // transport stream's last PES, the decoder's reordering.
    EXPECT_TRUE(player_test::PollUntil([&] { return g_draws >= probe.nFrames - 5; }, 60000)) << g_draws;
    EXPECT_EQ(m_render.ClosePort(port, false), 0);
}

// A live transport stream's pictures go to the player whole: its first key
// frame is drawn once the next picture's PES begins, which ends it, and
// nothing waits for the next picture's bytes.
TEST_F(RenderMedia, ALiveTransportStreamsFirstKeyFrameIsDrawnOnceWhole)
{
    constexpr size_t kTsPacket = 188;
    // A camera's stream: no B pictures, so a picture decodes alone; sound beside it.
    kva_test::TempDir dir;
    const std::string path = dir.File("camera.ts");
    std::string text;
    // The clip is one second at 25 pictures a second with a key frame distance of 25, so only the
    // first picture is a key frame and the second video PES belongs to an ordinary picture.
    ASSERT_EQ(0, kva_test::RunProgram({"ffmpeg",
                                       "-nostdin",
                                       "-v",
                                       "error",
                                       "-y",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "testsrc2=size=160x120:rate=25:duration=1",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "sine=frequency=440:sample_rate=48000:duration=1",
                                       "-c:v",
                                       "libx264",
                                       "-preset",
                                       "ultrafast",
                                       "-bf",
                                       "0",
                                       "-g",
                                       "25",
                                       "-pix_fmt",
                                       "yuv420p",
                                       "-c:a",
                                       "aac",
                                       "-f",
                                       "mpegts",
                                       path},
                                      &text))
        << text;
    const std::vector<uint8_t> bytes = player_test::ReadFile(path);
    // Up to the packet that begins the second video PES and one more: the
    // stream parser takes a packet once the next one's sync byte is in.
    size_t end = 0;
    int starts = 0;
    for (size_t at = 0; at + kTsPacket <= bytes.size() && end == 0; at += kTsPacket) {
        const uint8_t* p = &bytes[at];
        // These two bits tell what follows the four header bytes: 1 is payload alone, 2 an
        // adaptation field alone, 3 the field and then payload.
        const int control = (p[3] >> 4) & 3;
        // With an adaptation field the payload starts after the header, the length byte and the
        // field itself. A length of 7 puts it at 5 + 7 = 12; without a field it is at 4.
        const size_t payload = control == 3 ? 5 + size_t(p[4]) : 4;
        // Looks for a packet that starts a payload unit, has payload and begins with 00 00 01 and
        // a stream id from E0 to EF, the range for video. Sound uses other ids and is passed over.
        // The counter stands last in the chain, so it moves only when everything before it holds,
        // and the room check keeps the reads inside the packet.
        if ((p[1] & 0x40) != 0 && (control & 1) != 0 && payload + 4 <= kTsPacket && p[payload] == 0 &&
            p[payload + 1] == 0 && p[payload + 2] == 1 && (p[payload + 3] & 0xF0) == 0xE0 && ++starts == 2) {
            end = at + 2 * kTsPacket;
        }
    }
    ASSERT_GT(end, 0u);
    int port = 0;
    ASSERT_EQ(m_render.OpenPortAndBind(1, m_surface.Handle(), 61, &port, false), 0);
    ASSERT_EQ(m_render.AddDrawCallBack(port, &CountDraw, nullptr), 0);
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    // Seven packets, 1316 bytes, go in at a time, and the last call is shorter so that not one
    // byte after the chosen end is fed.
    for (size_t at = 0; at < end; at += 7 * kTsPacket) {
        const int n = int(std::min(7 * kTsPacket, end - at));
        ASSERT_EQ(cb(61, 1, 0, 0, bytes.data() + at, n, &m_render), 0);
    }
    // No more data follows, so a picture that waited for the rest of the second one would never be
    // drawn and the poll would run out.
    EXPECT_TRUE(player_test::PollUntil([&] { return g_draws >= 1; }, 60000)) << g_draws;
    EXPECT_EQ(m_render.ClosePort(port, false), 0);
}

// Received talk audio goes to the talk-record file whatever the port.
TEST_F(RenderMedia, ReceivedTalkAudioIsRecordedOnARawPort)
{
    kva_test::TempDir dir;
    FILE* received = std::fopen(dir.File("received.raw").c_str(), "wb");
    ASSERT_NE(received, nullptr);
    int talk = 0;
    ASSERT_EQ(m_render.OpenTalkPort(1, &talk, true, received, nullptr), 0);
    int port = 0;
    // No surface is given, as nothing is to be shown. The port is raw, to show that talk audio is
    // picked out by its kind before the port's own handling of data matters.
    ASSERT_EQ(m_render.OpenPortAndBind(1, 0, 59, &port, true), 0);
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    const std::vector<uint8_t> audio(320, 0x55);
    // The second argument is the kind of data, and 3 is received talk audio. The same bytes sent
    // again as kind 1 must not appear, so the file has to hold 320 bytes and not 640.
    ASSERT_EQ(cb(59, 3, 0, 0, audio.data(), int(audio.size()), &m_render), 0);
    ASSERT_EQ(cb(59, 1, 0, 0, audio.data(), int(audio.size()), &m_render), 0);  // not talk: not recorded
    // The file is read while the talk port is still open, so the audio must have reached it by the
    // time the callback returned.
    EXPECT_EQ(audio, player_test::ReadFile(dir.File("received.raw")));
    m_render.CloseSound(talk, true);
    EXPECT_EQ(m_render.ClosePort(port, false), 0);
    EXPECT_EQ(m_render.ClosePort(talk, true), 0);
}

// A transport stream carries no date: what it records is timed by the clock, so the
// pre-record window moves on with it.
TEST_F(RenderMedia, AStreamWithoutItsOwnDateRecordsUnderTheClocksTime)
{
    int port = 0;
    ASSERT_EQ(m_render.OpenPortAndBind(3, m_surface.Handle(), 57, &port, false), 0);
    // Started before any data is fed, so that the whole stream falls into the window.
    m_render.StartTimeRecord(port);
    const std::vector<uint8_t> bytes = player_test::ReadFile(Media("h264_aac.ts"));
    ASSERT_FALSE(bytes.empty());
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    // The clock is read before and after feeding. The newest recorded second must lie between the
    // two, which holds however long the feeding takes.
    const std::time_t before = std::time(nullptr);
    for (size_t at = 0; at < bytes.size(); at += 1316) {
        const int n = int(std::min<size_t>(1316, bytes.size() - at));
        ASSERT_EQ(cb(57, 1, 0, 0, bytes.data() + at, n, &m_render), 0);
    }
    const std::time_t after = std::time(nullptr);
    GXM::PlayerAX* pPlayer = m_render.GetPlayer(port);
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_GT(pPlayer->TimeRecordCount(), 0u);
    const std::time_t newest = std::time_t(pPlayer->NewestTimeRecordSecond());
    EXPECT_GE(newest, before);
    EXPECT_LE(newest, after);
    m_render.StopTimeRecord(port, nullptr);
    EXPECT_EQ(m_render.ClosePort(port, false), 0);
}

TEST_F(RenderMedia, FilePlaysToItsEndAndTheEndIsNoticedOnce)
{
    const std::string path = Media("h264_aac.mp4");
    player_test::ProbeResult probe = player_test::Probe(path);
    int port = 0;
    ASSERT_EQ(m_render.OpenPort(1, m_surface.Handle(), &port, false), 0);
    // Added before the file is opened; otherwise the first pictures could be drawn without being
    // counted, and the exact comparison below would fail.
    ASSERT_EQ(m_render.AddDrawCallBack(port, &CountDraw, nullptr), 0);
    // This call reports success as 1, unlike the calls around it, which use 0.
    ASSERT_EQ(m_render.OpenFile(port, path.c_str()), 1);
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.Has(GXM::RenderMsg::kDataNotify); }, 120000));
    EXPECT_TRUE(m_render.IsFileEnd(port));
    // After the end notice no picture is outstanding, so the count has to be exact here, where the
    // live tests allow a few to be missing.
    EXPECT_EQ(g_draws, probe.nFrames);
    EXPECT_EQ(m_surface.Frames(), probe.nFrames);

    // The picture on screen, as JPEG and as BMP, is the file's last frame.
    for (int format : {int(ZEP_PIC_JPEG), int(ZEP_PIC_BMP)}) {
        SCOPED_TRACE(format);
        // Room for 320 x 240 pixels at four bytes each and the 54 bytes of a BMP header, 307,254
        // bytes in all, which is enough for either format.
        std::vector<uint8_t> buffer(320 * 240 * 4 + 54);
        {
            std::lock_guard<std::mutex> lock(m_msgs.waiter.Mutex());
            // Cleared so that the answer to an earlier request cannot be taken for this one. The
            // buffer has to stay alive until the answer is in, which the wait below makes sure of.
            m_msgs.nPicSequence = 0;
        }
        int sequence = m_render.GetPicBuf(port, buffer.data(), int(buffer.size()), nullptr, format);
        ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.nPicSequence == sequence; }, 30000));
        ASSERT_EQ(m_msgs.nPicResult, 0);
        EXPECT_EQ(m_msgs.nPicKind, GXM::RenderMsg::kAnswer);
        ASSERT_GT(m_msgs.nPicSize, 0u);
        kva_test::TempDir dir;
        std::string file = dir.File(format == ZEP_PIC_JPEG ? "pic.jpg" : "pic.bmp");
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(buffer.data(), 1, m_msgs.nPicSize, f);
        std::fclose(f);
        int w = 0;
        int h = 0;
        std::vector<uint8_t> got = player_test::FfmpegDecodeImage(file, &w, &h);
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 240);
        // Frames count from 0, so the last one is nFrames - 1. The picture is compared with what
        // ffmpeg decodes from the file on its own, not with anything the player produced.
        std::vector<uint8_t> want = player_test::FfmpegFrameRgb(path, probe.nFrames - 1);
        // The allowed mean difference is wider for JPEG because its compression loses detail; the
        // smaller one for BMP leaves room for rounding in the colour conversion.
        EXPECT_LT(player_test::MeanAbsDiff(got, want), format == ZEP_PIC_JPEG ? 8.0 : 4.0);
    }
    // A buffer too small for the picture is refused, never overrun.
    std::vector<uint8_t> tiny(64);
    int sequence = m_render.GetPicBuf(port, tiny.data(), int(tiny.size()), nullptr, ZEP_PIC_BMP);
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.nPicSequence == sequence; }, 30000));
    // The refusal comes through the listener with result 8, under the sequence number the call
    // returned, and not as the call's return value.
    EXPECT_EQ(m_msgs.nPicResult, 8);

    int notices = 0;
    {
        std::lock_guard<std::mutex> lock(m_msgs.waiter.Mutex());
        // One is the exact number expected: the snapshots and the refusal since the end must not
        // have brought the notice again.
        notices = int(std::count(m_msgs.types.begin(), m_msgs.types.end(), int(GXM::RenderMsg::kDataNotify)));
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(m_render.ClearFileEnd(port), 0);
    EXPECT_FALSE(m_render.IsFileEnd(port));
    EXPECT_EQ(m_render.CloseFile(port), 0);
}

TEST_F(RenderMedia, LastFrameIsTakenAtOnceSoThePortMayCloseBeforeItsAnswer)
{
    const std::string path = Media("h264_aac.mp4");
    player_test::ProbeResult probe = player_test::Probe(path);
    int port = 0;
    ASSERT_EQ(m_render.OpenPort(1, m_surface.Handle(), &port, false), 0);
    ASSERT_EQ(m_render.OpenFile(port, path.c_str()), 1);
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.Has(GXM::RenderMsg::kDataNotify); }, 120000));

    // Too small, missing or unknown: refused at once and never answered.
    std::vector<uint8_t> tiny(64);
    // 320 x 240 x 3 / 2 is 115,200 bytes, plenty for the JPEG but less than the uncompressed
    // picture would need.
    std::vector<uint8_t> buffer(320 * 240 * 3 / 2);
    // A bad buffer gives -8 and an unknown port -5, the same numbers that GetPicBuf reports as
    // positive results in its answers. The length starts at -1 so that the loop can show a refusal
    // leaves it alone.
    const struct {
        int nPort;
        uint8_t* pBuffer;
        int nSize;
        int nExpected;
    } refused[] = {
        {port, tiny.data(), int(tiny.size()), -8},
        {port, nullptr, int(buffer.size()), -8},
        {port, buffer.data(), 0, -8},
        {port + 100, buffer.data(), int(buffer.size()), -5},
    };
    for (const auto& row : refused) {
        int length = -1;
        EXPECT_EQ(m_render.RequestLastFrame(row.nPort, row.pBuffer, row.nSize, &length, ZEP_PIC_JPEG),
                  row.nExpected);
        EXPECT_EQ(length, -1);
    }

    {
        std::lock_guard<std::mutex> lock(m_msgs.waiter.Mutex());
        m_msgs.nPicSequence = 0;
    }
    int length = 0;
    // On success the return value is the sequence number of the answer to come, and length is
    // already filled in. Both are needed before the port is closed on the next lines.
    const int sequence =
        m_render.RequestLastFrame(port, buffer.data(), int(buffer.size()), &length, ZEP_PIC_JPEG);
    ASSERT_GT(sequence, 0);
    ASSERT_GT(length, 0);
    EXPECT_EQ(m_render.ClosePort(port, true), 0);
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.nPicSequence == sequence; }, 30000));
    EXPECT_EQ(m_msgs.nPicResult, 0) << "answered although the port is gone";
    EXPECT_EQ(m_msgs.nPicKind, GXM::RenderMsg::kAnswer);
    // The answer has to repeat the size given at the request, since nothing can be taken from the
    // player any more.
    EXPECT_EQ(int(m_msgs.nPicSize), length);

    kva_test::TempDir dir;
    std::string file = dir.File("last.jpg");
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(buffer.data(), 1, size_t(length), f);
    std::fclose(f);
    int w = 0;
    int h = 0;
    std::vector<uint8_t> got = player_test::FfmpegDecodeImage(file, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    std::vector<uint8_t> want = player_test::FfmpegFrameRgb(path, probe.nFrames - 1);
    EXPECT_LT(player_test::MeanAbsDiff(got, want), 8.0);
}

// A stream whose data brings nothing the player can open is told, once, to carry no video when the
// render's clock has passed kNoVideoMs since its first data; a stream with pictures never is.
TEST_F(RenderMedia, AStreamWithNoPicturesIsToldOnceToCarryNoVideo)
{
    constexpr int64_t kWait = GXM::RenderImp::kNoVideoMs;
    std::atomic<int64_t> now{5000};
    // Puts the render on a clock that only this test moves, so the long wait passes without real
    // time going by. Starting at 5000 rather than 0 keeps the first data's time apart from an
    // unset value.
    m_render.Imp()->SetClock([&now] { return now.load(); });
    // Sound as a camera's A-law track brings it: 160 bytes a payload.
    std::vector<uint8_t> sound(160);
    // Varies the bytes so that the payload is not a constant: the first is D5 and the second D5
    // xor 25, which is F0.
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = uint8_t(0xD5 ^ (i * 37));
    const std::vector<uint8_t> video = player_test::ReadFile(Media("h264_aac.ts"));
    ASSERT_FALSE(video.empty());
    struct Case {
        const char* what;
        bool bSound;
        int nNotices;
    } cases[] = {{"sound alone", true, 1}, {"pictures", false, 0}};
    // Every case opens its port under a new session number, 71 and then 72, so data or state of
    // the first cannot count for the second.
    int session = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_msgs.nNoVideo = 0;
        int port = 0;
        ASSERT_EQ(m_render.OpenPortAndBind(3, m_surface.Handle(), ++session, &port, false), 0);
        GXM::MediaDataCallBack cb = m_render.GetDataCallback();
        // Sound repeats the same 160 bytes whatever the position. Video takes 1316 bytes from the
        // position and wraps round at the end of the file, so feeding can go on for as long as the
        // clock is moved.
        auto feed = [&](size_t at) {
            const std::vector<uint8_t>& bytes = c.bSound ? sound : video;
            const size_t from = c.bSound ? 0 : at % bytes.size();
            const int n = int(std::min<size_t>(c.bSound ? bytes.size() : 1316, bytes.size() - from));
            cb(session, 1, 0, 0, bytes.data() + from, n, &m_render);
        };
        // The stream's first second, 40 ms a payload.
        size_t at = 0;
        // 25 payloads 40 ms apart move the clock by 1000 ms from the first data.
        for (int i = 0; i < 25; ++i, at += 1316, now += 40)
            feed(at);
        // Together with the 1000 ms already passed this puts the clock at kWait - 1 after the
        // first data. The single step after the next feed brings it to exactly kWait.
        now += kWait - 1000 - 1;
        feed(at += 1316);  // just short of the wait: nothing yet
        now += 1;
        // These feeds come at one, two and three times the wait after the first data. All are late
        // enough for a notice, so a count of 1 shows that it is not repeated.
        for (int i = 0; i < 3; ++i, now += kWait)
            feed(at += 1316);
        // The render's messages go in order: once this answer is in, so is any notice.
        std::vector<uint8_t> buffer(1024);
        // Port 999 does not exist, but the request is still answered, which makes it a marker in
        // the message order. Without it the case expecting no notice could pass only because the
        // notice had not arrived yet.
        const int sequence =
            m_render.GetPicBuf(999, buffer.data(), int(buffer.size()), nullptr, ZEP_PIC_JPEG);
        ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.nPicSequence == sequence; }, 30000));
        EXPECT_EQ(m_msgs.nNoVideo, c.nNotices);
        EXPECT_EQ(m_render.ClosePort(port, false), 0);
    }
}

TEST_F(RenderMedia, PicBufOfAnUnknownPortAnswersFive)
{
    std::vector<uint8_t> buffer(1024);
    // The request itself still returns a sequence number, and the unknown port is reported in the
    // answer. A caller that waits for its number is therefore not left waiting.
    int sequence = m_render.GetPicBuf(321, buffer.data(), int(buffer.size()), nullptr, ZEP_PIC_JPEG);
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.nPicSequence == sequence; }, 30000));
    EXPECT_EQ(m_msgs.nPicResult, 5);
}

// Playback data that fills the player asks the server to pause; once the
// player holds less than the largest block again, the flow timer resumes it.
TEST_F(RenderMedia, AFullPlayerPausesThePlaybackAndADrainedOneResumesIt)
{
    int port = 0;
    ASSERT_EQ(m_render.OpenPortAndBind(1, 0, 60, &port, false), 0);
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    const std::vector<uint8_t> bytes = player_test::ReadFile(Media("h264.h264"));
    ASSERT_FALSE(bytes.empty());
    GXM::PlayerAX* player = m_render.GetPlayer(port);
    ASSERT_NE(player, nullptr);
    uint32_t sequence = 1;
    // Counts what was fed so that the loop gives up at 64 MB if the player never asks for a pause,
    // and the check after it then fails with the amount.
    size_t fed = 0;
    // Nothing shows the pictures: the player's buffer fills.
    while (!player->FlowPaused() && fed < 64u * 1024 * 1024) {
        // The pause is looked at before every block, so feeding stops at the first block that
        // fills the player and not at the end of the file.
        for (size_t at = 0; at < bytes.size() && !player->FlowPaused(); at += 8192, ++sequence) {
            ZravFrameSpec frame;
            frame.sequence = sequence;
            frame.packedTime = PackZravTime(2024, 5, 17, 13, 45, 30);
            frame.payload.assign(bytes.begin() + long(at),
                                 bytes.begin() + long(std::min(bytes.size(), at + 8192)));
            const std::vector<uint8_t> block = MakeZravFrame(frame);
            // Kind 2 is playback data, the sort whose sender can be told to pause.
            ASSERT_EQ(cb(60, 2, 0, 0, block.data(), int(block.size()), &m_render), 0);
            fed += block.size();
        }
    }
    ASSERT_TRUE(player->FlowPaused()) << fed << " bytes fed";
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return !m_msgs.flow.empty(); }, 30000));
    EXPECT_EQ(1, m_msgs.flow[0]);
    // Drained: the next flow tick resumes.
    m_render.ResetBuffer(port);
    ASSERT_TRUE(m_msgs.waiter.WaitUntil([&] { return m_msgs.flow.size() >= 2; }, 30000));
    EXPECT_EQ(0, m_msgs.flow[1]);
    EXPECT_FALSE(player->FlowPaused());
    EXPECT_EQ(m_render.ClosePort(port, false), 0);
}

TEST_F(RenderMedia, LargePlaybackBlockRaisesThePauseThreshold)
{
    int port = 0;
    ASSERT_EQ(m_render.OpenPortAndBind(1, 0, 9, &port, true), 0);
    GXM::MediaDataCallBack cb = m_render.GetDataCallback();
    std::vector<uint8_t> block(3 * 1024 * 1024, 0);
    // A small block leaves the threshold at its starting value, 2,097,152 bytes or 2 MB.
    EXPECT_EQ(cb(9, 2, 0, 0, block.data(), 1000, &m_render), 0);
    GXM::PlayerAX* player = m_render.GetPlayer(port);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->MaxRtpLen(), 2097152);
    // One block of 3 MB is larger than the threshold, which rises to the block's own size,
    // 3,145,728. A threshold left at 2 MB would let this single block pause the playback, and the
    // last check shows that it does not.
    EXPECT_EQ(cb(9, 2, 0, 0, block.data(), int(block.size()), &m_render), 0);
    EXPECT_EQ(player->MaxRtpLen(), 3 * 1024 * 1024);
    EXPECT_FALSE(player->FlowPaused());
}

}  // namespace

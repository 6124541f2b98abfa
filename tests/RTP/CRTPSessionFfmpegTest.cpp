// A real RTP sender: ffmpeg's RTP muxer feeds a session; the H.264 payload,
// joined into Annex-B, must be a stream ffprobe accepts.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "RTP/CRTPSession.h"
#include "RtpTestUtil.h"
#include "support/H264Depacketizer.h"
#include "support/Process.h"

namespace {

// One thread polls the session while ffmpeg sends two seconds of test video. The recorded packets
// are then checked for gaps, joined and decoded by ffprobe.
TEST(CRTPSessionFfmpeg, H264FromFfmpegArrivesWhole)
{
    if (kva_test::FindProgram("ffmpeg").empty() || kva_test::FindProgram("ffprobe").empty())
        GTEST_SKIP() << "ffmpeg or ffprobe is not installed";
    rtp_test::Recorder recorder;
    CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
    session.SetRTPListener(&recorder);
    session.SetRTCPListener(&recorder);
    session.EnlargeBuffer(2);
    session.SetSelectTimeout(1);
    int32_t port = rtp_test::ListenSomewhere(session);
    ASSERT_GT(port, 0);
    // The address is known in advance, but the source port ffmpeg will use is not.
    ASSERT_EQ(session.SetExpectedPeer("127.0.0.1", 0), 0);

    // Packets with the marker bit: one ends each picture.
    std::atomic<int> pictureEnds{0};
    // Runs on the polling thread, which is why the counter is atomic. The marker is the top bit of
    // the second RTP byte, so the length is checked before that byte is read.
    recorder.onPacket = [&](CRTPPacket* packet) {
        if (packet->GetPacketLength() > 1 && (packet->GetRTPData()[1] & 0x80) != 0)
            ++pictureEnds;
    };
    std::atomic<bool> stop{false};
    // Reading starts before ffmpeg does, so that packets do not pile up in the socket buffer.
    std::thread poller([&] {
        while (!stop)
            session.Poll();
    });
    kva_test::Process ffmpeg;
    // 25 pictures a second for 2 seconds make 50. -re sends them at playback speed rather than in
    // one burst, and dump_extra puts the H.264 parameter sets into the stream itself, where the
    // decoder needs them.
    ASSERT_TRUE(ffmpeg.Start({"ffmpeg",
                              "-hide_banner",
                              "-loglevel",
                              "error",
                              "-nostdin",
                              "-re",
                              "-f",
                              "lavfi",
                              "-i",
                              "testsrc=size=320x240:rate=25",
                              "-t",
                              "2",
                              "-c:v",
                              "libx264",
                              "-preset",
                              "ultrafast",
                              "-g",
                              "25",
                              "-bsf:v",
                              "dump_extra",
                              "-f",
                              "rtp",
                              "rtp://127.0.0.1:" + std::to_string(port) + "?pkt_size=1200"}));
    int code = ffmpeg.Wait(60000);
    // Until the last picture sent is read.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // ffmpeg can exit while its last packets are still unread, so polling goes on until the 50th
    // marker or the deadline.
    while (pictureEnds < 50 && std::chrono::steady_clock::now() < deadline)
        usleep(10000);
    EXPECT_EQ(pictureEnds.load(), 50) << "waited for the 50 pictures' last packets";
    stop = true;
    // The recorder is filled by the poller, so its lists are read only after the join.
    poller.join();
    ASSERT_EQ(code, 0) << ffmpeg.Errors();

    ASSERT_GT(recorder.rtp.size(), 50u);
    rtsptest::H264Depacketizer joiner;
    // An RTP stream may start at any sequence number, so the first packet sets the base.
    uint16_t expected = rtp_test::Seq(recorder.rtp[0].bytes);
    int gaps = 0;
    for (const auto& packet : recorder.rtp) {
        uint16_t sequence = rtp_test::Seq(packet.bytes);
        gaps += sequence != expected;
        // Continues from the number received, so one run of lost packets counts as one gap; the
        // cast takes 65535 on to 0.
        expected = static_cast<uint16_t>(sequence + 1);
        // Taken from the recorded lengths, so a header longer than 12 bytes is skipped correctly
        // too.
        size_t header = packet.bytes.size() - static_cast<size_t>(packet.payloadLength);
        EXPECT_TRUE(joiner.Add(packet.bytes.data() + header, static_cast<size_t>(packet.payloadLength)));
    }
    EXPECT_EQ(gaps, 0);
    // ffmpeg's sender reports reach the RTCP listener through our readers.
    bool sawSenderReport = false;
    for (const auto& part : recorder.rtcp)
        sawSenderReport = sawSenderReport || (part.channel == RTP_CHANNEL_LOCAL_RTCP && part.type == RTCP_SR);
    EXPECT_TRUE(sawSenderReport);

    kva_test::TempDir dir;
    std::string path = dir.File("stream.h264");
    std::ofstream(path, std::ios::binary) << joiner.Stream();
    std::string out, err;
    ASSERT_EQ(kva_test::RunProgram(
                  {"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                   "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", path},
                  &out, &err),
              0)
        << err;
    EXPECT_EQ(err, "");
    // The line reads like "h264,320,240,50": everything before the last comma describes the
    // stream, and the number after it is the count of decoded frames.
    EXPECT_EQ(out.substr(0, out.find_last_of(',')), "h264,320,240") << out;
    int frames = std::atoi(out.substr(out.find_last_of(',') + 1).c_str());
    EXPECT_EQ(frames, 50) << out;
}

}  // namespace

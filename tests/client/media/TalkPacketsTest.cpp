// Talk capture packets byte for byte: 8-bit PCM sent signed, unknown formats
// raw, the AMR homing frame, and a slow send that must not hold the capture up.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AmrNbEncoder.h"
#include "audio/AudioBackend.h"
#include "audio/WavFile.h"
#include "audio/WavFileBackend.h"
#include "client/media/Render.h"
#include "platform/player/PlayerTestUtil.h"
#include "support/Process.h"

namespace {

using player_test::Media;

struct SentPackets {
    std::mutex mutex;
    std::condition_variable cond;
    std::vector<std::vector<uint8_t>> all;
    // While held, the first send waits (as a send stuck on the network would).
    bool bHold = false;
    bool bHolding = false;

    static void OnPacket(const uint8_t* data, int length, void* user)
    {
        auto* self = static_cast<SentPackets*>(user);
        std::unique_lock<std::mutex> lock(self->mutex);
        if (self->bHold && self->all.empty()) {
            self->bHolding = true;
            self->cond.notify_all();
            self->cond.wait(lock, [&] { return !self->bHold; });
        }
        self->all.emplace_back(data, data + length);
        self->cond.notify_all();
    }
    bool WaitCount(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cond.wait_for(lock, std::chrono::seconds(60), [&] { return all.size() >= count; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        bHold = false;
        cond.notify_all();
    }
    std::vector<std::vector<uint8_t>> Copy()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return all;
    }
};

void WriteWav(const std::string& path, int bits, const std::vector<uint8_t>& samples)
{
    zaudio::AudioFormat format;
    format.nSampleRate = 8000;
    format.nChannels = 1;
    format.nBitsPerSample = bits;
    zaudio::CWavWriter writer;
    ASSERT_EQ(0, writer.Open(path, format));
    ASSERT_GE(writer.Write(samples.data(), int(samples.size())), 0);
    ASSERT_EQ(0, writer.Close());
}

std::vector<uint8_t> AudioHeader(uint8_t codec, size_t payload)
{
    return {0, 0, 1, 0xF0, codec, 2, uint8_t(payload & 0xFF), uint8_t(payload >> 8)};
}

class TalkPackets : public ::testing::Test {
protected:
    void TearDown() override { zaudio::SetAudioBackend(nullptr); }

    // Captures from the file in the format until count packets came.
    void Capture(const std::string& wav, int format, int bits, size_t count, FILE* sent = nullptr)
    {
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(wav, "", false));
        GXM::Render render;
        ASSERT_TRUE(render.Init());
        int port = 0;
        ASSERT_EQ(0, render.OpenTalkPort(1, &port, sent != nullptr, nullptr, sent));
        ASSERT_EQ(0, render.SetTalkDataCallBack(port, &SentPackets::OnPacket, &m_packets));
        ASSERT_EQ(1, render.OpenAudioCapture(port, format, bits, 8000));
        if (m_onCapture)
            m_onCapture();
        EXPECT_TRUE(m_packets.WaitCount(count));
        render.CloseAudioCapture(port);
        render.CloseSound(port, sent != nullptr);
        render.ClosePort(port, false);
    }

    kva_test::TempDir m_dir;
    SentPackets m_packets;
    std::function<void()> m_onCapture;
};

// 8-bit PCM leaves as signed bytes (0x00 as 0x80, 0xFF as 0x7F) under the
// 8-bit header; a format without a codec leaves the blocks as captured.
TEST_F(TalkPackets, EightBitPcmIsSentSignedAndAnUnknownFormatRaw)
{
    std::vector<uint8_t> samples = {0x00, 0xFF, 0x80, 0x7F, 0x01, 0xFE};
    while (samples.size() < 4096)
        samples.push_back(uint8_t(samples.size() * 37));
    const std::string wav = m_dir.File("ramp8.wav");
    ASSERT_NO_FATAL_FAILURE(WriteWav(wav, 8, samples));
    for (int format : {1, 9}) {
        SCOPED_TRACE(format);
        {
            std::lock_guard<std::mutex> lock(m_packets.mutex);
            m_packets.all.clear();
        }
        ASSERT_NO_FATAL_FAILURE(Capture(wav, format, 8, 4));
        std::vector<uint8_t> payload;
        for (const std::vector<uint8_t>& p : m_packets.Copy()) {
            if (format == 1) {
                ASSERT_EQ(8u + 1024u, p.size());
                EXPECT_EQ(AudioHeader(7, 1024), std::vector<uint8_t>(p.begin(), p.begin() + 8));
                payload.insert(payload.end(), p.begin() + 8, p.end());
            } else {
                ASSERT_EQ(1024u, p.size());
                payload.insert(payload.end(), p.begin(), p.end());
            }
        }
        ASSERT_EQ(samples.size(), payload.size());
        std::vector<uint8_t> expected = samples;
        if (format == 1) {
            for (uint8_t& b : expected)
                b = uint8_t(b + 128);
            EXPECT_EQ((std::vector<uint8_t>{0x80, 0x7F, 0x00, 0xFF}),
                      std::vector<uint8_t>(payload.begin(), payload.begin() + 4));
        }
        EXPECT_EQ(expected, payload);
    }
}

// A block holding the codec's homing frame (160 samples of 0x0008) is not
// sent; the blocks around it are, four 32-byte frames each.
TEST_F(TalkPackets, AnAmrBlockWithTheHomingFrameIsDropped)
{
    std::vector<int16_t> pcm;
    for (int i = 0; i < 1920; ++i)
        pcm.push_back(int16_t(8000 * std::sin(2 * M_PI * 1000 * i / 8000.0)));
    for (int i = 640 + 160; i < 640 + 320; ++i)
        pcm[size_t(i)] = 0x0008;
    std::vector<uint8_t> bytes(pcm.size() * 2);
    std::memcpy(bytes.data(), pcm.data(), bytes.size());
    const std::string wav = m_dir.File("homing.wav");
    ASSERT_NO_FATAL_FAILURE(WriteWav(wav, 16, bytes));

    // The same encoder over the same samples: the second block stops at its homing frame.
    zaudio::CAmrNbEncoder encoder;
    ASSERT_EQ(0, encoder.Open(7, 1));
    std::vector<std::vector<uint8_t>> expected(2);
    uint8_t frame[zaudio::CAmrNbEncoder::kMaxFrameBytes];
    // Frames 0-3 are the first block; 4 and 5 of the second are encoded up to the homing
    // frame and what followed it (6, 7) is not; 8-11 are the third block.
    for (int f : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}) {
        int n = encoder.Encode(pcm.data() + 160 * f, frame, int(sizeof frame));
        ASSERT_GT(n, 0);
        if (f < 4 || f >= 8) {
            ASSERT_EQ(32, n) << f;
            std::vector<uint8_t>& block = expected[f < 4 ? 0 : 1];
            block.insert(block.end(), frame, frame + n);
        }
    }
    for (std::vector<uint8_t>& p : expected) {
        std::vector<uint8_t> h = AudioHeader(20, p.size());
        p.insert(p.begin(), h.begin(), h.end());
    }
    ASSERT_NO_FATAL_FAILURE(Capture(wav, 3, 16, 2));
    std::vector<std::vector<uint8_t>> got = m_packets.Copy();
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(136u, got[0].size());
    EXPECT_EQ(expected[0], got[0]);
    EXPECT_EQ(expected[1], got[1]) << "the homing frame's block was sent";
}

// The talk-record file is written as blocks are captured; while the first
// send is stuck, capture goes on, and every packet reaches the sender in order.
TEST_F(TalkPackets, ASlowSendDoesNotHoldTheCaptureUp)
{
    const std::string path = m_dir.File("sent.bin");
    FILE* sent = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, sent);
    m_packets.bHold = true;
    const long packetBytes = 8 + 1920 / 2;
    m_onCapture = [&] {
        {
            std::unique_lock<std::mutex> lock(m_packets.mutex);
            ASSERT_TRUE(
                m_packets.cond.wait_for(lock, std::chrono::seconds(60), [&] { return m_packets.bHolding; }));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        struct stat st = {};
        while ((stat(path.c_str(), &st) != 0 || st.st_size < 5 * packetBytes) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GE(long(st.st_size), 5 * packetBytes) << "capture waited for the send";
        m_packets.Release();
    };
    ASSERT_NO_FATAL_FAILURE(Capture(Media("tone1k_8k.wav"), 4, 16, 5, sent));
    std::vector<uint8_t> all;
    for (const std::vector<uint8_t>& p : m_packets.Copy())
        all.insert(all.end(), p.begin(), p.end());
    const std::vector<uint8_t> recorded = player_test::ReadFile(path);
    ASSERT_GE(recorded.size(), all.size());
    EXPECT_EQ(all, std::vector<uint8_t>(recorded.begin(), recorded.begin() + long(all.size())));
}

}  // namespace

// Talk capture through the talk port: captured tone packets in PCM, G.711 and AMR-NB, checked by ffmpeg;
// and the device's audio that the talk port receives, played through the sound layer.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include "audio/AudioBackend.h"
#include "audio/G711.h"
#include "audio/SoundMixer.h"
#include "audio/WavFileBackend.h"
#include "client/media/Render.h"
#include "platform/audio/AudioTestUtil.h"
#include "platform/player/PlayerTestUtil.h"

namespace {

using player_test::Media;

struct Packets {
    player_test::Waiter waiter;
    std::vector<std::vector<uint8_t>> packets;
    static void OnPacket(const uint8_t* data, int length, void* user)
    {
        auto* self = static_cast<Packets*>(user);
        {
            std::lock_guard<std::mutex> lock(self->waiter.Mutex());
            self->packets.emplace_back(data, data + length);
        }
        self->waiter.Notify();
    }
    size_t PayloadBytes()
    {
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        size_t n = 0;
        for (auto& p : packets) {
            n += p.size() - 8;
        }
        return n;
    }
};

// The frequency of a 16-bit mono tone by its zero crossings.
double ToneHz(const std::vector<uint8_t>& pcm, int rate)
{
    size_t samples = pcm.size() / 2;
    int crossings = 0;
    int16_t last = 0;
    // Codec start-up is skipped.
    size_t start = std::min<size_t>(samples, 800);
    for (size_t i = start; i < samples; ++i) {
        int16_t s = int16_t(pcm[2 * i] | (pcm[2 * i + 1] << 8));
        if ((last < 0 && s >= 0) || (last >= 0 && s < 0)) {
            ++crossings;
        }
        last = s;
    }
    return samples > start ? crossings / 2.0 / (double(samples - start) / rate) : 0;
}

class TalkCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(Media("tone1k_8k.wav"), "", false));
        ASSERT_TRUE(m_render.Init());
    }
    void TearDown() override { zaudio::SetAudioBackend(nullptr); }

    // Captures at least the given payload bytes in the format; returns the packets.
    void Capture(int format, size_t payloadBytes, FILE* sent)
    {
        int port = 0;
        ASSERT_EQ(m_render.OpenTalkPort(1, &port, sent != nullptr, nullptr, sent), 0);
        ASSERT_EQ(port, 99);
        ASSERT_EQ(m_render.SetTalkDataCallBack(99, &Packets::OnPacket, &m_packets), 0);
        ASSERT_EQ(m_render.OpenAudioCapture(99, format, 16, 8000), 1);
        EXPECT_TRUE(player_test::PollUntil([&] { return m_packets.PayloadBytes() >= payloadBytes; }, 60000));
        m_render.CloseAudioCapture(99);
    }

    GXM::Render m_render;
    Packets m_packets;
};

// Threads of this process that carry the name.
int ThreadsNamed(const std::string& name)
{
    int n = 0;
    DIR* dir = opendir("/proc/self/task");
    if (dir == nullptr)
        return -1;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string text;
        if (std::getline(comm, text) && text == name)
            ++n;
    }
    closedir(dir);
    return n;
}

TEST_F(TalkCapture, ShuttingTheRenderDownStopsTheTalkDataWorker)
{
    int port = 0;
    ASSERT_EQ(m_render.OpenTalkPort(1, &port, false, nullptr, nullptr), 0);
    ASSERT_EQ(m_render.SetTalkDataCallBack(99, &Packets::OnPacket, &m_packets), 0);
    ASSERT_EQ(m_render.OpenAudioCapture(99, 4, 16, 8000), 1);
    ASSERT_TRUE(player_test::PollUntil([&] { return m_packets.PayloadBytes() > 0; }, 60000));
    EXPECT_EQ(1, ThreadsNamed("talkdata"));
    m_render.UnInit();  // the capture still open
    EXPECT_EQ(0, ThreadsNamed("talkdata"));
}

std::vector<uint8_t> Decode(const std::vector<std::string>& input, const std::vector<uint8_t>& bytes)
{
    kva_test::TempDir dir;
    std::string in = dir.File("in.bin");
    FILE* f = std::fopen(in.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    std::string out = dir.File("out.raw");
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
    args.insert(args.end(), input.begin(), input.end());
    args.insert(args.end(), {"-i", in, "-f", "s16le", "-ac", "1", "-ar", "8000", out});
    std::string text;
    kva_test::RunProgram(args, &text);
    return player_test::ReadFile(out);
}

TEST_F(TalkCapture, PacketsCarryTheHeaderAndTheToneInEveryCodec)
{
    struct Case {
        int nFormat;
        uint8_t nCodec;
        std::vector<std::string> input;
        const char* szMagic;
    };
    const Case cases[] = {
        {1, 12, {"-f", "s16le", "-ar", "8000", "-ac", "1"}, ""},
        {2, 14, {"-f", "alaw", "-ar", "8000", "-ac", "1"}, ""},
        {4, 10, {"-f", "mulaw", "-ar", "8000", "-ac", "1"}, ""},
        {3, 20, {"-f", "amr"}, "#!AMR\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFormat);
        {
            std::lock_guard<std::mutex> lock(m_packets.waiter.Mutex());
            m_packets.packets.clear();
        }
        Capture(c.nFormat, c.nFormat == 3 ? 1500 : 8000, nullptr);
        std::vector<uint8_t> payload(c.szMagic, c.szMagic + std::strlen(c.szMagic));
        std::lock_guard<std::mutex> lock(m_packets.waiter.Mutex());
        ASSERT_FALSE(m_packets.packets.empty());
        for (const auto& p : m_packets.packets) {
            ASSERT_GE(p.size(), 8u);
            EXPECT_EQ(p[0], 0);
            EXPECT_EQ(p[1], 0);
            EXPECT_EQ(p[2], 1);
            EXPECT_EQ(p[3], 0xF0);
            EXPECT_EQ(p[4], c.nCodec);
            EXPECT_EQ(p[5], 2);
            EXPECT_EQ(size_t(p[6] | (p[7] << 8)), p.size() - 8);
            payload.insert(payload.end(), p.begin() + 8, p.end());
        }
        std::vector<uint8_t> pcm = Decode(c.input, payload);
        ASSERT_GT(pcm.size(), 4000u);
        EXPECT_NEAR(ToneHz(pcm, 8000), 1000.0, 25.0);
    }
}

TEST_F(TalkCapture, SentPacketsAreAlsoRecorded)
{
    kva_test::TempDir dir;
    std::string path = dir.File("sent.bin");
    FILE* sent = std::fopen(path.c_str(), "wb");
    ASSERT_NE(sent, nullptr);
    Capture(2, 4000, sent);
    // Closing the sound with the flag closes the file.
    m_render.CloseSound(99, true);
    const std::vector<uint8_t> written = player_test::ReadFile(path);
    // Each packet is written, then handed to the talk data worker: the last ones may still be on
    // their way to the callback.
    std::vector<uint8_t> all;
    const auto delivered = [&] {
        std::lock_guard<std::mutex> lock(m_packets.waiter.Mutex());
        all.clear();
        for (auto& p : m_packets.packets) {
            all.insert(all.end(), p.begin(), p.end());
        }
        return all.size() >= written.size();
    };
    EXPECT_TRUE(player_test::PollUntil(delivered, 60000));
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, all);
}

// The device's tone as the media transit hands it on (bare RTP payloads of 20 ms) reaches the speaker in
// the talk's format; a format the port has no decoder for plays nothing, and nothing plays with the sound
// off.
TEST_F(TalkCapture, DeviceAudioOfTheTalkIsPlayed)
{
    struct Case {
        int nFormat;
        int nBits;
        bool bSoundOn;
        bool bHeard;
    };
    const Case cases[] = {
        {4, 16, true, true}, {2, 16, true, true},   {1, 16, true, true},
        {1, 8, true, true},  {4, 16, false, false}, {3, 16, true, false},
    };
    int nSession = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFormat * 1000 + c.nBits * 10 + c.bSoundOn);
        kva_test::TempDir dir;
        zaudio::SetAudioBackend(
            std::make_shared<zaudio::CWavFileBackend>(Media("tone1k_8k.wav"), dir.File("speaker.wav"), true));
        int port = 0;
        ASSERT_EQ(m_render.OpenTalkPort(1, &port, false, nullptr, nullptr), 0);
        ASSERT_EQ(m_render.BindSession(port, ++nSession), 0);
        // The talk's format is the capture's, even where the microphone (16 bits here) refuses 8 bits.
        m_render.OpenAudioCapture(port, c.nFormat, c.nBits, 8000);
        if (c.bSoundOn)
            m_render.OpenSound(port);
        GXM::MediaDataCallBack data = m_render.GetDataCallback();
        const int nVoices = zaudio::CSoundMixer::Instance().VoiceCount();
        std::vector<uint8_t> block;
        for (int i = 0; i < 8000 * 6 / 10; ++i) {
            const auto v = int16_t(8000 * std::sin(2 * M_PI * 1000 * i / 8000.0));
            if (c.nFormat == 4)
                block.push_back(zaudio::LinearToMuLaw(v));
            else if (c.nFormat == 2)
                block.push_back(zaudio::LinearToALaw(v));
            else if (c.nBits == 8)
                block.push_back(uint8_t((v >> 8) + 128));
            else
                block.insert(block.end(), {uint8_t(v & 0xFF), uint8_t(uint16_t(v) >> 8)});
            if (block.size() == size_t(c.nFormat == 1 && c.nBits == 16 ? 320 : 160)) {
                EXPECT_EQ(data(nSession, 3, "DEV1", 0, block.data(), int(block.size()), &m_render), 0);
                block.clear();
            }
        }
        if (c.bHeard) {
            // The mixer plays what it holds before the port goes: most of the 0.6 s reach the file.
            const long nWanted =
                44 + long(zaudio::CSoundMixer::kSampleRate) * zaudio::CSoundMixer::kChannels * 2 * 55 / 100;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (long(player_test::ReadFile(dir.File("speaker.wav") + ".part").size()) < nWanted &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_GE(long(player_test::ReadFile(dir.File("speaker.wav") + ".part").size()), nWanted)
                << "waited for the tone played";
        } else {
            // The port hands each block to the mixer as it takes it, or not at all: the talk opened
            // no voice, so nothing can reach the speaker later.
            EXPECT_EQ(nVoices, zaudio::CSoundMixer::Instance().VoiceCount());
        }
        m_render.CloseAudioCapture(port);
        m_render.CloseSound(port, false);
        m_render.ClosePort(port, false);
        ASSERT_TRUE(zaudio::CSoundMixer::Instance().WaitStopped(5000));
        const std::vector<int16_t> played =
            audio_test::DecodeWithFfmpeg({"-i", dir.File("speaker.wav")}, zaudio::CSoundMixer::kSampleRate);
        if (!c.bHeard) {
            EXPECT_LT(audio_test::Rms(played), 1.0);
            continue;
        }
        ASSERT_GT(played.size(), size_t(zaudio::CSoundMixer::kSampleRate / 2));
        EXPECT_GT(audio_test::Rms(played), 2000.0);
        EXPECT_NEAR(audio_test::DominantFrequency(played, zaudio::CSoundMixer::kSampleRate), 1000, 15);
    }
}

// The talk's send path as the transit has it: the capture thread's send takes the transport's lock, which
// a stream thread holds while it hands the device's audio to the render. Stopping the talk (closing the
// capture, or the port with the capture still open) while the capture thread waits for that lock and the
// stream thread waits for the render must not hang.
class TalkStop : public ::testing::Test {
protected:
    void SetUp() override
    {
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(Media("tone1k_8k.wav"), "", false));
        ASSERT_TRUE(m_render.Init());
    }
    void TearDown() override { zaudio::SetAudioBackend(nullptr); }

    static void OnSend(const uint8_t*, int, void* user)
    {
        auto* self = static_cast<TalkStop*>(user);
        {
            std::unique_lock<std::mutex> lock(self->m_stateMutex);
            if (self->m_bArmed) {
                // The first packet of a round waits until the stream thread holds the
                // transport and the stop has begun, then asks for the transport.
                self->m_bArmed = false;
                self->m_bInSend = true;
                self->m_state.notify_all();
                self->m_state.wait(lock, [&] { return self->m_bHolding || self->m_bQuit; });
            }
        }
        std::lock_guard<std::mutex> transport(self->m_transport);
        ++self->m_nSent;
    }

    void Stream(int nSession)
    {
        GXM::MediaDataCallBack data = m_render.GetDataCallback();
        std::vector<uint8_t> block(160, 0xFF);
        while (true) {
            std::unique_lock<std::mutex> transport(m_transport);
            {
                std::unique_lock<std::mutex> lock(m_stateMutex);
                if (m_bQuit)
                    return;
                if (m_bStopping && !m_bHolding) {
                    // Holding the transport, the stream's next block meets the stop inside the render.
                    m_bHolding = true;
                    m_state.notify_all();
                    lock.unlock();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            data(nSession, 3, "DEV1", 0, block.data(), int(block.size()), &m_render);
            transport.unlock();
            std::this_thread::yield();
        }
    }

    GXM::Render m_render;
    std::mutex m_transport;
    std::mutex m_stateMutex;
    std::condition_variable m_state;
    bool m_bArmed = false;
    bool m_bInSend = false;
    bool m_bStopping = false;
    bool m_bHolding = false;
    bool m_bQuit = false;
    std::atomic<int> m_nSent{0};
};

TEST_F(TalkStop, StopDuringASendWaitingOnTheStreamDoesNotHang)
{
    auto rounds = std::async(std::launch::async, [this] {
        for (int i = 0; i < 50; ++i) {
            SCOPED_TRACE(i);
            {
                std::lock_guard<std::mutex> lock(m_stateMutex);
                m_bArmed = true;
                m_bInSend = m_bStopping = m_bHolding = m_bQuit = false;
            }
            int port = 0;
            ASSERT_EQ(m_render.OpenTalkPort(1, &port, false, nullptr, nullptr), 0);
            ASSERT_EQ(m_render.BindSession(port, 700 + i), 0);
            ASSERT_EQ(m_render.SetTalkDataCallBack(port, &TalkStop::OnSend, this), 0);
            ASSERT_EQ(m_render.OpenAudioCapture(port, 4, 16, 8000), 1);
            std::thread stream([this, i] { Stream(700 + i); });
            {
                std::unique_lock<std::mutex> lock(m_stateMutex);
                EXPECT_TRUE(m_state.wait_for(lock, std::chrono::seconds(60), [&] { return m_bInSend; }))
                    << "waited for the capture's first packet";
                m_bStopping = true;
                m_state.notify_all();
                EXPECT_TRUE(m_state.wait_for(lock, std::chrono::seconds(60), [&] { return m_bHolding; }))
                    << "waited for the stream thread to hold the transport";
            }
            // Every other round the port goes with its capture still open.
            if (i % 2 == 0)
                m_render.CloseAudioCapture(port);
            m_render.ClosePort(port, false);
            {
                std::lock_guard<std::mutex> lock(m_stateMutex);
                m_bQuit = true;
                m_state.notify_all();
            }
            stream.join();
        }
    });
    if (rounds.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        std::fprintf(stderr, "talk stop hung: the render, capture and stream threads wait on each other\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    rounds.get();
    EXPECT_GE(m_nSent.load(), 50);
}

}  // namespace

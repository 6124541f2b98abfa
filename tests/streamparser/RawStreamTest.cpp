/*
 * Checks how the parser splits raw MPEG-4 video, audio frames behind a short binary header, and
 * WAV files. Expected values come from ffprobe or from frames built byte by byte here, and results
 * are compared by position, so order counts as much as content. Several tests feed the same bytes
 * whole and in blocks, because recognition depends on how much lies in one scan. Two tests also
 * index the file from disk and compare the number of records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SPFileTestUtil.h"
#include "SPMedia.h"
#include "SPTestUtil.h"
#include "streamparser/SPUtil.h"

namespace {

// Indexes a file and gives its records in index order.
std::vector<SP_FrameInfo> IndexFile(const std::string& path, std::vector<SP_IndexEntry>* entries = nullptr)
{
    // The parser gets the watcher by address, so the watcher has to outlive the handle: SP_Close
    // runs before this function returns.
    IndexWatcher watcher;
    int h = SP_CreateFileParser(path.c_str(), IndexWatcher::Callback, &watcher);
    if (h == 0) {
        return {};
    }
    // The count is read only after the final callback. This is an EXPECT because gtest's ASSERT
    // macros need a function that returns void.
    EXPECT_TRUE(watcher.WaitDone()) << path;
    int count = 0;
    SP_GetFrameCount(h, -1, &count);
    std::vector<SP_FrameInfo> records(static_cast<size_t>(count));
    std::vector<SP_IndexEntry> list(static_cast<size_t>(count));
    int copied = 0;
    if (count > 0) {
        SP_GetIndexList(h, -1, list.data(), records.data(), count, &copied);
    }
    SP_Close(h);
    if (entries != nullptr) {
        *entries = list;
    }
    return records;
}

// Builds one frame opening with the start code 00 00 01 F0, whose two zeros come from the fill.
// The payload size is stored low byte first: 320 (0x0140) becomes 0x40, 0x01. The header must be
// at least 8 bytes long; at 16, the bytes from 8 on stay zero.
std::vector<uint8_t> OldAudioFrame(int header, uint8_t encoding, uint8_t rate,
                                   const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> f(static_cast<size_t>(header), 0);
    f[2] = 1;
    f[3] = 0xF0;
    f[4] = encoding;
    f[5] = rate;
    f[6] = static_cast<uint8_t>(payload.size());
    f[7] = static_cast<uint8_t>(payload.size() >> 8);
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

}  // namespace

TEST(SPRawStreamTest, RawMpeg4AgreesWithFfprobe)
{
    std::string path = SPMediaPath("mpeg4.m4v");
    auto bytes = ReadWholeFile(path);
    auto packets = ProbePackets(path);
    ASSERT_GT(packets.size(), 10u);
    // Without a rate in the layer header, the seventh byte of the user data is taken as the rate
    // (ffmpeg writes its version text there).
    int rate = 25;
    for (size_t i = 0; i + 11 < bytes.size() && i < 200; ++i) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1 && bytes[i + 3] == 0xB2) {
            // Index i + 10 is the seventh byte after the four-byte code. Values up to 100 are the
            // rate itself, 255 means 1 and the rest mean 25: a byte of 49 gives 49, one of 120
            // gives 25.
            int b = bytes[i + 10];
            rate = b > 100 ? (b == 255 ? 1 : 25) : b;
            break;
        }
    }
    auto whole = SoundFrames(ParseInBlocks(bytes, 0));
    // The last picture waits for a start code that never comes.
    ASSERT_EQ(whole.size(), packets.size() - 1);
    for (size_t k = 0; k < whole.size(); ++k) {
        const SP_FrameInfo& f = whole[k].info;
        EXPECT_EQ(f.nStreamType, 11);
        EXPECT_EQ(f.nSequence, static_cast<int>(k + 1));
        EXPECT_EQ(f.nWidth, 320) << k;
        EXPECT_EQ(f.nHeight, 240) << k;
        EXPECT_EQ(f.nFrameRate, rate) << k;
        EXPECT_EQ(f.nSubType == 0, packets[k].key) << k;
        EXPECT_EQ(f.nFrameLength, packets[k].size) << k;
    }
    // In small blocks the stream is recognised only once two pictures lie in one scan: the
    // pictures before are lost, the rest come out as from the whole.
    for (size_t block : {1400u, 4096u}) {
        auto cut = SoundFrames(ParseInBlocks(bytes, block));
        ASSERT_GT(cut.size(), 50u) << block;
        // Both runs hold back the same last picture, so the lists line up at their ends: with 74
        // whole and 72 cut, cut[0] is compared with whole[2].
        size_t skip = whole.size() - cut.size();
        for (size_t k = 0; k < cut.size(); ++k) {
            EXPECT_EQ(cut[k].frame, whole[k + skip].frame) << block << " " << k;
            EXPECT_EQ(cut[k].info.nSubType, whole[k + skip].info.nSubType) << block << " " << k;
        }
    }
    auto records = IndexFile(path);
    EXPECT_EQ(records.size(), packets.size() - 1);
}

TEST(SPRawStreamTest, InterleavedAudioFrames)
{
    auto bytes = ReadWholeFile(SPMediaPath("mpeg4.m4v"));
    // Cut after the third picture and put an audio frame there.
    std::vector<uint8_t> mixed(bytes.begin(), bytes.begin() + 30000);
    size_t vop = 0;
    // The audio frame goes right before a picture's start code, so that it does not split a
    // picture. A vop still at zero means that no code was found.
    for (size_t i = 20000; i + 3 < mixed.size(); ++i) {
        if (mixed[i] == 0 && mixed[i + 1] == 0 && mixed[i + 2] == 1 && mixed[i + 3] == 0xB6) {
            vop = i;
            break;
        }
    }
    ASSERT_GT(vop, 0u);
    auto audio = OldAudioFrame(8, 0x0E, 4, std::vector<uint8_t>(320, 0x55));
    mixed.insert(mixed.begin() + static_cast<long>(vop), audio.begin(), audio.end());
    auto frames = SoundFrames(ParseInBlocks(mixed, 1000));
    int audioFrames = 0;
    for (const auto& f : frames) {
        if (f.info.nType == 2) {
            ++audioFrames;
            // Inside video such a frame has stream type 6, not the 4 or 5 of a stream made of
            // these frames alone. Rate code 4 comes out as 16000 Hz, and the frame length counts
            // the header: 8 + 320 = 328.
            EXPECT_EQ(f.info.nStreamType, 6);
            EXPECT_EQ(f.info.nSampleRate, 16000);
            EXPECT_EQ(f.info.nBitsPerSample, 16);
            EXPECT_EQ(f.info.nChannels, 1);
            EXPECT_EQ(f.info.nPayloadLength, 320);
            EXPECT_EQ(f.info.nFrameLength, 328);
        }
    }
    EXPECT_EQ(audioFrames, 1);
}

TEST(SPRawStreamTest, OldAudioStreams)
{
    // Frames are 168 or 176 bytes long, so a 400-byte block holds two whole ones and the start of
    // a third. Each payload is filled with its own number, so a lost or swapped frame shows.
    for (int header : {8, 16}) {
        std::vector<uint8_t> stream;
        for (int k = 0; k < 4; ++k) {
            auto f = OldAudioFrame(header, 14, 0, std::vector<uint8_t>(160, static_cast<uint8_t>(k)));
            stream.insert(stream.end(), f.begin(), f.end());
        }
        // Recognition needs two start codes in one scan, so the first block holds two frames.
        auto frames = ParseInBlocks(stream, 400);
        // The last frame waits for the next start code.
        ASSERT_EQ(frames.size(), 3u) << header;
        for (size_t k = 0; k < frames.size(); ++k) {
            EXPECT_EQ(frames[k].info.nStreamType, header == 8 ? 4 : 5);
            EXPECT_EQ(frames[k].info.nSequence, static_cast<int>(k + 1));
            EXPECT_EQ(frames[k].info.nCheckResult, 0);
            EXPECT_EQ(frames[k].payload, std::vector<uint8_t>(160, static_cast<uint8_t>(k)));
        }
    }
    // A first frame followed by neither form of start code.
    auto f = OldAudioFrame(8, 14, 0, std::vector<uint8_t>(40, 1));
    auto g = OldAudioFrame(8, 14, 0, std::vector<uint8_t>(40, 2));
    std::vector<uint8_t> stream = f;
    // The first frame ends at byte 48, where 0x77 stands instead of a start code. It still comes
    // out, but with check result 2 and a length of 4 rather than 48.
    stream.insert(stream.end(), 30, 0x77);
    stream.insert(stream.end(), g.begin(), g.end());
    stream.insert(stream.end(), g.begin(), g.end());
    auto frames = ParseInBlocks(stream, 0);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].info.nCheckResult, 2);
    EXPECT_EQ(frames[0].info.nFrameLength, 4);
}

TEST(SPRawStreamTest, OldStreamHandsOverToMpeg4)
{
    auto video = ReadWholeFile(SPMediaPath("mpeg4.m4v"));
    std::vector<uint8_t> stream;
    for (int k = 0; k < 2; ++k) {
        auto f = OldAudioFrame(8, 14, 0, std::vector<uint8_t>(160, 9));
        stream.insert(stream.end(), f.begin(), f.end());
    }
    auto withHeaders = stream;
    withHeaders.insert(withHeaders.end(), video.begin(), video.begin() + 40000);
    // The sequence start code is not one the registry makes a parser for: nothing comes out.
    EXPECT_TRUE(ParseInBlocks(withHeaders, 0).empty());
    size_t vop = 0;
    while (!(video[vop] == 0 && video[vop + 1] == 0 && video[vop + 2] == 1 && video[vop + 3] == 0xB6)) {
        ++vop;
    }
    // Starting at the first picture's start code leaves out the headers before it, so a picture
    // code follows the audio directly. The audio then gives frames 0 and 1, and the first picture
    // is frame 2.
    stream.insert(stream.end(), video.begin() + static_cast<long>(vop), video.begin() + 40000);
    auto frames = SoundFrames(ParseInBlocks(stream, 0));
    ASSERT_GT(frames.size(), 3u);
    // The MPEG-4 parser reads the whole data, the audio frames included.
    EXPECT_EQ(frames[0].info.nType, 2);
    EXPECT_EQ(frames[0].info.nStreamType, 6);
    EXPECT_EQ(frames[2].info.nType, 1);
    EXPECT_EQ(frames[2].info.nStreamType, 11);
}

TEST(SPRawStreamTest, WavFilesAgreeWithFfprobe)
{
    struct Case {
        const char* file;
        int encoding;
    } cases[] = {{"pcm.wav", 16}, {"adpcm.wav", 9}};
    for (const Case& c : cases) {
        std::string path = SPMediaPath(c.file);
        auto bytes = ReadWholeFile(path);
        auto info =
            RunLines("ffprobe -v error -show_entries stream=sample_rate,channels -of csv=p=0 '" + path + "'");
        ASSERT_FALSE(info.empty());
        auto fields = SplitCsv(info[0]);
        uint16_t blockAlign = SPReadLE16(bytes.data() + 32);
        // An ADPCM frame is one block, whose size stands at byte 32 of the file; PCM is cut every
        // 4096 bytes. The last frame may be shorter, so it is left out of the length check.
        size_t chunk = c.encoding == 9 ? blockAlign : 4096;
        for (size_t block : {0u, 1000u}) {
            auto frames = ParseInBlocks(bytes, block);
            ASSERT_FALSE(frames.empty()) << c.file;
            size_t total = 0;
            for (size_t k = 0; k < frames.size(); ++k) {
                const SP_FrameInfo& f = frames[k].info;
                EXPECT_EQ(f.nStreamType, 17);
                EXPECT_EQ(f.nEncodeType, c.encoding);
                EXPECT_EQ(f.nSampleRate, std::stoi(fields[0]));
                EXPECT_EQ(f.nChannels, std::stoi(fields[1]));
                if (k + 1 < frames.size()) {
                    EXPECT_EQ(static_cast<size_t>(f.nFrameLength), chunk);
                }
                total += static_cast<size_t>(f.nFrameLength);
            }
            // The data chunk runs to the end of an ffmpeg-made file.
            size_t dataStart = 0;
            // The search starts after the 12 bytes of RIFF, size and WAVE, and i + 8 steps over
            // the chunk's id and size: an id at 70 puts the sound at 78.
            for (size_t i = 12; i + 8 <= bytes.size(); ++i) {
                if (std::memcmp(bytes.data() + i, "data", 4) == 0) {
                    dataStart = i + 8;
                    break;
                }
            }
            EXPECT_EQ(total, bytes.size() - dataStart) << c.file;
        }
        EXPECT_EQ(IndexFile(path).size(), ParseInBlocks(bytes, 0).size());
    }
}

// Input the player refuses and the feeder does not send again leaves a gap in
// the stream: what follows it waits for the next key frame, so that no picture
// is decoded from references it lost; a live view also skips what waits
// before the gap, seconds behind. A refusal sent again is no gap.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "PlayerTestUtil.h"
#include "player/ZepSession.h"

namespace {

using player_test::DecodedLog;

// Where each picture of an H.264 stream with access unit delimiters begins.
std::vector<size_t> PictureStarts(const std::vector<uint8_t>& s)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i + 3 < s.size(); ++i) {
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1 && (s[i + 3] & 0x1f) == 9) {
            starts.push_back(i > 0 && s[i - 1] == 0 ? i - 1 : i);
            i += 3;
        }
    }
    return starts;
}

class ZepInputGap : public ::testing::Test {
protected:
    static constexpr int kPictures = 75;
    static constexpr int kKeyEvery = 25;

    void SetUp() override
    {
        m_path = m_dir.File("gop25.h264");
        std::string text;
        ASSERT_EQ(0, kva_test::RunProgram({"ffmpeg",
                                           "-nostdin",
                                           "-v",
                                           "error",
                                           "-y",
                                           "-f",
                                           "lavfi",
                                           "-i",
                                           "testsrc2=size=160x120:rate=25:duration=3",
                                           "-c:v",
                                           "libx264",
                                           "-preset",
                                           "ultrafast",
                                           "-bf",
                                           "0",
                                           "-g",
                                           std::to_string(kKeyEvery),
                                           "-x264-params",
                                           "aud=1:scenecut=0",
                                           "-pix_fmt",
                                           "yuv420p",
                                           "-f",
                                           "h264",
                                           m_path},
                                          &text))
            << text;
        m_bytes = player_test::ReadFile(m_path);
        m_starts = PictureStarts(m_bytes);
        ASSERT_EQ(size_t(kPictures), m_starts.size());
        m_starts.push_back(m_bytes.size());
    }

    // Picture n's bytes.
    const uint8_t* Bytes(int n) const { return m_bytes.data() + m_starts[size_t(n)]; }
    int Size(int n) const { return int(m_starts[size_t(n) + 1] - m_starts[size_t(n)]); }

    kva_test::TempDir m_dir;
    std::string m_path;
    std::vector<uint8_t> m_bytes;
    std::vector<size_t> m_starts;
};

// The player's source buffer holds the pictures before the lost one exactly,
// and it is not decoding yet: the lost picture is refused whatever the
// machine's speed. The pictures after it are sent until taken.
TEST_F(ZepInputGap, PicturesAfterLostInputWaitForTheNextKeyFrame)
{
    DecodedLog fileLog;
    {
        CZepPlayer file(3100, 1);
        ASSERT_EQ(file.SetDecCallBackEx(DecodedLog::OnDecoded, &fileLog), 1);
        ASSERT_EQ(file.setFileEndCallBack(DecodedLog::OnFileEnd, &fileLog), 1);
        ASSERT_EQ(file.openFile(m_path.c_str()), 1);
        ASSERT_EQ(file.play(0), 1);
        ASSERT_TRUE(fileLog.waiter.WaitUntil([&] { return fileLog.bEnded; }, 60000));
        file.closeFile();
    }
    const auto all = fileLog.Copy();
    ASSERT_EQ(size_t(kPictures), all.size());

    const struct {
        const char* szName;
        bool bLive;   // a live view skips the pictures waiting before the gap
        int nLost;    // the picture refused
        int nResume;  // the key frame decoding goes on from
    } rows[] = {
        {"live: a picture inside a group", true, 10, 25},
        {"live: the last picture before a key frame", true, 24, 25},
        {"live: a key frame", true, 25, 50},
        {"a file's stream: a picture inside a group", false, 10, 25},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.szName);
        DecodedLog log;
        CZepPlayer player(3101, 1);
        ASSERT_EQ(player.setStreamOpenMode(row.bLive ? CZepPlayer::kStreamMode : CZepPlayer::kFileMode), 1);
        ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
        int held = 0;
        for (int n = 0; n < row.nLost; ++n)
            held += Size(n);
        ASSERT_EQ(player.openStream(nullptr, 0, held), 1);
        for (int n = 0; n < row.nLost; ++n)
            ASSERT_EQ(player.inputDataOrDrop(Bytes(n), Size(n)), 1) << "picture " << n;
        ASSERT_EQ(player.inputDataOrDrop(Bytes(row.nLost), Size(row.nLost)), 0);
        ASSERT_EQ(player.play(0), 1);
        // A feeder that sends refused bytes again loses nothing.
        for (int n = row.nLost + 1; n < kPictures; ++n)
            ASSERT_TRUE(
                player_test::PollUntil([&] { return player.inputData(Bytes(n), Size(n)) == 1; }, 60000))
                << "picture " << n;

        // All but the last picture, which the stream's parser holds until more comes.
        std::vector<DecodedLog::Picture> expected(all.begin(), all.begin() + (row.bLive ? 0 : row.nLost));
        expected.insert(expected.end(), all.begin() + row.nResume, all.end() - 1);
        EXPECT_TRUE(log.waiter.WaitUntil([&] { return log.pictures.size() >= expected.size(); }, 60000))
            << log.Count() << " of " << expected.size();
        ZepInputGaps gaps;
        ASSERT_EQ(player.getInputGaps(&gaps), 1);
        player.closeStream();
        const auto got = log.Copy();
        ASSERT_GE(got.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(expected[i].nHash, got[i].nHash) << "picture " << i << " of the stream";
        EXPECT_EQ(1u, gaps.nLostBlocks);
        EXPECT_EQ(uint64_t(Size(row.nLost)), gaps.nLostBytes);
        EXPECT_EQ(1u, gaps.nGaps);
        EXPECT_EQ(uint64_t(row.nResume - row.nLost - 1), gaps.nDroppedPictures);
        EXPECT_EQ(uint64_t(row.bLive ? row.nLost : 0), gaps.nSkippedPictures);
    }
}

// Refusals in a row are one gap.
TEST_F(ZepInputGap, RefusalsInARowAreOneGap)
{
    DecodedLog log;
    CZepPlayer player(3102, 1);
    ASSERT_EQ(player.setStreamOpenMode(0), 1);
    ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
    constexpr int kLost = 5;
    int held = 0;
    for (int n = 0; n < kLost; ++n)
        held += Size(n);
    ASSERT_EQ(player.openStream(nullptr, 0, held), 1);
    for (int n = 0; n < kLost; ++n)
        ASSERT_EQ(player.inputDataOrDrop(Bytes(n), Size(n)), 1);
    // Pictures 5 to 9 are lost in a row.
    for (int n = kLost; n < kLost + 5; ++n)
        ASSERT_EQ(player.inputDataOrDrop(Bytes(n), Size(n)), 0);
    ASSERT_EQ(player.play(0), 1);
    for (int n = kLost + 5; n < kPictures; ++n)
        ASSERT_TRUE(player_test::PollUntil([&] { return player.inputData(Bytes(n), Size(n)) == 1; }, 60000));
    // Pictures 0 to 4 wait before the gap and are skipped; then 25 to 73.
    const size_t expected = kPictures - kKeyEvery - 1;
    EXPECT_TRUE(log.waiter.WaitUntil([&] { return log.pictures.size() >= expected; }, 60000))
        << log.Count() << " of " << expected;
    ZepInputGaps gaps;
    ASSERT_EQ(player.getInputGaps(&gaps), 1);
    player.closeStream();
    EXPECT_EQ(5u, gaps.nLostBlocks);
    EXPECT_EQ(1u, gaps.nGaps);
    EXPECT_EQ(uint64_t(kKeyEvery - kLost - 5), gaps.nDroppedPictures);
    EXPECT_EQ(uint64_t(kLost), gaps.nSkippedPictures);
}

}  // namespace

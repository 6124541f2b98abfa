// Input the player refuses and the feeder does not send again leaves a gap in
// the stream: what follows it waits for the next key frame, so that no picture
// is decoded from references it lost; a live view also skips what waits
// before the gap, seconds behind. A refusal sent again is no gap. A stream
// fed whole pictures is decoded picture by picture as each comes, and loses
// input the same way.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "PlayerTestUtil.h"
#include "player/ZepPictureSource.h"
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

    // Every picture of the stream decoded from its file.
    std::vector<DecodedLog::Picture> DecodeFile()
    {
        DecodedLog log;
        CZepPlayer file(3100, 1);
        EXPECT_EQ(file.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
        EXPECT_EQ(file.setFileEndCallBack(DecodedLog::OnFileEnd, &log), 1);
        EXPECT_EQ(file.openFile(m_path.c_str()), 1);
        EXPECT_EQ(file.play(0), 1);
        EXPECT_TRUE(log.waiter.WaitUntil([&] { return log.bEnded; }, 60000));
        file.closeFile();
        return log.Copy();
    }

    // Picture n as a whole picture of the stream.
    static ZepPictureInfo Info(int n)
    {
        ZepPictureInfo info;
        info.eCodec = ZEP_CODEC_H264;
        info.bKey = n % kKeyEvery == 0;
        info.nFrameRate = 25;
        return info;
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
    const auto all = DecodeFile();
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

// The picture without its H.264 parameter sets (NAL units 7 and 8).
std::vector<uint8_t> WithoutParameterSets(const std::vector<uint8_t>& picture)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i + 3 < picture.size(); ++i)
        if (picture[i] == 0 && picture[i + 1] == 0 && picture[i + 2] == 1)
            starts.push_back(i);
    starts.push_back(picture.size());
    std::vector<uint8_t> out(picture.begin(), picture.begin() + long(starts.front()));
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        const int type = picture[starts[k] + 3] & 0x1F;
        if (type != 7 && type != 8)
            out.insert(out.end(), picture.begin() + long(starts[k]), picture.begin() + long(starts[k + 1]));
    }
    return out;
}

// A picture fed whole is decoded as soon as it is in: nothing waits for the
// next picture's start, so a live view's first key frame is shown the moment
// it is whole. A stream joined inside a group of pictures starts at its next
// key frame.
TEST_F(ZepInputGap, WholePicturesAreDecodedEachAsItComes)
{
    const auto all = DecodeFile();
    ASSERT_EQ(size_t(kPictures), all.size());
    const struct {
        const char* szName;
        int nFirstFed;
        int nFirstDecoded;
    } rows[] = {
        {"from the first key frame", 0, 0},
        {"joined inside a group", 10, kKeyEvery},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.szName);
        DecodedLog log;
        CZepPlayer player(3103, 1);
        ASSERT_EQ(player.setStreamOpenMode(CZepPlayer::kStreamMode), 1);
        ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
        ASSERT_EQ(player.openStream(nullptr, 0, 1 << 20), 1);
        ASSERT_EQ(player.play(0), 1);
        for (int n = row.nFirstFed; n < kPictures; ++n) {
            ASSERT_TRUE(player_test::PollUntil(
                [&] { return player.inputPictureOrDrop(Bytes(n), Size(n), Info(n)) == 1; }, 60000))
                << "picture " << n;
            if (n < row.nFirstDecoded)
                continue;
            // Each picture is decoded before the next one is fed.
            const size_t decoded = size_t(n - row.nFirstDecoded + 1);
            ASSERT_TRUE(log.waiter.WaitUntil([&] { return log.pictures.size() >= decoded; }, 60000))
                << "picture " << n << ": " << log.Count() << " decoded";
        }
        player.closeStream();
        const auto got = log.Copy();
        ASSERT_EQ(size_t(kPictures - row.nFirstDecoded), got.size());
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(all[size_t(row.nFirstDecoded) + i].nHash, got[i].nHash) << "picture " << i;
    }
}

// Whole pictures the player refuses leave gaps as refused bytes do; the
// stream's last picture is decoded too, as nothing waits for a next one.
TEST_F(ZepInputGap, RefusedWholePicturesWaitForTheNextKeyFrame)
{
    const auto all = DecodeFile();
    ASSERT_EQ(size_t(kPictures), all.size());
    const struct {
        const char* szName;
        bool bLive;
        int nLost;
        int nResume;
        bool bSetsOnceOnly;  // the parameter sets come with the first picture alone
    } rows[] = {
        {"live: a picture inside a group", true, 10, 25, false},
        {"live: a key frame", true, 25, 50, false},
        {"a file's stream: a picture inside a group", false, 10, 25, false},
        // Picture 0 is skipped undecoded, and the decoder opens at picture 25 with its sets.
        {"live: parameter sets once only", true, 10, 25, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.szName);
        // The pictures after the first without their parameter sets, where the row says so.
        std::vector<std::vector<uint8_t>> pictures;
        for (int n = 0; n < kPictures; ++n) {
            pictures.emplace_back(Bytes(n), Bytes(n) + Size(n));
            if (row.bSetsOnceOnly && n > 0)
                pictures.back() = WithoutParameterSets(pictures.back());
        }
        auto Bytes = [&](int n) { return pictures[size_t(n)].data(); };
        auto Size = [&](int n) { return int(pictures[size_t(n)].size()); };
        DecodedLog log;
        CZepPlayer player(3104, 1);
        ASSERT_EQ(player.setStreamOpenMode(row.bLive ? CZepPlayer::kStreamMode : CZepPlayer::kFileMode), 1);
        ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
        int held = 0;
        for (int n = 0; n < row.nLost; ++n)
            held += Size(n) + zep::CPictureSource::kHeadBytes;
        ASSERT_EQ(player.openStream(nullptr, 0, held), 1);
        for (int n = 0; n < row.nLost; ++n)
            ASSERT_EQ(player.inputPictureOrDrop(Bytes(n), Size(n), Info(n)), 1) << "picture " << n;
        ASSERT_EQ(player.inputPictureOrDrop(Bytes(row.nLost), Size(row.nLost), Info(row.nLost)), 0);
        ASSERT_EQ(player.play(0), 1);
        // Sent again until taken, as by a feeder that loses nothing.
        const std::shared_ptr<zep::CSession> session = player.Session();
        ASSERT_TRUE(session);
        for (int n = row.nLost + 1; n < kPictures; ++n)
            ASSERT_TRUE(player_test::PollUntil(
                [&] { return session->InputPicture(Bytes(n), Size(n), Info(n)); }, 60000))
                << "picture " << n;
        std::vector<DecodedLog::Picture> expected(all.begin(), all.begin() + (row.bLive ? 0 : row.nLost));
        expected.insert(expected.end(), all.begin() + row.nResume, all.end());
        EXPECT_TRUE(log.waiter.WaitUntil([&] { return log.pictures.size() >= expected.size(); }, 60000))
            << log.Count() << " of " << expected.size();
        ZepInputGaps gaps;
        ASSERT_EQ(player.getInputGaps(&gaps), 1);
        player.closeStream();
        const auto got = log.Copy();
        ASSERT_EQ(expected.size(), got.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(expected[i].nHash, got[i].nHash) << "picture " << i << " of the stream";
        EXPECT_EQ(1u, gaps.nLostBlocks);
        EXPECT_EQ(uint64_t(Size(row.nLost)), gaps.nLostBytes);
        EXPECT_EQ(1u, gaps.nGaps);
        EXPECT_EQ(uint64_t(row.nResume - row.nLost - 1), gaps.nDroppedPictures);
        EXPECT_EQ(uint64_t(row.bLive ? row.nLost : 0), gaps.nSkippedPictures);
    }
}

// Whole pictures of a stream with B pictures come in decoding order: the
// pictures given out in showing order are timed one frame apart, in order,
// as a raw stream's are, so the player paces them evenly.
TEST(ZepWholePictures, AStreamWithBPicturesIsTimedInShowingOrder)
{
    constexpr int kPictures = 25;
    kva_test::TempDir dir;
    const std::string path = dir.File("bframes.h264");
    std::string text;
    ASSERT_EQ(0, kva_test::RunProgram({"ffmpeg",
                                       "-nostdin",
                                       "-v",
                                       "error",
                                       "-y",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "testsrc2=size=160x120:rate=25:duration=1",
                                       "-c:v",
                                       "libx264",
                                       "-preset",
                                       "ultrafast",
                                       "-bf",
                                       "2",
                                       "-g",
                                       "25",
                                       "-x264-params",
                                       "aud=1:scenecut=0:b-adapt=0",
                                       "-pix_fmt",
                                       "yuv420p",
                                       "-f",
                                       "h264",
                                       path},
                                      &text))
        << text;
    const std::vector<uint8_t> bytes = player_test::ReadFile(path);
    std::vector<size_t> starts = PictureStarts(bytes);
    ASSERT_EQ(size_t(kPictures), starts.size());
    starts.push_back(bytes.size());
    DecodedLog log;
    CZepPlayer player(3107, 1);
    ASSERT_EQ(player.setStreamOpenMode(CZepPlayer::kStreamMode), 1);
    ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
    ASSERT_EQ(player.openStream(nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(player.play(0), 1);
    for (int n = 0; n < kPictures; ++n) {
        ZepPictureInfo info;
        info.eCodec = ZEP_CODEC_H264;
        info.bKey = n == 0;
        info.nFrameRate = 25;
        const uint8_t* data = bytes.data() + starts[size_t(n)];
        const int size = int(starts[size_t(n) + 1] - starts[size_t(n)]);
        ASSERT_TRUE(
            player_test::PollUntil([&] { return player.inputPictureOrDrop(data, size, info) == 1; }, 60000))
            << "picture " << n;
    }
    // The decoder holds the last pictures back for the ones after them.
    ASSERT_TRUE(log.waiter.WaitUntil([&] { return log.pictures.size() >= size_t(kPictures - 4); }, 60000))
        << log.Count() << " decoded";
    player.closeStream();
    const auto got = log.Copy();
    for (size_t i = 1; i < got.size(); ++i)
        EXPECT_EQ(got[i].nStamp - got[i - 1].nStamp, 40) << "picture " << i;
}

// An open stream is fed whole pictures or bytes, whichever came first; a
// picture of a codec the player does not know is refused.
TEST_F(ZepInputGap, AStreamTakesOneKindOfFeed)
{
    {
        CZepPlayer player(3105, 1);
        ASSERT_EQ(player.openStream(nullptr, 0, 1 << 20), 1);
        ZepPictureInfo unknown = Info(0);
        unknown.eCodec = tZepCodec(99);
        EXPECT_EQ(player.inputPictureOrDrop(Bytes(0), Size(0), unknown), 0);
        EXPECT_EQ(player.inputPictureOrDrop(Bytes(0), Size(0), Info(0)), 1);
        EXPECT_EQ(player.inputDataOrDrop(Bytes(1), Size(1)), 0);
        EXPECT_EQ(player.inputPictureOrDrop(Bytes(1), Size(1), Info(1)), 1);
        player.closeStream();
    }
    {
        CZepPlayer player(3106, 1);
        ASSERT_EQ(player.openStream(nullptr, 0, 1 << 20), 1);
        EXPECT_EQ(player.inputDataOrDrop(Bytes(0), Size(0)), 1);
        EXPECT_EQ(player.inputPictureOrDrop(Bytes(1), Size(1), Info(1)), 0);
        player.closeStream();
    }
}

}  // namespace

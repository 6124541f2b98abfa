// The play-port player's own rules: pre-record buffer, time records, regions, positions.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "client/media/PlayerAX.h"
#include "platform/player/PlayerTestUtil.h"
#include "support/Process.h"
#include "wbl/log/DPrintLog.h"

namespace {

std::vector<uint8_t> Bytes(uint8_t value, size_t n)
{
    return std::vector<uint8_t>(n, value);
}

TEST(PlayerAX, PreRecordDropsOnlyTheOldestSecond)
{
    GXM::PlayerAX player(101, 1);
    player.SetPreRecordTime(15);
    // Sixteen stamps with two frames each make 32 entries. The span is 115 - 100 = 15, which
    // equals the limit, so nothing has been dropped yet. The key frame flag is left out, and the
    // counts rely on such frames being able to begin a recording.
    for (uint32_t second = 100; second <= 115; ++second) {
        auto b = Bytes(uint8_t(second), 4);
        player.AddTimeRecordData(b.data(), 4, second);
        player.AddTimeRecordData(b.data(), 4, second);
    }
    EXPECT_EQ(player.TimeRecordCount(), 32u);
    auto b = Bytes(116, 4);
    // Stamp 116 makes the span 16, one over the limit: 32 + 1 - 2 = 31.
    player.AddTimeRecordData(b.data(), 4, 116);
    // The two frames stamped 100 went, nothing else.
    EXPECT_EQ(player.TimeRecordCount(), 31u);
}

TEST(PlayerAX, PreRecordKeepsAtMostAboutFourThousandEntries)
{
    GXM::PlayerAX player(101, 1);
    player.SetPreRecordTime(15);
    uint8_t byte = 1;
    // The stamps run only from 1000 to 1004, far inside the 15 seconds, so the time limit drops
    // nothing here and only the limit on entries can hold the count down. The check is an upper
    // bound and does not fix how many entries stay.
    for (int i = 0; i < 5000; ++i) {
        player.AddTimeRecordData(&byte, 1, uint32_t(1000 + i / 1000));
    }
    EXPECT_LE(player.TimeRecordCount(), 4001u);
}

// A recording begins where a player can start: pictures before the first key frame are not kept,
// and dropping the oldest second goes on to the next key frame.
TEST(PlayerAX, PreRecordBeginsAtAKeyFrame)
{
    GXM::PlayerAX player(101, 1);
    player.SetPreRecordTime(2);
    uint8_t p = 'p';
    uint8_t k = 'k';
    player.AddTimeRecordData(&p, 1, 10, false);
    player.AddTimeRecordData(&p, 1, 10, false);
    EXPECT_EQ(player.TimeRecordCount(), 0u) << "no key frame yet";
    player.AddTimeRecordData(&k, 1, 10, true);
    player.AddTimeRecordData(&p, 1, 11, false);
    // The span is now 12 - 10 = 2, equal to the limit, so the key frame of second 10 stays. With
    // the next picture the list holds k10, p11, k12 and p12.
    player.AddTimeRecordData(&k, 1, 12, true);
    player.AddTimeRecordData(&p, 1, 12, false);
    EXPECT_EQ(player.TimeRecordCount(), 4u);
    // Second 10 leaves; second 11 holds no key frame, so it goes too.
    player.AddTimeRecordData(&p, 1, 13, false);
    // Left are k12, p12 and p13, so the span is 13 - 12 = 1.
    EXPECT_EQ(player.TimeRecordCount(), 3u);
    EXPECT_EQ(player.TimeRecordSpan(), 1);
    // Starting keeps what the pre-record buffer already holds: no frame is added after this call,
    // yet the file below has three bytes.
    player.StartTimeRecord();
    kva_test::TempDir dir;
    const std::string path = dir.File("rec.bin");
    player.StopTimeRecord(path.c_str());
    const std::vector<uint8_t> bytes = player_test::ReadFile(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "kpp") << "the file starts with a key frame";
}

// Writes frames stamped in one second, with a stored header, and returns the file's bytes.
std::vector<uint8_t> TimeRecordFile(int openMode)
{
    GXM::PlayerAX player(101, openMode);
    // The mode is set before Open, and GetProviderType reports it once the player is open.
    player.SetOpenMode(openMode);
    EXPECT_TRUE(player.Open(true, nullptr, 0));
    const uint8_t head[] = {'H', 'E', 'A', 'D'};
    // The header is handed over in both modes, so a file without it shows the effect of the mode
    // and not a header that was never given.
    player.SetFileHead(head, 4);
    player.StartTimeRecord();
    auto a = Bytes('a', 3);
    auto b = Bytes('b', 2);
    // The file holds just the frames' bytes in the order they were added, with no stamp or length
    // between them.
    player.AddTimeRecordData(a.data(), 3, 10);
    player.AddTimeRecordData(b.data(), 2, 11);
    kva_test::TempDir dir;
    std::string path = dir.File("rec.bin");
    player.StopTimeRecord(path.c_str());
    // Stopping ends the recording and also gives up the buffered frames, so they cannot turn up in
    // a later file.
    EXPECT_FALSE(player.IsTimeRecording());
    EXPECT_EQ(player.TimeRecordCount(), 0u);
    return player_test::ReadFile(path);
}

TEST(PlayerAX, StopTimeRecordWritesTheHeaderOnlyForProviderTwo)
{
    std::vector<uint8_t> withHead = TimeRecordFile(2);
    EXPECT_EQ(std::string(withHead.begin(), withHead.end()), "HEADaaabb");
    std::vector<uint8_t> plain = TimeRecordFile(1);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), "aaabb");
}

TEST(PlayerAX, StopTimeRecordIntoAFolderThatDoesNotExistDropsTheFrames)
{
    GXM::PlayerAX player(101, 1);
    player.StartTimeRecord();
    uint8_t byte = 1;
    player.AddTimeRecordData(&byte, 1, 5);
    // The file cannot be created, and the frames are given up all the same, not kept for another
    // try.
    player.StopTimeRecord("/nonexistent-dir/x/rec.zav");
    EXPECT_EQ(player.TimeRecordCount(), 0u);
    // No StartTimeRecord comes before this second pair, so it shows that stopping with a null path
    // leaves the list empty, not whether the frame was ever taken.
    player.AddTimeRecordData(&byte, 1, 5);
    player.StopTimeRecord(nullptr);
    EXPECT_EQ(player.TimeRecordCount(), 0u);
}

TEST(PlayerAX, WithoutInstanceEverySlotFails)
{
    GXM::PlayerAX player(101, 1);
    // Both start at 1 so that the zero checked below proves the failing call wrote to its output.
    int w = 1;
    int h = 1;
    // Without Open the failure value depends on the method: 10 for the picture calls, -1 for most
    // others, false for the bool ones and 1 for SetTalkDataCallBack. A caller cannot test for one
    // common value.
    EXPECT_EQ(player.GetPictureSize(&w, &h), 10);
    EXPECT_EQ(w, 0);
    uint8_t buf[16];
    unsigned size = 0;
    EXPECT_EQ(player.GetPic(buf, 16, &size, 1), 10);
    EXPECT_EQ(player.Play(), -1);
    EXPECT_EQ(player.SetPlayPos(0.5f), -1);
    EXPECT_FALSE(player.InputData(buf, 16));
    EXPECT_FALSE(player.Close());
    EXPECT_EQ(player.GetProviderType(), -1);
    EXPECT_EQ(player.SetTalkDataCallBack(nullptr, nullptr), 1);
    EXPECT_EQ(player.AddDrawCallBack(nullptr, nullptr), -1);
    EXPECT_EQ(player.SetIVSCallBack(nullptr, nullptr), -1);
    EXPECT_EQ(player.SetFileRefCallBack(nullptr, nullptr), -1);
}

TEST(PlayerAX, PlayPositionOutsideZeroToOneIsRefused)
{
    GXM::PlayerAX player(101, 1);
    player.SetOpenMode(1);
    // The player is opened first because Play position calls give -1 without an instance too; only
    // now does -1 tell that the range was checked.
    ASSERT_TRUE(player.Open(true, nullptr, 0));
    EXPECT_EQ(player.SetPlayPos(1.01f), -1);
    EXPECT_EQ(player.SetPlayPos(-0.1f), -1);
    // A refused position leaves the opened provider in place.
    EXPECT_EQ(player.GetProviderType(), 1);
}

TEST(PlayerAX, DisplayRegionsOneToThreeThenRefused)
{
    GXM::PlayerAX player(101, 1);
    player.SetOpenMode(1);
    ASSERT_TRUE(player.Open(true, nullptr, 0));
    ZEPRECT rect{0, 0, 10, 10};
    // The region numbers are free to choose; what is limited is how many are on at once. 11, 12
    // and 13 take the three places, so 14 is refused.
    EXPECT_EQ(player.SetDisplayRegionEx(11, true, &rect), 0);
    EXPECT_EQ(player.SetDisplayRegionEx(12, true, &rect), 0);
    EXPECT_EQ(player.SetDisplayRegionEx(13, true, &rect), 0);
    EXPECT_EQ(player.SetDisplayRegionEx(14, true, &rect), -1);
    EXPECT_EQ(player.SetDisplayRegionEx(99, false, nullptr), -1);
    // Switching off needs no rectangle, but the region must be on, which is why 99 failed. Taking
    // 12 away frees the place that 14 gets next.
    EXPECT_EQ(player.SetDisplayRegionEx(12, false, nullptr), 0);
    EXPECT_EQ(player.SetDisplayRegionEx(14, true, &rect), 0);
}

// Input the player has no room for is lost (the live feeder does not send it
// again): a run of refusals is counted and logged once, when it ends.
TEST(PlayerAX, RefusedInputIsLoggedOnceARun)
{
    std::vector<std::string> lines;
    std::mutex mutex;
    wbl::DPrintLog::instance().SetHook([&](int, const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        if (line.find("InputData Failed") != std::string::npos)
            lines.push_back(line);
    });
    // Returns a copy made under the lock, so the checks never read the list while the hook adds to
    // it.
    auto logged = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    };
    GXM::PlayerAX player(103, 1);
    player.SetOpenMode(1);
    ASSERT_TRUE(player.Open(true, nullptr, 0));
    // Larger than the whole source buffer: refused however fast it decodes.
    const std::vector<uint8_t> tooLarge = Bytes(0, GXM::PlayerAX::kStreamBufferBytes + 1);
    const std::vector<uint8_t> small = Bytes(0, 188);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(player.InputData(tooLarge.data(), int(tooLarge.size())));
    EXPECT_TRUE(logged().empty()) << "the run goes on";
    // The first accepted block ends the run, and the three refusals become one line.
    EXPECT_TRUE(player.InputData(small.data(), int(small.size())));
    ASSERT_EQ(1u, logged().size());
    EXPECT_NE(logged()[0].find("blocks refused: 3 ("), std::string::npos) << logged()[0];
    ZepInputGaps gaps;
    ASSERT_TRUE(player.InputGaps(&gaps));
    // The gaps count whole refused blocks: three of them, each kStreamBufferBytes + 1 bytes long.
    EXPECT_EQ(3u, gaps.nLostBlocks);
    EXPECT_EQ(3u * tooLarge.size(), gaps.nLostBytes);
    // An accepted block with no refusal before it logs nothing, so the count of lines stays at 1
    // until Close.
    EXPECT_TRUE(player.InputData(small.data(), int(small.size())));
    // A run still going on when the player closes is logged then.
    EXPECT_FALSE(player.InputData(tooLarge.data(), int(tooLarge.size())));
    EXPECT_EQ(1u, logged().size());
    player.Close();
    // The hook refers to this test's locals while the log instance lives on, so it has to be taken
    // off before they go.
    wbl::DPrintLog::instance().SetHook(nullptr);
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(lines[1].find("blocks refused: 1 ("), std::string::npos) << lines[1];
}

TEST(PlayerAX, DelayOnlyInOwnStreamMode)
{
    GXM::PlayerAX other(101, 2);
    other.SetOpenMode(2);
    ASSERT_TRUE(other.Open(true, nullptr, 0));
    EXPECT_EQ(other.SetDelayTime(10, 20), 0);
    // Type 7 gives 0 in mode 2 but -1 in mode 1 below: the value is checked only where the delay
    // is used.
    EXPECT_EQ(other.SetDelayType(7), 0);
    GXM::PlayerAX own(102, 1);
    own.SetOpenMode(1);
    ASSERT_TRUE(own.Open(true, nullptr, 0));
    EXPECT_EQ(own.SetDelayType(1), 0);
    EXPECT_EQ(own.SetDelayType(7), -1);
}

}  // namespace

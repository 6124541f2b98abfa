#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "client/components/CANPRRtpParser.h"

using namespace GXM;

namespace {

const int kSeq = 7;

void PutInt(std::vector<uint8_t>& h, size_t offset, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        h[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

std::vector<uint8_t> Header(const char* plate, int pictures, int speed = 88)
{
    std::vector<uint8_t> h(CAR_INFO_SIZE, 0);
    memcpy(h.data(), plate, strnlen(plate, 16));
    PutInt(h, 16, 1);
    PutInt(h, 316, speed);
    PutInt(h, 324, 60);
    PutInt(h, 328, 1700000000);
    PutInt(h, 336, 5);
    PutInt(h, 340, pictures);
    return h;
}

std::string Picture(size_t size, char seed)
{
    std::string p(size, '\0');
    for (size_t i = 0; i < size; ++i)
        p[i] = static_cast<char>(seed + i * 31);
    return p;
}

// Sends one picture in pieces of piece bytes; the last piece is the end mark.
int SendPicture(CANPRRtpParser& parser, const std::string& picture, size_t piece = 1400)
{
    int rc = -1;
    for (size_t at = 0; at < picture.size(); at += piece) {
        size_t n = std::min(piece, picture.size() - at);
        bool last = at + n == picture.size();
        rc = parser.PutRtpPacket(static_cast<int>(n), "node-1", kSeq,
                                 reinterpret_cast<const uint8_t*>(picture.data() + at),
                                 last ? BAY_PICDATA_OVER : BAY_PICDATA_RECIVE);
    }
    return rc;
}

int SendHeader(CANPRRtpParser& parser, const std::vector<uint8_t>& h)
{
    return parser.PutRtpPacket(static_cast<int>(h.size()), "node-1", kSeq, h.data(), BAY_PICDATA_HEAD);
}

}  // namespace

TEST(ANPRRtpParser, AWholeRecordCarriesItsHeaderAndPicturesInOrder)
{
    CCarPicPool pool;
    CANPRRtpParser parser(kSeq, &pool, "Gate 3");
    EXPECT_EQ(-1, SendHeader(parser, Header("ABC123", 3)));
    std::vector<std::string> pictures = {Picture(5000, 1), Picture(1400, 2), Picture(3, 3)};
    EXPECT_EQ(-1, SendPicture(parser, pictures[0]));
    EXPECT_EQ(-1, SendPicture(parser, pictures[1]));
    EXPECT_EQ(0, SendPicture(parser, pictures[2]));
    CCarPicInfo* record = parser.TakeRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(nullptr, parser.TakeRecord());
    EXPECT_EQ(3, record->GetPicNum());
    const CarInfoBlock* info = record->GetCarInfo();
    EXPECT_EQ("ABC123", info->Plate());
    EXPECT_EQ(88, info->Speed());
    EXPECT_EQ(60, info->SpeedLimit());
    EXPECT_EQ(1700000000, info->CaptureTime());
    EXPECT_EQ(5, info->Violations());
    EXPECT_STREQ("node-1", info->nodeId);
    EXPECT_STREQ("Gate 3", info->displayName);
    EXPECT_NE('\0', info->tempFolder[0]);
    record->Lock();
    int index = 0;
    ASSERT_EQ(3u, record->GetPicList().size());
    for (const CarPicEntry& e : record->GetPicList()) {
        EXPECT_EQ(index, e.index);
        EXPECT_EQ(pictures[static_cast<size_t>(index)], e.data);
        EXPECT_EQ(static_cast<int>(pictures[static_cast<size_t>(index)].size()), e.length);
        ++index;
    }
    record->Unlock();
    record->SetIndex(4);
    record->Release();
    EXPECT_EQ(1u, pool.FreeCount());
    EXPECT_EQ(-1, record->GetIndex()) << "a released record is reset";
    EXPECT_TRUE(record->GetPicList().empty());
    EXPECT_EQ(0, parser.Dropped());
}

TEST(ANPRRtpParser, BrokenStreamsDropTheirRecordsAndCountThem)
{
    struct Case {
        const char* what;
        std::function<void(CANPRRtpParser&)> send;
        int completed;
        int dropped;
    };
    const Case cases[] = {
        {"pieces before any header",
         [](CANPRRtpParser& p) { EXPECT_EQ(-1, SendPicture(p, Picture(3000, 1))); }, 0, 0},
        {"a lost end mark: the next header abandons the record",
         [](CANPRRtpParser& p) {
             SendHeader(p, Header("A1", 1));
             std::string pic = Picture(3000, 1);
             p.PutRtpPacket(1400, "node-1", kSeq, reinterpret_cast<const uint8_t*>(pic.data()),
                            BAY_PICDATA_RECIVE);
             SendHeader(p, Header("B2", 1));
             EXPECT_EQ(0, SendPicture(p, Picture(10, 2)));
         },
         1, 1},
        {"headers of 1127 and 1129 bytes",
         [](CANPRRtpParser& p) {
             std::vector<uint8_t> h = Header("X", 1);
             EXPECT_EQ(-2, p.PutRtpPacket(1127, "node-1", kSeq, h.data(), BAY_PICDATA_HEAD));
             h.push_back(0);
             EXPECT_EQ(-2, p.PutRtpPacket(1129, "node-1", kSeq, h.data(), BAY_PICDATA_HEAD));
             EXPECT_EQ(-1, SendPicture(p, Picture(10, 2))) << "no header was seen";
         },
         0, 0},
        {"another monitor's sequence number",
         [](CANPRRtpParser& p) {
             std::vector<uint8_t> h = Header("X", 1);
             EXPECT_EQ(-1, p.PutRtpPacket(CAR_INFO_SIZE, "node-1", kSeq + 1, h.data(), BAY_PICDATA_HEAD));
             EXPECT_EQ(-1, p.PutRtpPacket(CAR_INFO_SIZE, nullptr, kSeq, h.data(), BAY_PICDATA_HEAD));
             EXPECT_EQ(-1, SendPicture(p, Picture(10, 2)));
         },
         0, 0},
        {"a header announcing no pictures never completes",
         [](CANPRRtpParser& p) {
             SendHeader(p, Header("Z", 0));
             EXPECT_EQ(-1, SendPicture(p, Picture(10, 2)));
             SendHeader(p, Header("Y", 1));
             EXPECT_EQ(0, SendPicture(p, Picture(10, 3)));
         },
         1, 1},
        {"an announced count out of range",
         [](CANPRRtpParser& p) {
             SendHeader(p, Header("N", -3));
             SendHeader(p, Header("M", 100000));
             EXPECT_EQ(-1, SendPicture(p, Picture(10, 3)));
         },
         0, 2},
        {"an oversized record",
         [](CANPRRtpParser& p) {
             p.SetRecordLimit(10000);
             SendHeader(p, Header("BIG", 2));
             EXPECT_EQ(-1, SendPicture(p, Picture(8000, 1)));
             EXPECT_EQ(-1, SendPicture(p, Picture(8000, 2))) << "past the limit";
             SendHeader(p, Header("OK", 1));
             EXPECT_EQ(0, SendPicture(p, Picture(100, 3)));
         },
         1, 1},
    };
    for (const Case& c : cases) {
        CCarPicPool pool;
        CANPRRtpParser parser(kSeq, &pool, "g");
        c.send(parser);
        CCarPicInfo* record = parser.TakeRecord();
        EXPECT_EQ(c.completed, record ? 1 : 0) << c.what;
        EXPECT_EQ(c.dropped, parser.Dropped()) << c.what;
        if (record)
            record->Release();
    }
}

TEST(ANPRRtpParser, TheBufferGrowsByTheNeedAndKeepsWhatItHeld)
{
    CCarPicPool pool;
    CANPRRtpParser parser(kSeq, &pool, "g");
    EXPECT_EQ(static_cast<size_t>(CANPRRtpParser::FIRST_CAPACITY), parser.Capacity());
    SendHeader(parser, Header("G", 1));
    std::string big = Picture(900000, 9);
    EXPECT_EQ(0, SendPicture(parser, big, 500000));
    EXPECT_EQ(static_cast<size_t>(CANPRRtpParser::FIRST_CAPACITY) + 400000 + CANPRRtpParser::FIRST_CAPACITY,
              parser.Capacity());
    CCarPicInfo* record = parser.TakeRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(big, record->GetPicList().front().data);
    record->Release();
}

TEST(CarPicPool, KeepsFiveHundredFreeRecordsLastInFirstOut)
{
    CCarPicPool pool;
    std::vector<CCarPicInfo*> taken;
    for (int i = 0; i < 501; ++i)
        taken.push_back(pool.Take());
    for (CCarPicInfo* r : taken)
        r->Release();
    EXPECT_EQ(500u, pool.FreeCount()) << "the 501st was destroyed";
    CCarPicInfo* again = pool.Take();
    EXPECT_EQ(taken[499], again) << "last in, first out";
    again->SetReceivers(2);
    again->Release();
    EXPECT_EQ(499u, pool.FreeCount()) << "one receiver still holds it";
    again->Release();
    EXPECT_EQ(500u, pool.FreeCount());
}

// A real picture made by ffmpeg, sent in 1400-byte pieces, comes out byte for
// byte and still reads as a 1920x1080 picture.
TEST(ANPRRtpParser, ARealJpegSurvivesTheTrip)
{
    std::string dir = "/tmp/anpr" + std::to_string(getpid());
    ASSERT_EQ(0, system(("mkdir -p " + dir).c_str()));
    std::string in = dir + "/car.jpg", out = dir + "/out.jpg";
    ASSERT_EQ(
        0, system(("ffmpeg -loglevel error -y -f lavfi -i testsrc=s=1920x1080 -frames:v 1 " + in).c_str()));
    std::ifstream file(in, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string jpeg = bytes.str();
    ASSERT_GT(jpeg.size(), 10000u);
    CCarPicPool pool;
    CANPRRtpParser parser(kSeq, &pool, "g");
    SendHeader(parser, Header("JPEG1", 1));
    ASSERT_EQ(0, SendPicture(parser, jpeg));
    CCarPicInfo* record = parser.TakeRecord();
    ASSERT_NE(nullptr, record);
    const std::string& got = record->GetPicList().front().data;
    EXPECT_EQ(jpeg, got);
    std::ofstream(out, std::ios::binary) << got;
    record->Release();
    FILE* probe =
        popen(("ffprobe -v error -show_entries stream=width,height -of csv=p=0 " + out).c_str(), "r");
    ASSERT_NE(nullptr, probe);
    char line[64] = {};
    ASSERT_NE(nullptr, fgets(line, sizeof(line), probe));
    pclose(probe);
    EXPECT_STREQ("1920,1080\n", line);
    system(("rm -rf " + dir).c_str());
}

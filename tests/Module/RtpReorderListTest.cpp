// The reorder list's sequence rules: how long a gap is held, and when a new
// sequence starts, as tables of packets in and packets out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Module/RtpReorderList.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPPacketPool.h"

namespace {

using RWSdk::RtpReorderList;

struct In {
    uint16_t seq;
    int64_t atMs = 0;
    uint32_t ssrc = 0x1234;
};

CRTPPacket* Packet(const In& in)
{
    uint8_t raw[16] = {0x80, 96};
    raw[2] = static_cast<uint8_t>(in.seq >> 8);
    raw[3] = static_cast<uint8_t>(in.seq);
    const uint32_t ts = 3600u * in.seq;
    for (int i = 0; i < 4; ++i) {
        raw[4 + i] = static_cast<uint8_t>(ts >> (24 - 8 * i));
        raw[8 + i] = static_cast<uint8_t>(in.ssrc >> (24 - 8 * i));
    }
    CRTPPacket* p = CRTPPacketPool::Instance()->GetPacket();
    p->AddRef();
    EXPECT_EQ(0, p->SetRaw(raw, sizeof raw));
    return p;
}

// Feeds the packets as the media session does, each with its arrival time.
std::vector<uint16_t> FeedAll(RtpReorderList& list, const std::vector<In>& in)
{
    std::vector<uint16_t> out;
    for (const In& i : in) {
        CRTPPacket* p = Packet(i);
        auto take = [&](CRTPPacket* next) { out.push_back(next->GetSequence()); };
        list.Add(p, take, i.atMs);
        list.TakeInOrder(take, i.atMs);
        p->Release();
    }
    return out;
}

std::vector<uint16_t> Held(const RtpReorderList& list)
{
    std::vector<uint16_t> out;
    for (CRTPPacket* p : list.Packets())
        out.push_back(p->GetSequence());
    return out;
}

struct Case {
    const char* name;
    int64_t holdMs;
    std::vector<In> in;
    std::vector<uint16_t> out;
    std::vector<uint16_t> held;
};

TEST(RtpReorderList, GapsAreHeldNoLongerThanTheHoldTime)
{
    // The first packet waits the hold time too: it goes with the one that comes 200 ms later.
    const Case cases[] = {
        {"held while younger than the hold", 150, {{1, 0}, {3, 200}, {4, 290}}, {1}, {3, 4}},
        {"let go once the oldest behind the gap is that old",
         150,
         {{1, 0}, {3, 200}, {4, 350}},
         {1, 3, 4},
         {}},
        {"filled in time, nothing lost", 150, {{1, 0}, {3, 200}, {2, 240}, {4, 250}}, {1, 2, 3, 4}, {}},
        {"the missing one after the hold is late",
         150,
         {{1, 0}, {3, 200}, {4, 390}, {2, 400}, {5, 410}},
         {1, 3, 4, 5},
         {}},
        {"each later gap waits its own time",
         150,
         {{1, 0}, {3, 200}, {5, 290}, {6, 360}, {7, 390}},
         {1, 3},
         {5, 6, 7}},
        {"no hold time: the count only", 0, {{1, 0}, {3, 10}, {4, 100000}}, {1}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtpReorderList list;
        list.SetHoldMs(c.holdMs);
        EXPECT_EQ(FeedAll(list, c.in), c.out);
        EXPECT_EQ(Held(list), c.held);
    }
}

TEST(RtpReorderList, AJumpOrANewSourceStartsANewSequence)
{
    const uint32_t other = 0x9999;
    const Case cases[] = {
        {"a new SSRC going backwards plays at once",
         0,
         {{5000}, {5001}, {100, 0, other}, {101, 0, other}},
         {5000, 5001, 100, 101},
         {}},
        {"a new SSRC hands out what the old one held",
         0,
         {{10}, {12}, {13}, {7, 0, other}},
         {10, 12, 13, 7},
         {}},
        {"a backward jump follows once two packets agree",
         0,
         {{30000}, {30001}, {9000}, {9001}, {9002}},
         {30000, 30001, 9000, 9001, 9002},
         {}},
        {"a forward jump past the dropout",
         0,
         {{100}, {101}, {20000}, {20001}},
         {100, 101, 20000, 20001},
         {}},
        {"a lone stray packet is dropped",
         0,
         {{100}, {101}, {40000}, {102}, {103}},
         {100, 101, 102, 103},
         {}},
        {"a forward gap within the dropout is a gap", 0, {{100}, {2000}}, {100}, {2000}},
        {"a little behind is late, not a jump",
         0,
         {{100}, {101}, {102}, {50}, {103}},
         {100, 101, 102, 103},
         {}},
        {"across the wrap is no jump", 0, {{65534}, {65535}, {0}, {1}}, {65534, 65535, 0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtpReorderList list;
        list.SetHoldMs(c.holdMs);
        EXPECT_EQ(FeedAll(list, c.in), c.out);
        EXPECT_EQ(Held(list), c.held);
    }
}

// Jitter at the start: the packets sent first come after the first to arrive. They are held for the
// hold time as a gap is, so the stream still starts at the first packet sent (its key frame).
TEST(RtpReorderList, TheFirstPacketsSwappedStillStartTheStream)
{
    const uint32_t other = 0x9999;
    const Case cases[] = {
        {"the second sent comes first", 150, {{2, 0}, {1, 5}, {3, 10}, {4, 160}}, {1, 2, 3, 4}, {}},
        {"the first sent comes third",
         150,
         {{101, 0}, {102, 4}, {100, 8}, {103, 12}, {104, 150}},
         {100, 101, 102, 103, 104},
         {}},
        {"in order, the start waits the hold time", 150, {{7, 0}, {8, 40}, {9, 149}}, {}, {7, 8, 9}},
        {"and goes at it", 150, {{7, 0}, {8, 40}, {9, 150}}, {7, 8, 9}, {}},
        {"what comes after the hold behind the start is late",
         150,
         {{11, 0}, {12, 150}, {10, 160}, {13, 170}},
         {11, 12, 13},
         {}},
        {"a new source's start is held too",
         150,
         {{1, 0}, {2, 150}, {51, 200, other}, {50, 210, other}, {52, 350, other}},
         {1, 2, 50, 51, 52},
         {}},
        {"no hold time: the first to come goes at once", 0, {{2, 0}, {1, 5}, {3, 10}}, {2, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtpReorderList list;
        list.SetHoldMs(c.holdMs);
        EXPECT_EQ(FeedAll(list, c.in), c.out);
        EXPECT_EQ(Held(list), c.held);
    }
}

// After a clear the next packet starts a sequence of its own, whatever its number.
TEST(RtpReorderList, AClearedListStartsAgainAtTheNextPacket)
{
    RtpReorderList list;
    EXPECT_EQ(FeedAll(list, {{500}, {501}}), (std::vector<uint16_t>{500, 501}));
    list.Clear();
    EXPECT_EQ(FeedAll(list, {{3}, {4}}), (std::vector<uint16_t>{3, 4}));
}

}  // namespace

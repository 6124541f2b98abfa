/*
 * Checks the RTP packet as a byte buffer and the pool that recycles it. Packet tests set header
 * fields, extension, CSRC entries and payload, and compare the raw bytes, with the 12-byte header
 * and the 5120-byte block as the main limits. SetRaw and SetReceived take whole datagrams, also
 * ones longer than a block. A packet starts with reference count 0, so a user calls AddRef first;
 * the Release that reaches zero returns it to its pool or deletes it. Several tests count on ASan
 * to report leaks and double deletes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "AX_API/AX_Log.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPPacketPool.h"

namespace {

TEST(CRTPPacket, NewPacketState)
{
    CRTPPacket packet;
    EXPECT_EQ(packet.GetRTPData()[0], 0x80);
    EXPECT_EQ(packet.GetVersion(), 2);
    EXPECT_EQ(packet.GetPayloadLength(), 0);
    // Until something is received, the size reports the full block rather than the bytes in use.
    EXPECT_EQ(packet.GetSize(), CRTPPacket::kBlockSize);
    EXPECT_EQ(packet.GetPool(), nullptr);
    EXPECT_EQ(packet.RefCount(), 0);
    EXPECT_EQ(packet.GetHeaderLength(), 12);
}

TEST(CRTPPacket, HeaderFieldsInNetworkOrder)
{
    CRTPPacket p;
    p.SetPayloadType(97);
    p.SetMarker(5);
    p.SetSequence(0x1234);
    p.SetTimestamp(0xA1B2C3D4);
    p.SetSSRC(0x01020304);
    // The marker is the top bit of the second byte and the payload type the lower seven, so 0x80 |
    // 97 is 0xE1. The marker value 5 is stored as that single bit.
    const uint8_t expect[12] = {0x80, 0x80 | 97, 0x12, 0x34, 0xA1, 0xB2, 0xC3, 0xD4, 1, 2, 3, 4};
    EXPECT_EQ(0, std::memcmp(p.GetRTPData(), expect, 12));
    EXPECT_EQ(p.GetMarker(), 1);
    EXPECT_EQ(p.GetPayloadType(), 97);
    p.SetPayloadType(8);  // keeps the marker
    EXPECT_EQ(p.GetRTPData()[1], 0x88);
    p.SetMarker(0);
    EXPECT_EQ(p.GetRTPData()[1], 0x08);
    EXPECT_EQ(p.GetSequence(), 0x1234);
    EXPECT_EQ(p.GetTimestamp(), 0xA1B2C3D4u);
    EXPECT_EQ(p.GetSSRC(), 0x01020304u);
}

TEST(CRTPPacket, ExtensionAccessorsWithFlagClear)
{
    CRTPPacket p;
    EXPECT_EQ(p.GetExtensionProfile(), -1);
    EXPECT_EQ(p.GetExtensionLength(), 0);
    EXPECT_EQ(p.GetExtensionData(), nullptr);
    // With the X bit clear these setters must not change the header length, and the bytes after
    // the fixed header belong to the payload.
    p.SetExtensionProfile(1);
    p.SetExtensionLength(3);
    EXPECT_EQ(p.GetHeaderLength(), 12);
    EXPECT_EQ(p.GetRTPData()[12], 0);
}

TEST(CRTPPacket, ExtensionOfTwoWordsMovesThePayload)
{
    CRTPPacket p;
    // The flag has to be set for the extension to count. The header is then 12 + 4 + 2 * 4 = 24
    // bytes, with the extension's own data at 16, behind its profile and length.
    p.SetExtension();
    p.SetExtensionProfile(0xBEDE);
    p.SetExtensionLength(2);
    EXPECT_EQ(p.GetHeaderLength(), 24);
    EXPECT_EQ(p.GetExtensionProfile(), 0xBEDE);
    EXPECT_EQ(p.GetExtensionData(), p.GetRTPData() + 16);
    int32_t length = -1;
    EXPECT_EQ(p.GetPayload(&length), p.GetRTPData() + 24);
    EXPECT_EQ(length, 0);
}

TEST(CRTPPacket, CsrcWritesOnlyBelowCount)
{
    // CC is 2, so the header takes 12 + 2 * 4 = 20 bytes and fills the whole input. Entry 1 lies
    // in bytes 16 to 19.
    uint8_t raw[20] = {0x82, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    CRTPPacket p;
    ASSERT_EQ(p.SetRaw(raw, sizeof raw), 0);
    EXPECT_EQ(p.GetCSRCCount(), 2);
    EXPECT_EQ(p.GetHeaderLength(), 20);
    p.SetCSRC(1, 0xCAFEF00D);
    EXPECT_EQ(p.GetCSRC(1), 0xCAFEF00Du);
    // Entry 3 would land at 12 + 3 * 4 = 24, so 40 saved bytes are enough to show a stray write.
    std::vector<uint8_t> before(p.GetRTPData(), p.GetRTPData() + 40);
    p.SetCSRC(3, 0xFFFFFFFF);
    EXPECT_EQ(0, std::memcmp(before.data(), p.GetRTPData(), before.size()));
}

TEST(CRTPPacket, TcpPrefixOfHundredBytePayload)
{
    CRTPPacket p;
    std::vector<uint8_t> payload(100, 0x55);
    ASSERT_EQ(p.SetPayload(100, payload.data()), 0);
    p.BuildTcpPrefix();
    EXPECT_EQ(p.GetHeaderLength(), 12);
    // The total counts the 4-byte prefix, 4 + 12 + 100 = 116, while the length inside the prefix
    // leaves it out: 0x70 is 112.
    EXPECT_EQ(p.GetTcpLength(), 116);
    const uint8_t prefix[4] = {0x24, 0x00, 0x00, 0x70};
    EXPECT_EQ(0, std::memcmp(p.GetTcpData(), prefix, 4));
    // The prefix sits directly ahead of the header, so prefix and packet can be sent as one run of
    // bytes.
    EXPECT_EQ(p.GetTcpData() + 4, p.GetRTPData());
}

// One SetPayload, then an optional AppendPayload, with the length that must remain. With second at
// -1, appendResult is not looked at.
struct PayloadCase {
    int32_t first;
    int32_t second;  // appended; -1 for none
    int32_t setResult;
    int32_t appendResult;
    int32_t finalLength;
};

TEST(CRTPPacket, PayloadBoundsTable)
{
    const PayloadCase cases[] = {
        {5108, -1, 0, 0, 5108},    // exactly fills 5120 with the 12-byte header
        {5109, -1, -1, 0, 0},      // one byte too many: nothing copied
        {5000, 108, 0, 0, 5108},   // append up to the end
        {5000, 109, 0, -1, 5000},  // append one past the end: unchanged
        {0, 0, 0, 0, 0},
    };
    std::vector<uint8_t> data(6000, 0x11);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "+" << c.second);
        CRTPPacket p;
        EXPECT_EQ(p.SetPayload(c.first, data.data()), c.setResult);
        if (c.second >= 0) {
            EXPECT_EQ(p.AppendPayload(c.second, data.data()), c.appendResult);
        }
        EXPECT_EQ(p.GetPayloadLength(), c.finalLength);
    }
}

// One datagram for SetRaw. payload is the length expected afterwards, which is 0 when the datagram
// is refused.
struct RawCase {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t result;
    int32_t payload;
};

// Pads a short header with zeros up to total bytes. A total below the header's length cuts it
// instead.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> head, size_t total)
{
    std::vector<uint8_t> v(head);
    v.resize(total, 0);
    return v;
}

TEST(CRTPPacket, SetRawTable)
{
    // CC 15 makes a header of 12 + 15 * 4 = 72 bytes, so 20 bytes are refused and 72 leave no
    // payload. With X set, four more bytes are needed: 14 are too few, and one extension word
    // gives 12 + 4 + 4 = 20, leaving 10 of 30. A length of 65535 words reaches far past 1500
    // bytes.
    const RawCase cases[] = {
        {"plain", Bytes({0x80, 96}, 112), 0, 100},
        {"header only", Bytes({0x80, 96}, 12), 0, 0},
        {"shorter than fixed header", Bytes({0x80, 96}, 11), -1, 0},
        {"CC 15 in 20 bytes", Bytes({0x8F, 96}, 20), -1, 0},
        {"CC 15 in 72 bytes", Bytes({0x8F, 96}, 72), 0, 0},
        {"X with length 65535", Bytes({0x90, 96, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF}, 1500), -1,
         0},
        {"X profile cut off", Bytes({0x90, 96}, 14), -1, 0},
        {"X with one word", Bytes({0x90, 96, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, 30), 0, 10},
        {"a block", Bytes({0x80, 96}, 5120), 0, 5108},
        // Longer packets get a block of their own, up to the longest frame.
        {"past a block", Bytes({0x80, 96}, 5121), 0, 5109},
        {"MTU 8000", Bytes({0x80, 96}, 8000), 0, 7988},
        {"longest", Bytes({0x80, 96}, 65535), 0, 65523},
        {"too long", Bytes({0x80, 96}, 65536), -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRTPPacket p;
        EXPECT_EQ(p.SetRaw(c.bytes.data(), static_cast<int32_t>(c.bytes.size())), c.result);
        EXPECT_EQ(p.GetPayloadLength(), c.payload);
        if (c.result == 0) {
            EXPECT_EQ(p.GetSize(), static_cast<int32_t>(c.bytes.size()));
            int32_t length = -1;
            const uint8_t* payload = p.GetPayload(&length);
            ASSERT_NE(payload, nullptr);
            EXPECT_EQ(length, c.payload);
            EXPECT_EQ(0, std::memcmp(p.GetRTPData(), c.bytes.data(), c.bytes.size()));
            // The target starts with a plain block, so for the long cases CopyTo has to make room
            // in it as well.
            CRTPPacket copy;
            EXPECT_EQ(p.CopyTo(&copy), static_cast<int32_t>(c.bytes.size()));
            EXPECT_EQ(0, std::memcmp(copy.GetRTPData(), c.bytes.data(), c.bytes.size()));
        } else {
            // A refused datagram leaves the packet with the size of a new one.
            EXPECT_EQ(p.GetSize(), CRTPPacket::kBlockSize);
        }
    }
}

TEST(CRTPPacket, HugeLocalExtensionGivesNoPointers)
{
    CRTPPacket p;
    p.SetExtension();
    // 65535 words put the end of the header at 16 + 262140 bytes, far outside the block. The
    // accessors must answer null and length 0 instead of a pointer beyond it.
    p.SetExtensionLength(65535);
    int32_t length = -1;
    EXPECT_EQ(p.GetPayload(&length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(p.GetExtensionData(), nullptr);
    EXPECT_EQ(p.SetPayload(1, "x"), -1);
}

TEST(CRTPPacket, CopyToCarriesHeaderAndPayload)
{
    CRTPPacket src;
    src.SetSequence(7);
    src.SetPayload(3, "abc");
    CRTPPacket dst;
    std::vector<uint8_t> junk(200, 0xEE);
    // Fills the target with 0xEE first, so that leftovers of its longer content would show after
    // the copy.
    dst.SetPayload(200, junk.data());
    EXPECT_EQ(src.CopyTo(&dst), 15);
    EXPECT_EQ(dst.GetSequence(), 7);
    EXPECT_EQ(dst.GetPayloadLength(), 3);
    // The copy ends at 12 + 3 = 15. Byte 15 held 0xEE before, so a zero means the old payload was
    // cleared and not just hidden by a shorter length.
    EXPECT_EQ(dst.GetRTPData()[15], 0);

    auto raw = Bytes({0x80, 0, 0, 9}, 40);
    CRTPPacket received(raw.data(), 40);
    CRTPPacket copy;
    EXPECT_EQ(received.CopyTo(&copy), 40);
    EXPECT_EQ(copy.GetPayloadLength(), 28);
    EXPECT_EQ(copy.GetSequence(), 9);
}

TEST(CRTPPacket, ReleaseBelowZeroIsReported)
{
    // A stack message is a debug line: the default threshold drops it.
    AX_Log::Instance().SetConsole(true);
    testing::internal::CaptureStderr();
    auto* packet = new CRTPPacket();
    // The count goes from 0 to -1. Deletion happens at exactly zero, so the packet stays valid
    // here and is deleted by hand at the end.
    EXPECT_EQ(packet->Release(), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");

    AX_Log::Instance().SetLevel(AX_LOG_DEBUG);
    testing::internal::CaptureStderr();
    EXPECT_EQ(packet->Release(), -2);
    err = testing::internal::GetCapturedStderr();
    // The log object is shared by the whole process, so console and level are put back for the
    // tests that follow.
    AX_Log::Instance().SetConsole(false);
    AX_Log::Instance().SetLevel(AX_LOG_INFO);
    EXPECT_NE(err.find("[DEBUG]error, _ref -2 < 0"), std::string::npos) << err;
    delete packet;
}

TEST(CRTPPacket, UnpooledPacketDeletesItselfAtZero)
{
    auto* packet = new CRTPPacket();
    packet->AddRef();
    packet->AddRef();
    EXPECT_EQ(packet->Release(), 1);
    // The pointer must not be used after this call.
    EXPECT_EQ(packet->Release(), 0);  // deleted; ASan reports a leak otherwise
}

TEST(CRTPPacketPool, RecycledPacketIsReset)
{
    CRTPPacketPool pool;
    CRTPPacket* p = pool.GetPacket();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPool(), &pool);
    EXPECT_EQ(p->RefCount(), 0);
    p->AddRef();
    // Dirties what a reset has to undo: 0x91 sets the extension flag and one CSRC, 0xE0 sets the
    // marker, and the size drops to 300.
    auto raw = Bytes({0x91, 0xE0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 0, 0}, 300);
    ASSERT_EQ(p->SetRaw(raw.data(), 300), 0);
    EXPECT_EQ(p->Release(), 0);
    EXPECT_EQ(pool.FreeCount(), 1u);

    CRTPPacket* again = pool.GetPacket();
    EXPECT_EQ(again, p);  // first in, first out
    EXPECT_EQ(pool.FreeCount(), 0u);
    std::vector<uint8_t> zero(CRTPPacket::kBlockSize, 0);
    zero[0] = 0x80;
    // Compares the full block, not just the 300 bytes used, with a version byte followed by zeros.
    EXPECT_EQ(0, std::memcmp(again->GetRTPData(), zero.data(), zero.size()));
    EXPECT_EQ(again->GetPayloadLength(), 0);
    EXPECT_EQ(again->GetSize(), CRTPPacket::kBlockSize);
    // Taking and dropping a reference hands the packet back to the pool; without it the count
    // would stay at 0 and nobody would free the packet.
    again->AddRef();
    again->Release();
}

// A datagram received past the block: its rest moves in, and the packet
// goes back to the pool with its block alone.
TEST(CRTPPacketPool, LongReceivedPacketIsWholeAndRecycledToABlock)
{
    CRTPPacketPool pool;
    CRTPPacket* p = pool.GetPacket();
    ASSERT_NE(p, nullptr);
    p->AddRef();
    std::vector<uint8_t> wire(8000);
    for (size_t i = 0; i < wire.size(); ++i)
        wire[i] = static_cast<uint8_t>(i * 7);
    // The pattern starts with a zero byte. 0x80 gives version 2 without CSRC or extension, so the
    // header is 12 bytes.
    wire[0] = 0x80;
    const int32_t capacity = p->GetCapacity();
    ASSERT_EQ(capacity, CRTPPacket::kBlockSize);
    // Stands in for a receive call that filled the block: 5120 bytes are in place, and the other
    // 2880 are still in the caller's buffer.
    std::memcpy(p->GetRTPData(), wire.data(), static_cast<size_t>(capacity));
    EXPECT_EQ(p->SetReceived(8000), -1) << "the rest is not there";
    EXPECT_EQ(p->SetReceived(8000, nullptr), -1);
    // Works after two refusals on the same packet, so a refusal must leave the bytes already in
    // the block untouched.
    ASSERT_EQ(p->SetReceived(8000, wire.data() + capacity), 0);
    EXPECT_EQ(p->GetPayloadLength(), 8000 - 12);
    EXPECT_EQ(0, std::memcmp(p->GetRTPData(), wire.data(), wire.size()));
    EXPECT_EQ(p->Release(), 0);
    CRTPPacket* again = pool.GetPacket();
    ASSERT_EQ(again, p);
    EXPECT_EQ(again->GetCapacity(), CRTPPacket::kBlockSize);
    EXPECT_EQ(again->GetSize(), CRTPPacket::kBlockSize);
    again->AddRef();
    again->Release();
}

TEST(CRTPPacketPool, ReleasingTheProcessPoolFreesStoredPacketsAndLaterHeldOnes)
{
    CRTPPacket* held = CRTPPacketPool::Instance()->GetPacket();
    CRTPPacket* stored = CRTPPacketPool::Instance()->GetPacket();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(stored, nullptr);
    held->AddRef();
    stored->AddRef();
    stored->Release();
    // Holds only if nothing else has left packets in the process-wide pool before this point.
    EXPECT_EQ(CRTPPacketPool::Instance()->FreeCount(), 1u);
    EXPECT_EQ(CRTPPacketPool::Release(), 0);
    // A fresh pool is made on the next use; the packet still held goes back
    // to the released one, which deletes it and then itself (ASan checks).
    EXPECT_EQ(CRTPPacketPool::Instance()->FreeCount(), 0u);
    EXPECT_EQ(held->Release(), 0);
    // The held packet went to the pool it came from, so the new one is still empty.
    EXPECT_EQ(CRTPPacketPool::Instance()->FreeCount(), 0u);
    EXPECT_EQ(CRTPPacketPool::Release(), 0);
}

TEST(CRTPPacketPool, FullPoolDeletesAndEmptyPoolAllocates)
{
    CRTPPacketPool pool;
    // The limit applies to packets stored, not to packets handed out, so four can be taken from a
    // pool limited to 3.
    pool.SetLimit(3);
    std::vector<CRTPPacket*> taken;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(pool.GetPacket());
        ASSERT_NE(taken.back(), nullptr);
        taken.back()->AddRef();
    }
    for (auto* p : taken)
        p->Release();  // the fourth finds the pool full and is deleted (ASan checks)
    EXPECT_EQ(pool.FreeCount(), 3u);
    // Packets come back in the order of their release. taken[3] was deleted and must not be
    // touched from here on.
    EXPECT_EQ(pool.GetPacket(), taken[0]);
    EXPECT_EQ(pool.GetPacket(), taken[1]);
    EXPECT_EQ(pool.GetPacket(), taken[2]);
    CRTPPacket* fresh = pool.GetPacket();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetPool(), &pool);
    for (int i = 0; i < 3; ++i) {
        taken[i]->AddRef();
        taken[i]->Release();
    }
    // Released last: the other three have filled the pool again, so this one is deleted.
    fresh->AddRef();
    fresh->Release();
}

TEST(CRTPPacketPool, DefaultLimitKeepsTenThousand)
{
    CRTPPacketPool pool;
    EXPECT_EQ(pool.GetLimit(), 10000u);
    std::vector<CRTPPacket*> taken;
    // One more than the limit, so that the last release finds the pool full.
    for (int i = 0; i < 10001; ++i) {
        taken.push_back(pool.GetPacket());
        taken.back()->AddRef();
    }
    for (auto* p : taken)
        p->Release();
    EXPECT_EQ(pool.FreeCount(), 10000u);
}

TEST(CRTPPacketPool, InstanceIsOneAcrossThreadsAndReleasable)
{
    // Sized before the threads start, so each thread writes its own element without a lock and the
    // vector does not move. The joins below must come before the elements are read.
    std::vector<CRTPPacketPool*> seen(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = CRTPPacketPool::Instance(); });
    for (auto& t : threads)
        t.join();
    for (auto* p : seen)
        EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(CRTPPacketPool::Release(), 0);
    // After a release, the next use makes a new pool instead of returning null.
    EXPECT_NE(CRTPPacketPool::Instance(), nullptr);
}

}  // namespace

// The player's source buffer: its ring grows with the bytes waiting, up to its
// capacity, and keeps their order across the growth.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "player/ZepSourceBuffer.h"

namespace {

std::vector<uint8_t> Bytes(size_t n, uint8_t first)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(first + i * 7);
    return v;
}

TEST(ZepSourceBuffer, TheRingGrowsOnlyAsFarAsTheWaitingBytesNeed)
{
    constexpr size_t kCapacity = 2 * 1024 * 1024;
    zep::CSourceBuffer buffer(kCapacity);
    EXPECT_EQ(kCapacity, buffer.Capacity());
    EXPECT_LE(buffer.Allocated(), zep::CSourceBuffer::kFirstRing);

    // A live stream read as it comes never needs more than the first ring.
    std::vector<uint8_t> block = Bytes(1400, 1);
    std::vector<uint8_t> read(block.size());
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(buffer.Write(block.data(), block.size()));
        ASSERT_EQ(block.size(), buffer.Read(read.data(), read.size()));
        ASSERT_EQ(block, read);
    }
    EXPECT_LE(buffer.Allocated(), zep::CSourceBuffer::kFirstRing);

    // A backlog whose bytes wrap round the ring comes out whole and in order once it has grown.
    std::vector<uint8_t> expected;
    for (int i = 0; i < 300; ++i) {
        std::vector<uint8_t> b = Bytes(1400, uint8_t(i));
        ASSERT_TRUE(buffer.Write(b.data(), b.size()));
        expected.insert(expected.end(), b.begin(), b.end());
    }
    EXPECT_GT(buffer.Allocated(), zep::CSourceBuffer::kFirstRing);
    EXPECT_LE(buffer.Allocated(), 2 * expected.size());
    std::vector<uint8_t> all(expected.size());
    ASSERT_EQ(all.size(), buffer.Read(all.data(), all.size()));
    EXPECT_EQ(expected, all);
}

TEST(ZepSourceBuffer, ABlockBeyondTheCapacityIsRefusedWhole)
{
    constexpr size_t kCapacity = 100 * 1000;
    zep::CSourceBuffer buffer(kCapacity);
    std::vector<uint8_t> block = Bytes(40 * 1000, 3);
    ASSERT_TRUE(buffer.Write(block.data(), block.size()));
    ASSERT_TRUE(buffer.Write(block.data(), block.size()));
    EXPECT_FALSE(buffer.Write(block.data(), block.size()));
    EXPECT_EQ(2 * block.size(), buffer.Size());
    EXPECT_LE(buffer.Allocated(), kCapacity);
    // What fits still goes in, to the byte.
    ASSERT_TRUE(buffer.Write(block.data(), kCapacity - 2 * block.size()));
    EXPECT_EQ(kCapacity, buffer.Size());
    EXPECT_EQ(kCapacity, buffer.Allocated());
    EXPECT_FALSE(buffer.Write(block.data(), 1));
}

}  // namespace

// The channel pool: sizes accounted per kind, rooms reused, channels released
// where they came from when the pool is switched, a whole organisation loaded
// and dropped, channels made and dropped from several threads, and batches:
// runs handed out and given back, alone and beside other threads.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DGP/DGPChnlKinds.h"
#include "DGP/DGPChnlPool.h"
#include "DGP/DGroupParser.h"
#include "OrgDocumentGenerator.h"

namespace {

size_t Rounded(size_t n)
{
    return (n + 15) & ~size_t(15);
}

// A channel of a size no other case makes, so that the pool holds no free
// room of its size when a case starts.
template <size_t N>
struct SizedChnl : DGP::DGPChnl {
    char pad[N] = {};
};

uintptr_t Address(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

// The pool cuts fresh room from the end of its current block, which the cases
// before leave anywhere: a run cut near that end is short, and the next one
// comes from a new block. A case that follows one run's rooms first fills the
// current block with rooms of a size no case follows, so that the pool moves
// to a new block with all but one room of it free.
void MoveToAFreshBlock()
{
    using Filler = SizedChnl<8>;
    const size_t nMapped = DGP::DGPChnlPool::BytesMapped();
    // The size's free rooms go out first; then at most a block of fresh ones.
    const size_t nMost = 100000 + (size_t(2) << 20) / Rounded(sizeof(Filler));
    std::vector<wbl::DRefPtr<DGP::DGPChnl>> fillers;
    while (DGP::DGPChnlPool::BytesMapped() == nMapped && fillers.size() < nMost)
        fillers.emplace_back(new Filler);
    ASSERT_GT(DGP::DGPChnlPool::BytesMapped(), nMapped) << "the pool took no new block";
}

// Runs the test with the pool on and puts the setting back.
class ChnlPool : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bWasEnabled = DGP::DGPChnlPool::IsEnabled();
        DGP::DGPChnlPool::SetEnabled(true);
        m_nStart = DGP::DGPChnlPool::BytesInUse();
    }
    void TearDown() override { DGP::DGPChnlPool::SetEnabled(m_bWasEnabled); }

    bool m_bWasEnabled = false;
    size_t m_nStart = 0;
};

TEST_F(ChnlPool, EveryKindIsAccountedAtItsOwnSizeAndItsRoomReused)
{
    struct Case {
        const char* pszKind;
        std::function<DGP::DGPChnl*()> make;
        size_t nSize;
    };
    const Case cases[] = {
        {"encoder", [] { return new DGP::DGPEncChnl; }, sizeof(DGP::DGPEncChnl)},
        {"checkpoint", [] { return new DGP::DGPBayEncChnl; }, sizeof(DGP::DGPBayEncChnl)},
        {"remote", [] { return new DGP::DGPRemoteEncChnl; }, sizeof(DGP::DGPRemoteEncChnl)},
        {"decoder", [] { return new DGP::DGPDecChnl; }, sizeof(DGP::DGPDecChnl)},
        {"door", [] { return new DGP::DGPDoorCtrlChnl; }, sizeof(DGP::DGPDoorCtrlChnl)},
        {"LED", [] { return new DGP::DGPLEDChnl; }, sizeof(DGP::DGPLEDChnl)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszKind);
        void* pFirst = nullptr;
        {
            wbl::DRefPtr<DGP::DGPChnl> channel(c.make());
            channel->m_strId = "DEV000001$1$0$1-a-name-longer-than-the-short-string-room";
            pFirst = channel.get();
            EXPECT_EQ(m_nStart + Rounded(c.nSize), DGP::DGPChnlPool::BytesInUse());
        }
        // Released through the base, with the kind's own size.
        EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
        wbl::DRefPtr<DGP::DGPChnl> again(c.make());
        EXPECT_EQ(pFirst, again.get()) << "the freed room goes to the next channel of its size";
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(again.get()) % 16);
    }
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
    EXPECT_GE(DGP::DGPChnlPool::BytesMapped(), size_t(2) << 20);
}

TEST_F(ChnlPool, ChannelsGoBackWhereTheyCameFromWhenThePoolIsSwitched)
{
    DGP::DGPChnlPool::SetEnabled(false);
    wbl::DRefPtr<DGP::DGPChnl> fromHeap(new DGP::DGPEncChnl);
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
    DGP::DGPChnlPool::SetEnabled(true);
    wbl::DRefPtr<DGP::DGPChnl> fromPool(new DGP::DGPEncChnl);
    EXPECT_EQ(m_nStart + Rounded(sizeof(DGP::DGPEncChnl)), DGP::DGPChnlPool::BytesInUse());
    fromHeap.reset();  // to the heap, though the pool is on
    EXPECT_EQ(m_nStart + Rounded(sizeof(DGP::DGPEncChnl)), DGP::DGPChnlPool::BytesInUse());
    DGP::DGPChnlPool::SetEnabled(false);
    fromPool.reset();  // to the pool, though it is off
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
}

TEST_F(ChnlPool, AWholeOrganisationLoadsAnswersAndGivesEveryRoomBack)
{
    {
        DGP::DGroupParser parser;
        std::string text = dgptest::GenerateOrganisation(20, 200, 50);
        // The units' channel lists are arrays on the heap: only channels are in the pool.
        const size_t perChannel = Rounded(sizeof(DGP::DGPEncChnl));
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 1));
        EXPECT_EQ(m_nStart + 10000 * perChannel, DGP::DGPChnlPool::BytesInUse());
        DGP::EncChannelInfo enc;
        ASSERT_EQ(0, parser.GetChannelInfo("DEV000123$1$0$49", enc));
        EXPECT_EQ("Camera 123-49", enc.m_strName);
        // A second load of the same document merges: no channel more.
        text = dgptest::GenerateOrganisation(20, 200, 50);
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 1));
        EXPECT_EQ(m_nStart + 10000 * perChannel, DGP::DGPChnlPool::BytesInUse());
        parser.Clear();
        EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
        text = dgptest::GenerateOrganisation(20, 200, 50);  // the parse works in place
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 1));
    }
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
}

TEST_F(ChnlPool, ThreadsMakeAndDropChannelsTogether)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            std::vector<wbl::DRefPtr<DGP::DGPChnl>> kept;
            for (int i = 0; i < 5000; ++i) {
                if (i % 3 == 0)
                    kept.emplace_back(new DGP::DGPRemoteEncChnl);
                else
                    kept.emplace_back(new DGP::DGPEncChnl);
                kept.back()->m_nStatus = t;
                if (i % 7 == 0)
                    kept.erase(kept.begin() + i % static_cast<int>(kept.size()));
            }
            for (const auto& channel : kept)
                EXPECT_EQ(t, channel->m_nStatus);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
}

TEST_F(ChnlPool, ABatchHandsOutARunAndGivesBackWhatItDidNotUse)
{
    using Chnl = SizedChnl<600>;
    const size_t n = Rounded(sizeof(Chnl));
    ASSERT_NO_FATAL_FAILURE(MoveToAFreshBlock());
    std::vector<wbl::DRefPtr<DGP::DGPChnl>> kept;
    {
        DGP::DGPChnlPool::Batch batch;
        for (int i = 0; i < 3; ++i)
            kept.emplace_back(new Chnl);
        {
            DGP::DGPChnlPool::Batch inner;
            kept.emplace_back(new Chnl);
        }
        for (size_t i = 1; i < kept.size(); ++i)
            EXPECT_EQ(Address(kept[0].get()) + i * n, Address(kept[i].get())) << "one run, cut in order";
        // The inner batch's end gives nothing back: the run is still held.
        EXPECT_GT(DGP::DGPChnlPool::BytesInUse(), m_nStart + 4 * n);
    }
    EXPECT_EQ(m_nStart + 4 * n, DGP::DGPChnlPool::BytesInUse());
    // The rest of the run went back to where it was cut from.
    wbl::DRefPtr<DGP::DGPChnl> after(new Chnl);
    EXPECT_EQ(Address(kept[0].get()) + 4 * n, Address(after.get()));
    after.reset();

    void* last = kept.back().get();
    kept.clear();
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
    {
        // A batch takes the size's free rooms as they stand, the last freed first.
        DGP::DGPChnlPool::Batch batch;
        kept.emplace_back(new Chnl);
        EXPECT_EQ(last, kept.back().get());
        kept.emplace_back(new Chnl);
    }
    EXPECT_EQ(m_nStart + 2 * n, DGP::DGPChnlPool::BytesInUse());
    kept.clear();
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
}

TEST_F(ChnlPool, ARunThePoolHasCutPastBecomesRoomsOfItsSize)
{
    using Chnl = SizedChnl<680>;
    using Other = SizedChnl<760>;
    const size_t n = Rounded(sizeof(Chnl));
    ASSERT_NO_FATAL_FAILURE(MoveToAFreshBlock());
    wbl::DRefPtr<DGP::DGPChnl> first, other;
    {
        DGP::DGPChnlPool::Batch batch;
        first.reset(new Chnl);
        const size_t nMapped = DGP::DGPChnlPool::BytesMapped();
        // Another thread, with no batch, cuts fresh room past this batch's run.
        std::thread([&other] { other.reset(new Other); }).join();
        // When the run took the rest of its block, the other room is in a new
        // block, which the kernel may place anywhere.
        if (DGP::DGPChnlPool::BytesMapped() == nMapped) {
            EXPECT_GT(Address(other.get()), Address(first.get()));
        }
    }
    EXPECT_EQ(m_nStart + n + Rounded(sizeof(Other)), DGP::DGPChnlPool::BytesInUse());
    // What the run had left is now rooms of the batch's size, lowest first.
    wbl::DRefPtr<DGP::DGPChnl> next(new Chnl);
    EXPECT_EQ(Address(first.get()) + n, Address(next.get()));
    next.reset();
    first.reset();
    other.reset();
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
}

TEST_F(ChnlPool, ThreadsWithBatchesDropEachOthersChannels)
{
    // Channels made under one thread's batch are dropped by another while
    // that batch may still be open.
    std::mutex mutex;
    std::vector<wbl::DRefPtr<DGP::DGPChnl>> shared;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &mutex, &shared] {
            for (int round = 0; round < 50; ++round) {
                DGP::DGPChnlPool::Batch batch;
                std::vector<wbl::DRefPtr<DGP::DGPChnl>> made;
                for (int i = 0; i < 60; ++i) {
                    made.emplace_back(i % 4 == 0 ? static_cast<DGP::DGPChnl*>(new DGP::DGPRemoteEncChnl)
                                                 : new DGP::DGPEncChnl);
                    made.back()->m_nStatus = t;
                }
                std::lock_guard<std::mutex> guard(mutex);
                for (size_t i = 0; i < made.size(); i += 2)
                    shared.push_back(made[i]);
                shared.erase(shared.begin(), shared.begin() + static_cast<std::ptrdiff_t>(shared.size() / 2));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    shared.clear();
    EXPECT_EQ(m_nStart, DGP::DGPChnlPool::BytesInUse());
}

}  // namespace

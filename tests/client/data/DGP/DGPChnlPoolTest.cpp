// The channel pool: sizes accounted per kind, rooms reused, channels released
// where they came from when the pool is switched, a whole organisation loaded
// and dropped, and channels made and dropped from several threads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "OrgDocumentGenerator.h"
#include "client/data/DGP/DGPChnlKinds.h"
#include "client/data/DGP/DGPChnlPool.h"
#include "client/data/DGP/DGroupParser.h"

namespace {

size_t Rounded(size_t n)
{
    return (n + 15) & ~size_t(15);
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

}  // namespace

// The port pool and the record-file extension rule.
#include <gtest/gtest.h>

#include "client/media/PortMgr.h"
#include "client/media/RecordFileExt.h"

namespace {

TEST(PortMgr, HandsOutEveryPortOnceThenReusesFirstInFirstOut)
{
    GXM::PortMgr ports;
    ports.InitPorts();
    // The pool holds 499 - 101 + 1 = 399 ports, handed out in rising order. The loop must empty
    // it, or the -1 below would not follow.
    for (int expected = 101; expected <= 499; ++expected) {
        ASSERT_EQ(ports.GetFreePort(), expected);
    }
    EXPECT_EQ(ports.GetFreePort(), -1);
    EXPECT_TRUE(ports.FreePort(250));
    // A port that is already free is refused; queued twice, it could be handed to two players. 99
    // lies below the range.
    EXPECT_FALSE(ports.FreePort(250));
    EXPECT_FALSE(ports.FreePort(99));
    EXPECT_TRUE(ports.FreePort(101));
    EXPECT_EQ(ports.GetFreePort(), 250);
    EXPECT_EQ(ports.GetFreePort(), 101);
    EXPECT_EQ(ports.GetFreePort(), -1);
}

TEST(PortMgr, FreedPortComesBackOnlyAfterTheOthers)
{
    GXM::PortMgr ports;
    ports.InitPorts();
    int first = ports.GetFreePort();
    ports.FreePort(first);
    // 101 went to the back of the queue, behind 499.
    EXPECT_EQ(ports.GetFreePort(), 102);
}

TEST(RecordFileExt, ChangeRecordFileExt)
{
    struct Case {
        int nType;
        const char* szName;
        bool bChanged;
        const char* szOut;
    };
    // Types 1 to 4 give .zav, .hav, .ts and .bav; 0 and 5 change nothing. Case counts, so .ZAV is
    // rewritten, and a name that is only an extension stays.
    const Case cases[] = {
        {3, "a.b.zav", true, "a.b.ts"},     {1, "x.zav", false, "x.zav"}, {2, "x.zav", true, "x.hav"},
        {4, "dir/x.ts", true, "dir/x.bav"}, {1, "x.ZAV", true, "x.zav"},  {1, "noext", false, "noext"},
        {1, ".zav", false, ".zav"},         {5, "x.zav", false, "x.zav"}, {0, "x.ts", false, "x.ts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // The old text shows that the output is written even when the result is false.
        std::string out = "old";
        EXPECT_EQ(GXM::ChangeRecordFileExt(c.nType, c.szName, out), c.bChanged);
        EXPECT_EQ(out, c.szOut);
    }
}

TEST(RecordFileExt, GetRecordFileType)
{
    EXPECT_EQ(GXM::GetRecordFileType(nullptr), 1);
    EXPECT_EQ(GXM::GetRecordFileType("plain"), 1);
    EXPECT_EQ(GXM::GetRecordFileType("a.zav"), 1);
    EXPECT_EQ(GXM::GetRecordFileType("a.hav"), 2);
    EXPECT_EQ(GXM::GetRecordFileType("a.bav"), 4);
    // Type 3 writes .ts, yet .ts reads back as 1, so the two functions are not inverses.
    EXPECT_EQ(GXM::GetRecordFileType("a.ts"), 1);
    EXPECT_EQ(GXM::GetRecordFileType("a.hav.mp4"), 1);
}

}  // namespace

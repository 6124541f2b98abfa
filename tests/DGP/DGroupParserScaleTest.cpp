// A whole platform's organisation, a store killed mid-write, and queries
// from other threads while the document is reloaded.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DGP/DGroupParser.h"
#include "OrgDocumentGenerator.h"

namespace {

// The text is taken by value, so one generated document can be loaded many times while the parser
// gets a writable copy each time.
int ScaleLoad(DGP::DGroupParser& p, std::string text, int reset = 0)
{
    return p.LoadBuffer(text.data(), text.size(), reset);
}

}  // namespace

TEST(DGroupParserScale, HundredThousandChannelsLoadMergeAndAnswer)
{
    DGP::DGroupParser p;
    ASSERT_EQ(0, ScaleLoad(p, dgptest::GenerateOrganisation(200, 2000, 50), 1));
    EXPECT_EQ(2000, p.GetDeviceCount());
    EXPECT_EQ(200, p.GetDepMemberCount("001", 0));
    // The last generated device is checked, so a load that stopped early would show up here.
    EXPECT_EQ(50, p.GetUnitChannelCount("DEV001999", 1, 0));
    DGP::EncChannelInfo enc;
    ASSERT_EQ(0, p.GetChannelInfo("DEV001234$1$0$49", enc));
    EXPECT_EQ("Camera 1234-49", enc.m_strName);
    // The rights 1011 are binary digits and give 11.
    EXPECT_EQ(11u, enc.m_nRight);
    EXPECT_EQ(1, enc.m_nCameraType) << "cameraType 2";
    ASSERT_EQ(0, p.GetChannelInfoByOrder("DEV000007", 1, 0, 10, enc));
    // Sorted as text the indexes would run 0, 1, 10, 11 and so on, and position 10 would hold
    // channel 18.
    EXPECT_EQ("DEV000007$1$0$10", enc.m_strChannelId) << "numeric order of channel indexes";

    // Reset stays 0, so this text is merged into the loaded organisation instead of replacing its
    // root.
    ASSERT_EQ(0, ScaleLoad(p, dgptest::GenerateChange()));
    DGP::DepInfo dep;
    ASSERT_EQ(0, p.GetDepInfo("001001", dep));
    EXPECT_EQ("Renamed", dep.m_strName);
    EXPECT_EQ(2001, p.GetDeviceCount());
    // 2000 devices over 200 departments make 10 each, and the notice adds NEW1 to this one. The
    // existing ten stay although the notice does not list them.
    EXPECT_EQ(11, p.GetDepMemberCount("001001", 1));
    ASSERT_EQ(0, p.GetChannelInfo("DEV000000$1$0$0", enc));
    EXPECT_EQ("changed", enc.m_strName);
    EXPECT_EQ(11u, enc.m_nRight) << "a merge keeps what the notice does not mention";
    EXPECT_TRUE(p.IsExist("NEW1$1$0$0", false));
    int status = 0;
    ASSERT_EQ(0, p.GetDeviceStatus("DEV000003", &status));
    EXPECT_EQ(2, status);

    std::string saved;
    ASSERT_EQ(0, p.SaveToString(saved));
    DGP::DGroupParser again;
    ASSERT_EQ(0, ScaleLoad(again, saved));
    std::string savedAgain;
    ASSERT_EQ(0, again.SaveToString(savedAgain));
    // Comparing two saved texts covers attributes and their order without naming them one by one.
    EXPECT_EQ(saved, savedAgain);
}

TEST(DGroupParserScale, AStoreKilledMidWriteKeepsTheOldOrTheNewDocument)
{
    std::string dir = testing::TempDir();
    std::string path = dir + "/dgp-kill-" + std::to_string(getpid()) + ".xml";
    DGP::DGroupParser small, large;
    ASSERT_EQ(0, ScaleLoad(small, dgptest::GenerateOrganisation(2, 10, 2), 1));
    ASSERT_EQ(0, ScaleLoad(large, dgptest::GenerateOrganisation(20, 400, 20), 1));
    // One complete save has to exist before the first kill, or an early kill could leave no file
    // to open.
    ASSERT_EQ(0, small.SaveFile(path.c_str()));

    // The fixed seed repeats the same delays on every run, though the point in the write they hit
    // still varies with the machine.
    std::mt19937 random(1234);
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child never returns into the test framework and leaves
            // only through SIGKILL.
            for (int i = 0;; ++i)
                (i % 2 ? small : large).SaveFile(path.c_str());
        }
        // The wait is between 1 and just under 41 milliseconds.
        usleep(1000 + random() % 40000);  // a random point of the child's writing
        kill(child, SIGKILL);
        int wstatus = 0;
        // The child must be gone before the file is read, and waiting for it also keeps ended
        // processes from piling up.
        waitpid(child, &wstatus, 0);
        DGP::DGroupParser reopened;
        ASSERT_EQ(0, reopened.LoadFile(path.c_str())) << "round " << round;
        int devices = reopened.GetDeviceCount();
        // The two documents differ in their number of devices, so any other count would mean a
        // mixed or partial file.
        EXPECT_TRUE(devices == 10 || devices == 400) << devices;
    }
    // The trailing wildcard also removes files whose names begin with the path, which a killed
    // child may have left behind.
    std::string cleanup = "rm -f '" + path + "'*";
    EXPECT_EQ(0, system(cleanup.c_str()));
}

TEST(DGroupParserScale, QueriesFromOtherThreadsDuringReloads)
{
    DGP::DGroupParser p;
    std::string text = dgptest::GenerateOrganisation(10, 100, 10);
    ASSERT_EQ(0, ScaleLoad(p, text, 1));
    std::atomic<bool> stop{false};
    std::atomic<int> inconsistent{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                // Both queries have to be made under one lock. If a reload came between them, an
                // empty count could meet a channel that is found, and the check would fail without
                // any fault in the document.
                p.Lock();
                int count = p.GetDeviceCount();
                DGP::EncChannelInfo enc;
                int found = p.GetChannelInfo("DEV000050$1$0$5", enc);
                // Under the lock the document is either empty or whole.
                if ((count == 0) != (found != 0))
                    ++inconsistent;
                p.Unlock();
                // This query runs without the outer lock, so it can meet a reload at any point;
                // its result is ignored.
                int status = 0;
                p.GetChannelStatus("DEV000050$1$0$5", &status);
            }
        });
    }
    for (int i = 0; i < 30; ++i) {
        // The lock spans Clear and the load, which hides the empty state in between from readers
        // holding the same lock.
        p.Lock();
        p.Clear();
        ScaleLoad(p, text, 1);
        p.Unlock();
        p.SetDeviceStatus("DEV000050", i % 2 + 1);
    }
    // The flag has to be set before the joins, as the readers loop until they see it.
    stop = true;
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(0, inconsistent.load());
}

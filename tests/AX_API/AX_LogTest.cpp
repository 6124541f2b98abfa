#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "AX_API/AX_Log.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

struct tm g_fakeNow;
void FakeClock(struct tm* local, int32_t* millis)
{
    *local = g_fakeNow;
    *millis = 7;
}

void SetFakeDay(int year, int month, int day, int hour, int minute)
{
    g_fakeNow = {};
    g_fakeNow.tm_year = year - 1900;
    g_fakeNow.tm_mon = month - 1;
    g_fakeNow.tm_mday = day;
    g_fakeNow.tm_hour = hour;
    g_fakeNow.tm_min = minute;
    g_fakeNow.tm_sec = 59;
}

class AX_LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/axlogXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        m_dir = tmpl;
    }
    void TearDown() override
    {
        AX_Log::Instance().Close();
        AX_Log::Instance().SetLevel(AX_LOG_INFO);
        AX_Log::Instance().SetClock(nullptr);
        std::string cmd = "rm -rf '" + m_dir + "'";
        ASSERT_EQ(0, system(cmd.c_str()));
    }
    std::string m_dir;
};

}  // namespace

TEST_F(AX_LogTest, SilentByDefault)
{
    testing::internal::CaptureStderr();
    AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "dropped %d", 1);
    AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "no output on");
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST_F(AX_LogTest, ConsoleLineHasHeadAndCrLf)
{
    AX_Log::Instance().SetConsole(true);
    testing::internal::CaptureStderr();
    AX_WriteLog("/some/dir\\AX_Thing.cpp", 42, AX_LOG_ERR, "failed %d", 5);
    AX_WriteLog("x.cpp", 1, AX_LOG_DEBUG, "below threshold");
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, out.find("][AX_Thing.cpp:42] TID ")) << out;
    EXPECT_NE(std::string::npos, out.find(" [ERR]failed 5\r\n")) << out;
    EXPECT_EQ(std::string::npos, out.find("below threshold"));
    EXPECT_EQ('[', out[0]);
}

TEST_F(AX_LogTest, SetPathMakesDirectoriesAndSwitchesFileAtMidnight)
{
    EXPECT_EQ(-1, AX_Log::Instance().SetPath(""));
    EXPECT_EQ(-1, AX_Log::Instance().SetPath(nullptr));
    AX_Log::Instance().SetClock(&FakeClock);
    std::string prefix = m_dir + "/logs/net";
    ASSERT_EQ(0, AX_Log::Instance().SetPath(prefix.c_str()));
    EXPECT_TRUE(Exists(m_dir + "/logs"));

    SetFakeDay(2024, 3, 2, 23, 59);
    AX_WriteLog(__FILE__, __LINE__, AX_LOG_INFO, "before midnight");
    SetFakeDay(2024, 3, 3, 0, 0);
    AX_WriteLog(__FILE__, __LINE__, AX_LOG_INFO, "after midnight");

    std::string first = ReadFile(m_dir + "/logs/net-2024-03-02.log");
    std::string second = ReadFile(m_dir + "/logs/net-2024-03-03.log");
    EXPECT_NE(std::string::npos, first.find("[0302 23:59:59.007]"));
    EXPECT_NE(std::string::npos, first.find("[INFO]before midnight\r\n"));
    EXPECT_EQ(std::string::npos, first.find("after midnight"));
    EXPECT_NE(std::string::npos, second.find("[INFO]after midnight\r\n"));
}

TEST_F(AX_LogTest, PathUnderAFileIsRefused)
{
    std::string file = m_dir + "/plain";
    std::ofstream(file) << "x";
    std::string prefix = file + "/sub/net";
    EXPECT_EQ(-1, AX_Log::Instance().SetPath(prefix.c_str()));
}

TEST_F(AX_LogTest, LongMessageIsCutAndStillEndsWithCrLf)
{
    std::string prefix = m_dir + "/long";
    ASSERT_EQ(0, AX_Log::Instance().SetPath(prefix.c_str()));
    std::string big(10000, 'x');
    AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "%s", big.c_str());
    AX_Log::Instance().Close();
    std::string glob = "ls " + m_dir + " | grep -c '^long-.*\\.log$' >/dev/null";
    ASSERT_EQ(0, system(glob.c_str()));
    // One file of the day: read it through a pattern-free listing.
    FILE* ls = popen(("ls " + m_dir + "/long-*.log").c_str(), "r");
    char name[512] = {};
    ASSERT_NE(nullptr, fgets(name, sizeof name, ls));
    pclose(ls);
    std::string path(name);
    path.erase(path.find_last_not_of("\n") + 1);
    std::string line = ReadFile(path);
    EXPECT_EQ(4095u, line.size());
    EXPECT_EQ("\r\n", line.substr(line.size() - 2));
}

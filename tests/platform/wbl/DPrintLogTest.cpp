/*
 * Drives the process-wide log through its public calls and checks the resulting text, taken from a
 * hook, from captured stderr or from a log file. The hook tests hold a LogCapture for their whole
 * body, which collects lines and puts the level back at the end. The console test uses no hook and
 * restores both levels by hand, because the log is one shared instance and a changed level would
 * carry into later tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "wbl/log/DPrintLog.h"

using wbl::DPrintLog;

namespace {
// Collects log lines while it lives. The level is saved on construction, so a test must change it
// after creating the capture, or the changed level is what gets restored.
class LogCapture {
public:
    LogCapture()
    {
        DPrintLog::instance().SetHook([this](int, const std::string& line) { m_lines.push_back(line); });
        m_oldLevel = DPrintLog::instance().GetLevel();
    }
    ~LogCapture()
    {
        // The hook holds a pointer to this object, so it has to be removed before the object is
        // gone.
        DPrintLog::instance().SetHook(nullptr);
        DPrintLog::instance().SetLevel(m_oldLevel);
    }
    std::vector<std::string> m_lines;

private:
    int m_oldLevel;
};
}  // namespace

TEST(DPrintLog, WritesFileLineFunctionModuleAndLevel)
{
    LogCapture capture;
    DPrintLog::instance().SetLevel(DPrintLog::LEVEL_DEBUG);
    DPrintLog::instance().Log("/src/Src/RWSDKGeneral.cpp", 42, "int RWSdk::RWSDKGeneral::Login(const char*)",
                              "RWSDK", 6, "value %d", 7);
    ASSERT_EQ(1u, capture.m_lines.size());
    const std::string& line = capture.m_lines[0];
    // The search starts at the level, so whatever precedes it in the line is left open. The folder
    // is cut from the path, and the return type and parameters from the signature.
    EXPECT_NE(std::string::npos,
              line.find(" [6] [RWSDK] RWSDKGeneral.cpp:42 RWSdk::RWSDKGeneral::Login: value 7"))
        << line;
}

TEST(DPrintLog, DropsLinesBelowTheLevel)
{
    LogCapture capture;
    DPrintLog::instance().SetLevel(DPrintLog::LEVEL_INFO);
    WBL_LOG("T", DPrintLog::LEVEL_DEBUG, "hidden");
    WBL_LOG("T", DPrintLog::LEVEL_INFO, "shown");
    WBL_LOG("T", DPrintLog::LEVEL_ERROR, "shown too");
    ASSERT_EQ(2u, capture.m_lines.size());
    // Googletest puts the test's code in a method named TestBody, which is the function name the
    // macro passes. Finding this text in the first line also shows that the hidden one was not
    // stored ahead of it.
    EXPECT_NE(std::string::npos, capture.m_lines[0].find("TestBody: shown"));
}

TEST(DPrintLog, TagIsWrittenOnce)
{
    LogCapture capture;
    DPrintLog& log = DPrintLog::instance();
    log.LogTagged("f.cpp", 1, "f", "M", 4, "[WSDK]", "login param error");
    // This message already starts with the tag, so it must come out with one tag, just like the
    // message above that lacks it.
    log.LogTagged("f.cpp", 1, "f", "M", 4, "[WSDK]", "[WSDK] login error, already logined");
    ASSERT_EQ(2u, capture.m_lines.size());
    EXPECT_NE(std::string::npos, capture.m_lines[0].find("f: [WSDK] login param error"));
    EXPECT_NE(std::string::npos, capture.m_lines[1].find("f: [WSDK] login error, already logined"));
    EXPECT_EQ(std::string::npos, capture.m_lines[1].find("[WSDK] [WSDK]"));
}

TEST(DPrintLog, FunctionNameComesOutOfASignature)
{
    // The map row has a space inside its template arguments, so cutting at the first space would
    // give "int> a::b" instead of "a::b".
    struct Row {
        const char* signature;
        const char* name;
    } rows[] = {
        {"int RWSdk::RWSDKGeneral::Login(const char*, int)", "RWSdk::RWSDKGeneral::Login"},
        {"static RWSdk::IRWSDKEntity* RWSdk::RWSDKFactory::CreateSDKEntity(int)",
         "RWSdk::RWSDKFactory::CreateSDKEntity"},
        {"std::map<int, int> a::b()", "a::b"},
        {"main", "main"},
        {"virtual void X::Run()", "X::Run"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name, DPrintLog::FunctionName(row.signature)) << row.signature;
}

// With a file, the file keeps every line at the level and the terminal only
// those at the console level; without one the terminal gets them all.
TEST(DPrintLog, TheConsoleShowsOnlyItsLevelWhileAFileKeepsTheRest)
{
    char path[] = "/tmp/dprintlog-console-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the unique name is needed, since the log is given the path and not this descriptor.
    close(fd);
    DPrintLog& log = DPrintLog::instance();
    const int nOldLevel = log.GetLevel();
    const int nOldConsole = log.GetConsoleLevel();
    log.SetLevel(DPrintLog::LEVEL_INFO);
    // A line reaches the console from the console level upwards. With INFO + 1 and a file, the
    // info line is held back and the error line shown; the last row has the same console level but
    // no file, so both are shown.
    const struct {
        int console;
        bool file;
        bool infoOnConsole;
        bool errorOnConsole;
    } cases[] = {
        {DPrintLog::LEVEL_INFO + 1, true, false, true},
        {DPrintLog::LEVEL_DEBUG, true, true, true},
        {DPrintLog::LEVEL_ERROR + 1, true, false, false},
        {DPrintLog::LEVEL_INFO + 1, false, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        log.SetConsoleLevel(c.console);
        ASSERT_EQ(0, log.SetLogFile(c.file ? path : nullptr));
        const std::string strInfo = "info line " + std::to_string(n);
        const std::string strError = "error line " + std::to_string(n);
        ++n;
        testing::internal::CaptureStderr();
        WBL_LOG("Test", DPrintLog::LEVEL_INFO, "%s", strInfo.c_str());
        WBL_LOG("Test", DPrintLog::LEVEL_ERROR, "%s", strError.c_str());
        WBL_LOG("Test", DPrintLog::LEVEL_DEBUG, "below the level");
        const std::string strConsole = testing::internal::GetCapturedStderr();
        // The log lets go of the file before it is read back below.
        log.SetLogFile(nullptr);
        EXPECT_EQ(c.infoOnConsole, strConsole.find(strInfo) != std::string::npos) << strConsole;
        EXPECT_EQ(c.errorOnConsole, strConsole.find(strError) != std::string::npos) << strConsole;
        EXPECT_EQ(std::string::npos, strConsole.find("below the level"));
        std::ifstream in(path);
        const std::string strFile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(c.file, strFile.find(strInfo) != std::string::npos);
        EXPECT_EQ(c.file, strFile.find(strError) != std::string::npos);
        EXPECT_EQ(std::string::npos, strFile.find("below the level"));
    }
    log.SetConsoleLevel(nOldConsole);
    log.SetLevel(nOldLevel);
    unlink(path);
}

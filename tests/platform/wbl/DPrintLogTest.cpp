#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wbl/log/DPrintLog.h"

using wbl::DPrintLog;

namespace {
class LogCapture {
public:
    LogCapture()
    {
        DPrintLog::instance().SetHook([this](int, const std::string& line) { m_lines.push_back(line); });
        m_oldLevel = DPrintLog::instance().GetLevel();
    }
    ~LogCapture()
    {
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
    EXPECT_NE(std::string::npos, capture.m_lines[0].find("TestBody: shown"));
}

TEST(DPrintLog, TagIsWrittenOnce)
{
    LogCapture capture;
    DPrintLog& log = DPrintLog::instance();
    log.LogTagged("f.cpp", 1, "f", "M", 4, "[WSDK]", "login param error");
    log.LogTagged("f.cpp", 1, "f", "M", 4, "[WSDK]", "[WSDK] login error, already logined");
    ASSERT_EQ(2u, capture.m_lines.size());
    EXPECT_NE(std::string::npos, capture.m_lines[0].find("f: [WSDK] login param error"));
    EXPECT_NE(std::string::npos, capture.m_lines[1].find("f: [WSDK] login error, already logined"));
    EXPECT_EQ(std::string::npos, capture.m_lines[1].find("[WSDK] [WSDK]"));
}

TEST(DPrintLog, FunctionNameComesOutOfASignature)
{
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

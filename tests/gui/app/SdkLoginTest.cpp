// The log-in's progress reports as the shell reads them: which are logged, and
// which end the log-in as failed.
#include <QSignalSpy>

#include <mutex>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "gui/app/QSdkLogin.h"
#include "wbl/log/DPrintLog.h"

using namespace GXM;

namespace {

// The logger's lines while it lives.
class LogLines {
public:
    LogLines() : m_nOldLevel(wbl::DPrintLog::instance().GetLevel())
    {
        wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_INFO);
        wbl::DPrintLog::instance().SetHook([this](int, const std::string& strLine) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(strLine);
        });
    }
    ~LogLines()
    {
        wbl::DPrintLog::instance().SetHook(nullptr);
        wbl::DPrintLog::instance().SetLevel(m_nOldLevel);
    }
    int Count(const std::string& strText)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const std::string& line : m_lines)
            n += line.find(strText) != std::string::npos;
        return n;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    int m_nOldLevel;
};

// Every report but the log-in's end is logged with its step state; a failure (-1) ends the
// log-in while it is at the log-in, at the device information or timed out, not once it is done.
TEST(SdkLogin, ReportsAreLoggedAndAFailureCountsUntilTheLogInIsDone)
{
    apptest::ProgramDir dir;
    const struct {
        const char* pszText;
        int nResult;
        int nStep;
        int nLogged;
        int nFailed;
    } cases[] = {
        {"Client Init OK", 0, 0, 0, 0},    {"Client Init OK", -1, -1, 0, 0}, {"Login Failed", -1, -1, 1, 1},
        {"Init DeviceInfo", -1, -2, 1, 1}, {"Time out", -1, -3, 1, 1},       {"Group Failed", -1, 0, 1, 0},
        {"Login OK", 0, -1, 1, 0},         {"Login OK", 1, -2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszText) + ", result " + std::to_string(c.nResult) + ", step " +
                     std::to_string(c.nStep));
        QSdkLogin login(nullptr);
        QSignalSpy failed(&login, &QSdkLogin::sgnFailed);
        LogLines log;
        login.OnStatus(40, QString::fromLatin1(c.pszText), c.nResult, c.nStep);
        const std::string strLine = "LoginStep(" + std::to_string(c.nStep) + "), nPercent(40), szStatus(" +
                                    c.pszText + "), nResult(" + std::to_string(c.nResult) + ")";
        EXPECT_EQ(c.nLogged, log.Count("QKVAClientApp::OnInitStatus: " + strLine));
        EXPECT_EQ(0, log.Count("QKVAClientApp::OnInitStatus") - c.nLogged) << "no other report line";
        EXPECT_EQ(c.nFailed, failed.count());
    }
}

}  // namespace

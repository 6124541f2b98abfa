#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/GeneralRightMsg.h"
#include "TaskFixture.h"
#include "client/components/COprLogHandle.h"

using namespace GXM;
using namespace RWSdk;
using namespace rwsdktest;

namespace {

class Log : public IOprLogListener {
public:
    explicit Log(const std::string& name) : m_name(name) {}
    int OnUploadOprLogResult(int sequence, int result, int value) override
    {
        return m_lines->Add(m_name + " " + std::to_string(sequence) + " " + std::to_string(result) + " " +
                            std::to_string(value));
    }
    std::string m_name;
    tasktest::Grid* m_lines = nullptr;
};

class OprLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        m_log = m_holder.CreateOprLogHandleInstance();
        ASSERT_EQ(m_log, m_holder.CreateOprLogHandleInstance());
        ASSERT_EQ(0, m_log->Init(m_env.m_entity.get()));
        m_all.m_lines = m_seven.m_lines = &m_lines;
    }
    FacadeEnv m_env;
    COprLogHandleInstance m_holder;
    IOprLogHandleComponent* m_log = nullptr;
    tasktest::Grid m_lines;
    Log m_all{"all"};
    Log m_seven{"seven"};
};

bool HasLogLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST_F(OprLogTest, UploadsReachTheServerAndAnswersTheListenersThatAsked)
{
    ASSERT_EQ(0, m_log->AddListener(&m_all, -1));
    ASSERT_EQ(0, m_log->AddListener(&m_seven, 3));
    ASSERT_EQ(0, m_log->AddListener(&m_seven, 7)) << "the last value counts";
    int withSeven = m_log->UploadOprLog(1, 1700000000123LL, "DEV1$1$0$1", "opened video", 7);
    ASSERT_GE(withSeven, 0);
    Received r = m_env.Module(RWSDK_MDL_CMS)->WaitSeq(withSeven);
    auto* sent = dynamic_cast<SaveOptLogMsg*>(r.Payload());
    ASSERT_NE(nullptr, sent);
    EXPECT_EQ(1, sent->m_nType);
    EXPECT_STREQ("DEV1$1$0$1", sent->m_szChannelId);
    EXPECT_EQ(1700000000123LL, sent->m_nTime);
    EXPECT_STREQ("opened video", sent->m_szMessage);
    std::string s = std::to_string(withSeven);
    ASSERT_TRUE(m_lines.WaitUntil([&](const std::vector<std::string>& l) { return l.size() >= 2; }));
    EXPECT_EQ((std::vector<std::string>{"all " + s + " 0 -1", "seven " + s + " 0 7"}), m_lines.Take());

    m_env.Module(RWSDK_MDL_CMS)->m_answer = 12;
    int withAll = m_log->UploadOprLog(11, 0, "", "", -1);
    ASSERT_GE(withAll, 0);
    ASSERT_TRUE(m_lines.WaitUntil([&](const std::vector<std::string>& l) { return !l.empty(); }));
    EXPECT_EQ((std::vector<std::string>{"all " + std::to_string(withAll) + " -7006 -1"}), m_lines.Take())
        << "value 7 does not hear uploads made with -1";
}

TEST_F(OprLogTest, RefusedUploads)
{
    struct Case {
        const char* what;
        int type;
        const char* camera;
        const char* desc;
        int result;
    };
    const Case cases[] = {
        {"type 12", 12, "c", "d", -7004},
        {"type 0", 0, "c", "d", -7004},
        {"no camera", 1, nullptr, "d", -7001},
        {"no description", 1, "c", nullptr, -7001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, m_log->UploadOprLog(c.type, 0, c.camera, c.desc, -1)) << c.what;
    m_log->SetEnable(0);
    EXPECT_EQ(-7700, m_log->UploadOprLog(12, 0, nullptr, nullptr, -1)) << "before any argument";
    m_log->SetEnable(1);
    m_env.SetLoggedIn(false);
    ASSERT_EQ(0, m_log->AddListener(&m_all, -1));
    EXPECT_EQ(-1, m_log->UploadOprLog(1, 0, "c", "d", -1)) << "the facade's refusal";
    EXPECT_EQ(-7001, m_log->AddListener(nullptr, 1));
    EXPECT_EQ(-7001, m_log->DeleteListener(nullptr));
    EXPECT_EQ(0, m_log->DeleteListener(&m_seven)) << "not registered";
}

TEST_F(OprLogTest, TypeTable)
{
    int count = 0;
    ASSERT_EQ(0, m_log->GetOprTypeCount(&count));
    EXPECT_EQ(11, count);
    int types[20] = {};
    ASSERT_EQ(0, m_log->LockOprType());
    EXPECT_EQ(5, m_log->GetOprTypeInfo(types, 5));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 0}), std::vector<int>(types, types + 6));
    EXPECT_EQ(11, m_log->GetOprTypeInfo(types, 20));
    EXPECT_EQ(11, types[10]);
    ASSERT_EQ(0, m_log->UnlockOprType());
    EXPECT_EQ(-7001, m_log->GetOprTypeInfo(nullptr, 3));
    EXPECT_EQ(-7001, m_log->GetOprTypeCount(nullptr));
    EXPECT_EQ(-7001, m_log->Init(nullptr));
}

TEST_F(OprLogTest, AnswersAfterTheListenerWentReachNobody)
{
    ASSERT_EQ(0, m_log->AddListener(&m_seven, 7));
    ASSERT_EQ(0, m_log->AddListener(&m_all, -1));
    // The first answer waits until the listener is gone, however fast the
    // module is.
    std::promise<void> gone;
    std::shared_future<void> goneSeen = gone.get_future().share();
    std::atomic<int> requests{0};
    m_env.Module(RWSDK_MDL_CMS)->m_onRequest = [&, goneSeen](RWSdk::RWSDKMessage*) {
        if (requests++ == 0)
            goneSeen.wait();
        return false;
    };
    struct Open {
        std::promise<void>& gate;
        ~Open() { gate.set_value(); }
    };
    {
        Open open{gone};
        int seq = m_log->UploadOprLog(2, 0, "c", "d", 7);
        ASSERT_GE(seq, 0);
        ASSERT_EQ(0, m_log->DeleteListener(&m_seven));
    }
    // An upload after it shows that the first answer was handled.
    int next = m_log->UploadOprLog(2, 0, "c", "d", -1);
    ASSERT_TRUE(m_lines.WaitUntil([&](const std::vector<std::string>& l) {
        return HasLogLine(l, "all " + std::to_string(next) + " 0 -1");
    }));
    EXPECT_EQ((std::vector<std::string>{"all " + std::to_string(next) + " 0 -1"}), m_lines.Take())
        << "the pending entry of value 7 went with its listener";
    ASSERT_EQ(0, m_log->DetachComponent());
    EXPECT_EQ(-1, m_log->UploadOprLog(2, 0, "c", "d", -1));
}

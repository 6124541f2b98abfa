#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/PcsCloseMsg.h"
#include "TaskFixture.h"
#include "client/components/CANPRMonitor.h"

using namespace GXM;
using namespace RWSdk;
using namespace rwsdktest;

namespace {

class Viewer : public IANPRMonitorListener {
public:
    explicit Viewer(tasktest::Grid& lines, const std::string& name = "v") : m_lines(lines), m_name(name) {}
    int OnGetANPRMonitorResult(int result, long seq, long filter) override
    {
        return Add("start " + std::to_string(result) + " " + std::to_string(seq) + " " +
                   std::to_string(filter));
    }
    int OnCloseANPRMonitorResult(int result, long seq, long) override
    {
        return Add("stop " + std::to_string(result) + " " + std::to_string(seq));
    }
    int OnANPRMonitorRtpState(int result, long seq, long) override
    {
        return Add("rtp " + std::to_string(result) + " " + std::to_string(seq));
    }
    int OnPushANPRData(int seq, const char* node, ICCarPicInfo* record) override
    {
        std::string plate = record->GetCarInfo()->Plate();
        int index = record->GetIndex();
        record->Release();
        return Add("car " + std::to_string(seq) + " " + node + " " + plate + " #" + std::to_string(index));
    }
    int OnPCSClose(int result) override { return Add("pcsclose " + std::to_string(result)); }
    int OnPCSLogin(int result) override { return Add("pcslogin " + std::to_string(result)); }
    int OnGetEmapIpAddress(const char* address, int port) override
    {
        return Add("emap " + std::string(address) + ":" + std::to_string(port));
    }
    int Add(const std::string& line) { return m_lines.Add(m_name + " " + line); }
    tasktest::Grid& m_lines;
    std::string m_name;
};

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class AnprTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        m_env.Module(RWSDK_MDL_CMS)->m_onRequest = [](RWSDKMessage* msg) {
            if (auto* c = dynamic_cast<GetConfigInfoMsg*>(msg->GetPayload())) {
                strcpy(c->m_szAddr, "10.1.1.9");
                c->m_nPort = 8080;
            }
            return false;
        };
        m_pcs = m_env.Module(RWSDK_MDL_PCS);
        m_pcs->m_onRequest = [this](RWSDKMessage* msg) {
            if (auto* s = dynamic_cast<StartPicMonitorMsg*>(msg->GetPayload())) {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_callback = s->m_pPicCallback;
                m_user = s->m_pUserData;
            }
            return false;
        };
        m_anpr = static_cast<CANPRMonitorOperation*>(m_holder.CreateANPRMonitorInstance());
        ASSERT_EQ(0, m_anpr->AddListener(&m_viewer, -1));
        ASSERT_EQ(0, m_anpr->Init(m_env.m_entity.get()));
        ASSERT_TRUE(m_lines.WaitUntil(
            [](const std::vector<std::string>& l) { return Has(l, "v emap 10.1.1.9:8080"); }));
        m_lines.Take();
    }
    void TearDown() override { m_anpr->Stop(); }

    // Plays the PCS server: one vehicle with one picture, on the media thread's behalf.
    void SendVehicle(int seq, const char* plate)
    {
        std::vector<unsigned char> header(CAR_INFO_SIZE, 0);
        strncpy(reinterpret_cast<char*>(header.data()), plate, 16);
        header[340] = 1;
        std::string picture(3000, 'j');
        fPicDataCallBack cb;
        void* user;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            cb = m_callback;
            user = m_user;
        }
        ASSERT_NE(nullptr, cb);
        cb(seq, "node-9", header.data(), CAR_INFO_SIZE, user, BAY_PICDATA_HEAD);
        cb(seq, "node-9", reinterpret_cast<const unsigned char*>(picture.data()), 1400, user,
           BAY_PICDATA_RECIVE);
        cb(seq, "node-9", reinterpret_cast<const unsigned char*>(picture.data()) + 1400, 1600, user,
           BAY_PICDATA_OVER);
    }
    int Start()
    {
        int seq = m_anpr->StartPicMonitor("BAY$1$0$1", "Gate 3");
        EXPECT_GT(seq, 0);
        std::string expected = "v start 0 " + std::to_string(seq) + " -1";
        EXPECT_TRUE(m_lines.WaitUntil([&](const std::vector<std::string>& l) { return Has(l, expected); }));
        m_lines.Take();
        return seq;
    }

    FacadeEnv m_env;
    StandInModule* m_pcs = nullptr;
    CANPRMonitorInstance m_holder;
    CANPRMonitorOperation* m_anpr = nullptr;
    tasktest::Grid m_lines;
    Viewer m_viewer{m_lines};
    std::mutex m_mutex;
    fPicDataCallBack m_callback = nullptr;
    void* m_user = nullptr;
};

}  // namespace

TEST_F(AnprTest, VehiclesArriveNumberedAndGoBackToThePool)
{
    Viewer other(m_lines, "w");
    ASSERT_EQ(0, m_anpr->AddListener(&other, -1));
    int seq = Start();
    for (int i = 0; i < 101; ++i)
        SendVehicle(seq, ("P" + std::to_string(i)).c_str());
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return l.size() >= 202; }));
    std::vector<std::string> lines = m_lines.Take();
    std::string s = std::to_string(seq);
    EXPECT_TRUE(Has(lines, "v car " + s + " node-9 P0 #0"));
    EXPECT_TRUE(Has(lines, "w car " + s + " node-9 P0 #0")) << "every listener gets the same record";
    EXPECT_TRUE(Has(lines, "v car " + s + " node-9 P99 #99"));
    EXPECT_TRUE(Has(lines, "v car " + s + " node-9 P100 #0")) << "the 101st is number 0 again";
    for (int i = 0; i < 3000 && m_anpr->Worker()->FreeRecords() < 1; ++i)
        usleep(10000);
    EXPECT_GE(m_anpr->Worker()->FreeRecords(), 1u) << "released by both listeners, back in the pool";
    char address[100] = {};
    int port = 0;
    ASSERT_EQ(0, m_anpr->GetEmapAddress(address, &port));
    EXPECT_STREQ("10.1.1.9", address);
    EXPECT_EQ(8080, port);
}

TEST_F(AnprTest, PausedRefreshHoldsBackEveryVehicleUntilTheNextStart)
{
    int seq = Start();
    ASSERT_EQ(0, m_anpr->SetRefreshPaused(true));
    SendVehicle(seq, "HELD");
    int second = Start();
    SendVehicle(second, "SHOWN");
    // The vehicle after the new start is shown. Whether the held one went
    // before or after the start on the worker's queue is not fixed, so it
    // may be shown too, but never under the new start's sequence.
    const std::string shown = "v car " + std::to_string(second) + " node-9 SHOWN #";
    ASSERT_TRUE(m_lines.WaitUntil([&](const std::vector<std::string>& l) {
        return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return x.rfind(shown, 0) == 0; });
    }));
    for (const std::string& line : m_lines.Take())
        EXPECT_EQ(std::string::npos, line.find(" " + std::to_string(second) + " node-9 HELD")) << line;
}

TEST_F(AnprTest, StartAndStopResults)
{
    EXPECT_EQ(-2, m_anpr->StartPicMonitor("", "x"));
    EXPECT_EQ(-2, m_anpr->StartPicMonitor(nullptr, "x"));
    EXPECT_EQ(-2, m_anpr->StopPicMonitor(-1));
    int nameless = m_anpr->StartPicMonitor("BAY$1$0$2", nullptr);
    EXPECT_EQ(-3, nameless);

    m_pcs->m_answer = 9;
    int failed = m_anpr->StartPicMonitor("BAY$1$0$3", "x");
    ASSERT_GT(failed, 0);
    std::string f = std::to_string(failed);
    ASSERT_TRUE(m_lines.WaitUntil(
        [&](const std::vector<std::string>& l) { return Has(l, "v start 9 " + f + " -1"); }));
    EXPECT_TRUE(m_anpr->Worker()->HasParser(failed));
    m_pcs->m_answer = 0;
    ASSERT_GE(m_anpr->StopPicMonitor(failed), 0);
    for (int i = 0; i < 3000 && m_anpr->Worker()->HasParser(failed); ++i)
        usleep(10000);
    EXPECT_FALSE(m_anpr->Worker()->HasParser(failed)) << "a stop result removes the parser";
    int ok = Start();
    ASSERT_GE(m_anpr->StopPicMonitor(ok), 0);
    std::string o = std::to_string(ok);
    ASSERT_TRUE(
        m_lines.WaitUntil([&](const std::vector<std::string>& l) { return Has(l, "v stop 0 " + o); }));
    EXPECT_FALSE(Has(m_lines.Peek(), "v stop 0 " + f)) << "the failed start left no connect record";

    m_env.SetLoggedIn(false);
    EXPECT_EQ(-1, m_anpr->StartPicMonitor("BAY$1$0$4", "x")) << "PCS not logged in";
}

TEST_F(AnprTest, OnlyListenersRegisteredWithMinusOneAreCalled)
{
    Viewer filtered(m_lines, "f");
    ASSERT_EQ(0, m_anpr->AddListener(&filtered, 3));
    ASSERT_EQ(0, m_anpr->AddListener(&filtered, -1)) << "keeps the first filter";
    int seq = Start();
    SendVehicle(seq, "ONE");
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return !l.empty(); }));
    EXPECT_EQ((std::vector<std::string>{"v car " + std::to_string(seq) + " node-9 ONE #0"}), m_lines.Take());
    EXPECT_EQ(-1, m_anpr->DelListener(nullptr, -1));
    EXPECT_EQ(0, m_anpr->DelListener(&filtered, -1));
}

TEST_F(AnprTest, APcsCloseForgetsTheMonitorsStarted)
{
    int seq = Start();
    auto* close = new RWSDKMessage(RWSDK_CMD_PCS_CLOSE);
    close->GetPayload()->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    m_env.m_entity->GetCallbackQueue()->PushMsg(close);
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return Has(l, "v pcsclose 0"); }));
    ASSERT_GE(m_anpr->StopPicMonitor(seq), 0);
    int next = Start();
    ASSERT_GE(m_anpr->StopPicMonitor(next), 0);
    std::string n = std::to_string(next);
    ASSERT_TRUE(
        m_lines.WaitUntil([&](const std::vector<std::string>& l) { return Has(l, "v stop 0 " + n); }));
    EXPECT_FALSE(Has(m_lines.Peek(), "v stop 0 " + std::to_string(seq)));
}

// The SDK's close notice of a picture stream carries result 0 and the stream's session, the
// start's sequence: listeners hear it under that monitor's number, and after a PCS close
// a late notice of a monitor started before it reaches none of them.
TEST_F(AnprTest, AStreamsCloseNoticeNamesItsOwnMonitor)
{
    const auto closed = [this](int session) {
        auto* notice = new RWSDKMessage(RWSDK_CMD_PIC_RTP_CLOSE);
        auto* payload = dynamic_cast<PicRtpCloseMsg*>(notice->GetPayload());
        ASSERT_NE(nullptr, payload);
        payload->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        payload->m_nSessionId = session;
        m_env.m_entity->GetCallbackQueue()->PushMsg(notice);
    };
    const int seq = Start();
    closed(seq);
    const std::string first = "v rtp 0 " + std::to_string(seq);
    ASSERT_TRUE(m_lines.WaitUntil([&](const std::vector<std::string>& l) { return Has(l, first); }));
    m_lines.Take();
    auto* close = new RWSDKMessage(RWSDK_CMD_PCS_CLOSE);
    close->GetPayload()->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    m_env.m_entity->GetCallbackQueue()->PushMsg(close);
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return Has(l, "v pcsclose 0"); }));
    const int next = Start();
    closed(seq);
    closed(next);
    const std::string second = "v rtp 0 " + std::to_string(next);
    ASSERT_TRUE(m_lines.WaitUntil([&](const std::vector<std::string>& l) { return Has(l, second); }));
    EXPECT_FALSE(Has(m_lines.Peek(), first)) << "the monitor of before the PCS close";
}

TEST(AnprComponent, NothingWorksBeforeInit)
{
    CANPRMonitorInstance holder;
    IANPRMonitorComponent* anpr = holder.CreateANPRMonitorInstance();
    EXPECT_EQ(anpr, holder.CreateANPRMonitorInstance());
    EXPECT_EQ(-1, anpr->StartPicMonitor("BAY$1$0$1", "x"));
    EXPECT_EQ(-1, anpr->StopPicMonitor(1));
    EXPECT_EQ(-1, anpr->Init(nullptr));
}

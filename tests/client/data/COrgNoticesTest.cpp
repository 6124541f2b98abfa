#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/data/DeviceInfo/COrgNotices.h"

using namespace GXM;

namespace {

struct NoticeRecorder : IDeviceInfoListener, IInitCallback {
    int OnStatusChange(const std::string&, int, int) override { return 0; }
    int OnGroupChange(int kind, const std::string& code) override
    {
        calls.push_back("group " + std::to_string(kind) + " " + code);
        return 0;
    }
    int OnGrantChange() override
    {
        calls.push_back("grant");
        return 0;
    }
    int OnDeviceChange(int change, const std::string& dep, const std::string& dev, const std::string& name,
                       const std::string& channels) override
    {
        calls.push_back("device " + std::to_string(change) + " " + dep + " " + dev + " " + name + " [" +
                        channels + "]");
        return 0;
    }
    int OnDeviceDeleteBatch(const std::string& names) override
    {
        calls.push_back("batch " + names);
        return 0;
    }
    int OnInitCallback(int type, int ret) override
    {
        calls.push_back("init " + std::to_string(type) + " " + std::to_string(ret));
        return 0;
    }
    std::vector<std::string> calls;
};

// 601: group 3 index 1; 701: group 8 index 1; 1: group 1 index 1.
const char* kNoticeOrg = R"(<Organization><Devices>
  <Device id="d1" name="one" type="65537" status="1"><UnitNodes type="1"><Channel id="d1$1$0$0" channelType="1"/>
    <Channel id="d1$1$0$1" channelType="2"/></UnitNodes><UnitNodes type="3"><Channel id="d1$3$0$0"/></UnitNodes></Device>
  <Device id="d2" name="two" type="65537"><UnitNodes type="1"><Channel id="d2$1$0$0" channelType="1"/></UnitNodes></Device>
  <Device id="ah" type="196609" status="1"/><Device id="door" type="524289" status="1"/>
</Devices></Organization>)";

class Notices : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string text = kNoticeOrg;
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
        status.AddListener(&recorder);
        notices.SetInitCallback(&recorder);
        notices.SetParserSource([this] { return &parser; });
        notices.SetQueries(
            [this](const std::string& id) {
                queried.push_back("zones " + id);
                return 0;
            },
            [this](const std::string& id) {
                queried.push_back("doors " + id);
                return 0;
            });
    }
    DGP::DGroupParser parser;
    CDeviceStatusCache cache;
    CDeviceStatus status{cache};
    COrgNotices notices{cache, status};
    NoticeRecorder recorder;
    std::vector<std::string> queried;
};

}  // namespace

TEST_F(Notices, DeletionsCarryWhatWasCollectedBeforehand)
{
    OrgChangeNotice n;
    n.m_nChangeKind = 3;
    n.m_strText = "d1$001,nodollar,d2$001";
    EXPECT_EQ(-7001, COrgNotices::CollectDeletedDevices(nullptr, n));
    ASSERT_EQ(0, COrgNotices::CollectDeletedDevices(&parser, n));
    EXPECT_EQ("one,two", n.m_strDeviceNames);
    EXPECT_EQ("d1$1$0$0,d1$1$0$1,d1$3$0$0,d2$1$0$0", n.m_strChannelIds);
    notices.OnOrgChange(n);
    EXPECT_EQ((std::vector<std::string>{"device 1 001 d1 one [d1$1$0$0,d1$1$0$1,d1$3$0$0]",
                                        "device 1 001 d2 two [d2$1$0$0]", "batch one,two"}),
              recorder.calls);
}

TEST_F(Notices, DepartmentsRightsAndChangedDevices)
{
    OrgChangeNotice deps;
    deps.m_nChangeKind = 5;
    deps.m_strText = "001001,001002";
    notices.OnOrgChange(deps);
    deps.m_bFlag = true;
    deps.m_strText = "001003";
    notices.OnOrgChange(deps);
    OrgChangeNotice rights;
    rights.m_nChangeKind = 8;
    rights.m_strText = "a,b,c";
    notices.OnOrgChange(rights);
    EXPECT_EQ((std::vector<std::string>{"group 2 001001", "group 2 001002", "group 3 001003", "grant"}),
              recorder.calls);

    notices.OnGetGroupXmlResult(0, 1);
    OrgChangeNotice changed;
    changed.m_nChangeKind = 2;
    changed.m_strText = "ah$001$x,door$002";
    notices.OnOrgChange(changed);
    EXPECT_EQ((std::vector<std::string>{"zones ah", "doors door"}), queried);
    EXPECT_EQ("device 2 002 door  []", recorder.calls.back());
}

TEST_F(Notices, DevicesOnlineBeforeTheLoadWaitForIt)
{
    EXPECT_EQ(-1, notices.OnDeviceOnlined("door"));
    EXPECT_EQ(-1, notices.OnDeviceOnlined("ah"));
    EXPECT_TRUE(queried.empty());
    notices.OnGetGroupXmlResult(0, 1);
    EXPECT_EQ((std::vector<std::string>{"zones ah", "doors door"}), queried) << "in the order of their ids";
    EXPECT_EQ((std::vector<std::string>{"group 4 ", "init 2 0"}), recorder.calls);
    EXPECT_EQ(-1, notices.OnDeviceOnlined("unknown"));
    EXPECT_EQ(-1, notices.OnDeviceOnlined(""));

    recorder.calls.clear();
    notices.OnGetGroupXmlResult(9, 1);
    EXPECT_EQ((std::vector<std::string>{"init 2 1"}), recorder.calls);
}

TEST_F(Notices, AnAnswerWithoutParserStillCompletesTheStep)
{
    notices.SetParserSource([] { return nullptr; });
    notices.OnDeviceOnlined("ah");
    notices.OnGetGroupXmlResult(0, 1);
    EXPECT_TRUE(notices.IsOrgLoaded());
    EXPECT_EQ((std::vector<std::string>{"init 2 0"}), recorder.calls);
    EXPECT_EQ(1u, cache.PendingOnlineCount());
}

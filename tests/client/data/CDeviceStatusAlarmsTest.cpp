/*
 * Feeds alarm, arming, door and linked-resource notices to CDeviceStatus on the test thread and
 * checks two outcomes: the state bits left in the shared cache and the calls made to a listener.
 * The fixture parses an organisation with one alarm host and two zones, which lets a host-wide
 * notice reach its zones. Results are read as soon as OnStatusNotify returns, without waiting for
 * another thread. For zones, bit 0x02 stands for armed, 0x04 for disarmed, 0x08 for bypassed and
 * 0x10 for an active alarm.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "client/data/DeviceInfo/CDeviceStatus.h"

using namespace GXM;

namespace {

struct AlarmRecorder : IDeviceInfoListener {
    int OnStatusChange(const std::string& id, int kind, int status) override
    {
        calls.push_back(id + " " + std::to_string(kind) + " " + std::to_string(status));
        return 0;
    }
    int OnGroupChange(int, const std::string&) override { return 0; }
    int OnGrantChange() override { return 0; }
    // A null source means that the whole table changed and is written down as (all).
    int OnLinkResourceChange(const std::string* source) override
    {
        calls.push_back("link " + (source ? *source : std::string("(all)")));
        return 0;
    }
    std::vector<std::string> calls;
};

// 601: group 3 index 1.
const char* kAlarmOrg =
    R"(<Organization><Devices><Device id="AH" type="196609" status="1"><UnitNodes type="3">
  <Channel id="AH$3$0$0"/><Channel id="AH$3$0$1"/></UnitNodes></Device></Devices></Organization>)";

class Alarms : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string text = kAlarmOrg;
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
        status.SetGroupParser(&parser);
        status.AddListener(&recorder);
    }
    int Bits(const std::string& id)
    {
        // The preset survives a failed look-up, so -1 means no record and 0 a record without bits.
        int state = -1;
        cache.GetChannelState(id, state);
        return state;
    }
    StatusNotice Alarm(const std::string& id, int type, int begins)
    {
        StatusNotice n;
        n.m_nType = 459;
        n.m_nKind = 2;
        n.m_strId = id;
        n.m_nAlarmType = type;
        n.m_nAlarmState = begins;
        return n;
    }
    StatusNotice Host(int scope, const std::string& id, int reportType, int mode)
    {
        StatusNotice n;
        n.m_nType = 564;
        n.m_nScope = scope;
        n.m_strId = id;
        n.m_nReportType = reportType;
        n.m_nMode = mode;
        return n;
    }
    DGP::DGroupParser parser;
    CDeviceStatusCache cache;
    CDeviceStatus status{cache};
    AlarmRecorder recorder;
};

}  // namespace

TEST_F(Alarms, AlarmReports)
{
    // Type 52 leaves no record even as a begin, unlike 53 and 60 below.
    status.OnStatusNotify(Alarm("c", 52, 1));
    EXPECT_EQ(-1, Bits("c"));
    status.OnStatusNotify(Alarm("c", 53, 0));
    EXPECT_TRUE(recorder.calls.empty()) << "an end that never began";
    status.OnStatusNotify(Alarm("c", 53, 1));
    // Both alarms share bit 0x10, so the second begin changes nothing visible and tells nobody.
    // The bit falls, with a second call, when the last of them ends.
    status.OnStatusNotify(Alarm("c", 60, 1));
    status.OnStatusNotify(Alarm("c", 53, 0));
    EXPECT_EQ(0x10, Bits("c")) << "60 is still active";
    status.OnStatusNotify(Alarm("c", 60, 0));
    EXPECT_EQ(0, Bits("c"));
    EXPECT_EQ((std::vector<std::string>{"c 2 16", "c 2 0"}), recorder.calls);
}

TEST_F(Alarms, AlarmHostArmingAndZones)
{
    cache.SetChannelActivity("AH$3$0$1", {0x08, 0, 0, 0});
    status.OnStatusNotify(Host(1, "AH", 0, 1));
    int state = 0;
    ASSERT_TRUE(cache.GetDeviceState("AH", state));
    EXPECT_EQ(8, state);
    EXPECT_EQ(0x02, Bits("AH$3$0$0"));
    EXPECT_EQ(0x08, Bits("AH$3$0$1")) << "a bypassed zone stays bypassed";
    status.OnStatusNotify(Host(1, "AH", 0, 2));
    EXPECT_EQ(0x04, Bits("AH$3$0$0"));

    status.OnStatusNotify(Host(2, "AH$3$0$0", 2, 1));
    EXPECT_EQ(0x08, Bits("AH$3$0$0"));
    // Once the bypass is lifted the zone needs its arming bit again, and takes it from the host's
    // state, left at 16 by mode 2 above.
    status.OnStatusNotify(Host(2, "AH$3$0$0", 2, 2));
    EXPECT_EQ(0x04, Bits("AH$3$0$0")) << "the host is disarmed (16)";
    status.OnStatusNotify(Host(2, "nodollar", 1, 0));
    EXPECT_EQ(-1, Bits("nodollar"));
}

TEST_F(Alarms, ZoneAndDoorAnswers)
{
    StatusNotice zones;
    zones.m_nType = 556;
    zones.m_strId = "AH";
    // Armed and bypassed together give 0x08 alone. The next entry is neither, so it is disarmed,
    // 0x04, and its alarm adds 0x10: 0x14, told as 20.
    zones.m_zones.push_back({"AH$3$0$0", 0, 0, true, true});
    zones.m_zones.push_back({"AH$3$0$1", 0, 7, false, false});
    status.OnStatusNotify(zones);
    EXPECT_EQ(0x08, Bits("AH$3$0$0"));
    EXPECT_EQ(0x14, Bits("AH$3$0$1")) << "disarmed, alarm 7 active";
    int state = 0;
    ASSERT_TRUE(cache.GetDeviceState("AH", state));
    EXPECT_EQ(16, state) << "the last entry's arming";
    // Entries are handled in order, the host before its zone, so the host is told 8 and then 16.
    EXPECT_EQ((std::vector<std::string>{"AH 1 8", "AH$3$0$0 2 8", "AH 1 16", "AH$3$0$1 2 20"}),
              recorder.calls);

    StatusNotice failed = zones;
    failed.m_nResult = 3;
    failed.m_zones[0].m_bArmed = false;
    status.OnStatusNotify(failed);
    EXPECT_EQ(0x08, Bits("AH$3$0$0"));

    StatusNotice door;
    door.m_nType = 565;
    door.m_strId = "D$7$0$0";
    // States 3 and 1 are tried before a record exists: 3 must not create one, 1 does, with 0x02.
    door.m_nDoorState = 3;
    status.OnStatusNotify(door);
    EXPECT_EQ(-1, Bits("D$7$0$0")) << "another state creates no record";
    door.m_nDoorState = 1;
    status.OnStatusNotify(door);
    EXPECT_EQ(0x02, Bits("D$7$0$0"));

    StatusNotice doors;
    doors.m_nType = 557;
    doors.m_doors.push_back({"D$7$0$0", 0});
    status.OnStatusNotify(doors);
    EXPECT_EQ(0x04, Bits("D$7$0$0"));
}

TEST_F(Alarms, PowerDeviceOfflineDropsItsAlarms)
{
    status.OnStatusNotify(Alarm("P$3$0$0", 53, 1));
    // P is a prefix of PX: a match without the dollar sign would drop both alarms.
    status.OnStatusNotify(Alarm("PX$3$0$0", 53, 1));
    StatusNotice offline;
    offline.m_nType = 563;
    offline.m_strId = "P";
    offline.m_nStatus = 2;
    status.OnStatusNotify(offline);
    EXPECT_EQ(-1, Bits("P$3$0$0"));
    EXPECT_EQ(0x10, Bits("PX$3$0$0")) << "another device's alarm stays";
    recorder.calls.clear();
    // The alarm was forgotten together with the cache record, so its late end is treated like one
    // that never began.
    status.OnStatusNotify(Alarm("P$3$0$0", 53, 0));
    EXPECT_TRUE(recorder.calls.empty()) << "the end finds nothing to remove";

    std::vector<std::string> onlined;
    status.SetOnDeviceOnlined([&](const std::string& id) { onlined.push_back(id); });
    offline.m_nStatus = 1;
    status.OnStatusNotify(offline);
    EXPECT_EQ((std::vector<std::string>{"P"}), onlined);
}

TEST_F(Alarms, LinkedResources)
{
    StatusNotice answer;
    answer.m_nType = 567;
    answer.m_strText =
        R"(<ResourceBandInfo><Device id="s1" type="1"><link id="r1" type="1"/><link id="r2" type="1"/></Device><Device id="s2"><link id="r3"/></Device></ResourceBandInfo>)";
    status.OnStatusNotify(answer);
    std::list<std::string> links;
    ASSERT_EQ(0, status.GetLinkResource("s1", links));
    EXPECT_EQ((std::list<std::string>{"r1", "r2"}), links);
    EXPECT_EQ("link (all)", recorder.calls.back());

    StatusNotice notice;
    notice.m_nType = 568;
    // Kind 3 removes the comma-separated sources, and listeners hear of them one by one with the
    // id.
    notice.m_nChangeKind = 3;
    notice.m_strText = "s1,s2";
    recorder.calls.clear();
    status.OnStatusNotify(notice);
    EXPECT_EQ((std::vector<std::string>{"link s1", "link s2"}), recorder.calls);
    EXPECT_EQ(-7001, status.GetLinkResource("s1", links));
    EXPECT_EQ(-7001, status.GetLinkResource(nullptr, links));

    // s2 was removed above, so this change has to add it anew.
    StatusNotice change;
    change.m_nType = 569;
    change.m_strText = R"(<ResourceBandInfo><Device id="s2"><link id="r9"/></Device></ResourceBandInfo>)";
    status.OnStatusNotify(change);
    ASSERT_EQ(0, status.GetLinkResource("s2", links));
    EXPECT_EQ((std::list<std::string>{"r9"}), links);

    // A full answer replaces the table, so one without text leaves no links behind.
    StatusNotice empty;
    empty.m_nType = 567;
    status.OnStatusNotify(empty);
    EXPECT_EQ(-7001, status.GetLinkResource("s2", links));
}

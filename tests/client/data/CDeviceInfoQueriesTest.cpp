/*
 * Checks that look-ups of rights, states, records and tree positions combine a parsed organisation
 * with a cache of live states. The fixture loads one XML organisation into a group parser and
 * gives its address to a CDeviceInfoQueries built on a CDeviceStatusCache, so a test writes to the
 * cache directly and reads back through the queries. Names and records come from the parser, while
 * channel states come from the cache and outlast the parser. Two further tests drive the cache
 * alone, one of them with reader threads beside a writer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "client/data/DeviceInfo/CDeviceInfoQueries.h"

using namespace GXM;

namespace {

// Camera types: "2" gives 1, "1" gives 0. Rights in base 2: 100000000 is 8.
const char* kOrg = R"(<Organization>
<Department coding="001"><Department coding="001001" name="a" chargebooth="3"/></Department>
<Department coding="002"><Department coding="002001"><Channel id="X$1$0$9"/></Department></Department>
<Devices>
  <Device id="D" name="dev" type="65537" status="1"><UnitNodes type="1" channelnum="4">
    <Channel id="D$1$0$0" channelType="1" name="typed" cameraType="2" rights="1000"/>
    <Channel id="D$1$0$1" channelType="1" name="plain" cameraType="1" rights="1000"/>
    <Channel id="D$1$0$2" channelType="1" name="high" rights="1000000000000000000000000000000000000000"/>
    <Channel id="D$1$0$3" channelType="2" name="bay" rights="10000000000000"/></UnitNodes>
    <UnitNodes type="1" index="1"><Channel id="D$1$1$0" channelType="1"/></UnitNodes>
    <UnitNodes type="3"><Channel id="D$3$0$0" name="zone" rights="1000000"/></UnitNodes>
    <UnitNodes type="10" index="0" dynType="5" name="env"><Channel id="D$10$0$0" channelType="1703"/></UnitNodes>
  </Device>
  <Device id="V" type="65537" status="2" rights="1"/>
</Devices></Organization>)";

class Queries : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string text = kOrg;
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
        queries.SetGroupParser(&parser);
    }
    DGP::DGroupParser parser;
    // Declared before the queries that are built on it: members are destroyed in reverse order, so
    // the cache and the parser outlive their user.
    CDeviceStatusCache cache;
    CDeviceInfoQueries queries{cache};
};

}  // namespace

TEST_F(Queries, Rights)
{
    EXPECT_TRUE(queries.IsRight("D$1$0$0", 8, 1)) << "camera type 1 with right 8";
    EXPECT_FALSE(queries.IsRight("D$1$0$1", 8, 1)) << "right 8 needs camera type 1";
    // INT32_MIN is 0x80000000, and widening it with its sign gives 0xFFFFFFFF80000000. The one bit
    // set in this channel's rights lies above bit 31, so the two overlap only through the sign
    // extension.
    EXPECT_TRUE(queries.IsRight("D$1$0$2", INT32_MIN, 1)) << "bit 31 widens to bits 32 to 63";
    EXPECT_FALSE(queries.IsRight("D$3$0$0", 0x40, 1)) << "the record kind follows the unit type asked";
    EXPECT_TRUE(queries.IsRight("D$3$0$0", 0x40, 3));
    EXPECT_FALSE(queries.IsRight("D$3$0$0", 0x40, 9));
    // V has right 1, and the same right is refused with 1 as the last argument and granted with 8,
    // so the answer does not rest on the right bits alone.
    EXPECT_FALSE(queries.IsDeviceRight("V", 1, 1));
    EXPECT_TRUE(queries.IsDeviceRight("V", 1, 8));
}

TEST_F(Queries, StatesMergeTheOrganisationAndTheCache)
{
    // Both devices get the same cached 4, so the differing answers come from the organisation:
    // status 1 lets the cached value through, status 2 overrides it.
    cache.SetDeviceState("D", 4);
    cache.SetDeviceState("V", 4);
    int status = 0;
    EXPECT_EQ(0, queries.GetDeviceState("D", status));
    EXPECT_EQ(4, status) << "online and talking";
    EXPECT_EQ(0, queries.GetDeviceState("V", status));
    EXPECT_EQ(2, status) << "offline whatever the cache says";
    // The status argument is read as well as written: coming in as 2 it gives -1 and stays, coming
    // in as 1 it is replaced by the cached 4.
    status = 2;
    EXPECT_EQ(-1, queries.GetDevTalkStatusEx("D", status));
    EXPECT_EQ(2, status);
    status = 1;
    EXPECT_EQ(0, queries.GetDevTalkStatusEx("D", status));
    EXPECT_EQ(4, status);
    int state = 0;
    EXPECT_EQ(-1, queries.GetChannelState("D$1$0$0", state));
    cache.SetChannelActivity("D$1$0$0", {0x02, 1, 0, 0});
    EXPECT_EQ(0, queries.GetChannelState("D$1$0$0", state));
    EXPECT_EQ(2, state);

    // Without a parser the device look-up fails and must not touch its output, hence the marker 7.
    queries.SetGroupParser(nullptr);
    status = 7;
    EXPECT_EQ(-1, queries.GetDeviceState("D", status));
    EXPECT_EQ(7, status);
    EXPECT_EQ(0, queries.GetChannelState("D$1$0$0", state)) << "the cache needs no organisation";
}

TEST_F(Queries, RecordsAndSearches)
{
    EXPECT_EQ(4, queries.GetTotalChannelCount("D", 1)) << "3 cameras in unit 0 and 1 in unit 1";
    EXPECT_EQ(4, queries.GetTotalChannelNum("D", 1)) << "4 stated, and the unstated -1 counted as 0";
    EncChannelInfo camera;
    EXPECT_EQ(0, queries.GetChannelInfo("D$1$0$0", camera));
    EXPECT_EQ(1, camera.m_nCameraType);
    AlarmInChannelInfo zone;
    // The type of the output record selects the overload, so a camera id asked for as an alarm
    // zone fails although the channel exists.
    EXPECT_EQ(-1, queries.GetChannelInfo("D$1$0$0", zone));
    EXPECT_EQ(0, queries.GetChannelInfo("D$3$0$0", zone));
    ChannelInfo base;
    base.m_strName = "stale";
    EXPECT_EQ(-1, queries.GetChannelBaseInfo("D$1$0$9", base));
    EXPECT_EQ("", base.m_strName) << "emptied on failure";
    std::string channelName, deviceName;
    EXPECT_EQ(0, queries.GetChannelAndDeviceName("D$1$0$1", channelName, deviceName));
    EXPECT_EQ("plain", channelName);
    EXPECT_EQ("dev", deviceName);
    EncChannelInfo bay;
    EXPECT_EQ(0, queries.GetBayChannelInfo("D$1$0$3", bay));
    EXPECT_EQ("bay", bay.m_strName);
    // Preset to -1 to show that a failed look-up still writes 0 here, unlike the device state,
    // which stays as it was.
    int cameraType = -1;
    EXPECT_EQ(-1, queries.GetCameraType("D$1$0$9", cameraType));
    EXPECT_EQ(0, cameraType);

    DGP::DynUnitInfo dyn;
    EXPECT_EQ(0, queries.GetDynUnitInfoByChnlId("D$10$0$0", dyn));
    EXPECT_EQ("env", dyn.m_strName);
    EXPECT_EQ(-1, queries.GetDynUnitInfoByChnlId("D$1$0$0", dyn));

    EXPECT_TRUE(queries.IsCodeInTree(nullptr, "D$1$0$1", false)) << "a channel no department lists";
    EXPECT_TRUE(queries.IsCodeInTree(nullptr, "001001", false));
    EXPECT_FALSE(queries.IsCodeInTree(nullptr, "nothing", false));
    EXPECT_TRUE(queries.IsCodeInTree(nullptr, "x$1$0$9", true)) << "second tree, any letter case";
    EXPECT_TRUE(queries.IsCodeInTree("002", "002001", true));
    EXPECT_FALSE(queries.IsCodeInTree("nope", "002001", true));

    DepInfo dep;
    EXPECT_EQ(0, queries.GetDepInfo("001001", dep));
    EXPECT_EQ(3, dep.m_nChargeBooth);
    // 001 is a top-level department without a parent, and the failure leaves the caller's string
    // alone, where GetChannelBaseInfo clears its record.
    std::string parent = "kept";
    EXPECT_EQ(-1, queries.GetParentDepCode("001", parent));
    EXPECT_EQ("kept", parent);
    DeviceInfo device;
    EXPECT_EQ(0, queries.GetDeviceInfoByChnlId("D$1$0$0", device));
    EXPECT_EQ("dev", device.m_strName);
}

TEST(CDeviceStatusCache, DeviceCleanUpMatchesWholeIds)
{
    CDeviceStatusCache cache;
    // Two ids start with d1 and a dollar sign. The longer ones among the rest would be caught by a
    // plain substring match, and the bare d1 lacks the separator.
    for (const char* id : {"d1$1$0$0", "d1$1$0$1", "ad1$1$0$0", "xd1$1$0$0", "d10$1$0$0", "d1"})
        cache.SetChannelActivity(id, {2, 1, 0, 0});
    EXPECT_EQ(2, cache.EraseDeviceChannels("d1"));
    int state = 0;
    EXPECT_EQ(0, cache.GetChannelState("ad1$1$0$0", state));
    EXPECT_EQ(0, cache.GetChannelState("xd1$1$0$0", state));
    EXPECT_EQ(0, cache.GetChannelState("d10$1$0$0", state));
    EXPECT_EQ(0, cache.GetChannelState("d1", state));
    EXPECT_EQ(-1, cache.GetChannelState("d1$1$0$1", state));
}

TEST(CDeviceStatusCache, AStormOfUpdatesFromOneThreadWhileOthersRead)
{
    CDeviceStatusCache cache;
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            int state = 0;
            while (!stop) {
                cache.GetChannelState("DEV5$1$0$0", state);
                cache.GetDeviceState("DEV5", state);
            }
        });
    }
    // The loop counter and the device number share their parity, so even devices are given 4 in
    // each round and odd ones 1. DEV98 is last written at i = 9998 and DEV99 at 9999.
    for (int i = 0; i < 10000; ++i) {
        std::string dev = "DEV" + std::to_string(i % 100);
        cache.SetDeviceState(dev, i % 2 ? 1 : 4);
        cache.SetChannelActivity(dev + "$1$0$0", {i, 0, 0, 0});
    }
    stop = true;
    for (std::thread& t : readers)
        t.join();
    int state = 0;
    ASSERT_EQ(0, cache.GetChannelState("DEV99$1$0$0", state));
    EXPECT_EQ(9999, state) << "the last update of each channel wins";
    // The cache's GetDeviceState reports success as true, while its GetChannelState reports it as
    // 0.
    ASSERT_TRUE(cache.GetDeviceState("DEV98", state));
    EXPECT_EQ(4, state);
}

// Read in one batch, every id's names and result are those of its own look-up:
// ids of a unit read whole, unknown, bay and equivalently spelt ids, units of
// kinds without a record, unknown devices and ids that are no channel ids.
TEST_F(Queries, ABatchOfNamesAnswersAsTheLookUpsOneByOne)
{
    // The positions matter to the checks below: index 1 is a plain camera, which comes again at
    // the end as a duplicate, and index 11 belongs to V, which has no name attribute.
    const std::vector<std::string> ids = {"D$1$0$0",  "D$1$0$1", "D$1$0$2", "D$1$0$3",  "D$1$0$9",
                                          "D$1$0$01", "D$1$1$0", "D$3$0$0", "D$10$0$0", "D$15$0$0",
                                          "Z$1$0$0",  "V$1$0$0", "nothing", "",         "D$1$0$1"};
    std::vector<ChannelAndDeviceName> names;
    ASSERT_EQ(0, queries.GetChannelAndDeviceNames(ids, names));
    ASSERT_EQ(ids.size(), names.size());
    int nFound = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        std::string channel, device;
        const int nResult = queries.GetChannelAndDeviceName(ids[i].c_str(), channel, device);
        EXPECT_EQ(nResult, names[i].nResult) << ids[i];
        EXPECT_EQ(channel, names[i].strChannel) << ids[i];
        EXPECT_EQ(device, names[i].strDevice) << ids[i];
        nFound += nResult == 0;
    }
    // Comparing the two ways alone would also pass if both failed for each id, so a floor of
    // successes is demanded.
    EXPECT_GE(nFound, 6);
    EXPECT_EQ("plain", names[1].strChannel);
    EXPECT_EQ("dev", names[1].strDevice);
    EXPECT_EQ("", names[11].strDevice) << "a device without a name";

    queries.SetGroupParser(nullptr);
    EXPECT_EQ(-1, queries.GetChannelAndDeviceNames(ids, names));
    EXPECT_EQ(ids.size(), names.size()) << "left as they were";
}

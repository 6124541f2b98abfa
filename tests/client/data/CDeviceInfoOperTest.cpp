// The device information component's surface before and after the
// organisation is loaded.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "DGP/DGroupParser.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/DeviceInfo/CDeviceInfoImp.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"

using namespace GXM;

namespace {

TEST(DeviceInfoComponent, OneComponentThatAnswersMinusOneUntilTheOrganisationIsLoaded)
{
    CDeviceInfoImp holder;
    IDeviceInfoComponent* c = holder.GetComponent();
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(c, holder.GetComponent());
    EXPECT_EQ(-7001, c->SetIRWSDKEntity(nullptr));
    EXPECT_EQ(-7001, c->SetInitCallback(nullptr));

    DepInfo dep;
    DeviceInfo device;
    ChannelInfo channel;
    std::string text, other;
    int value = 42;
    EXPECT_EQ(-1, c->GetRootDepInfo(dep));
    EXPECT_EQ(-1, c->GetDepInfo("001", dep));
    EXPECT_EQ(-1, c->GetParentDepCode("001001", text));
    EXPECT_EQ(-1, c->GetDepMemberCount("001", 1));
    EXPECT_EQ(-1, c->GetDepMemberCode("001", 0, 0, text));
    EXPECT_EQ(-1, c->GetDeviceInfo("D", device));
    EXPECT_EQ(-1, c->GetChannelBaseInfo("D$1$0$0", channel));
    EXPECT_EQ(-1, c->GetChannelAndDeviceName("D$1$0$0", text, other));
    EXPECT_EQ(-1, c->GetUnitChannelCount("D", 1, 0));
    EXPECT_EQ(-1, c->GetUnitCount("D", 1, value));
    EXPECT_EQ(-1, c->GetDevIdByChnlId("D$1$0$0", text));
    EXPECT_EQ(-1, c->LockOrg());
    EXPECT_EQ(-1, c->UnlockOrg());
    EXPECT_EQ(0, c->HasSecondTree());
    EXPECT_FALSE(c->IsExist("D", 1));
    EXPECT_FALSE(c->IsRight("D$1$0$0", 1, 1));
    EXPECT_EQ(42, value);
    EXPECT_TRUE(text.empty());
}

TEST(DeviceInfoComponent, TheEntitySetUpStartsTheWorker)
{
    RWSdk::RWSDKEntityImpl entity(1);
    ASSERT_EQ(0, entity.Init());
    CDeviceInfoImp holder;
    IDeviceInfoComponent* c = holder.GetComponent();
    EXPECT_EQ(0, c->SetIRWSDKEntity(&entity));
    EXPECT_EQ(0, c->UnInit());
}

// The further slots: -1 (or false) without organisation, the parser's or the
// queries' answer with it.
TEST(DeviceInfoComponent, FurtherSlotsReadTheOrganisation)
{
    std::string text = R"(<Organization>
<Department coding="001"><Department coding="001001" name="a" isPlatform="1"/></Department>
<Department coding="002"><Department coding="002001" name="b"><Device id="D"/></Department></Department>
<Devices>
  <Device id="D" name="dev" type="65537" status="1">
    <UnitNodes type="1" index="0" channelnum="2" subType="3" streamType="2">
      <Channel id="D$1$0$0" channelType="1" name="first"/><Channel id="D$1$0$1" channelType="1" name="second"/>
    </UnitNodes>
    <UnitNodes type="7" index="0" DoorController="5"><Channel id="D$7$0$0" DoorType="d"/></UnitNodes>
    <UnitNodes type="8" index="0" voiceIp="10.0.0.8" voicePort="9000"><Channel id="D$8$0$0"/></UnitNodes>
  </Device>
</Devices></Organization>)";
    DGP::DGroupParser parser;
    ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0));
    CDeviceInfoImp holder;
    auto* c = static_cast<CDeviceInfoOper*>(holder.GetComponent());
    int value = 42;
    EncChannelInfo channel;
    std::string out;
    EXPECT_EQ(-1, c->GetEncUnitSubType("D", 0, value));
    EXPECT_EQ(-1, c->GetChannelInfo("D$1$0$0", channel));
    EXPECT_EQ(-1, c->GetDepMemberCountInSecondTree("002001", 1));
    EXPECT_FALSE(c->IsExistEx("D", 1));
    EXPECT_EQ(42, value);

    c->Worker().Queries().SetGroupParser(&parser);
    EXPECT_EQ(0, c->GetEncUnitSubType("D", 0, value));
    EXPECT_EQ(parser.GetEncUnitSubType("D", 0, value), 0);
    EXPECT_EQ(2, c->GetUnitStreamType("D", 1, 0));
    EXPECT_EQ(-1, c->GetUnitStreamType(nullptr, 1, 0));
    EXPECT_EQ(1, c->GetUnitTypeByChnlId("D$1$0$1"));
    EXPECT_EQ(7, c->GetUnitTypeByChnlId("D$7$0$0"));
    ASSERT_EQ(0, c->GetChannelInfo("D$1$0$1", channel));
    EXPECT_EQ("second", channel.m_strName);
    ASSERT_EQ(0, c->GetChannelInfoByUnit("D", 1, 0, 0, channel));
    EXPECT_EQ("first", channel.m_strName);
    ASSERT_EQ(0, c->GetChannelInfoByOrder("D", 1, 0, 1, channel));
    EXPECT_EQ("second", channel.m_strName);
    EXPECT_EQ(-1, c->GetChannelInfoByOrder("D", 3, 0, 0, channel)) << "cameras only";
    EXPECT_EQ(-1, c->GetChannelInfo("D$1$0$7", channel));
    EXPECT_EQ(1, c->GetDepMemberCountInSecondTree("002001", 1));
    ASSERT_EQ(0, c->GetDepMemberCodeInSecondTree("002001", 0, 0, out));
    EXPECT_EQ("D", out);
    DepInfo dep;
    ASSERT_EQ(0, c->GetDepInfoInSecondTree("002001", dep));
    EXPECT_EQ("b", dep.m_strName);
    uint8_t platform = 9;
    EXPECT_EQ(-1, c->IsPlatformDep("001999", platform));
    EXPECT_EQ(9, platform);
    EXPECT_EQ(0, c->IsPlatformDep("001001", platform));
    int prePoint = 0;
    EXPECT_EQ(-1, c->GetChannelOptPrePoint(nullptr, "D$1$0$0", prePoint));
    EXPECT_TRUE(c->IsExistEx("D", 1));
    int door = 0;
    EXPECT_EQ(parser.GetDoorController("D", 0, door), c->GetDoorController("D", 0, value));
    EXPECT_EQ(door, value);
    std::string ip, client;
    int port = 0, statusPort = 0;
    EXPECT_EQ(-1, c->GetVoiceUnitInfo(nullptr, 0, ip, port, statusPort, client));
    EXPECT_EQ(parser.GetVoiceUnitInfo("D", 0, ip, port, statusPort, client),
              c->GetVoiceUnitInfo("D", 0, ip, port, statusPort, client));
    DeviceInfo device;
    ASSERT_EQ(0, c->GetChnlDeviceInfo("D$1$0$0", device));
    EXPECT_EQ("dev", device.m_strName);
    std::list<std::string> linked;
    EXPECT_EQ(c->Worker().Status().GetLinkResource("D$1$0$0", linked), c->GetLinkResource("D$1$0$0", linked));
    c->Worker().Queries().SetGroupParser(nullptr);
}

}  // namespace

namespace {

// Decoder outputs by unit and TV-wall inputs by id, each only as its own kind.
TEST(DeviceInfoComponent, DecoderOutputsAndTvWallInputsAsTheirOwnKinds)
{
    std::string text = R"(<Organization><Department coding="001"/><Devices>
  <Device id="D" type="131073" status="1">
    <UnitNodes type="2" index="1"><Channel id="D$2$1$3" name="out" maxsplitscreen="9"/></UnitNodes>
    <UnitNodes type="5" index="0"><Channel id="D$5$0$0" name="in" channelRemoteType="r"/></UnitNodes>
  </Device></Devices></Organization>)";
    DGP::DGroupParser parser;
    ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0));
    CDeviceInfoImp holder;
    auto* c = static_cast<CDeviceInfoOper*>(holder.GetComponent());
    IDeviceInfoComponent* i = c;
    DecChannelInfo output;
    TvWallInChannelInfo input;
    EXPECT_EQ(-1, i->GetChannelInfoByUnit("D", 2, 1, 3, output)) << "not loaded";
    c->Worker().Queries().SetGroupParser(&parser);
    ASSERT_EQ(0, i->GetChannelInfoByUnit("D", 2, 1, 3, output));
    EXPECT_EQ("out", output.m_strName);
    EXPECT_EQ(9, output.m_nMaxSplitScreen);
    EXPECT_EQ(3, output.m_nChannelIndex);
    EXPECT_EQ(-1, i->GetChannelInfoByUnit("D", 5, 0, 0, output)) << "decoder outputs only";
    EXPECT_EQ(-1, i->GetChannelInfoByUnit("D", 2, 1, 4, output));
    ASSERT_EQ(0, i->GetChannelInfo("D$5$0$0", input));
    EXPECT_EQ("in", input.m_strName);
    EXPECT_EQ(-1, i->GetChannelInfo("D$2$1$3", input)) << "an output is no TV-wall input";
}

}  // namespace

namespace {

// A sensor's code is known before it reports; only a dynamic-environment
// channel with a whole-number code answers.
TEST(DeviceInfoComponent, DynamicChannelsGiveTheirSensorCode)
{
    std::string text = R"(<Organization><Department coding="001"/><Devices>
  <Device id="E" type="589825" status="1">
    <UnitNodes type="10" index="0">
      <Channel id="E$10$0$0" name="t" code="31" mapID="m1" latitude="30.5" longitude="114.2"/>
      <Channel id="E$10$0$1" name="n"/>
      <Channel id="E$10$0$2" name="w" code="light"/>
      <Channel id="E$10$0$3" name="x" code="99999999999"/>
      <Channel id="E$10$0$4" name="m" code="-5"/>
    </UnitNodes>
    <UnitNodes type="1" index="0"><Channel id="E$1$0$0" name="cam" code="31"/></UnitNodes>
  </Device></Devices></Organization>)";
    DGP::DGroupParser parser;
    ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0));
    CDeviceInfoImp holder;
    auto* c = static_cast<CDeviceInfoOper*>(holder.GetComponent());
    IDeviceInfoComponent* i = c;
    DynSensorInfo info;
    EXPECT_EQ(-1, i->GetDynChannelInfo("E$10$0$0", info)) << "not loaded";
    c->Worker().Queries().SetGroupParser(&parser);
    ASSERT_EQ(0, i->GetDynChannelInfo("E$10$0$0", info));
    EXPECT_EQ(31, info.m_nSensorCode);
    EXPECT_EQ("m1", info.m_strMapId);
    EXPECT_EQ("30.5", info.m_strLatitude);
    EXPECT_EQ("114.2", info.m_strLongitude);
    const struct {
        const char* id;
        const char* why;
    } refused[] = {
        {"E$10$0$1", "no code"},
        {"E$10$0$2", "a code that is no number"},
        {"E$10$0$3", "a code too long"},
        {"E$10$0$4", "a negative code"},
        {"E$1$0$0", "a camera"},
        {"E$10$0$9", "an unknown channel"},
        {nullptr, "no id"},
    };
    for (const auto& r : refused) {
        DynSensorInfo kept;
        kept.m_nSensorCode = 7;
        EXPECT_EQ(-1, i->GetDynChannelInfo(r.id, kept)) << r.why;
        EXPECT_EQ(7, kept.m_nSensorCode) << r.why;
    }
    c->Worker().Queries().SetGroupParser(nullptr);
}

}  // namespace

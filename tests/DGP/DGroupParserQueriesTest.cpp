/*
 * Loads one small organisation before each test and checks the answers of the parser's queries and
 * small edits against it. The fixture reads kOrg anew into its own parser, so a test may add,
 * remove or change entries without affecting the next one. Within a test the order does matter, as
 * later expectations build on earlier edits. Much of the checking is about the edges: which calls
 * leave the output alone, which empty it, and which return 0 although nothing was found.
 */
#include <gtest/gtest.h>

#include <string>

#include "DGP/DGroupParser.h"

namespace {

// The children of 001 stand in the order 001003, 001001, 001002, so document order and code order
// give different answers. Unit 0 of type 1 holds an ordinary channel and one of channelType 3, and
// the channel in unit 2 has an id whose type field says 5 although the unit's type is 1.
const char* kOrg = R"(<Organization>
<Department coding="001" name="root" orgExtType="4">
  <Department coding="001003" name="c"/>
  <Department coding="001001" name="a" MaxDepID="7" isPlatform="1" modifytime="t1">
    <Device id="d"/><Channel id="d$1$0$1" optPrePoint="2" sort="9"/><Channel id="d$1$0$2"/>
    <Department coding="001001001" name="aa"/>
  </Department>
  <Department coding="001002" name="b" MaxDepID="999"/>
</Department>
<Department coding="002" name="second"><Department coding="002001" name="s1"/></Department>
<Devices>
  <Device id="d" name="cam" ip="10.0.0.1" port="37777" type="65541" status="1" rights="10000000000000000000000000000000000000000000000000000000000000011" password="pw">
    <UnitNodes type="1" index="0" channelnum="4" streamType="2">
      <Channel id="d$1$0$1" channelType="1" name="one" status="1"/>
      <Channel id="d$1$0$2" channelType="3" name="bay" status="2"/>
    </UnitNodes>
    <UnitNodes type="1" index="2"><Channel id="d$5$2$1" channelType="1" status="7"/></UnitNodes>
    <UnitNodes type="3" index="0"><Channel id="d$3$0$1" alarmType="2"/></UnitNodes>
    <UnitNodes type="8" index="0" voiceip="v" voiceport="5" statusport="6" voiceclientip="c"/>
  </Device>
  <Device id="e" rights="10000000000000000000000000000000"/>
</Devices></Organization>)";

class Queries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LoadBuffer is given a writable copy, so kOrg stays unchanged for the next test.
        std::string text = kOrg;
        ASSERT_EQ(0, p.LoadBuffer(text.data(), text.size(), 0));
    }
    DGP::DGroupParser p;
};

}  // namespace

TEST_F(Queries, Departments)
{
    DGP::DepInfo info;
    // The marker 77 shows which fields a call writes: GetRootDepInfo leaves m_nOrgExtType alone,
    // whereas GetDepInfo on the same department fills in the 4 from the text.
    info.m_nOrgExtType = 77;
    ASSERT_EQ(0, p.GetRootDepInfo(info));
    EXPECT_EQ(77, info.m_nOrgExtType);
    ASSERT_EQ(0, p.GetDepInfo("001", info));
    EXPECT_EQ(4, info.m_nOrgExtType);

    // GetChildDepInfo counts positions in code order, so position 0 is 001001.
    // GetChildDepInfoByOrder follows the document, where 001003 comes first.
    ASSERT_EQ(0, p.GetChildDepInfo("001", 0, info));
    EXPECT_EQ("001001", info.m_strCoding);
    ASSERT_EQ(0, p.GetChildDepInfoByOrder("001", 0, info));
    EXPECT_EQ("001003", info.m_strCoding);
    // Position 3 is one past the last of three children. The call still returns 0 and leaves the
    // record as it was, so a caller cannot tell from the result that nothing was read.
    info.m_strCoding = "unchanged";
    EXPECT_EQ(0, p.GetChildDepInfo("001", 3, info));
    EXPECT_EQ("unchanged", info.m_strCoding);
    EXPECT_EQ(-1, p.GetChildDepInfo("009", 0, info));

    // The second argument picks the kind of member: 0 for departments, 1 for devices, 2 for
    // channels. Another value gives -1.
    EXPECT_EQ(3, p.GetDepMemberCount("001", 0));
    EXPECT_EQ(1, p.GetDepMemberCount("001001", 1));
    EXPECT_EQ(2, p.GetDepMemberCount("001001", 2));
    EXPECT_EQ(-1, p.GetDepMemberCount("001001", 3));
    // The text starts non-empty to show that it is cleared both for an unknown department (-1) and
    // for a member that does not exist (0). The return value alone tells the two apart.
    std::string text = "x";
    EXPECT_EQ(-1, p.GetDepMemberCode("nope", 0, 0, text));
    EXPECT_EQ("", text);
    EXPECT_EQ(0, p.GetDepMemberCode("001001", 1, 1, text));
    EXPECT_EQ("d$1$0$2", text);
    EXPECT_EQ(0, p.GetDepMemberCode("001001", 5, 1, text));
    EXPECT_EQ("", text);

    EXPECT_EQ(0, p.GetParentDepCode("001001001", text));
    EXPECT_EQ("001001", text);
    // The top department has no parent, and that is reported as a failure.
    EXPECT_EQ(-1, p.GetParentDepCode("001", text));
    int flag = -1;
    EXPECT_EQ(0, p.IsPlatformDep("001001", flag));
    EXPECT_EQ(1, flag);
    EXPECT_EQ(0, p.GetDepModifyTime("001001", text));
    EXPECT_EQ("t1", text);

    // The new code is the parent's code followed by MaxDepID plus one, padded to three digits: 7
    // becomes 008. The counter decides, not the children present, of which the highest is
    // 001001001. Past 999 the number simply grows, so 001002 with 999 gives the four digits 1000.
    EXPECT_EQ(0, p.NewChildDepCode("001001", text));
    EXPECT_EQ("001001008", text);
    EXPECT_EQ(0, p.NewChildDepCode("001002", text));
    EXPECT_EQ("0010021000", text);
    EXPECT_EQ(-1, p.NewChildDepCode("nope", text));

    // Success is 1 for adding but 0 for removing, so the two results cannot be tested in the same
    // way.
    EXPECT_EQ(1, p.AddDepMember("001002", 1, "z"));
    EXPECT_EQ(0, p.RemoveDepMember("001002", 1, "z"));
    EXPECT_EQ(-1, p.AddDepMember("nope", 1, "z"));

    int pre = 0;
    EXPECT_EQ(0, p.GetChannelOptPrePoint("001001", "d$1$0$1", pre));
    EXPECT_EQ(2, pre);
    EXPECT_EQ(0, p.GetChannelOptPrePoint("001001", "d$1$0$2", pre));
    // A missing optPrePoint overwrites the output with -1, unlike a missing sort, which leaves the
    // caller's pair at its old values.
    EXPECT_EQ(-1, pre);
    int pair[2] = {-5, -5};
    EXPECT_EQ(0, p.GetChannelSort("001001", "d$1$0$2", pair));
    EXPECT_EQ(-5, pair[0]);
    EXPECT_EQ(0, p.GetChannelSort("001001", "d$1$0$1", pair));
    // The single number 9 of the sort attribute is found in the second element of the pair.
    EXPECT_EQ(9, pair[1]);
    // A null output is accepted here, while GetDeviceInfo and GetDeviceStatus answer -1 to one.
    EXPECT_EQ(0, p.GetChannelSort("001001", "d$1$0$1", nullptr));

    // The text has two devices and GetDeviceInfo finds both, yet the count is 1 and d is the first
    // code listed. The count is therefore no measure of which ids can be looked up.
    EXPECT_EQ(1, p.GetDeviceCount());
    std::string codes[3];
    // The second argument is the room in the array; a size of 0 is refused, and a size larger than
    // the number of codes is fine.
    EXPECT_EQ(-1, p.GetDeviceCodes(codes, 0));
    EXPECT_EQ(0, p.GetDeviceCodes(codes, 3));
    EXPECT_EQ("d", codes[0]);
}

TEST_F(Queries, SecondTree)
{
    EXPECT_TRUE(p.HasSecondTree());
    DGP::DepInfo info;
    EXPECT_EQ(0, p.GetDepInfoInSecondTree("002001", info));
    EXPECT_EQ("s1", info.m_strName);
    EXPECT_EQ(-1, p.GetDepInfoInSecondTree("001001", info));
    // The answer 0 here means nothing was added: 003 does not begin with the parent's code 002,
    // and the child count stays at 1. A real addition returns 1 and an unknown parent -1.
    EXPECT_EQ(0, p.AddDepInSecondTree("003", "002"));
    EXPECT_EQ(1, p.GetDepMemberCountInSecondTree("002", 0));
    EXPECT_EQ(1, p.AddDepInSecondTree("002002", "002"));
    EXPECT_EQ(-1, p.AddDepInSecondTree("002002", "nope"));
    std::string parent;
    EXPECT_EQ(0, p.GetParentDepCodeInSecondTree("002002", parent));
    EXPECT_EQ("002", parent);
    EXPECT_EQ(0, p.RemoveDepInSecondTree("002002", "002"));
    // Removing the second root with an empty parent takes away its children but leaves the root
    // itself: the count below is 0 and not the -1 of an unknown department, and GetDepCustomer
    // still finds it.
    EXPECT_EQ(0, p.RemoveDepInSecondTree("002", ""));
    EXPECT_EQ(0, p.GetDepMemberCountInSecondTree("002", 0));
    DGP::DepCustomerInfo customer;
    EXPECT_EQ(0, p.GetDepCustomer("002", customer)) << "found in the second tree";
}

TEST_F(Queries, DevicesAndTheTrustFlag)
{
    std::string dev;
    // At first the device id is cut out of the channel id without looking the channel up, so the
    // unknown device x is accepted. After ClearTrustChnlId the channel has to be known for its
    // device to be returned.
    EXPECT_EQ(0, p.GetDevIdByChnlId("x$1$0$3", dev));
    EXPECT_EQ("x", dev);
    // An id without separators fails and leaves the output at its earlier value.
    EXPECT_EQ(-1, p.GetDevIdByChnlId("x", dev));
    EXPECT_EQ("x", dev);
    p.ClearTrustChnlId();
    EXPECT_EQ(0, p.GetDevIdByChnlId("x$1$0$3", dev));
    EXPECT_EQ("x$1$0$3", dev) << "an unknown channel passes through";
    EXPECT_EQ(0, p.GetDevIdByChnlId("d$1$0$1", dev));
    EXPECT_EQ("d", dev);

    EXPECT_EQ(1, DGP::DGroupParser::GetUnitTypeByChnlId("d$1$0$1"));
    EXPECT_EQ(-1, DGP::DGroupParser::GetUnitTypeByChnlId("d$1"));
    EXPECT_TRUE(p.IsExist("d$1$0$2", false));
    EXPECT_FALSE(p.IsExist("d$1$0$2", true)) << "the device flag looks the whole id up";
    EXPECT_FALSE(p.IsExist("d$1$0$9", false));

    DGP::DeviceInfo info;
    // Device d has no login type in the text, and an attribute that is absent leaves the field of
    // the caller's record alone. A record used for several devices can thus carry values over from
    // one to the next.
    info.m_strLoginType = "kept";
    ASSERT_EQ(0, p.GetDeviceInfo("d", &info));
    EXPECT_EQ("kept", info.m_strLoginType);
    // 65541 is 65536 + 5, and the record receives the 5 held in the low 16 bits.
    EXPECT_EQ(5, info.m_nDevType);
    EXPECT_EQ(3, info.m_nRights) << "bits 32 to 63 never reach the record";
    ASSERT_EQ(0, p.GetDeviceInfo("e", &info));
    EXPECT_EQ(static_cast<int64_t>(0xFFFFFFFF80000000ull), info.m_nRights) << "bit 31 widens";
    EXPECT_EQ(-1, p.GetDeviceInfo("d", nullptr));

    int status = 0;
    EXPECT_EQ(-1, p.GetDeviceStatus("d", nullptr));
    EXPECT_EQ(0, p.SetDeviceStatus("d", 2));
    EXPECT_EQ(0, p.GetDeviceStatus("d", &status));
    EXPECT_EQ(2, status);
    std::string code;
    EXPECT_EQ(0, p.GetDevCodeByAddress("10.0.0.1", 37777, code));
    EXPECT_EQ("d", code);
    // Address and port must both match; the right address with port 1 finds nothing.
    EXPECT_EQ(-1, p.GetDevCodeByAddress("10.0.0.1", 1, code));
    int count = 0;
    EXPECT_EQ(0, p.GetUnitCount("d", 1, count));
    // Units 0 and 2 are both of type 1. The count says nothing about the highest index, as there
    // is no unit 1.
    EXPECT_EQ(2, count);
    EXPECT_EQ(0, p.DeleteDevice("e"));
    EXPECT_EQ(-1, p.DeleteDevice("e"));
}

TEST_F(Queries, UnitsAndChannels)
{
    // The channel count is the number of Channel elements present, 2, while the channel number is
    // the channelnum attribute, 4. The two need not agree.
    EXPECT_EQ(2, p.GetUnitChannelCount("d", 1, 0));
    EXPECT_EQ(4, p.GetUnitChannelNum("d", 1, 0));
    EXPECT_EQ(2, p.GetUnitStreamType("d", 1, 0));
    EXPECT_EQ(1, p.GetBayChannelCount("d", 1));
    // A unit that does not exist gives -1, not 0.
    EXPECT_EQ(-1, p.GetUnitChannelCount("d", 2, 0));
    std::string ip, client;
    int port = 0, statusPort = 0;
    EXPECT_EQ(0, p.GetVoiceUnitInfo("d", 0, ip, port, statusPort, client));
    EXPECT_EQ("v", ip);
    EXPECT_EQ(6, statusPort);

    DGP::EncChannelInfo enc;
    DGP::AlarmInChannelInfo alarm;
    EXPECT_EQ(0, p.GetChannelInfo("d$1$0$1", enc));
    EXPECT_EQ("one", enc.m_strName);
    // The record type passed in has to suit the kind of unit the channel is in: an encoder channel
    // cannot be read into an alarm record, nor could the caller tell this from an unknown id, as
    // both give -1.
    EXPECT_EQ(-1, p.GetChannelInfo("d$1$0$1", alarm));
    EXPECT_EQ(0, p.GetChannelInfo("d$3$0$1", alarm));
    EXPECT_EQ(2, alarm.m_nAlarmType);
    EXPECT_EQ(-1, p.GetChannelInfo("d$1$0", enc));
    // By order, the last number is a position starting at 0, so 1 is the second channel. By unit,
    // it is the channel number from the id, so 1 is d$1$0$1, the first channel.
    EXPECT_EQ(0, p.GetChannelInfoByOrder("d", 1, 0, 1, enc));
    EXPECT_EQ("d$1$0$2", enc.m_strChannelId);
    EXPECT_EQ(-1, p.GetChannelInfoByOrder("d", 1, 0, 2, enc));
    EXPECT_EQ(0, p.GetChannelInfoByUnit("d", 1, 0, 1, enc));
    EXPECT_EQ("one", enc.m_strName);

    int status = -9;
    EXPECT_EQ(0, p.GetChannelStatus("d$5$2$1", &status));
    EXPECT_EQ(7, status) << "the encoder unit of index 2, whatever the unit type";
    status = -9;
    // Asking for the status of an unknown channel returns 0 and leaves the output alone, so the
    // caller should preset it, as is done here with -9. Setting the status of an unknown channel
    // does return -1.
    EXPECT_EQ(0, p.GetChannelStatus("d$1$0$9", &status));
    EXPECT_EQ(-9, status);
    EXPECT_EQ(0, p.SetChannelStatus("d$1$0$1", 4));
    EXPECT_EQ(0, p.GetChannelStatus("d$1$0$1", &status));
    EXPECT_EQ(4, status);
    EXPECT_EQ(-1, p.SetChannelStatus("d$1$0$9", 4));

    DGP::BayChannelInfo bay;
    // The size tells the call which record it was handed. The encoder record is refused for a bay
    // channel, and the bay record is refused for d$1$0$1, which has channelType 1.
    EXPECT_EQ(0, p.GetChannelInfoEx("d$1$0$2", &bay, sizeof bay));
    EXPECT_EQ("bay", bay.m_strName);
    EXPECT_EQ(-1, p.GetChannelInfoEx("d$1$0$2", &enc, sizeof enc));
    EXPECT_EQ(-1, p.GetChannelInfoEx("d$1$0$1", &bay, sizeof bay));
    EXPECT_EQ(0, p.GetChannelInfoExByOrder("d", 1, 0, &bay, sizeof bay));
    // The Ex lookup finds channels of channelType 3 and not the ordinary one beside them.
    EXPECT_TRUE(p.IsExistEx("d$1$0$2", false));
    EXPECT_FALSE(p.IsExistEx("d$1$0$1", false));
    EXPECT_EQ(0, p.SetBayChannelStatus("d$1$0$2", 6));
    EXPECT_EQ(0, p.GetBayChannelStatus("d$1$0$2", &status));
    EXPECT_EQ(6, status);

    DGP::DecChannelInfo dec;
    dec.m_nMaxSplitScreen = 16;
    // Unit 5 of type 1 would have to be created, but a decoder record does not belong in an
    // encoder unit. The next call creates unit 0 of type 2, which was unknown at the top of this
    // test, and succeeds.
    EXPECT_EQ(-1, p.AddChannel("d", 1, 5, 0, dec, 0)) << "a new unit must match the record";
    EXPECT_EQ(0, p.AddChannel("d", 2, 0, 3, dec, 0));
    DGP::DecChannelInfo back;
    EXPECT_EQ(0, p.GetChannelInfo("d$2$0$3", back));
    EXPECT_EQ(16, back.m_nMaxSplitScreen);
    EXPECT_EQ(-1, p.AddChannel("nope", 2, 0, 3, dec, 0));
}

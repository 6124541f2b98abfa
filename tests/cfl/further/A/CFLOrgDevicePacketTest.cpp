/*
 * Organization, device and alarm packets are checked for the exact text they write and for what
 * they accept when reading. Several of them do not mirror their own output: a key is read under
 * another spelling, an answer carries fewer routes than it holds, and a length means encoded size
 * on one side and decoded size on the other. Bodies are mostly built and parsed directly, with
 * full wires where the head matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUDeviceModifyMessage.h"
#include "cfl/further/CFLCUGetDeviceByChannelID.h"
#include "cfl/further/CFLCUGetManuFacByID.h"
#include "cfl/further/CFLCUGetOrgByID.h"
#include "cfl/further/CFLCUOperationReport.h"
#include "cfl/further/CFLCUOrgMessage.h"
#include "cfl/further/CFLIvsAlarmWithPic.h"

namespace {

using namespace clienttest;

// Builds the expected request with another unit in its head. The 12 is the length of
// "unit=UnKnown"; if RequestWire stopped writing that text, find would return npos and replace
// would throw std::out_of_range.
std::string Op7Wire(const char* name, const std::string& body)
{
    std::string wire = RequestWire(name, body);
    return wire.replace(wire.find("unit=UnKnown"), 12, "unit=OP_CLIENT");
}

TEST(CFLOrgMessagePacket, CodingIsReadAsCodeing)
{
    CFLCUOrgMessageRequest message;
    Address(message);
    message.m_nOp = 1;
    strcpy(message.m_szCoding, "001");
    Encoded encoded = Encode(message);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, Op7Wire("cuOrgMessage",
                                     "regionOpt=0&op=1&parentId=0&id=0&name=&type=&encode=&mem=&lastencode=&"
                                     "parentencode=&coding=001"));
    int32_t result = 0;
    // The field is written as "coding" but read from "codeing", so the packet's own output gives
    // back an empty string. Changing either spelling alters what the other end sees.
    auto back = DecodeInto<CFLCUOrgMessageRequest>(encoded.bytes, &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(back->m_szCoding, "");
    auto codeing = DecodeInto<CFLCUOrgMessageRequest>(RequestWire("cuOrgMessage", "codeing=001"), &result);
    EXPECT_STREQ(codeing->m_szCoding, "001");
}

TEST(CFLOrgMessagePacket, RoutesAndAnswers)
{
    CFLCUGetOrgByIDRequest request;
    Address(request);
    // A route is five numbers, each followed by "|", and the route is closed by ",". The last
    // number and the last route have their separators too.
    request.AppendRoute({{11, 12, 13, 14, 15}});
    request.AppendRoute({{21, 22, 23, 24, 25}});
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              Op7Wire("cuGetOrgByID", "encode=&root_encode=&vrpi=11|12|13|14|15|,21|22|23|24|25|,"));
    int32_t result = 0;
    auto back = DecodeInto<CFLCUGetOrgByIDRequest>(encoded.bytes, &result);
    ASSERT_EQ(back->m_routes.size(), 2u);
    EXPECT_EQ(back->m_routes[1].values[4], 25);

    CFLCUGetOrgByIDResponse answer;
    // Three routes are set but only the first two are written.
    answer.m_routes = {{{1, 2, 3, 4, 5}}, {{6, 7, 8, 9, 10}}, {{11, 12, 13, 14, 15}}};
    ASSERT_GT(answer.WriteOrgAnswer("<Organization a=\"1\"/>"), 0);
    EXPECT_EQ(answer.GetBody(),
              "<orgxml>&lt;Organization a=&quot;1&quot;/&gt;</orgxml><vrpi>1|2|3|4|5|,6|7|8|9|10|,</vrpi>");
    CFLCUGetOrgByIDResponse read;
    ASSERT_EQ(read.ReadOrgAnswer(answer.GetBody().c_str()), 0);
    EXPECT_EQ(read.GetOrgText(), "<Organization a=\"1\"/>");
    // The sequence is taken from the routes in the answer: 6 is the first number of the second
    // route.
    EXPECT_EQ(read.m_nSequence, 6u);
    CFLCUGetOrgByIDResponse none;
    // With no routes in the answer, reading must leave the sequence as it was.
    none.m_nSequence = 9;
    ASSERT_GT(none.WriteOrgAnswer("x"), 0);
    ASSERT_EQ(none.ReadOrgAnswer(none.GetBody().c_str()), 0);
    EXPECT_EQ(none.m_nSequence, 9u);
    EXPECT_EQ(none.ReadOrgAnswer("<orgxml>"), -1);

    auto manu = DecodeInto<CFLCUGetManuFacByIDResponse>(
        ResponseWire("cuGetManuFacByID", "<body><devid>D1</devid></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(manu->m_szDevId, "D1");

    CFLCUGetDeviceByChannelIDResponse states;
    // The same Id appears twice, and the later status replaces the earlier one.
    std::string doc = "<DevStatus><item Id=\"a\" Status=\"1\"/><item Id=\"a\" Status=\"2\"/></DevStatus>";
    ASSERT_EQ(states.ReadDevStatus(doc.c_str(), static_cast<int32_t>(doc.size()), false), 0);
    EXPECT_EQ(states.m_states.at("a"), 2);
    EXPECT_EQ(states.ReadDevStatus("<Other/>", 8, false), -2);
    EXPECT_EQ(states.ReadDevStatus(nullptr, 0, false), -1);
    // With the last argument true, text that is not a status document is accepted; the calls with
    // false report -2 for a wrong root and -1 for null.
    EXPECT_EQ(states.ReadDevStatus("junk", 4, true), 0);

    CFLCUGetDeviceByChannelIDRequest empty;
    Address(empty);
    EXPECT_EQ(Encode(empty).bytes, RequestWire("cuGetDeviceByChannelID", ""));
}

TEST(CFLDeviceModifyPacket, Document)
{
    CFLCUDeviceModifyMessageRequest request;
    request.m_pDevice.reset(new CFLModifiedDevice());
    strcpy(request.m_pDevice->id, "D1");
    request.m_pDevice->serverId = 4294967295u;
    // Channels are added as 3, 1, 2 but must be written by rising number, as the position checks
    // below show.
    for (int32_t no : {3, 1, 2}) {
        CFLModifiedChannel channel;
        channel.channelno = no;
        strcpy(channel.gps, "1,2");
        request.m_channels[no] = channel;
    }
    ASSERT_EQ(request.BuildBody(), 0);
    std::string body(request.GetBody(), request.GetBodyLen());
    // Searching backwards from position 0 makes this a test for the beginning of the body.
    EXPECT_EQ(body.rfind("xml=<device op=\"0\" id=\"D1\" name=\"\"", 0), 0u);
    EXPECT_NE(body.find("serverId=\"4294967295\""), std::string::npos);
    EXPECT_LT(body.find("channelno=\"1\""), body.find("channelno=\"2\""));
    EXPECT_LT(body.find("channelno=\"2\""), body.find("channelno=\"3\""));
    if (HaveXmllint()) {
        // The first 4 characters are the key "xml=", which is not part of the document.
        EXPECT_EQ(XmllintComplaint(body.substr(4)), "");
    }

    // The document may follow other fields. Channel 2 appears twice and ends up as one entry, and
    // its gps comes from channel 1 because attributes that are absent keep the value read before.
    std::string text =
        "a=1&xml=<device op=\"5\" id=\"X\"><channel channelno=\"1\" gps=\"g1\"/>"
        "<channel channelno=\"2\"/><channel channelno=\"2\" title=\"t\"/></device>";
    CFLCUDeviceModifyMessageRequest got;
    ASSERT_EQ(got.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    EXPECT_EQ(got.m_nOp, 5);
    EXPECT_STREQ(got.m_pDevice->id, "X");
    ASSERT_EQ(got.m_channels.size(), 2u);
    EXPECT_STREQ(got.m_channels[2].gps, "g1");  // kept from the channel before
    EXPECT_STREQ(got.m_channels[2].title, "t");
    EXPECT_EQ(got.ParseBody("nothing", 7), -2);
    EXPECT_EQ(got.ParseBody("xml=", 4), -2);
}

TEST(CFLIvsAlarmPacket, Body)
{
    CFLIvsAlarmWithPicRequest alarm;
    alarm.m_nType = 1;
    alarm.m_nStatus = 1;
    alarm.m_nChannelNo = 2;
    alarm.m_nAlarmLevel = 3;
    alarm.m_nAlarmTime = 1000;
    alarm.m_nDevType = 4;
    strcpy(alarm.m_szId, "D1");
    strcpy(alarm.m_szIp, "10.1.1.2");
    alarm.m_nAlarmSeq = 9;
    // The data is stored in base64, so 3 bytes count as 4 characters (YWJj). After parsing, the
    // length is that of the decoded bytes, 3 again.
    alarm.SetData("abc", 3);
    EXPECT_EQ(alarm.GetDataLen(), 4);
    ASSERT_EQ(alarm.BuildBody(), 0);
    std::string body(alarm.GetBody(), alarm.GetBodyLen());
    EXPECT_EQ(body,
              "type=1&status=1&channelno=2&alarmLevel=3&alarmTime=1000&devtype=4&id=D1&ip=10.1.1.2&"
              "alarmSeq=9&count=4&data=YWJj&picDataLen=0&picData=");
    CFLIvsAlarmWithPicRequest got;
    ASSERT_EQ(got.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(std::string(got.GetData(), got.GetDataLen()), "abc");
    EXPECT_EQ(got.GetPictureLen(), 0);

    // Five characters are not a whole number of base64 groups of four. The body still parses with
    // 0, but the data is left empty.
    const char* odd = "count=5&data=YWJjZ&picDataLen=0&picData=";
    ASSERT_EQ(got.ParseBody(odd, static_cast<int32_t>(strlen(odd))), 0);
    EXPECT_EQ(got.GetDataLen(), 0);
    // The count decides, not the text after the key: with 0, the valid YWJj is ignored.
    const char* zero = "count=0&data=YWJj";
    ASSERT_EQ(got.ParseBody(zero, static_cast<int32_t>(strlen(zero))), 0);
    EXPECT_EQ(got.GetDataLen(), 0);
    EXPECT_EQ(got.ParseBody(nullptr, 0), -1);
    strcpy(alarm.m_szId, "a&b");
    EXPECT_EQ(alarm.BuildBody(), -1);
}

}  // namespace

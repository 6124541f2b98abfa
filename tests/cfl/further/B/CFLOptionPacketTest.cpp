// The option-form packets: user authority, traffic configuration, in-car
// Wi-Fi state and five-union list entry.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetAuthority.h"
#include "cfl/further/CFLCarWifiState.h"
#include "cfl/further/CFLFiveUnionListIn.h"
#include "cfl/further/CFLTrafficConfig.h"

namespace {

using namespace furthertest;

TEST(CFLOptionPacketTest, AuthorityAndOptions)
{
    const RequestCase cases[] = {
        {"authority defaults", [] { return new CFLCUGetAuthorityRequest(); }, "GetUserAuthority",
         "id=0&type=4294967295"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLCUGetAuthorityResponse answer;
    answer.SetOptionName("CU_GET_DB_TYPE");
    answer.SetParam("DB_TYPE", "2");
    answer.SetParam("Note", "<x>");
    answer.m_nSequence = kSequence;
    Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_EQ(body,
              "<?xml version=\"1.0\"?>\n<CU_GET_DB_TYPE>\n\t<DB_TYPE>2</DB_TYPE>\n\t<Note>&lt;x&gt;</Note>\n"
              "</CU_GET_DB_TYPE>\n");
    PacketPtr packet = Receive(ResponseWire(
        "GetUserAuthority", "<?xml version=\"1.0\"?><CU_GET_DB_TYPE><DB_TYPE>2</DB_TYPE></CU_GET_DB_TYPE>"));
    auto* back = As<CFLCUGetAuthorityResponse>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetOptionName(), "CU_GET_DB_TYPE");
    EXPECT_EQ(back->GetParam("DB_TYPE"), "2");
    EXPECT_EQ(back->GetParam("VideoLimit"), "");
    packet = Receive(ResponseWire("GetUserAuthority", "not xml"));
    ASSERT_NE(As<CFLCUGetAuthorityResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLCUGetAuthorityResponse>(packet)->GetOptionName(), "");

    CFLTrafficConfigRequest config;
    config.SetOptionName("Traffic");
    config.SetParam("speed", "60");
    Address(config);
    encoded = Encode(config);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(
        encoded.bytes,
        RequestWire("TrafficConfig", "<?xml version=\"1.0\"?>\n<Traffic>\n\t<speed>60</speed>\n</Traffic>\n",
                    "text/xml"));
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(BodyOf(encoded.bytes)), "");
    }

    CFLFiveUnionListInRequest unnamed;
    Address(unnamed);
    EXPECT_EQ(Encode(unnamed).bytes, RequestWire("FiveUnionListIn", "", "text/xml"));
    CFLCarWifiStateRequest large;
    large.SetOptionName("Wifi");
    large.SetParam("blob", std::string(9000, 'w'));
    EXPECT_EQ(large.Encode(), -1);

    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("CarWIFIState", "", nullptr, 200, "OK", 100) + "x", &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
    packet = Receive(ResponseWire("FiveUnionListIn", "<body><status>-3</status></body>"));
    ASSERT_NE(As<CFLFiveUnionListInResponse>(packet), nullptr);
    EXPECT_EQ(As<CFLFiveUnionListInResponse>(packet)->m_nStatus, -3);
}

}  // namespace

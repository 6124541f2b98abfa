// Server log-in, unregister, EAS heartbeat, time, message and running-state
// packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ServerPacketTools.h"
#include "cfl/server/CFLEASHeartBeat.h"
#include "cfl/server/CFLLoginFunServer.h"
#include "cfl/server/CFLLogoutFunServer.h"
#include "cfl/server/CFLMessageNotify.h"
#include "cfl/server/CFLMessageSubscribe.h"
#include "cfl/server/CFLReportRunningStat.h"
#include "cfl/server/CFLTimeSync.h"
#include "cfl/server/CFLUnregisterFromBls.h"

namespace {

using clienttest::RequestWire;
using servertest::ReceiveRequest;

TEST(ServerLoginPackets, RequestsGoOutByteForByte)
{
    const clienttest::RequestCase cases[] = {
        {"loginSvr", [] { return new CFLLoginFunServerRequest(); }, "loginSvr", "useless="},
        {"logoutSvr", [] { return new CFLLogoutFunServerRequest(); }, "logoutSvr", "useless="},
        {"easHeartbeat",
         [] {
             auto* r = new CFLEASHeartBeatRequest();
             r->m_nEasId = 1;
             r->m_nSessionKey = 2;
             r->m_nExpires = 3;
             return r;
         },
         "easHeartbeat", "easId=1&sessionkey=2&expires=3"},
        {"timeSync", [] { return new CFLTimeSyncRequest(); }, "timeSync",
         "year=0&month=0&day=0&hour=0&minute=0&second=0&ntsserver=&useless="},
        {"msgSubscribe writes port before ip",
         [] {
             auto* r = new CFLMessageSubscribeRequest();
             r->m_nType = 4;
             r->m_nPort = 80;
             strcpy(r->m_szIp, "1.2.3.4");
             return r;
         },
         "msgSubscribe", "type=4&port=80&ip=1.2.3.4&useless="},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);

    CFLUnregisterFromBlsRequest unregister;
    clienttest::Address(unregister);
    clienttest::Encoded encoded = clienttest::Encode(unregister);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("unregister", ""));
}

TEST(ServerLoginPackets, UselessPairIsReadLoosely)
{
    auto login = ReceiveRequest<CFLLoginFunServerRequest>("loginSvr", "useless= abcdef ");
    ASSERT_NE(login.get(), nullptr);
    EXPECT_STREQ(login->m_szUseless, "abc");
    auto other = ReceiveRequest<CFLLogoutFunServerRequest>("logoutSvr", "nothing=here");
    ASSERT_NE(other.get(), nullptr);
    EXPECT_STREQ(other->m_szUseless, "");
}

TEST(ServerLoginPackets, AnswersOfThePart)
{
    const servertest::DecodeCase cases[] = {
        {"loginSvr", true, "<body><sessionkey>1</sessionkey><heartbeat>2</heartbeat></body>", true},
        {"loginSvr", true, "<body><sessionkey>1</sessionkey></body>", false},
        {"logoutSvr", true, "<body/>", true},
        {"unregister", true, "<body><time>3</time></body>", true},
        {"unregister", true, "<body><useless/></body>", false},
        {"easHeartbeat", true,
         "<body><easId>1</easId><sessionkey>2</sessionkey><time>3</time><expires>4</expires></body>", true},
        {"easHeartbeat", true, "<body><easId>1</easId><sessionkey>2</sessionkey><time>3</time></body>",
         false},
        {"easHeartbeat", true, "<body><sessionkey>2</sessionkey><time>3</time><expires>4</expires></body>",
         false},
        {"timeSync", true, "<body></body>", true},
        {"msgSubscribe", true, "<body></body>", true},
        {"msgNotify", true, "<body></body>", true},
        {"funReportRunningStat", true, "<body></body>", false},
        {"funReportRunningStat", true, "<body><useless>1</useless></body>", true},
    };
    for (const auto& c : cases)
        servertest::ExpectDecodes(c);
}

TEST(ServerLoginPackets, EasHeartbeatPairsAreRefusedPastTheScratch)
{
    // Numbers cannot pass 191 characters; the read side takes 255 whole.
    auto beat = ReceiveRequest<CFLEASHeartBeatRequest>("easHeartbeat",
                                                       "easId=" + std::string(240, '0') + "7&expires=2");
    ASSERT_NE(beat.get(), nullptr);
    EXPECT_EQ(beat->m_nEasId, 7u);
    EXPECT_EQ(beat->m_nExpires, 2u);
}

TEST(ServerLoginPackets, MessageNotifyCarriesRawBytes)
{
    CFLMessageNotifyRequest notify;
    clienttest::Address(notify);
    notify.m_nMsgType = 9;
    notify.m_nSize = 3;
    notify.m_data[0] = 0x41;
    notify.m_data[1] = 0;
    notify.m_data[2] = 0x42;
    clienttest::Encoded encoded = clienttest::Encode(notify);
    ASSERT_EQ(encoded.result, 0);
    const std::string body = std::string("msgtype=9&size=3&data=") + std::string("A\0B", 3);
    EXPECT_EQ(encoded.bytes, RequestWire("msgNotify", body));

    auto back = ReceiveRequest<CFLMessageNotifyRequest>("msgNotify", body);
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(back->m_nMsgType, 9u);
    EXPECT_EQ(back->m_nSize, 3u);
    EXPECT_EQ(std::string(back->m_data, 3), std::string("A\0B", 3));

    // Data holding "&" survives when its size is stated before it.
    auto amp = ReceiveRequest<CFLMessageNotifyRequest>("msgNotify", "size=3&data=a&b");
    ASSERT_NE(amp.get(), nullptr);
    EXPECT_EQ(std::string(amp->m_data, 3), "a&b");
    // Without a size first, no data is read.
    auto unsized = ReceiveRequest<CFLMessageNotifyRequest>("msgNotify", "data=xy&size=1");
    ASSERT_NE(unsized.get(), nullptr);
    EXPECT_EQ(std::string(unsized->m_data, 3), std::string("\0\0\0", 3));
    EXPECT_EQ(unsized->m_nSize, 1u);
    // A stated size past what arrived reads what is there.
    auto over = ReceiveRequest<CFLMessageNotifyRequest>("msgNotify", "size=5000&data=abc");
    ASSERT_NE(over.get(), nullptr);
    EXPECT_EQ(std::string(over->m_data, 3), "abc");

    CFLMessageNotifyRequest tooBig;
    tooBig.m_nSize = 1025;
    EXPECT_EQ(tooBig.Encode(), -1);
}

TEST(ServerLoginPackets, RunningStateParamsRoundTrip)
{
    CFLReportRunningStatRequest report;
    report.m_nIdValue = -3;
    report.m_nType = 2;
    report.m_nTime = 4000000000u;
    report.m_nFormat = 1;
    report.SetData("state", 5);
    ASSERT_EQ(report.EncodeBody(), 0);
    CFLReportRunningStatRequest back;
    ASSERT_EQ(back.DecodeBody(report.GetBody(), report.GetBodyLength()), 0);
    EXPECT_EQ(back.m_nIdValue, -3);
    EXPECT_EQ(back.m_nType, 2);
    EXPECT_EQ(back.m_nTime, 4000000000u);
    EXPECT_EQ(back.m_nFormat, 1);
    EXPECT_EQ(std::string(back.GetData(), back.GetDataLength()), "state");

    const std::string noInfo = "paramsLen=9&paramsData=<Params/>&size=0&data=";
    CFLReportRunningStatRequest missing;
    EXPECT_EQ(missing.DecodeBody(noInfo.c_str(), static_cast<int32_t>(noInfo.size())), -2);
}

}  // namespace

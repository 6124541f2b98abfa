// Camera, client and DVR registration and timing packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ServerPacketTools.h"
#include "cfl/server/CFLAddCamera.h"
#include "cfl/server/CFLAddClient.h"
#include "cfl/server/CFLAddDvr.h"
#include "cfl/server/CFLAddDvrVolume.h"
#include "cfl/server/CFLDeleteCamera.h"
#include "cfl/server/CFLDeleteClient.h"
#include "cfl/server/CFLDeleteDvr.h"
#include "cfl/server/CFLTimingDvr.h"

namespace {

using clienttest::RequestWire;
using clienttest::ResponseWire;
using servertest::ReceiveRequest;
using servertest::ReceiveResponse;

TEST(ServerCameraPackets, RequestsGoOutByteForByte)
{
    const clienttest::RequestCase cases[] = {
        {"addCamera defaults", [] { return new CFLAddCameraRequest(); }, "addCamera",
         "cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&streamtype=0&prot=0&keyframe=0&url=&token="
         "0&regid=&"
         "multicastIp=&multicastPort=0&subMulticastIp=&subMulticastPort=0"},
        {"deleteCamera",
         [] {
             auto* r = new CFLDeleteCameraRequest();
             r->m_nCameraSessionId = 7;
             return r;
         },
         "deleteCamera", "cameraSessionId=7&useless="},
        {"addClient defaults carry track 701", [] { return new CFLAddClientRequest(); }, "addClient",
         "clientport=0&clienttype=0&prot=0&token=0&cameraSessionId=0&clientname=&clientip=&clientid=0&_"
         "trackID=701&"
         "useless="},
        {"deleteClient", [] { return new CFLDeleteClientRequest(); }, "deleteClient",
         "clientSessionId=0&useless="},
        {"addDvr defaults", [] { return new CFLAddDvrRequest(); }, "addDvr",
         "port=0&streamtype=0&model=&ip=&username=&userpsw=&provider=&id=&devtype=0&proxyPort=0&regid=&"
         "deviceThrid=&"
         "streammode=0&channelnum=0&loginType=0&useless=&_combineStatus=0"},
        {"deleteDvr",
         [] {
             auto* r = new CFLDeleteDvrRequest();
             r->m_nIdValue = 12;
             return r;
         },
         "deleteDvr", "id=12"},
        {"timingDvr sends the low 32 bits",
         [] {
             auto* r = new CFLTimingDvrRequest();
             r->m_nTime = (1ull << 32) + 5;
             return r;
         },
         "timingDvr", "id=&time=5&useless="},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);
}

TEST(ServerCameraPackets, NarrowWideAndCutFields)
{
    auto camera =
        ReceiveRequest<CFLAddCameraRequest>("addCamera", "devport=70000&url=" + std::string(2000, 'u'));
    ASSERT_NE(camera.get(), nullptr);
    EXPECT_EQ(camera->m_nDevPort, 4464);
    EXPECT_EQ(strlen(camera->m_szUrl), 1023u);
    // A whole 1023-character url fits the pair scratch.
    clienttest::Address(*camera.get());
    camera->m_szUrl[0] = 'v';
    memset(camera->m_body, 0, sizeof(camera->m_body));
    ASSERT_EQ(camera->Encode(), 0);
    EXPECT_NE(std::string(camera->m_body).find("devport=4464&"), std::string::npos);
    EXPECT_NE(std::string(camera->m_body).find("url=v" + std::string(1022, 'u') + "&"), std::string::npos);

    auto client =
        ReceiveRequest<CFLAddClientRequest>("addClient", "clientport=70000&clientid=81985529216486895");
    ASSERT_NE(client.get(), nullptr);
    EXPECT_EQ(client->m_nClientPort, 4464);
    EXPECT_EQ(client->m_nClientId, 81985529216486895ull);
    memset(client->m_body, 0, sizeof(client->m_body));
    ASSERT_EQ(client->Encode(), 0);
    EXPECT_NE(std::string(client->m_body).find("clientid=81985529216486895&"), std::string::npos);

    auto dvr = ReceiveRequest<CFLAddDvrRequest>("addDvr", "provider=0123456789&deviceThrid=t&useless=abcd");
    ASSERT_NE(dvr.get(), nullptr);
    EXPECT_STREQ(dvr->m_szProvider, "0123456");
    EXPECT_STREQ(dvr->m_szDeviceThrid, "t");
    EXPECT_STREQ(dvr->m_szUseless, "abc");

    auto del = ReceiveRequest<CFLDeleteDvrRequest>("deleteDvr", "id=12&useless=x");
    ASSERT_NE(del.get(), nullptr);
    EXPECT_EQ(del->m_nIdValue, 12u);

    auto timing = ReceiveRequest<CFLTimingDvrRequest>("timingDvr", "time=5");
    ASSERT_NE(timing.get(), nullptr);
    EXPECT_EQ(timing->m_nTime, 5u);
}

TEST(ServerCameraPackets, AddCameraAnswerIsLookedUpInItsOwnOrder)
{
    CFLAddCameraResponse answer;
    strcpy(answer.m_szMd5, "old");
    const std::string partial = ResponseWire("addCamera", "<body><url>U</url><md5>M</md5></body>");
    EXPECT_EQ(answer.Decode(partial.c_str(), static_cast<int32_t>(partial.size())), -1);
    EXPECT_STREQ(answer.m_szUrl, "U");
    EXPECT_STREQ(answer.m_szMd5, "old");

    auto whole = ReceiveResponse<CFLAddCameraResponse>(
        "addCamera", "<body><cameraSessionId>9</cameraSessionId><url>U</url></body>");
    ASSERT_NE(whole.get(), nullptr);
    EXPECT_EQ(whole->m_nCameraSessionId, 9u);

    CFLAddCameraResponse written;
    strcpy(written.m_szUrl, "a&b");
    written.m_nCameraSessionId = 3;
    written.m_nSequence = clienttest::kSequence;
    clienttest::Encoded encoded = clienttest::Encode(written);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(
        encoded.bytes,
        ResponseWire("addCamera",
                     servertest::Xml(servertest::El("url", "a&amp;b") + servertest::El("registerAddr", "") +
                                     servertest::El("md5", "") + servertest::El("cameraSessionId", "3") +
                                     servertest::El("useless", ""))));
}

TEST(ServerCameraPackets, AnswersOfThePart)
{
    const servertest::DecodeCase cases[] = {
        {"deleteCamera", true, "<body/>", true},
        {"deleteClient", true, "<body/>", true},
        {"deleteDvr", true, "<body/>", true},
        {"addClient", true, "<body><clientSessionId>1</clientSessionId></body>", true},
        {"addClient", true, "<body><token>1</token></body>", false},
        {"addDvr", true, "<body><session>1</session></body>", true},
        {"addDvr", true, "<body><useless/></body>", false},
        {"addDvrVolume", true, "<body/>", false},
        {"timingDvr", true, "<body/>", false},
        {"timingDvr", true, "<body><session>4</session></body>", true},
    };
    for (const auto& c : cases)
        servertest::ExpectDecodes(c);
}

TEST(ServerCameraPackets, FramedVolumeRequestWaitsForSmallBodies)
{
    std::string small = RequestWire("addDvrVolume", std::string(100, 'v'));
    int32_t consumed = 0;
    EXPECT_EQ(clienttest::Receive(small.substr(0, small.size() - 60), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
    std::string large = RequestWire("addDvrVolume", std::string(9000, 'v'));
    std::string part = large.substr(0, large.size() - 8000);
    clienttest::PacketPtr packet = clienttest::Receive(part, &consumed);
    ASSERT_NE(clienttest::As<CFLAddDvrVolumeRequest>(packet), nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(part.size()));
}

TEST(ServerCameraPackets, PasswordsLeaveNoCopy)
{
    alignas(CFLAddCameraRequest) unsigned char storage[sizeof(CFLAddCameraRequest)];
    auto* camera = new (storage) CFLAddCameraRequest();
    strcpy(camera->m_szUserPsw, "secret");
    clienttest::Address(*camera);
    ASSERT_EQ(camera->Encode(), 0);
    camera->~CFLAddCameraRequest();
    EXPECT_EQ(std::string(reinterpret_cast<char*>(storage), sizeof(storage)).find("secret"),
              std::string::npos);
}

}  // namespace

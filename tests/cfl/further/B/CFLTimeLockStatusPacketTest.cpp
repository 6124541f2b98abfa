// Time sync, video lock, device status, client alarm and door counting.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLAllDeviceStatus.h"
#include "cfl/further/CFLCUQueryDoorInAndOut.h"
#include "cfl/further/CFLCUSyncTime.h"
#include "cfl/further/CFLCU_CMSDirSearch.h"
#include "cfl/further/CFLCU_VideoLock.h"
#include "cfl/further/CFLClientAlarm.h"
#include "cfl/further/CFLLoginWithVersion.h"
#include "cfl/further/CFLVideoLockNotify.h"

namespace {

using namespace furthertest;

std::string QueryRequestWire(const char* name, const std::string& body)
{
    std::string wire = RequestWire(name, body);
    wire.insert(wire.find(" HTTP/1.1"), "?");
    return wire;
}

TEST(CFLTimeLockStatusPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"sync time, all empty", [] { return new CFLCUSyncTimeRequest(); }, "CU_SyncTime",
         "flag1=0&userId=0&devid=&devip=&username=&"},
        {"video lock",
         [] {
             auto* p = new CFLCU_VideoLockRequest();
             Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "DEV7$3");
             p->m_nOpratorType = -1;
             return p;
         },
         "CU_VideoLock", "cameraId=DEV7$3&opratorType=-1"},
        {"lock notice",
         [] {
             auto* p = new CFLVideoLockNotifyRequest();
             Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "D$1");
             p->m_nOpratorType = 1;
             Copy(p->m_szStrMsg, sizeof(p->m_szStrMsg), "locked by admin");
             return p;
         },
         "CU_VideoLockNotify", "cameraId=D$1&opratorType=1&strMsg=locked by admin"},
        {"directory search",
         [] {
             auto* p = new CFLCU_CMSDirSearchRequest();
             Copy(p->m_szCoding, sizeof(p->m_szCoding), "3301");
             return p;
         },
         "CU_CMSDirSearch", "szCoding=3301"},
        {"client alarm",
         [] {
             auto* p = new CFLClientAlarmRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "DEV1");
             Copy(p->m_szMessageData, sizeof(p->m_szMessageData), "smoke");
             p->m_nType = 5;
             p->m_nStatus = -2;
             p->m_nChannel = 3;
             p->m_nAlarmTime = 4000000000u;
             p->m_nClientID = 17;
             return p;
         },
         "CU_ClientAlarm",
         "deviceId=DEV1&messageData=smoke&type=5&status=-2&channel=3&alarmTime=4000000000&clientID=17"},
        {"log-in with version",
         [] {
             auto* p = new CFLLoginWithVersionRequest();
             p->m_nExpires = 60;
             p->m_nParam = 2;
             Copy(p->m_szClientVersion, sizeof(p->m_szClientVersion), "3.1");
             return p;
         },
         "LoginWithVersion", "m_expires=60&m_param=2&clientVersion=3.1"},
        {"door counts with the defaults", [] { return new CFLCUQueryDoorInAndOutRequest(); },
         "QueryDoorInAndOut", "szDepId=&timeBegin=0&timeEnd=4294967295"},
        {"door counts of 64-bit times",
         [] {
             auto* p = new CFLCUQueryDoorInAndOutRequest();
             Copy(p->m_szDepId, sizeof(p->m_szDepId), "dep9");
             p->m_nTimeBegin = 0x100000005LL;
             p->m_nTimeEnd = 1700000000;
             return p;
         },
         "QueryDoorInAndOut", "szDepId=dep9&timeBegin=5&timeEnd=1700000000"},
    };
    for (const RequestCase& c : cases) {
        if (std::string(c.name) == "CU_SyncTime") {
            PacketPtr packet(c.make());
            Address(*packet);
            Encoded encoded = Encode(*packet);
            EXPECT_EQ(encoded.result, 0);
            EXPECT_EQ(encoded.bytes, QueryRequestWire(c.name, c.body)) << c.what;
            continue;
        }
        ExpectWire(c);
    }
}

TEST(CFLTimeLockStatusPacketTest, SyncTimeReadsByPairScan)
{
    std::string body =
        "flag1=7&userId=12&devid=" + std::string(40, 'd') + "& devip = 10.0.0.1 &username=u&&username=x";
    std::string wire = QueryRequestWire("CU_SyncTime", body);
    PacketPtr packet = Receive(wire);
    auto* request = As<CFLCUSyncTimeRequest>(packet);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->m_nFlag1, 7u);
    EXPECT_EQ(request->m_nUserId, 12u);
    EXPECT_EQ(std::string(request->m_szDevId), std::string(31, 'd'));
    EXPECT_STREQ(request->m_szDevIp, "10.0.0.1");
    // The pair after "&&" is part of the remainder, which no key matches.
    EXPECT_STREQ(request->m_szUserName, "u");
}

TEST(CFLTimeLockStatusPacketTest, UrlHelperAbsentKeysReadAsZero)
{
    auto* lock = new CFLCU_VideoLockRequest();
    PacketPtr holder(lock);
    lock->AddRef();
    lock->m_nOpratorType = 9;
    std::string wire = RequestWire("CU_VideoLock", "cameraId=C$1");
    EXPECT_EQ(lock->Decode(wire.data(), static_cast<int32_t>(wire.size())),
              static_cast<int32_t>(wire.size()));
    EXPECT_EQ(lock->m_nOpratorType, 0);
    EXPECT_STREQ(lock->m_szCameraId, "C$1");

    std::string alarm =
        RequestWire("CU_ClientAlarm", "deviceId=D&status=-2&channel=3&messageData=" + std::string(5000, 'm'));
    PacketPtr packet = Receive(alarm);
    auto* back = As<CFLClientAlarmRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nStatus, -2);
    EXPECT_EQ(back->m_nChannel, 3);
    EXPECT_EQ(back->m_nType, 0);
    EXPECT_EQ(std::string(back->m_szMessageData), std::string(4095, 'm'));

    // A message that could add pairs is refused.
    CFLClientAlarmRequest unsafe;
    Copy(unsafe.m_szMessageData, sizeof(unsafe.m_szMessageData), "a&type=9");
    EXPECT_EQ(unsafe.Encode(), -1);
}

TEST(CFLTimeLockStatusPacketTest, UrlHelperParseCutsAtEveryAmpersandAndTrimsNothing)
{
    struct Case {
        const char* body;
        const char* cameraId;
        int32_t opratorType;
    };
    const Case cases[] = {
        {"cameraId= C$1 &opratorType=3", " C$1 ", 3},
        {"cameraId=a&&opratorType=3", "a", 3},
        {"&&cameraId=a&", "a", 0},
        {"cameraId=a&opratorType=3&cameraId=b", "b", 3},
        {"cameraId&opratorType=4", "", 4},
        {" cameraId=a&opratorType=5", "", 5},
        {"cameraId=a=b&opratorType=1", "a=b", 1},
        {"cameraId=&opratorType=-7&&&", "", -7},
        {"cameraId=x\t&opratorType= 8", "x\t", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        PacketPtr packet = Receive(RequestWire("CU_VideoLock", c.body));
        auto* lock = As<CFLCU_VideoLockRequest>(packet);
        ASSERT_NE(lock, nullptr);
        EXPECT_STREQ(lock->m_szCameraId, c.cameraId);
        EXPECT_EQ(lock->m_nOpratorType, c.opratorType);
    }

    PacketPtr packet = Receive(RequestWire("CU_ClientAlarm", "messageData= x &&type=2"));
    auto* alarm = As<CFLClientAlarmRequest>(packet);
    ASSERT_NE(alarm, nullptr);
    EXPECT_STREQ(alarm->m_szMessageData, " x ");
    EXPECT_EQ(alarm->m_nType, 2);
}

TEST(CFLTimeLockStatusPacketTest, DoorTimesReadIntoTheLowBits)
{
    auto* door = new CFLCUQueryDoorInAndOutRequest();
    PacketPtr holder(door);
    door->AddRef();
    std::string wire = RequestWire("QueryDoorInAndOut", "szDepId=x&timeBegin=4294967295&timeEnd=12");
    ASSERT_GT(door->Decode(wire.data(), static_cast<int32_t>(wire.size())), 0);
    EXPECT_EQ(door->m_nTimeBegin, 4294967295LL);
    EXPECT_EQ(door->m_nTimeEnd, 12);
}

TEST(CFLTimeLockStatusPacketTest, DeviceStatusFlags)
{
    CFLAllDeviceStatusRequest request;
    request.m_mapDeviceStatus["b"] = true;
    request.m_mapDeviceStatus["a"] = false;
    Address(request);
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    std::string xml =
        "<?xml version=\"1.0\" "
        "encoding=\"UTF-8\"?>\n<body>\n\t<flag>a=false</flag>\n\t<flag>b=true</flag>\n</body>\n";
    EXPECT_EQ(encoded.bytes, RequestWire("AllDeviceStatus", xml));
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(BodyOf(encoded.bytes)), "");
    }

    std::string body =
        "<?xml version=\"1.0\"?><body><flag>d1=true</flag><flag>d1=false</flag><flag>true</flag>"
        "<flag>d2=TRUE</flag><flag>" +
        std::string(300, 'x') + "=true</flag></body>";
    auto* received = new CFLAllDeviceStatusRequest();
    PacketPtr holder(received);
    received->AddRef();
    received->m_mapDeviceStatus["old"] = true;
    std::string wire = RequestWire("AllDeviceStatus", body);
    ASSERT_GT(received->Decode(wire.data(), static_cast<int32_t>(wire.size())), 0);
    const auto& map = received->m_mapDeviceStatus;
    EXPECT_EQ(map.size(), 5u);
    EXPECT_TRUE(map.at("d1"));
    EXPECT_TRUE(map.at("true"));
    EXPECT_FALSE(map.at("d2"));
    EXPECT_TRUE(map.at("old"));
    EXPECT_TRUE(map.at(std::string(255, 'x')));

    // A document too long for the body buffer is not sent cut.
    CFLAllDeviceStatusRequest large;
    for (int i = 0; i < 600; ++i)
        large.m_mapDeviceStatus["device-" + std::to_string(i)] = true;
    EXPECT_EQ(large.Encode(), -1);
}

TEST(CFLTimeLockStatusPacketTest, AnswersDecodeAsTheirRulesSay)
{
    std::string sync =
        ResponseWire("CU_SyncTime", "<?xml version=\"1.0\"?><body><time>1700000000</time></body>");
    PacketPtr packet = Receive(sync);
    auto* time = As<CFLCUSyncTimeResponse>(packet);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->m_nTime, 1700000000u);

    auto* empty = new CFLCUSyncTimeResponse();
    PacketPtr holder(empty);
    empty->AddRef();
    empty->m_nTime = 5;
    std::string emptyTime = ResponseWire("CU_SyncTime", "<body><time></time></body>");
    EXPECT_GT(empty->Decode(emptyTime.data(), static_cast<int32_t>(emptyTime.size())), 0);
    EXPECT_EQ(empty->m_nTime, 5u);
    std::string noTime = ResponseWire("CU_SyncTime", "<body><other>1</other></body>");
    EXPECT_EQ(empty->Decode(noTime.data(), static_cast<int32_t>(noTime.size())), -1);

    // The door answer is read from whatever part of the body arrived.
    std::string door = ResponseWire("QueryDoorInAndOut",
                                    "<body><inDoorCount>4</inDoorCount><outDoorCount>3</outDoorCount></body>",
                                    "text/xml", 200, "OK", 500);
    packet = Receive(door);
    auto* counts = As<CFLCUQueryDoorInAndOutResponse>(packet);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->m_nInDoorCount, 4u);
    EXPECT_EQ(counts->m_nOutDoorCount, 3u);

    // Framed-only answers: the head alone, and a short body fails.
    CFLCU_VideoLockResponse lock;
    lock.m_nSequence = kSequence;
    Encoded encoded = Encode(lock);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("CU_VideoLock", "", nullptr));
    int32_t consumed = 0;
    EXPECT_EQ(Receive(ResponseWire("CU_ClientAlarm", "ab", nullptr, 200, "OK", 10), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);

    CFLLoginWithVersionResponse version;
    version.m_nSequence = kSequence;
    Copy(version.m_szRespVersion, sizeof(version.m_szRespVersion), "2.0");
    encoded = Encode(version);
    EXPECT_EQ(encoded.bytes, ResponseWire("LoginWithVersion", "respVersion=2.0", "application/octet-stream"));
}

}  // namespace

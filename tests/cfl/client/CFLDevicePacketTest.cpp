#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUAlarmUpdate.h"
#include "cfl/client/CFLCUCameraOperation.h"
#include "cfl/client/CFLCUCancelGrant.h"
#include "cfl/client/CFLCUChangePassword.h"
#include "cfl/client/CFLCUCheckUdiskId.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUControlOut.h"
#include "cfl/client/CFLCUDeleteAreaInfo.h"
#include "cfl/client/CFLCUDeviceGrant.h"
#include "cfl/client/CFLCUDeviceSet.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUDeviceStatusVolume.h"
#include "cfl/client/ClientPacketTools.h"

using namespace clienttest;

namespace {

TEST(CFLConnectionPackets, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"session on a media server",
         [] {
             auto* m = new CFLCUConnectToDMSRequest();
             m->m_nClientId = 77;
             m->m_nExtend = 1;
             Copy(m->m_szClientName, sizeof(m->m_szClientName), "admin");
             return m;
         },
         "cuConnectToDMS", "clientid=77&extend=1&clientname=admin&token=0"},
        {"session on a peripheral server",
         [] {
             auto* m = new CFLCUConnectToDMSRequest();
             m->m_nClientId = 77;
             m->m_nExtend = 1;
             return m;
         },
         "cuConnectToDMS", "clientid=77&extend=1&clientname=&token=0"},
        {"password change",
         [] {
             auto* m = new CFLCUChangePasswordRequest();
             m->m_nUnitId = 3;
             Copy(m->m_szOldPassword, sizeof(m->m_szOldPassword), "0ld");
             Copy(m->m_szNewPassword, sizeof(m->m_szNewPassword), "n3w");
             return m;
         },
         "cuChangePassword", "unitId=3&newpassword=n3w&oldpassword=0ld"},
        {"password change in digest mode",
         [] {
             auto* m = new CFLCUChangePasswordRequest();
             Copy(m->m_szOldPassword, sizeof(m->m_szOldPassword), "0123456789abcdef0123456789abcdef");
             Copy(m->m_szNewPassword, sizeof(m->m_szNewPassword), "fedcba9876543210fedcba9876543210");
             return m;
         },
         "cuChangePassword",
         "unitId=0&newpassword=fedcba9876543210fedcba9876543210&oldpassword="
         "0123456789abcdef0123456789abcdef"},
        {"grant with PTZ channel 5 only",
         [] {
             auto* m = new CFLCUDeviceGrantRequest();
             m->m_arrPtzChannel[5] = 1;
             return m;
         },
         "cuDeviceGrant",
         "id=&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=0&ptzRight=0&ptzChannel=000001&"
         "configRight=0&"
         "configChannel=0&alarmRight=0&alarmChannel=0&statusRight=0&videoRight=0&videoChannel=0"},
        {"cancel grant",
         [] {
             auto* m = new CFLCUCancelGrantRequest();
             m->m_nSessionNo = 4294967295u;
             return m;
         },
         "cuCancelGrant", "session=4294967295"},
        {"disk id cut to 124 characters with its pair",
         [] {
             auto* m = new CFLCUCheckUdiskIdRequest();
             memset(m->m_szDiskId, 'd', 127);
             return m;
         },
         "cuCheckUdisk", "id=" + std::string(124, 'd')},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLCUChangePasswordRequest bad;
    Address(bad);
    Copy(bad.m_szNewPassword, sizeof(bad.m_szNewPassword), "a&unitId=1");
    EXPECT_EQ(bad.Encode(), -1);
    EXPECT_EQ(bad.m_nContentLength, 0);
}

TEST(CFLConnectionPackets, PasswordChangeLeavesNoSecretBehind)
{
    CFLCUChangePasswordRequest m;
    Address(m);
    m.m_nUnitId = 3;
    Copy(m.m_szOldPassword, sizeof(m.m_szOldPassword), "0ld");
    Copy(m.m_szNewPassword, sizeof(m.m_szNewPassword), "n3w");
    ASSERT_EQ(m.Encode(), 0);
    // Encoding again writes the same body, not a second copy of the pairs.
    EXPECT_EQ(Encode(m).bytes, RequestWire("cuChangePassword", "unitId=3&newpassword=n3w&oldpassword=0ld"));

    // The old password is written last: a refusal there wipes the new one too.
    for (const char* bad : {"o&unitId=1", "o\r", "o\n"}) {
        Copy(m.m_szOldPassword, sizeof(m.m_szOldPassword), bad);
        EXPECT_EQ(m.Encode(), -1) << bad;
        EXPECT_EQ(m.m_nContentLength, 0) << bad;
        EXPECT_TRUE(AllZero(m.m_body, sizeof(m.m_body))) << bad;
    }
}

TEST(CFLConnectionPackets, RequestsDecodeInAnyOrder)
{
    int32_t result = 0;
    auto connect =
        DecodeInto<CFLCUConnectToDMSRequest>(RequestWire("cuConnectToDMS", "token=5&clientid=9"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(connect->m_nTokenValue, 5u);
    EXPECT_EQ(connect->m_nClientId, 9u);
    EXPECT_EQ(connect->m_nExtend, 0u);
    EXPECT_STREQ(connect->m_szClientName, "");

    auto change = DecodeInto<CFLCUChangePasswordRequest>(
        RequestWire("cuChangePassword", "oldpassword=o&newpassword=" + std::string(100, 'n')), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(change->m_szOldPassword, "o");
    EXPECT_EQ(std::string(change->m_szNewPassword), std::string(63, 'n'));
}

TEST(CFLConnectionPackets, ChannelStrings)
{
    CFLCUDeviceGrantRequest m;
    for (size_t i = 4; i < 10; ++i)
        m.m_arrPtzChannel[i] = 1;
    std::string wire = RequestWire("cuDeviceGrant", "ptzChannel=0x01&alarmChannel=" + std::string(300, '1'));
    ASSERT_GT(m.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), 0);
    const uint8_t expected[] = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0};
    for (size_t i = 0; i < sizeof(expected); ++i)
        EXPECT_EQ(m.m_arrPtzChannel[i], expected[i]) << i;
    for (size_t i = 0; i < CFLCUDeviceGrantRequest::kAlarmChannels; ++i)
        ASSERT_EQ(m.m_arrAlarmChannel[i], 1) << i;

    // The widest grant: every number at its widest, the last channel of
    // every list set.
    CFLCUDeviceGrantRequest out;
    Address(out);
    memset(out.m_szDevId, 'i', 63);
    out.m_nReserved = out.m_nClientId = 4294967295u;
    out.m_nDiskSpace = out.m_nDiskFailed = out.m_nLevel = out.m_nPtzRight = out.m_nConfigRight = 255;
    out.m_nAlarmRight = out.m_nStatusRight = out.m_nVideoRight = 255;
    out.m_arrPtzChannel[2047] = out.m_arrConfigChannel[2047] = out.m_arrVideoChannel[2047] = 1;
    out.m_arrAlarmChannel[255] = 1;
    Encoded encoded = Encode(out);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(out.m_nContentLength, 6675);
    CFLCUDeviceGrantRequest back;
    ASSERT_GT(back.Decode(encoded.bytes.c_str(), static_cast<int32_t>(encoded.bytes.size())), 0);
    EXPECT_EQ(memcmp(back.m_arrPtzChannel, out.m_arrPtzChannel, 2048), 0);
    EXPECT_EQ(memcmp(back.m_arrConfigChannel, out.m_arrConfigChannel, 2048), 0);
    EXPECT_EQ(memcmp(back.m_arrVideoChannel, out.m_arrVideoChannel, 2048), 0);
    EXPECT_EQ(memcmp(back.m_arrAlarmChannel, out.m_arrAlarmChannel, 256), 0);
    EXPECT_EQ(std::string(back.m_szDevId), std::string(63, 'i'));
    EXPECT_EQ(back.m_nVideoRight, 255);
}

TEST(CFLConnectionPackets, Answers)
{
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* name;
        const char* body;
        bool ok;
    } cases[] = {
        {"grant answer without port", [] { return new CFLCUDeviceGrantResponse(); }, "cuDeviceGrant",
         "<body><session>1</session><token>2</token><ip>a</ip><devip>b</devip><devport>3</devport></body>",
         false},
        {"grant answer without the optional addresses", [] { return new CFLCUDeviceGrantResponse(); },
         "cuDeviceGrant",
         "<body><session>1</session><port>2</port><token>3</token><ip>a</ip><devip>b</devip><devport>4</"
         "devport>"
         "</body>",
         true},
        {"password answer with an empty body element", [] { return new CFLCUChangePasswordResponse(); },
         "cuChangePassword", "<body/>", true},
        {"cancel answer with an empty body element", [] { return new CFLCUCancelGrantResponse(); },
         "cuCancelGrant", "<body/>", false},
        {"cancel answer", [] { return new CFLCUCancelGrantResponse(); }, "cuCancelGrant",
         "<body><useless>ab</useless></body>", true},
        {"session answer without session", [] { return new CFLCUConnectToDMSResponse(); }, "cuConnectToDMS",
         "<body><useless/></body>", false},
        {"disk answer", [] { return new CFLCUCheckUdiskIdResponse(); }, "cuCheckUdisk",
         "<body><status>0</status></body>", true},
    };
    for (const Case& c : cases) {
        PacketPtr packet(c.make());
        std::string wire = ResponseWire(c.name, c.body);
        int32_t result = packet->Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        EXPECT_EQ(result > 0, c.ok) << c.what << " " << result;
    }

    CFLCUDeviceGrantResponse grant;
    Address(grant);
    grant.m_nSessionNo = 9;
    grant.m_nPort = 65535;
    Copy(grant.m_szIp, sizeof(grant.m_szIp), "10.0.0.1");
    grant.m_nPort4 = 554;
    Encoded encoded = Encode(grant);
    ASSERT_EQ(encoded.result, 0);
    int32_t result = 0;
    auto back = DecodeInto<CFLCUDeviceGrantResponse>(encoded.bytes, &result);
    ASSERT_GT(result, 0);
    EXPECT_EQ(back->m_nSessionNo, 9u);
    EXPECT_EQ(back->m_nPort, 65535);
    EXPECT_STREQ(back->m_szIp, "10.0.0.1");
    EXPECT_EQ(back->m_nPort4, 554);
    EXPECT_EQ(BodyOf(encoded.bytes).find("ip2"), std::string::npos);

    CFLCUCheckUdiskIdResponse disk;
    Address(disk);
    Encoded diskWire = Encode(disk);
    ASSERT_EQ(diskWire.result, 0);
    EXPECT_NE(BodyOf(diskWire.bytes).find("<status>4294967295</status>"), std::string::npos);

    auto session = DecodeInto<CFLCUConnectToDMSResponse>(
        ResponseWire("cuConnectToDMS", "<body><session>31</session></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(session->m_nSessionNo, 31u);
}

TEST(CFLDeviceControlPackets, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"camera operation",
         [] {
             auto* m = new CFLCUCameraOperationRequest();
             m->m_nClientId = 77;
             m->m_nCameraOperation = 3;
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "DEV1");
             m->m_nChannelNo = 2;
             m->m_nType = 1;
             m->m_nStep = 5;
             m->m_nExtend = 1;
             m->m_nStop = 1;
             Copy(m->m_szSn, sizeof(m->m_szSn), "sn9");
             return m;
         },
         "cuCameraOperation",
         "clientid=77&operation=3&id=DEV1&cameraid=&channelno=2&type=1&step=5&extend=1&stop=1&sn=sn9"},
        {"alarm output",
         [] {
             auto* m = new CFLCUControlOutRequest();
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "DEV1");
             m->m_nChannelNo = 4;
             m->m_nClientId = 77;
             m->m_nCommand = 1;
             m->m_nType = 2;
             return m;
         },
         "cuControlOut", "id=DEV1&channelno=4&clientid=77&command=1&type=2"},
        {"alarm handled",
         [] {
             auto* m = new CFLCUAlarmUpdateRequest();
             m->m_nChannelNo = 1;
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "DEV1");
             m->m_nType = 2;
             m->m_nStatus = 1;
             m->m_nAlarmLevel = 3;
             m->m_nAlarmTime = 1700000000;
             m->m_nUserId = 77;
             Copy(m->m_szUserName, sizeof(m->m_szUserName), "admin");
             m->m_nConfirmTime = 1700000100;
             m->m_nAlarmNewLevel = 4;
             Copy(m->m_szAlarmId, sizeof(m->m_szAlarmId), "A1");
             Copy(m->m_szMessage, sizeof(m->m_szMessage), "checked");
             return m;
         },
         "cuAlarmUpdate",
         "channelno=1&devid=DEV1&type=2&status=1&alarmLevel=3&alarmTime=1700000000&userId=77&username=admin&"
         "confirmTime=1700000100&alarmNewLevel=4&alarmId=A1&message=checked"},
        {"area 17 deleted",
         [] {
             auto* m = new CFLCUDeleteAreaInfoRequest();
             Copy(m->m_szAreaIds, sizeof(m->m_szAreaIds), "17$");
             return m;
         },
         "cuDeleteAreaInfo", "id=17$"},
        {"device state",
         [] {
             auto* m = new CFLCUDeviceStatusRequest();
             m->m_nStatus = 7;
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "DEV1");
             return m;
         },
         "cuDeviceStatus", "status=7&id=DEV1"},
        {"stream settings",
         [] {
             auto* m = new CFLCUDeviceSetRequest();
             m->m_nStream = 1;
             m->m_nRate = 25;
             return m;
         },
         "cuDevSet", "clientid=0&channelno=0&extend=0&stream=1&size=0&quality=0&rate=25&cameraid=&devid="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLCUDeviceStatusVolumeRequest volume;
    Address(volume);
    Encoded encoded = Encode(volume);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuDeviceStatusVolume", "", nullptr));
}

TEST(CFLDeviceControlPackets, RequestsDecode)
{
    int32_t result = 0;
    auto camera =
        DecodeInto<CFLCUCameraOperationRequest>(RequestWire("cuCameraOperation", "operation=300"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(camera->m_nCameraOperation, 44);
    Address(*camera);
    Encoded again = Encode(*camera);
    EXPECT_NE(BodyOf(again.bytes).find("&operation=44&"), std::string::npos);

    auto out = DecodeInto<CFLCUControlOutRequest>(RequestWire("cuControlOut", "id=D1&&channelno=3"), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(out->m_szDevId, "D1");
    EXPECT_EQ(out->m_nChannelNo, 0u);

    CFLCUAlarmUpdateRequest update;
    Address(update);
    memset(update.m_szMessage, 'm', 1023);
    Encoded encoded = Encode(update);
    ASSERT_EQ(encoded.result, 0);
    auto back = DecodeInto<CFLCUAlarmUpdateRequest>(encoded.bytes, &result);
    EXPECT_EQ(std::string(back->m_szMessage), std::string(1023, 'm'));

    auto volume =
        DecodeInto<CFLCUDeviceStatusVolumeRequest>(RequestWire("cuDeviceStatusVolume", "", nullptr), &result);
    EXPECT_GT(result, 0);
}

TEST(CFLDeviceControlPackets, Answers)
{
    int32_t result = 0;
    auto camera = DecodeInto<CFLCUCameraOperationResponse>(
        ResponseWire("cuCameraOperation",
                     "<body><clientname>op</clientname><level>300</level><useless/></body>"),
        &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(camera->m_nLevel, 44);
    EXPECT_STREQ(camera->m_szClientName, "op");
    auto out = DecodeInto<CFLCUControlOutResponse>(
        ResponseWire("cuControlOut", "<body><level>300</level><useless>abcdef</useless></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(out->m_nLevel, 300u);
    EXPECT_STREQ(out->m_szUseless, "abc");
    DecodeInto<CFLCUControlOutResponse>(ResponseWire("cuControlOut", "<body><level>3</level></body>"),
                                        &result);
    EXPECT_EQ(result, -1);

    // 40 of 100 body bytes: the stream settings answer waits, the camera answer fails.
    std::string partial = ResponseWire("cuDevSet", std::string(40, ' '), "text/xml", 200, "OK", 100);
    DecodeInto<CFLCUDeviceSetResponse>(partial, &result);
    EXPECT_EQ(result, -2);
    DecodeInto<CFLCUCameraOperationResponse>(partial, &result);
    EXPECT_EQ(result, -1);

    auto area = DecodeInto<CFLCUDeleteAreaInfoResponse>(ResponseWire("cuDeleteAreaInfo", "<body/>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(area->m_szAreaIds, "");
    DecodeInto<CFLCUAlarmUpdateResponse>(ResponseWire("cuAlarmUpdate", "<body/>"), &result);
    EXPECT_EQ(result, -1);

    CFLCUDeleteAreaInfoResponse areaOut;
    Address(areaOut);
    Copy(areaOut.m_szAreaIds, sizeof(areaOut.m_szAreaIds), "17$");
    Encoded encoded = Encode(areaOut);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(BodyOf(encoded.bytes),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n  "
              "<id>17$</id>\n</body>\n");

    for (CFLMessage* empty : std::initializer_list<CFLMessage*>{new CFLCUDeviceStatusResponse(),
                                                                new CFLCUDeviceStatusVolumeResponse(),
                                                                new CFLCUAlarmUpdateResponse()}) {
        PacketPtr packet(empty);
        Address(*packet);
        Encoded wire = Encode(*packet);
        ASSERT_EQ(wire.result, 0);
        EXPECT_GT(packet->Decode(wire.bytes.c_str(), static_cast<int32_t>(wire.bytes.size())), 0);
    }
}

TEST(CFLDeviceControlPackets, ReceiveFactoryMakesTheClasses)
{
    PacketPtr status = Receive(RequestWire("cuDeviceStatus", "status=1&id=DEV9"));
    ASSERT_NE(As<CFLCUDeviceStatusRequest>(status), nullptr);
    EXPECT_STREQ(As<CFLCUDeviceStatusRequest>(status)->m_szDevId, "DEV9");
    EXPECT_NE(As<CFLCUDeviceGrantRequest>(Receive(RequestWire("cuDeviceGrant", "id=1"))), nullptr);
    EXPECT_NE(As<CFLCUCheckUdiskIdRequest>(Receive(RequestWire("cuCheckUdisk", "id=1"))), nullptr);
    EXPECT_NE(As<CFLCUDeviceSetRequest>(Receive(RequestWire("cuDevSet", "rate=1"))), nullptr);
    EXPECT_NE(As<CFLCUDeviceStatusVolumeRequest>(Receive(RequestWire("cuDeviceStatusVolume", "", nullptr))),
              nullptr);
    EXPECT_NE(As<CFLCUChangePasswordResponse>(Receive(ResponseWire("cuChangePassword", "<body/>"))), nullptr);
    EXPECT_NE(As<CFLCUAlarmUpdateResponse>(Receive(ResponseWire("cuAlarmUpdate", "<body><useless/></body>"))),
              nullptr);
}

}  // namespace

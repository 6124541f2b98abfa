// DMS grant packets and record-plan and storage-plan packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ServerPacketTools.h"
#include "cfl/server/CFLAddDMSClient.h"
#include "cfl/server/CFLAddRecordPlan.h"
#include "cfl/server/CFLCheckGrant.h"
#include "cfl/server/CFLDeleteDMSClient.h"
#include "cfl/server/CFLDeletePlanStorage.h"
#include "cfl/server/CFLGrantClient.h"
#include "cfl/server/CFLModifyPathPlan.h"
#include "cfl/server/CFLPlanStorage.h"
#include "cfl/server/CFLStopRecordPlan.h"
#include "cfl/server/CFLUpdatePlanStorage.h"

namespace {

using clienttest::ResponseWire;
using servertest::ReceiveRequest;
using servertest::ReceiveResponse;

TEST(ServerGrantPackets, RequestsGoOutByteForByte)
{
    const clienttest::RequestCase cases[] = {
        {"dmsDeleteClient",
         [] {
             auto* r = new CFLDeleteDMSClientRequest();
             r->m_nSessionValue = 5;
             r->m_nClientId = 9;
             return r;
         },
         "dmsDeleteClient", "session=5&clientid=9"},
        {"dmsAddClient",
         [] {
             auto* r = new CFLAddDMSClientRequest();
             r->m_nToken = 7;
             r->m_nClientId = 3;
             strcpy(r->m_szClientName, "A");
             return r;
         },
         "dmsAddClient", "token=7&clientid=3&clientname=A"},
        {"dmsGrantClient with PTZ flags 0 and 5",
         [] {
             auto* r = new CFLGrantClientRequest();
             r->m_ptzChannel[0] = 1;
             r->m_ptzChannel[5] = 7;
             return r;
         },
         "dmsGrantClient",
         "id=&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=0&ptzRight=0&ptzChannel=100001&"
         "configRight=0&"
         "configChannel=0&alarmRight=0&alarmChannel=0&statusRight=0&videoRight=0&videoChannel=0"},
        {"checkGrant", [] { return new CFLCheckGrantRequest(); }, "checkGrant", "id=0&session=0"},
        {"recordPlanAdd ends with &", [] { return new CFLAddRecordPlanRequest(); }, "recordPlanAdd",
         "id=0&cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&rectype=0&policy=0&policyValue=0&"
         "provider=&model=&"
         "mtsIp=&mtsPort=0&begintime=0&"},
        {"recordPlanStop with a wide id",
         [] {
             auto* r = new CFLStopRecordPlanRequest();
             r->m_nIdValue = 4294967296ull;
             return r;
         },
         "recordPlanStop", "id=4294967296&"},
        {"funDeleteStoragePlan",
         [] {
             auto* r = new CFLDeletePlanStorageRequest();
             strcpy(r->m_szIdText, "A");
             r->m_nChannelNo = 2;
             r->m_nPlanId = 3;
             return r;
         },
         "funDeleteStoragePlan", "id=A&channelno=2&planId=3&"},
        {"funPicStoragePlan",
         [] {
             auto* r = new CFLPlanStorageRequest();
             strcpy(r->m_szIdText, "A");
             r->m_nChannelNo = 2;
             r->m_nPause = 1;
             return r;
         },
         "funPicStoragePlan", "id=A&channelno=2&bPause=1"},
        {"funUpdateStoragePlan",
         [] {
             auto* r = new CFLUpdatePlanStorageRequest();
             r->m_nEndTime = 1ull << 33;
             return r;
         },
         "funUpdateStoragePlan",
         "id=&channelno=0&planId=0&enable=0&type=0&weekday=&startTime=0&endtime=8589934592&"},
        {"funModifyPathPlan", [] { return new CFLModifyPathPlanRequest(); }, "funModifyPathPlan",
         "id=&address="},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);
}

TEST(ServerGrantPackets, ChannelFlagStrings)
{
    CFLGrantClientRequest all;
    memset(all.m_videoChannel, 1, sizeof(all.m_videoChannel));
    memset(all.m_ptzChannel, 1, sizeof(all.m_ptzChannel));
    memset(all.m_configChannel, 1, sizeof(all.m_configChannel));
    memset(all.m_alarmChannel, 1, sizeof(all.m_alarmChannel));
    memset(all.m_szIdText, 'i', 63);
    all.m_nReserved = all.m_nClientId = UINT32_MAX;
    all.m_nLevel = all.m_nDiskSpace = 255;
    clienttest::Address(all);
    ASSERT_EQ(all.Encode(), 0);
    std::string body(all.m_body);
    EXPECT_NE(body.find("&videoChannel=" + std::string(2048, '1')), std::string::npos);
    EXPECT_LE(body.size(), 6675u);

    auto back = ReceiveRequest<CFLGrantClientRequest>("dmsGrantClient", body);
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(memcmp(back->m_videoChannel, all.m_videoChannel, sizeof(all.m_videoChannel)), 0);

    auto mixed = ReceiveRequest<CFLGrantClientRequest>(
        "dmsGrantClient", "ptzChannel=1x0&alarmChannel=" + std::string(300, '1') + "&level=300");
    ASSERT_NE(mixed.get(), nullptr);
    EXPECT_EQ(mixed->m_ptzChannel[0], 1);
    EXPECT_EQ(mixed->m_ptzChannel[1], 1);
    EXPECT_EQ(mixed->m_ptzChannel[2], 0);
    EXPECT_EQ(mixed->m_alarmChannel[255], 1);
    EXPECT_EQ(mixed->m_nLevel, 44);

    CFLGrantClientRequest kept;
    kept.m_ptzChannel[3] = 1;
    std::string wire = clienttest::RequestWire("dmsGrantClient", "ptzChannel=1&configChannel=");
    kept.m_configChannel[1] = 1;
    ASSERT_GT(kept.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), 0);
    EXPECT_EQ(kept.m_ptzChannel[0], 1);
    EXPECT_EQ(kept.m_ptzChannel[3], 1);
    EXPECT_EQ(kept.m_configChannel[1], 1);
}

TEST(ServerGrantPackets, PlanFieldsDecode)
{
    auto add = ReceiveRequest<CFLAddRecordPlanRequest>(
        "recordPlanAdd",
        "devport=65536&mtsPort=65536&provider=0123456789&model=" + std::string(20, 'm') + "&id=4294967296&");
    ASSERT_NE(add.get(), nullptr);
    EXPECT_EQ(add->m_nDevPort, 0);
    EXPECT_EQ(add->m_nMtsPort, 65536u);
    EXPECT_STREQ(add->m_szProvider, "0123456");
    EXPECT_EQ(strlen(add->m_szModel), 15u);
    EXPECT_EQ(add->m_nIdValue, 4294967296ull);
    auto update = ReceiveRequest<CFLUpdatePlanStorageRequest>(
        "funUpdateStoragePlan", "endTime=5&weekday=" + std::string(20, 'w') + "&");
    ASSERT_NE(update.get(), nullptr);
    EXPECT_EQ(update->m_nEndTime, 0u);
    EXPECT_EQ(strlen(update->m_szWeekday), 13u);
    auto path =
        ReceiveRequest<CFLModifyPathPlanRequest>("funModifyPathPlan", "address=" + std::string(300, 'a'));
    ASSERT_NE(path.get(), nullptr);
    EXPECT_EQ(strlen(path->m_szAddress), 63u);
}

TEST(ServerGrantPackets, AnswersOfThePart)
{
    const std::string six =
        "<session>1</session><ip>i</ip><port>2</port><devip>d</devip><devport>3</devport>";
    const servertest::DecodeCase cases[] = {
        {"dmsDeleteClient", true, "<body/>", false},
        {"dmsCancelGrant", true, "<body/>", false},
        {"dmsGrantClient", true, "<body><session>1</session></body>", false},
        {"dmsGrantClient", true, "<body><session>1</session><useless/></body>", true},
        {"checkGrant", true, "<body><right></right></body>", true},
        {"checkGrant", true, "<body/>", false},
        {"dmsAddClient", true, "<body>" + six + "<prot>4</prot></body>", true},
        {"dmsAddClient", true, "<body>" + six + "</body>", false},
        {"recordPlanAdd", true, "<body/>", false},
        {"recordPlanStop", true, "<body/>", false},
        {"funPicStoragePlan", true, "<body/>", false},
        {"funUpdateStoragePlan", true, "<body/>", false},
        {"funDeleteStoragePlan", true, "<body/>", false},
        {"funModifyPathPlan", true, "<body/>", false},
        {"funModifyPathPlan", true, "<body><useless/></body>", true},
    };
    for (const auto& c : cases)
        servertest::ExpectDecodes(c);

    CFLAddDMSClientResponse partial;
    strcpy(partial.m_szIp2, "keep");
    std::string wire = ResponseWire("dmsAddClient", "<body>" + six + "</body>");
    EXPECT_EQ(partial.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), -1);
    EXPECT_EQ(partial.m_nDevPort, 3);
    auto whole = ReceiveResponse<CFLAddDMSClientResponse>(
        "dmsAddClient", "<body><session>1</session><ip>" + std::string(100, 'i') +
                            "</ip><port>70000</port><devip>" + std::string(100, 'd') +
                            "</devip><devport>3</devport><prot>4</prot></body>");
    ASSERT_NE(whole.get(), nullptr);
    EXPECT_EQ(strlen(whole->m_szIp), 100u);
    EXPECT_EQ(strlen(whole->m_szDevIp), 63u);
    EXPECT_EQ(whole->m_nPort, 4464);

    CFLCheckGrantResponse check;
    check.m_nRight = 9;
    std::string empty = ResponseWire("checkGrant", "<body><right></right></body>");
    EXPECT_GT(check.Decode(empty.c_str(), static_cast<int32_t>(empty.size())), 0);
    EXPECT_EQ(check.m_nRight, 9u);
}

}  // namespace

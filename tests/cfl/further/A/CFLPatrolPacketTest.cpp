#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLAlarmRecordExtend.h"
#include "cfl/further/CFLCUAddSign.h"
#include "cfl/further/CFLCUControlDevState.h"
#include "cfl/further/CFLCUControlDisk.h"
#include "cfl/further/CFLCUGetDiskInfo.h"
#include "cfl/further/CFLCUPatrolAddress.h"
#include "cfl/further/CFLCUPatrolAddressGroups.h"
#include "cfl/further/CFLCUPatrolCallRecord.h"
#include "cfl/further/CFLCUPatrolEvent.h"
#include "cfl/further/CFLCUPatrolLine.h"
#include "cfl/further/CFLCUPatrolLinePlan.h"
#include "cfl/further/CFLCUPatrolMapGroups.h"
#include "cfl/further/CFLCUPatrolPerson.h"
#include "cfl/further/CFLCUPatrolRecord.h"
#include "cfl/further/CFLCUPatrolStick.h"
#include "cfl/further/CFLWebPatrolMsgUpdate.h"

namespace {

using namespace clienttest;

TEST(CFLDevStatePacket, Requests)
{
    const RequestCase cases[] = {
        {"state",
         [] {
             auto* p = new CFLCUControlDevStateRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D1");
             p->m_nControl = 1;
             return p;
         },
         "CU_ControlDevState", "_deviceId=D1&_control=1"},
        {"disk",
         [] {
             auto* p = new CFLCUControlDiskRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D1");
             p->m_nDiskId = 3;
             p->m_nCmd = 2;
             return p;
         },
         "CU_ControlDisk", "_deviceId=D1&_diskId=3&_cmd=2"},
        {"sign",
         [] {
             auto* p = new CFLCUAddSignRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D1");
             return p;
         },
         "CU_AddSign", "_deviceId=D1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
    int32_t result = 0;
    auto disk =
        DecodeInto<CFLCUControlDiskRequest>(RequestWire("CU_ControlDisk", "_cmd=5&_diskId=3"), &result);
    EXPECT_EQ(disk->m_nCmd, 5u);
    EXPECT_EQ(disk->m_nDiskId, 3u);
}

TEST(CFLDevStatePacket, DiskDocument)
{
    CFLCUGetDiskInfoResponse response;
    ASSERT_EQ(response.BuildBody(), 0);
    std::string empty(response.GetBody(), response.GetBodyLen());
    EXPECT_EQ(empty, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<DiskInfo count=\"0\" />\n");
    CFLCUGetDiskInfoResponse none;
    EXPECT_EQ(none.ParseBody(empty.c_str(), static_cast<int32_t>(empty.size())), -1);

    CFLDiskRecord disk;
    disk.diskId = 1;
    disk.freeSpace = 4000000000u;
    disk.signal = 255;
    response.m_disks = {disk};
    ASSERT_EQ(response.BuildBody(), 0);
    std::string text(response.GetBody(), response.GetBodyLen());
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(text), "");
    }
    CFLCUGetDiskInfoResponse got;
    ASSERT_EQ(got.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    EXPECT_EQ(got.m_disks.at(0).freeSpace, 4000000000u);
    EXPECT_EQ(got.m_disks.at(0).signal, 255);
    const char* d = "diskId=\"1\" volume=\"1\" freeSpace=\"1\" diskNum=\"1\" subareaNum=\"1\" signal=\"1\"";
    std::string two = std::string("<DiskInfo count=\"5\"><Disk ") + d + " diskState=\"300\"/><Disk " + d +
                      " diskState=\"1\"/></DiskInfo>";
    CFLCUGetDiskInfoResponse read;
    ASSERT_EQ(read.ParseBody(two.c_str(), static_cast<int32_t>(two.size())), 0);
    ASSERT_EQ(read.m_disks.size(), 2u);
    EXPECT_EQ(read.m_disks[0].diskState, 44);
}

TEST(CFLPatrolPacket, RegisterRequests)
{
    const RequestCase cases[] = {
        {"event",
         [] {
             auto* p = new CFLCUPatrolEventRequest();
             p->m_nId = 7;
             Copy(p->m_szEventid, sizeof(p->m_szEventid), "E1");
             Copy(p->m_szDescribe, sizeof(p->m_szDescribe), "Gate");
             p->m_nOpttype = 1;
             return p;
         },
         "cuPatrolEvent", "id=7&eventid=E1&describe=Gate&remark=&opttype=1"},
        {"address",
         [] {
             auto* p = new CFLCUPatrolAddressRequest();
             p->m_nId = 1;
             Copy(p->m_szAddressid, sizeof(p->m_szAddressid), "A1");
             Copy(p->m_szAddressname, sizeof(p->m_szAddressname), "North gate");
             Copy(p->m_szGroupid, sizeof(p->m_szGroupid), "G1");
             p->m_nOpttype = 2;
             return p;
         },
         "cuPatrolAddress", "id=1&addressid=A1&addressname=North gate&groupid=G1&remark=&state=0&opttype=2"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLCUPatrolPersonRequest person;
    memset(person.m_szPersonname, 'p', 179);
    EXPECT_EQ(person.Encode(), 0);
    memset(person.m_szPersonname, 'p', 200);
    EXPECT_EQ(person.Encode(), -1);  // refused, never run into the next pair

    int32_t result = 0;
    std::string forty(40, 'a');
    auto address =
        DecodeInto<CFLCUPatrolAddressRequest>(RequestWire("cuPatrolAddress", "addressid=" + forty), &result);
    EXPECT_EQ(strlen(address->m_szAddressid), 31u);
    auto call = DecodeInto<CFLCUPatrolCallRecordRequest>(
        RequestWire("cuPatrolCallRecord", "opttype=3&addressid=" + forty + "&id=9"), &result);
    EXPECT_EQ(strlen(call->m_szAddressid), 40u);
    EXPECT_EQ(call->m_nId, 9u);

    CFLWebPatrolMsgUpdateRequest update;
    Address(update);
    update.m_nType = 3;
    update.m_nAct = -1;
    Encoded encoded = Encode(update);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes.rfind(
                  "POST http://10.0.0.5:9000/customize-patrol/reflash.action?type=3&act=-1 HTTP/1.1\r\n"
                  "Content-Length: 0\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n",
                  0),
              0u);
}

TEST(CFLPatrolPacket, Payloads)
{
    CFLCUPatrolLineRequest line;
    line.m_nId = 4;
    strcpy(line.m_szLineid, "L1");
    strcpy(line.m_szLinename, "East");
    line.m_nOpttype = 1;
    line.SetData(3, "abc");
    ASSERT_EQ(line.BuildBody(), 0);
    EXPECT_EQ(std::string(line.GetBody(), line.GetBodyLen()),
              "id=4&lineid=L1&linename=East&remark=&opttype=1&count=3&data=abc");
    EXPECT_EQ(line.GetBodyLen(), 63);

    const char* text = "id=4&lineid=L1&linename=East&remark=&opttype=1&count=3&data=a&b=c";
    CFLCUPatrolLineRequest got;
    ASSERT_EQ(got.ParseBody(text, static_cast<int32_t>(strlen(text))), 0);
    EXPECT_STREQ(got.m_szLinename, "East");
    EXPECT_EQ(got.m_nOpttype, 1u);
    // The seventh pair runs to the end; its data is read by the count sent
    // beside it.
    EXPECT_STREQ(got.GetData(), "a&b");
    EXPECT_EQ(got.GetStatedCount(), 3u);

    CFLCUPatrolRecordRequest record;
    ASSERT_EQ(record.ParseBody(text, static_cast<int32_t>(strlen(text))), 0);
    EXPECT_EQ(record.m_nId, 4u);
    EXPECT_STREQ(record.GetData(), "a");

    CFLCUPatrolMapGroupsRequest fresh;
    ASSERT_EQ(fresh.BuildBody(), 0);
    std::string body(fresh.GetBody());
    EXPECT_EQ(body.substr(body.size() - 13), "count=0&data=");
    strcpy(fresh.m_szRemark, "a&b");
    EXPECT_EQ(fresh.BuildBody(), -1);
    const char* spaced = "count =9&data= x";
    CFLCUPatrolLinePlanRequest plan;
    ASSERT_EQ(plan.ParseBody(spaced, static_cast<int32_t>(strlen(spaced))), 0);
    EXPECT_EQ(plan.GetStatedCount(), 9u);
    EXPECT_STREQ(plan.GetData(), " x");
    EXPECT_EQ(plan.ParseBody(nullptr, 0), -1);
}

TEST(CFLAlarmRecordExtendPacket, BothWays)
{
    CFLAlarmRecordExtendRequest request;
    Address(request);
    EXPECT_EQ(Encode(request).bytes,
              RequestWire("AlarmRecordExtend", "planid=0&extendtime=0&cameraId=&alarmCode="));
    request.m_nPlanId = 12;
    request.m_nExtendTime = 300;
    strcpy(request.m_szCameraId, "C1");
    strcpy(request.m_szAlarmCode, "A7");
    Encoded encoded = Encode(request);
    EXPECT_EQ(encoded.bytes,
              RequestWire("AlarmRecordExtend", "planid=12&extendtime=300&cameraId=C1&alarmCode=A7"));

    CFLAlarmRecordExtendResponse answer;
    Address(answer);
    answer.m_nPlanId = 5000000000ll;
    answer.m_nExtendTime = -7;
    Encoded answered = Encode(answer);
    ASSERT_EQ(answered.result, 0);
    int32_t result = 0;
    PacketPtr packet = Receive(answered.bytes, &result);
    auto* got = As<CFLAlarmRecordExtendResponse>(packet);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->m_nPlanId, 5000000000ll);
    EXPECT_EQ(got->m_nExtendTime, -7);
    auto junk = DecodeInto<CFLAlarmRecordExtendResponse>(ResponseWire("AlarmRecordExtend", "junk"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(junk->m_nPlanId, 0);
}

}  // namespace

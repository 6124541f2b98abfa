// Recording control and record file packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ServerPacketTools.h"
#include "cfl/server/CFLDeleteRecord.h"
#include "cfl/server/CFLDeviceRecordStatus.h"
#include "cfl/server/CFLFUNStartAlarmRecord.h"
#include "cfl/server/CFLFunRecordFileNotify.h"
#include "cfl/server/CFLGetRecordStatus.h"
#include "cfl/server/CFLLockRecord.h"
#include "cfl/server/CFLQueryRecord.h"
#include "cfl/server/CFLStartRecord.h"
#include "cfl/server/CFLStopRecord.h"
#include "cfl/server/CFLUnLockRecord.h"

namespace {

using clienttest::RequestWire;
using clienttest::ResponseWire;
using servertest::ReceiveRequest;
using servertest::ReceiveResponse;

TEST(ServerRecordPackets, RequestsGoOutByteForByte)
{
    const clienttest::RequestCase cases[] = {
        {"startRecord defaults", [] { return new CFLStartRecordRequest(); }, "startRecord",
         "id=0&token=0&policy=0&policyValue=0&rectype=0&recmode=0&audioenable=0&protocol=0&type=0&cameraid=&"
         "model=&"
         "provider=&alarmTime=0&preRecTime=0&AlarmID=&streamid=0&_repairBeginTime=0&_repairEndTime=0&url=&"
         "quotaHour=0"},
        {"stopRecord with a wide id",
         [] {
             auto* r = new CFLStopRecordRequest();
             r->m_nIdValue = (1ull << 40) + 1;
             r->m_nIsRepair = 1;
             return r;
         },
         "stopRecord", "id=1099511627777&type=0&cameraid=&alarmTime=0&_isRepair=1&_endTime=0"},
        {"getRecordStatus writes its useless",
         [] {
             auto* r = new CFLGetRecordStatusRequest();
             strcpy(r->m_szUseless, "ab");
             return r;
         },
         "getRecordStatus",
         "id=&channelno=0&type=0&begintime=0&endtime=0&devip=&devport=0&devtype=0&username=&userpsw=&"
         "streamtype=0&prot=0&"
         "keyframe=0&url=&token=0&useless=ab&_streamIds="},
        {"funDevRecordStatus", [] { return new CFLDeviceRecordStatusRequest(); }, "funDevRecordStatus",
         "devid="},
        {"deleteRecord", [] { return new CFLDeleteRecordRequest(); }, "deleteRecord",
         "id=0&ssId=0&dbId=0&handle=0&diskid=&filename=&useless="},
        {"queryRecord with types",
         [] {
             auto* r = new CFLQueryRecordRequest();
             r->m_recordTypeList = {1, 2, 3};
             return r;
         },
         "queryRecord",
         "id=0&begintime=0&endtime=0&cameraid=&source=0&type=0&_queryDiskPath=&cardinfo=&_subStream=0&_"
         "beginIndex=0&"
         "_endIndex=0&_streamIds=&remoteChnlIP=&recordTypeList=1,2,3,&flag=0"},
        {"funRecordFileNotify with three alarms",
         [] {
             auto* r = new CFLFunRecordFileNotifyRequest();
             r->m_nRecordDBID = -1;
             r->m_nBeginTime = (1ll << 32) + 5;
             r->m_alarmIds.resize(3);
             strcpy(r->m_alarmIds[0].m_szAlarmID, "a1");
             strcpy(r->m_alarmIds[1].m_szAlarmID, "a2");
             strcpy(r->m_alarmIds[2].m_szAlarmID, "a3");
             return r;
         },
         "funRecordFileNotify",
         "isPreSSRecord=0&recordDBID=-1&planId=0&cameraid=&rectype=0&recmode=0&begintime=5&endtime=0&handle="
         "0&filename=&"
         "ssId=0&diskid=&fileLength=0&AlarmID=a1&AlarmID=a2&AlarmID=a3&alarmTime=0"},
        {"LockRecord", [] { return new CFLLockRecordRequest(); }, "LockRecord",
         "userId=0&cameraid=&filename=&source=0&ssId=&diskid=&handle=0&reserved=0"},
        {"UnlockRecord", [] { return new CFLUnLockRecordRequest(); }, "UnlockRecord",
         "userId=0&cameraid=&filename=&source=0&ssId=&diskid=&handle=0&reserved=0"},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);
}

TEST(ServerRecordPackets, RequestFieldsDecode)
{
    auto start = ReceiveRequest<CFLStartRecordRequest>("startRecord",
                                                       "provider=0123456789&model=" + std::string(20, 'm') +
                                                           "&id=1099511627777&url=" + std::string(1023, 'u'));
    ASSERT_NE(start.get(), nullptr);
    EXPECT_STREQ(start->m_szProvider, "0123456");
    EXPECT_EQ(strlen(start->m_szModel), 15u);
    EXPECT_EQ(start->m_nIdValue, (1ull << 40) + 1);
    EXPECT_EQ(strlen(start->m_szUrl), 1023u);

    auto stop = ReceiveRequest<CFLStopRecordRequest>("stopRecord", "_isRepair=257");
    ASSERT_NE(stop.get(), nullptr);
    EXPECT_EQ(stop->m_nIsRepair, 1);

    auto status = ReceiveRequest<CFLGetRecordStatusRequest>("getRecordStatus", "useless=abc&devport=70000");
    ASSERT_NE(status.get(), nullptr);
    EXPECT_STREQ(status->m_szUseless, "");
    EXPECT_EQ(status->m_nDevPort, 4464);

    auto query = ReceiveRequest<CFLQueryRecordRequest>("queryRecord", "recordTypeList=1,2,3,&source=300");
    ASSERT_NE(query.get(), nullptr);
    EXPECT_EQ(query->m_recordTypeList, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(query->m_nSource, 44);
    auto open = ReceiveRequest<CFLQueryRecordRequest>("queryRecord", "recordTypeList=4,5");
    ASSERT_NE(open.get(), nullptr);
    EXPECT_EQ(open->m_recordTypeList, (std::vector<int32_t>{4}));
    auto none = ReceiveRequest<CFLQueryRecordRequest>("queryRecord", "recordTypeList=");
    ASSERT_NE(none.get(), nullptr);
    EXPECT_TRUE(none->m_recordTypeList.empty());

    // Every alarm id is kept in order; an empty one adds no entry.
    auto notify = ReceiveRequest<CFLFunRecordFileNotifyRequest>(
        "funRecordFileNotify",
        "AlarmID=a1&recordDBID=-1&planId=1099511627777&AlarmID=&AlarmID=a2&begintime=5&AlarmID=a3");
    ASSERT_NE(notify.get(), nullptr);
    ASSERT_EQ(notify->m_alarmIds.size(), 3u);
    EXPECT_STREQ(notify->m_alarmIds[0].m_szAlarmID, "a1");
    EXPECT_STREQ(notify->m_alarmIds[1].m_szAlarmID, "a2");
    EXPECT_STREQ(notify->m_alarmIds[2].m_szAlarmID, "a3");
    EXPECT_EQ(notify->m_nRecordDBID, -1);
    EXPECT_EQ(notify->m_nPlanId, (1ull << 40) + 1);
    EXPECT_EQ(notify->m_nBeginTime, 5);
    // A reused packet keeps its entries and appends the ids received, cut
    // to 63 characters; a body without ids leaves the list as it was.
    struct AlarmCase {
        const char* body;
        std::vector<std::string> ids;
    };
    const AlarmCase alarmCases[] = {
        {"AlarmID=a2&AlarmID=", {"old", "a2"}},
        {"AlarmID=", {"old"}},
        {"fileLength=3", {"old"}},
        {"AlarmID=b", {"old", "b"}},
    };
    for (const auto& c : alarmCases) {
        CFLFunRecordFileNotifyRequest reused;
        reused.m_alarmIds.resize(1);
        strcpy(reused.m_alarmIds[0].m_szAlarmID, "old");
        std::string wire = RequestWire("funRecordFileNotify", c.body);
        EXPECT_GT(reused.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), 0) << c.body;
        std::vector<std::string> ids;
        for (const auto& id : reused.m_alarmIds)
            ids.emplace_back(id.m_szAlarmID);
        EXPECT_EQ(ids, c.ids) << c.body;
    }
    auto longId = ReceiveRequest<CFLFunRecordFileNotifyRequest>("funRecordFileNotify",
                                                                "AlarmID=" + std::string(100, 'i'));
    ASSERT_NE(longId.get(), nullptr);
    ASSERT_EQ(longId->m_alarmIds.size(), 1u);
    EXPECT_EQ(strlen(longId->m_alarmIds[0].m_szAlarmID), 63u);

    auto lock = ReceiveRequest<CFLLockRecordRequest>("LockRecord", "filename=" + std::string(100, 'f'));
    ASSERT_NE(lock.get(), nullptr);
    EXPECT_EQ(strlen(lock->m_szFileName), 63u);
}

TEST(ServerRecordPackets, DeleteRecordPairsFitTheScratchOrAreRefused)
{
    CFLDeleteRecordRequest fits;
    memset(fits.m_szFileName, 'f', 373);
    EXPECT_EQ(fits.Encode(), 0);
    EXPECT_NE(std::string(fits.m_body).find("filename=" + std::string(373, 'f') + "&"), std::string::npos);
    CFLDeleteRecordRequest tooLong;
    memset(tooLong.m_szFileName, 'f', 374);
    EXPECT_EQ(tooLong.Encode(), -1);
}

TEST(ServerRecordPackets, AnswersOfThePart)
{
    const servertest::DecodeCase cases[] = {
        {"startRecord", true, "<body><id>1</id><type>2</type><cameraid>c</cameraid></body>", true},
        {"startRecord", true, "<body><id>1</id><type>2</type></body>", false},
        {"stopRecord", true, "<body/>", true},
        {"StartAlarmRecord", true, "<body/>", false},
        {"StartAlarmRecord", true, "<body><useless/></body>", true},
        {"getRecordStatus", true, "<body/>", true},
        {"deleteRecord", true, "<body><id>1</id><ssId>2</ssId><handle>3</handle><diskid>d</diskid></body>",
         false},
        {"funRecordFileNotify", true,
         "<body><isPreSSRecord>1</isPreSSRecord><recordDBID>-1</recordDBID><useless/></body>", true},
        {"LockRecord", true, "<body/>", false},
        {"UnlockRecord", true, "<body><useless/></body>", true},
    };
    for (const auto& c : cases)
        servertest::ExpectDecodes(c);

    CFLStartRecordResponse start;
    std::string partial = ResponseWire("startRecord", "<body><id>8589934593</id><type>2</type></body>");
    EXPECT_EQ(start.Decode(partial.c_str(), static_cast<int32_t>(partial.size())), -1);
    EXPECT_EQ(start.m_nIdValue, 8589934593ull);
    EXPECT_EQ(start.m_nType, 2u);

    CFLFunRecordFileNotifyResponse notify;
    notify.m_nRecordDBID = 5;
    std::string noUseless = ResponseWire(
        "funRecordFileNotify", "<body><isPreSSRecord>1</isPreSSRecord><recordDBID>-1</recordDBID></body>");
    EXPECT_EQ(notify.Decode(noUseless.c_str(), static_cast<int32_t>(noUseless.size())), -1);
    EXPECT_EQ(notify.m_nRecordDBID, 5);
    // Without "recordDBID" the lookup stops there: "useless" stays as it was.
    strcpy(notify.m_szUseless, "old");
    std::string noRecord = ResponseWire(
        "funRecordFileNotify", "<body><isPreSSRecord>1</isPreSSRecord><useless>new</useless></body>");
    EXPECT_EQ(notify.Decode(noRecord.c_str(), static_cast<int32_t>(noRecord.size())), -1);
    EXPECT_STREQ(notify.m_szUseless, "old");
    EXPECT_EQ(notify.m_nRecordDBID, 5);
    auto good = ReceiveResponse<CFLFunRecordFileNotifyResponse>(
        "funRecordFileNotify",
        "<body><isPreSSRecord>1</isPreSSRecord><recordDBID>-1</recordDBID><useless/></body>");
    ASSERT_NE(good.get(), nullptr);
    EXPECT_EQ(good->m_nRecordDBID, -1);

    auto day = ReceiveResponse<CFLGetRecordStatusResponse>(
        "getRecordStatus", "<body><day>" + std::string(200, '1') + "</day></body>");
    ASSERT_NE(day.get(), nullptr);
    EXPECT_EQ(strlen(day->m_szDay), 127u);

    // The lock answers wait for a short body; the delete answer refuses it.
    std::string lockWire = ResponseWire("LockRecord", std::string(20, ' '));
    int32_t consumed = 0;
    EXPECT_EQ(clienttest::Receive(lockWire.substr(0, lockWire.size() - 10), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
    std::string deleteWire = ResponseWire("deleteRecord", std::string(20, ' '));
    EXPECT_EQ(clienttest::Receive(deleteWire.substr(0, deleteWire.size() - 10), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
}

TEST(ServerRecordPackets, AlarmRecordParamsRoundTrip)
{
    CFLFUNStartAlarmRecordRequest request;
    request.m_recList.resize(2);
    request.m_recList[0].m_nPlanId = -1;
    strcpy(request.m_recList[0].m_szDevice, "dev1");
    request.m_recList[1].m_nStreamId = 4000000000u;
    strcpy(request.m_recList[1].m_szDevice, "dev2");
    strcpy(request.m_szDetail, "det<ail>");
    request.m_strDeviceID = "D&1";
    request.m_nTime = -1;
    request.m_strMessage = "msg";
    strcpy(request.m_szExtend, "ext");
    ASSERT_EQ(request.EncodeBody(), 0);
    std::string body(request.GetBody(), static_cast<size_t>(request.GetBodyLength()));
    EXPECT_NE(body.find("<Time>-1</Time>"), std::string::npos) << body;

    CFLFUNStartAlarmRecordRequest back;
    ASSERT_EQ(back.DecodeBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    ASSERT_EQ(back.m_recList.size(), 2u);
    EXPECT_EQ(back.m_recList[0].m_nPlanId, -1);
    EXPECT_STREQ(back.m_recList[0].m_szDevice, "dev1");
    EXPECT_EQ(back.m_recList[1].m_nStreamId, 4000000000u);
    EXPECT_STREQ(back.m_szDetail, "det<ail>");
    EXPECT_EQ(back.m_strDeviceID, "D&1");
    EXPECT_EQ(back.m_nTime, -1);
    EXPECT_STREQ(back.m_szExtend, "ext");

    // What is written for an empty list reads back as an empty list.
    CFLFUNStartAlarmRecordRequest empty;
    ASSERT_EQ(empty.EncodeBody(), 0);
    CFLFUNStartAlarmRecordRequest emptyBack;
    ASSERT_EQ(emptyBack.DecodeBody(empty.GetBody(), empty.GetBodyLength()), 0);
    EXPECT_TRUE(emptyBack.m_recList.empty());

    // Without "extend" the field stays; without "Msg" the body does not decode.
    std::string noExtend = body;
    noExtend.replace(noExtend.find("<extend>ext</extend>"), 20, "");
    std::string params = noExtend.substr(noExtend.find("paramsData=") + 11);
    params = params.substr(0, params.find("&size="));
    std::string rebuilt =
        "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
    CFLFUNStartAlarmRecordRequest kept;
    strcpy(kept.m_szExtend, "old");
    ASSERT_EQ(kept.DecodeBody(rebuilt.c_str(), static_cast<int32_t>(rebuilt.size())), 0);
    EXPECT_STREQ(kept.m_szExtend, "old");
}

}  // namespace

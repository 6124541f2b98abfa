// Areas, the files the CMS serves by type, recordings, picture records and
// the reports relayed from devices, through the Extra_M and general facades,
// the CMS module and the simulator; the CMS's traffic notices.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "cfl/client/CFLCUDeleteAreaInfo.h"
#include "cfl/client/CFLCUGetAreaPoints.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUOSDAlarm.h"
#include "cfl/client/CFLCUSaveAreaInfo.h"
#include "cfl/client/CFLCUStartRecord.h"
#include "cfl/further/CFLCUTrafficMessage.h"
#include "cfl/further/CFLTrafficMsg.h"
#include "cfl/further/CFLUploadPicture.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsAreas : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_extra = Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
        ASSERT_NE(nullptr, m_extra);
        auto file = [](ExtraMFileAnswerMsg& m, Fields& f) {
            f["answer"] = m.m_strAnswer + "/" + std::to_string(m.m_nAnswerLength);
        };
        for (int type : {RWSDK_CMD_ASK_FOR_LAST_GPS_STATUS, RWSDK_CMD_ASK_FOR_LAST_DEV_STATUS,
                         RWSDK_CMD_ASK_FOR_LAST_GAS_STATUS, RWSDK_CMD_GET_USER_INFO_LIST,
                         RWSDK_CMD_GET_CLASS_CHANGE_INFO, RWSDK_CMD_GET_OSD_TEMPLAT})
            m_log.SetReader(type, ReaderOf<ExtraMFileAnswerMsg>(file));
        m_log.SetReader(RWSDK_CMD_GET_ALL_DEV_THIRD_STREAM,
                        ReaderOf<GetAllDevThirdStreamMsg>([](GetAllDevThirdStreamMsg& m, Fields& f) {
                            f["answer"] = m.m_strAnswer + "/" + std::to_string(m.m_nAnswerLength);
                        }));
        m_log.SetReader(RWSDK_CMD_AREA_TIME_RANGE,
                        ReaderOf<AreaTimeRangeMsg>([](AreaTimeRangeMsg& m, Fields& f) {
                            f["answer"] = m.m_strAnswer + "/" + std::to_string(m.m_nAnswerLength);
                        }));
        std::lock_guard<std::mutex> guard(State().mutex);
        State().files[21] = "gps-last";
        State().files[20] = "dev-last";
        State().files[24] = "gas-last";
        State().files[22] = "third-streams";
        State().files[304] = "users";
        State().files[305] = "class-changes";
        State().files[23] = "osd-templates";
        State().files[307] = "area-times";
        State().files[201] = "<Device id=\"REG9\"/>";
    }
    IRWSDKExtra_M* m_extra = nullptr;
};

struct Case {
    const char* name;
    std::function<int(IRWSDKExtra_M*)> call;
    uint32_t operation;  // 0: nothing reaches the simulator
    Fields sent;
    int result;
    Fields got;
};

TEST_F(CmsAreas, RequestsReachTheSimulatorAndTheirAnswersTheCaller)
{
    const std::string user = std::to_string(UserId());
    const int refused = CMSClientMdl::MapErrorStatus(CFLCUStopRecordRequest::kOperation, 404);
    const std::vector<Case> cases = {
        {"last GPS states",
         [](IRWSDKExtra_M* x) { return x->AskForLastGpsStatus(); },
         CFLCUGetFileRequest::kOperation,
         {{"id", user}, {"type", "21"}},
         0,
         {{"answer", "gps-last/9"}}},
        {"last device states",
         [](IRWSDKExtra_M* x) { return x->AskForLastDevStatus(); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "20"}},
         0,
         {{"answer", "dev-last/9"}}},
        {"last gas states",
         [](IRWSDKExtra_M* x) { return x->AskForLastGasStatus(); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "24"}},
         0,
         {{"answer", "gas-last/9"}}},
        {"third streams",
         [](IRWSDKExtra_M* x) { return x->GetAllDevThirdStream(); },
         CFLCUGetFileRequest::kOperation,
         {{"id", user}, {"type", "22"}},
         0,
         {{"answer", "third-streams/14"}}},
        {"user list",
         [](IRWSDKExtra_M* x) { return x->GetUserInfoList(); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "304"}},
         0,
         {{"answer", "users/6"}}},
        {"class changes",
         [](IRWSDKExtra_M* x) { return x->GetClassChangeInfo(); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "305"}},
         0,
         {{"answer", "class-changes/14"}}},
        {"OSD templates",
         [](IRWSDKExtra_M* x) { return x->GetOSDTemplat(); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "23"}},
         0,
         {{"answer", "osd-templates/14"}}},
        {"area times",
         [](IRWSDKExtra_M* x) { return x->GetAreaTimeRange(std::string(300, 'r')); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "307"}, {"filename", std::string(255, 'r')}},
         0,
         {{"answer", "area-times/11"}}},
        {"start recording",
         [](IRWSDKExtra_M* x) { return x->StartRecord("DEV1$1$0$1", 2); },
         CFLCUStartRecordRequest::kOperation,
         {{"channel", "DEV1$1"}, {"streamtype", "2"}},
         0,
         {}},
        {"stop recording",
         [](IRWSDKExtra_M* x) { return x->StopRecord("DEV1$1$0$1"); },
         CFLCUStopRecordRequest::kOperation,
         {{"channel", "DEV1$1"}},
         0,
         {}},
        {"stop where none runs",
         [](IRWSDKExtra_M* x) { return x->StopRecord("DEV1$1$0$1"); },
         CFLCUStopRecordRequest::kOperation,
         {{"channel", "DEV1$1"}},
         refused,
         {}},
        {"recording on an unknown channel",
         [](IRWSDKExtra_M* x) { return x->StartRecord("DEV9$1$0$1", 1); },
         0,
         {},
         RWSDK_RET_UNKNOW_CHANNEL,
         {}},
        {"record report",
         [](IRWSDKExtra_M* x) { return x->DeviceRecord2Platform("DEV1$1$0$1", 12345, 7, 1, -1, 0); },
         CFLCUMessageRequest::kOperation,
         {{"code", "2194"},
          {"fromtype", "7"},
          {"totype", "3"},
          {"param1", "4294967303"},
          {"param2", "4294967295"},
          {"msg2", "123"},
          {"msg1", "DEV1$1$0$1"}},
         0,
         {}},
        {"GPS to the CMS",
         [](IRWSDKExtra_M* x) { return x->DeviceGps2Cms("DEV1", "lng=1.5;lat=2.5"); },
         CFLTrafficMsgRequest::kOperation,
         {{"type", "200"}, {"count", "15"}, {"data", "lng=1.5;lat=2.5"}},
         0,
         {}},
        {"GPS that would end its pair",
         [](IRWSDKExtra_M* x) { return x->DeviceGps2Cms("DEV1", "a&type=9"); },
         0,
         {},
         RWSDK_RET_SERIALIZE_PDU_FAILED,
         {}},
        {"area times saved",
         [](IRWSDKExtra_M* x) { return x->SetAreaTimeRange("A1", "08:00-09:00", 11); },
         CFLTrafficMsgRequest::kOperation,
         {{"type", "202"}, {"data", "08:00-09:00"}},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.operation ? m_sim.CountOf(c.operation) : 0;
        const size_t all = m_sim.Requests().size();
        const int seq = c.call(m_extra);
        ASSERT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
        EXPECT_EQ(c.result, d.result);
        for (const auto& f : c.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
        if (!c.operation) {
            EXPECT_EQ(all, m_sim.Requests().size()) << "nothing is sent";
            continue;
        }
        platformsim::Received r = Request(c.operation, before + 1);
        for (const auto& f : c.sent)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
    }
}

TEST_F(CmsAreas, ADeviceConfigurationAlsoReachesTheCmsAsAnOsdText)
{
    // The extra module sends the device its document and the CMS the text.
    ASSERT_GT(m_extra->SetDeviceCfgInfo("DEV1", "gate 3 open"), 0);
    EXPECT_EQ("0|DEV1|gate 3 open", Request(CFLCUOSDAlarmRequest::kOperation).fields["ask"]);
}

TEST_F(CmsAreas, ARegistrationIdLooksUpItsDeviceForAWaitingCaller)
{
    wbl::DStr answer;
    ASSERT_GT(m_extra->GetDevInfoByRegDevId("REG9", &answer, true), 0);
    EXPECT_EQ("<Device id=\"REG9\"/>", answer.str());
    platformsim::Received r = Request(CFLCUGetFileRequest::kOperation);
    EXPECT_EQ("201", r.fields["type"]);
    EXPECT_EQ("0", r.fields["id"]);
    EXPECT_EQ("REG9", r.fields["filename"]);
}

const char kPoints[] =
    R"(<AreaPosition><posCount>1</posCount><pos dwLongitude="1" dwLatidude="2"/></AreaPosition>)";

TEST_F(CmsAreas, AreasLoadIntoTheExtraModuleAndSavesComeBackWithTheirIds)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().areaInfos =
            R"(<AreaInfos count="1"><area areaid="A1" areatype="2" areaname="yard"/></AreaInfos>)";
        State().areaPoints["A1"] = kPoints;
        State().ownerFiles[{UserId(), "rightconfig-m.xml"}] =
            R"(<RightConfig><area><LocalLimitSpeed enable="1"/><AllowRunArea enable="0"/>)"
            R"(<ForbidRunArea enable="0"/><LeaveArea enable="0"/><DestinationArea enable="0"/>)"
            R"(<CrossOverSpeed enable="0"/></area><ConfigOCX><Show enable="0"/></ConfigOCX></RightConfig>)";
    }
    EXPECT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaInfo()).result);
    ExtraMRecord yard;
    ASSERT_EQ(0, m_extra->GetAreaInfo("A1", &yard));
    EXPECT_STREQ("yard", yard.szAreaName);
    EXPECT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaPoints("A1")).result);
    EXPECT_EQ("A1", Request(CFLCUGetAreaPointsRequest::kOperation).fields["id"]);
    ASSERT_EQ(0, m_extra->GetAreaInfo("A1", &yard));
    EXPECT_EQ(1u, yard.points.size());
    // An area the server does not know is refused with the mapped status.
    EXPECT_EQ(CMSClientMdl::MapErrorStatus(CFLCUGetAreaPointsRequest::kOperation, 404),
              m_log.WaitSeq(m_extra->AskForAreaPoints("A9")).result);
    EXPECT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaRights()).result);
    EXPECT_EQ("rightconfig-m.xml", Request(CFLCULoadDataRequest::kOperation).fields["filename"]);
    EXPECT_TRUE(m_extra->HasAreaRight(1));
    EXPECT_FALSE(m_extra->HasAreaRight(2));

    ExtraMRecord area;
    area.nAreaType = 4;
    snprintf(area.szAreaName, sizeof area.szAreaName, "%s", "gate");
    snprintf(area.szAreaAttr, sizeof area.szAreaAttr, "%s", "attr");
    area.nMaxSpeed = 40;
    area.points.push_back({3.0, 4.0});
    EXPECT_EQ(0, m_log.WaitSeq(m_extra->AddArea(area, nullptr, 0)).result);
    platformsim::Received added = Request(CFLCUSaveAreaInfoRequest::kOperation);
    EXPECT_EQ("", added.fields["id"]);
    EXPECT_EQ("gate", added.fields["name"]);
    EXPECT_EQ("attr", added.fields["attribute"]);
    EXPECT_EQ("40", added.fields["speed"]);
    EXPECT_EQ("4", added.fields["type"]);
    EXPECT_NE(std::string::npos, added.fields["data"].find("AreaPosition"));
    EXPECT_EQ(std::to_string(added.fields["data"].size()), added.fields["count"]);
    // The server's id names the new area (the extra module files it just
    // after answering).
    ExtraMRecord kept;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_extra->GetAreaInfo("A70", &kept) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(0, m_extra->GetAreaInfo("A70", &kept));
    EXPECT_STREQ("gate", kept.szAreaName);

    area.nMaxSpeed = 50;
    EXPECT_EQ(0, m_log.WaitSeq(m_extra->ModArea("A70", area)).result);
    EXPECT_EQ("A70", Request(CFLCUSaveAreaInfoRequest::kOperation, 2).fields["id"]);
    EXPECT_EQ(0, m_log.WaitSeq(m_extra->DelArea("A70")).result);
    EXPECT_EQ("A70$", Request(CFLCUDeleteAreaInfoRequest::kOperation).fields["id"]);
    std::lock_guard<std::mutex> guard(State().mutex);
    EXPECT_EQ(0u, State().areas.count("A70"));
}

TEST_F(CmsAreas, APictureRecordNamesItsChannelDeviceAndOperator)
{
    auto* general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
    m_log.SetReader(RWSDK_CMD_SAVE_UPLOAD_PICTURE_INFO,
                    ReaderOf<SaveUploadPictureInfoMsg>(
                        [](SaveUploadPictureInfoMsg& m, Fields& f) { f["dbId"] = m.m_info.szAnswer; }));
    UploadPictureInfo info = {};
    snprintf(info.szChannelId, sizeof info.szChannelId, "%s", "DEV2$1$0$1");
    info.nOperateTime = 1700000000123LL;
    snprintf(info.szOperateReason, sizeof info.szOperateReason, "%s", "check");
    snprintf(info.szAlarmCode, sizeof info.szAlarmCode, "%s", "AL7");
    snprintf(info.szRemark, sizeof info.szRemark, "%s", "note");
    snprintf(info.szPicUrl, sizeof info.szPicUrl, "%s", "ftp://pic/1.jpg");
    Delivered d = m_log.WaitSeq(general->SaveUploadPictureInfo(&info));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("db-", d.fields["dbId"]);
    EXPECT_EQ(
        "DEV2||0|1||1700000000123|" + std::to_string(UserId()) + "|admin|check|AL7|note|ftp://pic/1.jpg",
        Request(CFLUploadPictureRequest::kOperation).fields["picture"]);
    snprintf(info.szChannelId, sizeof info.szChannelId, "%s", "DEV9$1$0$1");
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, m_log.WaitSeq(general->SaveUploadPictureInfo(&info)).result);
}

TEST_F(CmsAreas, TrafficNoticesOfTheCmsReachTheCallbacks)
{
    m_log.SetReader(RWSDK_CMD_DEV_3G_FLOW_INFO,
                    ReaderOf<Dev3GFlowInfoMsg>([](Dev3GFlowInfoMsg& m, Fields& f) {
                        f["flow"] = m.m_strText + "/" + std::to_string(m.m_nValue);
                    }));
    m_log.SetReader(RWSDK_CMD_DEVICE_RECORD_UPLOAD_RESULT,
                    ReaderOf<DeviceRecordUploadResultMsg>([](DeviceRecordUploadResultMsg& m, Fields& f) {
                        f["result"] = m.m_strChannelId.str() + "|" + std::to_string(m.m_nCode) + "|" +
                                      std::to_string(m.m_nParam1Low) + "|" + std::to_string(m.m_nParam1High) +
                                      "|" + std::to_string(m.m_nParam2Low) + "|" +
                                      std::to_string(m.m_nValue1) + "|" + std::to_string(m.m_nValue2);
                    }));
    // Type 1 carries nothing the client reads; the type 2 after it shows it was passed over.
    for (uint32_t type : {1u, 2u}) {
        auto* flow = new CFLTrafficMsgRequest;
        flow->m_nType = type;
        const std::string data = "sim7=1024;sim8=2048";
        flow->SetData(static_cast<uint32_t>(data.size()), data.data());
        flow->m_nDataLen = static_cast<uint32_t>(data.size());
        ASSERT_EQ(0, flow->BuildBody());
        flow->Http().SetBody(flow->GetBody(), flow->GetBodyLength());
        flow->Http().m_nContentLength = flow->GetBodyLength();
        flow->m_nSequence = 900 + type;
        ASSERT_TRUE(Push(flow));
    }
    Delivered d = m_log.WaitNotice(RWSDK_CMD_DEV_3G_FLOW_INFO);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
    EXPECT_EQ("sim7=1024;sim8=2048/19", d.fields["flow"]);
    EXPECT_EQ(1u, m_log.CountOfType(RWSDK_CMD_DEV_3G_FLOW_INFO));

    auto* result = new CFLCUTrafficMessageRequest;
    result->m_nCode = -3;
    result->m_nParam1 = 0x200000005ULL;
    result->m_nParam2 = 6;
    result->m_nParam3 = 8;
    snprintf(result->m_szMsg1, sizeof result->m_szMsg1, "%s", "uploaded");
    snprintf(result->m_szMsg2, sizeof result->m_szMsg2, "%s", "17");
    result->m_nSequence = 910;
    ASSERT_TRUE(Push(result));
    d = m_log.WaitNotice(RWSDK_CMD_DEVICE_RECORD_UPLOAD_RESULT);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ("uploaded|17|5|2|6|-3|8", d.fields["result"]);
}

}  // namespace

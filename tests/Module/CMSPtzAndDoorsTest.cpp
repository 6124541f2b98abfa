// PTZ presets and cruises, lot points, door and gate records, card holders,
// the car query and the linked resources through the PTZ and PEC facades,
// the CMS module and the platform simulator.
#include <cstring>
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKPec.h"
#include "Src/IRWSDKPtz.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/client/CFLCULoadCruise.h"
#include "cfl/client/CFLCUQueryCarInfo.h"
#include "cfl/client/CFLCUQueryPoint.h"
#include "cfl/client/CFLCUSaveCarInfo.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUQueryPointTime.h"
#include "cfl/further/CFLCuQueryLotPoints.h"
#include "cfl/further/CFLGetLinkedResource.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsPtzAndDoors : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_ptz = Facade<IRWSDKPtz>(RWSDK_FUNC_MDL_PTZ);
        m_pec = Facade<IRWSDKPec>(RWSDK_FUNC_MDL_PEC);
        ASSERT_NE(nullptr, m_ptz);
        ASSERT_NE(nullptr, m_pec);
        m_log.SetReader(
            RWSDK_CMD_PTZ_POINT_QUERY, ReaderOf<PtzPointQueryMsg>([](PtzPointQueryMsg& m, Fields& f) {
                f["count"] = std::to_string(m.m_nCount);
                for (int i = 0; i < m.m_nCount && i < 3; ++i)
                    f["points"] += std::to_string(m.m_points[i].nNumber) + ":" + m.m_points[i].szName + ";";
            }));
        m_log.SetReader(RWSDK_CMD_TIME_PTZ_POINT_QUERY,
                        ReaderOf<TimePtzPointQueryMsg>([](TimePtzPointQueryMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            for (int i = 0; i < m.m_nCount; ++i)
                                f["points"] += std::to_string(m.m_points[i].nNumber) + ":" +
                                               m.m_points[i].szName + ":" + m.m_points[i].szBeginTime + ":" +
                                               m.m_points[i].szEndTime + ";";
                        }));
        m_log.SetReader(
            RWSDK_CMD_PTZ_CRUISE_QUERY,
            ReaderOf<PtzCruiseQueryMsg>([](PtzCruiseQueryMsg& m, Fields& f) { f["xml"] = m.m_szCruiseXml; }));
        m_log.SetReader(RWSDK_CMD_LOT_POINTS_QUERY,
                        ReaderOf<LotPointsQueryMsg>(
                            [](LotPointsQueryMsg& m, Fields& f) { f["answer"] = m.m_strAnswer; }));
        m_log.SetReader(
            RWSDK_CMD_QUERY_CARD_INFO, ReaderOf<QueryCardInfoMsg>([](QueryCardInfoMsg& m, Fields& f) {
                f["holder"] = std::string(m.m_holder.szName) + "|" + std::to_string(m.m_holder.nGender) +
                              "|" + m.m_holder.szDepartment + "|" + m.m_holder.szMobile + "|" +
                              m.m_holder.szPhone + "|" + m.m_holder.szRemark + "|" + m.m_holder.szPicUrl;
            }));
        m_log.SetReader(
            RWSDK_CMD_GET_LINK_RESOURCE,
            ReaderOf<GetLinkResourceMsg>([](GetLinkResourceMsg& m, Fields& f) { f["doc"] = m.m_strText; }));
        m_log.SetReader(RWSDK_CMD_GET_LINK_CHANGE_RESOURCE,
                        ReaderOf<GetLinkChangeResourceMsg>(
                            [](GetLinkChangeResourceMsg& m, Fields& f) { f["doc"] = m.m_strText; }));
        m_log.SetReader(RWSDK_CMD_QUERY_CAR_INFO,
                        ReaderOf<QueryCarInfoMsg>([](QueryCarInfoMsg& m, Fields& f) {
                            f["answer"] = std::to_string(m.m_nAnswer);
                        }));
    }
    void Walk(const char* what, int seq, uint32_t operation, const Fields& saw, int result, const Fields& got,
              int funcMdl)
    {
        SCOPED_TRACE(what);
        ASSERT_GT(seq, 0);
        platformsim::Received r = Request(operation, ++m_counts[operation]);
        ASSERT_EQ(operation, r.operation);
        for (const auto& f : saw)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
        Delivered d = m_log.WaitSeq(seq);
        ASSERT_NE(-1, d.typeId);
        EXPECT_EQ(funcMdl, d.funcMdl);
        EXPECT_EQ(result, d.result);
        for (const auto& f : got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
    }
    IRWSDKPtz* m_ptz = nullptr;
    IRWSDKPec* m_pec = nullptr;
    std::map<uint32_t, int> m_counts;
};

TEST_F(CmsPtzAndDoors, PresetsAndCruisesOfAChannelComeFromTheServer)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().presets["DEV1$1"] = {"1:Gate:08:00:12:00", "2:Yard:12:00:18:00"};
        for (int i = 0; i < 200; ++i)
            State().presets["DEV1$2"].push_back(std::to_string(i % 250) + ":P" + std::to_string(i));
        State().cruises["DEV1$1"] = "<Cruise><Point id=\"1\"/></Cruise>";
    }
    const int ptz = RWSDK_FUNC_MDL_PTZ;
    Walk("presets", m_ptz->PtzPointQuery("DEV1$1$0$1"), CFLCUQueryPointRequest::kOperation,
         {{"clientid", "0"}, {"channelno", "1"}, {"cameraid", ""}, {"devid", "DEV1"}}, 0,
         {{"count", "2"}, {"points", "1:Gate;2:Yard;"}}, ptz);
    Walk("more presets than a message holds", m_ptz->PtzPointQuery("DEV1$1$0$2"),
         CFLCUQueryPointRequest::kOperation, {{"channelno", "2"}}, 0,
         {{"count", "128"}, {"points", "0:P0;1:P1;2:P2;"}}, ptz);
    Walk("timed presets", m_ptz->TimePtzPointQuery("DEV1$1$0$1"), CFLCUQueryPointTimeRequest::kOperation,
         {{"channelno", "1"}, {"devid", "DEV1"}}, 0,
         {{"count", "2"}, {"points", "1:Gate:08:00;2:Yard:12:00;"}}, ptz);
    // 128 records are more than the packet's own body: they come beside it.
    std::string timed;
    for (int i = 0; i < 128; ++i)
        timed += std::to_string(i) + ":P" + std::to_string(i) + "::;";
    Walk("timed presets past the packet's body", m_ptz->TimePtzPointQuery("DEV1$1$0$2"),
         CFLCUQueryPointTimeRequest::kOperation, {{"channelno", "2"}}, 0,
         {{"count", "128"}, {"points", timed}}, ptz);
    Walk("cruise of the user", m_ptz->PtzCruiseQuery("DEV1$1$0$1", -1), CFLCULoadCruiseRequest::kOperation,
         {{"channelno", "1"}, {"devid", "DEV1"}, {"cameraid", "DEV1$1"}, {"CruiseId", "0"}}, 0,
         {{"xml", "<Cruise><Point id=\"1\"/></Cruise>"}}, ptz);
    EXPECT_EQ(std::to_string(Request(CFLCULoadCruiseRequest::kOperation).id),
              Request(CFLCULoadCruiseRequest::kOperation).fields["clientid"]);
    Walk("cruise of client 7", m_ptz->PtzCruiseQuery("DEV1$1$0$1", 7), CFLCULoadCruiseRequest::kOperation,
         {{"clientid", "7"}}, 0, {}, ptz);
    const std::string cruise = "<Cruise><Point id=\"4\"/></Cruise>";
    Walk("save a cruise", m_ptz->PtzSaveCruise("DEV1$1$0$2", cruise.c_str(), static_cast<int>(cruise.size())),
         CFLCUSaveCruiseRequest::kOperation,
         {{"channelno", "2"},
          {"devid", "DEV1"},
          {"cameraid", "DEV1$2"},
          {"xml", cruise},
          {"isCruiseEmpty", "0"}},
         0, {}, ptz);
    Walk("read it back", m_ptz->PtzCruiseQuery("DEV1$1$0$2", -1), CFLCULoadCruiseRequest::kOperation, {}, 0,
         {{"xml", cruise}}, ptz);

    // A channel the organisation does not hold is refused with 9, unsent.
    for (int seq : {m_ptz->PtzPointQuery("NOPE$1$0$1"), m_ptz->TimePtzPointQuery("NOPE$1$0$1"),
                    m_ptz->PtzCruiseQuery("NOPE$1$0$1", -1)}) {
        ASSERT_GT(seq, 0);
        EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, m_log.WaitSeq(seq).result);
    }
    EXPECT_EQ(2, m_sim.CountOf(CFLCUQueryPointRequest::kOperation));
}

TEST_F(CmsPtzAndDoors, DoorsGatesCardsAndResourcesReachTheServer)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().holders["C-100"] = {"Zhao", 1, "Security", "138", "010", "night shift", "http://pic/1"};
        State().generalAnswers[3] = {4, 0, "", ""};
        State().linkedResources = "<Links><L id=\"1\"/></Links>";
    }
    const int pec = RWSDK_FUNC_MDL_PEC;
    DoorAccessInfo door{};
    snprintf(door.szDoorId, sizeof door.szDoorId, "%s", "D1");
    snprintf(door.szDoorName, sizeof door.szDoorName, "%s", "Front");
    snprintf(door.szOrgCode, sizeof door.szOrgCode, "%s", "ORG1");
    snprintf(door.szCardId, sizeof door.szCardId, "%s", "C-100");
    door.nTime = 0x100000010LL;
    door.nOpen = 1;
    door.nOperation = 2;
    snprintf(door.szUrl[0], sizeof door.szUrl[0], "%s", "http://u/1");
    snprintf(door.szUrl[3], sizeof door.szUrl[3], "%s", "http://u/4");
    Walk("door swipe", m_pec->SaveDoorInfo(door), CFLCUSaveCarInfoRequest::kOperation,
         {{"doorID", "D1"},
          {"doorName", "Front"},
          {"orgCode", "ORG1"},
          {"cardID", "C-100"},
          {"time", "16"},
          {"open", "1"},
          {"operation", "2"},
          {"url", "http://u/1"},
          {"url4", "http://u/4"},
          {"type", "0"}},
         0, {}, pec);
    RoadGateAccessInfo gate{};
    snprintf(gate.szGateId, sizeof gate.szGateId, "%s", "G1");
    snprintf(gate.szCarNum, sizeof gate.szCarNum, "%s", "A12345");
    snprintf(gate.szCarColor, sizeof gate.szCarColor, "%s", "blue");
    snprintf(gate.szPbnId, sizeof gate.szPbnId, "%s", "ITC9");
    gate.nTime = 77;
    Walk("gate passage", m_pec->SaveRoadGateInfo(gate), CFLCUSaveCarInfoRequest::kOperation,
         {{"doorID", "G1"},
          {"carNum", "A12345"},
          {"carColor", "blue"},
          {"itcId", "ITC9"},
          {"time", "77"},
          {"type", "1"},
          {"cardID", ""}},
         0, {}, pec);
    Walk("card holder", m_pec->QueryCardInfo("C-100"), CFLCUQueryCarInfoRequest::kOperation,
         {{"cameraid", "C-100"}}, 0, {{"holder", "Zhao|1|Security|138|010|night shift|http://pic/1"}}, pec);
    Walk("unknown card", m_pec->QueryCardInfo("C-404"), CFLCUQueryCarInfoRequest::kOperation, {}, 70, {},
         pec);
    Walk("car query", m_pec->QueryCarInfo("A12345"), CFLCUGeneralMessageRequest::kOperation,
         {{"_subType", "3"}, {"_strMsg1", "A12345"}, {"_strMsg2", ""}, {"_iParam1", "0"}}, 0,
         {{"answer", "4"}}, pec);
    Walk("linked resources", m_pec->GetLinkResource(), CFLGetLinkedResourceRequest::kOperation,
         {{"body", ""}}, 0, {{"doc", "<Links><L id=\"1\"/></Links>"}}, pec);
    const std::string change = "<Links><L id=\"2\"/></Links>";
    Walk("changed resources", m_pec->GetLinkChangeResource(change.c_str(), static_cast<int>(change.size())),
         CFLGetLinkedResourceRequest::kOperation, {{"body", change}}, 0, {{"doc", change}}, pec);
    const std::string lot = "<Query lot=\"7\"/>";
    Walk("lot points", m_ptz->LotPointsQuery(lot.c_str(), static_cast<int>(lot.size())),
         CFLCuQueryLotPointsRequest::kOperation, {{"body", lot}}, 0,
         {{"answer", "<LotPoints>" + lot + "</LotPoints>"}}, RWSDK_FUNC_MDL_PTZ);
}

}  // namespace

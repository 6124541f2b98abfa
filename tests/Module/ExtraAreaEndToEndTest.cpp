// The area requests of the Extra_M facade end to end: the facade, the extra
// module, the CMS module and the simulator's area table, and back.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/RWSDKDefine.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUDeleteAreaInfo.h"
#include "cfl/client/CFLCUGetAreaInfo.h"
#include "cfl/client/CFLCUGetAreaPoints.h"
#include "cfl/client/CFLCUGetDeviceArea.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUModifyDevAreaRelation.h"
#include "cfl/client/CFLCUSaveAreaInfo.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// The simulator holds this text as the points of area A1 and the points request must bring it back
// unchanged. The latitude is read from an attribute spelled dwLatidude, so that spelling has to
// stay.
const char kYardPoints[] =
    R"(<AreaPosition><posCount>2</posCount><pos dwLongitude="116.500000" dwLatidude="39.900000"/>)"
    R"(<pos dwLongitude="116.600000" dwLatidude="39.800000"/></AreaPosition>)";

// The first, third and last flags are on. The rights step expects them as the bits 1, 4 and 64,
// and expects bit 2, the second flag, to be off.
const char kRights[] =
    R"(<RightConfig><area><LocalLimitSpeed enable="1"/><AllowRunArea enable="0"/>)"
    R"(<ForbidRunArea enable="1"/><LeaveArea enable="0"/><DestinationArea enable="0"/>)"
    R"(<CrossOverSpeed enable="0"/></area><ConfigOCX><Show enable="1"/></ConfigOCX></RightConfig>)";

// Sets no area id: for an add the server assigns it, and ModArea takes it as an argument of its
// own.
ExtraMRecord Area(const char* name, int type, int speed)
{
    ExtraMRecord a;
    // snprintf cuts a name that is too long and still ends it with a zero, so the fixed array
    // cannot overflow.
    snprintf(a.szAreaName, sizeof a.szAreaName, "%s", name);
    snprintf(a.szAreaAttr, sizeof a.szAreaAttr, "%s", "gate-attr");
    a.nAreaType = type;
    a.nMaxSpeed = speed;
    a.nCarLimit = 3;
    // These fractions are exact in binary, so they can be compared after a trip through text. The
    // three points are also what the posCount check on save requests relies on.
    a.points = {{1.25, 2.5}, {3.75, 4.0}, {5.5, 6.25}};
    return a;
}

// Seeds the simulator with one area, one relation and one rights file, and installs readers that
// copy the payload of each answer into named text fields. Tests then compare plain strings and
// need not know the message classes.
class ExtraAreaEndToEnd : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_extra = Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
        ASSERT_NE(nullptr, m_extra);
        auto text = [](ExtraMTextAnswerMsg& m, Fields& f) {
            // A negative length is raised to 0 before the cast; -1 as a size_t would be huge and
            // make substr return the whole text.
            f["answer"] = m.m_strAnswer.substr(0, static_cast<size_t>(std::max(0, m.m_nAnswerLength)));
        };
        // These three answers share one message class, so one reader does for all of them.
        for (int type : {RWSDK_CMD_ASK_FOR_AREA_INFO, RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION,
                         RWSDK_CMD_ASK_FOR_AREA_RIGHTS})
            m_log.SetReader(type, ReaderOf<ExtraMTextAnswerMsg>(text));
        m_log.SetReader(RWSDK_CMD_ASK_FOR_AREA_POINTS,
                        ReaderOf<AskForAreaPointsMsg>([](AskForAreaPointsMsg& m, Fields& f) {
                            f["id"] = m.m_strAreaId.str();
                            f["answer"] = m.m_strAnswer.substr(0, static_cast<size_t>(m.m_nAnswerLength));
                        }));
        // Add and change are answered with the same class. For an add, the id read here is the one
        // the server has just assigned.
        for (int type : {RWSDK_CMD_ADD_AREA, RWSDK_CMD_MOD_AREA})
            m_log.SetReader(type, ReaderOf<SaveAreaMsg>([](SaveAreaMsg& m, Fields& f) {
                                f["id"] = m.m_strAreaId.str();
                                f["name"] = m.m_szAreaName;
                            }));
        // The id is the caller's own, A1, although the request on the wire carries it as A1$.
        m_log.SetReader(RWSDK_CMD_DEL_AREA, ReaderOf<DelAreaMsg>([](DelAreaMsg& m, Fields& f) {
                            f["id"] = m.m_strAreaId.str();
                        }));
        m_log.SetReader(RWSDK_CMD_UPLOAD_RELATION,
                        ReaderOf<UploadRelationMsg>([](UploadRelationMsg& m, Fields& f) {
                            f["length"] = std::to_string(m.m_nLength);
                        }));
        // The simulator's threads use this state too, so the lock is held over all the seeding
        // that follows.
        std::lock_guard<std::mutex> guard(State().mutex);
        // The area list step checks these values one by one; change both together.
        platformsim::GroupState::Area yard;
        yard.type = 2;
        yard.attribute = "north";
        yard.name = "yard";
        yard.speed = 30;
        yard.carLimit = 5;
        yard.points = kYardPoints;
        State().areas["A1"] = yard;
        // Maps a device to its areas, and each area to a number that equals the area's type: 2
        // here as for the yard, and 4 for the gate added later.
        State().deviceAreas["DEV1"]["A1"] = 2;
        // Keyed by user and file name, both of which the rights request has to send.
        State().ownerFiles[{UserId(), "rightconfig-m.xml"}] = kRights;
    }

    // The area the store holds, or an empty record.
    ExtraMRecord Held(const char* id)
    {
        // The return value is dropped, so a missing area shows up as failed comparisons in the
        // caller. Use WaitHeld first where the area may not have been filed yet.
        ExtraMRecord area;
        m_extra->GetAreaInfo(id, &area);
        return area;
    }
    // Waits until the store holds the area (the module files it just after
    // answering an add).
    bool WaitHeld(const char* id)
    {
        ExtraMRecord area;
        // The steady clock keeps the limit at 30 seconds even if the system time is changed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_extra->GetAreaInfo(id, &area) != 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    }
    std::map<std::string, std::map<std::string, int32_t>> SimRelations()
    {
        // The copy is complete before the guard is released, so callers can read it, or index it
        // with a key it lacks, without touching the simulator's own map.
        std::lock_guard<std::mutex> guard(State().mutex);
        return State().deviceAreas;
    }

    IRWSDKExtra_M* m_extra = nullptr;
};

// One row of the table test: the call, what the server must receive, what the caller must get and
// a check of the store afterwards.
struct Step {
    const char* name;
    // Returns the sequence number under which the answer will arrive; the loop takes 0 or less as
    // a failure.
    std::function<int(IRWSDKExtra_M*)> call;
    uint32_t operation;  // 0: nothing reaches the simulator
    // Only the fields named in sent and got are compared, so an empty map checks nothing.
    Fields sent;
    Fields got;
    // May be left empty. A failed ASSERT inside it leaves only this function, and the loop goes on
    // to the next row.
    std::function<void()> after;
};

// The steps build on each other and must keep their order. The add creates A70, which the change
// then edits; the upload expects DEV1, DEV2 and DEV3 to have relations; the delete comes last
// because earlier steps need A1.
TEST_F(ExtraAreaEndToEnd, EveryAreaRequestReachesTheServerAndItsAnswerTheCallerAndTheStore)
{
    const std::string user = std::to_string(UserId());
    // The add step captures this by reference and passes its data pointer, so it must live until
    // the loop is done.
    const std::vector<wbl::DStr> devices = {"DEV2", "DEV3"};
    const std::vector<Step> steps = {
        {"area list",
         [](IRWSDKExtra_M* x) { return x->AskForAreaInfo(); },
         CFLCUGetAreaInfoRequest::kOperation,
         {{"AreaReqType", "0"}, {"type", "0"}},
         {},
         [this] {
             const ExtraMRecord yard = Held("A1");
             EXPECT_STREQ("A1", yard.szAreaId);
             EXPECT_STREQ("yard", yard.szAreaName);
             EXPECT_STREQ("north", yard.szAreaAttr);
             EXPECT_EQ(2, yard.nAreaType);
             EXPECT_EQ(30, yard.nMaxSpeed);
             EXPECT_EQ(5, yard.nCarLimit);
             // Fatal, because the next check indexes the second point.
             ASSERT_EQ(2u, yard.points.size()) << "the points travel in the list too";
             EXPECT_DOUBLE_EQ(39.8, yard.points[1].dLatitude);
             EXPECT_TRUE(m_extra->IsAreaNameExist("yard"));
             EXPECT_EQ(1, m_extra->GetAreaCountByType(2));
         }},
        {"relations",
         [](IRWSDKExtra_M* x) { return x->AskForDevAreaRelation(); },
         CFLCUGetDeviceAreaRequest::kOperation,
         {{"useless", ""}},
         {},
         [this] { EXPECT_EQ(1, m_extra->GetDevAreaCount("DEV1")); }},
        {"points",
         [](IRWSDKExtra_M* x) { return x->AskForAreaPoints("A1"); },
         CFLCUGetAreaPointsRequest::kOperation,
         {{"id", "A1"}},
         {{"id", "A1"}, {"answer", kYardPoints}},
         [this] { EXPECT_EQ(2u, Held("A1").points.size()); }},
        {"rights",
         [](IRWSDKExtra_M* x) { return x->AskForAreaRights(); },
         CFLCULoadDataRequest::kOperation,
         {{"clientid", user}, {"filename", "rightconfig-m.xml"}},
         {{"answer", kRights}},
         [this] {
             EXPECT_TRUE(m_extra->HasAreaRight(1));
             EXPECT_FALSE(m_extra->HasAreaRight(2));
             EXPECT_TRUE(m_extra->HasAreaRight(4));
             EXPECT_TRUE(m_extra->HasAreaRight(64));
         }},
        {"add",
         [&](IRWSDKExtra_M* x) { return x->AddArea(Area("gate", 4, 40), devices.data(), 2); },
         CFLCUSaveAreaInfoRequest::kOperation,
         {{"id", ""},
          {"type", "4"},
          {"name", "gate"},
          {"attribute", "gate-attr"},
          {"speed", "40"},
          {"carLimit", "3"}},
         {{"id", "A70"}, {"name", "gate"}},
         [this] {
             // A70 is the id the simulator gives the first area added to it, as the answer's
             // expected fields also say.
             ASSERT_TRUE(WaitHeld("A70"));
             EXPECT_EQ(3u, Held("A70").points.size());
             // The new relations are saved on their own, answered to no caller.
             EXPECT_EQ(0, m_log.WaitType(RWSDK_CMD_UPLOAD_RELATION).result);
             // Taken after the upload has been answered, so the server holds the new relations by
             // now. Their value 4 is the type of the added area.
             auto relations = SimRelations();
             EXPECT_EQ(4, relations["DEV2"]["A70"]);
             EXPECT_EQ(4, relations["DEV3"]["A70"]);
             // Saving the new relations must leave the seeded one alone.
             EXPECT_EQ(2, relations["DEV1"]["A1"]);
             EXPECT_EQ(1, m_extra->GetDevAreaCount("DEV2"));
         }},
        {"change",
         [](IRWSDKExtra_M* x) { return x->ModArea("A70", Area("gate", 4, 50)); },
         CFLCUSaveAreaInfoRequest::kOperation,
         {{"id", "A70"}, {"speed", "50"}, {"name", "gate"}},
         {{"id", "A70"}},
         [this] { EXPECT_EQ(50, Held("A70").nMaxSpeed); }},
        {"upload",
         [](IRWSDKExtra_M* x) { return x->UploadRelation(); },
         CFLCUModifyDevAreaRelationRequest::kOperation,
         {},
         {},
         [this] { EXPECT_EQ(3u, SimRelations().size()); }},
        {"delete",
         [](IRWSDKExtra_M* x) { return x->DelArea("A1"); },
         CFLCUDeleteAreaInfoRequest::kOperation,
         {{"id", "A1$"}},
         {{"id", "A1"}},
         [this] {
             // The reverse of WaitHeld: polls until the area has left the store or 30 seconds have
             // passed. The check after the loop decides which it was.
             const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             ExtraMRecord gone;
             while (m_extra->GetAreaInfo("A1", &gone) == 0 && std::chrono::steady_clock::now() < deadline)
                 std::this_thread::yield();
             EXPECT_EQ(-1, m_extra->GetAreaInfo("A1", &gone));
             EXPECT_EQ(0, m_extra->GetDevAreaCount("DEV1"));
             // A1 was the only area of DEV1, so the whole entry of the device goes and not just
             // the area in it.
             EXPECT_EQ(0u, SimRelations().count("DEV1"));
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Counted before the call, so the request looked up below is the one of this step. Add and
        // change share an operation: for the change this is 1, and request number 2 is read.
        const int before = m_sim.CountOf(step.operation);
        const int seq = step.call(m_extra);
        ASSERT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
        EXPECT_EQ(0, d.result);
        // Indexing a field that did not arrive gives empty text, so it differs from any expected
        // value that is not empty.
        for (const auto& f : step.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
        platformsim::Received r = Request(step.operation, before + 1);
        for (const auto& f : step.sent)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
        if (step.operation == CFLCUSaveAreaInfoRequest::kOperation) {
            // The count field is the length of the document in bytes, not the number of points,
            // which is in posCount.
            EXPECT_EQ(std::to_string(r.fields["data"].size()), r.fields["count"]);
            EXPECT_NE(std::string::npos, r.fields["data"].find("<posCount>3</posCount>"));
        }
        if (step.after)
            step.after();
    }
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(m_sim.Failures().empty()) << m_sim.Failures().front();
}

// Shows that nothing is lost between the client and the server: what is read at the end comes from
// fresh loads and not from what the add left in the store.
TEST_F(ExtraAreaEndToEnd, ASavedAreaAndItsRelationsComeBackFromALoad)
{
    const wbl::DStr device = "DEV5";
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AddArea(Area("dock", 8, 25), &device, 1)).result);
    // The relations are saved by a request of their own after the add. Without this wait, the load
    // below could be answered before they reach the server.
    ASSERT_EQ(0, m_log.WaitType(RWSDK_CMD_UPLOAD_RELATION).result);
    // A fresh load replaces the store with what the server holds.
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaInfo()).result);
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForDevAreaRelation()).result);
    const ExtraMRecord dock = Held("A70");
    EXPECT_STREQ("dock", dock.szAreaName);
    EXPECT_STREQ("gate-attr", dock.szAreaAttr);
    EXPECT_EQ(8, dock.nAreaType);
    EXPECT_EQ(25, dock.nMaxSpeed);
    EXPECT_EQ(3, dock.nCarLimit);
    ASSERT_EQ(3u, dock.points.size());
    EXPECT_DOUBLE_EQ(5.5, dock.points[2].dLongitude);
    EXPECT_DOUBLE_EQ(6.25, dock.points[2].dLatitude);
    ExtraMRelationMap relations;
    m_extra->GetDevAreaRelationList(&relations);
    // The number is the type given to the dock, 8, while the seeded relation keeps its 2.
    EXPECT_EQ(8, relations[wbl::DStr("DEV5")][wbl::DStr("A70")]);
    EXPECT_EQ(2, relations[wbl::DStr("DEV1")][wbl::DStr("A1")]);
    EXPECT_TRUE(m_sim.Failures().empty()) << m_sim.Failures().front();
}

TEST_F(ExtraAreaEndToEnd, AFailingStatusReachesTheCallerMappedAndLeavesTheStore)
{
    // Both loads come first, so that the store has contents a failed request could damage.
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaInfo()).result);
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForDevAreaRelation()).result);
    // A failing CMS status reaches the caller as this base plus the status.
    const int mapped = RWSDK_RET_CMS_STATUS_BASE + 530;
    const wbl::DStr device = "DEV2";
    struct Fault {
        const char* name;
        uint32_t operation;
        std::function<int(IRWSDKExtra_M*)> call;
    };
    const std::vector<Fault> faults = {
        {"area list", CFLCUGetAreaInfoRequest::kOperation,
         [](IRWSDKExtra_M* x) { return x->AskForAreaInfo(); }},
        {"relations", CFLCUGetDeviceAreaRequest::kOperation,
         [](IRWSDKExtra_M* x) { return x->AskForDevAreaRelation(); }},
        {"points", CFLCUGetAreaPointsRequest::kOperation,
         [](IRWSDKExtra_M* x) { return x->AskForAreaPoints("A1"); }},
        {"rights", CFLCULoadDataRequest::kOperation, [](IRWSDKExtra_M* x) { return x->AskForAreaRights(); }},
        {"add", CFLCUSaveAreaInfoRequest::kOperation,
         [&](IRWSDKExtra_M* x) { return x->AddArea(Area("gate", 4, 40), &device, 1); }},
        {"change", CFLCUSaveAreaInfoRequest::kOperation,
         [](IRWSDKExtra_M* x) { return x->ModArea("A1", Area("renamed", 4, 40)); }},
        {"delete", CFLCUDeleteAreaInfoRequest::kOperation, [](IRWSDKExtra_M* x) { return x->DelArea("A1"); }},
        {"upload", CFLCUModifyDevAreaRelationRequest::kOperation,
         [](IRWSDKExtra_M* x) { return x->UploadRelation(); }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // From here the simulator answers this operation with 530, until the status is set back to
        // 0 below. That reset matters, as add and change share an operation and the requests for
        // A9 at the end need normal answers.
        m_sim.SetStatus(f.operation, 530);
        const int before = m_sim.CountOf(f.operation);
        EXPECT_EQ(mapped, m_log.WaitSeq(f.call(m_extra)).result);
        EXPECT_TRUE(m_sim.WaitForCount(f.operation, before + 1)) << "the request did reach the server";
        m_sim.SetStatus(f.operation, 0);
        // The store is as the loads left it.
        const ExtraMRecord yard = Held("A1");
        // The change row asks for the name "renamed", so "yard" shows that a refused change is not
        // kept.
        EXPECT_STREQ("yard", yard.szAreaName);
        EXPECT_EQ(2u, yard.points.size());
        EXPECT_EQ(1, m_extra->GetDevAreaCount("DEV1"));
        // The add row would have linked DEV2 to an area of type 4. Neither the relation nor the
        // area may appear.
        EXPECT_EQ(0, m_extra->GetDevAreaCount("DEV2"));
        EXPECT_EQ(1, m_extra->GetAreaCountByType(2));
        EXPECT_EQ(0, m_extra->GetAreaCountByType(4));
    }
    // An area the server does not hold is refused with its own status.
    EXPECT_EQ(RWSDK_RET_CMS_RET_ERROR, m_log.WaitSeq(m_extra->AskForAreaPoints("A9")).result);
    EXPECT_EQ(RWSDK_RET_CMS_RET_ERROR, m_log.WaitSeq(m_extra->DelArea("A9")).result);
    EXPECT_TRUE(m_sim.Failures().empty()) << m_sim.Failures().front();
}

TEST_F(ExtraAreaEndToEnd, RelationsEditedInTheClientAreSavedByAnUpload)
{
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaInfo()).result);
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForDevAreaRelation()).result);
    // Kept in the client only: no answer and nothing sent.
    const size_t sent = m_sim.Requests().size();
    // Both edits return a positive number like a request does, although no answer will follow.
    ASSERT_GT(m_extra->AddAreaInDev("DEV4", "A1", 2), 0);
    ASSERT_GT(m_extra->DelAreaInDev("DEV1", "A1"), 0);
    Delivered d = m_log.WaitSeq(m_extra->UploadRelation());
    EXPECT_EQ(0, d.result);
    platformsim::Received r = Request(CFLCUModifyDevAreaRelationRequest::kOperation);
    EXPECT_EQ(std::to_string(r.fields["data"].size()), r.fields["count"]);
    // One more than before the edits: the upload is the only request that went out.
    EXPECT_EQ(sent + 1, m_sim.Requests().size());
    auto relations = SimRelations();
    EXPECT_EQ(2, relations["DEV4"]["A1"]);
    EXPECT_EQ(0u, relations.count("DEV1")) << "the removed relation is gone on the server too";
    // Counted after the upload's answer, which gives answers to the two earlier edits time to show
    // up.
    EXPECT_EQ(0u,
              m_log.CountOfType(RWSDK_CMD_ADD_AREA_IN_DEV) + m_log.CountOfType(RWSDK_CMD_DEL_AREA_IN_DEV));
    EXPECT_TRUE(m_sim.Failures().empty()) << m_sim.Failures().front();
}

TEST_F(ExtraAreaEndToEnd, AreaPointsBringTheirWeeklyPeriods)
{
    {
        // The inner block releases the lock before the request is made. Held any longer, it would
        // keep the simulator from reading its state and the answer from coming.
        std::lock_guard<std::mutex> guard(State().mutex);
        // Replaces the seeded points of A1 for the points request, so one point is expected below
        // instead of two. The last weekday, 9, lies outside a week, and the rest must still be
        // read.
        State().areaPoints["A1"] =
            R"(<AreaPosition><posCount>1</posCount><pos dwLongitude="7.5" dwLatidude="8.5"/></AreaPosition>)"
            R"(<time enable="1"><weekdays value="2"><period beginTime="08:00" endTime="12:00"/>)"
            R"(<period beginTime="13:00" endTime="18:00"/></weekdays><weekdays value="9"/></time>)";
    }
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaPoints("A1")).result);
    const ExtraMRecord yard = Held("A1");
    ASSERT_EQ(1u, yard.points.size());
    EXPECT_DOUBLE_EQ(8.5, yard.points[0].dLatitude);
    EXPECT_EQ(1, yard.nTimeEnable);
    // A day is filed under its own value: value 2 goes to index 2, and index 3, which the document
    // does not name, stays empty.
    EXPECT_EQ(2, yard.weekdays[2].nValue);
    ASSERT_EQ(2u, yard.weekdays[2].periods.size());
    EXPECT_EQ("13:00", yard.weekdays[2].periods[1].strBegin.str());
    EXPECT_EQ("18:00", yard.weekdays[2].periods[1].strEnd.str());
    EXPECT_TRUE(yard.weekdays[3].periods.empty());
}

TEST_F(ExtraAreaEndToEnd, AnAddAnswerWithoutAnAreaIdFailsAndFilesNothing)
{
    // Replaces the simulator's own answer with a 200 that carries no area id. The status is good,
    // so the failure has to come from reading the answer.
    m_sim.SetHandler(CFLCUSaveAreaInfoRequest::kOperation,
                     [](platformsim::Connection&, CFLMessage* request, platformsim::Received&) {
                         return CFLMessage::CreateResponseFor(request, 200, "OK");
                     });
    const wbl::DStr device = "DEV2";
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED,
              m_log.WaitSeq(m_extra->AddArea(Area("gate", 4, 40), &device, 1)).result);
    ExtraMRecord none;
    // An area filed under an empty id would be found here.
    EXPECT_EQ(-1, m_extra->GetAreaInfo("", &none));
    EXPECT_EQ(0, m_extra->GetAreaCountByType(4));
    EXPECT_EQ(0, m_extra->GetDevAreaCount("DEV2"));
}

TEST_F(ExtraAreaEndToEnd, LargeDocumentsGoWholeOrNotAtAll)
{
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->AskForAreaInfo()).result);
    // Relations of 200 devices make a body of more than 8192 bytes.
    for (int i = 0; i < 200; ++i)
        ASSERT_GT(m_extra->AddAreaInDev(wbl::DStr(("CAR" + std::to_string(i)).c_str()), "A1", 2), 0);
    EXPECT_EQ(0, m_log.WaitSeq(m_extra->UploadRelation()).result);
    platformsim::Received r = Request(CFLCUModifyDevAreaRelationRequest::kOperation);
    EXPECT_GT(r.fields["data"].size(), 8192u);
    // The 200 devices added above and the seeded DEV1 make 201 entries, hence the one taken off.
    EXPECT_EQ(200u, SimRelations().size() - 1) << "every device reached the server besides DEV1";
    // Points over their 8192-byte document are refused before anything is sent.
    ExtraMRecord big = Area("big", 4, 40);
    // Written like the points at the top of the file, each of these takes 54 characters, so 400 of
    // them need about 21600 bytes, far over the limit.
    big.points.assign(400, {116.123456, 39.654321});
    const int saves = m_sim.CountOf(CFLCUSaveAreaInfoRequest::kOperation);
    // The refusal still arrives as an answer under the call's sequence number, though no request
    // is sent. No devices are given, so the points alone cause it.
    EXPECT_EQ(RWSDK_RET_SERIALIZE_PDU_FAILED, m_log.WaitSeq(m_extra->AddArea(big, nullptr, 0)).result);
    EXPECT_EQ(saves, m_sim.CountOf(CFLCUSaveAreaInfoRequest::kOperation));
    EXPECT_TRUE(m_sim.Failures().empty()) << m_sim.Failures().front();
}

}  // namespace

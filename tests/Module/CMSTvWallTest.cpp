// TV walls, wall tasks and matrix commands through the TV-wall facade, the
// CMS module and the platform simulator, and the wall notices it pushes.
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKTvWall.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUDeleteUserfile.h"
#include "cfl/further/CFLCUGetTVWallTaskInfo.h"
#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "cfl/further/CFLCUQueryTVWallTaskList.h"
#include "cfl/further/CFLCUTVWallTaskUpdate.h"
#include "cfl/further/CFLCuGetTVWallList.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLZevIdidPicInPic.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// SetUp stores walls, tasks and answers in the simulator and registers a reader for each wall
// message. Walk then checks one command from the request to the delivered answer. The tests call
// it step by step, and later steps rely on what earlier ones changed on the server.
class CmsTvWall : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_wall = Facade<IRWSDKTvWall>(RWSDK_FUNC_MDL_TVWALL);
        ASSERT_NE(nullptr, m_wall);
        {
            std::lock_guard<std::mutex> guard(State().mutex);
            // The order is id, name, organisation, state, right and version, the same order in
            // which the list reader below writes them.
            State().walls = {{5, "Lobby", "ORG1", 1, 3, 2}, {6, "Hall", "ORG2", 0, 1, 1}};
            // A task is id, name, description and text. The first text mixes an escaped and a bare
            // "&", which must come back unchanged.
            State().wallTasks[5] = {{51, "Morning", "cams 1-4", "<Task a=\"&amp;\">1&2</Task>"},
                                    {52, "Night", "", "N"}};
            // Keyed by text, because the request names the configuration by file name and wall 5
            // is asked for as "5".
            State().wallConfigs["5"] = "<TVWall id=\"5\"/>";
            // The count says two but only entry 0 has values, so the second entry is expected with
            // a zero id and empty texts, "0::;".
            State().optionAnswers["GetTVWallRunInfo"] = {
                {"nCount", "2"}, {"nWallID0", "5"}, {"strProjName0", "Morning"}, {"strTaskID0", "51"}};
        }
        m_log.SetReader(RWSDK_CMD_GET_TVWALL_LIST,
                        ReaderOf<GetTvWallListMsg>([](GetTvWallListMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            for (const TvWallItem& w : m.m_walls)
                                f["walls"] += std::to_string(w.nId) + ":" + w.szName + ":" + w.szOrgCode +
                                              ":" + std::to_string(w.nStat) + ":" + std::to_string(w.nRight) +
                                              ":" + std::to_string(w.nVersion) + ";";
                        }));
        m_log.SetReader(
            RWSDK_CMD_GET_TVWALL_INFO,
            ReaderOf<GetTvWallInfoMsg>([](GetTvWallInfoMsg& m, Fields& f) { f["config"] = m.m_strConfig; }));
        m_log.SetReader(RWSDK_CMD_GET_TVWALL_SCHEME_LIST,
                        ReaderOf<GetTvWallSchemeListMsg>([](GetTvWallSchemeListMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            for (const TvWallSchemeItem& t : m.m_schemes)
                                f["schemes"] += std::to_string(t.nId) + ":" + t.szName + ":" + t.szDesc + ";";
                        }));
        m_log.SetReader(RWSDK_CMD_GET_TVWALL_SCHEME_INFO,
                        ReaderOf<GetTvWallSchemeInfoMsg>([](GetTvWallSchemeInfoMsg& m, Fields& f) {
                            f["task"] = m.m_strTask;
                            f["length"] = std::to_string(m.m_nTaskLength);
                        }));
        m_log.SetReader(RWSDK_CMD_TVWALL_PROJ_RUN_INFO,
                        ReaderOf<TvWallProjRunInfoMsg>([](TvWallProjRunInfoMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            for (const TvWallRunInfoItem& r : m.m_runInfo)
                                f["run"] +=
                                    std::to_string(r.nWallId) + ":" + r.szProjName + ":" + r.szTaskId + ";";
                        }));
        m_log.SetReader(RWSDK_CMD_TVWALL_CURRENT_TASK,
                        ReaderOf<TvWallCurrentTaskMsg>([](TvWallCurrentTaskMsg& m, Fields& f) {
                            // Without indentation the JSON is written on a single line, so the
                            // answer can be compared with a plain literal.
                            wbl::Json::StreamWriterBuilder compact;
                            compact["indentation"] = "";
                            f["answer"] = wbl::Json::writeString(compact, m.m_answer["params"]);
                        }));
        m_log.SetReader(RWSDK_CMD_TVWALL_NOTIFY, ReaderOf<TvWallNotifyMsg>([](TvWallNotifyMsg& m, Fields& f) {
                            // All parts are joined into one string, so a part that a notice should
                            // leave at zero or empty is checked as well.
                            f["notice"] = std::to_string(m.m_nOperation) + "|" +
                                          std::to_string(m.m_wall.nId) + "|" + m.m_wall.szName + "|" +
                                          m.m_wall.szOrgCode + "|" + std::to_string(m.m_wall.nStat) + "|" +
                                          std::to_string(m.m_wall.nRight) + "|" + m.m_szText;
                        }));
    }

    // The facade call is made while the arguments are evaluated, so `seq` belongs to a request
    // already under way. `saw` is compared with what the simulator received and `got` with what
    // was delivered; an empty map checks nothing more than operation and result.
    void Walk(const char* what, int seq, uint32_t operation, const Fields& saw, int result, const Fields& got)
    {
        SCOPED_TRACE(what);
        // A failed ASSERT leaves only Walk, not the calling test, so later steps still run.
        // SCOPED_TRACE names the step in the failure text.
        ASSERT_GT(seq, 0);
        // Walk expects the next request of this operation, so a request sent outside Walk would
        // shift the numbering for all later steps of the same operation.
        platformsim::Received r = Request(operation, ++m_counts[operation]);
        ASSERT_EQ(operation, r.operation);
        for (const auto& f : saw)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
        Delivered d = m_log.WaitSeq(seq);
        ASSERT_NE(-1, d.typeId);
        EXPECT_EQ(RWSDK_FUNC_MDL_TVWALL, d.funcMdl);
        EXPECT_EQ(result, d.result);
        for (const auto& f : got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
    }
    // The simulator's own address and port, which the layout notice is expected to carry as its
    // host.
    std::string Host() { return "127.0.0.1:" + std::to_string(m_sim.Port()); }

    IRWSDKTvWall* m_wall = nullptr;
    // Belongs to the fixture object, which GoogleTest creates anew for each test, so counting
    // starts from zero each time.
    std::map<uint32_t, int> m_counts;
};

// The steps cannot be reordered: task 52 is renamed and 51 deleted, and the steps after that
// expect exactly this state.
TEST_F(CmsTvWall, WallsAndTheirTasksAreListedReadChangedAndDeleted)
{
    Walk("wall list", m_wall->GetTvWallList(), CFLCuGetTVWallListRequest::kOperation, {}, 0,
         {{"count", "2"}, {"walls", "5:Lobby:ORG1:1:3:2;6:Hall:ORG2:0:1:1;"}});
    Walk("wall configuration", m_wall->GetTvWallInfo(5, 0), CFLCUGetFileRequest::kOperation,
         {{"type", "10"}, {"filename", "5"}, {"id", "0"}}, 0, {{"config", "<TVWall id=\"5\"/>"}});
    // Wall 0 becomes an empty file name and not "0". The request is still sent, and it is the
    // server that finds nothing.
    Walk("configuration of wall 0 names no file", m_wall->GetTvWallInfo(0, 0),
         CFLCUGetFileRequest::kOperation, {{"type", "10"}, {"filename", ""}}, RWSDK_RET_CMS_ERR_NOT_FOUND,
         {});
    Walk("tasks", m_wall->GetTvWallSchemeList(5), CFLCUQueryTVWallTaskListRequest::kOperation,
         {{"tvwallId", "5"}, {"host", ":0"}}, 0,
         {{"count", "2"}, {"schemes", "51:Morning:cams 1-4;52:Night:;"}});
    // The text has 26 characters and the reported length is 27. The arguments are wall, type,
    // device and task, in that order.
    Walk("one task", m_wall->GetTvWallSchemeInfo(5, 2, "DEV9", 51), CFLCUGetTVWallTaskInfoRequest::kOperation,
         {{"taskId", "51"}, {"tvwallId", "5"}, {"deviceCode", "DEV9"}, {"type", "2"}, {"host", ":0"}}, 0,
         {{"task", "<Task a=\"&amp;\">1&2</Task>"}, {"length", "27"}});
    Walk("rename", m_wall->ModifySchemeBaseInfo(5, 52, "Late", "after ten"),
         CFLCUTVWallTaskUpdateRequest::kOperation,
         {{"taskId", "52"}, {"tvwallId", "5"}, {"name", "Late"}, {"desc", "after ten"}, {"host", ":0"}}, 0,
         {});
    // The task is named by its wall and task ids, and the file name stays empty.
    Walk("delete", m_wall->DelTvWallTask(5, 51), CFLCUDeleteUserfileRequest::kOperation,
         {{"filename", ""}, {"tvwallId", "5"}, {"taskId", "51"}, {"host", ":0"}}, 0, {});
    // Listing again shows that both changes reached the server's data: one task is left, with its
    // new name and description.
    Walk("tasks after both", m_wall->GetTvWallSchemeList(5), CFLCUQueryTVWallTaskListRequest::kOperation, {},
         0, {{"count", "1"}, {"schemes", "52:Late:after ten;"}});
    // The same call as the one that succeeded above, failing now only because the task is gone.
    Walk("a deleted task", m_wall->GetTvWallSchemeInfo(5, 2, "DEV9", 51),
         CFLCUGetTVWallTaskInfoRequest::kOperation, {}, RWSDK_RET_CMS_ERR_NOT_FOUND, {});
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        // Index 0 is task 52 by now, because 51 was deleted before it. The task itself stays in
        // the list and only its text is emptied.
        State().wallTasks[5][0].text.clear();
    }
    Walk("an empty task fails although the status is 200", m_wall->GetTvWallSchemeInfo(5, 2, "DEV9", 52),
         CFLCUGetTVWallTaskInfoRequest::kOperation, {}, RWSDK_RET_DECODE_PDU_FAILED, {});
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().walls.clear();
    }
    // Unlike an empty task, an empty list is a success with a count of 0.
    Walk("no walls", m_wall->GetTvWallList(), CFLCuGetTVWallListRequest::kOperation, {}, 0, {{"count", "0"}});
}

TEST_F(CmsTvWall, MatrixCommandsCarryTheirFieldsAndAreAnswered)
{
    // Nearly every field gets a different value, so a mix-up between two of them shows in the
    // request.
    MapToTvWallInfo map;
    map.nControlType = 3;
    snprintf(map.szMatrixId, sizeof map.szMatrixId, "%s", "MX1");
    map.nTvIndex = 2;
    map.nSubTvIndex = 1;
    map.nTvType = 4;
    map.nSplitNum = 9;
    // The length 11 includes the terminator of the 10 characters, and the request is expected to
    // hold the 10 characters alone.
    ASSERT_TRUE(map.SetTask("<T a=\"1\"/>", 11));
    // These fractions are exact in binary, so they can be compared as the text
    // "0.25,0.5,0.5,0.25", in the order left, top, width and height.
    map.fLeft = 0.25f;
    map.fTop = 0.5f;
    map.fWidth = 0.5f;
    map.fHeight = 0.25f;
    map.nTvWallDBId = 5;
    map.nTvWallVersion = 7;
    map.nScreenId = 3;
    const uint32_t control = CFLCUMatrixControlRequest::kOperation;
    Walk("video to a window", m_wall->MapToTvWall(&map), control,
         {{"matrixId", "MX1"},
          {"type", "3"},
          {"tvIndex", "2"},
          {"subTvIndex", "1"},
          {"tvType", "4"},
          {"splitNum", "9"},
          {"rect", "0.25,0.5,0.5,0.25"},
          {"tvWallDBId", "5"},
          {"tvWallVersion", "7"},
          {"screenId", "3"},
          {"task", "<T a=\"1\"/>"},
          {"zoder", "0"}},
         0, {});
    // A task holding "&" would end its pair early: it never leaves.
    ASSERT_TRUE(map.SetTask("<T>x&y</T>", 10));
    // The call still returns a valid sequence, and the refusal comes as the result of the
    // delivered message. Walk is not used because no request reaches the simulator, which also
    // keeps the count of control requests right for the next step.
    int refused = m_wall->MapToTvWall(&map);
    ASSERT_GT(refused, 0);
    EXPECT_EQ(RWSDK_RET_SERIALIZE_PDU_FAILED, m_log.WaitSeq(refused).result);
    Walk("power on", m_wall->TvWallPowerControl("MX1", 5, 2, true), control,
         {{"type", "8"}, {"tvIndex", "2"}, {"tvWallDBId", "5"}, {"tvType", "1"}, {"task", ""}}, 0, {});
    ScreenAddFrameInfo frame;
    snprintf(frame.szMatrixId, sizeof frame.szMatrixId, "%s", "MX2");
    frame.nTvWallDBId = 6;
    frame.nScreenId = 4;
    frame.nSubTvIndex = 2;
    frame.nTvIndex = 1;
    frame.nTvType = 3;
    frame.bFrame = true;
    // The type 13 is set by the call itself, since the frame structure is given no control type
    // here.
    Walk("frame", m_wall->TvWallScreenAddFrame(&frame), control,
         {{"matrixId", "MX2"},
          {"type", "13"},
          {"screenId", "4"},
          {"subTvIndex", "2"},
          {"splitNum", "1"},
          {"tvType", "3"}},
         0, {});
    PIPMapInfo pip;
    snprintf(pip.szMatrixId, sizeof pip.szMatrixId, "%s", "MX3");
    // The formula gives each screen its own numbers. For i = 1 it yields screen 2 with
    // 10,20,15,25, then 101, 201 and 1, which is expected as "2:10,20,15,25:101/201:1".
    for (int i = 0; i < 4; ++i)
        pip.screens[i] = {i + 1, 10 * i, 20 * i, 10 * i + 5, 20 * i + 5, 100 + i, 200 + i, i % 2};
    Walk("picture in picture", m_wall->PIPMapToTvWall(&pip), CFLZevIdidPicInPicRequest::kOperation,
         {{"matrixId", "MX3"},
          {"screens",
           "1:0,0,5,5:100/200:0;2:10,20,15,25:101/201:1;3:20,40,25,45:102/202:0;4:30,60,35,65:103/203:1;"}},
         0, {});
    // The wall id travels as text in msg1, not in param1, which stays 0.
    Walk("layout notice", m_wall->TvWallLayoutCfg(5), CFLCUMessageRequest::kOperation,
         {{"code", "56"}, {"msg1", "5"}, {"msg2", ""}, {"param1", "0"}, {"host", Host()}}, 0, {});
    Walk("decoder playback speed is answered once it went", m_wall->TvWallSNVDPlayPort("DEC1", 2.0f, 9001),
         CFLCUMatrixPlaybackControlRequest::kOperation, {{"speed", "2"}, {"port", "9001"}, {"devid", "DEC1"}},
         0, {});
    Walk("run info", m_wall->GetTvWallProjRunInfo(5), CFLOptionRequest::kOperation,
         {{"option", "GetTVWallRunInfo"}, {"nTVWallId", "5"}}, 0,
         {{"count", "2"}, {"run", "5:Morning:51;0::;"}});
    // Looks back over all matrix and picture requests at once: each must name as client the same
    // id under which it was received. at() throws for a missing field, so an absent "clientid"
    // cannot pass.
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == control || r.operation == CFLZevIdidPicInPicRequest::kOperation) {
            EXPECT_EQ(std::to_string(r.id), r.fields.at("clientid")) << r.operation;
        }
}

TEST_F(CmsTvWall, LocksAndTheCurrentTaskGoAsJson)
{
    const uint32_t json = CFLGeneralJsonTransportRequest::kOperation;
    // Taken before Walk because the expected fields need it: the "id" inside the JSON is the
    // sequence that the caller got back.
    int seq = m_wall->LockTvWall(5, 1, 30, 77, "desk 7", 2);
    Walk("lock", seq, json,
         {{"tvwallid", "5"},
          {"clientid", "77"},
          {"clientname", "desk 7"},
          {"clientlevel", "2"},
          {"lock", "1"},
          {"retaintime", "30"},
          {"id", std::to_string(seq)}},
         0, {});
    // The sequence of the request that carries the JSON is a different number from the id inside
    // it, so the two must not be used for one another.
    EXPECT_NE(std::to_string(Request(json, 1).sequence), Request(json, 1).fields["id"]);
    Walk("current task", m_wall->GetTvWallCurrentTask(), json, {}, 0,
         {{"answer", "{\"tasks\":[{\"taskid\":51,\"tvwallid\":5}]}"}});
    // Beyond the answer, this checks that the lock took effect: the server now holds client 77 as
    // the owner of wall 5.
    std::lock_guard<std::mutex> guard(State().mutex);
    EXPECT_EQ(77, State().wallLocks[5]);
}

TEST_F(CmsTvWall, WallNoticesOfTheServerReachTheTvWallCallbacks)
{
    // The codes 205, 206, 207, 212 and 213 become the operations 0 to 4. What is copied depends on
    // the code: param2 is the state for 205 and 206, the right for 212 and ignored for 207, and
    // only 213 passes msg1 on as text. A wall id of 0x100000006 arrives as 6. Code 206 with from
    // type 7 still gives a notice, but one with nothing filled in.
    const struct {
        int code;
        int fromType;
        uint64_t param1, param2;
        const char* msg1;
        const char* msg2;
        const char* notice;
    } cases[] = {
        {205, 0, 5, 1, "Lobby", "ORG1", "0|5|Lobby|ORG1|1|0|"},
        {206, 0, 0x100000006ULL, 0, "Hall", "ORG2", "1|6|Hall|ORG2|0|0|"},
        {206, 7, 6, 1, "Hall", "ORG2", "0|0|||0|0|"},
        {207, 0, 5, 9, "x", "y", "2|5|||0|0|"},
        {212, 0, 5, 4, "x", "y", "3|5|||0|4|"},
        {213, 0, 5, 0, "wall text", "y", "4|5|||0|0|wall text"},
    };
    // The index of the next expected notice. It rises with each row, so every row reads its own
    // notice and not an earlier one.
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<int16_t>(c.code);
        push->m_nFromType = static_cast<uint8_t>(c.fromType);
        push->m_nParam1 = c.param1;
        push->m_nParam2 = c.param2;
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", c.msg1);
        snprintf(push->m_szMsg2, sizeof push->m_szMsg2, "%s", c.msg2);
        ASSERT_TRUE(Push(push));
        Delivered d = m_log.WaitNotice(RWSDK_CMD_TVWALL_NOTIFY, n++);
        ASSERT_NE(-1, d.typeId);
        EXPECT_EQ(RWSDK_FUNC_MDL_TVWALL, d.funcMdl);
        EXPECT_EQ(c.notice, d.fields["notice"]);
    }
    // 208 to 211 post nothing.
    for (int code : {208, 209, 210, 211}) {
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<int16_t>(code);
        ASSERT_TRUE(Push(push));
    }
    // The absence of a notice cannot be waited for, so one more push follows the silent codes. If
    // its wall 99 shows up at the next free index, none of the four posted a notice ahead of it,
    // and the final count confirms the total.
    auto* last = new CFLCUMessageRequest;
    last->m_nCode = 207;
    last->m_nParam1 = 99;
    ASSERT_TRUE(Push(last));
    EXPECT_EQ("2|99|||0|0|", m_log.WaitNotice(RWSDK_CMD_TVWALL_NOTIFY, n).fields["notice"]);
    EXPECT_EQ(n + 1, m_log.CountOfType(RWSDK_CMD_TVWALL_NOTIFY));
}

}  // namespace

// The CMS module's option requests and the options the CMS pushes, against
// the platform simulator.
#include <string>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKGbt28181.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/CFLBase64.h"
#include "cfl/further/CFLOption.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// Adds the general facade to the simulator fixture and listens on two more facades. Tests either
// call m_general and read the request the simulator saw, or push an option and read the notice
// that arrives in m_log.
class CmsOptions : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
        ASSERT_NE(nullptr, m_general);
        // The wall and broadcast rows of the push test expect their notices under these two facade
        // numbers, next to the general facade's own.
        Listen(RWSDK_FUNC_MDL_TVWALL);
        Listen(RWSDK_FUNC_MDL_PRISON);
    }
    // Builds an option push from a name and its parameters and sends it from the simulator to the
    // client. The assertion at its end is fatal to this helper alone: the calling test goes on,
    // and shows the failure again where it waits for the notice.
    void PushOption(const std::string& name, const Fields& params)
    {
        auto* push = new CFLOptionRequest;
        push->SetOptionName(name);
        for (const auto& p : params)
            push->SetParam(p.first, p.second);
        // The counter is raised first, so a test's first push carries 601, the next 602, and no
        // two pushes of one test share a number.
        push->m_nSequence = ++m_pushSeq;
        ASSERT_TRUE(Push(push));
    }
    IRWSDKGeneral* m_general = nullptr;
    uint32_t m_pushSeq = 600;
};

TEST_F(CmsOptions, OptionRequestsCarryTheirParametersWithoutAServerAddress)
{
    // The calls are stored as lambdas and run one by one in the loop, so table order is request
    // order. The "upload file info" row also shows the JSON text being sent without the blanks and
    // the line break between its tokens.
    const struct {
        const char* what;
        std::function<int()> call;
        Fields saw;
    } cases[] = {
        {"directory search",
         [&] { return m_general->DirSearch("D001"); },
         {{"option", "CMSDirSearch"}, {"DirCode", "D001"}}},
        {"police status",
         [&] { return m_general->SetPoliceStatus("R-77", 3); },
         {{"option", "SocietyAlarmStatusUpdate"}, {"ReceiptAlarmID", "R-77"}, {"AlarmStatus", "3"}}},
        {"upload file info",
         [&] { return m_general->SaveUploadFileInfo("{ \"file\" : \"a.jpg\",\n \"size\" : 12 }", 0); },
         {{"option", "SaveFileInfo"}, {"Json", "{\"file\":\"a.jpg\",\"size\":12}"}}},
    };
    // Counts the option requests sent so far. The three rows ask for requests 1, 2 and 3, and the
    // search for the marked-up text below asks for the 4th, so a new row needs no other change.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int seq = c.call();
        ASSERT_GT(seq, 0);
        platformsim::Received r = Request(CFLOptionRequest::kOperation, ++n);
        for (const auto& f : c.saw)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
        // ":0" is an empty host joined to port 0, which is how a request without a server address
        // looks on the wire.
        EXPECT_EQ(":0", r.fields["host"]);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(0, d.result);
        EXPECT_EQ(RWSDK_FUNC_MDL_GENERAL, d.funcMdl);
    }
    // A value that would break the option document out of its element is
    // carried as text.
    int seq = m_general->DirSearch("<a>&</a>");
    ASSERT_GT(seq, 0);
    EXPECT_EQ("<a>&</a>", Request(CFLOptionRequest::kOperation, ++n).fields["DirCode"]);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);

    // The status stays set for later options, so this step comes last. The call itself still
    // returns a positive sequence; the server's refusal shows up in the delivered result.
    m_sim.SetStatus(CFLOptionRequest::kOperation, 500);
    seq = m_general->DirSearch("D002");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(RWSDK_RET_CMS_RET_ERROR, m_log.WaitSeq(seq).result);
}

TEST_F(CmsOptions, PushedOptionsBecomeNoticesOfTheirFacades)
{
    m_log.SetReader(RWSDK_CMD_SOCIAL_ALARM, ReaderOf<SocialAlarmMsg>([](SocialAlarmMsg& m, Fields& f) {
                        f["id"] = m.m_strAlarmId;
                        f["status"] = std::to_string(m.m_nAlarmStatus);
                        f["domain"] = m.m_strDomain;
                        f["type"] = m.m_strAlarmType;
                        f["reporter"] = m.m_strReporter;
                        f["class"] = std::to_string(m.m_nCallPoliceClass);
                        f["place"] = m.m_strPlace;
                        f["hasVideo"] = std::to_string(m.m_bHasVideo);
                        std::string pictures;
                        for (const auto& p : m.m_pictureList)
                            pictures += p.strType + "|" + p.strUrl + ";";
                        f["pictures"] = pictures;
                        std::string videos;
                        for (const auto& v : m.m_videoList)
                            videos += v.strDeviceId + "|" + v.strBeginTime + ";";
                        f["videos"] = videos;
                        std::string devices;
                        for (const auto& d : m.m_videoDevices)
                            devices += d + ";";
                        f["devices"] = devices;
                    }));
    m_log.SetReader(RWSDK_CMD_TVWALL_RUN_INFO_NOTIFY,
                    ReaderOf<TvWallRunInfoNotify>([](TvWallRunInfoNotify& m, Fields& f) {
                        f["count"] = std::to_string(m.m_nCount);
                        // Indexing an empty list would be undefined, so an empty notice leaves
                        // "run" unset and fails on the comparison.
                        if (!m.m_runInfo.empty())
                            f["run"] = std::to_string(m.m_runInfo[0].nWallId) + ":" +
                                       m.m_runInfo[0].szProjName + ":" + m.m_runInfo[0].szTaskId;
                    }));
    m_log.SetReader(RWSDK_CMD_MANAGE_BROADCAST_NOTIFY,
                    ReaderOf<ManageBroadcastNotifyMsg>([](ManageBroadcastNotifyMsg& m, Fields& f) {
                        f["case"] = m.m_strCaseCode + ":" + m.m_strCaseNum + ":" + m.m_strJudge + ":" +
                                    std::to_string(m.m_nStatus);
                    }));
    // BeginTime occurs twice, once for the alarm and once inside the video entry. The expected
    // "D9|t0;" proves that the video takes its own and not the outer date.
    const std::string report =
        "<Action><Variable>v1</Variable><AlarmType>fire</AlarmType><BeginTime>2026-01-02 03:04:05</BeginTime>"
        "<Detail><Reporter>Li</Reporter><CallPoliceClass>4</CallPoliceClass><Place>gate 3</Place>"
        "<HasVideo>1</HasVideo><PictureList><P><Type>jpg</Type><URL>http://p/1</URL></P>"
        "<P><Type>png</Type><URL>http://p/2</URL></P></PictureList>"
        "<VideoList><V><DeviceID>D9</DeviceID><BeginTime>t0</BeginTime></V></VideoList>"
        "<VideoDeviceList><X><DeviceID>C1</DeviceID></X><X><DeviceID>C2</DeviceID></X></VideoDeviceList>"
        "</Detail></Action>";
    // The alarm report travels Base64-coded in DATA, beside plain parameters. In the row with the
    // broken report, the id, status and domain still arrive from those parameters while the texts
    // of the report stay empty.
    const struct {
        const char* what;
        std::string name;
        Fields params;
        int typeId;
        int funcMdl;
        Fields got;
    } cases[] = {
        {"social alarm",
         "SocietyAlarmNotify",
         {{"ReceiptAlarmID", "R1"},
          {"AlarmStatus", "2"},
          {"DomainId", "dom"},
          {"DATA", CFLBase64EncodeString(report)}},
         RWSDK_CMD_SOCIAL_ALARM,
         RWSDK_FUNC_MDL_GENERAL,
         {{"id", "R1"},
          {"status", "2"},
          {"domain", "dom"},
          {"type", "fire"},
          {"reporter", "Li"},
          {"class", "4"},
          {"place", "gate 3"},
          {"hasVideo", "1"},
          {"pictures", "jpg|http://p/1;png|http://p/2;"},
          {"videos", "D9|t0;"},
          {"devices", "C1;C2;"}}},
        {"social alarm whose report is no XML",
         "SocietyAlarmNotify",
         {{"ReceiptAlarmID", "R2"},
          {"AlarmStatus", "5"},
          {"DomainId", "d2"},
          {"DATA", CFLBase64EncodeString("<Action")}},
         RWSDK_CMD_SOCIAL_ALARM,
         RWSDK_FUNC_MDL_GENERAL,
         {{"id", "R2"}, {"status", "5"}, {"domain", "d2"}, {"type", ""}, {"pictures", ""}}},
        {"wall run info",
         "TVWallRunInfoNotify",
         {{"nTVWallID", "12"}, {"strProjName", "lobby"}, {"strTaskID", "T5"}},
         RWSDK_CMD_TVWALL_RUN_INFO_NOTIFY,
         RWSDK_FUNC_MDL_TVWALL,
         {{"count", "1"}, {"run", "12:lobby:T5"}}},
        {"broadcast",
         "ManageBroadcast",
         {{"caseCode", "C-9"}, {"caseNum", "44"}, {"judge", "Wu"}, {"status", "1"}},
         RWSDK_CMD_MANAGE_BROADCAST_NOTIFY,
         RWSDK_FUNC_MDL_PRISON,
         {{"case", "C-9:44:Wu:1"}}},
    };
    // Notices already used up, by type. The two social alarm rows wait for notice 0 and then
    // notice 1 of the same type; without the count the second row would be compared with the first
    // row's notice.
    std::map<int, size_t> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PushOption(c.name, c.params);
        Delivered d = m_log.WaitNotice(c.typeId, seen[c.typeId]++);
        ASSERT_NE(-1, d.typeId);
        EXPECT_EQ(c.funcMdl, d.funcMdl);
        for (const auto& f : c.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
    }
    // A name the client does not know posts nothing; the next push still comes.
    // The log-in's server list reaches the general facade on its own time:
    // in before the count, so that only the pushes' deliveries follow it.
    ASSERT_NE(-1, m_log.WaitNotice(RWSDK_CMD_SPM_SERVER_LIST).typeId);
    // The unknown name must add nothing and the wall push exactly one delivery, so the count has
    // to end at before + 1.
    const size_t before = m_log.Count();
    PushOption("SomethingElse", {{"a", "1"}});
    PushOption("TVWallRunInfoNotify", {{"nTVWallID", "13"}});
    // Index 1, because the table's wall row already took notice 0. The push names just the wall
    // id, so the project and task are empty and the text is "13::".
    EXPECT_EQ("13::", m_log.WaitNotice(RWSDK_CMD_TVWALL_RUN_INFO_NOTIFY, 1).fields["run"]);
    EXPECT_EQ(before + 1, m_log.Count());
}

}  // namespace

namespace {

// The decoder queries of the GB/T facade go as options; their answers fill
// the messages by the option's name.
TEST_F(CmsOptions, DecoderQueriesAreOptionsAnsweredByName)
{
    {
        // The answers belong to state shared with the simulator, so they are written under its
        // mutex. The inner block ends the lock before the facade sends its first query.
        std::lock_guard<std::mutex> guard(State().mutex);
        State().optionAnswers["QueryDecoderStatus"] = {
            {"DevId", "DEC1"}, {"Statu", "OK"}, {"Record", "ON"}, {"DeviceTime", "2026-01-01 00:00:00"}};
        State().optionAnswers["QueryDecoderSysInfo"] = {{"SN", "SN-7"}, {"Model", "X9"}, {"DiskNum", "2"}};
    }
    auto* gbt = Facade<IRWSDKGbt28181>(RWSDK_FUNC_MDL_GBT28181);
    ASSERT_NE(nullptr, gbt);
    m_log.SetReader(
        RWSDK_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX,
        ReaderOf<GetDecorderDeviceStatusInfoExMsg>([](GetDecorderDeviceStatusInfoExMsg& m, Fields& f) {
            // Starting from a std::string makes the plus signs join texts instead of adding
            // pointers. The answer holds no online value, so the expected text ends with a bare
            // bar.
            f["status"] = std::string(m.m_szDevId) + "|" + m.m_szStatus + "|" + m.m_szRecord + "|" +
                          m.m_szDeviceTime + "|" + m.m_szOnline;
        }));
    m_log.SetReader(RWSDK_CMD_GET_DECORDER_DEVICE_INFO_EX,
                    ReaderOf<GetDecorderDeviceInfoExMsg>([](GetDecorderDeviceInfoExMsg& m, Fields& f) {
                        f["info"] = std::string(m.m_szSnAnswer) + "|" + m.m_szModel + "|" + m.m_szDiskNum;
                    }));
    int seq = gbt->GetDecorderDeviceStatusInfo("DEC1");
    ASSERT_GT(seq, 0);
    Delivered d = m_log.WaitSeq(seq);
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("DEC1|OK|ON|2026-01-01 00:00:00|", d.fields["status"]);
    platformsim::Received r = Request(CFLOptionRequest::kOperation);
    EXPECT_EQ("QueryDecoderStatus", r.fields["option"]);
    EXPECT_EQ("DEC1", r.fields["DevId"]);
    EXPECT_EQ(":0", r.fields["host"]);
    seq = gbt->GetDecorderDeviceInfo("DEC1");
    d = m_log.WaitSeq(seq);
    EXPECT_EQ("SN-7|X9|2", d.fields["info"]);
    // No answer was prepared for the reboot, and it still succeeds. It is the third option request
    // of this test, after the status and the information query, which is why request 3 is read
    // below.
    seq = gbt->DecorderDeviceReboot("DEC1");
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_EQ("ReStartDecoderDevice", Request(CFLOptionRequest::kOperation, 3).fields["option"]);
}

}  // namespace

// Option requests of the DMS module, the option answers, and the option
// reports a DMS pushes, end to end against the simulators.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DGP/DeviceInfo.h"
#include "DmsEndToEnd.h"
#include "Src/IRWSDKIntelligent.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"

namespace {

using namespace dmstest;

// Answers and notices as short texts, in the order the callback saw them.
struct Rendered {
    // Filled by OnMsg and searched by WaitFor, so a test states what it expects as one line of
    // text instead of keeping message objects.
    rwsdktest::Collected<std::string> texts;

    // Static because AddCallbackInfo takes a plain function and a user pointer. That pointer must
    // be the Rendered itself, and the same pair has to be given to DelCallbackInfo later.
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        auto* self = static_cast<Rendered*>(user);
        // Stays empty when no branch below knows the message. Such a message is then left out of
        // the texts without any sign.
        std::string t;
        // The first cast that succeeds decides the text, so the order of the branches matters. The
        // GBTBaseMsg branch also asks for a non-empty m_szError: a message without an error text
        // falls through, and the status and information branches below it still get their turn.
        if (auto* s = dynamic_cast<QueryPtzSitInfoMsg*>(p))
            t = "sit " + std::to_string(s->m_nX) + " " + std::to_string(s->m_nY) + " " +
                std::to_string(s->m_nZoom);
        else if (auto* v = dynamic_cast<QueryChannelViewInfoMsg*>(p))
            t = "view " + std::to_string(v->m_nDistance) + " " + std::to_string(v->m_nViewAngle) + " " +
                std::to_string(v->m_nViewAzimuth);
        else if (auto* c = dynamic_cast<QueryDeviceClusterStatusMsg*>(p))
            t = "cluster " + std::to_string(c->m_nValue);
        else if (auto* e = dynamic_cast<GBTBaseMsg*>(p); e && e->m_szError[0])
            t = std::string("error #") + std::to_string(e->m_nSequence) + " " + e->m_szError;
        else if (auto* d = dynamic_cast<GetDeviceStatusInfoExMsg*>(p))
            t = std::string("status ") + d->m_szDevId + " " + d->m_szOnline + " " + d->m_szDeviceTime + " [" +
                d->m_szEncode + "]";
        else if (auto* i = dynamic_cast<GetDeviceInfoExMsg*>(p))
            t = std::string("info ") + i->m_szDevId + " " + i->m_szSnAnswer + " " + i->m_szDiskRemained +
                " [" + i->m_szRecord + "]";
        else if (auto* hd = dynamic_cast<HDDevInfoMsg*>(p))
            t = std::string("hdinfo ") + hd->m_szText1 + "|" + hd->m_szText2 + "|" + hd->m_szText3 + "|" +
                hd->m_szText4 + "|" + hd->m_szText5 + "|" + hd->m_szText6;
        else if (auto* hs = dynamic_cast<HDDevStatusMsg*>(p))
            t = std::string("hdstatus ") + hs->m_szText1 + "|" + hs->m_szText2 + "|" + hs->m_szText3 + "|" +
                hs->m_szText4 + "|" + hs->m_szText5 + "|" + hs->m_szText6 + "|" + hs->m_szText7 + " @" +
                hs->m_szServerId;
        else if (auto* in = dynamic_cast<AlarmInReportMsg*>(p))
            t = std::string("in ") + in->m_szChannelId + " " + std::to_string(in->m_bEnabled) + " #" +
                std::to_string(in->m_nSequence);
        else if (auto* out = dynamic_cast<AlarmOutReportMsg*>(p))
            t = std::string("out ") + out->m_szChannelId + " " + std::to_string(out->m_bEnabled);
        else if (auto* n = dynamic_cast<ChnlStatusNotifyMsg*>(p))
            t = std::string("nvr ") + n->m_szChannelId + " " + std::to_string(n->m_nStatus);
        else if (auto* r = dynamic_cast<ChannelViewInfoReport*>(p))
            t = std::string("viewreport ") + r->m_szChannelId + " " + std::to_string(r->m_nDistance) + " " +
                std::to_string(r->m_nViewAngle) + " " + std::to_string(r->m_nViewAzimuth);
        else if (auto* z = dynamic_cast<PtzSitAlarmInfoMsg*>(p))
            t = std::string("ptzsit ") + z->m_szDeviceId + " " + std::to_string(z->m_nChannel) + " " +
                std::to_string(z->m_nPan) + " " + std::to_string(z->m_nTilt) + " " +
                std::to_string(z->m_nZoom) + " " + std::to_string(z->m_nPresetId) + " " +
                std::to_string(z->m_fFocusPosition);
        else if (auto* g = dynamic_cast<GbtDeviceAlarmNotifyMsg*>(p))
            t = std::string("devalarm ") + g->m_szDevId + " [" + g->m_szAlarmPriority + "] [" +
                g->m_szAlarmDescription + "]";
        // The kind goes last, so an expected text also fixes how the message was delivered: the
        // tests expect "kind1" on answers to requests and "kind2" on notices of pushed reports.
        if (!t.empty())
            self->texts.Add(t + " kind" + std::to_string(p->m_nKind));
        return 0;
    }
    // Compares whole texts unless prefix is set. The prefix form is for a tail the test cannot
    // foretell, such as the sequence number after "in DEV1$3$0$4 1 #".
    bool WaitFor(const std::string& text, bool prefix = false)
    {
        // Searches the whole list each time, so a text that came before the call counts too.
        // Expectations may therefore be checked in any order, but a text that came twice goes
        // unnoticed.
        return texts.WaitUntil([&](const std::vector<std::string>& all) {
            for (const std::string& s : all)
                if (prefix ? s.compare(0, text.size(), text) == 0 : s == text)
                    return true;
            return false;
        });
    }
};

// The option requests the DMS saw: name, then the parameters given.
struct OptionsSeen {
    // Guards sent, which the simulator's request handler extends while the test body reads it
    // through All.
    std::mutex mutex;
    std::vector<std::string> sent;
    void Add(CFLOptionRequest* option)
    {
        std::string line = option->GetOptionName();
        // The order of this list is the order of the parameters in the recorded line, whatever
        // order they were sent in, and the expected strings rely on it. "ChannelNO" and
        // "ChannelNo" are separate names, used by different options. A parameter not listed here
        // leaves no trace, so a new one must be added before a test can check it.
        for (const char* key : {"DevId", "Channel", "ChannelNO", "ChannelNo", "BroadCast", "SubFlag",
                                "ViewAzimuth", "SN", "DwObject", "PointX", "PointY", "nChannelNum"}) {
            const std::string value = option->GetParam(key);
            // A parameter that is absent and one that is empty look the same here. A value of "0"
            // is kept, as in "ChannelNo=0".
            if (!value.empty())
                line += std::string(" ") + key + "=" + value;
        }
        std::lock_guard<std::mutex> lock(mutex);
        sent.push_back(line);
    }
    // Returns a copy made under the lock, so the caller can sort or compare it while further
    // requests come in.
    std::vector<std::string> All()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sent;
    }
};

// Gives each test an organisation with one alarm input and one alarm output on DEV1, and a DMS
// simulator that records option requests and answers them. SetUp does not log in: each test calls
// LogInAndListDms itself, after adding the devices or callbacks that must be there first.
class DmsOptions : public DmsEndToEnd {
protected:
    void SetUp() override
    {
        // Comes first because the steps below already use m_entity, m_ptz and m_dmsSim.
        DmsEndToEnd::SetUp();
        DGP::DGroupParser* org = m_entity->GetGroupParser(2);
        DGP::AlarmInChannelInfo in;
        // The second field of a channel id tells the sort of channel: 3 for this alarm input, 4
        // for the output below, 1 for an encoder channel. The last field is the number a request
        // carries, so this id is sent as "DevId=DEV1 Channel=4".
        ASSERT_EQ(0, org->AddChannel("DEV1$3$0$4", "DEV1", in));
        DGP::AlarmOutChannelInfo out;
        ASSERT_EQ(0, org->AddChannel("DEV1$4$0$2", "DEV1", out));
        ASSERT_EQ(0, m_ptz->AddCallbackInfo(Rendered::OnMsg, &m_seen));
        m_gbt = dynamic_cast<IRWSDKGbt28181*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GBT28181));
        ASSERT_NE(nullptr, m_gbt);
        // The same m_seen serves both modules, so a test can wait for a text without caring which
        // of them delivered it.
        ASSERT_EQ(0, m_gbt->AddCallbackInfo(Rendered::OnMsg, &m_seen));
        ASSERT_EQ(0, m_gbt->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        // Answers by option name. A name without a branch below, such as "AlarmInEnable" or
        // "ChnViewInfoSet", gets a bare 200, which is enough for the request to end with result 0.
        m_dmsSim.SetHandler(CFLOptionRequest::kOperation, [this](CFLMessage* request) {
            auto* option = dynamic_cast<CFLOptionRequest*>(request);
            if (!option)
                return CFLMessage::CreateResponseFor(request, 400, "Bad");
            // Recorded before the answer is made, so once a test has waited for a request's
            // result, its line is already in m_options.
            m_options.Add(option);
            CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
            // The same object as answer, seen as an option response: what is set on body goes out
            // with answer. Were the response of another type, body would be null and the bare 200
            // would be returned.
            auto* body = dynamic_cast<CFLOptionResponse*>(answer);
            const std::string& name = option->GetOptionName();
            if (body && name == "PTZLocationInfo") {
                // No "PTZZoom": the zoom reads as 0.
                body->SetOptionName("PTZLocationInfo");
                body->SetParam("X", "5");
                body->SetParam("Y", "-3");
            } else if (body && name == "ChnViewInfoRequest") {
                body->SetOptionName("ChnViewInfoResponse");
                body->SetParam("Distance", "10");
                body->SetParam("ViewAngle", "20");
                body->SetParam("ViewAzimuth", "30");
            } else if (body && name == "QueryClusterState") {
                body->SetOptionName("QueryClusterState");
                body->SetParam("State", "2");
            } else if (body && name == "DeviceStatusInfo") {
                // Every required parameter but "AlarmNum" for the serial "NOALARM"; never "Encode".
                body->SetOptionName("DeviceStatusInfo");
                body->SetParam("DevId", "DEV1");
                body->SetParam("Online", "1");
                body->SetParam("DeviceTime", "2026-12-17 08:00:00");
                body->SetParam("Record", "ON");
                body->SetParam("Status", "OK");
                if (option->GetParam("SN") != "NOALARM")
                    body->SetParam("AlarmNum", "0");
            } else if (body && name == "DeviceInfo") {
                // Without "DiskRemained" for the serial "NODISK"; never "Record".
                body->SetOptionName("DeviceInfo");
                // "SN" echoes the serial asked for and every other value is "DEV1". A request with
                // serial "I1" is thus seen as "info DEV1 I1 DEV1 []", the third value being the
                // remaining disk space.
                for (const char* key :
                     {"DevId", "SN", "DevType", "Manu", "Model", "Firmware", "MaxCamera", "MaxAlarm",
                      "DiskNum", "DiskTotal", "DiskUsed", "DiskRemained", "Encode"})
                    if (option->GetParam("SN") != "NODISK" || std::string(key) != "DiskRemained")
                        body->SetParam(key, std::string(key) == "SN" ? option->GetParam("SN") : "DEV1");
            } else if (body && (name == "HDIPCDeviceInfo" || name == "HDIPCDeviceStatus")) {
                body->SetOptionName(name);
                // Each value is made of its own key and the device id, such as "manu-DEV1", so a
                // value put into the wrong text of the message shows at once. Both queries get all
                // the keys, and each message takes only those it has a place for.
                for (const char* key :
                     {"devName", "devType", "firmware", "maxCamera", "manu", "bonLine", "bworkNormal",
                      "brecordNormal", "workTime", "unnormalReason", "resultFlag"})
                    body->SetParam(key, std::string(key) + "-" + option->GetParam("DevId"));
            } else if (body && name == "QueryAlarmInEnableStatus") {
                // Names channel 4 whatever was asked, even for a query with "Channel=-1", so more
                // than one query of a test can lead to the same notice.
                body->SetOptionName("AlarmInEnableReport");
                body->SetParam("DevId", "DEV1");
                body->SetParam("Channel", "4");
            }
            return answer;
        });
    }
    void TearDown() override
    {
        // Taken off with the same function and pointer pairs as in SetUp, while m_seen and the
        // modules still exist and before the base class ends its part.
        m_ptz->DelCallbackInfo(Rendered::OnMsg, &m_seen);
        m_gbt->DelCallbackInfo(Rendered::OnMsg, &m_seen);
        m_gbt->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        DmsEndToEnd::TearDown();
    }
    // Pushes a "cuOption" report with the parameters given.
    void PushReport(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params,
                    uint32_t sequence = 0)
    {
        auto* report = new CFLOptionRequest;
        // Holds a reference of its own across Push, given back by Release below, so the report
        // stays valid until the push has returned.
        report->AddRef();
        report->SetOptionName(name);
        for (const auto& p : params)
            report->SetParam(p.first, p.second);
        // The number comes back in the notice of an alarm input: a report pushed with 42 is seen
        // as "#42".
        report->m_nSequence = sequence;
        EXPECT_EQ(1, m_dmsSim.Push(report));
        report->Release();
    }

    IRWSDKGbt28181* m_gbt = nullptr;
    Rendered m_seen;
    OptionsSeen m_options;
};

// Makes one request at a time and checks three things: its result, the line the DMS recorded, and
// the text its answer was turned into.
TEST_F(DmsOptions, RequestsNameTheirOptionAndChannelAndAnswersFillTheMessages)
{
    LogInAndListDms();
    struct Case {
        // Returns the sequence number of the request. The call is kept as a function so that
        // nothing is sent while the table is being built.
        std::function<int()> call;
        int result;
        std::string sent;  // empty: nothing leaves
    };
    // A bare device id in QueryAlarmIn is sent as "Channel=-1", a channel id with its last field.
    // The second argument of AlarmInEnable picks the option name: 0 gives "AlarmInDisable", 1
    // gives "AlarmInEnable".
    const std::vector<Case> cases = {
        {[&] { return m_ptz->QueryAlarmOut("DEV1$4$0$2", 1); }, 0,
         "QueryAlarmOutEnableStatus DevId=DEV1 Channel=2 BroadCast=1"},
        {[&] { return m_ptz->QueryAlarmIn("DEV1", 1); }, 0, "QueryAlarmInEnableStatus DevId=DEV1 Channel=-1"},
        {[&] { return m_ptz->QueryAlarmIn("DEV1$3$0$4", 0); }, 0,
         "QueryAlarmInEnableStatus DevId=DEV1 Channel=4"},
        {[&] { return m_ptz->AlarmInEnable("DEV1$3$0$4", 0); }, 0, "AlarmInDisable DevId=DEV1 Channel=4"},
        {[&] { return m_ptz->AlarmInEnable("DEV1$3$0$4", 1); }, 0, "AlarmInEnable DevId=DEV1 Channel=4"},
        {[&] { return m_ptz->QueryPtzSitInfo("DEV1$1$0$1"); }, 0, "PTZLocationInfo DevId=DEV1 Channel=1"},
        {[&] { return m_ptz->QueryDeviceClusterStatus("DEV1"); }, 0, "QueryClusterState DevId=DEV1"},
        {[&] { return m_ptz->QueryChannelViewInfo("DEV1$1$0$1"); }, 0,
         "ChnViewInfoRequest DevId=DEV1 ChannelNO=1"},
        {[&] { return m_ptz->SetChannelViewInfo("DEV1$1$0$1", 90); }, 0,
         "ChnViewInfoSet DevId=DEV1 ChannelNO=1 ViewAzimuth=90"},
        {[&] { return m_gbt->GetDeviceStatusInfo("DEV1", "S7"); }, 0, "DeviceStatusInfo DevId=DEV1 SN=S7"},
        // An alarm input the organisation lacks: nothing is sent.
        {[&] { return m_ptz->QueryAlarmIn("DEV1$3$0$9", 0); }, RWSDK_RET_UNKNOW_CHANNEL, ""},
        // An encoder channel is not an alarm output.
        {[&] { return m_ptz->QueryAlarmOut("DEV1$1$0$1", 0); }, RWSDK_RET_UNKNOW_CHANNEL, ""},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const int seq = c.call();
        // Holds for the refused cases as well: an unknown channel still gets a sequence number,
        // and RWSDK_RET_UNKNOW_CHANNEL comes as the result waited for below.
        ASSERT_GT(seq, 0) << c.sent;
        EXPECT_EQ(c.result, WaitResult(seq)) << c.sent;
        if (!c.sent.empty())
            expected.push_back(c.sent);
    }
    // Waiting for each result before the next call fixes the order of the lines. Comparing whole
    // lists also shows that the refused cases sent nothing and that the log-in caused no option
    // request of its own.
    EXPECT_EQ(expected, m_options.All());
    EXPECT_TRUE(m_seen.WaitFor("sit 5 -3 0 kind1"));
    EXPECT_TRUE(m_seen.WaitFor("view 10 20 30 kind1"));
    EXPECT_TRUE(m_seen.WaitFor("cluster 2 kind1"));
    EXPECT_TRUE(m_seen.WaitFor("status DEV1 1 2026-12-17 08:00:00 [] kind1"));
    // An enable report given as an answer is told as a notice of the port.
    EXPECT_TRUE(m_seen.WaitFor("in DEV1$3$0$4 1 #", true));
}

// A status or information answer that lacks a required parameter is not
// answered: the request waits, holding "GetParam <name> is NULL", until the
// module stops and answers what still waits.
TEST_F(DmsOptions, AnAnswerWithoutAParameterIsAnsweredWithItEmpty)
{
    LogInAndListDms();
    // The handler leaves out "AlarmNum" for "NOALARM" and "DiskRemained" for "NODISK".
    EXPECT_EQ(0, WaitResult(m_gbt->GetDeviceStatusInfo("DEV1", "NOALARM")));
    EXPECT_EQ(0, WaitResult(m_gbt->GetDeviceInfo("DEV1", "NODISK")));
    // The two spaces after "NODISK" enclose the missing remaining disk space, which is delivered
    // as an empty text. The empty brackets are the record state, which the handler never sends.
    EXPECT_TRUE(m_seen.WaitFor("info DEV1 NODISK  [] kind1"));
    EXPECT_EQ(0, WaitResult(m_gbt->GetDeviceInfo("DEV1", "I1")));
    EXPECT_TRUE(m_seen.WaitFor("info DEV1 I1 DEV1 [] kind1"));
}

// The device information and status queries towards another maker's
// devices go to the device's DMS, which answers them field by field.
TEST_F(DmsOptions, HdDeviceQueriesReachTheDevicesServer)
{
    // The fixture registers m_seen only with the PTZ and GBT28181 modules, so the general module
    // needs it here, and has it removed again at the end of the test.
    ASSERT_EQ(0, m_general->AddCallbackInfo(Rendered::OnMsg, &m_seen));
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_general->QueryHDDeviceInfo("DEV1")));
    EXPECT_EQ(0, WaitResult(m_general->QueryHDDeviceStatus("DEV1")));
    EXPECT_EQ((std::vector<std::string>{"HDIPCDeviceInfo DevId=DEV1", "HDIPCDeviceStatus DevId=DEV1"}),
              m_options.All());
    EXPECT_TRUE(m_seen.WaitFor(
        "hdinfo devName-DEV1|devType-DEV1|firmware-DEV1|maxCamera-DEV1|manu-DEV1|resultFlag-DEV1 kind1"));
    // The handler sets no server id, so "dms-1" does not come from the parameters of the answer.
    EXPECT_TRUE(
        m_seen.WaitFor("hdstatus devName-DEV1|bonLine-DEV1|bworkNormal-DEV1|brecordNormal-DEV1|"
                       "workTime-DEV1|unnormalReason-DEV1|resultFlag-DEV1 @dms-1 kind1"));
    m_general->DelCallbackInfo(Rendered::OnMsg, &m_seen);
}

TEST_F(DmsOptions, StatusQueriesOfPtzAndTracksWaitForNothing)
{
    auto* intelligent = dynamic_cast<IRWSDKIntelligent*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_INTELLIGENT));
    ASSERT_NE(nullptr, intelligent);
    // Without this, an answer to one of the track requests would not reach m_log, and the search
    // below would pass without having looked at it.
    ASSERT_EQ(0, intelligent->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    LogInAndListDms();
    const int status = m_ptz->PtzStatusQuery("DEV1");
    const int track = intelligent->MasterSlaveIntellManualTrack("DEV1$1$0$1", 6);
    const int point = intelligent->MasterSlaveIntellFixedPointTrack("DEV1$1$0$1", 11, 12);
    ASSERT_GT(status, 0);
    ASSERT_GT(track, 0);
    ASSERT_GT(point, 0);
    // Lets all three requests reach the server before the waiting one is made, so that one is
    // surely the last.
    ASSERT_TRUE(m_dmsSim.WaitForCount(CFLOptionRequest::kOperation, 3));
    // A waiting request after them: the server answers in order, so its
    // answer comes after any of theirs would.
    ASSERT_EQ(0, WaitResult(m_ptz->QueryDeviceClusterStatus("DEV1")));
    for (const Answer& a : m_log.All())
        EXPECT_TRUE(a.sequence != status && a.sequence != track && a.sequence != point) << a.typeId;
    // Sorted so that the comparison does not depend on the order in which the requests arrived.
    std::vector<std::string> sent = m_options.All();
    std::sort(sent.begin(), sent.end());
    // The tracks name the camera itself.
    EXPECT_EQ(
        (std::vector<std::string>{"MasterSlaveManualTrack DevId=DEV1$1$0$1 ChannelNo=0 DwObject=6",
                                  "MasterSlavePointTrack DevId=DEV1$1$0$1 ChannelNo=0 PointX=11 PointY=12",
                                  "QueryClusterState DevId=DEV1", "QueryDevPTZStatusInfo DevId=DEV1"}),
        sent);
    intelligent->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
}

TEST_F(DmsOptions, PushedReportsBecomeNoticesOfTheirChannels)
{
    LogInAndListDms();
    // Sets out from an online channel, so that the offline status read at the end can only come
    // from the pushed report.
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));  // online
    PushReport("AlarmOutDisableReport", {{"DevId", "DEV1"}, {"Channel", "2"}}, 41);
    PushReport("AlarmInEnableReport", {{"DevId", "DEV1"}, {"Channel", "4"}}, 42);
    // A port the organisation lacks is not told.
    PushReport("AlarmInEnableReport", {{"DevId", "DEV1"}, {"Channel", "9"}}, 43);
    PushReport("NVRChannelStatusReport", {{"DevId", "DEV1"}, {"Channel", "1"}, {"Status", "0"}});
    PushReport(
        "ChnViewInfoReport",
        {{"DevId", "DEV1"}, {"ChannelNO", "1"}, {"Distance", "7"}, {"ViewAngle", "8"}, {"ViewAzimuth", "9"}});
    // The notice keeps device and channel number apart, hence "ptzsit DEV1 1" and no channel id.
    // The focus position "0.5" reads "0.500000" because std::to_string writes six decimals.
    PushReport("ChnPTZStatusInfo", {{"DevId", "DEV1"},
                                    {"ChannelNO", "1"},
                                    {"nPTZPan", "100"},
                                    {"nPTZTilt", "-20"},
                                    {"nPTZZoom", "3"},
                                    {"dwPresetID", "5"},
                                    {"fFocusPosition", "0.5"}});
    // Only "DevId": the other texts stay empty.
    PushReport("DeviceAlarm", {{"DevId", "DEV1"}});
    // A name the module has no notice for. No text is awaited for it; the reports before it must
    // still be told.
    PushReport("SomethingElse", {{"DevId", "DEV1"}});
    // The state is in the name of the report, not in a parameter: "AlarmOutDisableReport" gives 0
    // here and "AlarmInEnableReport" gives 1 below.
    EXPECT_TRUE(m_seen.WaitFor("out DEV1$4$0$2 0 kind2"));
    EXPECT_TRUE(m_seen.WaitFor("in DEV1$3$0$4 1 #42 kind2"));
    EXPECT_TRUE(m_seen.WaitFor("nvr DEV1$1$0$1 0 kind2"));
    EXPECT_TRUE(m_seen.WaitFor("viewreport DEV1$1$0$1 7 8 9 kind2"));
    EXPECT_TRUE(m_seen.WaitFor("ptzsit DEV1 1 100 -20 3 5 0.500000 kind2"));
    EXPECT_TRUE(m_seen.WaitFor("devalarm DEV1 [] [] kind2"));
    int status = 0;
    ASSERT_EQ(0, m_entity->GetGroupParser(2)->GetChannelStatus("DEV1$1$0$1", &status));
    EXPECT_EQ(2, status) << "a reported status 0 marks the channel offline";
    // Looked for only after the notices of reports pushed later than the one for port 9 have come,
    // and in texts of every sort, not just those of alarm inputs.
    for (const std::string& t : m_seen.texts.All())
        EXPECT_EQ(std::string::npos, t.find("$3$0$9")) << t;
    EXPECT_TRUE(m_dmsSim.Failures().empty());
}

TEST_F(DmsOptions, RecordersAreAskedForTheirAlarmStatusAfterTheLogIn)
{
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    DGP::DeviceInfo nvr;
    // Device type 6 is one of the types asked for their alarm status; the next test does the same
    // with type 10.
    nvr.m_nDevType = 6;
    std::string code;
    // The code of the new device comes back through the second argument, so the channel ids and
    // the expected request are built from it.
    ASSERT_EQ(0, org->AddDevice(&nvr, code));
    ASSERT_GE(org->AddDepMember("G1", 1, code.c_str()), 0);
    DGP::EncChannelInfo enc;
    ASSERT_EQ(0, org->AddChannel((code + "$1$0$1").c_str(), code.c_str(), enc));
    // The second channel makes the expected request say "nChannelNum=2"; with a single channel, as
    // in the next test, it says 1.
    ASSERT_EQ(0, org->AddChannel((code + "$1$0$2").c_str(), code.c_str(), enc));
    // The recorder and its channels must be in the organisation by now, since the first query
    // follows the log-in without any call of the test.
    LogInAndListDms();
    const std::string asked = "QueryAlarmIPCStatus DevId=" + code + " nChannelNum=2";
    ASSERT_TRUE(m_dmsSim.WaitForCount(CFLOptionRequest::kOperation, 1));
    // Asked again on request, for every online server.
    const int again = m_ptz->QueryNVRChnlStatusInfo(code.c_str());
    ASSERT_GT(again, 0);
    ASSERT_TRUE(m_dmsSim.WaitForCount(CFLOptionRequest::kOperation, 2));
    EXPECT_EQ((std::vector<std::string>{asked, asked}), m_options.All());
}

TEST_F(DmsOptions, ARecorderComingOnlineIsAskedForItsAlarmStatusOnItsServer)
{
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    DGP::DeviceInfo nvr;
    nvr.m_nDevType = 10;
    std::string code;
    ASSERT_EQ(0, org->AddDevice(&nvr, code));
    ASSERT_GE(org->AddDepMember("G1", 1, code.c_str()), 0);
    DGP::EncChannelInfo enc;
    ASSERT_EQ(0, org->AddChannel((code + "$1$0$1").c_str(), code.c_str(), enc));
    LogInAndListDms();
    const std::string asked = "QueryAlarmIPCStatus DevId=" + code + " nChannelNum=1";
    // The query that follows the log-in has to be in first; otherwise it could be mistaken for the
    // one a push brings about.
    ASSERT_TRUE(m_dmsSim.WaitForCount(CFLOptionRequest::kOperation, 1));
    // Only the third push asks: a device that is no recorder, and a recorder going offline, do not.
    const std::pair<std::string, uint32_t> pushes[] = {{"DEV1", 1}, {code, 0}, {code, 1}};
    for (const auto& p : pushes) {
        auto* status = new CFLCUDeviceStatusRequest;
        status->AddRef();
        // snprintf cuts an id that is too long and always ends it with a zero, so the fixed array
        // cannot overrun.
        snprintf(status->m_szDevId, sizeof status->m_szDevId, "%s", p.first.c_str());
        status->m_nStatus = p.second;
        EXPECT_EQ(1, m_dmsSim.Push(status));
        status->Release();
    }
    ASSERT_TRUE(m_dmsSim.WaitForCount(CFLOptionRequest::kOperation, 2));
    // The line names the device, so a query caused by the push for DEV1 would show as a different
    // text here.
    EXPECT_EQ((std::vector<std::string>{asked, asked}), m_options.All());
}

}  // namespace

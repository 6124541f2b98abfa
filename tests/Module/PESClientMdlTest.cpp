// The PES module end to end: the peripheral facade, the server manager, the
// CMS naming the device's server, and a simulator playing the PES server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/ServerMgrMdl.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPec.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUEnvReport.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUSetAlarmHost.h"
#include "cfl/client/CFLCUSetElectricNet.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLMCDDevControl.h"
#include "cfl/further/CFLMCDReportDevData.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"
#include "support/WaitUntil.h"

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

namespace {

// The PES simulator is built with this as its log-in operation. Tests count it to follow the
// connection: one after the first log-in, two after a reconnect.
const uint32_t kPesLoginOp = CFLCUConnectToDMSRequest::kOperation;
const uint32_t kPesSession = 9001;

// What the callbacks received of the peripheral notices and answers.
struct PecSeen {
    // OnMsg holds this while it writes, so a test must hold it to read the vectors. WaitSeen locks
    // it around its predicate, so do not call that with the lock held.
    std::mutex mutex;
    std::vector<std::pair<std::string, int>> statuses;  // device, status
    std::vector<DoorStateInfo> doors;
    std::vector<DefenceAreaInfo> areas;
    std::vector<std::string> texts;  // abilities, channel states and meter data
    // Tries the payload against each known message type and ignores one that matches none. The
    // user pointer must be the PecSeen itself, because it comes back through a plain static_cast.
    // The same function serves both the peripheral and the power interface.
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<PecSeen*>(user);
        std::lock_guard<std::mutex> g(self->mutex);
        if (auto* a = dynamic_cast<QueryAHostAbilityMsg*>(payload))
            self->texts.push_back(
                std::string("ability ") + a->m_ability.szHostId + " " + std::to_string(a->m_ability.nState) +
                " " + std::to_string(a->m_ability.bFlag) + " " + std::to_string(a->m_ability.nValue));
        if (auto* c = dynamic_cast<PowerEnergyGetStatusMsg*>(payload))
            self->texts.push_back("state " + c->m_strState);
        if (auto* m = dynamic_cast<PowerEnergyDataReportMsg*>(payload)) {
            // One record with id t1, value 21.500000 and unit C from device DOOR1 gives "meter
            // DOOR1 601 t1=21.500000C"; further records follow, each after a space.
            std::string t = std::string("meter ") + m->m_szDevice + " " + std::to_string(m->m_nValue1);
            for (const auto& record : m->m_records)
                t += " " + record.at("id") + "=" + record.at("val") + record.at("unit");
            self->texts.push_back(t);
        }
        if (auto* h = dynamic_cast<AHostReportMsg*>(payload))
            self->texts.push_back(std::string("ahost ") + h->m_szChannelId + " " +
                                  std::to_string(h->m_nKind) + " " + std::to_string(h->m_nKind2) + " " +
                                  std::to_string(h->m_nValue));
        // Statuses pile up in order of arrival, while the doors and areas below are replaced by
        // each answer, so those two hold only the latest one.
        if (auto* s = dynamic_cast<PecDevStatusNotifyMsg*>(payload))
            self->statuses.emplace_back(s->m_szDeviceId, s->m_nStatus);
        if (auto* d = dynamic_cast<QueryDoorInfoMsg*>(payload))
            self->doors = d->m_doors;
        if (auto* a = dynamic_cast<QueryDefInfoMsg*>(payload))
            self->areas = a->m_areas;
        return 0;
    }
};

// The JSON messages the general callback received: kind, sequence, result
// and the answer in compact form.
struct JsonSeen : rwsdktest::Collected<std::string> {
    // An empty indentation makes the writer put everything on one line without padding, and
    // members come out sorted by key. That is why expected strings in the tests can be compared
    // whole, with "id" before "method" before "params".
    static std::string Compact(const wbl::Json::Value& value)
    {
        wbl::Json::StreamWriterBuilder compact;
        compact["indentation"] = "";
        return wbl::Json::writeString(compact, value);
    }
    // An answer is kept as "1 <sequence> <result> <json>" and a server notice as "2 0 0 <json>".
    // An answer that carries no JSON prints as "null".
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<JsonSeen*>(user);
        if (auto* json = dynamic_cast<GeneralJsonTransportMsg*>(payload))
            self->Add(std::to_string(payload->m_nKind) + " " + std::to_string(payload->m_nSequence) + " " +
                      std::to_string(payload->m_nResult) + " " + Compact(json->m_answer));
        return 0;
    }
};

// Runs the SDK entity against two simulators. A call on a facade makes the server manager ask
// m_cmsSim which server holds the device; the request then goes to m_pesSim, and its answer
// returns through the callbacks into m_seen and m_log. Tests install their handlers first, then
// call LogIn, then send requests and wait by sequence number. Anything a simulator recorded as a
// failure fails the test in TearDown.
class PesEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both simulators start first, because the address of the PES one goes into the CMS data
        // just below.
        ASSERT_EQ(0, m_cmsSim.Start());
        ASSERT_EQ(0, m_pesSim.Start());
        m_cmsSim.SetUser("admin", "s3cret-Pa55");
        // The server list and the entry for DOOR1 must give the same name and address, so that the
        // server named for the device is one the client also finds in its list.
        m_cmsSim.SetServers(11, {{"pes-1", m_pesSim.Address()}});
        m_cmsSim.SetDeviceDms("DOOR1", "pes-1", m_pesSim.Address());
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        // The casts give null if the module does not offer the interface, hence the two asserts
        // below: the tests use these pointers unchecked.
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        m_pec = dynamic_cast<IRWSDKPec*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PEC));
        ASSERT_NE(nullptr, m_general);
        ASSERT_NE(nullptr, m_pec);
        // The general and the peripheral interface share one log. WaitResult can still tell their
        // answers apart, as it looks for the sequence number.
        ASSERT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        // Before the answer log, so that a wait on the log sees what this one kept.
        ASSERT_EQ(0, m_pec->AddCallbackInfo(PecSeen::OnMsg, &m_seen));
        ASSERT_EQ(0, m_pec->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_mgr = dynamic_cast<ServerMgrMdl*>(m_entity->GetModule(RWSDK_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, m_mgr);
        // Set before any log-in so that the PES connection runs with these periods from its start;
        // LogIn waits for a heartbeat and the timer test for a reconnect tick.
        m_mgr->SetPesPeriods(200, 200, 0);
        // The organisation is filled from the top down: department, device, then the channel,
        // which names its device.
        DGP::DGroupParser* org = m_entity->GetGroupParser(2);
        org->AddDepartment("G1");
        org->AddDevice("DOOR1", 1);
        DGP::DoorCtrlChannelInfo door;
        // With this channel the tests expect "DOOR1$7$0$1" to reach the server as "DOOR1$1", and
        // "DOOR1$1" in an answer to be turned back into the channel id.
        door.m_nChannelIndex = 1;
        org->AddChannel("DOOR1$7$0$1", "DOOR1", door);
    }
    void TearDown() override
    {
        // The callbacks go first, while the modules behind m_general and m_pec still exist; both
        // pointers dangle once the entity is reset.
        m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_pec->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_pec->DelCallbackInfo(PecSeen::OnMsg, &m_seen);
        // The client goes before the simulators stop, so it does not see its servers vanish and
        // start to reconnect during the shutdown.
        m_entity.reset();
        m_pesSim.Stop();
        m_cmsSim.Stop();
        // Read after Stop, so that failures noted up to the very end are included. They fail a
        // test even when its own checks passed.
        for (const std::string& failure : m_cmsSim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_pesSim.Failures())
            ADD_FAILURE() << "PES simulator: " << failure;
    }
    // Brings the client to the point where the PES accepts requests. An ASSERT that fails in here
    // ends only this helper, and the calling test carries on.
    void LogIn()
    {
        int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
        ASSERT_GT(pre, 0);
        // The pre-login must be answered before the encrypted log-in is sent.
        m_log.WaitSeq(pre);
        int seq = m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55");
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, WaitResult(seq));
        // Result 0 above covers the CMS only; the PES is logged in to separately afterwards. This
        // count shows that the request arrived, not that it was answered, so the heartbeat is
        // awaited as well.
        ASSERT_TRUE(m_pesSim.WaitForCount(kPesLoginOp, 1));
        // Heartbeats go only to a logged-in session.
        ASSERT_TRUE(m_pesSim.WaitForCount(CFLCUHeartBeatRequest::kOperation, 1));
    }
    // Searches the whole log for the sequence number instead of looking at the newest entry, so
    // answers to other requests in between do no harm. If several entries share the number, the
    // first one counts.
    int WaitResult(int seq)
    {
        // Stays in place when no answer arrives in time, so a comparison with 0 or an SDK error
        // code then fails.
        int result = -999;
        m_log.WaitUntil([&](const std::vector<Answer>& all) {
            for (const Answer& a : all)
                if (a.sequence == seq) {
                    result = a.result;
                    return true;
                }
            return false;
        });
        return result;
    }
    // m_seen has no wait of its own, so this borrows the one of m_log. It works because PecSeen is
    // registered before the log: by the time an entry reaches the log, m_seen already holds its
    // content. The predicate runs under m_seen.mutex and must not lock it again.
    template <class Pred>
    bool WaitSeen(Pred pred)
    {
        return m_log.WaitUntil([&](const std::vector<Answer>&) {
            std::lock_guard<std::mutex> g(m_seen.mutex);
            return pred();
        });
    }

    platformsim::PlatformSim m_cmsSim;
    platformsim::ServerRoleSim m_pesSim{kPesLoginOp, kPesSession};
    // Members are destroyed in reverse order, so m_log and m_seen would go before the entity that
    // calls into them. TearDown therefore resets it by hand.
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    // This and the next two pointers are borrowed from the entity and must not be deleted.
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKPec* m_pec = nullptr;
    ServerMgrMdl* m_mgr = nullptr;
    AnswerLog m_log;
    PecSeen m_seen;
};

TEST_F(PesEndToEnd, ADoorCommandFindsItsServerAndCarriesTheDoorOfTheChannel)
{
    // Written by the handler before it returns its answer, so it is set once WaitResult has seen
    // that answer.
    std::string sentDevice;
    m_pesSim.SetHandler(CFLCUDoorProgramRequest::kOperation, [&](CFLMessage* request) {
        if (auto* door = dynamic_cast<CFLCUDoorProgramRequest*>(request))
            sentDevice = door->m_szDeviceId;
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogIn();
    int seq = m_pec->SetDoorCmd("DOOR1$7$0$1", 1, 0, 0);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, WaitResult(seq));
    EXPECT_EQ("DOOR1$1", sentDevice);
    // From here the server answers 500. The caller is expected to get the SDK's own error code,
    // not the raw status.
    m_pesSim.SetStatus(CFLCUDoorProgramRequest::kOperation, 500);
    seq = m_pec->SetDoorCmd("DOOR1$7$0$1", 2, 0, 0);
    EXPECT_EQ(RWSDK_RET_PES_ERROR, WaitResult(seq));
    // Two commands for the same device, one of them failed, still share a single PES module.
    EXPECT_EQ(1u, m_mgr->PesModuleCount());
}

TEST_F(PesEndToEnd, DoorStatesComeBackWithTheirChannelsAndEmptyEntriesZeroed)
{
    m_pesSim.SetHandler(CFLCUEnvQueryRequest::kOperation, [](CFLMessage* request) {
        auto* answer =
            dynamic_cast<CFLCUEnvQueryResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
        // The casts on both returns give the lambda a single return type; a bare nullptr and a
        // derived pointer would not let the compiler deduce one.
        if (!answer)
            return static_cast<CFLMessageResponse*>(nullptr);
        // Each text is a door and its state joined by "^": "DOOR1$1^1" is door 1 of DOOR1 in state
        // 1. The empty one checks that a record without text still takes its place in the list.
        const char* texts[] = {"DOOR1$1^1", "", "DOOR9$4^0"};
        for (const char* t : texts) {
            CFLEnvRecord r;
            // The length below is taken from the source text, not from what was copied, so a text
            // must fit into szData with its terminator.
            snprintf(r.m_szData, sizeof r.m_szData, "%s", t);
            r.m_nDataLen = static_cast<int32_t>(strlen(t));
            answer->m_records.push_back(r);
        }
        // Comes after the last push_back, since the body is built from the records.
        answer->EncodeBody();
        return static_cast<CFLMessageResponse*>(answer);
    });
    LogIn();
    int seq = m_pec->QueryDoorInfo("DOOR1");
    ASSERT_GT(seq, 0);
    ASSERT_EQ(0, WaitResult(seq));
    std::lock_guard<std::mutex> g(m_seen.mutex);
    // One entry for each record, in the order sent, including the two that match no channel.
    // Callers can thus pair entries with records by position.
    ASSERT_EQ(3u, m_seen.doors.size());
    EXPECT_STREQ("DOOR1$7$0$1", m_seen.doors[0].szChannelId);
    EXPECT_EQ(1, m_seen.doors[0].nState);
    EXPECT_STREQ("", m_seen.doors[1].szChannelId);
    EXPECT_EQ(0, m_seen.doors[1].nState);
    EXPECT_STREQ("", m_seen.doors[2].szChannelId);  // a door the organisation lacks
}

TEST_F(PesEndToEnd, ADefenceAreaKind83IsTheSpecialValue)
{
    m_pesSim.SetHandler(CFLCUEnvQueryRequest::kOperation, [](CFLMessage* request) {
        auto* answer =
            dynamic_cast<CFLCUEnvQueryResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
        if (!answer)
            return static_cast<CFLMessageResponse*>(nullptr);
        // The number after the area id is the kind, followed by two flags. Kind 83 moves to
        // nSpecial and leaves nValue 0; kind 5 stays in nValue with nSpecial 0. The final 7 shows
        // that a flag need not be exactly 1.
        for (const char* t : {"AH1$2^83^1^0", "AH1$3^5^0^7"}) {
            CFLEnvRecord r;
            snprintf(r.m_szData, sizeof r.m_szData, "%s", t);
            r.m_nDataLen = static_cast<int32_t>(strlen(t));
            answer->m_records.push_back(r);
        }
        answer->EncodeBody();
        return static_cast<CFLMessageResponse*>(answer);
    });
    LogIn();
    // The query names DOOR1 because the CMS knows its server. The records speak of AH1 all the
    // same, as the handler never looks at what was asked.
    ASSERT_EQ(0, WaitResult(m_pec->QueryDefInfo("DOOR1", 0)));
    std::lock_guard<std::mutex> g(m_seen.mutex);
    ASSERT_EQ(2u, m_seen.areas.size());
    EXPECT_EQ(0, m_seen.areas[0].nValue);
    EXPECT_EQ(83, m_seen.areas[0].nSpecial);
    EXPECT_TRUE(m_seen.areas[0].bFlag1);
    EXPECT_FALSE(m_seen.areas[0].bFlag2);
    EXPECT_EQ(5, m_seen.areas[1].nValue);
    EXPECT_EQ(0, m_seen.areas[1].nSpecial);
    EXPECT_TRUE(m_seen.areas[1].bFlag2) << "any non-zero flag reads as set";
}

TEST_F(PesEndToEnd, StatusAndEnvironmentReportsBecomeDeviceStatusNotices)
{
    LogIn();
    auto* status = new CFLCUDeviceStatusRequest;
    // The test holds its own reference across the push and drops it afterwards, so the message
    // stays alive during the call whatever the simulator does with it.
    status->AddRef();
    snprintf(status->m_szDevId, sizeof status->m_szDevId, "DOOR1");
    status->m_nStatus = 0;
    ASSERT_EQ(1, m_pesSim.Push(status));
    status->Release();
    auto* env = new CFLCUEnvReportRequest;
    env->AddRef();
    snprintf(env->m_szId, sizeof env->m_szId, "GRID1");
    env->m_nDevType = 4;
    env->m_nSubType = 7;
    ASSERT_EQ(1, m_pesSim.Push(env));
    env->Release();
    ASSERT_TRUE(WaitSeen([&] { return m_seen.statuses.size() >= 2; }));
    std::lock_guard<std::mutex> g(m_seen.mutex);
    // The server's status 0 reaches the callback as 2, so the two sides do not share one
    // numbering.
    EXPECT_EQ(std::make_pair(std::string("DOOR1"), 2), m_seen.statuses[0]);
    // 1792 is 7 * 256, the subtype 7 shifted up by eight bits.
    EXPECT_EQ(std::make_pair(std::string("GRID1"), 1792), m_seen.statuses[1]);
}

TEST_F(PesEndToEnd, AlarmHostReportsNameTheirScope)
{
    LogIn();
    // A host's arming comes under its device id and a zone's bypass under the zone's; the
    // device information tells them apart by the second kind alone.
    const struct {
        uint32_t subType;
        const char* id;
        const char* message;
        // The text as PecSeen writes it: id, first kind, second kind, value. Subtype 101 gives the
        // kinds 1 1 and subtype 103 gives 2 2, while the message "2" becomes the value 2.
        const char* seen;
    } cases[] = {
        {101, "AH1", "1", "ahost AH1 1 1 1"},
        {101, "AH1", "2", "ahost AH1 1 1 2"},
        {103, "AH1-ZONE", "1", "ahost AH1-ZONE 2 2 1"},
    };
    for (const auto& c : cases) {
        auto* env = new CFLCUEnvReportRequest;
        env->AddRef();
        snprintf(env->m_szId, sizeof env->m_szId, "%s", c.id);
        snprintf(env->m_szMessage, sizeof env->m_szMessage, "%s", c.message);
        // Device type 2 leads to an alarm host notice; the report with type 4 in the test before
        // became a device status notice.
        env->m_nDevType = 2;
        env->m_nSubType = c.subType;
        ASSERT_EQ(1, m_pesSim.Push(env));
        env->Release();
    }
    ASSERT_TRUE(WaitSeen([&] { return m_seen.texts.size() >= 3; }));
    std::lock_guard<std::mutex> g(m_seen.mutex);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(cases[i].seen, m_seen.texts[i]);
}

TEST_F(PesEndToEnd, JsonRequestsAreRoutedByTheirMethodAndDevice)
{
    LogIn();
    // Builds the message by hand and queues it for the server manager, as no facade call is
    // involved. The 0 it returns means that the message was queued and says nothing about whether
    // it was routed.
    auto post = [&](const char* method, const char* key, const char* value) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
        auto* json = msg->Payload<GeneralJsonTransportMsg>();
        json->m_nTransportType = RWSDK_JSON_REQUEST;
        json->m_request["method"] = method;
        // The key is a parameter because the device may be named under "DevID" or inside a channel
        // id under "OutSluiceChannelID".
        json->m_request["params"][key] = value;
        return PostMsg(m_entity->GetCallbackQueue(), msg.get(), m_mgr, true);
    };
    const uint32_t devDms = CFLCUGetDevDmsRequest::kOperation;
    // Another method is neither sent nor asked about.
    ASSERT_EQ(0, post("pesOther.method", "DevID", "OTHER1"));
    // A car-consume request is routed by the part of its sluice channel before "$".
    ASSERT_EQ(0, post("pesCharge.cuSendCarConsume", "OutSluiceChannelID", "DOOR1$7$0$1"));
    ASSERT_TRUE(m_cmsSim.WaitForCount(devDms, 1));
    std::vector<std::string> asked;
    // The simulator also lists the log-in requests, so only the questions for a device's server
    // are picked out.
    for (const auto& r : m_cmsSim.Requests())
        if (r.operation == devDms)
            asked.push_back(r.fields.at("devid"));
    // Requests are routed in order, so the other method's question would have come first.
    EXPECT_EQ(std::vector<std::string>{"DOOR1"}, asked);
}

TEST_F(PesEndToEnd, JsonRequestsGoToTheServerAndAnswersAndNoticesComeBack)
{
    JsonSeen seen;
    ASSERT_EQ(0, m_general->AddCallbackInfo(JsonSeen::OnMsg, &seen));
    std::vector<std::string> sent;  // the compact body and whether "id" is the CFL sequence
    m_pesSim.SetBodyHandler(CFLGeneralJsonTransportRequest::kOperation,
                            [&](CFLMessage* request, std::string& body) -> CFLMessageResponse* {
                                auto* ask = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
                                if (!ask)
                                    return nullptr;
                                HTTPCommon& http = ask->Http();
                                // The body comes with a length, so the string is built from both
                                // and does not rely on a terminator.
                                const std::string text(http.m_body, static_cast<size_t>(http.m_nBodyLength));
                                ask->DecodeJson(text);
                                // Checks that the "id" in the JSON and the sequence of the CFL
                                // message around it are the same number. The request must be
                                // decoded first, as the line above does.
                                const bool idIsSequence = ask->m_jsonValue["id"].asInt64() ==
                                                          static_cast<int64_t>(ask->m_nSequence);
                                sent.push_back(text + (idIsSequence ? " id=seq" : " id!=seq"));
                                CFLGeneralJsonTransportResponse* reply =
                                    CFLGeneralJsonTransportResponse::MakeReply(ask, 200, "OK");
                                if (!reply)
                                    return nullptr;
                                // The handler adds only this member itself; the "id" and "result"
                                // expected further down are not set here.
                                reply->m_jsonValue["params"]["state"] = 1;
                                // A missing "bad" reads as null and so as false, which makes the
                                // proper reply the default. Only the last request of this test
                                // sets it and gets a body that is not JSON.
                                body = ask->m_jsonValue["params"]["bad"].asBool()
                                           ? "not json"
                                           : JsonSeen::Compact(reply->m_jsonValue);
                                return reply;
                            });
    // A sluice is a peripheral device, so its server is asked for as a PES.
    DGP::DeviceInfo gateInfo;
    gateInfo.m_nDevType = 601;
    std::string gate;
    // The parser writes the id of the new device into gate, so the CMS entry and the requests can
    // only be set up after this call.
    ASSERT_EQ(0, m_entity->GetGroupParser(2)->AddDevice(&gateInfo, gate));
    m_cmsSim.SetDeviceDms(gate, "pes-1", m_pesSim.Address());
    LogIn();
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
    auto* json = msg->Payload<GeneralJsonTransportMsg>();
    json->m_nTransportType = RWSDK_JSON_REQUEST;
    json->m_request["method"] = "pesSluice.controlSluice";
    json->m_request["params"]["DevID"] = gate;
    // The message skips the facade, which would otherwise hand out the number, so the test draws
    // one itself to recognise the answer.
    const int seq = m_entity->NewSequence();
    json->m_nSequence = seq;
    ASSERT_EQ(0, PostMsg(m_entity->GetCallbackQueue(), msg.get(), m_mgr, true));
    // With sequence 5 this reads: 1 5 0 {"id":5,"params":{"state":1},"result":true}.
    const std::string answer = "1 " + std::to_string(seq) + " 0 {\"id\":" + std::to_string(seq) +
                               ",\"params\":{\"state\":1},\"result\":true}";
    ASSERT_TRUE(seen.WaitCount(1));
    EXPECT_EQ(answer, seen.All().at(0));
    ASSERT_EQ(1u, sent.size());
    // The test never put an "id" into the request, so its presence here shows that the client
    // added it, with the SDK's sequence as the value.
    EXPECT_EQ("{\"id\":" + std::to_string(seq) +
                  ",\"method\":\"pesSluice.controlSluice\",\"params\":{\"DevID\":\"" + gate + "\"}} id=seq",
              sent[0]);
    // A request of the server becomes a notice.
    auto* push = new CFLGeneralJsonTransportRequest;
    push->AddRef();
    wbl::Json::Value notice(wbl::Json::objectValue);
    notice["method"] = "pesSluice.notifyState";
    notice["params"]["state"] = 2;
    const std::string text = JsonSeen::Compact(notice);
    // The notice is set as raw bytes, with the content length given separately; the loop below
    // uses the same way to send a body that is not JSON.
    push->Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
    push->Http().m_nContentLength = static_cast<int32_t>(text.size());
    ASSERT_EQ(1, m_pesSim.Push(push));
    push->Release();
    ASSERT_TRUE(seen.WaitCount(2));
    // A notice answers no request, so its sequence is 0.
    EXPECT_EQ("2 0 0 " + text, seen.All().at(1));
    // A notice whose body does not read is dropped: the next good one is the third seen.
    for (const std::string& pushed : {std::string("not json"), text}) {
        auto* next = new CFLGeneralJsonTransportRequest;
        next->AddRef();
        next->Http().SetBody(pushed.data(), static_cast<int32_t>(pushed.size()));
        next->Http().m_nContentLength = static_cast<int32_t>(pushed.size());
        ASSERT_EQ(1, m_pesSim.Push(next));
        next->Release();
    }
    ASSERT_TRUE(seen.WaitCount(3));
    EXPECT_EQ("2 0 0 " + text, seen.All().at(2));
    // An answer whose body does not read ends its request with the decode failure.
    wbl::DRefPtr<RWSDKMessage> bad(new RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
    auto* badJson = bad->Payload<GeneralJsonTransportMsg>();
    badJson->m_nTransportType = RWSDK_JSON_REQUEST;
    badJson->m_request["method"] = "pesSluice.controlSluice";
    badJson->m_request["params"]["DevID"] = gate;
    badJson->m_request["params"]["bad"] = true;
    const int badSeq = m_entity->NewSequence();
    badJson->m_nSequence = badSeq;
    ASSERT_EQ(0, PostMsg(m_entity->GetCallbackQueue(), bad.get(), m_mgr, true));
    ASSERT_TRUE(seen.WaitCount(4));
    // The request still gets its answer under its own sequence, so a caller is not left waiting.
    // The JSON part is "null" because nothing could be read into it.
    EXPECT_EQ("1 " + std::to_string(badSeq) + " " + std::to_string(RWSDK_RET_DECODE_PDU_FAILED) + " null",
              seen.All().at(3));
    // seen is local to this test and TearDown does not know it, so it must be taken off before it
    // goes out of scope.
    m_general->DelCallbackInfo(JsonSeen::OnMsg, &seen);
}

TEST_F(PesEndToEnd, TheTimerLinesNameTheModuleAndItsTimers)
{
    // Created before the log-in, because the lines about starting the timers are written during
    // it.
    rwsdktest::LogCapture capture;
    LogIn();
    // The reconnect tick that finds the session logged in ends the timer.
    const std::string kill = "PESClientMdl::OnPESReconnect(), m_timerReconnect->kill, id=";
    // The outcome of the wait is ignored on purpose of the next line, which checks the same text
    // and reports the failure if time ran out.
    kva_test::WaitUntil([&] { return capture.Contains(kill); }, 30000);
    EXPECT_TRUE(capture.Contains(kill));
    // The texts must match the log to the letter, including the spaces around "=" that differ
    // between the two timers. They stop before the id, which varies.
    EXPECT_TRUE(capture.Contains("PESClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id = "));
    EXPECT_TRUE(capture.Contains("PESClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id="));
}

TEST_F(PesEndToEnd, ARequestBeforeTheLogInAnswerIsRefused)
{
    // LogIn cannot be used here: it waits for a heartbeat, and none comes while the PES log-in
    // stays unanswered. The CMS log-in below still succeeds on its own.
    m_pesSim.SetNoAnswer(kPesLoginOp, true);
    int pre = m_general->PreLogin("127.0.0.1", m_cmsSim.Port(), "admin");
    ASSERT_GT(pre, 0);
    m_log.WaitSeq(pre);
    ASSERT_EQ(
        0, WaitResult(m_general->LoginWithEncryption("127.0.0.1", m_cmsSim.Port(), "admin", "s3cret-Pa55")));
    ASSERT_TRUE(m_pesSim.WaitForCount(kPesLoginOp, 1));
    EXPECT_EQ(RWSDK_RET_PES_NOT_LOGIN, WaitResult(m_pec->SetDoorCmd("DOOR1$7$0$1", 1, 0, 0)));
    // The refusal comes from the client itself, so the command never reaches the server.
    EXPECT_EQ(0, m_pesSim.CountOf(CFLCUDoorProgramRequest::kOperation));
}

TEST_F(PesEndToEnd, ALostServerIsLoggedInAgain)
{
    LogIn();
    m_pesSim.DropConnections();
    // The first log-in came from LogIn, so a count of 2 means the client reconnected unasked.
    ASSERT_TRUE(m_pesSim.WaitForCount(kPesLoginOp, 2));
    // Refused until the new log-in is answered; poll up to a generous deadline.
    int result = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (result != 0 && std::chrono::steady_clock::now() < deadline) {
        // Each round sends a new command with a new sequence, as a refused one is not repeated by
        // the client.
        result = WaitResult(m_pec->SetDoorCmd("DOOR1$7$0$1", 1, 0, 0));
        if (result != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(0, result);
}

TEST_F(PesEndToEnd, AlarmHostGridAndChannelRequestsCarryTheirIdsAndMeterDataIsTold)
{
    auto* power = dynamic_cast<IRWSDKPowerEnergy*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_POWERENERGY));
    ASSERT_NE(nullptr, power);
    // This interface has its own callback list, so both receivers are added again, in the same
    // order as in SetUp because WaitSeen depends on it.
    ASSERT_EQ(0, power->AddCallbackInfo(PecSeen::OnMsg, &m_seen));
    ASSERT_EQ(0, power->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
    // Every call below waits for its result before the next is made, which fixes the order of
    // these entries.
    std::vector<std::string> sent;
    m_pesSim.SetHandler(CFLCUSetAlarmHostRequest::kOperation, [&](CFLMessage* request) {
        if (auto* host = dynamic_cast<CFLCUSetAlarmHostRequest*>(request))
            sent.push_back(std::string("host ") + host->m_szDeviceId + " " + std::to_string(host->m_nType));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_pesSim.SetHandler(CFLCUSetElectricNetRequest::kOperation, [&](CFLMessage* request) {
        if (auto* grid = dynamic_cast<CFLCUSetElectricNetRequest*>(request))
            sent.push_back(std::string("grid ") + grid->m_szDeviceId + " " + std::to_string(grid->m_nType));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_pesSim.SetHandler(CFLMCDDevControlRequest::kOperation, [&](CFLMessage* request) {
        if (auto* c = dynamic_cast<CFLMCDDevControlRequest*>(request))
            sent.push_back(std::string("control ") + c->m_szId + " " + c->m_szCtrID + " " +
                           std::to_string(c->m_nLabel) + " " + std::to_string(c->m_nOp));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_pesSim.SetHandler(CFLCUGetSCSChnStateRequest::kOperation, [&](CFLMessage* request) {
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* a = dynamic_cast<CFLCUGetSCSChnStateResponse*>(made)) {
            // Only these two fields are filled. The others still appear in the state text, as 0 or
            // empty: "res=0&devType=0&time=&var=42&des=".
            a->m_nRes = 0;
            a->m_nVar = 42;
        }
        return made;
    });
    m_pesSim.SetHandler(CFLCUEnvQueryRequest::kOperation, [](CFLMessage* request) {
        auto* answer =
            dynamic_cast<CFLCUEnvQueryResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
        if (!answer)
            return static_cast<CFLMessageResponse*>(nullptr);
        CFLEnvRecord r;
        // Becomes "ability HOST1 3 1 9": state 3, the flag 7 reduced to 1, and value 9.
        snprintf(r.m_szData, sizeof r.m_szData, "%s", "HOST1^3^7^9");
        r.m_nDataLen = static_cast<int32_t>(strlen(r.m_szData));
        answer->m_records.push_back(r);
        answer->EncodeBody();
        return static_cast<CFLMessageResponse*>(answer);
    });
    LogIn();
    EXPECT_EQ(0, WaitResult(m_pec->SetAHost("DOOR1", 1, 4, 0, 0)));
    EXPECT_EQ(0, WaitResult(m_pec->PowerGridControl("DOOR1", 2)));
    EXPECT_EQ(0, WaitResult(m_pec->QueryAHostAbility("DOOR1")));
    EXPECT_EQ(0, WaitResult(power->ControlChannel("DOOR1", "CH-7", 3, 1)));
    EXPECT_EQ(0, WaitResult(power->GetChannelStatus("DOOR1", "CH-7", 1)));
    // The type of the host request is the third argument of SetAHost, 4, not the 1 before it.
    // ControlChannel's 3 and 1 arrive as operation 3 and label 1, which the handler prints label
    // first.
    EXPECT_EQ((std::vector<std::string>{"host DOOR1 4", "grid DOOR1 2", "control DOOR1 CH-7 1 3"}), sent);

    auto* report = new CFLMCDReportDevDataRequest;
    report->AddRef();
    report->m_strDevId = "DOOR1";
    report->m_nDevType = 601;
    MCDDevDataRecord record;
    snprintf(record.szId, sizeof record.szId, "t1");
    snprintf(record.szUnit, sizeof record.szUnit, "C");
    record.dVal = 21.5;
    report->m_vecData.push_back(record);
    // The count is kept by hand and must equal the number of records pushed.
    report->m_nNum = 1;
    // Turns the fields into m_strXml, so it has to follow the last change to them and precede
    // SetBody, which takes that text.
    report->ToXml();
    report->Http().SetBody(report->m_strXml.data(), static_cast<int32_t>(report->m_strXml.size()));
    ASSERT_EQ(1, m_pesSim.Push(report));
    report->Release();
    // An EXPECT lets the test run on to the removal of its callbacks at the end even if the meter
    // data does not arrive.
    EXPECT_TRUE(WaitSeen([&] { return m_seen.texts.size() >= 3; }));
    {
        std::lock_guard<std::mutex> g(m_seen.mutex);
        EXPECT_EQ((std::vector<std::string>{"ability HOST1 3 1 9", "state res=0&devType=0&time=&var=42&des=",
                                            "meter DOOR1 601 t1=21.500000C"}),
                  m_seen.texts);
    }
    // TearDown clears only the general and the peripheral interface, so the two callbacks added to
    // this one are removed here.
    power->DelCallbackInfo(PecSeen::OnMsg, &m_seen);
    power->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
}

}  // namespace

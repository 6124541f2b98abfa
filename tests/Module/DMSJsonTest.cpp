// The JSON commands of the DMS module ("generalJsonForDMS") and its fish-eye
// requests ("generalJsonTransport"), end to end against the simulators.
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "DmsEndToEnd.h"
#include "cfl/further/CFLCUSetBurnRecordFormat.h"
#include "cfl/further/CFLCUSetBurnRecordStatus.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"

namespace {

using namespace dmstest;

std::string Compact(const wbl::Json::Value& value)
{
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return wbl::Json::writeString(compact, value);
}

// The combined screens and JSON answers the callback saw.
struct JsonSeen {
    rwsdktest::Collected<std::string> texts;
    static int OnMsg(int, RWSDKCBMessage* p, void* user)
    {
        auto* self = static_cast<JsonSeen*>(user);
        if (auto* screen = dynamic_cast<GetCombinedScreenMsg*>(p)) {
            std::string t =
                "screen " + std::to_string(screen->m_nChannel) + " " + std::to_string(screen->m_nCombineMode);
            for (int32_t v : screen->m_details)
                t += " " + std::to_string(v);
            self->texts.Add(t);
        } else if (p->m_nTypeId == RWSDK_CMD_FISH_EYE_SET_INFO ||
                   p->m_nTypeId == RWSDK_CMD_FISH_EYE_CONTROL) {
            if (auto* json = dynamic_cast<GeneralJsonTransportMsg*>(p))
                self->texts.Add("fisheye " + Compact(json->m_answer));
        } else if (auto* burn = dynamic_cast<GetBurnStatusNotifyMsg*>(p)) {
            self->texts.Add(std::string("burn ") + burn->m_szBurnDeviceId + " " + burn->m_szBurnerName + " " +
                            burn->m_szStatus + " " + std::to_string(burn->m_nTotalSpace) + " " +
                            std::to_string(burn->m_nRemainSpace) + " " + std::to_string(burn->m_nReserved));
        }
        return 0;
    }
};

class DmsJson : public DmsEndToEnd {
protected:
    void SetUp() override
    {
        DmsEndToEnd::SetUp();
        m_prison = dynamic_cast<IRWSDKPrison*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PRISON));
        ASSERT_NE(nullptr, m_prison);
        ASSERT_EQ(0, m_prison->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        ASSERT_EQ(0, m_prison->AddCallbackInfo(JsonSeen::OnMsg, &m_seen));
        ASSERT_EQ(0, m_ptz->AddCallbackInfo(JsonSeen::OnMsg, &m_seen));
        m_dmsSim.SetHandler(
            CFLDMSGeneralJsonRequest::kOperation, [this](CFLMessage* request) -> CFLMessageResponse* {
                auto* json = dynamic_cast<CFLDMSGeneralJsonRequest*>(request);
                if (!json || json->DecodeJson(json->Http().m_body) != 0)
                    return CFLMessage::CreateResponseFor(request, 400, "Bad");
                const wbl::Json::Value sent = json->m_jsonValue;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_sent.push_back(Compact(sent));
                }
                const std::string cmd = sent["_head"]["cmd"].asString();
                if (cmd == "P_DvdControl" && sent["request"]["operation"].asInt() == 99)
                    return CFLMessage::CreateResponseFor(request, 521, "busy");
                CFLDMSGeneralJsonResponse* reply = CFLDMSGeneralJsonResponse::MakeReply(json, 200, "OK");
                if (!reply)
                    return CFLMessage::CreateResponseFor(request, 500, "no reply class");
                wbl::Json::Value answer = sent;
                answer.removeMember("request");
                if (cmd == "P_GetCombinedChnl" && sent["common"]["chId"].asInt() == 4) {
                    answer["response"]["compmode"] = 9;
                    answer["response"]["compdetail"].append(7);
                    answer["response"]["compdetail"].append(8);
                } else if (cmd == "P_GetCombinedChnl") {
                    answer["response"]["compmode"] = 1;  // and no "compdetail"
                }
                const std::string text = Compact(answer);
                reply->Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
                return reply;
            });
    }
    void TearDown() override
    {
        m_prison->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_prison->DelCallbackInfo(JsonSeen::OnMsg, &m_seen);
        m_ptz->DelCallbackInfo(JsonSeen::OnMsg, &m_seen);
        DmsEndToEnd::TearDown();
    }
    std::vector<std::string> Sent()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sent;
    }

    IRWSDKPrison* m_prison = nullptr;
    JsonSeen m_seen;
    std::mutex m_mutex;
    std::vector<std::string> m_sent;
};

TEST_F(DmsJson, CommandsCarryTheirHeadChannelAndRequest)
{
    LogInAndListDms();
    struct Case {
        std::function<int()> call;
        int result;
        const char* sent;
    };
    const std::vector<Case> cases = {
        {[&] { return m_prison->SetVoiceImpel("DEV1", 3); }, 0,
         R"({"_head":{"cmd":"P_SetVoiceImpel","devId":"DEV1"},"request":{"operation":3}})"},
        {[&] { return m_prison->DVDControl("DEV1", 2, 5); }, 0,
         R"({"_head":{"cmd":"P_DvdControl","devId":"DEV1"},"request":{"operChannelId":5,"operation":2}})"},
        {[&] { return m_prison->DVDControl("DEV1", 99, 1); }, RWSDK_RET_DMS_STATUS_BASE + 521,
         R"({"_head":{"cmd":"P_DvdControl","devId":"DEV1"},"request":{"operChannelId":1,"operation":99}})"},
        // An empty list goes as null.
        {[&] {
             return m_prison->SetCombinedScreen({"DEV1", 4, 2, {}});
         },
         0,
         R"({"_head":{"cmd":"P_SetCombinedChnl","devId":"DEV1"},"common":{"chId":4},)"
         R"("request":{"compdetail":null,"compmode":2}})"},
        {[&] {
             return m_prison->SetCombinedScreen({"DEV1", 4, 2, {1, 2, 3}});
         },
         0,
         R"({"_head":{"cmd":"P_SetCombinedChnl","devId":"DEV1"},"common":{"chId":4},)"
         R"("request":{"compdetail":[1,2,3],"compmode":2}})"},
        {[&] { return m_prison->GetCombinedScreen("DEV1", 4); }, 0,
         R"({"_head":{"cmd":"P_GetCombinedChnl","devId":"DEV1"},"common":{"chId":4}})"},
        {[&] { return m_prison->GetCombinedScreen("DEV1", 5); }, 0,
         R"({"_head":{"cmd":"P_GetCombinedChnl","devId":"DEV1"},"common":{"chId":5}})"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const int seq = c.call();
        ASSERT_GT(seq, 0) << c.sent;
        EXPECT_EQ(c.result, WaitResult(seq)) << c.sent;
        expected.push_back(c.sent);
    }
    EXPECT_EQ(expected, Sent());
    ASSERT_TRUE(m_seen.texts.WaitCount(2));
    EXPECT_EQ((std::vector<std::string>{"screen 4 9 7 8", "screen 5 1"}), m_seen.texts.All());
}

TEST_F(DmsJson, FishEyeRequestsCarryTheirSequenceAsIdAndGetTheAnswerJson)
{
    std::vector<std::string> methods;
    m_dmsSim.SetHandler(
        CFLGeneralJsonTransportRequest::kOperation, [&](CFLMessage* request) -> CFLMessageResponse* {
            auto* json = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
            if (!json || json->DecodeJson(json->Http().m_body) != 0)
                return CFLMessage::CreateResponseFor(request, 400, "Bad");
            const wbl::Json::Value& v = json->m_jsonValue;
            EXPECT_EQ(static_cast<int64_t>(request->m_nSequence), v["id"].asInt64()) << "id is the sequence";
            methods.push_back(v["method"].asString() + " " + Compact(v["params"]));
            CFLGeneralJsonTransportResponse* reply =
                CFLGeneralJsonTransportResponse::MakeReply(json, 200, "OK");
            if (!reply)
                return CFLMessage::CreateResponseFor(request, 500, "no reply class");
            const std::string text = R"({"id":)" + std::to_string(v["id"].asInt64()) + R"(,"result":"done"})";
            reply->Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
            return reply;
        });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_ptz->FishEyeSetInfo("DEV1", 1, 2, 3)));
    EXPECT_EQ(0, WaitResult(m_ptz->FishEyeControl("DEV1", 1, 4, 5, 6)));
    EXPECT_EQ((std::vector<std::string>{
                  R"(dmsFishEye.SetInfo {"CalibrateMode":3,"Channel":1,"DevID":"DEV1","MountMode":2})",
                  R"(dmsFishEye.Control {"Channel":1,"Command":4,"DevID":"DEV1","Param1":6,"WindowId":5})"}),
              methods);
    ASSERT_TRUE(m_seen.texts.WaitCount(2));
    for (const std::string& t : m_seen.texts.All())
        EXPECT_NE(std::string::npos, t.find(R"("result":"done")")) << t;
}

TEST_F(DmsJson, AFishEyeAnswerIsReadFromItsLargeBodyAndOneThatDoesNotReadFails)
{
    // 9000 bytes of "result" make a body that comes apart from its packet.
    const std::string filler(9000, 'x');
    m_dmsSim.SetBodyHandler(CFLGeneralJsonTransportRequest::kOperation,
                            [&](CFLMessage* request, std::string& body) -> CFLMessageResponse* {
                                auto* json = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
                                if (!json || json->DecodeJson(json->Http().m_body) != 0)
                                    return CFLMessage::CreateResponseFor(request, 400, "Bad");
                                const wbl::Json::Value& v = json->m_jsonValue;
                                const bool bad = v["method"].asString() == "dmsFishEye.Control";
                                body = bad ? "not json"
                                           : R"({"id":)" + std::to_string(v["id"].asInt64()) +
                                                 R"(,"result":")" + filler + R"("})";
                                return CFLGeneralJsonTransportResponse::MakeReply(json, 200, "OK");
                            });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_ptz->FishEyeSetInfo("DEV1", 1, 2, 3)));
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, WaitResult(m_ptz->FishEyeControl("DEV1", 1, 4, 5, 6)));
    ASSERT_TRUE(m_seen.texts.WaitCount(1));
    EXPECT_NE(std::string::npos, m_seen.texts.All().at(0).find(R"("result":")" + filler + "\""));
}

TEST_F(DmsJson, TheBurnersRecordFormatIsSavedOnTheDevice)
{
    std::string sent;
    m_dmsSim.SetHandler(CFLCUSetBurnRecordFormatRequest::kOperation, [&](CFLMessage* request) {
        if (auto* f = dynamic_cast<CFLCUSetBurnRecordFormatRequest*>(request))
            sent = std::string(f->m_szId) + " " + f->m_szFormat;
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_prison->SetBurnRecordFormat("DEV1", "mp4")));
    EXPECT_EQ("DEV1 mp4", sent);
}

TEST_F(DmsJson, ABurnStatusPushIsToldWithEveryField)
{
    LogInAndListDms();
    ASSERT_EQ(0, WaitResult(m_prison->SetBurnRecordFormat("DEV1", "mp4")));  // the session is online
    // "reserved" is told by the code of its first character, 0 when empty.
    for (const char* reserved : {"A9", ""}) {
        auto* push = new CFLCUSetBurnRecordStatusRequest;
        push->AddRef();
        snprintf(push->m_szDeviceId, sizeof push->m_szDeviceId, "DEV1");
        snprintf(push->m_szBurnerName, sizeof push->m_szBurnerName, "dvd-a");
        snprintf(push->m_szStatus, sizeof push->m_szStatus, "burning");
        push->m_nTotalSpace = 4700;
        push->m_nRemainSpace = 1200;
        snprintf(push->m_szReserved, sizeof push->m_szReserved, "%s", reserved);
        EXPECT_EQ(1, m_dmsSim.Push(push));
        push->Release();
    }
    ASSERT_TRUE(m_seen.texts.WaitCount(2));
    EXPECT_EQ((std::vector<std::string>{"burn DEV1 dvd-a burning 4700 1200 65",
                                        "burn DEV1 dvd-a burning 4700 1200 0"}),
              m_seen.texts.All());
}

}  // namespace

// The CMS module's picture requests over the JSON channel and the JSON
// methods the CMS pushes, against the platform simulator.
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/doc/Json.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsJsonMethods : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
        ASSERT_NE(nullptr, m_general);
        Listen(RWSDK_FUNC_MDL_TVWALL);
        Listen(RWSDK_FUNC_MDL_EXTRA_M);
        m_log.SetReader(
            RWSDK_CMD_QUERY_RESP_FTP_PIC, ReaderOf<QueryRespFtpPicMsg>([](QueryRespFtpPicMsg& m, Fields& f) {
                f["count"] = std::to_string(m.m_nCount);
                for (size_t i = 0; i < m.m_pictures.size() && i < 2; ++i)
                    f["pictures"] += m.m_pictures[i].strChannelId + "|" + m.m_pictures[i].strPicPath + ";";
            }));
        m_log.SetReader(RWSDK_CMD_ISSUE_INFO, ReaderOf<IssueInfoMsg>([](IssueInfoMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            if (!m.m_entries.empty())
                                f["first"] = std::string(m.m_entries[0].szStatName) + "|" +
                                             m.m_entries[0].szDeviceId + "|" + m.m_entries[0].szAllowJob;
                        }));
        m_log.SetReader(RWSDK_CMD_NOTIFY_LOCK_TVWALL,
                        ReaderOf<NotifyLockTvwallMsg>([](NotifyLockTvwallMsg& m, Fields& f) {
                            f["lock"] = std::to_string(m.m_nWallId) + "|" + std::to_string(m.m_nLockStatus) +
                                        "|" + std::to_string(m.m_nClientId) + "|" + m.m_szClientName;
                        }));
        m_log.SetReader(RWSDK_CMD_DEV_AUTO_CHECK_INFO,
                        ReaderOf<DevAutoCheckInfoMsg>([](DevAutoCheckInfoMsg& m, Fields& f) {
                            f["check"] = std::string(m.m_szDeviceId) + "|" + m.m_szAnswer;
                        }));
    }
    void PushJson(const wbl::Json::Value& json)
    {
        auto* push = new CFLGeneralJsonTransportRequest;
        push->m_jsonValue = json;
        wbl::Json::StreamWriterBuilder compact;
        compact["indentation"] = "";
        const std::string text = wbl::Json::writeString(compact, json);
        push->Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
        push->Http().m_nContentLength = static_cast<int32_t>(text.size());
        push->m_nSequence = ++m_pushSeq;
        ASSERT_TRUE(Push(push));
    }
    IRWSDKGeneral* m_general = nullptr;
    uint32_t m_pushSeq = 7000;
};

TEST_F(CmsJsonMethods, PicturesAreQueriedAndDeletedOverJson)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().pictures.push_back({"1000001", 7, "2026-01-02 03:04:05", "/pic/a.jpg"});
        State().pictures.push_back({"1000001", 7, "2026-01-02 03:04:06", "/pic/b.jpg"});
        State().pictures.push_back({"1000002", 1, "2026-01-02 03:04:07", "/pic/c.jpg"});
    }
    const char channels[2][64] = {"1000001$1$0$7", "nodollar"};
    int seq = m_general->QueryRequFtpPic(channels, 2, 1767322800, 1767326400);
    ASSERT_GT(seq, 0);
    Delivered d = m_log.WaitSeq(seq);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ(RWSDK_CMD_QUERY_RESP_FTP_PIC, d.typeId);
    EXPECT_EQ("2", d.fields["count"]);
    EXPECT_EQ("1000001$7|/pic/a.jpg;1000001$7|/pic/b.jpg;", d.fields["pictures"]);
    platformsim::Received r = Request(CFLGeneralJsonTransportRequest::kOperation);
    EXPECT_EQ("userCMS.QueryPicRequest", r.fields["method"]);
    EXPECT_EQ("1000001/7;/0;", r.fields["devices"]);
    EXPECT_EQ(std::to_string(seq), r.fields["id"]);

    const char paths[1][256] = {"/pic/a.jpg"};
    seq = m_general->DeleteFtpPic(paths, 1);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_EQ("/pic/a.jpg;", Request(CFLGeneralJsonTransportRequest::kOperation, 2).fields["paths"]);
    std::lock_guard<std::mutex> guard(State().mutex);
    EXPECT_EQ(2u, State().pictures.size());
}

TEST_F(CmsJsonMethods, APictureAnswerKeepsAtMostTheFirst256)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        for (int i = 0; i < 300; ++i)
            State().pictures.push_back({"D1", 2, "2026-01-02 03:04:05", "/p/" + std::to_string(i) + ".jpg"});
    }
    const char channels[1][64] = {"D1$1$0$2"};
    int seq = m_general->QueryRequFtpPic(channels, 1, 1767322800, 1767326400);
    ASSERT_GT(seq, 0);
    Delivered d = m_log.WaitSeq(seq);
    EXPECT_EQ("256", d.fields["count"]);
    EXPECT_EQ("D1$2|/p/0.jpg;D1$2|/p/1.jpg;", d.fields["pictures"]);
}

TEST_F(CmsJsonMethods, PushedMethodsBecomeTheirNotices)
{
    wbl::Json::Value issues(wbl::Json::objectValue);
    issues["method"] = "userCMS.notifyIssueInfo";
    wbl::Json::Value entry(wbl::Json::objectValue);
    entry["StatName"] = "road works";
    entry["DeviceID"] = "D7";
    entry["AllowJob"] = "yes";
    issues["params"].append(entry);
    issues["params"].append(entry);
    PushJson(issues);
    Delivered d = m_log.WaitNotice(RWSDK_CMD_ISSUE_INFO);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ("2", d.fields["count"]);
    EXPECT_EQ("road works|D7|yes", d.fields["first"]);

    issues["params"] = wbl::Json::Value(wbl::Json::arrayValue);
    PushJson(issues);
    EXPECT_EQ("0", m_log.WaitNotice(RWSDK_CMD_ISSUE_INFO, 1).fields["count"]);

    wbl::Json::Value lock(wbl::Json::objectValue);
    lock["method"] = "matrix.NotifyLockTvwall";
    lock["params"]["tvwallid"] = 5;
    lock["params"]["lockstatus"] = 1;
    lock["params"]["clientid"] = 77;
    lock["params"]["clientname"] = "desk 7";
    PushJson(lock);
    d = m_log.WaitNotice(RWSDK_CMD_NOTIFY_LOCK_TVWALL);
    EXPECT_EQ(RWSDK_FUNC_MDL_TVWALL, d.funcMdl);
    EXPECT_EQ("5|1|77|desk 7", d.fields["lock"]);

    wbl::Json::Value check(wbl::Json::objectValue);
    check["method"] = "matrix.SearchAutoCheckResponse";
    check["DevId"] = "DEC3";
    check["params"] = "<Check ok=\"1\"/>";
    PushJson(check);
    d = m_log.WaitNotice(RWSDK_CMD_DEV_AUTO_CHECK_INFO);
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
    EXPECT_EQ("DEC3|<Check ok=\"1\"/>", d.fields["check"]);

    // Any other method stays the general JSON notice.
    wbl::Json::Value other(wbl::Json::objectValue);
    other["method"] = "user.SomethingNew";
    other["params"]["a"] = 1;
    PushJson(other);
    d = m_log.WaitNotice(RWSDK_CMD_GENERAL_JSON_TRANSPORT);
    ASSERT_NE(-1, d.typeId);
}

}  // namespace

namespace {

TEST_F(CmsJsonMethods, ADeviceConfigurationDocumentGoesAsItIsAndItsAnswerComesBack)
{
    Listen(RWSDK_FUNC_MDL_EXTRA_M);
    m_log.SetReader(RWSDK_CMD_DEV_CONFIG_INFO, ReaderOf<DevConfigInfoMsg>([](DevConfigInfoMsg& m, Fields& f) {
                        f["answer"] = m.m_answer["params"]["osd"].asString();
                    }));
    m_sim.SetJsonMethod("device.getConfig",
                        [](platformsim::Connection& connection, CFLMessage* request,
                           platformsim::Received& seen) -> CFLMessageResponse* {
                            auto* ask = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
                            wbl::Json::StreamWriterBuilder compact;
                            compact["indentation"] = "";
                            seen.fields["json"] =
                                ask ? wbl::Json::writeString(compact, ask->m_jsonValue) : "";
                            CFLGeneralJsonTransportResponse* reply =
                                CFLGeneralJsonTransportResponse::MakeReply(ask, 200, "OK");
                            if (!reply)
                                return CFLMessage::CreateResponseFor(request, 200, "OK");
                            reply->m_jsonValue["method"] = "device.getConfig";
                            reply->m_jsonValue["params"]["osd"] = "on";
                            connection.m_strBody = wbl::Json::writeString(compact, reply->m_jsonValue);
                            return reply;
                        });
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_DEV_CONFIG_INFO));
    auto* config = msg->Payload<DevConfigInfoMsg>();
    ASSERT_NE(nullptr, config);
    config->m_request["method"] = "device.getConfig";
    config->m_request["params"]["devId"] = "DEV1";
    const int seq = m_entity->NewSequence();
    config->m_nSequence = seq;
    ASSERT_EQ(0, PostMsg(m_entity->GetModule(RWSDK_MDL_CALLBACK), msg.get(),
                         m_entity->GetModule(RWSDK_MDL_CMS), true));
    Delivered d = m_log.WaitSeq(seq);
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("on", d.fields["answer"]);
    // No id or wrapping is added to the caller's document.
    EXPECT_EQ(R"({"method":"device.getConfig","params":{"devId":"DEV1"}})",
              Request(CFLGeneralJsonTransportRequest::kOperation).fields["json"]);
}

TEST_F(CmsJsonMethods, ABodyThatIsNoJsonFailsItsRequestAndIsNoNotice)
{
    Listen(RWSDK_FUNC_MDL_EXTRA_M);
    m_sim.SetJsonMethod("device.getConfig",
                        [](platformsim::Connection& connection, CFLMessage* request,
                           platformsim::Received&) -> CFLMessageResponse* {
                            connection.m_strBody = "{\"method\": \"device.getConfig\", \"params\": ";
                            return CFLMessage::CreateResponseFor(request, 200, "OK");
                        });
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_DEV_CONFIG_INFO));
    auto* config = msg->Payload<DevConfigInfoMsg>();
    ASSERT_NE(nullptr, config);
    config->m_request["method"] = "device.getConfig";
    const int seq = m_entity->NewSequence();
    config->m_nSequence = seq;
    ASSERT_EQ(0, PostMsg(m_entity->GetModule(RWSDK_MDL_CALLBACK), msg.get(),
                         m_entity->GetModule(RWSDK_MDL_CMS), true));
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, m_log.WaitSeq(seq).result);

    // A push that does not decode is dropped: the next one is the first notice.
    m_log.SetReader(RWSDK_CMD_GENERAL_JSON_TRANSPORT,
                    ReaderOf<GeneralJsonTransportMsg>([](GeneralJsonTransportMsg& m, Fields& f) {
                        f["method"] = m.m_answer["method"].asString();
                    }));
    auto* broken = new CFLGeneralJsonTransportRequest;
    const std::string text = "{\"method\": \"user.Broken\"";
    broken->Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
    broken->Http().m_nContentLength = static_cast<int32_t>(text.size());
    broken->m_nSequence = ++m_pushSeq;
    ASSERT_TRUE(Push(broken));
    wbl::Json::Value good(wbl::Json::objectValue);
    good["method"] = "user.SomethingNew";
    PushJson(good);
    Delivered d = m_log.WaitNotice(RWSDK_CMD_GENERAL_JSON_TRANSPORT);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ("user.SomethingNew", d.fields["method"]);
}

// A document far past the size from which a body travels apart from its head
// reaches the server whole.
TEST_F(CmsJsonMethods, ALargeDeviceConfigurationDocumentArrivesWhole)
{
    Listen(RWSDK_FUNC_MDL_EXTRA_M);
    m_sim.SetJsonMethod("device.setConfig",
                        [](platformsim::Connection&, CFLMessage* request,
                           platformsim::Received& seen) -> CFLMessageResponse* {
                            auto* ask = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
                            seen.fields["osd"] = ask ? ask->m_jsonValue["params"]["osd"].asString() : "";
                            return CFLMessage::CreateResponseFor(request, 200, "OK");
                        });
    const std::string osd(20000, 'o');
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_DEV_CONFIG_INFO));
    auto* config = msg->Payload<DevConfigInfoMsg>();
    ASSERT_NE(nullptr, config);
    config->m_request["method"] = "device.setConfig";
    config->m_request["params"]["osd"] = osd;
    config->m_nSequence = m_entity->NewSequence();
    ASSERT_EQ(0, PostMsg(m_entity->GetModule(RWSDK_MDL_CALLBACK), msg.get(),
                         m_entity->GetModule(RWSDK_MDL_CMS), true));
    platformsim::Received r = Request(CFLGeneralJsonTransportRequest::kOperation);
    EXPECT_TRUE(r.fields["osd"] == osd) << r.fields["osd"].size() << " bytes arrived";
}

}  // namespace

// Server lists, server descriptions, restarts and status reports through the
// server-information facade and the CMS module, against the simulator.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKServerInfo.h"
#include "Src/msg/ServerInfoMsg.h"
#include "cfl/further/CFLGetServerDesc.h"
#include "cfl/further/CFLGetServersStatus.h"
#include "cfl/further/CFLReportServerStatus.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

const char* kDocument =
    "<?xml version=\"1.0\"?><ServersStatus><Platform domainID=\"D0\" version=\"3.2\" status=\"1\">"
    "<Server code=\"12\" type=\"1\" version=\"ss-1\" cpu=\"40\" memUsed=\"60\" diskUsed=\"5\" "
    "diskTotal=\"9\" "
    "status=\"1\" org=\"HQ\" ip=\"10.0.0.5\" port=\"7001\" name=\"store\">"
    "<Record inputNum=\"8\" storageNum=\"7\" outputNum=\"6\"/><Net netIn=\"100\" netOut=\"200\"/>"
    "<Disk diskIn=\"1\" diskOut=\"2\" diskUsed=\"250\" diskTotal=\"1000\"/></Server>"
    "<Server code=\"3\" type=\"16\" status=\"0\" name=\"alarm-a\"><Alarm totalNum=\"5\"/></Server>"
    "<Server code=\"3\" type=\"16\" status=\"1\" name=\"alarm-b\"><Alarm totalNum=\"-7\"/></Server>"
    "<Server code=\"4\" type=\"2\" status=\"1\"><Stream inputNum=\"3\" outputNum=\"4\"/></Server>"
    "<Platform domainID=\"D1\" status=\"2\"/></Platform></ServersStatus>";

// A reply queue that keeps the answered payloads by sequence, for the
// request the facade sends elsewhere.
class Replies : public IRWSDKModule {
public:
    Replies() : IRWSDKModule(1, 64) { Start(); }
    ~Replies() override { Stop(); }
    int GetModuleKind() const override { return RWSDK_MDL_EXTRA; }
    bool Accept(RWSDKCBMessage*) override { return true; }
    Fields Wait(int seq)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait_for(lock, std::chrono::seconds(30), [&] { return m_got.count(seq) > 0; });
        return m_got[seq];
    }

protected:
    void DispatchMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSDKMessage*>(raw);
        auto* list = msg ? msg->Payload<QueryServerListMsg>() : nullptr;
        if (!list)
            return;
        Fields f;
        f["result"] = std::to_string(list->m_nResult);
        f["version"] = list->m_szVersion;
        f["status"] = std::to_string(list->m_nPlatformStatus);
        for (const ServerStatusItem& s : list->m_servers)
            f["servers"] += std::to_string(s.nType) + ":" + s.szCode + ":" + std::to_string(s.nStatus) + ":" +
                            s.szName + ":" + s.szOrg + ":" + s.szIp + ":" + std::to_string(s.nPort) + ";";
        for (const SubPlatformItem& d : list->m_subPlatforms)
            f["domains"] += std::string(d.szDomainId) + ":" + std::to_string(d.nStatus) + ";";
        std::lock_guard<std::mutex> lock(m_mutex);
        m_got[list->m_nSequence] = f;
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, Fields> m_got;
};

class CmsServerStatus : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_info = Facade<IRWSDKServerInfo>(RWSDK_FUNC_MDL_SERVERINFO);
        ASSERT_NE(nullptr, m_info);
        std::lock_guard<std::mutex> guard(State().mutex);
        State().serversStatus = kDocument;
    }
    IRWSDKServerInfo* m_info = nullptr;
};

TEST_F(CmsServerStatus, TheServerListOfADomain)
{
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_QUERY_SERVER_LIST));
    auto* list = msg->Payload<QueryServerListMsg>();
    snprintf(list->m_szDomainId, sizeof list->m_szDomainId, "%s", "D0");
    list->m_nLevel = 2;
    list->m_nSequence = 5150;
    wbl::DRefPtr<Replies> replies(new Replies);
    ASSERT_EQ(0, PostMsg(replies.get(), msg.get(), m_entity->GetModule(RWSDK_MDL_CMS), true));
    Fields got = replies->Wait(5150);
    EXPECT_EQ("0", got["result"]);
    EXPECT_EQ("3.2", got["version"]);
    EXPECT_EQ("1", got["status"]);
    EXPECT_EQ("1:12:1:store:HQ:10.0.0.5:7001;16:3:0:alarm-a:::0;16:3:1:alarm-b:::0;2:4:1::::0;",
              got["servers"]);
    EXPECT_EQ("D1:2;", got["domains"]);
    platformsim::Received r = Request(CFLGetServersStatusRequest::kOperation);
    EXPECT_EQ("2", r.fields["level"]);
    EXPECT_EQ("D0", r.fields["domainID"]);
    EXPECT_EQ(":0", r.fields["host"]);
}

TEST_F(CmsServerStatus, DescriptionsTakeTheMatchingServerOfTheirKind)
{
    m_log.SetReader(RWSDK_CMD_QUERY_SS_INFO, ReaderOf<QuerySSInfoMsg>([](QuerySSInfoMsg& m, Fields& f) {
                        f["desc"] = std::string(m.m_szVersion) + "|" + std::to_string(m.m_nCpu) + "|" +
                                    std::to_string(m.m_nRecordIn) + "|" + std::to_string(m.m_nNetOut) + "|" +
                                    std::to_string(m.m_nDiskRatio);
                    }));
    m_log.SetReader(RWSDK_CMD_QUERY_ADS_INFO, ReaderOf<QueryADSInfoMsg>([](QueryADSInfoMsg& m, Fields& f) {
                        f["desc"] = std::to_string(m.m_nStatus) + "|" + std::to_string(m.m_nAlarmsTotal);
                    }));
    m_log.SetReader(RWSDK_CMD_QUERY_MTS_INFO, ReaderOf<QueryMTSInfoMsg>([](QueryMTSInfoMsg& m, Fields& f) {
                        f["desc"] = std::to_string(m.m_nStreamsIn) + "|" + std::to_string(m.m_nStreamsOut);
                    }));
    const struct {
        const char* what;
        int type;
        const char* code;
        std::string desc;
    } cases[] = {
        {"store: the first server, ratio total/used", RWSDK_SERVER_SS, "12", "ss-1|40|8|200|4"},
        {"store of another code copies nothing", RWSDK_SERVER_SS, "13", "|0|0|0|0"},
        {"alarm server: the last match counts", RWSDK_SERVER_ADS, "3", "1|-7"},
        {"media server beyond the first entry", RWSDK_SERVER_MTS, "4", "3|4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int seq = m_info->QueryServerInfo("D0", c.code, c.type);
        ASSERT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(0, d.result);
        EXPECT_EQ(RWSDK_FUNC_MDL_SERVERINFO, d.funcMdl);
        EXPECT_EQ(c.desc, d.fields["desc"]);
    }
    platformsim::Received r = Request(CFLGetServerDescRequest::kOperation, 4);
    EXPECT_EQ("4", r.fields["serverCode"]);
    EXPECT_EQ("2", r.fields["serverType"]);
    EXPECT_EQ(":0", r.fields["host"]);

    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().serversStatus.clear();
    }
    int seq = m_info->QueryServerInfo("D0", "12", RWSDK_SERVER_SS);
    EXPECT_EQ(RWSDK_RET_SENDDATA_EMPTY, m_log.WaitSeq(seq).result);
    seq = m_info->RestartServer("D0", "12", RWSDK_SERVER_SS);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    std::lock_guard<std::mutex> guard(State().mutex);
    ASSERT_EQ(1u, State().restarts.size());
    EXPECT_EQ("12/1/D0", State().restarts[0]);
}

TEST_F(CmsServerStatus, AStatusReportBecomesANoticeWithTypesCodesAndStates)
{
    m_log.SetReader(RWSDK_CMD_SERVER_STATUS_NOTIFY,
                    ReaderOf<ServerStatusNotifyMsg>([](ServerStatusNotifyMsg& m, Fields& f) {
                        f["report"] = std::string(m.m_szDomainId) + "|" + m.m_szVersion + "|" +
                                      std::to_string(m.m_nPlatformStatus) + "|" +
                                      std::to_string(m.m_nServerCount);
                        for (const ServerStatusItem& s : m.m_servers)
                            f["servers"] += std::to_string(s.nType) + ":" + s.szCode + ":" +
                                            std::to_string(s.nStatus) + ":" + s.szName + ":" + s.szIp + ";";
                    }));
    auto* report = new CFLReportServerStatusRequest;
    report->Http().SetBody(kDocument, static_cast<int32_t>(strlen(kDocument)));
    report->Http().m_nContentLength = static_cast<int32_t>(strlen(kDocument));
    report->m_nSequence = 333;
    ASSERT_TRUE(Push(report));
    Delivered d = m_log.WaitNotice(RWSDK_CMD_SERVER_STATUS_NOTIFY);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ(RWSDK_FUNC_MDL_SERVERINFO, d.funcMdl);
    EXPECT_EQ("D0|3.2|1|4", d.fields["report"]);
    EXPECT_EQ("1:12:1::;16:3:0::;16:3:1::;2:4:1::;", d.fields["servers"]);
}

}  // namespace

// The CMS module's organisation download end to end: the general facade asks,
// the platform simulator answers from its organisation document, and the
// entity's parsers hold the result.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GetDevicesInfoMsg.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "client/data/DGP/DGroupParser.h"
#include "platformsim/PlatformSim.h"

using namespace RWSdk;

namespace {

// An organisation of two departments holding devices DEVnnnn, each with an
// encoder unit of two cameras.
std::string Organisation(int devices)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n"
        "<Department coding=\"001\" name=\"root\">\n"
        "<Department coding=\"001001\" name=\"North\">\n";
    char line[512];
    for (int i = 0; i < devices; ++i) {
        if (i == devices / 2)
            text += "</Department>\n<Department coding=\"001002\" name=\"South\">\n";
        snprintf(line, sizeof line, "<Device id=\"DEV%04d\"/>\n", i);
        text += line;
    }
    text += "</Department>\n</Department>\n<Devices MaxDevID=\"9000\">\n";
    for (int i = 0; i < devices; ++i) {
        snprintf(line, sizeof line,
                 "<Device id=\"DEV%04d\" type=\"65541\" name=\"Encoder %d\" ip=\"10.0.%d.%d\" port=\"37777\" "
                 "status=\"1\">\n<UnitNodes type=\"1\" index=\"0\" channelnum=\"2\">\n"
                 "<Channel id=\"DEV%04d$1$0$0\" name=\"Camera %d-0\" channelType=\"1\"/>\n"
                 "<Channel id=\"DEV%04d$1$0$1\" name=\"Camera %d-1\" channelType=\"1\"/>\n"
                 "</UnitNodes>\n</Device>\n",
                 i, i, i / 256, i % 256, i, i, i, i);
        text += line;
    }
    text += "</Devices>\n</Organization>\n";
    return text;
}

struct Delivered {
    int typeId;
    int kind;
    int sequence;
    int result;
    int loaded;
};

// What the general facade's callback receives.
class Deliveries {
public:
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<Deliveries*>(user);
        auto* group = dynamic_cast<GetGroupMsg*>(payload);
        std::lock_guard<std::mutex> g(self->m_mutex);
        self->m_items.push_back({payload->m_nTypeId, payload->m_nKind, payload->m_nSequence,
                                 payload->m_nResult, group ? group->m_nLoaded : -1});
        self->m_cond.notify_all();
        return 0;
    }
    // The answer (kind 1) of seq; its result is -999 after 60 s.
    Delivered Answer(int seq)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        Delivered found{0, 0, seq, -999, -1};
        m_cond.wait_for(l, std::chrono::seconds(60), [&] {
            for (const Delivered& d : m_items)
                if (d.sequence == seq && d.kind == RWSDK_MSG_KIND_RESPONSE) {
                    found = d;
                    return true;
                }
            return false;
        });
        return found;
    }
    std::vector<Delivered> All()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_items;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Delivered> m_items;
};

// A reply queue for requests posted to the CMS module directly.
class ResultQueue : public IRWSDKModule {
public:
    ResultQueue() : IRWSDKModule(1, 64) { Start(); }
    ~ResultQueue() override { Stop(); }
    int GetModuleKind() const override { return RWSDK_MDL_EXTRA; }
    bool Accept(RWSDKCBMessage*) override { return true; }
    int Wait(int seq)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        m_cond.wait_for(l, std::chrono::seconds(60), [&] { return m_results.count(seq) > 0; });
        return m_results.count(seq) ? m_results[seq] : -999;
    }
    size_t Count(int seq)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_counts[seq];
    }

protected:
    void DispatchMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSDKMessage*>(raw);
        if (!msg || !msg->GetPayload())
            return;
        std::lock_guard<std::mutex> g(m_mutex);
        m_results[msg->GetPayload()->m_nSequence] = msg->GetPayload()->m_nResult;
        ++m_counts[msg->GetPayload()->m_nSequence];
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, int> m_results;
    std::map<int, size_t> m_counts;
};

class CmsOrgTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetDigest(false);
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(Deliveries::OnMsg, &m_log));
        m_cms = m_entity->GetModule(RWSDK_MDL_CMS);
        ASSERT_NE(nullptr, m_cms);
    }
    void TearDown() override
    {
        m_general->DelCallbackInfo(Deliveries::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    void LogIn()
    {
        int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, m_log.Answer(pre).result);
        int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.Answer(seq).result);
    }
    DGP::DGroupParser* Main() { return m_entity->GetGroupParser(2); }
    DGP::DGroupParser* User() { return m_entity->GetGroupParser(1); }
    std::vector<platformsim::Received> RequestsOf(uint32_t operation)
    {
        std::vector<platformsim::Received> out;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == operation)
                out.push_back(r);
        return out;
    }
    int Post(wbl::DRefPtr<RWSDKMessage>& msg, ResultQueue* reply)
    {
        const int seq = m_entity->NewSequence();
        msg->GetPayload()->m_nSequence = seq;
        EXPECT_EQ(0, PostMsg(reply, msg.get(), m_cms, true));
        return seq;
    }

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKModule* m_cms = nullptr;
    Deliveries m_log;
};

struct DownloadCase {
    const char* name;
    int devices;
    int compress;
    int xmlRequest;
    std::vector<int> pages;  // devices per "cuGetDevTree"; empty: one "cuGetDevTreeEx"
};

void PrintTo(const DownloadCase& c, std::ostream* os)
{
    *os << c.name;
}

class CmsOrgDownload : public CmsOrgTree, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(CmsOrgDownload, TheWholeOrganisationArrivesInTheMainParser)
{
    const DownloadCase& c = GetParam();
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(c.devices)));
    m_entity->SetDevInfoCompress(c.compress);
    if (c.xmlRequest)
        ASSERT_EQ(0, m_entity->SetOptions(1, 0, 0, 0));
    LogIn();
    const int seq = m_general->GetGroup("001", 0, -1);
    ASSERT_GT(seq, 0);
    Delivered answer = m_log.Answer(seq);
    ASSERT_EQ(0, answer.result);
    EXPECT_EQ(1, answer.loaded);

    // The notice that the tree came is told before the answer.
    bool noticed = false;
    for (const Delivered& d : m_log.All()) {
        if (d.typeId == RWSDK_CMD_GET_GROUP && d.kind == RWSDK_MSG_KIND_NOTIFY && d.loaded == 1)
            noticed = true;
        if (d.sequence == seq && d.kind == RWSDK_MSG_KIND_RESPONSE)
            break;
    }
    EXPECT_TRUE(noticed);

    auto trees = RequestsOf(CFLCUGetOrgTreeRequest::kOperation);
    ASSERT_EQ(1u, trees.size());
    EXPECT_EQ("001", trees[0].fields["code"]);
    EXPECT_EQ("13", trees[0].fields["type"]);
    EXPECT_EQ("-1", trees[0].fields["subType"]);
    EXPECT_EQ(std::to_string(c.compress), trees[0].fields["compresstype"]);

    auto pages = RequestsOf(CFLCUGetDeviceTreeRequest::kOperation);
    auto whole = RequestsOf(CFLCUGetDeviceTreeExRequest::kOperation);
    if (c.pages.empty()) {
        EXPECT_TRUE(pages.empty());
        ASSERT_EQ(1u, whole.size());
        EXPECT_EQ(std::to_string(c.devices), whole[0].fields["count"]);
        EXPECT_EQ(std::to_string(c.compress), whole[0].fields["compressType"]);
    } else {
        EXPECT_TRUE(whole.empty());
        ASSERT_EQ(c.pages.size(), pages.size());
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(std::to_string(c.pages[i]), pages[i].fields["count"]) << "page " << i;
    }

    EXPECT_EQ(c.devices, Main()->GetDeviceCount());
    for (int i : {0, c.devices - 1}) {
        char id[32];
        snprintf(id, sizeof id, "DEV%04d$1$0$1", i);
        DGP::EncChannelInfo channel;
        EXPECT_EQ(0, Main()->GetChannelInfo(id, channel)) << id;
        snprintf(id, sizeof id, "DEV%04d", i);
        DGP::DeviceInfo device;
        EXPECT_EQ(0, Main()->GetDeviceInfo(id, &device)) << id;
    }
    DGP::DepInfo south;
    EXPECT_EQ(0, Main()->GetDepInfo("001002", south));
    // The user parser keeps the tree alone.
    EXPECT_EQ(c.devices, User()->GetDeviceCount());
    EXPECT_FALSE(User()->IsExist("DEV0000$1$0$0", false));
}

INSTANTIATE_TEST_SUITE_P(Forms, CmsOrgDownload,
                         ::testing::Values(DownloadCase{"SmallPlain", 3, 0, 0, {3}},
                                           DownloadCase{"SmallCompressed", 3, 1, 0, {3}},
                                           // Above 8192 bytes the bodies travel apart from the head.
                                           DownloadCase{"LargePlainPaged", 650, 0, 0, {300, 300, 50}},
                                           DownloadCase{"LargeCompressedPaged", 650, 1, 0, {300, 300, 50}},
                                           DownloadCase{"ExactPagesLeaveNoEmptyOne", 600, 0, 0, {300, 300}},
                                           DownloadCase{"OneXmlRequest", 250, 0, 1, {}},
                                           DownloadCase{"OneXmlRequestCompressed", 650, 1, 1, {}}),
                         [](const ::testing::TestParamInfo<DownloadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CmsOrgTree, AnUnknownDepartmentIsAnEmptyTreeAnsweredAtOnce)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(4)));
    LogIn();
    const int seq = m_general->GetGroup("009", 0, 1);
    Delivered answer = m_log.Answer(seq);
    EXPECT_EQ(0, answer.result);
    EXPECT_EQ(0, answer.loaded);
    EXPECT_TRUE(RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).empty());
    EXPECT_EQ(0, Main()->GetDeviceCount());
}

TEST_F(CmsOrgTree, ABadDocumentFailsWithTheXmlResult)
{
    struct Case {
        const char* name;
        int compress;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"not XML", 0, "<Organization><Department coding=\"001\">"},
        {"not Base64 of zlib data", 1, "QUJDREVGR0g="},
        // Decoded it would exceed the 6 MiB decode buffer.
        {"too large to decode", 1, std::string(0x600000 / 3 * 4 + 8, 'A')},
    };
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_entity->SetDevInfoCompress(c.compress);
        const std::string body = c.body;
        m_sim.SetHandler(
            CFLCUGetOrgTreeRequest::kOperation,
            [body](platformsim::Connection& connection, CFLMessage* request, platformsim::Received&) {
                connection.m_strBody = body;
                return CFLMessage::CreateResponseFor(request, 200, "OK");
            });
        const int seq = m_general->GetGroup("001", 0, -1);
        EXPECT_EQ(RWSDK_RET_SERIALIZE_XML_FAILED, m_log.Answer(seq).result);
    }
}

TEST_F(CmsOrgTree, ADeviceChangeIsAnsweredAfterItsLastPage)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(650)));
    LogIn();
    const int tree = m_general->GetGroup("001", 0, -1);
    ASSERT_EQ(0, m_log.Answer(tree).result);
    const int before = static_cast<int>(RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size());

    // The last page is held back: the change must wait for it.
    m_sim.SetDelayMs(CFLCUGetDeviceTreeRequest::kOperation, 300);
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    msg->Payload<OrgChangeMsg>()->m_nChangeKind = 7;
    const int seq = Post(msg, reply.get());
    ASSERT_EQ(0, reply->Wait(seq));
    EXPECT_EQ(1u, reply->Count(seq));
    EXPECT_EQ(before + 3, static_cast<int>(RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size()));
}

TEST_F(CmsOrgTree, ARootReloadReplacesTheMainParserWhenTheTreeArrives)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(6)));
    LogIn();
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);
    ASSERT_EQ(6, Main()->GetDeviceCount());

    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(2)));
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    msg->Payload<OrgChangeMsg>()->m_nChangeKind = 9;
    const int seq = Post(msg, reply.get());
    ASSERT_EQ(0, reply->Wait(seq));
    EXPECT_EQ(2, Main()->GetDeviceCount());
    EXPECT_FALSE(Main()->IsExist("DEV0005", true));
    EXPECT_TRUE(Main()->IsExist("DEV0001$1$0$1", false));
}

TEST_F(CmsOrgTree, NamedDevicesFillTheDeviceInformationParser)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(320)));
    LogIn();
    struct Case {
        int count;
        size_t pages;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{310, 2}}) {
        SCOPED_TRACE(c.count);
        const size_t before = RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size();
        wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GET_DEVICES_INFO));
        auto* info = msg->Payload<GetDevicesInfoMsg>();
        for (int i = 0; i < c.count; ++i) {
            GetDevicesInfoMsg::DeviceCode code{};
            snprintf(code.szCode, sizeof code.szCode, "DEV%04d", i);
            info->m_codes.push_back(code);
        }
        info->m_nCount = c.count;
        const int seq = Post(msg, reply.get());
        ASSERT_EQ(0, reply->Wait(seq));
        EXPECT_EQ(1u, reply->Count(seq));
        EXPECT_EQ(before + c.pages, RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size());
        DGP::DGroupParser* devices = m_entity->GetGroupParser(4);
        if (c.count > 0) {
            EXPECT_TRUE(devices->IsExist("DEV0000", true));
            EXPECT_EQ(c.count > 300, devices->IsExist("DEV0305", true));
        }
    }
    // Nothing of it reached the main parser.
    EXPECT_EQ(0, Main()->GetDeviceCount());
}

}  // namespace

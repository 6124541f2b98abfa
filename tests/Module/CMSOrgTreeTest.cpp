// The CMS module's organisation download end to end: the general facade asks,
// the platform simulator answers from its organisation document, and the
// entity's parsers hold the result.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "DGP/DGPUtil.h"
#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/CPraserDevStatus.h"
#include "Module/IMediaGatewayAddrs.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/ResultQueue.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GetDevicesInfoMsg.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLCUNotifyInformation.h"
#include "cfl/further/CFLCUQueryInformation.h"
#include "cfl/further/CFLNotify.h"
#include "cfl/further/CFLOption.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

using namespace RWSdk;
using rwsdktest::ResultQueue;

namespace {

// An organisation of two departments holding devices DEVnnnn, each with an
// encoder unit of two cameras.
std::string Organisation(int devices)
{
    // The document has two halves: the department tree names devices by id alone, and the Devices
    // list after it holds their details and cameras. The two loops must run over the same ids, or
    // the tree would name devices that have no details.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n"
        "<Department coding=\"001\" name=\"root\">\n"
        "<Department coding=\"001001\" name=\"North\">\n";
    char line[512];
    for (int i = 0; i < devices; ++i) {
        // Halfway through, North is closed and South opened. With 3 devices DEV0000 lies in North
        // and DEV0001 and DEV0002 in South; with 650 the split falls between DEV0324 and DEV0325.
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

// A plain copy of what a callback brought, so that tests can look at it after the callback has
// returned. A value of -1 in loaded, changeKind, flag or count means that the message was not of
// the type that carries it.
struct Delivered {
    int typeId;
    int kind;
    int sequence;
    int result;
    int loaded;
    int changeKind = -1;
    std::string text = {};
    int flag = -1;
    // Group information: the record count and the bytes of each layout.
    int count = -1;
    std::string recordsA = {};
    std::string recordsB = {};
};

// What the general facade's callback receives.
class Deliveries {
public:
    // The user pointer is the Deliveries object given to AddCallbackInfo. The message types are
    // told apart by dynamic_cast, and the values are copied out before the lock is taken, so the
    // mutex is held just for the append and the wake-up.
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<Deliveries*>(user);
        auto* group = dynamic_cast<GetGroupMsg*>(payload);
        Delivered d{payload->m_nTypeId, payload->m_nKind, payload->m_nSequence, payload->m_nResult,
                    group ? group->m_nLoaded : -1};
        if (auto* change = dynamic_cast<OrgChangeMsg*>(payload)) {
            d.changeKind = change->m_nChangeKind;
            d.text = change->m_szText;
            d.flag = change->m_nParam[0];
        }
        // Group information reuses two general fields: its first value is stored as changeKind and
        // its second as count. The two buffers keep the records of layout A and layout B apart.
        if (auto* info = dynamic_cast<KVATGroupChangedMsg*>(payload)) {
            d.changeKind = info->m_nValue1;
            d.count = info->m_nValue2;
            d.recordsA = info->m_strBuffer[0];
            d.recordsB = info->m_strBuffer[1];
        }
        std::lock_guard<std::mutex> g(self->m_mutex);
        self->m_items.push_back(d);
        self->m_cond.notify_all();
        return 0;
    }
    // The answer (kind 1) of seq; its result is -999 after 60 s.
    Delivered Answer(int seq)
    {
        // The predicate scans the whole list, and wait_for checks it before sleeping, so an answer
        // that came before this call is found at once. On a timeout the preset value is returned,
        // whose -999 fails a comparison with a real result.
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
    // The first answered organisation change of that kind; result -999 after 60 s.
    Delivered Change(int changeKind)
    {
        // Deliveries are not removed once read, so a second call for the same kind returns the
        // same item again. A test that expects several changes has to give them different kinds or
        // count them through All().
        std::unique_lock<std::mutex> l(m_mutex);
        Delivered found{0, 0, 0, -999, -1};
        m_cond.wait_for(l, std::chrono::seconds(60), [&] {
            for (const Delivered& d : m_items)
                if (d.typeId == RWSDK_CMD_ORG_CHANGE && d.changeKind == changeKind) {
                    found = d;
                    return true;
                }
            return false;
        });
        return found;
    }
    // The n-th delivery of a type (0 first); result -999 after 60 s.
    Delivered OfType(int typeId, size_t nth = 0)
    {
        // The counter starts again at 0 on every scan, because the predicate goes through the list
        // from the beginning each time it is woken. It rises for items of the wanted type alone:
        // nth 1 passes over the first match and takes the second.
        std::unique_lock<std::mutex> l(m_mutex);
        Delivered found{0, 0, 0, -999, -1};
        m_cond.wait_for(l, std::chrono::seconds(60), [&] {
            size_t n = 0;
            for (const Delivered& d : m_items)
                if (d.typeId == typeId && n++ == nth) {
                    found = d;
                    return true;
                }
            return false;
        });
        return found;
    }
    // True once pred holds for the deliveries; false after 60 s.
    bool WaitFor(const std::function<bool(const std::vector<Delivered>&)>& pred)
    {
        // The predicate runs with m_mutex held, so it must work on the list it is given. Calling
        // All() or Answer() from inside it would lock the same mutex twice.
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, std::chrono::seconds(60), [&] { return pred(m_items); });
    }
    std::vector<Delivered> All()
    {
        // Returning a copy lets the caller walk the list while callbacks go on adding to the
        // original.
        std::lock_guard<std::mutex> g(m_mutex);
        return m_items;
    }

private:
    // Guards m_items, which the callback writes while the test thread reads.
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Delivered> m_items;
};

// Connects a real entity with the simulator and gives two ways in: calls on m_general, whose
// deliveries land in m_log, and Post, which hands a message straight to the CMS module and
// collects the answer in a ResultQueue.
class CmsOrgTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The simulator is started first because logging in needs its port. The callback is
        // registered before any request is made, so no delivery can be missed.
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
        // The order matters: the callback is taken off first, then the entity goes while the
        // simulator still runs, and the simulator stops last. Its failures are read after that, so
        // that those from the shutdown are reported too.
        m_general->DelCallbackInfo(Deliveries::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    void LogIn()
    {
        // The pre-login is expected to end with the base code plus 424; here that is the normal
        // outcome, and the real login follows it. Both answers are waited for, so a test starts
        // with a finished login.
        int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, m_log.Answer(pre).result);
        int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.Answer(seq).result);
    }
    DGP::DGroupParser* Main() { return m_entity->GetGroupParser(2); }
    DGP::DGroupParser* User() { return m_entity->GetGroupParser(1); }
    // Gives copies of the recorded requests with this operation, in the order of the simulator's
    // own list, so size() serves as a counter and back() as the latest request.
    std::vector<platformsim::Received> RequestsOf(uint32_t operation)
    {
        std::vector<platformsim::Received> out;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == operation)
                out.push_back(r);
        return out;
    }
    // The sequence has to be in the payload before the message is posted, because the answer is
    // matched by it. Taking it from the entity keeps it apart from the numbers of the facade's own
    // requests. The answer goes to the reply queue.
    int Post(wbl::DRefPtr<RWSDKMessage>& msg, ResultQueue* reply)
    {
        const int seq = m_entity->NewSequence();
        msg->GetPayload()->m_nSequence = seq;
        EXPECT_EQ(0, PostMsg(reply, msg.get(), m_cms, true));
        return seq;
    }

    // Members are destroyed in reverse order, so m_log would go before m_entity. TearDown
    // therefore resets the entity itself, while the log that its callbacks write to still exists.
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKModule* m_cms = nullptr;
    Deliveries m_log;
};

// One form of the download. compress is expected back unchanged in the requests, and xmlRequest
// switches from paged device requests to a single one.
struct DownloadCase {
    const char* name;
    int devices;
    int compress;
    int xmlRequest;
    std::vector<int> pages;  // devices per "cuGetDevTree"; empty: one "cuGetDevTreeEx"
};

// GoogleTest finds this function by the type of its argument and uses it when it prints a
// parameter; without it the struct would be shown as raw bytes.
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
    // Set before the login and the download, as it decides which of the two device operations is
    // used. The forms with this switch are those whose page list is empty.
    if (c.xmlRequest) {
        ASSERT_EQ(0, m_entity->SetOptions(1, 0, 0, 0));
    }
    LogIn();
    const int seq = m_general->GetGroup("001", 0, -1);
    ASSERT_GT(seq, 0);
    Delivered answer = m_log.Answer(seq);
    ASSERT_EQ(0, answer.result);
    // loaded is 1 when a tree with content was taken over; the test for an unknown department
    // expects 0 here with the same result of success.
    EXPECT_EQ(1, answer.loaded);

    // The notice that the tree came is told before the answer.
    bool noticed = false;
    // The loop stops at the answer, so a notice that arrived after it would leave noticed false.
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
    // An empty page list means one request that names all devices. Otherwise the devices go out in
    // pages of at most 300: 650 become 300, 300 and 50, and 600 become two full pages with no
    // empty third.
    if (c.pages.empty()) {
        EXPECT_TRUE(pages.empty());
        ASSERT_EQ(1u, whole.size());
        EXPECT_EQ(std::to_string(c.devices), whole[0].fields["count"]);
        EXPECT_EQ(std::to_string(c.compress), whole[0].fields["compressType"]);
    } else {
        EXPECT_TRUE(whole.empty());
        // The sizes are compared fatally first, since the loop below indexes c.pages by the number
        // of requests.
        ASSERT_EQ(c.pages.size(), pages.size());
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(std::to_string(c.pages[i]), pages[i].fields["count"]) << "page " << i;
    }

    EXPECT_EQ(c.devices, Main()->GetDeviceCount());
    // The first and the last device stand for the two ends of the paging: with 650 devices DEV0649
    // comes with the third page. Looking up its second camera shows that the unit nodes were read
    // as well.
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
    // In these tests the flag is false when a channel id is looked up and true for a device id.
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
                             // The case name becomes part of the test name, so it must be unique
                             // and consist of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(CmsOrgTree, AnUnknownDepartmentIsAnEmptyTreeAnsweredAtOnce)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(4)));
    LogIn();
    // The organisation has no "009". That counts as success with nothing loaded, so the answer
    // must come without a page request, as there are no devices to ask for.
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
    // For the last row, 0x600000 / 3 * 4 is 8388608 characters, which decode to exactly 6 MiB. The
    // 8 extra characters bring the result to 6291462 bytes, 6 more than the buffer holds.
    const std::vector<Case> cases = {
        {"not XML", 0, "<Organization><Department coding=\"001\">"},
        {"not Base64 of zlib data", 1, "QUJDREVGR0g="},
        // Compression asked for, a plain document is no answer to it.
        {"plain where compressed was asked", 1, Organisation(3)},
        // Decoded it would exceed the 6 MiB decode buffer.
        {"too large to decode", 1, std::string(0x600000 / 3 * 4 + 8, 'A')},
    };
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_entity->SetDevInfoCompress(c.compress);
        // The handler stays installed after the loop has ended and the table is gone, so it
        // captures its own copy of the body.
        const std::string body = c.body;
        m_sim.SetHandler(
            CFLCUGetOrgTreeRequest::kOperation,
            [body](platformsim::Connection& connection, CFLMessage* request, platformsim::Received&) {
                connection.m_strBody = body;
                return CFLMessage::CreateResponseFor(request, 200, "OK");
            });
        // All rows share one login and one handler slot. The call is answered each time, which
        // also shows that a failed document leaves the session usable for the next download.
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
    // The first download already took pages of its own, so the reload is measured against this
    // number.
    const int before = static_cast<int>(RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size());

    // The last page is held back: the change must wait for it.
    m_sim.SetDelayMs(CFLCUGetDeviceTreeRequest::kOperation, 300);
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    msg->Payload<OrgChangeMsg>()->m_nChangeKind = 7;
    const int seq = Post(msg, reply.get());
    // 650 devices make three pages. An answer sent after the first or second page would be seen
    // here while requests were still missing from the count below, and an answer for each page
    // would raise Count above 1.
    ASSERT_EQ(0, reply->Wait(seq));
    EXPECT_EQ(1u, reply->Count(seq));
    EXPECT_EQ(before + 3, static_cast<int>(RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size()));
}

TEST_F(CmsOrgTree, AChangeWithAnEmptyTreeAmongItsTreesIsAnsweredOnce)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(4)));
    LogIn();
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);

    // The page of "001001" is held until the test lets it go; "009" comes
    // back empty before it is asked for.
    std::mutex mutex;
    // One condition variable serves both directions: the simulator's hook reports reached, and the
    // test replies with release. Both flags are read and written under the mutex.
    std::condition_variable cond;
    bool reached = false;
    bool release = false;
    // While the hook waits, wait_for gives the mutex back, so the test can take it and look
    // around. The limit of 30 seconds keeps a failing test from hanging the simulator.
    m_sim.SetBeforeAnswer(CFLCUGetDeviceTreeRequest::kOperation, [&] {
        std::unique_lock<std::mutex> lock(mutex);
        reached = true;
        cond.notify_all();
        cond.wait_for(lock, std::chrono::seconds(30), [&] { return release; });
    });
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    msg->Payload<OrgChangeMsg>()->m_nChangeKind = 4;
    // Several department codes travel in one text, separated by commas. The empty one stands
    // first, so its result is in before the held page is let go.
    snprintf(msg->Payload<OrgChangeMsg>()->m_szText, 4096, "%s", "009,001001");
    const int seq = Post(msg, reply.get());
    {
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_TRUE(cond.wait_for(lock, std::chrono::seconds(30), [&] { return reached; }));
        // At this moment the answer for "001001" is still held back, so any result in the queue
        // could have come from the empty tree alone.
        EXPECT_EQ(0u, reply->Count(seq));  // the empty tree answered nothing
        release = true;
        cond.notify_all();
    }
    EXPECT_EQ(0, reply->Wait(seq));
    // The hook refers to the mutex, the condition variable and the flags of this function, so it
    // is taken out before they go out of scope.
    m_sim.SetBeforeAnswer(CFLCUGetDeviceTreeRequest::kOperation, nullptr);
    EXPECT_EQ(1u, reply->Count(seq));
}

TEST_F(CmsOrgTree, ARootReloadReplacesTheMainParserWhenTheTreeArrives)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(6)));
    LogIn();
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);
    ASSERT_EQ(6, Main()->GetDeviceCount());

    // The server's document shrinks from 6 devices to 2 after the first download, so what the
    // parser holds afterwards tells whether it was replaced.
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(2)));
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    msg->Payload<OrgChangeMsg>()->m_nChangeKind = 9;
    const int seq = Post(msg, reply.get());
    ASSERT_EQ(0, reply->Wait(seq));
    EXPECT_EQ(2, Main()->GetDeviceCount());
    // DEV0005 exists in the first document alone. If the reload merged the trees instead of
    // replacing them, it would still be here.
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
    // No devices need no request, 2 fit on one page, and 310 are split into 300 and 10. Even the
    // empty request must get its one answer.
    for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{310, 2}}) {
        SCOPED_TRACE(c.count);
        const size_t before = RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size();
        wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GET_DEVICES_INFO));
        auto* info = msg->Payload<GetDevicesInfoMsg>();
        for (int i = 0; i < c.count; ++i) {
            // The braces zero the whole record, so the bytes behind the copied id are defined.
            GetDevicesInfoMsg::DeviceCode code{};
            snprintf(code.szCode, sizeof code.szCode, "DEV%04d", i);
            info->m_codes.push_back(code);
        }
        // The count is a field of its own and has to match the number of codes in the list.
        info->m_nCount = c.count;
        const int seq = Post(msg, reply.get());
        ASSERT_EQ(0, reply->Wait(seq));
        EXPECT_EQ(1u, reply->Count(seq));
        EXPECT_EQ(before + c.pages, RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size());
        DGP::DGroupParser* devices = m_entity->GetGroupParser(4);
        if (c.count > 0) {
            EXPECT_TRUE(devices->IsExist("DEV0000", true));
            // DEV0305 is the 306th device, so it is asked for in the case of 310 alone and comes
            // with the second page. Finding it there shows that both pages were loaded, and its
            // absence after the case of 2 shows that nothing extra was.
            EXPECT_EQ(c.count > 300, devices->IsExist("DEV0305", true));
        }
    }
    // Nothing of it reached the main parser.
    EXPECT_EQ(0, Main()->GetDeviceCount());
}

TEST_F(CmsOrgTree, PushedChangesAskTheModuleForTheirReloads)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(4)));
    LogIn();
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);
    // Pairs a pushed code with the organisation change it has to turn into. For the user level row
    // the text comes from the second message, so the first one holds a word that must not appear.
    struct Case {
        const char* name;
        int code;
        uint64_t param1;
        const char* msg1;
        const char* msg2;
        int kind;
        const char* text;
        uint32_t request;  // the operation the reload sends, 0 for none
        const char* field;
        const char* value;
    };
    // Each row leads to a different change kind, which the loop depends on: Change returns the
    // first delivery of a kind and could not tell two of the same kind apart. Of "DEV0003$001001"
    // just the part before the dollar sign is sent as the device id.
    const Case cases[] = {
        {"devices added", 5, 0, "DEV0003$001001", "", 1, "DEV0003$001001",
         CFLCUGetDeviceTreeRequest::kOperation, "devid", "DEV0003"},
        {"department added", 8, 0, "001002", "", 4, "001002", CFLCUGetOrgTreeRequest::kOperation, "code",
         "001002"},
        {"user level", 3, 4, "ignored", "5", 15, "5", 0, nullptr, nullptr},
        {"devices changed, read as code 7", 234, 0, "DEV0000$001001", "", 3, "DEV0000$001001", 0, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = c.request ? RequestsOf(c.request).size() : 0;
        auto* push = new CFLCUMessageRequest;
        // The test takes a reference of its own, so the object stays alive through the push, and
        // gives it back with Release afterwards.
        push->AddRef();
        push->m_nCode = static_cast<int16_t>(c.code);
        push->m_nParam1 = c.param1;
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", c.msg1);
        snprintf(push->m_szMsg2, sizeof push->m_szMsg2, "%s", c.msg2);
        push->m_nSequence = 77;
        EXPECT_EQ(1, m_sim.Push(push));
        push->Release();
        Delivered change = m_log.Change(c.kind);
        EXPECT_EQ(0, change.result);
        EXPECT_EQ(c.text, change.text);
        // The change is delivered with its result, so the reload's request has already been
        // recorded when this runs and needs no further wait. Rows with operation 0 check the
        // notice alone.
        if (c.request) {
            auto sent = RequestsOf(c.request);
            ASSERT_EQ(before + 1, sent.size());
            EXPECT_EQ(c.value, sent.back().fields[c.field]);
        }
    }
}

TEST_F(CmsOrgTree, AnAddedDepartmentWhoseTreeComesBackEmptyLeavesItsParent)
{
    // 001003 is known to the server by its code only.
    ASSERT_TRUE(m_sim.SetOrganisation(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n"
        "<Department coding=\"001\" name=\"root\">\n"
        "<Department coding=\"001001\" name=\"North\"><Device id=\"DEV0000\"/></Department>\n"
        "<Department coding=\"001003\"><Device id=\"DEV0001\"/></Department>\n"
        "</Department>\n<Devices MaxDevID=\"10\">\n"
        "<Device id=\"DEV0000\" type=\"65541\" name=\"Encoder 0\" ip=\"10.0.0.1\" port=\"37777\" "
        "status=\"1\"/>\n"
        "<Device id=\"DEV0001\" type=\"65541\" name=\"Encoder 1\" ip=\"10.0.0.2\" port=\"37777\" "
        "status=\"1\"/>\n"
        "</Devices>\n</Organization>\n"));
    LogIn();
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);
    // The root starts with the departments 001001 and 001003. This number is the base for the
    // final check, where one of them must be gone.
    ASSERT_EQ(2, Main()->GetDepMemberCount("001", 0));
    struct Case {
        const char* code;
        bool kept;
    };
    // Both departments are reported as added although the parser knows them already. The one whose
    // tree comes back with content keeps its place, and the one with the empty tree is taken from
    // its parent.
    for (const Case& c : {Case{"001001", true}, Case{"001003", false}}) {
        SCOPED_TRACE(c.code);
        wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
        msg->Payload<OrgChangeMsg>()->m_nChangeKind = 4;
        snprintf(msg->Payload<OrgChangeMsg>()->m_szText, 4096, "%s", c.code);
        const int seq = Post(msg, reply.get());
        ASSERT_EQ(0, reply->Wait(seq));
        EXPECT_EQ(c.code, RequestsOf(CFLCUGetOrgTreeRequest::kOperation).back().fields["code"]);
        std::string parent;
        // GetParentDepCode returns 0 when it finds a parent, so the comparison turns membership
        // into the row's kept flag.
        EXPECT_EQ(c.kept, Main()->GetParentDepCode(c.code, parent) == 0);
    }
    EXPECT_EQ(1, Main()->GetDepMemberCount("001", 0));
}

// A pushed organisation document as the CMS frames it.
CFLMessage* OrgDocumentPush(const std::string& xml)
{
    // Returns a message that carries one reference for the caller, who has to call Release after
    // pushing it. The content length is set beside the body and must agree with it; an empty
    // document gives a length of 0.
    auto* push = new CFLNotifyRequest;
    push->AddRef();
    push->Http().SetBody(xml.data(), static_cast<int32_t>(xml.size()));
    push->Http().m_nContentLength = static_cast<int32_t>(xml.size());
    push->m_nSequence = 91;
    return push;
}

TEST_F(CmsOrgTree, IgnoredOrganisationPushesPostNothingWhilePushedDocumentsStillLoad)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(4)));
    LogIn();
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);
    // Neither the ignored pushes nor the document may cause a device page to be fetched, so this
    // number must be unchanged at the end.
    const size_t trees = RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size();
    auto* cms = dynamic_cast<CMSClientMdl*>(m_cms);
    ASSERT_NE(nullptr, cms);
    cms->SetIgnoreOrgPushes(1);
    // Code 9 gets a department code as its text, the other three a device with its department.
    // Without the switch, codes 5, 8 and 234 are turned into organisation changes, as the test of
    // pushed changes shows.
    for (int code : {5, 8, 9, 234}) {
        auto* push = new CFLCUMessageRequest;
        push->AddRef();
        push->m_nCode = static_cast<int16_t>(code);
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", code == 9 ? "004001" : "DEV0003$001001");
        push->m_nSequence = 78;
        EXPECT_EQ(1, m_sim.Push(push));
        push->Release();
    }
    // Pushes are handled in turn: once the document's notice is here, the
    // ignored changes had their chance.
    CFLMessage* document = OrgDocumentPush(Organisation(6));
    EXPECT_EQ(1, m_sim.Push(document));
    document->Release();
    Delivered loaded = m_log.Change(7);
    // A document load is told as a notice and not as an answer, since no request preceded it. The
    // 6 devices below replace the 4 of the download, so the document itself was read.
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, loaded.kind);
    EXPECT_EQ(1, loaded.flag);
    EXPECT_EQ(6, Main()->GetDeviceCount());
    // Walks through everything delivered so far: an organisation change of a kind other than 7
    // would come from a push that was not ignored.
    for (const Delivered& d : m_log.All()) {
        EXPECT_NE(RWSDK_CMD_NOTIFY_ORG_TREE, d.typeId);
        if (d.typeId == RWSDK_CMD_ORG_CHANGE) {
            EXPECT_EQ(7, d.changeKind);
        }
    }
    EXPECT_EQ(trees, RequestsOf(CFLCUGetDeviceTreeRequest::kOperation).size());
}

TEST_F(CmsOrgTree, APushedDocumentThatDoesNotLoadIsDropped)
{
    LogIn();
    // One document is cut off in the middle of a tag and the other has no bytes at all. Both go
    // out before the good one, so any notice they caused would be in the log by the time the good
    // one's is.
    for (const char* xml : {"<Organization><Department", ""}) {
        CFLMessage* push = OrgDocumentPush(xml);
        EXPECT_EQ(1, m_sim.Push(push));
        push->Release();
    }
    CFLMessage* good = OrgDocumentPush(Organisation(2));
    EXPECT_EQ(1, m_sim.Push(good));
    good->Release();
    // After a timeout changeKind would still be -1, so this line checks that the notice came at
    // all before anything is counted.
    ASSERT_EQ(7, m_log.Change(7).changeKind);
    size_t notices = 0;
    for (const Delivered& d : m_log.All())
        notices += d.typeId == RWSDK_CMD_ORG_CHANGE ? 1 : 0;
    EXPECT_EQ(1u, notices);
    EXPECT_EQ(2, Main()->GetDeviceCount());
}

TEST_F(CmsOrgTree, PushedGroupInformationCarriesItsRecordsByType)
{
    LogIn();
    // Records whose first text names them; layout A's integers run 1840 to
    // 1879, layout B's texts 2, 3 and 5 are filled to their ends.
    auto layoutA = [](const char* name) {
        std::string r(1880, '\0');
        memcpy(&r[0], name, strlen(name));
        for (size_t at = 1840; at < 1880; at += 4)
            r[at] = static_cast<char>(at / 4 % 100 + 1);
        return r;
    };
    // Four texts get 100 characters without an end mark. This shows which of them the client cuts
    // and which it leaves as sent.
    auto layoutB = [](const char* name) {
        std::string r(1344, '\0');
        memcpy(&r[0], name, strlen(name));
        for (size_t at : {32, 288, 544, 672})
            std::fill(r.begin() + static_cast<long>(at), r.begin() + static_cast<long>(at) + 100, 'x');
        return r;
    };
    // kind and records are what the notice has to report; bytesA and bytesB say which of its two
    // buffers is filled. A type of neither layout is still told, but with no records.
    struct Case {
        const char* name;
        int16_t type;
        uint32_t count;
        std::string data;
        int kind;
        int records;  // -1: nothing is posted
        size_t bytesA, bytesB;
    };
    // A case that posts nothing is shown by the next one's notice coming
    // next, as pushes are handled in turn.
    const Case cases[] = {
        {"two records of layout A", 156, 2, layoutA("a1") + layoutA("a2"), 1, 2, 3760, 0},
        {"no records counted", 156, 0, layoutA("a6"), 0, -1, 0, 0},
        {"no data", 156, 1, "", 0, -1, 0, 0},
        {"kind 2 of layout A", 157, 1, layoutA("a3"), 2, 1, 1880, 0},
        {"layout B", 159, 1, layoutB("b1"), 4, 1, 0, 1344},
        {"kind 5 of layout B", 160, 1, layoutB("b2"), 5, 1, 0, 1344},
        {"more counted than sent", 156, 5, layoutA("a4"), 1, 1, 1880, 0},
        {"another type", 200, 1, layoutA("a5"), 0, 0, 0, 0},
    };
    // Index of the next expected notice. It rises for rows that post something, so an unwanted
    // notice from a silent row would be taken for the next row's and fail its comparison.
    size_t posted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* push = new CFLCUNotifyInformationRequest;
        push->AddRef();
        push->m_nType = c.type;
        push->m_nCount = c.count;
        // The data length and the record count are set independently. That allows the row with 5
        // records counted and 1880 bytes sent, where the one record that is really there must be
        // reported.
        push->SetData(static_cast<uint32_t>(c.data.size()), c.data.empty() ? nullptr : c.data.data());
        // The body is built from the fields first and then copied into the HTTP part, because the
        // length is known only after building.
        ASSERT_EQ(0, push->BuildBody());
        push->Http().SetBody(push->GetBody(), push->GetBodyLength());
        push->Http().m_nContentLength = push->GetBodyLength();
        push->m_nSequence = 92;
        EXPECT_EQ(1, m_sim.Push(push));
        push->Release();
        if (c.records < 0)
            continue;
        Delivered d = m_log.OfType(RWSDK_CMD_KVAT_GROUP_CHANGED, posted++);
        ASSERT_EQ(RWSDK_MSG_KIND_NOTIFY, d.kind);
        EXPECT_EQ(c.kind, d.changeKind);
        EXPECT_EQ(c.records, d.count);
        // The sizes are checked fatally because substr throws when it starts behind the end of a
        // string.
        ASSERT_EQ(c.bytesA, d.recordsA.size());
        ASSERT_EQ(c.bytesB, d.recordsB.size());
        if (c.bytesA > 0) {
            // Of the 1880 bytes, those up to 1860 and from 1864 to 1876 arrive unchanged, while
            // the integers at 1860 and 1876 are zeroed. With two records this looks at the first
            // one.
            EXPECT_EQ(c.data.substr(0, 1840 + 20), d.recordsA.substr(0, 1860))
                << "texts and the first integers";
            EXPECT_EQ(std::string(4, '\0'), d.recordsA.substr(1860, 4));
            EXPECT_EQ(c.data.substr(1864, 12), d.recordsA.substr(1864, 12));
            EXPECT_EQ(std::string(4, '\0'), d.recordsA.substr(1876, 4));
        }
        if (c.bytesB > 0) {
            // These texts are 256 bytes wide here and are cut to 63 characters, with the remaining
            // 193 bytes zero. The one at 544 keeps all its 100 characters.
            for (size_t at : {32, 288, 672})
                EXPECT_EQ(std::string(63, 'x') + std::string(193, '\0'), d.recordsB.substr(at, 256)) << at;
            EXPECT_EQ(std::string(100, 'x'), d.recordsB.substr(544, 100)) << "the fourth text is kept";
        }
    }
    EXPECT_EQ(posted, [&] {
        size_t n = 0;
        for (const Delivered& d : m_log.All())
            n += d.typeId == RWSDK_CMD_KVAT_GROUP_CHANGED ? 1 : 0;
        return n;
    }());
}

TEST_F(CmsOrgTree, ALostConnectionEmptiesTheOrganisationParsers)
{
    ASSERT_TRUE(m_sim.SetOrganisation(Organisation(4)));
    LogIn();
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);
    ASSERT_EQ(4, Main()->GetDeviceCount());
    ASSERT_EQ(4, User()->GetDeviceCount());
    m_sim.DropConnections();
    // Waiting for the close notice fixes the order: when it has been told, the parsers must
    // already be empty. On a timeout typeId would be 0 and fail here.
    ASSERT_EQ(RWSDK_CMD_CMS_CLOSE, m_log.OfType(RWSDK_CMD_CMS_CLOSE).typeId);
    EXPECT_EQ(0, Main()->GetDeviceCount());
    EXPECT_EQ(0, User()->GetDeviceCount());
    EXPECT_EQ(0, m_entity->GetGroupParser(4)->GetDeviceCount());
}

TEST_F(CmsOrgTree, EveryOrganisationLoadAsksTheListedPcsForItsCheckpoints)
{
    // The PCS stands in the server list that the client gets with its login, so it has to be
    // listening, with its address known, before that.
    platformsim::ServerRoleSim pcs(CFLCULoginRequest::kOperation, 6001);
    ASSERT_EQ(0, pcs.Start());
    // Every batch is answered with a state, so the PCS tells a refresh for it.
    pcs.SetHandler(CFLCUBatchGetStatusRequest::kOperation, [](CFLMessage* request) {
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* answer = dynamic_cast<CFLCUBatchGetStatusResponse*>(made);
        std::vector<DevStatusRecord> reply(1);
        snprintf(reply[0].szId, sizeof reply[0].szId, "%s", "DEV0000");
        reply[0].nStatus = 1;
        // BuildDevStatus writes into this buffer and reports the used size in length, which is
        // then passed on as the size of the data. If building fails, the response goes out without
        // a status.
        std::vector<char> text(4096);
        int length = 0;
        if (answer && CPraserDevStatus().BuildDevStatus(length, reply, text.data(),
                                                        static_cast<int>(text.size())) == 0) {
            answer->SetData(static_cast<uint32_t>(length), text.data());
            if (answer->BuildBody() == 0)
                answer->Http().SetBody(answer->GetBody(), answer->GetBodyLen());
        }
        return made;
    });
    m_sim.SetServers(12, {{"pcs-1", pcs.Address()}});
    std::string org = Organisation(2);
    // Turns the ordinary encoders into devices of type 501 and their cameras into channel type 2
    // by replacing text. The search goes on at the place just replaced, which no longer matches,
    // so it moves on to the next occurrence and ends.
    for (auto [from, to] : {std::pair<std::string, std::string>{
                                "type=\"65541\"", "type=\"" + std::to_string(DGP::DevTypeToCode(501)) + "\""},
                            {"channelType=\"1\"", "channelType=\"2\""}})
        for (size_t at = org.find(from); at != std::string::npos; at = org.find(from, at))
            org.replace(at, from.size(), to);
    ASSERT_TRUE(m_sim.SetOrganisation(org));
    LogIn();
    // The download must not start before the PCS login has reached it, or there might be no server
    // to ask yet.
    ASSERT_TRUE(pcs.WaitForCount(CFLCULoginRequest::kOperation, 1));
    const uint32_t batch = CFLCUBatchGetStatusRequest::kOperation;
    ASSERT_EQ(0, m_log.Answer(m_general->GetGroup("001", 0, -1)).result);
    DGP::DeviceInfo checkpoint;
    ASSERT_EQ(0, Main()->GetDeviceInfo("DEV0000", &checkpoint));
    ASSERT_EQ(501, checkpoint.m_nDevType);
    ASSERT_TRUE(pcs.WaitForCount(batch, 1));
    // A device change loads the trees again, and the PCS is asked again.
    const int before = pcs.CountOf(batch);
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    msg->Payload<OrgChangeMsg>()->m_nChangeKind = 7;
    ASSERT_EQ(0, reply->Wait(Post(msg, reply.get())));
    EXPECT_TRUE(pcs.WaitForCount(batch, before + 1));
    std::vector<std::string> asked;
    // The recorded requests hold raw bodies, so the batches are parsed again to get at the ids
    // they ask for. The text is built with its length, as it need not end in a null byte, and a
    // null pointer is replaced by an empty text.
    for (const auto& seen : pcs.Requests()) {
        CFLCUBatchGetStatusRequest body;
        if (seen.operation == batch &&
            body.ParseBody(static_cast<int32_t>(seen.body.size()), seen.body.c_str()) >= 0)
            asked.push_back(std::string(body.GetData() ? body.GetData() : "", body.GetCount()));
    }
    ASSERT_FALSE(asked.empty());
    // The second camera of the last device has to be in the latest batch, so the reload asks for
    // the whole organisation and not just for its beginning.
    EXPECT_NE(std::string::npos, asked.back().find("DEV0001$1$0$1")) << asked.back();
    // Nothing is left waiting on the PCS when the test ends.
    const size_t asks = static_cast<size_t>(pcs.CountOf(batch));
    EXPECT_TRUE(m_log.WaitFor([asks](const std::vector<Delivered>& all) {
        size_t refreshed = 0;
        for (const Delivered& d : all)
            refreshed += d.typeId == RWSDK_CMD_ORG_CHANGE && d.changeKind == 13 ? 1 : 0;
        return refreshed >= asks;
    }));
    for (const std::string& failure : pcs.Failures())
        ADD_FAILURE() << "PCS simulator: " << failure;
}

TEST_F(CmsOrgTree, FileInformationAndFirstRecordAnswersReachTheirRequests)
{
    // The handlers copy what was asked into seen.fields, where the checks below find it through
    // RequestsOf. A request of an unexpected class leaves "?" there and fails the comparison
    // instead of crashing on a null pointer.
    m_sim.SetHandler(CFLCUGetFileRequest::kOperation, [](platformsim::Connection& connection,
                                                         CFLMessage* request, platformsim::Received& seen) {
        auto* ask = dynamic_cast<CFLCUGetFileRequest*>(request);
        seen.fields["type"] = ask ? std::to_string(ask->m_nType) : "?";
        connection.m_strBody = "<UserOrg code=\"001002\"/>";
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_sim.SetHandler(
        CFLCUQueryInformationRequest::kOperation,
        [](platformsim::Connection& connection, CFLMessage* request, platformsim::Received& seen) {
            auto* ask = dynamic_cast<CFLCUQueryInformationRequest*>(request);
            seen.fields["orgCode"] = ask ? ask->m_szOrgCode : "?";
            // Two records of 1880 bytes and a remainder that is no record.
            connection.m_strBody = std::string(1880, 'a') + std::string(1880, 'b') + "cc";
            return CFLMessage::CreateResponseFor(request, 200, "OK");
        });
    m_sim.SetHandler(CFLOptionRequest::kOperation,
                     [](platformsim::Connection&, CFLMessage* request, platformsim::Received& seen) {
                         auto* ask = dynamic_cast<CFLOptionRequest*>(request);
                         seen.fields["option"] = ask ? ask->GetOptionName() : "?";
                         seen.fields["ChnnalID"] = ask ? ask->GetParam("ChnnalID") : "?";
                         CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
                         // The response is created by the request's kind, so it is cast before the
                         // option's name and parameter are filled in.
                         if (auto* option = dynamic_cast<CFLOptionResponse*>(answer)) {
                             option->SetOptionName("ChnlFirstRecord");
                             option->SetParam("BeginTime", "-5");
                         }
                         return answer;
                     });
    LogIn();
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);

    wbl::DRefPtr<RWSDKMessage> file(new RWSDKMessage(RWSDK_CMD_USER_ORG_INFO));
    const int fileSeq = Post(file, reply.get());
    ASSERT_EQ(0, reply->Wait(fileSeq));
    // The module writes its answer into the message that was posted. The test holds a reference to
    // it and may read it once Wait has returned.
    EXPECT_EQ("<UserOrg code=\"001002\"/>", file->Payload<UserOrgInfoMsg>()->m_strData);
    // The text has 24 characters; the length counts one more.
    EXPECT_EQ(25, file->Payload<UserOrgInfoMsg>()->m_nLength);
    EXPECT_EQ("101", RequestsOf(CFLCUGetFileRequest::kOperation).back().fields["type"]);

    wbl::DRefPtr<RWSDKMessage> info(new RWSDKMessage(RWSDK_CMD_GET_GROUP_BY_TYPE));
    info->Payload<GetGroupByTypeMsg>()->m_nType = 2;
    snprintf(info->Payload<GetGroupByTypeMsg>()->m_szOrgCode, 256, "001001");
    const int infoSeq = Post(info, reply.get());
    ASSERT_EQ(0, reply->Wait(infoSeq));
    // 3762 bytes hold two whole records of 1880; the 2 bytes left over must not be counted as a
    // third.
    ASSERT_EQ(2, info->Payload<GetGroupByTypeMsg>()->m_nCount);
    // As in the push, the integers at 1860 and 1876 are not handed on.
    std::string second(1880, 'b');
    // Four bytes are replaced by four zero bytes, so the record keeps its length of 1880. The
    // second record is compared to show that the zeroing is done for records after the first as
    // well.
    second.replace(1860, 4, 4, '\0');
    second.replace(1876, 4, 4, '\0');
    EXPECT_EQ(second, info->Payload<GetGroupByTypeMsg>()->m_records[1]);
    EXPECT_EQ("001001", RequestsOf(CFLCUQueryInformationRequest::kOperation).back().fields["orgCode"]);

    wbl::DRefPtr<RWSDKMessage> first(new RWSDKMessage(RWSDK_CMD_FIRST_RECORD));
    snprintf(first->Payload<FirstRecordMsg>()->m_szChannelId, 64, "DEV0001$1$0$1");
    const int firstSeq = Post(first, reply.get());
    ASSERT_EQ(0, reply->Wait(firstSeq));
    // The time arrives as the text "-5" and has to keep its sign as a number.
    EXPECT_EQ(-5, first->Payload<FirstRecordMsg>()->m_nFirstTime);
    auto option = RequestsOf(CFLOptionRequest::kOperation).back();
    EXPECT_EQ("ChnlFirstRecord", option.fields["option"]);
    EXPECT_EQ("DEV0001$1$0$1", option.fields["ChnnalID"]);
}

TEST_F(CmsOrgTree, AnEmptyFileAnswersTheRequestWithAFailure)
{
    // The response has status 200 but no body, so success at the HTTP level must still end as a
    // failed request.
    m_sim.SetHandler(CFLCUGetFileRequest::kOperation,
                     [](platformsim::Connection&, CFLMessage* request, platformsim::Received&) {
                         return CFLMessage::CreateResponseFor(request, 200, "OK");
                     });
    LogIn();
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    wbl::DRefPtr<RWSDKMessage> file(new RWSDKMessage(RWSDK_CMD_USER_ORG_INFO));
    const int seq = Post(file, reply.get());
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, reply->Wait(seq));
}

TEST_F(CmsOrgTree, TheGatewayAddressesComeFromTheLogInAndTheServerList)
{
    IMediaGatewayAddrs* addrs = dynamic_cast<IMediaGatewayAddrs*>(m_cms);
    ASSERT_NE(nullptr, addrs);
    EXPECT_EQ("", addrs->GetGatewayHost());
    // The first server lists two addresses in one text, separated by a bar, and the second lists
    // one, so there are three addresses in all.
    m_sim.SetServers(103, {{"MGW-1", "127.0.0.1:9554|10.1.1.1:9555"}, {"MGW-2", "127.0.0.2:9556"}});
    LogIn();
    EXPECT_EQ("127.0.0.1", addrs->GetCmsServerHost());
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUGetServerListRequest::kOperation, 6));
    // Every listed address becomes the gateway in turn: the last one stays.
    for (int i = 0; i < 3000 && addrs->GetGatewayPort() != 9556; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ("127.0.0.2", addrs->GetGatewayHost());
    EXPECT_EQ(9556, addrs->GetGatewayPort());
}

TEST(PlatformSimOrganisation, RefusesDocumentsAndCameraListsItCannotServe)
{
    platformsim::PlatformSim sim;
    struct Case {
        const char* name;
        std::string xml;
        bool ok;
    };
    // The refused documents are those that cannot be parsed, have another root element, use a
    // device id twice, or put a channel under a device whose id it does not begin with. An
    // organisation without a Devices part is accepted.
    const std::vector<Case> documents = {
        {"not XML", "<Organization><Department", false},
        {"no Organization", "<Org/>", false},
        {"a device twice",
         "<Organization><Devices><Device id=\"A\"/><Device id=\"A\"/></Devices></Organization>", false},
        {"a channel of another device",
         "<Organization><Devices><Device id=\"A\"><UnitNodes type=\"1\"><Channel id=\"B$1$0$0\"/></UnitNodes>"
         "</Device></Devices></Organization>",
         false},
        {"departments only", "<Organization><Department coding=\"001\"/></Organization>", true},
    };
    for (const Case& c : documents)
        EXPECT_EQ(c.ok, sim.SetOrganisation(c.xml)) << c.name;

    const std::string dir = ::testing::TempDir();
    struct CameraCase {
        const char* name;
        const char* text;
        bool ok;
    };
    // A line holds a port, then optionally a size, a kind and channel ids. The rows show that an
    // analysis camera needs at least one channel, that a fish-eye camera may not have two, and
    // that blank and comment lines are passed over.
    const CameraCase lists[] = {
        {"ports with sizes and comments", "# cameras\n18554 640 360\n\n18555\n", true},
        {"a port out of range", "70000\n", false},
        {"not a number", "abc 1 2\n", false},
        {"an analysis camera for two channels", "18560 640 360 ivs A$1$0$0 A$1$0$1\n", true},
        {"an analysis camera naming no channel", "18560 640 360 people\n", false},
        {"a fish-eye camera naming two", "18558 1600 1200 fisheye A$1$0$0 A$1$0$1\n", false},
        {"a kind there is none of", "18560 640 360 thermal A$1$0$0\n", false},
    };
    for (const CameraCase& c : lists) {
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the row number and with it a file name of its own. cameras-0.txt, the valid list of
        // plain ports, is loaded again below.
        const std::string path = dir + "cameras-" + std::to_string(&c - lists) + ".txt";
        FILE* f = fopen(path.c_str(), "w");
        ASSERT_NE(nullptr, f);
        fputs(c.text, f);
        // The file is closed before it is loaded, since the text may still sit in the stream's
        // buffer until then.
        fclose(f);
        EXPECT_EQ(c.ok, sim.LoadCameras(path)) << c.name;
    }
    EXPECT_FALSE(sim.LoadCameras(dir + "no-such-cameras.txt"));
    // A list loaded again replaces the cameras of the last one taken (the analysis camera's).
    ASSERT_TRUE(sim.LoadCameras(dir + "cameras-0.txt"));

    ASSERT_TRUE(sim.SetOrganisation(
        "<Organization><Devices><Device id=\"A\"><UnitNodes type=\"1\"><Channel id=\"A$1$0$0\"/>"
        "<Channel id=\"A$1$0$1\"/><Channel id=\"A$1$0$2\"/></UnitNodes></Device></Devices></Organization>"));
    // There are two ports for three channels, so the third channel gets port 7001 again. Channel
    // A$1$0$2 of the document is asked for as "A$2".
    sim.SetCameraPorts({7001, 7002});
    sim.SetMediaUrl("rtsp://127.0.0.1:8554/live");
    EXPECT_EQ("rtsp://127.0.0.1:7001/test", sim.MediaUrlFor("A$0"));
    EXPECT_EQ("rtsp://127.0.0.1:7002/test", sim.MediaUrlFor("A$1"));
    EXPECT_EQ("rtsp://127.0.0.1:7001/test", sim.MediaUrlFor("A$2")) << "the cameras are taken in turn";
    EXPECT_EQ("rtsp://127.0.0.1:8554/live", sim.MediaUrlFor("Z$0")) << "other channels keep the media URL";
}

}  // namespace

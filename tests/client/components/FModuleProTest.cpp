#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/PecMsg.h"
#include "TaskFixture.h"
#include "client/components/FModulePro.h"
#include "client/data/DeviceInfo/CDeviceInfoImp.h"

using namespace GXM;
using namespace RWSdk;
using namespace rwsdktest;

namespace {

// Department codes grow by three digits a level: 001 holds 001001 and 001002, and 001001 holds
// 001001001.
const char kProOrg[] = R"(<Organization><Department coding="001" name="root"><Department coding="001001">
<Department coding="001001001"/></Department><Department coding="001002"/></Department><Devices/></Organization>)";

// Turns each callback into one line that starts with the listener's name, so a test can tell an
// answer to one sender from an answer to everyone.
class Module : public FModuleListener {
public:
    Module(const std::string& name, tasktest::Grid& lines) : m_name(name), m_lines(lines) {}
    int OnModuleResult(const FModuleResult* r) override
    {
        std::string extra;
        // Which fields are read depends on the kind: door (0) and alarm-host (1) answers name a
        // channel, alarm-host answers add the command, and card answers (3) give the queried id,
        // the holder and the picture.
        if (r->kind == 0 || r->kind == 1)
            extra = std::string(" ") + r->channelId;
        if (r->kind == 1)
            extra += " " + std::to_string(r->command);
        if (r->kind == 3)
            extra = std::string(" ") + r->queriedId + " " + r->holderName + " " + r->picUrl;
        return m_lines.Add(m_name + " kind " + std::to_string(r->kind) + " result " +
                           std::to_string(r->result) + extra);
    }
    int OnCameraLinkChanged(const char* text) override
    {
        return m_lines.Add(m_name + " link '" + text + "'");
    }
    std::string m_name;
    // Held by reference, so the list must outlive the listener; the fixture declares m_lines
    // before m_a and m_b for this.
    tasktest::Grid& m_lines;
};

// Owns the entity, the device information and the component, and keeps them in the order they
// depend on each other.
class DoorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        m_server = m_env.Module(RWSDK_MDL_SERVER_MGR);
        m_cms = m_env.Module(RWSDK_MDL_CMS);
        // The holder is filled in whatever result the module is told to give, so a test can see
        // whether the data of a failed answer is passed on.
        m_cms->m_onRequest = [](RWSDKMessage* msg) {
            if (auto* q = dynamic_cast<QueryCardInfoMsg*>(msg->GetPayload())) {
                strcpy(q->m_holder.szName, "Wang");
                strcpy(q->m_holder.szPicUrl, "ftp://pics/1.jpg");
            }
            return false;
        };
        // The parser takes a writable buffer, so the constant text is copied into a string first.
        std::string org = kProOrg;
        ASSERT_EQ(0, m_env.m_entity->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0));
        m_device = m_deviceHolder.GetComponent();
        ASSERT_EQ(0, m_device->SetIRWSDKEntity(m_env.m_entity.get()));
        // The callback must be set before the group message is pushed, or the load could finish
        // with nobody told and the wait below would run out.
        ASSERT_EQ(0, m_device->SetInitCallback(&m_orgReady));
        // Plays the platform's answer to a group request, which makes the device information read
        // the organisation loaded above.
        auto* group = new RWSDKMessage(RWSDK_CMD_GET_GROUP);
        group->GetPayload()->m_nKind = 1;
        m_env.m_entity->GetCallbackQueue()->PushMsg(group);
        ASSERT_TRUE(m_orgReady.Wait()) << "the organisation loaded";
        m_door = m_holder.CreateFModuleInstance();
        ASSERT_EQ(m_door, m_holder.CreateFModuleInstance());
        ASSERT_EQ(0, m_door->Init(m_env.m_entity.get(), m_device));
        m_door->AddListener(&m_a);
        m_door->AddListener(&m_b);
    }
    void TearDown() override
    {
        // The component was given m_device at Init, so it is shut down before the device
        // information is.
        m_door->UnInit();
        m_device->UnInit();
    }
    // The requests of that type the CMS stand-in received, oldest first.
    template <class T>
    std::vector<T*> Requests(int typeId)
    {
        // The copy in m_keep holds the received messages, and the returned pointers point into
        // them. They are good until the next call of Requests, which replaces the copy.
        m_keep = m_cms->All();
        std::vector<T*> out;
        for (const Received& r : m_keep)
            if (r.typeId == typeId && r.msg)
                out.push_back(dynamic_cast<T*>(r.Payload()));
        return out;
    }

    FacadeEnv m_env;
    StandInModule* m_server = nullptr;
    StandInModule* m_cms = nullptr;
    CDeviceInfoImp m_deviceHolder;
    IDeviceInfoComponent* m_device = nullptr;
    tasktest::OrgReady m_orgReady;
    FModuleInstance m_holder;
    FModuleComponent* m_door = nullptr;
    tasktest::Grid m_lines;
    Module m_a{"a", m_lines};
    Module m_b{"b", m_lines};
    std::vector<Received> m_keep;
};

}  // namespace

// A door command names its sender and only that listener hears the answer; an alarm-host command
// names none and both listeners hear it.
TEST_F(DoorTest, ADoorCommandAnswersOnlyItsSenderAndAnAlarmHostCommandEveryone)
{
    int door = m_door->SetDoorCmd("DOOR$7$0$1", 5, 0, 0, &m_a);
    ASSERT_GT(door, 0);
    auto* sent = dynamic_cast<SetDoorCmdMsg*>(m_server->WaitSeq(door).Payload());
    ASSERT_NE(nullptr, sent);
    EXPECT_STREQ("DOOR$7$0$1", sent->m_szChannelId);
    EXPECT_EQ(5, sent->m_nCommand);
    // The door line must be in the list before the second command is sent, which fixes the order
    // of the lines compared below.
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return !l.empty(); }));
    // The last four numbers are the low and high halves of the start time, then of the end time:
    // 100 and 1, -1 and 0.
    int host = m_door->SetAHostCmd("HOST$3$0$2", 1, 9, 100, 1, -1, 0);
    ASSERT_GT(host, 0);
    auto* hostSent = dynamic_cast<SetAHostMsg*>(m_server->WaitSeq(host).Payload());
    ASSERT_NE(nullptr, hostSent);
    EXPECT_EQ(9, hostSent->m_nCommand);
    EXPECT_EQ((int64_t(1) << 32) + 100, hostSent->m_nStartTime) << "the halves make one 64-bit time";
    // The low half -1 has to be widened as unsigned, giving 4294967295; with its sign kept the end
    // time would be -1.
    EXPECT_EQ(int64_t(0xFFFFFFFF), hostSent->m_nEndTime);
    // One line for the door and two for the alarm host make three.
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return l.size() >= 3; }));
    EXPECT_EQ((std::vector<std::string>{"a kind 0 result 0 DOOR$7$0$1", "a kind 1 result 0 HOST$3$0$2 9",
                                        "b kind 1 result 0 HOST$3$0$2 9"}),
              m_lines.Take());
    EXPECT_EQ(-1, m_door->SetDoorCmd(nullptr, 5, 0, 0, &m_a));
    EXPECT_EQ(-1, m_door->SetAHostCmd(nullptr, 1, 1, 0, 0, 0, 0));
}

// The CMS answers 3, and the sender still gets that result together with the holder's name and
// picture. The other listener hears nothing.
TEST_F(DoorTest, ACardQueryAnswersItsSenderWithTheHolder)
{
    m_cms->m_answer = 3;
    int seq = m_door->QueryCardInfo("CARD-7", &m_b);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return !l.empty(); }));
    EXPECT_EQ((std::vector<std::string>{"b kind 3 result 3 CARD-7 Wang ftp://pics/1.jpg"}), m_lines.Take());
    EXPECT_EQ(-1, m_door->QueryCardInfo(nullptr, &m_b));
}

TEST_F(DoorTest, AModuleThatLeftBeforeItsAnswerIsNotCalled)
{
    m_server->m_refuse = false;
    Module gone("gone", m_lines);
    // Holds the module's answer back until the listener has been removed, so the order of the two
    // events does not depend on thread timing.
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future().share();
    // The hook gets its own copy of the shared future; a plain future cannot be copied, and a
    // std::function needs a callable that can.
    m_server->m_onRequest = [held](RWSDKMessage*) {
        held.wait();
        return false;
    };
    int seq = m_door->SetDoorCmd("DOOR$7$0$1", 6, 0, 0, &gone);
    ASSERT_GT(seq, 0);
    // Has to come before set_value: after it the answer is free to arrive, and the sender would
    // still be registered.
    m_door->DelListener(&gone);
    hold.set_value();
    // An alarm-host answer after it shows that the door answer was handled.
    ASSERT_GT(m_door->SetAHostCmd("H", 1, 1, 0, 0, 0, 0), 0);
    // Two lines are enough, since the alarm-host answer goes to a and b. A line starting with
    // "gone" would mean that the removed listener was called.
    ASSERT_TRUE(m_lines.WaitUntil([](const std::vector<std::string>& l) { return l.size() >= 2; }));
    EXPECT_EQ((std::vector<std::string>{"a kind 1 result 0 H 1", "b kind 1 result 0 H 1"}), m_lines.Take());
}

// The full link list may be asked for once between Init and UnInit, while a change notice leads to
// one request for each id in its text.
TEST_F(DoorTest, LinkResourcesAreRequestedOnceAndChangesOnePerId)
{
    EXPECT_EQ(0, m_door->RequestLinkResource());
    EXPECT_EQ(-1, m_door->RequestLinkResource());
    auto* notice = new RWSDKMessage(RWSDK_CMD_LINK_RES_NOTIFY);
    auto* n = notice->Payload<LinkResNotifyMsg>();
    n->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    n->m_nChange = 1;
    // Three ids joined by commas must become three separate requests, in the same order.
    strcpy(n->m_szText, "D1$1$0$1,D2$3$0$4,D3$1$0$2");
    m_env.m_entity->GetCallbackQueue()->PushMsg(notice);
    std::vector<GetLinkChangeResourceMsg*> changes;
    // The requests are sent some time after the push, so this polls up to 3000 times with 10 ms
    // between tries, about 30 s.
    for (int i = 0; i < 3000 && changes.size() < 3; ++i) {
        changes = Requests<GetLinkChangeResourceMsg>(RWSDK_CMD_GET_LINK_CHANGE_RESOURCE);
        if (changes.size() < 3)
            usleep(10000);
    }
    ASSERT_EQ(3u, changes.size());
    EXPECT_NE(std::string::npos, changes[0]->m_strText.find("id=\"D1$1$0$1\""));
    EXPECT_NE(std::string::npos, changes[1]->m_strText.find("id=\"D2$3$0$4\""));
    // The type matches the second part of the id: D2$3$0$4 is asked for as type 3.
    EXPECT_NE(std::string::npos, changes[1]->m_strText.find("type=\"3\"")) << changes[1]->m_strText;
    EXPECT_NE(std::string::npos, changes[2]->m_strText.find("<ResourceBandInfo"));
    m_door->UnInit();
    ASSERT_EQ(0, m_door->Init(m_env.m_entity.get(), m_device));
    EXPECT_EQ(0, m_door->RequestLinkResource()) << "armed again by UnInit";
}

TEST_F(DoorTest, SmallHelpers)
{
    EXPECT_TRUE(m_door->HasNoAtSign("user"));
    EXPECT_FALSE(m_door->HasNoAtSign("user@host"));
    EXPECT_FALSE(m_door->HasNoAtSign(nullptr));
    struct Case {
        const char* a;
        const char* b;
        // Two codes share a branch when one begins with the other, in either order: 001 and
        // 001001001 do, the siblings 001001 and 001002 do not. A null code shares none.
        bool same;
    };
    const Case cases[] = {
        {"001001", "001001", true},  {"001", "001001001", true}, {"001001001", "001", true},
        {"001001", "001002", false}, {nullptr, "001", false},    {"001002", "001001001", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.same, m_door->IsInSameBranch(c.a, c.b)) << (c.a ? c.a : "null") << " " << c.b;
    // Both the address and the target path are required; with both given, the result is a positive
    // sequence number.
    EXPECT_EQ(-1, m_door->SavePicUrl(2, "ftp://x", nullptr));
    EXPECT_EQ(-1, m_door->SavePicUrl(2, nullptr, "/tmp/x"));
    EXPECT_GT(m_door->SavePicUrl(2, "ftp://x", "/tmp/x"), 0);
    std::list<std::string> linked;
    EXPECT_EQ(-1, m_door->GetLinkResource(nullptr, linked));
}

TEST_F(DoorTest, LinkedCamerasOfASourceComeFromThePlatformsLinkResources)
{
    // The stale entry shows that a lookup without result also empties the caller's list, so old
    // cameras cannot be taken for linked ones.
    std::list<std::string> linked{"stale"};
    EXPECT_EQ(FModuleComponentResult::kNoLinkResource, m_door->GetLinkResource("ZONE$3$0$0", linked));
    EXPECT_TRUE(linked.empty()) << "no links yet";
    auto* answer = new RWSDKMessage(RWSDK_CMD_GET_LINK_RESOURCE);
    auto* links = dynamic_cast<GetLinkResourceMsg*>(answer->GetPayload());
    ASSERT_NE(nullptr, links);
    links->m_strText = R"(<ResourceBandInfo><Device id="ZONE$3$0$0" type="3"><link id="CAM$1$0$0" type="1"/>)"
                       R"(<link id="CAM$1$0$1" type="1"/></Device><Device id="DOOR$7$0$0" type="7"/>)"
                       R"(</ResourceBandInfo>)";
    // The length is a field of its own and is not derived from the text, so it has to be set along
    // with it.
    links->m_nLength = static_cast<int32_t>(links->m_strText.size());
    m_env.m_entity->GetCallbackQueue()->PushMsg(answer);
    // The device information reads the answer on its own thread.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_door->GetLinkResource("ZONE$3$0$0", linked) != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asked once more after the loop, since the loop also ends when the 30 s have passed.
    ASSERT_EQ(0, m_door->GetLinkResource("ZONE$3$0$0", linked));
    EXPECT_EQ((std::list<std::string>{"CAM$1$0$0", "CAM$1$0$1"}), linked);
    // Among these are a device that the answer lists without any link and one that it does not
    // name; both must give the same result code.
    const char* const none[] = {"DOOR$7$0$0", "OTHER$3$0$0", ""};
    for (const char* id : none) {
        // Refilled in each round, because the lookup before has emptied the list.
        linked = {"stale"};
        EXPECT_EQ(FModuleComponentResult::kNoLinkResource, m_door->GetLinkResource(id, linked)) << id;
        EXPECT_TRUE(linked.empty()) << id;
    }
}

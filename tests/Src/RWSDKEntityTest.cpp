/*
 * Drives the entity, its factory and its two facades with modules that record what reaches them. A
 * recording factory, installed process-wide or passed to the creation call, keeps pointers to the
 * modules it made, so a test can read their state and logs while the entity lives. A request is
 * followed from a facade into one module's queue and back to the callback queue on the modules'
 * own threads, hence the waits before logs are read. The installed factory is process-wide state,
 * so a test that changes it holds a guard that puts the old one back. The remaining tests build an
 * entity directly and check its failure results, sequence numbers and channel checks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DGP/DGroupParser.h"
#include "SdkTestEnv.h"
#include "Src/IRWSDKModuleFactory.h"
#include "Src/RWSDKFactory.h"
#include "Src/RWSDKGeneral.h"
#include "Src/RWSDKMsgType.h"
#include "Src/RWSDKReal.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace RWSdk {
// Reaches the sequence counter to test its wrap.
class RWSDKEntityTestPeer {
public:
    // Moves the counter close to its limit without two billion calls; the next NewSequence gives
    // value + 1.
    static void SetSequence(RWSDKEntityImpl& entity, int value) { entity.m_sequence.Set(value); }
};
}  // namespace RWSdk

namespace {

// Makes bare modules of the kinds it was given and notes every kind and host
// it was asked for.
class RecordingFactory : public IRWSDKModuleFactory {
public:
    // The set decides which kinds get a module; a kind outside it is noted all the same and
    // answered with null.
    explicit RecordingFactory(std::set<int> makes) : m_makes(std::move(makes)) {}
    IRWSDKModule* CreateModule(int kind, IRWSDKHost* host) override
    {
        // Noted before the check below, so kinds that get no module are counted too.
        m_asked.insert(kind);
        m_hosts.insert(host);
        if (!m_makes.count(kind))
            return nullptr;
        // Handed out as a raw pointer. The factory keeps a plain copy for the tests and does not
        // delete the module.
        auto* module = new ScriptedModule(kind);
        m_made[kind] = module;
        return module;
    }
    std::set<int> m_makes;
    // A multiset, because a plain set would hide a kind that was asked for twice.
    std::multiset<int> m_asked;
    // A single entry after a creation means that each call passed the same host.
    std::set<IRWSDKHost*> m_hosts;
    // Valid only while the modules live. Reading a kind that was not made through operator[] adds
    // a null entry, which the tests use as the expected value.
    std::map<int, ScriptedModule*> m_made;
};

// Installs a process-wide module factory for one test and puts the old one back.
class InstalledFactory {
public:
    // The old factory is read in the initializer list, before the body replaces it.
    explicit InstalledFactory(IRWSDKModuleFactory* factory) : m_old(RWSDKFactory::GetModuleFactory())
    {
        RWSDKFactory::SetModuleFactory(factory);
    }
    // Runs also when a failed ASSERT leaves the test early, so a later test does not find a
    // pointer to a dead local factory.
    ~InstalledFactory() { RWSDKFactory::SetModuleFactory(m_old); }

private:
    IRWSDKModuleFactory* m_old;
};

// A callback that is not null, so that a -1 in the table of calls below cannot be put down to a
// missing function.
int IgnoreMsg(int, RWSDKCBMessage*, void*)
{
    return 0;
}
int IgnoreData(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

}  // namespace

TEST(RWSDKFactory, CreatesAndReleasesWithTheirLogLines)
{
    RecordingFactory modules({RWSDK_MDL_CALLBACK, RWSDK_MDL_CMS, RWSDK_MDL_TRANSIT});
    // Declared after the factory it installs and therefore destroyed first: the process-wide
    // pointer is gone before its target.
    InstalledFactory installed(&modules);
    // Has to exist before the entity is created, since the creation line is among those checked.
    LogCapture log;
    // A baseline instead of an assumed zero, so entities alive elsewhere in the process do not
    // disturb the counts.
    int live = RWSDKEntityImpl::GetLiveCount();
    IRWSDKEntity* entity = RWSDKFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    EXPECT_EQ(live + 1, RWSDKEntityImpl::GetLiveCount());
    // Matched literally, so this text and the logged one have to change together.
    EXPECT_TRUE(log.Contains("[WSDK] crate RWSDKEntity 0x"));
    EXPECT_EQ(0, entity->Init());
    EXPECT_TRUE(log.Contains("[WSDK] init"));
    EXPECT_EQ(0, entity->UnInit());
    EXPECT_EQ(0, entity->UnInit()) << "stopping stopped queues is harmless";
    EXPECT_EQ(0, RWSDKFactory::ReleaseSDKEntity(entity));
    EXPECT_TRUE(log.Contains("[WSDK] release RWSDKEntity"));
    EXPECT_EQ(live, RWSDKEntityImpl::GetLiveCount());
    // Null counts as a successful release, not as an error.
    EXPECT_EQ(0, RWSDKFactory::ReleaseSDKEntity(nullptr));
}

// Three rounds with one list of expected kinds: a factory installed process-wide, one passed to
// the creation call, and none.
TEST(RWSDKFactory, EntitiesTakeTheirModulesFromTheInstalledOrTheGivenFactory)
{
    // The nine kinds an entity asks for while it is created, whether or not the factory can make
    // them.
    const std::multiset<int> owned{RWSDK_MDL_FTP,        RWSDK_MDL_CMS,      RWSDK_MDL_PCS,
                                   RWSDK_MDL_SERVER_MGR, RWSDK_MDL_TRANSIT,  RWSDK_MDL_CALLBACK,
                                   RWSDK_MDL_EXTRA,      RWSDK_MDL_CMS_SNVD, RWSDK_MDL_SCS};
    // Makes four of the nine owned kinds, and DMS as well, which the entity must not ask for.
    RecordingFactory modules(
        {RWSDK_MDL_CALLBACK, RWSDK_MDL_CMS, RWSDK_MDL_TRANSIT, RWSDK_MDL_PCS, RWSDK_MDL_DMS});
    InstalledFactory installed(&modules);
    ASSERT_EQ(&modules, RWSDKFactory::GetModuleFactory());
    IRWSDKEntity* entity = RWSDKFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    auto* impl = dynamic_cast<RWSDKEntityImpl*>(entity);
    ASSERT_NE(nullptr, impl);
    EXPECT_EQ(owned, modules.m_asked) << "asked once for each kind the entity owns";
    // The entity passes itself as the host, and the one-element set shows that it did so in each
    // of the nine calls.
    EXPECT_EQ(std::set<IRWSDKHost*>{impl}, modules.m_hosts);
    for (int kind : owned)
        EXPECT_EQ(modules.m_made[kind], impl->GetModule(kind)) << kind;
    for (int kind : owned) {
        // States the null for the five kinds that were not made, without leaning on the default
        // entries that m_made supplied in the loop above.
        if (!modules.m_makes.count(kind)) {
            EXPECT_EQ(nullptr, impl->GetModule(kind))
                << "a kind the factory does not make stays empty: " << kind;
        }
    }
    // The factory could make DMS, so its null shows that the entity did not ask for it. Numbers
    // that are no kind at all must give null too.
    for (int kind : {int(RWSDK_MDL_DMS), int(RWSDK_MDL_RTSP), -1, RWSDK_MDL_KIND_COUNT})
        EXPECT_EQ(nullptr, impl->GetModule(kind)) << "the entity does not own kind " << kind;
    EXPECT_EQ(modules.m_made[RWSDK_MDL_CALLBACK], impl->GetCallbackQueue());

    ASSERT_EQ(0, entity->Init());
    // Init starts each module under a fixed thread name. Only kinds that were made may be listed,
    // because the loop dereferences the m_made entry.
    const std::pair<int, const char*> names[] = {{RWSDK_MDL_CALLBACK, "msgCallBack"},
                                                 {RWSDK_MDL_CMS, "cmsClient"},
                                                 {RWSDK_MDL_TRANSIT, "transitMdl"},
                                                 {RWSDK_MDL_PCS, "pcsClient"}};
    for (const auto& n : names) {
        EXPECT_TRUE(modules.m_made[n.first]->IsRunning()) << n.second;
        EXPECT_EQ(n.second, modules.m_made[n.first]->GetThreadName());
    }
    // A request goes to the module of its kind and comes back to the callback queue.
    auto* general = dynamic_cast<IRWSDKGeneral*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    // A posted request returns its sequence number, which is above zero; a failed one returns -1.
    ASSERT_GT(general->AskForUserAuthority(), 0);
    // The answer arrives on another thread. Once the callback module has logged it, the CMS module
    // must have handled the request, so both logs can be read with at(0).
    ASSERT_TRUE(modules.m_made[RWSDK_MDL_CALLBACK]->WaitLog(1));
    EXPECT_EQ("request", modules.m_made[RWSDK_MDL_CMS]->Log().at(0).handler);
    EXPECT_EQ(RWSDK_CMD_ASK_USER_AUTHORITY, modules.m_made[RWSDK_MDL_CALLBACK]->Log().at(0).typeId);
    EXPECT_EQ("response", modules.m_made[RWSDK_MDL_CALLBACK]->Log().at(0).handler);
    // The transit module runs as well, so an empty log shows that the request was routed by kind
    // and not sent to everyone.
    EXPECT_TRUE(modules.m_made[RWSDK_MDL_TRANSIT]->Log().empty());
    // Stops the modules but does not destroy them, so their state can still be read until the
    // entity is released.
    ASSERT_EQ(0, entity->UnInit());
    for (const auto& n : names)
        EXPECT_FALSE(modules.m_made[n.first]->IsRunning()) << n.second;
    // No module of this round is touched after the release; only the noted kinds in m_asked are
    // compared again.
    RWSDKFactory::ReleaseSDKEntity(entity);

    RecordingFactory given({RWSDK_MDL_CMS});
    // The other factory is still installed here, so the argument has to win over it.
    entity = RWSDKFactory::CreateSDKEntity(1, &given);
    impl = dynamic_cast<RWSDKEntityImpl*>(entity);
    EXPECT_EQ(owned, given.m_asked);
    EXPECT_EQ(owned, modules.m_asked) << "the installed factory is not asked again";
    EXPECT_EQ(given.m_made[RWSDK_MDL_CMS], impl->GetModule(RWSDK_MDL_CMS));
    EXPECT_EQ(nullptr, impl->GetCallbackQueue()) << "a kind the factory does not make stays empty";
    RWSDKFactory::ReleaseSDKEntity(entity);

    // Without a factory an entity can still be created, with its nine kinds empty. The guard saved
    // the old factory at the start, so it still restores the right one.
    RWSDKFactory::SetModuleFactory(nullptr);
    entity = RWSDKFactory::CreateSDKEntity(1);
    impl = dynamic_cast<RWSDKEntityImpl*>(entity);
    for (int kind : owned)
        EXPECT_EQ(nullptr, impl->GetModule(kind)) << kind;
    RWSDKFactory::ReleaseSDKEntity(entity);
}

// Each call in the table must come back with -1 when there is no module to post to, for both
// client types, while Init and UnInit succeed.
TEST(RWSDKEntity, WithoutModulesEveryFacadeCallFailsCleanly)
{
    for (int clientType : {1, 2}) {
        RWSDKEntityImpl entity(clientType);
        ASSERT_EQ(0, entity.Init());
        auto* g = dynamic_cast<IRWSDKGeneral*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        auto* r = dynamic_cast<IRWSDKReal*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_REAL));
        ASSERT_NE(nullptr, g);
        ASSERT_NE(nullptr, r);
        std::list<std::string> addrs;
        // Starts at 0, so the -1 checked after the loop must have been written by LoginEx.
        int sequence = 0;
        ExternalStreamUrlParam param = {};
        std::strcpy(param.szCameraId, "DEV1$1$0$1");
        const char* cam = "DEV1$1$0$1";
        // The lambdas capture locals of this iteration by reference, so they have to run before it
        // ends. The name tells which row failed.
        const struct {
            const char* name;
            std::function<int()> call;
        } rows[] = {
            {"General AddCallbackInfo", [&] { return g->AddCallbackInfo(IgnoreMsg, nullptr); }},
            {"General DelCallbackInfo", [&] { return g->DelCallbackInfo(IgnoreMsg, nullptr); }},
            {"PreLogin", [&] { return g->PreLogin("127.0.0.1", 9000, "admin"); }},
            {"Login", [&] { return g->Login("127.0.0.1", 9000, "admin", "pw", 1); }},
            {"LoginEx", [&] { return g->LoginEx("127.0.0.1", 9000, "admin", "pw", &sequence); }},
            {"LoginWithEncryption", [&] { return g->LoginWithEncryption("127.0.0.1", 9000, "admin", "pw"); }},
            {"Logout", [&] { return g->Logout(); }},
            {"SetSyncTime", [&] { return g->SetSyncTime(true); }},
            {"AskForUserAuthority", [&] { return g->AskForUserAuthority(); }},
            {"AskForSystemTime", [&] { return g->AskForSystemTime(); }},
            {"ChangeUserPwd", [&] { return g->ChangeUserPwd(1, "a", "b"); }},
            {"UserClientChangePsw", [&] { return g->UserClientChangePsw("a", "b"); }},
            {"ChangeUserPsw", [&] { return g->ChangeUserPsw(1, "a", "b"); }},
            {"GetServerInfo", [&] { return g->GetServerInfo(4); }},
            {"TakeServerAddrs", [&] { return g->TakeServerAddrs(addrs); }},
            {"GetServerSPMConfig", [&] { return g->GetServerSPMConfig(); }},
            {"SyncTimeToCms", [&] { return g->SyncTimeToCms(); }},
            {"Real AddCallbackInfo", [&] { return r->AddCallbackInfo(IgnoreMsg, nullptr); }},
            {"Real DelCallbackInfo", [&] { return r->DelCallbackInfo(IgnoreMsg, nullptr); }},
            {"OpenVideo", [&] { return r->OpenVideo(cam, 0, 0, 1, IgnoreData, nullptr, 1, nullptr); }},
            {"OpenVideoEx", [&] { return r->OpenVideoEx(cam, 0, 0, 1, "10.0.0.5", 6000, "", 1); }},
            {"OpenVideoByDevice",
             [&] { return r->OpenVideoByDevice("DEV1", 0, 0, 1, 1, IgnoreData, nullptr, 1); }},
            {"OpenVideoMulticast",
             [&] { return r->OpenVideoMulticast(cam, 0, 0, IgnoreData, nullptr, 701); }},
            {"OpenVideoMulticastByDevice",
             [&] { return r->OpenVideoMulticastByDevice("DEV1", 0, 0, 1, IgnoreData, nullptr, 701); }},
            {"CloseVideoWithSeq", [&] { return r->CloseVideoWithSeq(5, 6); }},
            {"CloseVideo", [&] { return r->CloseVideo(5); }},
            {"PauseVideo", [&] { return r->PauseVideo(5); }},
            {"ResumeVideo", [&] { return r->ResumeVideo(5); }},
            {"GetStreamUrl", [&] { return r->GetStreamUrl(cam, 0, 0, 1); }},
            {"CloseStreamUrl", [&] { return r->CloseStreamUrl(5); }},
            {"LockVideo", [&] { return r->LockVideo(cam, 1); }},
            {"GetExternalStreamUrl", [&] { return r->GetExternalStreamUrl(&param); }},
            {"OpenVideoMgw", [&] { return r->OpenVideoMgw(cam, 0, IgnoreData, nullptr, 0, 0, 0, 1, 256); }},
            {"VideoRecord", [&] { return r->VideoRecord(1, cam, 0); }},
        };
        for (const auto& row : rows)
            EXPECT_EQ(-1, row.call()) << row.name << ", client type " << clientType;
        EXPECT_EQ(-1, sequence) << "LoginEx hands out no number it could not post";
        // Filled beforehand, so an empty string proves that the buffer was written. Sixteen bytes
        // hold the longest dotted IPv4 address and its NUL.
        char ip[16] = "stale";
        g->GetLocalIp(ip, sizeof ip);
        EXPECT_STREQ("", ip);
        EXPECT_GT(g->GetSequence(), 0) << "numbers need no module";
        // Unlike the calls in the table, setting options succeeds without modules.
        EXPECT_EQ(0, entity.SetOptions(1, 1, 1, 1));
        EXPECT_EQ(0, entity.UnInit());
    }
}

TEST(RWSDKEntity, HandsOutOneFacadePerFunctionModule)
{
    RWSDKEntityImpl entity(1);
    // Numbers without a facade give null, not some default facade.
    for (int n : {0, 21, 31, 49, 51, -1})
        EXPECT_EQ(nullptr, entity.GetFuncMdl(n)) << n;
    IRWSDKFuncBase* general = entity.GetFuncMdl(RWSDK_FUNC_MDL_GENERAL);
    IRWSDKFuncBase* real = entity.GetFuncMdl(RWSDK_FUNC_MDL_REAL);
    ASSERT_NE(nullptr, general);
    ASSERT_NE(nullptr, real);
    EXPECT_EQ(1, general->GetFuncType());
    EXPECT_EQ(2, real->GetFuncType());
    EXPECT_NE(nullptr, dynamic_cast<IRWSDKGeneral*>(general));
    EXPECT_NE(nullptr, dynamic_cast<IRWSDKReal*>(real));
    // The facades are separate objects; the general one cannot be cast across to the real one.
    EXPECT_EQ(nullptr, dynamic_cast<IRWSDKReal*>(general));

    // Sized before the threads start, so the vector does not move. Each thread writes only its own
    // slot and the slots are read after the joins, so no lock is needed. Even slots ask for 2 and
    // odd ones for 1.
    std::vector<IRWSDKFuncBase*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = entity.GetFuncMdl(i % 2 ? 1 : 2); });
    for (auto& t : threads)
        t.join();
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(i % 2 ? general : real, seen[i]);
}

TEST(RWSDKEntity, SequenceNumbersStartAtOneAndNeverWrapNegative)
{
    RWSDKEntityImpl entity(1);
    EXPECT_EQ(1, entity.NewSequence());
    EXPECT_EQ(2, entity.NewSequence());
    // From INT_MAX - 1 the next two numbers are INT_MAX and then 1, so the wrap skips zero as well
    // as the negative range.
    RWSDKEntityTestPeer::SetSequence(entity, INT_MAX - 1);
    EXPECT_EQ(INT_MAX, entity.NewSequence());
    EXPECT_EQ(1, entity.NewSequence()) << "-1 would read as a failure";
}

// The results told apart here are 0 for a usable channel, 7 for a missing right, 9 for a channel
// that is not found, 10 for an offline device and 48 for an empty or null id.
TEST(RWSDKEntity, ChannelChecks)
{
    RWSDKEntityImpl entity(1);
    // Channels added through this parser are the ones that GetChannelInfo looks up below.
    DGP::DGroupParser* org = entity.GetGroupParser(2);
    AddOrganisation(org);
    DGP::BayChannelInfo bay;
    // A single bit, 2 to the power of 13, so a mask of 8192 matches it and a mask of 1 does not.
    bay.m_nRight = 8192;
    org->AddChannel("DEV1$1$0$9", "DEV1", bay);
    DGP::AlarmInChannelInfo alarm;
    alarm.m_nRight = 1;
    org->AddChannel("DEV1$3$0$1", "DEV1", alarm);

    struct Row {
        const char* id;
        // One shared bit is enough: right 2 against mask 3 leaves 2 and passes, against mask 1 it
        // leaves 0 and gives 7.
        int mask;
        // When false, the state of the device is ignored: the same DEV2 channel gives 0 without
        // this flag and 10 with it.
        bool online;
        int result;
    } rows[] = {
        {"", 1, true, 48},
        {nullptr, 1, true, 48},
        {"DEV1$9$0$1", -1, false, 9},  // unit type without a record class
        {"DEV9$1$0$1", -1, false, 9},  // unknown channel
        {"DEV1$1$0$1", 1, true, 0},
        {"DEV1$1$0$2", 1, false, 7},   // right 2 only
        {"DEV1$1$0$2", -1, false, 0},  // -1 never asks for a right
        {"DEV1$1$0$2", 3, false, 0},
        {"DEV2$1$0$1", 1, false, 0},
        {"DEV2$1$0$1", 1, true, 10},    // offline
        {"DEV1$1$0$9", 8192, true, 0},  // a bay channel
        {"DEV1$1$0$9", 1, false, 7},
        {"DEV1$3$0$1", 1, true, 0},    // alarm input
        {"DEV1$2$0$1", -1, false, 9},  // no such decoder channel
        {"nodollar", -1, false, 9},
    };
    // A null id is printed as a word, because streaming a null char pointer is undefined.
    for (const Row& row : rows)
        EXPECT_EQ(row.result, entity.GetChannelInfo(row.id, row.mask, row.online))
            << (row.id ? row.id : "(null)") << " mask " << row.mask;
}

// The call server module's SIP port end to end: the entity logs in to the
// CMS simulator through the facade; the port is closed after start-up and
// after a log-in without a call server, open on the CMS connection's local
// address while the CMS names one (sipp plays it), and closed at log-out.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/SCSClientMdl.h"
#include "Module/ScsTestHost.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "platform/sipua/SippPeer.h"
#include "platformsim/PlatformSim.h"
#include "sipua/SipStack.h"
#include "support/Process.h"

namespace {

using kva_test::SippPeer;
using RWSdk::SipSession;

// "a.b.c.d:port" of this process's IPv4 UDP sockets in the SIP port range.
std::vector<std::string> OwnSipSockets()
{
    // The table read below lists the UDP sockets of the whole network namespace, so the inodes of
    // this process's own sockets are gathered first and used as a filter.
    std::set<std::string> inodes;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (dirent* entry = readdir(dir)) {
            char target[64] = {};
            const std::string path = std::string("/proc/self/fd/") + entry->d_name;
            const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
            // A socket's link reads socket:[12345]; the prefix takes 8 characters and the closing
            // bracket one, so n - 9 leaves the digits. readlink adds no terminator, hence the
            // zeroed buffer with one spare byte, and a failed call returns -1 and is passed over.
            if (n > 9 && std::string(target, 8) == "socket:[")
                inodes.insert(std::string(target + 8, static_cast<size_t>(n) - 9));
        }
        closedir(dir);
    }
    std::vector<std::string> found;
    std::ifstream udp("/proc/self/net/udp");
    std::string line;
    std::getline(udp, line);  // the heading
    while (std::getline(udp, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
            inode;
        unsigned ip = 0, port = 0;
        if (!inodes.count(inode) || std::sscanf(local.c_str(), "%X:%X", &ip, &port) != 2)
            continue;
        // The range is half open: kFirstPort counts, kFirstPort + kPortSpan does not.
        if (port < unsigned(SipSession::kFirstPort) ||
            port >= unsigned(SipSession::kFirstPort + SipSession::kPortSpan))
            continue;
        char text[32];
        // The kernel prints the address in host order of its network bytes.
        std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", ip & 0xff, (ip >> 8) & 0xff, (ip >> 16) & 0xff,
                      ip >> 24, port);
        found.push_back(text);
    }
    return found;
}

// Polls every 20 ms and tests the condition before the clock, so it is tried at least once even
// with a timeout of zero.
template <class Condition>
bool WaitUntil(Condition condition, int timeoutMs = 20000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class ScsSipPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "s3cret-Pa55");
    }
    void TearDown() override
    {
        // A test skipped before StartEntity has no entity, hence the check. The callback goes
        // before the entity, because m_general is borrowed from it and m_log is still a registered
        // target.
        if (m_entity) {
            m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
            m_entity.reset();
        }
        EXPECT_TRUE(OwnSipSockets().empty()) << "the port goes with the entity";
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
    }
    void StartEntity()
    {
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        // The three pointers are borrowed from m_entity and dangle once it is reset.
        m_scs = dynamic_cast<RWSdk::SCSClientMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_SCS));
        m_cms = dynamic_cast<RWSdk::CMSClientMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_CMS));
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_TRUE(m_scs && m_cms && m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
    }
    void LogIn()
    {
        const int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        // The log-in is sent after the pre-login has been answered; the password must match the
        // one SetUp gave the simulator.
        m_log.WaitSeq(pre);
        const int seq = m_general->LoginWithEncryption("127.0.0.1", m_sim.Port(), "admin", "s3cret-Pa55");
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);
        // Every server list the log-in asks for was answered.
        ASSERT_TRUE(m_sim.WaitForCount(CFLCUGetServerListRequest::kOperation, 6));
    }
    // Returns once what the simulator answered before now has reached the call-server module and
    // been taken there: a request answered behind those answers on the CMS connection, then one
    // the call-server module refuses on its own thread behind what the CMS module handed it.
    void ScsSettled()
    {
        // The baseline is taken before the request, otherwise a quick answer could be counted
        // already and the wait would run out.
        const size_t answers = m_log.All().size();
        ASSERT_GT(m_general->GetGroup("001", 0, -1), 0);
        ASSERT_TRUE(WaitUntil([&] { return m_log.All().size() > answers; }, 60000)) << "the CMS round trip";
        wbl::DRefPtr<RWSdk::RWSDKMessage> probe(new RWSdk::RWSDKMessage(RWSdk::RWSDK_CMD_GET_GROUP));
        ASSERT_NE(nullptr, probe->GetPayload());
        probe->GetPayload()->m_nSequence = kProbe;
        ASSERT_EQ(0, RWSdk::PostMsg(m_replies.get(), probe.get(), m_scs, true));
        ASSERT_TRUE(m_replies->Take(
            [](RWSdk::RWSDKMessage& m) { return m.GetPayload()->m_nSequence == kProbe; }, 60000))
            << "the call-server module's round trip";
    }
    // Marks the probe so that Take can tell its answer from other messages m_replies holds.
    static constexpr int kProbe = 990001;
    std::string CmsLocalIp()
    {
        // The buffer is zeroed, so the result is an empty string if GetLocalIp writes nothing.
        char ip[46] = {};
        m_cms->GetLocalIp(ip, sizeof ip);
        return ip;
    }

    platformsim::PlatformSim m_sim;
    // Reset explicitly in TearDown: members die in reverse order, so m_log would otherwise be
    // destroyed before the entity that reports to it.
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::SCSClientMdl* m_scs = nullptr;
    RWSdk::CMSClientMdl* m_cms = nullptr;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    wbl::DRefPtr<rwsdktest::CollectingModule> m_replies{new rwsdktest::CollectingModule};
};

TEST_F(ScsSipPort, ClosedAfterStartUpAndALogInWithoutACallServer)
{
    ASSERT_NO_FATAL_FAILURE(StartEntity());
    EXPECT_FALSE(m_scs->IsSipEnabled());
    EXPECT_TRUE(OwnSipSockets().empty());
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // An absent port proves nothing until the module has handled the server lists, so the test
    // settles first and checks afterwards.
    ASSERT_NO_FATAL_FAILURE(ScsSettled());
    EXPECT_FALSE(m_scs->IsSipEnabled());
    EXPECT_EQ(0, RWSdk::ISip::Stack().LocalPort());
    EXPECT_TRUE(OwnSipSockets().empty());
}

TEST_F(ScsSipPort, OpenOnTheCmsLocalAddressWhileACallServerIsNamedUntilLogOut)
{
    if (!SippPeer::Available())
        GTEST_SKIP() << "sipp is not installed";
    kva_test::TempDir dir;
    const int scsPort = SippPeer::FreeUdpPort();
    SippPeer scs;
    ASSERT_TRUE(scs.StartService("scs_server.xml", scsPort, dir.File("scs.log")));
    // The list has to be in place before LogIn, whose server list requests are answered from it.
    m_sim.SetServers(28, {{"scs-1", "127.0.0.1:" + std::to_string(scsPort)}});
    ASSERT_NO_FATAL_FAILURE(StartEntity());
    EXPECT_TRUE(OwnSipSockets().empty());
    ASSERT_NO_FATAL_FAILURE(LogIn());

    ASSERT_TRUE(WaitUntil([&] { return m_scs->IsScsReachable(); })) << scs.Log();
    EXPECT_TRUE(m_scs->IsSipEnabled());
    const std::string local = CmsLocalIp();
    ASSERT_EQ("127.0.0.1", local);
    const int port = RWSdk::ISip::Stack().LocalPort();
    EXPECT_EQ(m_scs->GetSipPort(), port);
    // Comparing the whole list shows both the address and that exactly one socket is open in the
    // range.
    EXPECT_EQ(std::vector<std::string>{local + ":" + std::to_string(port)}, OwnSipSockets());

    // Logout returns a positive sequence on success. The wait that follows is needed because the
    // port need not be closed yet when Logout returns.
    ASSERT_EQ(0, m_general->Logout() > 0 ? 0 : -1);
    ASSERT_TRUE(WaitUntil([&] { return !m_scs->IsSipEnabled(); }));
    EXPECT_TRUE(OwnSipSockets().empty());
    EXPECT_EQ(0, RWSdk::ISip::Stack().LocalPort());
    EXPECT_FALSE(m_scs->IsScsReachable());
}

}  // namespace

// The SDK with its real modules against the simulator as a process of its own
// that is killed (SIGKILL) or stopped and continued (SIGSTOP, SIGCONT) while
// a request waits on it, and against a simulator that sends bytes of no
// protocol in the middle of a session: every request is answered once with a
// result of the SDK's, the session comes back, and nothing of the SDK is
// left running once it is gone.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPlayback.h"
#include "Src/IRWSDKReal.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"
#include "Src/SdkTestEnv.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/client/CFLCUVideo.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "platformsim/PlatformSim.h"
#include "support/BlockedThread.h"
#include "support/Process.h"

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

namespace {

using Clock = std::chrono::steady_clock;

bool WaitFor(const std::function<bool()>& done, int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

size_t EntriesOf(const char* folder)
{
    size_t n = 0;
    if (DIR* dir = opendir(folder)) {
        while (const dirent* entry = readdir(dir))
            n += entry->d_name[0] != '.';
        closedir(dir);
    }
    return n;
}

// What the process runs: threads and open descriptors (sockets among them).
struct Running {
    size_t threads = EntriesOf("/proc/self/task");
    size_t descriptors = EntriesOf("/proc/self/fd");
};

// A port free now and below the range the system hands out to bind(0) and
// outgoing connections: freed between two runs of the simulator, no other
// socket (the next run's own servers among them) takes it meanwhile.
int FreeFixedPort()
{
    int low = 0;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low;
    if (low <= 20000)
        return 0;
    std::mt19937 pick(std::random_device{}());
    for (int i = 0; i < 100; ++i) {
        const int port = std::uniform_int_distribution<int>(20000, low - 1)(pick);
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        const bool bFree = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (fd >= 0)
            close(fd);
        if (bFree)
            return port;
    }
    return 0;
}

// The simulator program, on the same port across restarts.
class SimProcess {
public:
    ~SimProcess() { Kill(SIGKILL); }
    // Starts it with the demo site's accounts and organisation; false when it
    // does not listen.
    bool Start(const std::vector<std::string>& extra)
    {
        if (m_nPort == 0)
            m_nPort = FreeFixedPort();
        const std::string demo = std::string(KVA_SOURCE_DIR) + "/platformsim/demo";
        std::vector<std::string> args = {KVA_PLATFORMSIM_EXE, "--port", std::to_string(m_nPort), "--users",
                                         demo + "/users.txt", "--org",  demo + "/org.xml",       "--plain",
                                         "--expires",         "8"};
        args.insert(args.end(), extra.begin(), extra.end());
        const std::string output = m_dir.File("out" + std::to_string(++m_nStarts));
        m_pid = fork();
        if (m_pid == 0) {
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(&arg[0]);
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (m_pid < 0)
            return false;
        bool bExited = false;
        const bool bListening = WaitFor(
            [&] {
                std::ifstream in(output);
                std::string word;
                int port = 0;
                if (!(in >> word >> port) || word != "listening") {
                    int status = 0;
                    bExited = waitpid(m_pid, &status, WNOHANG) == m_pid;
                    return bExited;
                }
                m_nPort = port;
                return true;
            },
            60000);
        if (bExited)
            m_pid = -1;
        if (bListening && !bExited)
            return true;
        std::ifstream in(output);
        const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::cerr << "the simulator " << (bExited ? "ended" : "does not listen") << "; it printed:\n"
                  << printed << std::endl;
        return false;
    }
    pid_t Pid() const { return m_pid; }
    void Signal(int signal)
    {
        if (m_pid > 0)
            kill(m_pid, signal);
    }
    void Kill(int signal)
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGCONT);  // a stopped process takes no other signal
        kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    int Port() const { return m_nPort; }

private:
    kva_test::TempDir m_dir;
    pid_t m_pid = -1;
    int m_nPort = 0;
    int m_nStarts = 0;
};

enum class Phase { kLogIn, kOrganisation, kLive, kDownload };

struct FaultCase {
    const char* name;
    Phase phase;
    int signal;  // SIGKILL (then a restart) or SIGSTOP (then SIGCONT)
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class SdkUnderFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Statics the SDK makes once (the timer and network threads of the
        // process) are made before the count of what runs is taken.
        RWSDKEntityImpl warm(1, &GetDefaultModuleFactory());
        warm.Init();
        warm.UnInit();
    }
    void SetUp() override { m_before = Running(); }
    void TearDown() override
    {
        if (m_entity) {
            m_entity->UnInit();
            m_entity.reset();
        }
        m_sim.Kill(SIGTERM);
        Running after;
        EXPECT_TRUE(WaitFor(
            [&] {
                after = Running();
                return after.threads <= m_before.threads && after.descriptors <= m_before.descriptors;
            },
            10000))
            << "threads " << m_before.threads << " -> " << after.threads << ", descriptors "
            << m_before.descriptors << " -> " << after.descriptors;
    }
    void StartSdk()
    {
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        m_real = dynamic_cast<IRWSDKReal*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_REAL));
        m_playback = dynamic_cast<IRWSDKPlayback*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PLAYBACK));
        m_cms = dynamic_cast<CMSClientMdl*>(m_entity->GetModule(RWSDK_MDL_CMS));
        ASSERT_TRUE(m_general && m_real && m_playback && m_cms);
        for (IRWSDKFuncBase* facade : std::vector<IRWSDKFuncBase*>{m_general, m_real, m_playback})
            ASSERT_EQ(0, facade->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_cms->SetReconnectPeriodMs(300);
        m_cms->SetRequestSpanMs(8000);
    }
    int LogIn() { return m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1); }
    // A request sent (sequence above 0) is counted under its answer's type.
    int Sent(int typeId, int sequence)
    {
        if (sequence > 0)
            ++m_sent[typeId];
        return sequence;
    }
    // The answers of that type, however many came.
    std::vector<Answer> AnswersOf(int typeId)
    {
        std::vector<Answer> out;
        for (const Answer& a : m_log.All())
            if (a.typeId == typeId && a.kind == RWSDK_MSG_KIND_RESPONSE)
                out.push_back(a);
        return out;
    }
    // Waits for the answer of that type after the first before; whether it is the
    // only one is judged by ExpectEachAnsweredOnce.
    Answer FirstAnswerOf(int typeId, size_t before)
    {
        EXPECT_TRUE(WaitFor([&] { return AnswersOf(typeId).size() > before; }, 60000)) << "type " << typeId;
        const std::vector<Answer> all = AnswersOf(typeId);
        return all.size() > before ? all[before] : Answer();
    }
    bool LoggedIn()
    {
        const size_t before = AnswersOf(RWSDK_CMD_LOGIN).size();
        return Sent(RWSDK_CMD_LOGIN, LogIn()) > 0 && FirstAnswerOf(RWSDK_CMD_LOGIN, before).result == 0;
    }
    // A round trip behind everything sent: an answer given twice for the loss, the
    // reconnect or the log-in again came before this one's answer.
    void ExpectEachAnsweredOnce()
    {
        const size_t groups = AnswersOf(RWSDK_CMD_GET_GROUP).size();
        ASSERT_GT(Sent(RWSDK_CMD_GET_GROUP, m_general->GetGroup("001", 0, -1)), 0);
        ASSERT_EQ(0, FirstAnswerOf(RWSDK_CMD_GET_GROUP, groups).result);
        for (const auto& sent : m_sent)
            EXPECT_EQ(sent.second, AnswersOf(sent.first).size())
                << "type " << sent.first << ": one answer a request";
    }
    // The kernel shows the process stopped.
    static bool Stopped(pid_t pid)
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t name = text.rfind(')');
        return name != std::string::npos && name + 2 < text.size() && text[name + 2] == 'T';
    }

    Running m_before;
    SimProcess m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKReal* m_real = nullptr;
    IRWSDKPlayback* m_playback = nullptr;
    CMSClientMdl* m_cms = nullptr;
    AnswerLog m_log;
    std::map<int, size_t> m_sent;
};

class SimProcessFault : public SdkUnderFaults, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SimProcessFault, EveryRequestIsAnsweredOnceAndTheSessionComesBack)
{
    const FaultCase& c = GetParam();
    struct Step {
        uint32_t operation;  // what the simulator holds back
        int typeId;          // the answer's type
        std::function<int()> send;
    };
    const Step steps[] = {
        {CFLCULoginRequest::kOperation, RWSDK_CMD_LOGIN, [this] { return LogIn(); }},
        {CFLCUGetOrgTreeRequest::kOperation, RWSDK_CMD_GET_GROUP,
         [this] { return m_general->GetGroup("001", 0, -1); }},
        {CFLCUVideoRequest::kOperation, RWSDK_CMD_OPEN_VIDEO,
         [this] { return m_real->OpenVideo("DEMO-IPC-01$1$0$1", 0, 0, 1, nullptr, nullptr, 1, nullptr); }},
        {CFLCUTimePlayRequest::kOperation, RWSDK_CMD_START_PB_BY_TIME_EX,
         [this] {
             const int64_t now = time(nullptr);
             // Named by the four-part id: the organisation is not loaded, a tree id would be refused at once.
             return m_playback->StartPlaybackByTime("DEMO-IPC-01$1$0$1", 3, now - 600, now - 60, 2, nullptr,
                                                    nullptr, 1, 0, "", 1, 0, 1);
         }},
    };
    const Step& step = steps[static_cast<int>(c.phase)];
    ASSERT_TRUE(m_sim.Start({}));
    const int port = m_sim.Port();
    m_sim.Kill(SIGTERM);
    ASSERT_TRUE(m_sim.Start({"--delay", std::to_string(step.operation) + ":3000"}));
    ASSERT_EQ(port, m_sim.Port());
    StartSdk();
    if (c.phase != Phase::kLogIn) {
        ASSERT_TRUE(LoggedIn());
    }

    const size_t before = AnswersOf(step.typeId).size();
    const int sleeping = kva_test::ThreadsSleepingIn(m_sim.Pid(), kva_test::TimedSleeps());
    ASSERT_GT(Sent(step.typeId, step.send()), 0);
    // The request waits in the simulator: one more of its threads sleeps out the held answer.
    ASSERT_TRUE(WaitFor(
        [&] { return kva_test::ThreadsSleepingIn(m_sim.Pid(), kva_test::TimedSleeps()) > sleeping; }, 60000));
    // The loss of the connection answers the held request.
    auto lossAnswered = [&] { return AnswersOf(step.typeId).size() > before; };
    if (c.signal == SIGKILL) {
        m_sim.Kill(SIGKILL);
        ASSERT_TRUE(WaitFor(lossAnswered, 60000)) << "the SDK saw the connection go";
        ASSERT_TRUE(m_sim.Start({}));
    } else {
        m_sim.Signal(SIGSTOP);
        ASSERT_TRUE(WaitFor([&] { return Stopped(m_sim.Pid()); }, 60000));
        // Logged in, three heartbeats (2 s each) of silence are a loss to the CMS
        // module; a log-in waits for its answer, which the simulator gives once it
        // runs again.
        if (c.phase != Phase::kLogIn) {
            ASSERT_TRUE(WaitFor(lossAnswered, 60000)) << "the CMS module took the silence for a loss";
        }
        m_sim.Signal(SIGCONT);
    }
    const Answer answer = FirstAnswerOf(step.typeId, before);
    // A result of the SDK's, never a code of the network engine below it.
    EXPECT_GE(answer.result, 0) << answer.result;
    EXPECT_LT(answer.result, RWSDK_RET_CMS_STATUS_BASE + 10000) << answer.result;

    // The session comes back: logged in again by the module, or by the caller
    // whose log-in failed.
    if (c.phase == Phase::kLogIn) {
        if (answer.result != 0 || !WaitFor([&] { return m_cms->IsLogined(); }, 2000)) {
            EXPECT_TRUE(WaitFor([&] { return LoggedIn(); }, 30000));
        }
    } else {
        EXPECT_TRUE(WaitFor([&] { return m_cms->IsLogined(); }, 30000));
    }
    EXPECT_TRUE(m_cms->IsLogined());
    const size_t groups = AnswersOf(RWSDK_CMD_GET_GROUP).size();
    ASSERT_GT(Sent(RWSDK_CMD_GET_GROUP, m_general->GetGroup("001", 0, -1)), 0);
    EXPECT_EQ(0, FirstAnswerOf(RWSDK_CMD_GET_GROUP, groups).result) << "the session works again";
    ExpectEachAnsweredOnce();
}

INSTANTIATE_TEST_SUITE_P(
    KilledOrStopped, SimProcessFault,
    ::testing::Values(FaultCase{"KilledInTheLogIn", Phase::kLogIn, SIGKILL},
                      FaultCase{"StoppedInTheLogIn", Phase::kLogIn, SIGSTOP},
                      FaultCase{"KilledInTheOrganisationDownload", Phase::kOrganisation, SIGKILL},
                      FaultCase{"StoppedInTheOrganisationDownload", Phase::kOrganisation, SIGSTOP},
                      FaultCase{"KilledInALiveOpen", Phase::kLive, SIGKILL},
                      FaultCase{"StoppedInALiveOpen", Phase::kLive, SIGSTOP},
                      FaultCase{"KilledInADownload", Phase::kDownload, SIGKILL},
                      FaultCase{"StoppedInADownload", Phase::kDownload, SIGSTOP}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Bytes of no protocol where an answer belongs, and in the middle of a
// healthy session: the request is answered once, the connection is given up
// and made again.
TEST_F(SdkUnderFaults, GarbageMidSessionIsAnsweredAndTheSessionComesBack)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.ClearUsers();
    const std::string demo = std::string(KVA_SOURCE_DIR) + "/platformsim/demo";
    ASSERT_TRUE(sim.LoadUsers(demo + "/users.txt"));
    ASSERT_TRUE(sim.LoadOrganisation(demo + "/org.xml"));
    sim.SetDigest(false);
    sim.SetExpires(4);  // heartbeats every second: a stalled stream shows within seconds
    StartSdk();
    const size_t logins = AnswersOf(RWSDK_CMD_LOGIN).size();
    ASSERT_GT(Sent(RWSDK_CMD_LOGIN, m_general->Login("127.0.0.1", sim.Port(), "admin", "admin", 1)), 0);
    ASSERT_EQ(0, FirstAnswerOf(RWSDK_CMD_LOGIN, logins).result);

    std::string garbage;
    uint32_t x = 12345;
    for (int i = 0; i < 64 * 1024; ++i) {
        x = x * 1103515245u + 12345u;
        garbage.push_back(static_cast<char>(x >> 16));
    }
    // A start line and a head that announces more than ever comes, then noise.
    garbage = "HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\nCFL_Asynch:operation=cuRequestVideo\r\n\r\n" +
              garbage;
    std::atomic<int> sent{0};
    sim.SetHandler(CFLCUVideoRequest::kOperation,
                   [&](platformsim::Connection& connection, CFLMessage*, platformsim::Received&) {
                       if (sent++ == 0)
                           connection.Write(garbage.data(), garbage.size());
                       return static_cast<CFLMessageResponse*>(nullptr);
                   });
    const size_t opens = AnswersOf(RWSDK_CMD_OPEN_VIDEO).size();
    ASSERT_GT(Sent(RWSDK_CMD_OPEN_VIDEO,
                   m_real->OpenVideo("DEMO-IPC-01$1$0$1", 0, 0, 1, nullptr, nullptr, 1, nullptr)),
              0);
    const Answer answer = FirstAnswerOf(RWSDK_CMD_OPEN_VIDEO, opens);
    EXPECT_NE(0, answer.result);
    EXPECT_GE(answer.result, 0);
    // Behind the noise the stream is read again, or the connection is given
    // up for the silence and made again: either way the session works.
    EXPECT_TRUE(WaitFor(
        [&] {
            if (!m_cms->IsLogined())
                return false;
            const size_t groups = AnswersOf(RWSDK_CMD_GET_GROUP).size();
            return Sent(RWSDK_CMD_GET_GROUP, m_general->GetGroup("001", 0, -1)) > 0 &&
                   FirstAnswerOf(RWSDK_CMD_GET_GROUP, groups).result == 0;
        },
        40000));
    ExpectEachAnsweredOnce();
    m_entity->UnInit();
    m_entity.reset();
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace

/*
 * Builds the shared peers in one pass: a media source for each requested server, then the
 * simulator that hands out their ports, then an SDK entity logged in to it. A failure on the way
 * adds a test failure and returns null, and the destructor then cleans up what had started. The
 * counting methods keep no tally of their own but work through the simulator's request log at each
 * call, so they cover all the cases run on these peers so far.
 */
#include "LivePeers.h"

#include "LiveTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUVideo.h"

#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace live_test {

namespace {

// A loopback port that listens and is never read: the kernel completes the connections.
int SilentPort(int& fd)
{
    // The descriptor goes back to the caller even when a later step fails, and the caller has to
    // close it.
    fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is still 0, so bind lets the kernel choose a free one and getsockname reads
    // it back.
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return 0;
    return ntohs(addr.sin_port);
}

}  // namespace

std::unique_ptr<LivePeers> LivePeers::Start(const std::string& strOrg, const std::vector<Server>& servers)
{
    std::unique_ptr<LivePeers> pPeers(new LivePeers);
    LivePeers& peers = *pPeers;
    for (const Server& server : servers) {
        // The three lists grow together, so one index means the same server in each. A bars
        // server, a group and a silent port give m_servers {bars, null, null} and m_cameras {null,
        // camera, null}. An entry with a group becomes a camera even if bSilent is set too.
        peers.m_cameras.push_back(nullptr);
        if (!server.strGroup.empty()) {
            auto pCamera = std::make_unique<gui_test::MulticastCamera>(server.strGroup);
            if (!pCamera->Start()) {
                ADD_FAILURE() << "the multicast camera starts";
                return nullptr;
            }
            peers.m_ports.push_back(pCamera->Port());
            peers.m_servers.push_back(nullptr);
            peers.m_cameras.back() = std::move(pCamera);
            continue;
        }
        if (server.bSilent) {
            int fd = -1;
            const int nPort = SilentPort(fd);
            // Kept before the port is checked, so the destructor closes the socket also when
            // listening failed.
            if (fd >= 0)
                peers.m_silentSockets.push_back(fd);
            if (nPort == 0) {
                ADD_FAILURE() << "a silent port listens";
                return nullptr;
            }
            peers.m_ports.push_back(nPort);
            peers.m_servers.push_back(nullptr);
            continue;
        }
        auto pBars = std::make_unique<gui_test::BarsServer>();
        pBars->UseCamera(server.camera);
        if (!pBars->Start(0, true, server.bMoving)) {
            ADD_FAILURE() << "the bars server starts";
            return nullptr;
        }
        peers.m_ports.push_back(pBars->Port());
        peers.m_servers.push_back(std::move(pBars));
    }
    if (peers.m_sim.Start() != 0) {
        ADD_FAILURE() << "the simulator starts";
        return nullptr;
    }
    peers.m_sim.SetUser("admin", "admin");
    peers.m_sim.SetDigest(false);
    if (!peers.m_sim.SetOrganisation(strOrg)) {
        ADD_FAILURE() << "the simulator reads the organisation";
        return nullptr;
    }
    peers.m_sim.SetCameraPorts(peers.m_ports);

    peers.m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
    // LoadBuffer is given a writable pointer, so it gets a copy and strOrg stays as it is.
    std::string org = strOrg;
    if (peers.m_entity->Init() != 0 ||
        peers.m_entity->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0) != 0) {
        ADD_FAILURE() << "the entity starts with the organisation";
        return nullptr;
    }
    // The callback must be in place before the first request, as WaitSeq finds the answers in the
    // log it fills.
    peers.m_general =
        dynamic_cast<RWSdk::IRWSDKGeneral*>(peers.m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    if (peers.m_general == nullptr ||
        peers.m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &peers.m_log) != 0) {
        ADD_FAILURE() << "the general module takes the answers' callback";
        return nullptr;
    }
    const int nPre = peers.m_general->PreLogin("127.0.0.1", peers.m_sim.Port(), "admin");
    if (nPre <= 0) {
        ADD_FAILURE() << "pre-log-in " << nPre;
        return nullptr;
    }
    peers.m_log.WaitSeq(nPre);
    const int nSeq = peers.m_general->Login("127.0.0.1", peers.m_sim.Port(), "admin", "admin", 1);
    if (nSeq <= 0 || peers.m_log.WaitSeq(nSeq).result != 0) {
        ADD_FAILURE() << "log-in " << nSeq;
        return nullptr;
    }
    return pPeers;
}

LivePeers::~LivePeers()
{
    // The callback holds a pointer to m_log, so it is taken out while the log still exists.
    if (m_general)
        m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
    // The entity goes while its peers still run; the simulator and the media servers follow.
    m_entity.reset();
    m_sim.Stop();
    m_servers.clear();
    m_cameras.clear();
    for (int fd : m_silentSockets)
        close(fd);
}

bool LivePeers::Restart(size_t n)
{
    // The index must be that of a bars server, as the other kinds have a null entry here. The old
    // port is used again because the simulator goes on naming it.
    return m_servers.at(n)->Start(m_ports.at(n));
}

int LivePeers::VideoRequests()
{
    return m_sim.CountOf(CFLCUVideoRequest::kOperation);
}

std::vector<int> LivePeers::StreamTypes()
{
    std::vector<int> types;
    for (const platformsim::Received& seen : m_sim.Requests()) {
        // A request without a stream type counts as type 0, so the list has one entry for each
        // live request.
        if (seen.operation == CFLCUVideoRequest::kOperation)
            types.push_back(
                std::atoi(seen.fields.count("streamtype") ? seen.fields.at("streamtype").c_str() : "0"));
    }
    return types;
}

// Refused requests opened nothing and are left out. Three requests, one of them refused, and one
// stop give 2 - 1 = 1.
int LivePeers::OpenStreams()
{
    int nOpen = 0;
    for (const platformsim::Received& seen : m_sim.Requests()) {
        if (seen.operation == CFLCUVideoRequest::kOperation && seen.fields.count("refused") == 0)
            ++nOpen;
        else if (seen.operation == CFLCUStopVideoRequest::kOperation)
            --nOpen;
    }
    return nOpen;
}

bool LivePeers::WaitOpenStreams(int nCount, int ms)
{
    return WaitFor([&] { return OpenStreams() == nCount; }, ms);
}

void LivePeers::ReportFailures()
{
    const std::vector<std::string> failures = m_sim.Failures();
    // The simulator's list is read from where the last call ended: with 2 seen and 5 now, entries
    // 2 to 4 are reported, so a failure isn't blamed on a later case as well.
    for (size_t i = m_nFailuresSeen; i < failures.size(); ++i)
        ADD_FAILURE() << "simulator: " << failures[i];
    m_nFailuresSeen = failures.size();
}

}  // namespace live_test

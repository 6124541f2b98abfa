#include "LivePeers.h"

#include "LiveTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUVideo.h"

#include <cstdlib>

namespace live_test {

std::unique_ptr<LivePeers> LivePeers::Start(const std::string& strOrg, const std::vector<Server>& servers)
{
    std::unique_ptr<LivePeers> pPeers(new LivePeers);
    LivePeers& peers = *pPeers;
    for (const Server& server : servers) {
        auto pBars = std::make_unique<gui_test::BarsServer>();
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
    std::string org = strOrg;
    if (peers.m_entity->Init() != 0 ||
        peers.m_entity->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0) != 0) {
        ADD_FAILURE() << "the entity starts with the organisation";
        return nullptr;
    }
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
    if (m_general)
        m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
    m_entity.reset();
    m_sim.Stop();
    m_servers.clear();
}

bool LivePeers::Restart(size_t n)
{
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
        if (seen.operation == CFLCUVideoRequest::kOperation)
            types.push_back(std::atoi(seen.fields.count("streamtype") ? seen.fields.at("streamtype").c_str() : "0"));
    }
    return types;
}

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
    for (size_t i = m_nFailuresSeen; i < failures.size(); ++i)
        ADD_FAILURE() << "simulator: " << failures[i];
    m_nFailuresSeen = failures.size();
}

}  // namespace live_test

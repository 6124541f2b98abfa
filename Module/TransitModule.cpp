#include "Module/TransitModule.h"

namespace RWSdk {

TransitModule::TransitModule(IRWSDKHost* host) : RWSDKModule(RWSDK_MDL_TRANSIT, host) {}

TransitModule::~TransitModule()
{
    Stop();
}

int TransitModule::Stop()
{
    std::map<int, wbl::DRefPtr<RealSession>> sessions;
    {
        wbl::DMutexGuard guard(m_realMutex);
        sessions.swap(m_realSessions);
    }
    for (auto& s : sessions)
        s.second->SetState(MediaSession::STATE_STOPPED);
    return RWSDKModule::Stop();
}

wbl::DRefPtr<RealSession> TransitModule::GetRealSession(int sessionId)
{
    wbl::DMutexGuard guard(m_realMutex);
    auto it = m_realSessions.find(sessionId);
    return it == m_realSessions.end() ? wbl::DRefPtr<RealSession>() : it->second;
}

int TransitModule::AddRealSession(RealSession* session)
{
    if (!session)
        return -1;
    wbl::DMutexGuard guard(m_realMutex);
    m_realSessions[session->GetSessionId()] = session;
    return 0;
}

int TransitModule::DelRealSession(int, int sessionId)
{
    wbl::DMutexGuard guard(m_realMutex);
    return m_realSessions.erase(sessionId) ? 0 : -1;
}

int TransitModule::SetRealSessionState(int sessionId, int state)
{
    wbl::DRefPtr<RealSession> session = GetRealSession(sessionId);
    if (!session)
        return -1;
    session->SetState(state);
    return 0;
}

int TransitModule::DealWithOneRequest(RWSDKMessage*)
{
    return RWSDK_RET_MSG_INVALID_CMD;
}

}  // namespace RWSdk

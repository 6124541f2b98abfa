#include "Module/CMSClientMdl.h"

#include "wbl/str/DStr.h"

namespace RWSdk {

CMSClientMdl::CMSClientMdl(IRWSDKHost* host) : RWSDKModule(RWSDK_MDL_CMS, host) {}

CMSClientMdl::~CMSClientMdl()
{
    Stop();
}

void CMSClientMdl::GetLocalIp(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    wbl::DMutexGuard guard(m_mutex);
    wbl::DStr::strcpy_x(buffer, static_cast<size_t>(size), m_strLocalIp.c_str());
}

void CMSClientMdl::SetLocalIp(const char* ip)
{
    wbl::DMutexGuard guard(m_mutex);
    m_strLocalIp = ip ? ip : "";
}

void CMSClientMdl::TakeServerAddrs(std::list<std::string>& out)
{
    wbl::DMutexGuard guard(m_mutex);
    out.insert(out.end(), m_serverAddrs.begin(), m_serverAddrs.end());
    m_serverAddrs.clear();
}

void CMSClientMdl::AddServerAddr(const std::string& addr)
{
    wbl::DMutexGuard guard(m_mutex);
    m_serverAddrs.insert(addr);
}

void CMSClientMdl::RemoveFollowUp(int entry)
{
    wbl::DMutexGuard guard(m_mutex);
    m_followUps.remove(entry);
}

void CMSClientMdl::AppendFollowUp(int entry)
{
    wbl::DMutexGuard guard(m_mutex);
    m_followUps.push_back(entry);
}

std::list<int> CMSClientMdl::GetFollowUps()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_followUps;
}

int CMSClientMdl::DealWithOneRequest(RWSDKMessage*)
{
    return RWSDK_RET_MSG_INVALID_CMD;
}

}  // namespace RWSdk

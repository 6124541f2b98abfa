/*
 * Ports move between a free queue and an in-use set; until InitPorts has filled the queue,
 * GetFreePort finds it empty and returns -1.
 */
#include "client/media/PortMgr.h"

namespace GXM {

void PortMgr::InitPorts()
{
    m_free.clear();
    m_used.clear();
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        m_free.push_back(port);
    }
}

int PortMgr::GetFreePort()
{
    if (m_free.empty()) {
        return -1;
    }
    int port = m_free.front();
    m_free.pop_front();
    m_used.insert(port);
    return port;
}

bool PortMgr::FreePort(int port)
{
    if (m_used.erase(port) == 0) {
        return false;
    }
    m_free.push_back(port);
    return true;
}

}  // namespace GXM

#pragma once

#include <deque>
#include <set>

namespace GXM {

// The pool of play ports 101 to 499, handed out first in, first out.
class PortMgr {
public:
    enum { kFirstPort = 101, kLastPort = 499 };

    void InitPorts();
    // The front free port, or -1 when none is left.
    int GetFreePort();
    // False when the port is not in use; a freed port goes to the back of the queue.
    bool FreePort(int port);

private:
    std::deque<int> m_free;
    std::set<int> m_used;
};

}  // namespace GXM

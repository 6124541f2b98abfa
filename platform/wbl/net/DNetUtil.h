#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wbl {

// One address of a server's list, and whether a probe reached it.
struct RemoteAddrStat {
    char szIp[46] = {};
    int nPort = 0;
    bool bReachable = false;
};

class DNetUtil {
public:
    // Tries a TCP connection to every address at once and waits at most
    // timeoutMs for all of them; each entry's bReachable tells the outcome.
    // Returns how many were reachable. The probe connections close at once.
    static int CheckTcpConnect(std::vector<RemoteAddrStat>& addrs, int timeoutMs);
    // The IPv4 addresses of the network adapters that are up, loopback left
    // out, in the order the system lists them.
    static std::vector<std::string> GetAdapterAddresses();
};

}  // namespace wbl

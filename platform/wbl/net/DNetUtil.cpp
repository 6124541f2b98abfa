#include "wbl/net/DNetUtil.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace wbl {

namespace {
// A non-blocking connect started to ip:port: its descriptor, or -1 when it
// failed at once; *done says it connected already.
int StartProbe(const char* ip, int port, bool* done)
{
    *done = false;
    if (port <= 0 || port > 65535 || !ip[0])
        return -1;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    char service[16];
    snprintf(service, sizeof service, "%d", port);
    addrinfo* found = nullptr;
    if (getaddrinfo(ip, service, &hints, &found) != 0 || !found)
        return -1;
    int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
        if (::connect(fd, found->ai_addr, found->ai_addrlen) == 0) {
            *done = true;
        } else if (errno != EINPROGRESS) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}
}  // namespace

int DNetUtil::CheckTcpConnect(std::vector<RemoteAddrStat>& addrs, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    std::vector<pollfd> polls;
    std::vector<size_t> owners;
    int reachable = 0;
    for (size_t i = 0; i < addrs.size(); ++i) {
        RemoteAddrStat& a = addrs[i];
        a.szIp[sizeof a.szIp - 1] = '\0';
        a.bReachable = false;
        bool done = false;
        int fd = StartProbe(a.szIp, a.nPort, &done);
        if (fd < 0)
            continue;
        if (done) {
            a.bReachable = true;
            ++reachable;
            ::close(fd);
            continue;
        }
        polls.push_back(pollfd{fd, POLLOUT, 0});
        owners.push_back(i);
    }
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    size_t pending = polls.size();
    while (pending > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 0)
            left = 0;
        int ready = ::poll(polls.data(), polls.size(), static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        for (size_t k = 0; k < polls.size(); ++k) {
            pollfd& p = polls[k];
            if (p.fd < 0 || p.revents == 0)
                continue;
            int error = 0;
            socklen_t len = sizeof error;
            getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &len);
            if (error == 0 && (p.revents & POLLOUT)) {
                addrs[owners[k]].bReachable = true;
                ++reachable;
            }
            ::close(p.fd);
            p.fd = -1;  // poll skips negative descriptors
            --pending;
        }
    }
    for (pollfd& p : polls)
        if (p.fd >= 0)
            ::close(p.fd);
    return reachable;
}

std::vector<std::string> DNetUtil::GetAdapterAddresses()
{
    std::vector<std::string> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return out;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP) ||
            (i->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text))
            out.emplace_back(text);
    }
    freeifaddrs(list);
    return out;
}

}  // namespace wbl

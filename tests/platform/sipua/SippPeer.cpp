/*
 * Starts sipp as a child process on a fixture scenario and waits until it is ready for traffic.
 * The server, service and client variants build their argument lists and hand them to Start, which
 * adds the address and port and then polls with TryBind until the port is taken. The caller can
 * then collect the exit code with Wait.
 */
#include "platform/sipua/SippPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

namespace kva_test {

namespace {

// 1 when the port can be bound, 0 when it is taken, -1 on other errors.
int TryBind(const std::string& ip, int port)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip.c_str(), &sa.sin_addr);
    const int r = bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    // errno is saved first because close may overwrite it.
    const int err = errno;
    close(fd);
    if (r == 0)
        return 1;
    return err == EADDRINUSE ? 0 : -1;
}

}  // namespace

int SippPeer::FreeUdpPort()
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &sa.sin_addr);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back. The socket is
    // closed again so that sipp can bind that number.
    bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    socklen_t len = sizeof sa;
    getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    close(fd);
    return ntohs(sa.sin_port);
}

std::string SippPeer::Scenario(const std::string& name)
{
    return std::string(KVA_FIXTURES_DIR) + "/sip/" + name;
}

// The port must be free beforehand, since another program holding it would count as sipp being
// ready.
bool SippPeer::Start(std::vector<std::string> args, int port, const std::string& ip, bool once)
{
    args.insert(args.end(), {"-i", ip, "-p", std::to_string(port), "-nostdin"});
    // -m 1 ends sipp after one call, and -timeout_error makes running into the 60 s limit a
    // failure, so a call that never came does not look like success.
    if (once)
        args.insert(args.end(), {"-m", "1", "-timeout", "60s", "-timeout_error"});
    if (!m_process.Start(args))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Both 1 (still free) and -1 (another error) mean trying again.
        if (TryBind(ip, port) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Say why: sipp's own words, once it is stopped.
    const int code = m_process.Wait(2000);
    fprintf(stderr, "sipp did not bind %s:%d within 30 s (exit %d):\n%s\n", ip.c_str(), port, code,
            Log().c_str());
    return false;
}

bool SippPeer::StartServer(const std::string& scenario, int port, const std::string& ip)
{
    return Start({"sipp", "-sf", Scenario(scenario)}, port, ip);
}

bool SippPeer::StartService(const std::string& scenario, int port, const std::string& messageFile,
                            const std::string& ip, int partyPort)
{
    return Start({"sipp", "-sf", Scenario(scenario), "-trace_msg", "-message_file", messageFile, "-key",
                  "party_port", std::to_string(partyPort)},
                 port, ip, false);
}

bool SippPeer::StartClient(const std::string& scenario, const std::string& target, int port,
                           const std::string& ip, const std::string& service)
{
    return Start({"sipp", target, "-sf", Scenario(scenario), "-s", service}, port, ip);
}

int SippPeer::Wait(int timeoutMs)
{
    return m_process.Wait(timeoutMs);
}

}  // namespace kva_test

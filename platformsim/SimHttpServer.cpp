/*
 * Answers one HTTP request per connection on the loopback. Start opens the listener and runs Run
 * on its own thread; Run passes an accepted socket to Serve, which reads the head, hands method
 * and target to m_handler and writes the answer, and Run then closes the socket. Requests are
 * served one after another on that thread, so a slow handler holds up the next client and Stop as
 * well.
 */
#include "platformsim/SimHttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

#include "platformsim/ServerRoleSimSocket.h"

namespace platformsim {

SimHttpServer::~SimHttpServer()
{
    Stop();
}

int SimHttpServer::Start()
{
    if (m_running)
        return 0;
    if (m_listener.Open() != 0) {
        Stop();
        return -1;
    }
    m_running = true;
    m_thread = std::thread([this] { Run(); });
    return 0;
}

void SimHttpServer::Stop()
{
    if (m_running.exchange(false))
        m_listener.Wake();
    if (m_thread.joinable())
        m_thread.join();
    m_listener.Close();
}

void SimHttpServer::Run()
{
    while (m_running) {
        int fd = -1;
        if (!m_listener.Accept(&fd))
            break;
        if (fd < 0)
            continue;
        Serve(fd);
        ::close(fd);
    }
}

void SimHttpServer::Serve(int fd)
{
    // The head must come within 16 KiB and 3 s; a peer that connects and
    // sends nothing (a reachability probe) is let go.
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        pollfd p = {fd, POLLIN, 0};
        // The 3 s count anew for each read, and both a timeout and a failed poll end the request
        // without an answer.
        if (::poll(&p, 1, 3000) <= 0)
            return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        head.append(buffer, static_cast<size_t>(n));
    }
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method;
    std::string target;
    line >> method >> target;
    const Answer a = m_handler(method, target);
    const char* reason = a.status == 200   ? "OK"
                         : a.status == 403 ? "Forbidden"
                         : a.status == 404 ? "Not Found"
                                           : "Error";
    // The length is that of the body in bytes, and the connection is announced as closing because
    // Run closes it after this one answer.
    std::string answer = "HTTP/1.1 " + std::to_string(a.status) + " " + reason +
                         "\r\nContent-Type: " + a.type +
                         "\r\nContent-Length: " + std::to_string(a.body.size()) +
                         "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + a.body;
    ServerRoleSimSocket::SendAll(fd, answer.data(), answer.size());
}

}  // namespace platformsim

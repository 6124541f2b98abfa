#include "platformsim/SimPictureServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

#include "platformsim/ServerRoleSimSocket.h"
#include "platformsim/SimAnprServer.h"

namespace platformsim {

SimPictureServer::~SimPictureServer()
{
    Stop();
}

int SimPictureServer::Start()
{
    if (m_running)
        return 0;
    if (ServerRoleSimSocket::Listen(16, &m_listen, &m_port) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        Stop();
        return -1;
    }
    m_running = true;
    m_thread = std::thread([this] { Run(); });
    return 0;
}

void SimPictureServer::Stop()
{
    if (m_running.exchange(false) && m_wake[1] >= 0) {
        const char c = 'x';
        (void)!::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    for (int* fd : {&m_listen, &m_wake[0], &m_wake[1]})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

void SimPictureServer::AddPicture(const std::string& path, const std::string& plate)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_plates["/" + path] = plate;
}

std::vector<std::string> SimPictureServer::Requests()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_requests;
}

void SimPictureServer::Run()
{
    while (m_running) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (fds[1].revents != 0)
            break;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        Serve(fd);
        ::close(fd);
    }
}

void SimPictureServer::Serve(int fd)
{
    // One request a connection; a head that does not come within 3 s is dropped
    // (the client's reachability probe connects and sends nothing).
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, 3000) <= 0)
            return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        head.append(buffer, static_cast<size_t>(n));
    }
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method;
    std::string path;
    line >> method >> path;
    std::string plate;
    bool found = false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_requests.push_back(path);
        auto it = m_plates.find(path);
        if (it != m_plates.end()) {
            plate = it->second;
            found = true;
        }
    }
    std::string answer;
    if (method == "GET" && found) {
        const std::string body = SimAnprServer::DrawCar(plate, static_cast<int>(path.size()), 320, 240);
        answer =
            "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
    } else {
        answer =
            "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\nConnection: "
            "close\r\n\r\nnot found";
    }
    ServerRoleSimSocket::SendAll(fd, answer.data(), answer.size());
}

}  // namespace platformsim

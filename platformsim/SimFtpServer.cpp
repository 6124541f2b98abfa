/*
 * Serves files held in memory over FTP on the loopback to one login. Start opens the listener and
 * runs Run on its own thread; Run gives an accepted connection a worker thread, and Serve there
 * answers commands one after another until QUIT, a failed reply, silence or Stop. A download takes
 * two steps: PASV or EPSV opens a data listener, then RETR looks the file up with Find and sends
 * it there. Login, files, request log and the list of open control sockets are shared under
 * m_mutex; m_workers belongs to the accepting thread until Stop has joined it.
 */
#include "platformsim/SimFtpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "platformsim/ServerRoleSimSocket.h"

namespace platformsim {

namespace {
constexpr int kIdleMs = 30000;
constexpr size_t kMaxLine = 2048;

bool Reply(int fd, const std::string& text)
{
    const std::string line = text + "\r\n";
    return ServerRoleSimSocket::SendAll(fd, line.data(), line.size());
}

// One command line, without its CRLF; false when the peer went or said nothing for long.
bool ReadLine(int fd, std::string& pending, std::string& line)
{
    char buffer[512];
    while (pending.find("\r\n") == std::string::npos) {
        // Checked before a read of up to 512 bytes, so an unfinished line can grow to 2560 bytes
        // at most before it is given up.
        if (pending.size() > kMaxLine)
            return false;
        pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, kIdleMs) <= 0)
            return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        pending.append(buffer, static_cast<size_t>(n));
    }
    const size_t end = pending.find("\r\n");
    line = pending.substr(0, end);
    // What follows the CRLF stays for the next call: when USER and PASS lines arrive together, the
    // first call yields USER and the second yields PASS without another recv.
    pending.erase(0, end + 2);
    return true;
}

// A path below the root, its "." and ".." parts refused: empty when it leaves the root.
std::string Resolve(const std::string& cwd, const std::string& arg)
{
    // An argument with a leading slash ignores the current folder; otherwise the two are joined.
    // Empty parts are dropped, so "/pics" with "a//b.jpg" becomes "pics/a/b.jpg", without a
    // leading slash. Only the root itself comes back as "/".
    std::string full = !arg.empty() && arg[0] == '/' ? arg : cwd + "/" + arg;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= full.size()) {
        size_t end = full.find('/', start);
        if (end == std::string::npos)
            end = full.size();
        const std::string part = full.substr(start, end - start);
        if (part == "." || part == "..")
            return std::string();
        if (!part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out.empty() ? std::string("/") : out;
}
}  // namespace

SimFtpServer::~SimFtpServer()
{
    Stop();
}

void SimFtpServer::SetLogin(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_user = user;
    m_password = password;
}

int SimFtpServer::Start()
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

// The order matters. The accepting thread is joined first, so that no worker can be added any
// more; then the sockets are shut down, which ends a wait in ReadLine; then the workers are
// joined. The lock is given up before those joins because a worker takes it to remove its socket.
// A worker waiting for a data connection can hold this up for as much as 5 s.
void SimFtpServer::Stop()
{
    if (m_running.exchange(false))
        m_listener.Wake();
    if (m_thread.joinable())
        m_thread.join();
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (int fd : m_clients)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (Worker& worker : m_workers)
        if (worker.thread.joinable())
            worker.thread.join();
    m_workers.clear();
    m_listener.Close();
}

std::string SimFtpServer::Url(const std::string& folder) const
{
    return "ftp://127.0.0.1:" + std::to_string(m_listener.Port()) + "/" + folder;
}

void SimFtpServer::AddFile(const std::string& path, const std::string& bytes)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Stored in the form that RETR and SIZE look up, so "/pics/a.jpg" and "pics/a.jpg" name the
    // same entry, and adding a path again replaces its bytes.
    m_files[Resolve("", path)] = bytes;
}

std::vector<std::string> SimFtpServer::Requests()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_requests;
}

bool SimFtpServer::Find(const std::string& path, std::string& bytes)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Noted before the lookup, so missing files are listed too, and a SIZE followed by a RETR of
    // one file is listed twice.
    m_requests.push_back(path);
    auto it = m_files.find(path);
    if (it == m_files.end())
        return false;
    bytes = it->second;
    return true;
}

void SimFtpServer::Run()
{
    while (m_running) {
        int fd = -1;
        if (!m_listener.Accept(&fd))
            break;
        if (fd < 0)
            continue;
        // Connections that ended are let go before a new one is served.
        for (auto it = m_workers.begin(); it != m_workers.end();)
            if (*it->done) {
                it->thread.join();
                it = m_workers.erase(it);
            } else {
                ++it;
            }
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::lock_guard<std::mutex> guard(m_mutex);
        m_clients.push_back(fd);
        m_workers.push_back({std::thread([this, fd, done] {
                                 Serve(fd);
                                 {
                                     std::lock_guard<std::mutex> lock(m_mutex);
                                     // The descriptor leaves the list before it is closed;
                                     // otherwise Stop could shut down a number the system had
                                     // already given to another socket.
                                     m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), fd),
                                                     m_clients.end());
                                 }
                                 ::close(fd);
                                 *done = true;
                             }),
                             done});
    }
}

void SimFtpServer::Serve(int fd)
{
    if (!Reply(fd, "220 Picture server ready"))
        return;
    std::string pending;
    std::string line;
    std::string user;
    bool bLoggedIn = false;
    std::string cwd = "/";
    int data = -1;
    // The passive listener is in data, at most one at a time: a new PASV or EPSV replaces it and a
    // RETR uses it up.
    const auto closeData = [&data] {
        if (data >= 0)
            ::close(data);
        data = -1;
    };
    while (m_running && ReadLine(fd, pending, line)) {
        const size_t space = line.find(' ');
        std::string command = line.substr(0, space);
        std::transform(command.begin(), command.end(), command.begin(), ::toupper);
        const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
        bool bSent = true;
        if (command == "USER") {
            user = arg;
            bLoggedIn = false;
            bSent = Reply(fd, "331 Password required");
        } else if (command == "PASS") {
            bool bOk = false;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                bOk = user == m_user && arg == m_password;
            }
            bLoggedIn = bOk;
            bSent = Reply(fd, bOk ? "230 Logged in" : "530 Login incorrect");
        } else if (command == "QUIT") {
            Reply(fd, "221 Bye");
            break;
        } else if (!bLoggedIn) {
            // 502 is the protocol's answer to a command this read-only server does not offer (TLS here).
            bSent = Reply(fd, command == "AUTH" ? "502 Not implemented" : "530 Please log in");
        } else if (command == "PWD") {
            bSent = Reply(fd, "257 \"" + cwd + "\"");
        } else if (command == "CWD") {
            const std::string to = Resolve(cwd == "/" ? "" : cwd, arg);
            if (to.empty()) {
                bSent = Reply(fd, "550 No such folder");
            } else {
                // Resolve drops the leading slash, so it is put back here. Folders are not stored,
                // so a CWD needs no file below the path.
                cwd = to[0] == '/' ? to : "/" + to;
                bSent = Reply(fd, "250 Folder changed");
            }
        } else if (command == "TYPE") {
            bSent = Reply(fd, "200 Type set");
        } else if (command == "EPSV" || command == "PASV") {
            closeData();
            int port = 0;
            if (ServerRoleSimSocket::Listen(1, &data, &port) != 0) {
                closeData();
                bSent = Reply(fd, "425 No data connection");
            } else if (command == "EPSV") {
                bSent = Reply(fd, "229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
            } else {
                // The port goes out as two bytes: 50000 becomes 195,80, since 195 * 256 + 80 =
                // 50000.
                bSent = Reply(fd, "227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," +
                                      std::to_string(port % 256) + ")");
            }
        } else if (command == "SIZE" || command == "RETR") {
            std::string bytes;
            const std::string path = Resolve(cwd == "/" ? "" : cwd, arg);
            if (path.empty() || !Find(path[0] == '/' ? path.substr(1) : path, bytes)) {
                bSent = Reply(fd, "550 No such file");
            } else if (command == "SIZE") {
                bSent = Reply(fd, "213 " + std::to_string(bytes.size()));
            } else if (data < 0) {
                bSent = Reply(fd, "425 Use PASV first");
            } else {
                bSent = Reply(fd, "150 Sending " + std::to_string(bytes.size()) + " bytes");
                pollfd p = {data, POLLIN, 0};
                const int peer =
                    ::poll(&p, 1, 5000) > 0 ? ::accept4(data, nullptr, nullptr, SOCK_CLOEXEC) : -1;
                // One connection per listener: the next download needs a new PASV or EPSV, also
                // after a timeout here.
                closeData();
                const bool bDone =
                    peer >= 0 && ServerRoleSimSocket::SendAll(peer, bytes.data(), bytes.size());
                // Closing the data connection tells the client where the file ends, so it comes
                // before the 226.
                if (peer >= 0)
                    ::close(peer);
                bSent = bSent && Reply(fd, bDone ? "226 Transfer complete" : "426 Transfer aborted");
            }
        } else if (command == "NOOP") {
            bSent = Reply(fd, "200 OK");
        } else {
            bSent = Reply(fd, "502 Not implemented");
        }
        if (!bSent)
            break;
    }
    closeData();
}

}  // namespace platformsim

/*
 * Accepts TCP connections on one port per output, counts the bytes received and marks the output's
 * screens in GroupState as showing from a client's first bytes. Start opens the ports and runs
 * Loop on one thread, which polls listeners and clients together; Stop joins it and then clears
 * up. Loop alone changes m_clients while it runs, so it reads the list unlocked and takes m_mutex
 * for changes that Bytes and Clients may see. Show takes the GroupState mutex and is called with
 * m_mutex free, so the two are never held together.
 */
#include "platformsim/SimMatrixPlayback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platformsim/PlatformSimGroups.h"
#include "wbl/doc/pugi.h"

namespace platformsim {

SimMatrixPlayback::SimMatrixPlayback(GroupState& state) : m_state(state) {}

SimMatrixPlayback::~SimMatrixPlayback()
{
    Stop();
}

int SimMatrixPlayback::Start(const std::string& strDecoderId, const std::string& strIp, int nOutputs)
{
    if (!m_listens.empty() || nOutputs <= 0 || nOutputs > 64)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    if (inet_pton(AF_INET, strIp.c_str(), &a.sin_addr) != 1)
        return -1;
    m_strDecoder = strDecoderId;
    for (int n = 0; n < nOutputs; ++n) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        a.sin_port = htons(static_cast<uint16_t>(kFirstPort + n));
        // Lets a new Start bind while connections of an earlier run still linger in the system.
        if (fd >= 0)
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // All outputs or none: one port that cannot be opened closes those before it, and the list
        // is left empty for another try.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0) {
            if (fd >= 0)
                ::close(fd);
            for (int open : m_listens)
                ::close(open);
            m_listens.clear();
            return -1;
        }
        m_listens.push_back(fd);
    }
    m_bStop = false;
    m_thread = std::thread([this] { Loop(); });
    return 0;
}

void SimMatrixPlayback::Stop()
{
    // Nothing wakes the poll, so a waiting Loop sees the flag only when its 200 ms run out or
    // traffic comes.
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (Client& c : m_clients) {
        ::close(c.fd);
        if (c.shown)
            Show(c.output, false);
    }
    m_clients.clear();
    for (int fd : m_listens)
        ::close(fd);
    m_listens.clear();
}

uint64_t SimMatrixPlayback::Bytes(int nOutput)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // The count adds up over an output's connections and is kept after Stop.
    auto it = m_bytes.find(nOutput);
    return it == m_bytes.end() ? 0 : it->second;
}

int SimMatrixPlayback::Clients(int nOutput)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    int n = 0;
    for (const Client& c : m_clients)
        n += c.output == nOutput ? 1 : 0;
    return n;
}

// The screens an output drives are those of the walls' layouts coded with its channel.
void SimMatrixPlayback::Show(int nOutput, bool bOn)
{
    namespace pugi = wbl::pugi;
    // For decoder D1 and output 2 this is D1$2$0$2, compared below with the code of each screen.
    const std::string channel = m_strDecoder + "$2$0$" + std::to_string(nOutput);
    std::lock_guard<std::mutex> guard(m_state.mutex);
    for (const auto& config : m_state.wallConfigs) {
        pugi::xml_document doc;
        if (!doc.load_buffer(config.second.data(), config.second.size()))
            continue;
        const pugi::xml_node wall = doc.child("tvwall");
        if (!wall)
            continue;
        const uint32_t wallId = wall.attribute("id").as_uint();
        for (pugi::xml_node screen = wall.child("screen"); screen; screen = screen.next_sibling("screen")) {
            if (channel != screen.attribute("code").value())
                continue;
            std::map<std::string, std::vector<std::string>>& shows = m_state.wallShows[wallId];
            // Screen 5 has the key 5-0. Switching off removes the entry only if it still holds
            // what was set here, so something else put on the screen since then stays.
            const std::string key = std::to_string(screen.attribute("id").as_int()) + "-0";
            if (bOn)
                shows[key] = {kShown};
            else if (shows.count(key) != 0 && shows[key] == std::vector<std::string>{kShown})
                shows.erase(key);
        }
    }
}

void SimMatrixPlayback::Loop()
{
    std::vector<char> buffer(64 * 1024);
    while (!m_bStop.load()) {
        // Listeners first, then clients in list order: the client at index i is found at
        // m_listens.size() + i.
        std::vector<pollfd> polls;
        for (int fd : m_listens)
            polls.push_back({fd, POLLIN, 0});
        for (const Client& c : m_clients)
            polls.push_back({c.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), 200) <= 0)
            continue;
        for (size_t i = 0; i < m_listens.size(); ++i) {
            if ((polls[i].revents & POLLIN) == 0)
                continue;
            const int fd = ::accept4(m_listens[i], nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_clients.push_back({fd, static_cast<int>(i), false});
            }
        }
        // Only the clients polled this round: an accepted one waits for the next.
        const size_t nPolled = polls.size() - m_listens.size();
        std::vector<size_t> gone;
        for (size_t i = 0; i < nPolled; ++i) {
            const pollfd& p = polls[m_listens.size() + i];
            if (p.revents == 0)
                continue;
            Client& c = m_clients[i];
            const ssize_t n = ::recv(c.fd, buffer.data(), buffer.size(), 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n <= 0) {
                // Only noted here, since erasing now would shift the clients against polls.
                gone.push_back(i);
                continue;
            }
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_bytes[c.output] += static_cast<uint64_t>(n);
            }
            if (!c.shown) {
                c.shown = true;
                Show(c.output, true);
            }
        }
        // From the back, so the indices still to come stay right: with 1 and 3 gone, 3 is erased
        // before 1.
        for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
            // A copy, because the entry is erased before its fields are last used.
            Client c = m_clients[*it];
            ::close(c.fd);
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_clients.erase(m_clients.begin() + static_cast<std::ptrdiff_t>(*it));
            }
            // Another client of the same output keeps the screen.
            if (c.shown && Clients(c.output) == 0)
                Show(c.output, false);
        }
    }
}

}  // namespace platformsim

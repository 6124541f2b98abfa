#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platformsim {

// A checkpoint's picture server: serves the vehicle pictures that wanted-
// vehicle alarms name, over plain HTTP on the loopback, each a drawn car with
// its plate; any other path is not found.
class SimPictureServer {
public:
    SimPictureServer() = default;
    ~SimPictureServer();
    SimPictureServer(const SimPictureServer&) = delete;
    SimPictureServer& operator=(const SimPictureServer&) = delete;

    // 0, or -1; listens on 127.0.0.1 at a free port.
    int Start();
    void Stop();
    int Port() const { return m_port; }
    // Serves a car with this plate at "/" + path.
    void AddPicture(const std::string& path, const std::string& plate);
    // The paths asked for so far.
    std::vector<std::string> Requests();

private:
    void Run();
    void Serve(int fd);

    std::mutex m_mutex;
    std::map<std::string, std::string> m_plates;
    std::vector<std::string> m_requests;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
};

}  // namespace platformsim

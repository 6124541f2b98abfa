#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platformsim/SimListener.h"

namespace platformsim {

// The platform's picture server for intelligent-video alarms: a small FTP
// server on the loopback that hands out the pictures it holds, read-only,
// to one login. Downloads only (passive mode); anything else is refused.
class SimFtpServer {
public:
    SimFtpServer() = default;
    ~SimFtpServer();
    SimFtpServer(const SimFtpServer&) = delete;
    SimFtpServer& operator=(const SimFtpServer&) = delete;

    void SetLogin(const std::string& user, const std::string& password);
    // 0, or -1; listens on 127.0.0.1 at a free port.
    int Start();
    void Stop();
    int Port() const { return m_listener.Port(); }
    // "ftp://127.0.0.1:<port>/" + folder.
    std::string Url(const std::string& folder) const;
    // Serves the bytes at the path ("folder/name.jpg", no leading "/").
    void AddFile(const std::string& path, const std::string& bytes);
    // The paths downloaded or asked for so far.
    std::vector<std::string> Requests();

private:
    void Run();
    void Serve(int fd);
    bool Find(const std::string& path, std::string& bytes);

    std::mutex m_mutex;
    std::string m_user = "ftp";
    std::string m_password = "ftp";
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_requests;
    std::atomic<bool> m_running{false};
    SimListener m_listener;
    std::thread m_thread;
    // The control connections being served, each on a thread of its own.
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<int> m_clients;
    std::vector<Worker> m_workers;
};

}  // namespace platformsim

#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platformsim/SimListener.h"

namespace platformsim {

// A plain HTTP server on the loopback for the simulator's web and picture
// servers: one request a connection, answered by the owner's handler on the
// server's own thread.
class SimHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string type = "text/plain";
        std::string body;
    };
    // The request's method and target (path and query).
    using Handler = std::function<Answer(const std::string& method, const std::string& target)>;

    explicit SimHttpServer(Handler handler) : m_handler(std::move(handler)) {}
    ~SimHttpServer();
    SimHttpServer(const SimHttpServer&) = delete;
    SimHttpServer& operator=(const SimHttpServer&) = delete;

    // Listens on 127.0.0.1 at a free port; 0, or -1.
    int Start();
    void Stop();
    int Port() const { return m_listener.Port(); }

private:
    void Run();
    void Serve(int fd);

    Handler m_handler;
    std::atomic<bool> m_running{false};
    SimListener m_listener;
    std::thread m_thread;
};

}  // namespace platformsim

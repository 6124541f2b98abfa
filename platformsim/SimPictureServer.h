#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platformsim/SimHttpServer.h"

namespace platformsim {

// A checkpoint's picture server: serves the vehicle pictures that wanted-
// vehicle alarms name, over plain HTTP on the loopback, each a drawn car with
// its plate; any other path is not found.
class SimPictureServer {
public:
    SimPictureServer();

    // 0, or -1; listens on 127.0.0.1 at a free port.
    int Start() { return m_http.Start(); }
    void Stop() { m_http.Stop(); }
    int Port() const { return m_http.Port(); }
    // Serves a car with this plate at "/" + path.
    void AddPicture(const std::string& path, const std::string& plate);
    // The paths asked for so far.
    std::vector<std::string> Requests();

private:
    SimHttpServer::Answer Answer(const std::string& method, const std::string& path);

    std::mutex m_mutex;
    std::map<std::string, std::string> m_plates;
    std::vector<std::string> m_requests;
    // Last, so it stops before the pictures it serves go.
    SimHttpServer m_http;
};

}  // namespace platformsim

#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platformsim/PlatformSimGroups.h"

namespace platformsim {

class ServerRoleSim;

// The device side of the demo's PTZ cameras: a DMS's direction, zoom and
// preset requests become the head commands of the test camera serving the
// channel (ts_rtsp_server.py in its ptz mode, listening on UDP 127.0.0.1 at
// its RTSP port's number). Every request is answered as a device that took it.
class PtzCameraRelay {
public:
    PtzCameraRelay();
    ~PtzCameraRelay();
    PtzCameraRelay(const PtzCameraRelay&) = delete;
    PtzCameraRelay& operator=(const PtzCameraRelay&) = delete;

    // The camera of the channel "device$1$unit$channel".
    void AddCamera(const std::string& channelId, int port);
    // Answers the DMS's PTZ requests; a preset set or deleted there is kept
    // in (or taken from) the platform's preset lists, which the CMS answers from.
    void Install(ServerRoleSim& dms, GroupState* presets);

    // The head command of a direction request (code 1 to 8, or a stop) and of
    // a zoom request (operation 1, type 1 in, 2 out); empty for what a head
    // does not do.
    static std::string DirectionCommand(int code, int step, bool stop);
    static std::string ZoomCommand(int operation, int type, int step, bool stop);

private:
    // The camera's port for "device" and channel number; 0 for none.
    int PortOf(const std::string& device, uint32_t channel);
    void Send(int port, const std::string& command);

    std::mutex m_mutex;
    std::map<std::string, int> m_ports;  // by "device$channel"
    int m_socket = -1;
};

}  // namespace platformsim

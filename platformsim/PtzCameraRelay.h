#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platformsim/PlatformSimGroups.h"

class CFLMessage;
class CFLMessageResponse;

namespace platformsim {

class ServerRoleSim;

// The device side of the demo's PTZ cameras: a DMS's direction, zoom and
// preset requests become the head commands of the test camera serving the
// channel (ts_rtsp_server.py in its ptz mode, listening on UDP 127.0.0.1 at
// its RTSP port's number). A camera one client has locked refuses the others'
// commands, naming the holder; every other request is answered as a device
// that took it.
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
    // nameOf gives a client id's user name, which a refusal names.
    using NameOf = std::function<std::string(uint32_t clientId)>;
    void Install(ServerRoleSim& dms, GroupState* presets, NameOf nameOf = NameOf());

    // The head command of a direction request (code 1 to 8, or a stop) and of
    // a zoom request (operation 1, type 1 in, 2 out); empty for what a head
    // does not do.
    static std::string DirectionCommand(int code, int step, bool stop);
    static std::string ZoomCommand(int operation, int type, int step, bool stop);
    // The head command of a positioning request: the spot x, y (-8192 to 8192
    // from the middle to an edge) to the middle, zoomed z times (negative: out).
    static std::string SiteCommand(int x, int y, int z);
    // The head command of a cruise request (the cruise's number, started or
    // stopped): the presets and stays of that cruise of the platform's cruise
    // document, which the camera then visits in turn; empty for none.
    static std::string CruiseCommand(const std::string& cruiseXml, int number, bool stop);
    // The head command of a further function of a direction request (lamps,
    // wiper, menu, rotation, line scan, tracks, assistant points); empty for
    // none. step carries the track or point number.
    static std::string FunctionCommand(int code, int step, bool stop);
    // The lens of the focus pad: positions set and told back.
    void InstallLens(ServerRoleSim& dms);
    // Whether a client holds the camera's lock, and which.
    bool IsLocked(const std::string& channelId, uint32_t* clientId = nullptr);
    // A lock another client took, as a second operator's would stand; or its release.
    void HoldLock(const std::string& channelId, uint32_t clientId);
    void ReleaseLock(const std::string& channelId);

private:
    // The camera's port for "device" and channel number; 0 for none.
    int PortOf(const std::string& device, uint32_t channel);
    void Send(int port, const std::string& command);
    // Null when the client may steer the camera; else the refusal naming the holder.
    CFLMessageResponse* RefuseLocked(CFLMessage* request, const std::string& key, uint32_t clientId);
    CFLMessageResponse* Arrange(CFLMessage* request);

    std::mutex m_mutex;
    std::map<std::string, int> m_ports;       // by "device$channel"
    std::map<std::string, uint32_t> m_locks;  // holders, by "device$channel"
    struct Lens {
        float zoom = 0.0f;
        float focus = 0.5f;
    };
    std::map<std::string, Lens> m_lenses;  // by "device$channel"
    NameOf m_nameOf;
    int m_socket = -1;
};

}  // namespace platformsim

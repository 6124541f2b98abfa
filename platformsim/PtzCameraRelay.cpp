#include "platformsim/PtzCameraRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUCameraOperation.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPtz.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

namespace platformsim {

namespace {
// Pan and tilt of the direction codes up, down, left, right, left-up, left-down, right-up, right-down.
const int kDirections[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

int StepOf(int step)
{
    return std::min(8, std::max(1, step));
}

std::string CameraKey(const std::string& device, uint32_t channel)
{
    return device + "$" + std::to_string(channel);
}
}  // namespace

PtzCameraRelay::PtzCameraRelay() : m_socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}

PtzCameraRelay::~PtzCameraRelay()
{
    if (m_socket >= 0)
        close(m_socket);
}

void PtzCameraRelay::AddCamera(const std::string& channelId, int port)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_ports[PlatformSim::CameraIdOf(channelId)] = port;
}

int PtzCameraRelay::PortOf(const std::string& device, uint32_t channel)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(CameraKey(device, channel));
    return it == m_ports.end() ? 0 : it->second;
}

void PtzCameraRelay::Send(int port, const std::string& command)
{
    if (port <= 0 || command.empty() || m_socket < 0)
        return;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A camera that is not up loses the command, as a device off the network would.
    (void)sendto(m_socket, command.data(), command.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                 reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

std::string PtzCameraRelay::DirectionCommand(int code, int step, bool stop)
{
    if (code < 1 || code > 8)
        return std::string();
    if (stop)
        return "stop";
    const int* d = kDirections[code - 1];
    return "move " + std::to_string(d[0]) + " " + std::to_string(d[1]) + " " + std::to_string(StepOf(step));
}

std::string PtzCameraRelay::ZoomCommand(int operation, int type, int step, bool stop)
{
    if (operation != 1 || (type != 1 && type != 2))
        return std::string();
    return "zoom " + std::string(stop ? "0" : type == 1 ? "1" : "-1") + " " + std::to_string(StepOf(step));
}

void PtzCameraRelay::Install(ServerRoleSim& dms, GroupState* presets)
{
    dms.SetHandler(CFLCUPtzRequest::kOperation, [this](CFLMessage* request) {
        if (auto* ptz = dynamic_cast<CFLCUPtzRequest*>(request))
            Send(PortOf(ptz->m_szId, ptz->m_nChannelNo),
                 DirectionCommand(ptz->m_nDirect, ptz->m_nStepX, ptz->m_nStop != 0));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    dms.SetHandler(CFLCUCameraOperationRequest::kOperation, [this](CFLMessage* request) {
        if (auto* op = dynamic_cast<CFLCUCameraOperationRequest*>(request))
            Send(PortOf(op->m_szDevId, op->m_nChannelNo),
                 ZoomCommand(op->m_nCameraOperation, op->m_nType, op->m_nStep, op->m_nStop != 0));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    dms.SetHandler(CFLCUPointRequest::kOperation, [this, presets](CFLMessage* request) {
        auto* point = dynamic_cast<CFLCUPointRequest*>(request);
        if (!point)
            return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        static const char* const kVerbs[] = {"goto", "save", "clear"};
        if (point->m_nType < 1 || point->m_nType > 3)
            return CFLMessage::CreateResponseFor(request, 200, "OK");
        const int port = PortOf(point->m_szDevId, point->m_nChannelNo);
        Send(port,
             std::string("preset ") + kVerbs[point->m_nType - 1] + " " + std::to_string(point->m_nPoint));
        if (presets && port && point->m_nType != 1) {
            const std::string number = std::to_string(point->m_nPoint);
            std::lock_guard<std::mutex> guard(presets->mutex);
            std::vector<std::string>& list =
                presets->presets[CameraKey(point->m_szDevId, point->m_nChannelNo)];
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [&](const std::string& p) { return p.compare(0, p.find(':'), number) == 0; }),
                list.end());
            if (point->m_nType == 2) {
                // The lists keep "number:name".
                std::string name = point->m_szFileName;
                std::replace(name.begin(), name.end(), ':', ' ');
                list.push_back(number + ":" + name);
            }
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
}

}  // namespace platformsim

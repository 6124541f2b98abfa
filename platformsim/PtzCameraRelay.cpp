/*
 * Answers a DMS's PTZ requests and passes them on as short text commands, sent as UDP datagrams to
 * a port on the loopback address. Install registers the handlers; a steering handler first asks
 * RefuseLocked, then finds the port with PortOf, builds the text with one of the command functions
 * and hands it to Send. An empty command or port 0 means there is nothing to send, and the client
 * is still answered 200. Ports, locks and lenses share m_mutex, while the preset and cruise lists
 * have the GroupState's own mutex; the two are not held together.
 */
#include "platformsim/PtzCameraRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUCameraOperation.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/client/CFLCUSit.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

namespace platformsim {

namespace {
// Pan and tilt of the direction codes up, down, left, right, left-up, left-down, right-up, right-down.
const int kDirections[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// The device server's refusals: the camera is held by another user, or
// another user's lock stands against a lock or an unlock.
const int kCameraOccupied = 524;
const int kOccupiedByOther = 533;

// Brings a step into 1 to 8, so 0 becomes 1 and 12 becomes 8; a move never goes out with a zero or
// negative speed.
int StepOf(int step)
{
    return std::min(8, std::max(1, step));
}

// The device's own cruise command code of a direction request.
const int kCruiseCode = 35;

// The value of attribute name="..." in the element text; empty for none.
std::string AttributeOf(const std::string& element, const std::string& name)
{
    // The leading space keeps a search for "id" from matching the tail of a longer attribute name,
    // so attributes must be parted by a space.
    const std::string key = " " + name + "=\"";
    const size_t at = element.find(key);
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + key.size();
    const size_t to = element.find('"', from);
    // A value without its closing quote counts as absent.
    return to == std::string::npos ? std::string() : element.substr(from, to - from);
}

// The key of the ports, locks and lenses, and of the GroupState's presets and cruises. Methods
// given a full channel id use PlatformSim::CameraIdOf instead, and the two must agree for a camera
// to be found.
std::string CameraKey(const std::string& device, uint32_t channel)
{
    return device + "$" + std::to_string(channel);
}
}  // namespace

// One unconnected socket serves all cameras, as each datagram names its own port. If it cannot be
// opened, m_socket is negative and Send does nothing.
PtzCameraRelay::PtzCameraRelay() : m_socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}

PtzCameraRelay::~PtzCameraRelay()
{
    if (m_socket >= 0)
        close(m_socket);
}

// Adding the same channel again replaces its port.
void PtzCameraRelay::AddCamera(const std::string& channelId, int port)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_ports[PlatformSim::CameraIdOf(channelId)] = port;
}

// Takes m_mutex itself, so it must not be called with that mutex held.
int PtzCameraRelay::PortOf(const std::string& device, uint32_t channel)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(CameraKey(device, channel));
    return it == m_ports.end() ? 0 : it->second;
}

void PtzCameraRelay::Send(int port, const std::string& command)
{
    // The one place where missing ports, empty commands and a failed socket are dropped, which is
    // why callers pass results on unchecked.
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

// Code 5 with step 12 gives "move -1 -1 8": left and up, with the step cut to 8.
std::string PtzCameraRelay::DirectionCommand(int code, int step, bool stop)
{
    // The code is checked before the stop flag on purpose: a stop with another code, such as the
    // lamp's, must come back empty so that FunctionCommand can read the flag as "off".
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
    // Type 2 with step 3 gives "zoom -1 3", and its stop gives "zoom 0 3"; the step is sent even
    // with a stop.
    return "zoom " + std::string(stop ? "0" : type == 1 ? "1" : "-1") + " " + std::to_string(StepOf(step));
}

// Values beyond the range are cut to its edge rather than refused: 10000, -300, -80 gives "site
// 8192 -300 -64".
std::string PtzCameraRelay::SiteCommand(int x, int y, int z)
{
    const int clampedZ = std::min(64, std::max(-64, z));
    return "site " + std::to_string(std::min(8192, std::max(-8192, x))) + " " +
           std::to_string(std::min(8192, std::max(-8192, y))) + " " + std::to_string(clampedZ);
}

// Scans the text for the wanted cruise without a full XML parse. Cruise 2 with the points code 3,
// stay 10 and code 5, stay 15 gives "cruise 3:10 5:15". A stop needs neither the document nor the
// number.
std::string PtzCameraRelay::CruiseCommand(const std::string& cruiseXml, int number, bool stop)
{
    if (stop)
        return "cruise stop";
    // The space after the name keeps longer tag names, such as a surrounding list's, from
    // matching.
    for (size_t at = cruiseXml.find("<Cruise "); at != std::string::npos;
         at = cruiseXml.find("<Cruise ", at + 1)) {
        const size_t head = cruiseXml.find('>', at);
        const size_t end = cruiseXml.find("</Cruise>", at);
        if (head == std::string::npos || end == std::string::npos)
            return std::string();
        // Compared as text, so an id written "02" does not match number 2.
        if (AttributeOf(cruiseXml.substr(at, head - at), "id") != std::to_string(number))
            continue;
        std::string command = "cruise";
        // The bound at end keeps the points of the next cruise out of this one.
        for (size_t p = cruiseXml.find("<PrePoint ", head); p != std::string::npos && p < end;
             p = cruiseXml.find("<PrePoint ", p + 1)) {
            const std::string point = cruiseXml.substr(p, cruiseXml.find('>', p) - p);
            const int code = atoi(AttributeOf(point, "code").c_str());
            const int stay = atoi(AttributeOf(point, "stay").c_str());
            // One bad point voids the whole cruise instead of being skipped. A missing stay reads
            // as 0 and so counts as bad.
            if (code < 0 || code > 255 || stay < 1)
                return std::string();
            command += " " + std::to_string(code) + ":" + std::to_string(stay);
        }
        // A cruise without points gives nothing to send.
        return command == "cruise" ? std::string() : command;
    }
    return std::string();
}

// clientId is written only when a lock stands; otherwise the caller's value is left alone.
bool PtzCameraRelay::IsLocked(const std::string& channelId, uint32_t* clientId)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_locks.find(PlatformSim::CameraIdOf(channelId));
    if (it == m_locks.end())
        return false;
    if (clientId)
        *clientId = it->second;
    return true;
}

// Overwrites whatever holder there is, without the check that Arrange makes for clients.
void PtzCameraRelay::HoldLock(const std::string& channelId, uint32_t clientId)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_locks[PlatformSim::CameraIdOf(channelId)] = clientId;
}

void PtzCameraRelay::ReleaseLock(const std::string& channelId)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_locks.erase(PlatformSim::CameraIdOf(channelId));
}

// Null means go on. Otherwise the caller must return the answer at once, before sending anything
// to the camera. No lock and the client's own lock both let it pass.
CFLMessageResponse* PtzCameraRelay::RefuseLocked(CFLMessage* request, const std::string& key,
                                                 uint32_t clientId)
{
    uint32_t holder = 0;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_locks.find(key);
        if (it == m_locks.end() || it->second == clientId)
            return nullptr;
        holder = it->second;
    }
    CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, kCameraOccupied, "Camera Occupied");
    // m_nameOf is foreign code, so it runs after m_mutex is released; it may then call IsLocked
    // without a deadlock.
    const std::string name = m_nameOf ? m_nameOf(holder) : std::string();
    // The client name sits in two unrelated answer types. An answer of neither type goes out with
    // the status alone.
    if (auto* named = dynamic_cast<CFLCUClientLevelAnswer*>(answer))
        strncpy(named->m_szClientName, name.c_str(), sizeof named->m_szClientName - 1);
    else if (auto* operation = dynamic_cast<CFLCUCameraOperationResponse*>(answer))
        strncpy(operation->m_szClientName, name.c_str(), sizeof operation->m_szClientName - 1);
    return answer;
}

// Command 1 takes the lock and 2 gives it up. Taking a lock one already holds, or releasing one
// that does not stand, succeeds with 200; only another client's lock leads to the refusal.
CFLMessageResponse* PtzCameraRelay::Arrange(CFLMessage* request)
{
    auto* ask = dynamic_cast<CFLCUPtzArrangeRequest*>(request);
    if (!ask || (ask->m_nCommand != 1 && ask->m_nCommand != 2))
        return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
    const std::string key = CameraKey(ask->m_szId, ask->m_nChannelNo);
    uint32_t holder = 0;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_locks.find(key);
        // The test and the change happen under one hold of m_mutex, so two clients asking at once
        // cannot both get the lock.
        if (it == m_locks.end() || it->second == ask->m_nClientId) {
            if (ask->m_nCommand == 1)
                m_locks[key] = ask->m_nClientId;
            else if (it != m_locks.end())
                m_locks.erase(it);
            return CFLMessage::CreateResponseFor(request, 200, "OK");
        }
        holder = it->second;
    }
    CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, kOccupiedByOther, "Occupied");
    if (auto* named = dynamic_cast<CFLCUPtzArrangeResponse*>(answer)) {
        const std::string name = m_nameOf ? m_nameOf(holder) : std::string();
        strncpy(named->m_szClientName, name.c_str(), sizeof named->m_szClientName - 1);
        named->m_bIsLocked = true;
    }
    return answer;
}

// The handlers keep this and the presets pointer, so both must outlive their use by the role.
// presets may be null: commands still reach the cameras, but no lists are read or kept.
void PtzCameraRelay::Install(ServerRoleSim& dms, GroupState* presets, NameOf nameOf)
{
    // Stored before the first handler is registered, because the refusals read it without a lock.
    m_nameOf = std::move(nameOf);
    dms.SetHandler(CFLCUPtzArrangeRequest::kOperation,
                   [this](CFLMessage* request) { return Arrange(request); });
    dms.SetHandler(CFLCUPtzRequest::kOperation, [this, presets](CFLMessage* request) {
        if (auto* ptz = dynamic_cast<CFLCUPtzRequest*>(request)) {
            if (CFLMessageResponse* refused =
                    RefuseLocked(request, CameraKey(ptz->m_szId, ptz->m_nChannelNo), ptz->m_nClientId))
                return refused;
            const int port = PortOf(ptz->m_szId, ptz->m_nChannelNo);
            // In a cruise request m_nStepX carries the cruise's number, not a speed.
            if (ptz->m_nDirect == kCruiseCode) {
                std::string xml;
                if (presets) {
                    std::lock_guard<std::mutex> guard(presets->mutex);
                    // The document is copied out so that parsing and sending run without the
                    // lists' mutex. A camera without one gives empty text, from which only a stop
                    // yields a command.
                    xml = presets->cruises[CameraKey(ptz->m_szId, ptz->m_nChannelNo)];
                }
                Send(port, CruiseCommand(xml, ptz->m_nStepX, ptz->m_nStop != 0));
            } else {
                std::string command = DirectionCommand(ptz->m_nDirect, ptz->m_nStepX, ptz->m_nStop != 0);
                // For these codes m_nStepX is the track or point number and goes on without the 1
                // to 8 limit.
                if (command.empty())
                    command = FunctionCommand(ptz->m_nDirect, ptz->m_nStepX, ptz->m_nStop != 0);
                Send(port, command);
            }
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    dms.SetHandler(CFLCUCameraOperationRequest::kOperation, [this](CFLMessage* request) {
        if (auto* op = dynamic_cast<CFLCUCameraOperationRequest*>(request)) {
            if (CFLMessageResponse* refused =
                    RefuseLocked(request, CameraKey(op->m_szDevId, op->m_nChannelNo), op->m_nClientId))
                return refused;
            Send(PortOf(op->m_szDevId, op->m_nChannelNo),
                 ZoomCommand(op->m_nCameraOperation, op->m_nType, op->m_nStep, op->m_nStop != 0));
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    // The device keeps the cruises it runs; the platform's lists follow it.
    dms.SetHandler(CFLCUSaveCruiseRequest::kOperation, [presets](CFLMessage* request) {
        auto* save = dynamic_cast<CFLCUSaveCruiseRequest*>(request);
        if (!save)
            return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        if (presets) {
            std::lock_guard<std::mutex> guard(presets->mutex);
            // The new document replaces the camera's whole old one. It is read again at each
            // start, so a saved change counts from the next start.
            presets->cruises[CameraKey(save->m_szDevId, save->m_nChannelNo)] = save->m_szXml;
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    InstallLens(dms);
    dms.SetHandler(CFLCUSitRequest::kOperation, [this](CFLMessage* request) {
        if (auto* sit = dynamic_cast<CFLCUSitRequest*>(request)) {
            if (CFLMessageResponse* refused =
                    RefuseLocked(request, CameraKey(sit->m_szDevId, sit->m_nChannelNo), sit->m_nClientId))
                return refused;
            Send(PortOf(sit->m_szDevId, sit->m_nChannelNo),
                 SiteCommand(sit->m_nPointX, sit->m_nPointY, sit->m_nPointZ));
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    dms.SetHandler(CFLCUPointRequest::kOperation, [this, presets](CFLMessage* request) {
        auto* point = dynamic_cast<CFLCUPointRequest*>(request);
        if (!point)
            return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        if (CFLMessageResponse* refused =
                RefuseLocked(request, CameraKey(point->m_szDevId, point->m_nChannelNo), point->m_nClientId))
            return refused;
        static const char* const kVerbs[] = {"goto", "save", "clear"};
        // Must come before kVerbs is indexed, as the table covers types 1 to 3 only. Other types
        // are answered 200 and do nothing.
        if (point->m_nType < 1 || point->m_nType > 3)
            return CFLMessage::CreateResponseFor(request, 200, "OK");
        const int port = PortOf(point->m_szDevId, point->m_nChannelNo);
        Send(port,
             std::string("preset ") + kVerbs[point->m_nType - 1] + " " + std::to_string(point->m_nPoint));
        // A goto changes no list, and neither does a camera without a port.
        if (presets && port && point->m_nType != 1) {
            const std::string number = std::to_string(point->m_nPoint);
            std::lock_guard<std::mutex> guard(presets->mutex);
            std::vector<std::string>& list =
                presets->presets[CameraKey(point->m_szDevId, point->m_nChannelNo)];
            // The old entry goes first, for a save as for a clear, so saving preset 5 twice leaves
            // one entry. Only the part before the colon is compared, so number 1 does not remove
            // "12:Gate".
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [&](const std::string& p) { return p.compare(0, p.find(':'), number) == 0; }),
                list.end());
            if (point->m_nType == 2) {
                // The lists keep "number:name".
                std::string name = point->m_szFileName;
                // A colon in the name would look like the separator, so it becomes a space.
                std::replace(name.begin(), name.end(), ':', ' ');
                list.push_back(number + ":" + name);
            }
        }
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
}

}  // namespace platformsim

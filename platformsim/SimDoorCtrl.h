#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platformsim/ServerRoleSim.h"

namespace platformsim {

// The demo site's door controllers behind a PES server of their own. Doors
// ("<device>$<index>") open, close and are held open or closed by the door
// program; every change is reported back as a real server reports it. When a
// client logs in the server tells it its devices are on line, so the client
// asks for the doors' states.
class SimDoorCtrl {
public:
    // The door program's types, as the client sends them.
    enum Command { kOpen = 5, kClose = 6, kAlwaysOpen = 7, kAlwaysClosed = 8 };

    SimDoorCtrl();
    ~SimDoorCtrl();
    SimDoorCtrl(const SimDoorCtrl&) = delete;
    SimDoorCtrl& operator=(const SimDoorCtrl&) = delete;

    int Start();
    void Stop();
    std::string Address() const { return m_role.Address(); }
    ServerRoleSim& Role() { return m_role; }

    // A controller with doors 0 to doorCount - 1, all closed.
    void AddDevice(const std::string& deviceId, int doorCount);
    // Commands to this door ("<device>$<index>") are refused by the controller.
    void Refuse(const std::string& doorId);
    bool DoorOpen(const std::string& doorId);
    // 0 when the door is not held, else kAlwaysOpen or kAlwaysClosed.
    int DoorHeld(const std::string& doorId);
    int Commands(const std::string& doorId);
    // A door opened or closed at the door itself (a key, a card, a push bar).
    void SetDoorOpen(const std::string& doorId, bool open);
    // Called after every command the controller took (door id, command), for the demo's card swipes.
    void SetOnCommand(std::function<void(const std::string&, int)> onCommand);

private:
    struct Door {
        bool open = false;
        int held = 0;
    };
    CFLMessageResponse* OnProgram(CFLMessage* request);
    CFLMessageResponse* OnQuery(CFLMessage* request);
    void PushDoorReport(const std::string& doorId, bool open);
    void PushDevicesOnline();
    void WatchLogins();

    ServerRoleSim m_role;
    std::mutex m_mutex;
    std::map<std::string, int> m_devices;
    std::map<std::string, Door> m_doors;
    std::map<std::string, int> m_commands;
    std::map<std::string, bool> m_refused;
    std::function<void(const std::string&, int)> m_onCommand;
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::thread m_watch;
};

}  // namespace platformsim

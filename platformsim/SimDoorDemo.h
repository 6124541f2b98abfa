#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platformsim {

struct GroupState;
class SimAlarmServer;
class SimDoorCtrl;

// The demo site's card holders, for the door page's card records.
void InstallDemoCardHolders(GroupState& groups);
// The cameras the demo site links to its zones, doors and sensors.
void InstallDemoLinks(GroupState& groups);

// The demo's door traffic: every period a card is read at the main door, the
// alarm server reports the card event and the door opens, then closes a few
// seconds later; every fourth pass the back door's magnet reports a fault.
class SimDoorDemo {
public:
    SimDoorDemo(SimAlarmServer& ads, SimDoorCtrl& doors) : m_ads(ads), m_doors(doors) {}
    ~SimDoorDemo() { Stop(); }
    SimDoorDemo(const SimDoorDemo&) = delete;
    SimDoorDemo& operator=(const SimDoorDemo&) = delete;

    void Start(int periodMs);
    void Stop();

private:
    void Run(int periodMs);
    bool Wait(int ms);

    SimAlarmServer& m_ads;
    SimDoorCtrl& m_doors;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::thread m_thread;
};

}  // namespace platformsim

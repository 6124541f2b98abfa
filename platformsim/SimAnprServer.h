#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platformsim/ServerRoleSim.h"

namespace platformsim {

// The checkpoint picture server (PCS): answers a client's picture-monitor
// requests with the address of a stream of its own, and on each stream sends
// the passes of that bay at a steady pace: a vehicle header followed by its
// pictures (drawn here, with the plate readable), over RTP on TCP.
class SimAnprServer {
public:
    // One vehicle pass as sent.
    struct Pass {
        std::string channelId;
        std::string plate;
        int plateColor = 0;
        int carColor = 0;
        int speed = 0;
        int32_t time = 0;
        std::vector<std::string> pictures;  // as sent: JPEG or anything a test gives
    };

    // A wanted-vehicle alarm of a bay as the server raises it ("cuRwAlarm").
    struct WantedAlarm {
        std::string deviceId;
        int channel = 0;
        int type = 56;  // the server's violation code: a wanted vehicle
        std::string plate;
        int plateColor = 0;
        int carColor = 0;
        int way = 0;
        int32_t time = 0;
        std::string pictureHost;  // both picture servers name this host
        int picturePort = 0;
        std::vector<std::string> pictures;  // at most six paths
    };

    SimAnprServer();
    ~SimAnprServer();
    SimAnprServer(const SimAnprServer&) = delete;
    SimAnprServer& operator=(const SimAnprServer&) = delete;

    // Period between the passes of a bay; 0 sends only what Push queues.
    void SetPeriodMs(int periodMs) { m_periodMs = periodMs; }
    // Runs before each picture-monitor start is answered (a test holds the answer with it).
    void SetBeforeStartAnswer(std::function<void()> hold);
    int Start();  // 0 or -1
    void Stop();
    ServerRoleSim& Role() { return m_role; }
    std::string Address() const { return m_role.Address(); }

    // The bay devices' states the batch status answers give (id, 1 on line or 2
    // off line); without a source, none is known and the answer lists none.
    using StatusSource = std::function<std::vector<std::pair<std::string, int>>()>;
    void SetStatusSource(StatusSource source);
    // The batch status document of those states, as the answer carries it.
    static std::string StatusDocument(const std::vector<std::pair<std::string, int>>& states);

    // Sends this pass next on every open stream of its channel; false when none is open.
    bool Push(const Pass& pass);
    // Sends the alarm to every logged-in client; how many took it.
    int PushWantedAlarm(const WantedAlarm& alarm);
    // Passes sent so far, oldest first (at most the last 1,000).
    std::vector<Pass> Sent();
    int OpenStreams();
    // Waits, up to ms, until at least count passes were sent / exactly count streams are open.
    bool WaitForSent(size_t count, int ms);
    bool WaitForOpenStreams(int count, int ms);

    // A generated pass for a bay: a plate of its own, two pictures.
    static Pass MakePass(const std::string& channelId, int serial);
    // A width by height JPEG of a car with the plate drawn on it.
    static std::string DrawCar(const std::string& plate, int serial, int width, int height);
    // The RTP packets that carry a pass.
    static std::vector<std::string> Packets(const Pass& pass, uint16_t& sequence);

    class Stream;

private:
    void Record(const Pass& pass);

    ServerRoleSim m_role;
    std::atomic<int> m_periodMs{1000};
    std::atomic<uint32_t> m_nextSession{1};
    std::mutex m_mutex;
    std::condition_variable m_changed;  // streams opened or closed, a pass sent
    std::map<uint32_t, std::unique_ptr<Stream>> m_streams;
    std::vector<Pass> m_sent;
    StatusSource m_statusSource;
    std::function<void()> m_beforeStartAnswer;  // under m_mutex
};

}  // namespace platformsim

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace platformsim {

class ServerRoleSim;
class SimPictureServer;

// An entrance and exit bay of the demo site: now and then a car passes, and
// the checkpoint server tells every client of it, naming its picture on the
// picture server.
class SimEntranceDemo {
public:
    // One passing car as the notice carries it.
    struct Car {
        std::string channelId;
        std::string plate;
        std::string owner;
        std::string phone;
        int alarmType = 1;  // 1 internal, 2 external
        int plateColor = 0;
        int direction = 0;
        int64_t time = 0;
        std::string imageUrl;  // four characters of the server's, then the path
        std::string ip;
        int port = 0;
        std::string ipY;
        int portY = 0;
    };

    SimEntranceDemo(ServerRoleSim& pcs, SimPictureServer& pictures);
    ~SimEntranceDemo();

    // The owners' names in "en" or "zh"; as the demo has them otherwise.
    void SetNameLanguage(const std::string& language);
    // A generated car at the bay, its picture added to the picture server.
    Car MakeCar(const std::string& channelId, int serial);
    // Sends the car's notice to every logged-in client; how many took it.
    int Send(const Car& car);
    // A car every periodMs at the bay until Stop.
    void Start(const std::string& channelId, int periodMs);
    void Stop();

private:
    ServerRoleSim& m_pcs;
    SimPictureServer& m_pictures;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::string m_strLanguage;  // under m_mutex
    std::thread m_thread;
};

}  // namespace platformsim

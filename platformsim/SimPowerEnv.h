#pragma once

// The power-and-environment server of the demo site: it pushes the readings
// of one unit's six sensors as they drift over time, and answers the on/off
// controls and state queries of its switch channels.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platformsim/ServerRoleSim.h"

namespace platformsim {

class SimPowerEnv {
public:
    struct Sensor {
        std::string channelId;
        int sensorCode = 0;  // the code every report of the channel carries
        std::string unit;    // "2" marks a switch value
        double base = 0;     // the reading drifts around this value
        double spread = 0;
        double upper = 0;  // above it the reading is an upper-limit alarm
        bool isSwitch = false;
    };

    SimPowerEnv();
    ~SimPowerEnv();
    SimPowerEnv(const SimPowerEnv&) = delete;
    SimPowerEnv& operator=(const SimPowerEnv&) = delete;

    // The six sensors of the demo unit DEMO-ENV-01.
    static std::vector<Sensor> DemoSensors();
    void SetDevice(const std::string& deviceId, const std::vector<Sensor>& sensors);
    // Reports every periodMs (0: only on demand); 0 or -1.
    int Start(int periodMs);
    void Stop();
    // One report per sensor, now.
    int ReportAll();
    // The reading of a sensor as last reported; a switch reads 0 or 1.
    double Value(const std::string& channelId);
    ServerRoleSim& Role() { return m_role; }

private:
    void Loop(int periodMs);
    int ReportOne(const Sensor& sensor, double value);

    ServerRoleSim m_role;
    std::string m_strDevice;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Sensor> m_sensors;
    std::map<std::string, double> m_values;
    uint32_t m_nTick = 0;
    bool m_bStop = false;
    std::thread m_thread;
};

}  // namespace platformsim

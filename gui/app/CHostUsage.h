#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GXM {

// The host's CPU and network load in percent, sampled once a second by the
// alarm counter bar. The arithmetic is apart from the reading so that it can
// be checked with made-up samples.
class CHostUsage {
public:
    // Times since boot, in clock ticks; the kernel time includes the idle time.
    struct CpuTimes {
        double idle = 0;
        double kernel = 0;
        double user = 0;
    };
    // One network adapter that had an IPv4 address at start.
    struct Adapter {
        std::string name;
        uint32_t lastReceived = 0;
        uint32_t lastSent = 0;
        uint64_t linkBitsPerSecond = 0;
        int usage = 0;
    };
    // One interface's counters now; a link speed of 0 is unknown.
    struct Counters {
        std::string name;
        uint64_t received = 0;
        uint64_t sent = 0;
        uint64_t linkBitsPerSecond = 0;
    };

    // The adapters found now, read from the kernel's files.
    CHostUsage();
    // Named adapters and roots of the kernel's files, so a test can lay out its own.
    CHostUsage(const std::vector<std::string>& adapterNames, std::string procRoot, std::string sysRoot);

    // Adapters with an IPv4 address other than 0.0.0.0, the loopback left out.
    static std::vector<std::string> Ipv4Adapters();

    // The share of non-idle time since the last sample; 0 when it cannot be read.
    int SampleCpu();
    // The speed-weighted load of the adapters found at start; 0 without any.
    int SampleNetwork();
    const std::vector<Adapter>& Adapters() const { return m_adapters; }

    // 100 - idle share of the time between the samples, 0 to 100; 0 when no time passed.
    static int CpuUsage(const CpuTimes& last, const CpuTimes& now);
    // Takes the rows into the adapters (counters wrap at 2^32) and returns
    // the mean of their loads weighted by link speed.
    static int NetworkUsage(std::vector<Adapter>& adapters, const std::vector<Counters>& rows);

    // The kernel's files: the first "cpu" line of stat; the rows of net/dev with
    // each interface's speed (Mbit/s in class/net/<name>/speed).
    static bool ParseCpuTimes(const std::string& stat, CpuTimes& times);
    static std::vector<Counters> ParseNetDev(const std::string& netDev);

private:
    std::string m_procRoot;
    std::string m_sysRoot;
    CpuTimes m_lastCpu;
    std::vector<Adapter> m_adapters;
};

}  // namespace GXM

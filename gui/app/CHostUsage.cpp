#include "gui/app/CHostUsage.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace GXM {

namespace {
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
}  // namespace

std::vector<std::string> CHostUsage::Ipv4Adapters()
{
    std::set<std::string> names;
    ifaddrs* pList = nullptr;
    if (getifaddrs(&pList) != 0)
        return {};
    for (ifaddrs* p = pList; p; p = p->ifa_next) {
        if (!p->ifa_addr || p->ifa_addr->sa_family != AF_INET || (p->ifa_flags & IFF_LOOPBACK))
            continue;
        if (reinterpret_cast<const sockaddr_in*>(p->ifa_addr)->sin_addr.s_addr != htonl(INADDR_ANY))
            names.insert(p->ifa_name);
    }
    freeifaddrs(pList);
    return {names.begin(), names.end()};
}

CHostUsage::CHostUsage() : CHostUsage(Ipv4Adapters(), "/proc", "/sys") {}

CHostUsage::CHostUsage(const std::vector<std::string>& adapterNames, std::string procRoot,
                       std::string sysRoot)
    : m_procRoot(std::move(procRoot)), m_sysRoot(std::move(sysRoot))
{
    // Adapters that appear later are not measured, as on the original host.
    for (const std::string& name : adapterNames)
        m_adapters.push_back({name, 0, 0, 0, 0});
}

int CHostUsage::CpuUsage(const CpuTimes& last, const CpuTimes& now)
{
    const double busy = (now.kernel - last.kernel) + (now.user - last.user);
    if (!(busy > 0))
        return 0;
    const double usage = 100.0 - (now.idle - last.idle) / busy * 100.0;
    return static_cast<int>(std::clamp(usage, 0.0, 100.0));
}

int CHostUsage::NetworkUsage(std::vector<Adapter>& adapters, const std::vector<Counters>& rows)
{
    for (const Counters& row : rows) {
        auto it = std::find_if(adapters.begin(), adapters.end(),
                               [&](const Adapter& a) { return a.name == row.name; });
        if (it == adapters.end())
            continue;
        const auto received = static_cast<uint32_t>(row.received);
        const auto sent = static_cast<uint32_t>(row.sent);
        // The first sample has nothing to compare with.
        uint64_t bits = 0;
        if (it->lastReceived != 0 && it->lastSent != 0)
            bits = (uint64_t(uint32_t(received - it->lastReceived)) + uint32_t(sent - it->lastSent)) * 8;
        it->lastReceived = received;
        it->lastSent = sent;
        if (row.linkBitsPerSecond == 0)
            continue;
        it->linkBitsPerSecond = row.linkBitsPerSecond;
        it->usage = bits > it->linkBitsPerSecond ? 100 : static_cast<int>(bits * 100 / it->linkBitsPerSecond);
    }
    uint64_t weighted = 0;
    uint64_t speeds = 0;
    for (const Adapter& a : adapters) {
        if (a.linkBitsPerSecond == 0)
            continue;
        // Per cent times bits per second stays far below 2^64 for any real link.
        weighted += static_cast<uint64_t>(a.usage) * a.linkBitsPerSecond;
        speeds += a.linkBitsPerSecond;
    }
    return speeds ? static_cast<int>(weighted / speeds) : 0;
}

bool CHostUsage::ParseCpuTimes(const std::string& stat, CpuTimes& times)
{
    std::istringstream in(stat);
    std::string label;
    double user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    if (!(in >> label) || label != "cpu" || !(in >> user >> nice >> system >> idle))
        return false;
    // Older kernels stop after idle.
    in >> iowait >> irq >> softirq >> steal;
    times.idle = idle + iowait;
    times.kernel = system + irq + softirq + idle + iowait;
    times.user = user + nice + steal;
    return true;
}

std::vector<CHostUsage::Counters> CHostUsage::ParseNetDev(const std::string& netDev)
{
    std::vector<Counters> rows;
    std::istringstream in(netDev);
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        Counters row;
        row.name = line.substr(0, colon);
        row.name.erase(0, row.name.find_first_not_of(' '));
        std::istringstream fields(line.substr(colon + 1));
        uint64_t value = 0;
        // Received bytes, then seven more receive fields, then sent bytes.
        if (!(fields >> row.received))
            continue;
        for (int n = 0; n < 7 && fields >> value; ++n) {
        }
        if (!(fields >> row.sent))
            continue;
        rows.push_back(row);
    }
    return rows;
}

int CHostUsage::SampleCpu()
{
    CpuTimes now;
    if (!ParseCpuTimes(ReadFile(m_procRoot + "/stat"), now))
        return 0;
    const int usage = CpuUsage(m_lastCpu, now);
    m_lastCpu = now;
    return usage;
}

int CHostUsage::SampleNetwork()
{
    if (m_adapters.empty())
        return 0;
    std::vector<Counters> rows = ParseNetDev(ReadFile(m_procRoot + "/net/dev"));
    for (Counters& row : rows) {
        // Mbit/s; -1 or nothing for a link the driver cannot tell.
        const long long mbits = std::atoll(ReadFile(m_sysRoot + "/class/net/" + row.name + "/speed").c_str());
        row.linkBitsPerSecond = mbits > 0 ? static_cast<uint64_t>(mbits) * 1000000u : 0;
    }
    return NetworkUsage(m_adapters, rows);
}

}  // namespace GXM

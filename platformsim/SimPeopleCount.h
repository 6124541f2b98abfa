#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platformsim {

class ServerRoleSim;

// One period of people counting as the device server reports it.
struct PeopleCountRow {
    uint32_t start = 0;
    uint32_t end = 0;  // the period's last second
    int32_t in = 0;
    int32_t out = 0;
    std::string rule;
};

// The counts the demo counters hold: the same for the same channel and
// period on every run. Channel 1 of each device misses a period now and
// then, as a counter that was off line. Granularities: 0 minute, 1 hour,
// 2 day, 4 month, 6 year; an empty list for any other or a bad range.
std::vector<PeopleCountRow> DemoPeopleCounts(const std::string& device, uint32_t channel, uint32_t start,
                                             uint32_t end, uint32_t granularity);

// The device server's paged people-count queries: a start answers the number
// of rows and a session, pages are read from it, a stop ends it. Unknown
// sessions and bad queries are refused.
void InstallPeopleCounting(ServerRoleSim& dms);

}  // namespace platformsim

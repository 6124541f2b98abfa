#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// Five signed values of a server route.
struct CFLRouteRecord {
    int32_t values[5] = {};
};

// "%d|%d|%d|%d|%d|," per record; -1 when the list would pass 255 bytes
// (it is never sent cut).
int32_t CFLWriteRouteList(const std::vector<CFLRouteRecord>& routes, std::string& text);

// Appends the records of a list (at most its first 255 bytes); every fifth
// value completes a record, values beyond it start the next.
void CFLReadRouteList(const char* text, size_t length, std::vector<CFLRouteRecord>& routes);

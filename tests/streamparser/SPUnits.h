#pragma once
// Cuts an Annex B H.264 stream into access units, as the tests compare them with ffprobe.

#include <cstddef>
#include <cstdint>
#include <vector>

struct Unit {
    size_t begin;
    size_t end;
};

// Cuts an Annex B H.264 stream into access units.
inline std::vector<Unit> SplitAccessUnits(const std::vector<uint8_t>& d)
{
    std::vector<Unit> units;
    bool hasSlice = false;
    size_t begin = 0;
    for (size_t i = 0; i + 3 < d.size(); ++i) {
        if (!(d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1)) {
            continue;
        }
        size_t start = (i > 0 && d[i - 1] == 0) ? i - 1 : i;
        int type = d[i + 3] & 0x1F;
        bool cut = false;
        if (type == 6 || type == 7 || type == 8 || type == 9) {
            cut = hasSlice;
        } else if (type == 1 || type == 5) {
            cut = hasSlice && i + 4 < d.size() && (d[i + 4] & 0x80);
            hasSlice = true;
        }
        if (cut) {
            units.push_back({begin, start});
            begin = start;
            hasSlice = type == 1 || type == 5;
        }
        i += 2;
    }
    if (begin < d.size()) {
        units.push_back({begin, d.size()});
    }
    return units;
}

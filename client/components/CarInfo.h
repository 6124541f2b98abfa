#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace GXM {

enum {
    BAY_PICDATA_HEAD = 0,
    BAY_PICDATA_RECIVE = 1,
    BAY_PICDATA_OVER = 2,
    CAR_INFO_SIZE = 1128,
};

// The vehicle header as it arrives (little-endian, read by offset), followed
// by the temporary folder, the node id and the monitor's display name.
struct CarInfoBlock {
    uint8_t header[CAR_INFO_SIZE];
    char tempFolder[260];
    char nodeId[260];
    char displayName[260];

    int32_t Int(size_t offset) const
    {
        return static_cast<int32_t>(static_cast<uint32_t>(header[offset]) |
                                    (static_cast<uint32_t>(header[offset + 1]) << 8) |
                                    (static_cast<uint32_t>(header[offset + 2]) << 16) |
                                    (static_cast<uint32_t>(header[offset + 3]) << 24));
    }
    // The plate is read within its 16 bytes, terminated or not.
    std::string Plate() const
    {
        const char* p = reinterpret_cast<const char*>(header);
        return std::string(p, strnlen(p, 16));
    }
    int32_t PlateColor() const { return Int(16); }
    int32_t CarColor() const { return Int(20); }
    int32_t Brand() const { return Int(24); }
    int32_t Speed() const { return Int(316); }
    int32_t SpeedLimit() const { return Int(324); }
    int32_t CaptureTime() const { return Int(328); }
    int32_t Violations() const { return Int(336); }
    int32_t PictureCount() const { return Int(340); }
};
static_assert(sizeof(CarInfoBlock) == CAR_INFO_SIZE + 3 * 260, "record block layout");

}  // namespace GXM

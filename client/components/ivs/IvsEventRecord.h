#pragma once

#include <cstdint>
#include <vector>

namespace GXM {

enum {
    IVS_EVENT_DATA_SIZE = 105480,
    IVS_EVENT_RECORD_SIZE = 357892,
    IVS_OBJECT_SIZE = 680,
    IVS_MAX_OBJECTS = 15
};

// Builds the overlay's event record from a device's event data: the rule
// name, the event byte, the type and the objects by the event type's
// offsets. false when the data is longer than an event can be.
bool BuildIvsEventRecord(int type, const uint8_t* data, int length, std::vector<uint8_t>& record);

struct IvsObject;
// The objects an event record carries (at most IVS_MAX_OBJECTS): each object
// record starts with the object's id, and its box (left, top, right, bottom
// on the 8192 grid) lies at IVS_OBJECT_BOX_OFFSET.
enum { IVS_OBJECT_BOX_OFFSET = 140 };
std::vector<IvsObject> IvsEventObjects(const std::vector<uint8_t>& record);

}  // namespace GXM

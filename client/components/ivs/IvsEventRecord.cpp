/*
 * Turns a device's intelligent-video event into the fixed-size record of the overlay, and reads
 * the objects back out of such a record. Building looks the event type up in a table of byte
 * offsets and copies the rule name, event byte and object blocks to fixed places. Reading relies
 * on the same places, the count at 296 and the first object at 300, so both halves must change
 * together.
 */
#include "client/components/ivs/IvsEventRecord.h"

#include <cstring>
#include <string>

#include "client/components/CopyField.h"
#include "client/components/ivs/CIvsPaint.h"

namespace GXM {

namespace {

enum Objects { ONE, CROSS_REGION, COUNTED };

// Where one event type keeps its parts, as byte offsets into the event data. An offset that the
// row's Objects value does not use is 0.
struct EventLayout {
    int type;
    size_t eventByte;
    Objects objects;
    size_t objectAt;  // ONE: the object; COUNTED: the first object
    size_t countAt;   // COUNTED and CROSS_REGION
};

// Offsets are used without a bounds test, so each block must end inside IVS_EVENT_DATA_SIZE. A
// counted row needs room for 15 objects: 188 + 15 * 680 = 10388.
const EventLayout kLayouts[] = {
    {302, 1076, ONE, 184, 0},        {303, 1076, CROSS_REGION, 1892, 1888},
    {304, 992, ONE, 184, 0},         {305, 908, ONE, 184, 0},
    {306, 908, ONE, 184, 0},         {307, 228, COUNTED, 236, 232},
    {308, 908, ONE, 184, 0},         {309, 908, ONE, 184, 0},
    {311, 11112, COUNTED, 188, 184}, {314, 11112, COUNTED, 188, 184},
    {326, 908, ONE, 184, 0},         {572, 908, ONE, 184, 0},
    {574, 1092, ONE, 184, 0},        {575, 1160, ONE, 184, 0},
    {577, 992, ONE, 184, 0},         {578, 992, ONE, 184, 0},
    {579, 104456, ONE, 172, 0},      {587, 1160, ONE, 184, 0},
    {589, 11112, COUNTED, 188, 184},
};

int32_t ReadInt(const uint8_t* p)
{
    int32_t v;
    memcpy(&v, p, 4);
    return v;
}

void WriteInt(uint8_t* p, int32_t v)
{
    memcpy(p, &v, 4);
}

}  // namespace

bool BuildIvsEventRecord(int type, const uint8_t* data, int length, std::vector<uint8_t>& record)
{
    if (!data || length < 0 || length > IVS_EVENT_DATA_SIZE)
        return false;
    // The event is read only from a zero-filled copy of the data area.
    std::vector<uint8_t> event(IVS_EVENT_DATA_SIZE, 0);
    memcpy(event.data(), data, static_cast<size_t>(length));
    record.assign(IVS_EVENT_RECORD_SIZE, 0);
    WriteInt(&record[0], 1);
    WriteInt(&record[292], type);
    const EventLayout* layout = nullptr;
    for (const EventLayout& l : kLayouts) {
        if (l.type == type)
            layout = &l;
    }
    // An unlisted type still succeeds: its record holds the leading 1 and the type, and the zero
    // count yields no objects.
    if (!layout)
        return true;
    // Rule names stay UTF-8: the overlay is ours and draws UTF-8.
    char* name = reinterpret_cast<char*>(&record[132]);
    const char* source = reinterpret_cast<const char*>(&event[4]);
    char cut[128];
    // The name may lack a terminator, so strnlen bounds it first. Its 128 bytes land at 132..259,
    // below the event byte at 288.
    CopyField(cut, sizeof(cut), std::string(source, strnlen(source, IVS_EVENT_DATA_SIZE - 4)).c_str());
    memcpy(name, cut, sizeof(cut));
    WriteInt(&record[288], event[layout->eventByte]);
    auto copyObjects = [&](size_t from, int count) {
        memcpy(&record[300], &event[from], static_cast<size_t>(count) * IVS_OBJECT_SIZE);
    };
    switch (layout->objects) {
        case ONE:
            WriteInt(&record[296], 1);
            copyObjects(layout->objectAt, 1);
            break;
        case CROSS_REGION: {
            int32_t count = ReadInt(&event[layout->countAt]);
            // Without a region list the event's single object is taken from 184, where most ONE
            // rows have it.
            if (count == 0) {
                WriteInt(&record[296], 1);
                copyObjects(184, 1);
            } else {
                WriteInt(&record[296], count);
                // A count out of range is still stored, but no object is copied for it.
                if (count >= 1 && count <= IVS_MAX_OBJECTS)
                    copyObjects(layout->objectAt, count);
            }
            break;
        }
        case COUNTED: {
            int32_t count = ReadInt(&event[layout->countAt]);
            WriteInt(&record[296], count);
            if (count >= 1 && count <= IVS_MAX_OBJECTS)
                copyObjects(layout->objectAt, count);
            break;
        }
    }
    return true;
}

std::vector<IvsObject> IvsEventObjects(const std::vector<uint8_t>& record)
{
    std::vector<IvsObject> objects;
    // Tested before the count is read, so an empty vector is never indexed.
    if (record.size() != IVS_EVENT_RECORD_SIZE)
        return objects;
    // A count outside 1..15 copied no object.
    const int32_t count = ReadInt(&record[296]);
    if (count < 1 || count > IVS_MAX_OBJECTS)
        return objects;
    for (int32_t i = 0; i < count; ++i) {
        // The second object (i = 1) starts at 300 + 680 = 980, and its left edge lies at 980 + 140
        // = 1120.
        const uint8_t* object = &record[300 + static_cast<size_t>(i) * IVS_OBJECT_SIZE];
        IvsObject o;
        o.id = ReadInt(object);
        o.left = ReadInt(object + IVS_OBJECT_BOX_OFFSET);
        o.top = ReadInt(object + IVS_OBJECT_BOX_OFFSET + 4);
        o.right = ReadInt(object + IVS_OBJECT_BOX_OFFSET + 8);
        o.bottom = ReadInt(object + IVS_OBJECT_BOX_OFFSET + 12);
        objects.push_back(o);
    }
    return objects;
}

}  // namespace GXM

// Any text read as each of the area documents the server sends (areas, an
// area's outline, device relations, rights), then the relations and the
// outline written back.
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "client/data/ToolKit/XMLArea.h"

namespace {

// The readers parse in place: each gets a copy of its own.
std::vector<char> Copy(const uint8_t* data, size_t size)
{
    return std::vector<char>(data, data + size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RWSdkToolKit::XMLArea area;
    std::vector<char> text = Copy(data, size);
    area.ParseAreaInfos(text.data(), text.size());
    text = Copy(data, size);
    area.ParseAreaPosition(wbl::DStr("1"), text.data(), text.size());
    text = Copy(data, size);
    area.ParseDeviceAreaRelations(text.data(), text.size());
    text = Copy(data, size);
    area.ParseRightConfig(text.data(), text.size());
    area.IsRightEnabled(1);
    std::vector<char> out(64 * 1024);
    int length = 0;
    for (const auto& relation : area.GetRelationMap())
        for (const auto& member : relation.second)
            area.AddRelation(wbl::DStr(relation.first.c_str()), wbl::DStr(member.first.c_str()),
                             member.second);
    area.BuildDeviceAreaRelations(out.data(), out.size(), length);
    RWSdkToolKit::AreaInfo info;
    if (area.GetAreaInfo(wbl::DStr("1"), info) == 0)
        area.BuildAreaPositionTime(info.m_positions, info.m_schedule, out.data(), out.size(), length);
    return 0;
}

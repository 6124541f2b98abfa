// Any text as the extra module's area documents from the CMS (areas, an
// area's points and weekly periods, device relations, area rights): the
// first byte picks the reader, the store is then written out, and what it
// writes reads back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Module/ExtraAreaStore.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string xml(reinterpret_cast<const char*>(data + 1), size - 1);
    RWSdk::ExtraAreaStore store;
    int result = 0;
    switch (data[0] % 4) {
        case 0:
            result = store.LoadAreas(xml);
            break;
        case 1:
            result = store.LoadAreaPoints("A1", xml);
            break;
        case 2:
            // Relations name only areas the store knows: one first.
            store.LoadAreas("<AreaInfos><Area areaid=\"A1\" areatype=\"2\"/></AreaInfos>");
            result = store.LoadRelations(xml);
            break;
        default:
            result = store.LoadRights(xml);
            break;
    }
    Check(result == 0 || result == -1 || result == -2);
    std::string out;
    Check(store.WriteRelations(out, 1 << 20) == 0);
    for (const auto& area : store.Areas()) {
        const int written = store.WritePoints(area.second, out, 1 << 20);
        Check(written == 0);
        // The points written read back as many.
        RWSdk::ExtraAreaStore again;
        Check(again.LoadAreaPoints(area.first.str(), out) == 0);
        Check(again.Areas().begin()->second.points.size() == area.second.points.size());
        std::string cut;
        const int small = store.WritePoints(area.second, cut, 64);
        Check((small == 0 || small == -2) && cut.size() <= 64);
    }
    std::string osd;
    const int shown = store.WriteOsd("DEV1", xml, data[0] % 3 - 1, osd, 4096);
    Check((shown == 0 || shown == -2) && osd.size() <= 4096);
    return 0;
}

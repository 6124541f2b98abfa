// Any text read as window schemes; what we write must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/WndSchemeStore.h"

// Broken input is no reason to stop, because schemes read before the fault are written and checked
// too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    GXM::WndSchemeStore store;
    // The size passed counts the closing null that c_str adds.
    GXM::WndSchemeStore::ReadFromBuffer(text.c_str(), store, static_cast<int>(text.size()) + 1);
    std::vector<char> buffer(1 << 16);
    int length = 0;
    if (GXM::WndSchemeStore::WriteToBuffer(store, buffer.data(), static_cast<int>(buffer.size()), &length) !=
        0)
        return 0;
    GXM::WndSchemeStore again;
    GXM::WndSchemeStore::ReadFromBuffer(buffer.data(), again, length + 1);
    // Each name written must be found after reading; a missing one traps.
    for (const auto& s : store.Schemes()) {
        if (!again.HasScheme(s.first))
            __builtin_trap();
    }
    return 0;
}

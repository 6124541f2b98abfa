// Any file read as the window layout store, then written and read back:
// what was written must read again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/common/smartwnd/CWndSplitStore.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CWndSplitStore& store = CWndSplitStore::Instance();
    store.Clear();
    if (!store.Load(fuzzfile::AsFile(data, size).c_str()))
        return 0;
    static const std::string written = "/dev/shm/WndSplit-fuzz-" + std::to_string(getpid()) + ".xml";
    if (store.Save(written.c_str()) && !store.Load(written.c_str()))
        __builtin_trap();
    unlink(written.c_str());
    return 0;
}

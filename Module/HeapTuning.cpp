/*
 * Raises the allocator's trim threshold to kKeptFreeBytes, on the first call alone.
 */
#include "Module/HeapTuning.h"

#include <malloc.h>

#include <mutex>

namespace RWSdk {

void HeapTuning::KeepFreedHeap()
{
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeBytes)); });
}

}  // namespace RWSdk

#pragma once

#include <cstddef>

namespace RWSdk {

// Every received packet and every notice is a block of tens of kilobytes
// made on one thread and freed on another. The allocator's default gives the
// top of a thread's heap back to the system as soon as it passes 128 KiB, so
// a steady stream of alarms faults fresh pages in for each one. The modules
// keep up to this much freed memory for reuse instead.
class HeapTuning {
public:
    static constexpr size_t kKeptFreeBytes = 64u << 20;
    // Once per process; later calls do nothing.
    static void KeepFreedHeap();
};

}  // namespace RWSdk

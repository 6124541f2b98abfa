#pragma once

#include <cstddef>

namespace DGP {

// Where the channels live: a large organisation has hundreds of thousands,
// loaded in one go. They are carved from 2 MB blocks that the kernel may back
// with huge pages, so a load touches few pages one at a time and carries no
// heap header per channel; a freed channel's room goes to the next channel of
// its size. Blocks stay with the process. Under the sanitizers the pool starts
// switched off, so that they watch every channel.
class DGPChnlPool {
public:
    static void* Allocate(size_t size);
    // Memory from the pool goes back to it, other memory to the heap.
    static void Release(void* p, size_t size) noexcept;
    // Switches where later channels come from; those made before are released
    // where they came from.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Bytes handed out and not yet released (rounded sizes), and bytes mapped.
    static size_t BytesInUse();
    static size_t BytesMapped();
};

// An allocator over the pool, for the maps that file the channels: one node
// per channel, so they load the same way the channels do.
template <class T>
struct DGPPoolAllocator {
    using value_type = T;
    DGPPoolAllocator() = default;
    template <class U>
    DGPPoolAllocator(const DGPPoolAllocator<U>&) noexcept  // NOLINT: rebinds
    {
    }
    T* allocate(size_t n) { return static_cast<T*>(DGPChnlPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { DGPChnlPool::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const DGPPoolAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const DGPPoolAllocator<U>&) const noexcept
    {
        return false;
    }
};

}  // namespace DGP

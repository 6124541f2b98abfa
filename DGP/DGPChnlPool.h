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
    // While one lives on a thread, that thread's channels come from rooms it
    // takes from the pool a run at a time (a size's whole free list, or a
    // stretch of fresh room), so that the pool's lock is taken once per run
    // and once at the end instead of once per channel; at the end the rooms
    // it did not hand out go back. Batches on one thread nest; releases still
    // go straight to the pool.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static void* Allocate(size_t size);
    // Memory from the pool goes back to it, other memory to the heap.
    static void Release(void* p, size_t size) noexcept;
    // Switches where later channels come from; those made before are released
    // where they came from.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Bytes handed out and not yet released (rounded sizes; a batch's rooms
    // count from when it takes them until it gives them back), and bytes mapped.
    static size_t BytesInUse();
    static size_t BytesMapped();
};

}  // namespace DGP

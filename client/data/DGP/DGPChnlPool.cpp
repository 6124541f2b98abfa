#include "client/data/DGP/DGPChnlPool.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_set>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DGP_POOL_DEFAULT false
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define DGP_POOL_DEFAULT false
#endif
#endif
#ifndef DGP_POOL_DEFAULT
#define DGP_POOL_DEFAULT true
#endif

namespace DGP {

namespace {

constexpr size_t kAlign = 16;
constexpr size_t kLargest = 1024;  // larger objects use the heap
constexpr size_t kBlock = size_t(2) << 20;

struct FreeSlot {
    FreeSlot* next;
};

struct Pool {
    std::mutex mutex;
    std::atomic<bool> enabled{DGP_POOL_DEFAULT};
    FreeSlot* free[kLargest / kAlign + 1] = {};
    std::unordered_set<uintptr_t> blocks;
    char* next = nullptr;
    char* end = nullptr;
    size_t inUse = 0;
};

Pool& ThePool()
{
    static Pool* pool = new Pool;  // never destroyed: channels may outlive static teardown
    return *pool;
}

size_t Rounded(size_t size)
{
    return (size + kAlign - 1) & ~(kAlign - 1);
}

// Asks for the n bytes at p to be brought in for writing.
void Prefetch(const void* p, size_t n)
{
    if (!p)
        return;
    for (size_t at = 0; at < n; at += 64)
        __builtin_prefetch(static_cast<const char*>(p) + at, 1);
}

// A block aligned to its size, so that the kernel can back it with one huge page.
char* MapBlock()
{
    void* p = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    auto base = reinterpret_cast<uintptr_t>(p);
    uintptr_t aligned = (base + kBlock - 1) & ~(uintptr_t(kBlock) - 1);
    if (aligned > base)
        munmap(p, aligned - base);
    uintptr_t tail = aligned + kBlock;
    if (base + 2 * kBlock > tail)
        munmap(reinterpret_cast<void*>(tail), base + 2 * kBlock - tail);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), kBlock, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<char*>(aligned);
}

}  // namespace

void* DGPChnlPool::Allocate(size_t size)
{
    Pool& pool = ThePool();
    if (size == 0 || size > kLargest || !pool.enabled.load(std::memory_order_relaxed))
        return ::operator new(size);
    const size_t n = Rounded(size);
    std::lock_guard<std::mutex> guard(pool.mutex);
    if (FreeSlot* slot = pool.free[n / kAlign]) {
        pool.free[n / kAlign] = slot->next;
        pool.inUse += n;
        // The next channel of this size goes there: fetched while this one is read.
        Prefetch(slot->next, n);
        return slot;
    }
    if (static_cast<size_t>(pool.end - pool.next) < n) {
        char* block = MapBlock();
        if (!block)
            throw std::bad_alloc();
        pool.blocks.insert(reinterpret_cast<uintptr_t>(block));
        pool.next = block;
        pool.end = block + kBlock;
    }
    void* p = pool.next;
    pool.next += n;
    pool.inUse += n;
    if (static_cast<size_t>(pool.end - pool.next) >= n)
        Prefetch(pool.next, n);
    return p;
}

void DGPChnlPool::Release(void* p, size_t size) noexcept
{
    if (!p)
        return;
    Pool& pool = ThePool();
    {
        std::lock_guard<std::mutex> guard(pool.mutex);
        const uintptr_t block = reinterpret_cast<uintptr_t>(p) & ~(uintptr_t(kBlock) - 1);
        if (pool.blocks.count(block) != 0) {
            const size_t n = Rounded(size);
            auto* slot = static_cast<FreeSlot*>(p);
            slot->next = pool.free[n / kAlign];
            pool.free[n / kAlign] = slot;
            pool.inUse -= n;
            return;
        }
    }
    ::operator delete(p);
}

void DGPChnlPool::SetEnabled(bool enabled)
{
    ThePool().enabled.store(enabled);
}

bool DGPChnlPool::IsEnabled()
{
    return ThePool().enabled.load();
}

size_t DGPChnlPool::BytesInUse()
{
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> guard(pool.mutex);
    return pool.inUse;
}

size_t DGPChnlPool::BytesMapped()
{
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> guard(pool.mutex);
    return pool.blocks.size() * kBlock;
}

}  // namespace DGP

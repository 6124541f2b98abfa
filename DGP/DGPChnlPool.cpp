#include "DGP/DGPChnlPool.h"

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
constexpr size_t kLargest = 1024;                   // larger objects use the heap
constexpr size_t kSizeClasses = kLargest / kAlign;  // class k holds rooms of (k + 1) * kAlign bytes
constexpr size_t kBlock = size_t(2) << 20;
constexpr size_t kRun = size_t(64) << 10;  // fresh room a batch takes at a time

struct FreeSlot {
    FreeSlot* next;
};

// Rooms of one size, the last released first.
struct FreeList {
    FreeSlot* head = nullptr;
    FreeSlot* tail = nullptr;
    size_t count = 0;

    void Push(FreeSlot* slot)
    {
        slot->next = head;
        if (!head)
            tail = slot;
        head = slot;
        ++count;
    }
    FreeSlot* Pop()
    {
        FreeSlot* slot = head;
        head = slot->next;
        if (!head)
            tail = nullptr;
        --count;
        return slot;
    }
    // other's rooms, in front of this list's; other is left empty.
    void TakeFront(FreeList& other)
    {
        if (!other.head)
            return;
        other.tail->next = head;
        if (!head)
            tail = other.tail;
        head = other.head;
        count += other.count;
        other = FreeList();
    }
};

struct Pool {
    std::mutex mutex;
    std::atomic<bool> enabled{DGP_POOL_DEFAULT};
    FreeList free[kSizeClasses];
    std::unordered_set<uintptr_t> blocks;
    char* next = nullptr;
    char* end = nullptr;
    size_t inUse = 0;
};

// What the batches of one thread hold: whole free lists and a run of fresh room.
struct Local {
    int depth = 0;
    uint64_t taken = 0;  // bit k: free[k] may hold rooms
    FreeList free[kSizeClasses];
    char* next = nullptr;
    char* end = nullptr;
    size_t lastSize = 0;  // of the last room cut from the run
};

static_assert(kSizeClasses <= 64, "one bit per size class");

thread_local Local t_local;

Pool& ThePool()
{
    static Pool* pool = new Pool;  // never destroyed: channels may outlive static teardown
    return *pool;
}

size_t Rounded(size_t size)
{
    return (size + kAlign - 1) & ~(kAlign - 1);
}

size_t ClassOf(size_t rounded)
{
    return rounded / kAlign - 1;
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

// Room for n more bytes at pool.next; under the lock.
void EnsureRoom(Pool& pool, size_t n)
{
    if (static_cast<size_t>(pool.end - pool.next) >= n)
        return;
    char* block = MapBlock();
    if (!block)
        throw std::bad_alloc();
    pool.blocks.insert(reinterpret_cast<uintptr_t>(block));
    pool.next = block;
    pool.end = block + kBlock;
}

// What is left of the batch's run goes back where it was cut from, or, when
// the pool has cut further since, into rooms of the run's last size; under
// the lock.
void GiveBackRun(Pool& pool, Local& local)
{
    const auto left = static_cast<size_t>(local.end - local.next);
    pool.inUse -= left;
    if (left > 0) {
        if (pool.next == local.end) {
            pool.next = local.next;
        } else if (local.lastSize > 0) {
            // Pushed from the top, so that the lowest goes out first.
            const size_t rooms = left / local.lastSize;
            FreeList& list = pool.free[ClassOf(local.lastSize)];
            for (size_t i = rooms; i-- > 0;)
                list.Push(reinterpret_cast<FreeSlot*>(local.next + i * local.lastSize));
        }
    }
    local.next = local.end = nullptr;
    local.lastSize = 0;
}

// A room of n bytes for a thread with a batch open.
void* TakeInBatch(Pool& pool, Local& local, size_t n)
{
    const size_t k = ClassOf(n);
    FreeList& mine = local.free[k];
    if (!mine.head && static_cast<size_t>(local.end - local.next) < n) {
        std::lock_guard<std::mutex> guard(pool.mutex);
        if (pool.free[k].head) {
            pool.inUse += pool.free[k].count * n;
            mine.TakeFront(pool.free[k]);
            local.taken |= uint64_t(1) << k;
        } else {
            GiveBackRun(pool, local);
            EnsureRoom(pool, n);
            const auto room = static_cast<size_t>(pool.end - pool.next);
            const size_t run = room < kRun ? room : kRun;
            local.next = pool.next;
            local.end = pool.next + run;
            pool.next += run;
            pool.inUse += run;
        }
    }
    if (mine.head) {
        FreeSlot* slot = mine.Pop();
        // The next channel of this size goes there: fetched while this one is read.
        Prefetch(mine.head, n);
        return slot;
    }
    char* p = local.next;
    local.next += n;
    local.lastSize = n;
    if (static_cast<size_t>(local.end - local.next) >= n)
        Prefetch(local.next, n);
    return p;
}

}  // namespace

DGPChnlPool::Batch::Batch()
{
    ++t_local.depth;
}

DGPChnlPool::Batch::~Batch()
{
    Local& local = t_local;
    if (--local.depth > 0 || (local.taken == 0 && !local.next))
        return;
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> guard(pool.mutex);
    for (uint64_t bits = local.taken; bits; bits &= bits - 1) {
        const auto k = static_cast<size_t>(__builtin_ctzll(bits));
        pool.inUse -= local.free[k].count * (k + 1) * kAlign;
        pool.free[k].TakeFront(local.free[k]);
    }
    local.taken = 0;
    GiveBackRun(pool, local);
}

void* DGPChnlPool::Allocate(size_t size)
{
    Pool& pool = ThePool();
    if (size == 0 || size > kLargest || !pool.enabled.load(std::memory_order_relaxed))
        return ::operator new(size);
    const size_t n = Rounded(size);
    Local& local = t_local;
    if (local.depth > 0)
        return TakeInBatch(pool, local, n);
    std::lock_guard<std::mutex> guard(pool.mutex);
    FreeList& list = pool.free[ClassOf(n)];
    if (list.head) {
        FreeSlot* slot = list.Pop();
        pool.inUse += n;
        Prefetch(list.head, n);
        return slot;
    }
    EnsureRoom(pool, n);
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
            pool.free[ClassOf(n)].Push(static_cast<FreeSlot*>(p));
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

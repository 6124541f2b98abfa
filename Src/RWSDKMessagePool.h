#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVA_POOL_POISON 1
#endif
#endif
#if !defined(KVA_POOL_POISON) && defined(__SANITIZE_ADDRESS__)
#define KVA_POOL_POISON 1
#endif
#ifdef KVA_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace RWSdk {

// Freed blocks of exactly BlockSize bytes, kept for the next object of class
// Owner instead of going back to the heap, at most Bound of them. Never
// destroyed, so objects freed at exit still find it.
//
// SDK messages are made on one thread and freed on another, so each thread
// keeps the blocks it frees and takes in a cache of its own and trades them
// with the shared store kTrade at a time: one lock per kTrade blocks instead
// of one per block. The count of kept blocks, wherever they are, is what
// bounds the pool.
template <class Owner, size_t BlockSize, size_t Bound>
class MessageBlockPool {
public:
    static constexpr size_t kLocalMost = 32;
    static constexpr size_t kTrade = kLocalMost / 2;

    static MessageBlockPool& Get()
    {
        static MessageBlockPool* pool = Create();
        return *pool;
    }
    // A kept block, or null when there is none.
    void* Take()
    {
        Local* local = Mine();
        if (!local || local->count == 0)
            return TakeElsewhere(local);
        void* block = local->blocks[--local->count];
        m_nKept.fetch_sub(1, std::memory_order_relaxed);
#ifdef KVA_POOL_POISON
        ASAN_UNPOISON_MEMORY_REGION(block, BlockSize);
#endif
        return block;
    }
    // Keeps a freed block; false when the pool is full (the caller frees it).
    bool Keep(void* block)
    {
        if (m_nKept.fetch_add(1, std::memory_order_relaxed) >= Bound) {
            m_nKept.fetch_sub(1, std::memory_order_relaxed);
            return false;
        }
#ifdef KVA_POOL_POISON
        ASAN_POISON_MEMORY_REGION(block, BlockSize);
#endif
        Local* local = Mine();
        if (!local || local->count == kLocalMost)
            KeepElsewhere(local, block);
        else
            local->blocks[local->count++] = block;
        return true;
    }
    size_t Kept() const
    {
        return m_nKept.load(std::memory_order_relaxed);
    }

    // The bodies of a pooled class's operator new and delete: a block of
    // another size (a derived class) goes to the heap.
    static void* New(size_t size)
    {
        if (size == BlockSize)
            if (void* block = Get().Take())
                return block;
        return ::operator new(size);
    }
    static void* New(size_t size, const std::nothrow_t&) noexcept
    {
        if (size == BlockSize)
            if (void* block = Get().Take())
                return block;
        return ::operator new(size, std::nothrow);
    }
    static void Delete(void* block, size_t size) noexcept
    {
        if (!block)
            return;
        if (size == BlockSize && Get().Keep(block))
            return;
        ::operator delete(block);
    }

private:
    // Trivially destructible, so that it can be reached while its thread
    // ends, also after its blocks went back to the store.
    struct Local {
        void* blocks[kLocalMost];
        size_t count;
        bool used;      // its thread registered the flush at its end
        bool finished;  // flushed: the thread ends, the store serves it
    };
    struct FlushAtExit {
        bool armed = false;
        ~FlushAtExit()
        {
            if (armed)
                Get().Flush(t_local);
        }
    };

    MessageBlockPool()
    {
        m_blocks.reserve(Bound);
    }
    // Out of line, like the other slow paths below.
    __attribute__((noinline)) static MessageBlockPool* Create()
    {
        return new MessageBlockPool;
    }

    static Local* Mine()
    {
        Local* local = &t_local;
        if (local->finished)
            return nullptr;
        if (!local->used)
            Register(*local);
        return local;
    }
    // The slow paths stay out of the callers' lines, so that taking or
    // keeping a block from the thread's cache saves no registers.
    __attribute__((noinline)) static void Register(Local& local)
    {
        local.used = true;
        t_flush.armed = true;  // its destructor runs at this thread's end
    }
    // Take with no block in the thread's cache: from the store, through a
    // refill of the cache when the thread has one.
    __attribute__((noinline)) void* TakeElsewhere(Local* local)
    {
        void* block = nullptr;
        if (!local) {
            std::lock_guard<std::mutex> g(m_mutex);
            if (m_blocks.empty())
                return nullptr;
            block = m_blocks.back();
            m_blocks.pop_back();
        } else {
            Trade(*local, true);
            if (local->count == 0)
                return nullptr;
            block = local->blocks[--local->count];
        }
        m_nKept.fetch_sub(1, std::memory_order_relaxed);
#ifdef KVA_POOL_POISON
        ASAN_UNPOISON_MEMORY_REGION(block, BlockSize);
#endif
        return block;
    }
    // Keep with no room in the thread's cache: into the store, after a
    // trade when the thread has one.
    __attribute__((noinline)) void KeepElsewhere(Local* local, void* block)
    {
        if (!local) {
            std::lock_guard<std::mutex> g(m_mutex);
            m_blocks.push_back(block);
            return;
        }
        Trade(*local, false);
        local->blocks[local->count++] = block;
    }
    // Refills an empty cache with up to kTrade blocks, or moves kTrade
    // blocks of a full one to the store.
    void Trade(Local& local, bool refill)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (refill) {
            const size_t n = std::min(kTrade, m_blocks.size());
            std::copy(m_blocks.end() - static_cast<std::ptrdiff_t>(n), m_blocks.end(), local.blocks);
            m_blocks.resize(m_blocks.size() - n);
            local.count = n;
        } else {
            local.count -= kTrade;
            m_blocks.insert(m_blocks.end(), local.blocks + local.count, local.blocks + local.count + kTrade);
        }
    }
    // Hands all of a thread's blocks to the store as the thread ends.
    void Flush(Local& local)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_blocks.insert(m_blocks.end(), local.blocks, local.blocks + local.count);
        local.count = 0;
        local.finished = true;
    }

    std::mutex m_mutex;
    std::vector<void*> m_blocks;  // the store, under m_mutex
    std::atomic<size_t> m_nKept{0};
    static thread_local Local t_local;
    static thread_local FlushAtExit t_flush;
};

template <class Owner, size_t BlockSize, size_t Bound>
thread_local typename MessageBlockPool<Owner, BlockSize, Bound>::Local
    MessageBlockPool<Owner, BlockSize, Bound>::t_local{};
template <class Owner, size_t BlockSize, size_t Bound>
thread_local typename MessageBlockPool<Owner, BlockSize, Bound>::FlushAtExit
    MessageBlockPool<Owner, BlockSize, Bound>::t_flush;

}  // namespace RWSdk

#include "RTP/CRTPPacketPool.h"

#include <atomic>
#include <mutex>

namespace {
std::atomic<CRTPPacketPool*> g_pool{nullptr};
std::mutex g_poolLock;
}  // namespace

CRTPPacketPool* CRTPPacketPool::Instance()
{
    CRTPPacketPool* pool = g_pool.load(std::memory_order_acquire);
    if (pool)
        return pool;
    std::lock_guard<std::mutex> guard(g_poolLock);
    pool = g_pool.load(std::memory_order_relaxed);
    if (!pool) {
        pool = new CRTPPacketPool();
        g_pool.store(pool, std::memory_order_release);
    }
    return pool;
}

int32_t CRTPPacketPool::Release()
{
    std::lock_guard<std::mutex> guard(g_poolLock);
    delete g_pool.exchange(nullptr, std::memory_order_acq_rel);
    return 0;
}

#include "RTP/CRTCPPacketPool.h"

#include <atomic>
#include <mutex>

namespace {
std::atomic<CRTCPPacketPool*> g_pool{nullptr};
std::mutex g_poolLock;
}  // namespace

CRTCPPacketPool* CRTCPPacketPool::Instance()
{
    CRTCPPacketPool* pool = g_pool.load(std::memory_order_acquire);
    if (pool)
        return pool;
    std::lock_guard<std::mutex> guard(g_poolLock);
    pool = g_pool.load(std::memory_order_relaxed);
    if (!pool) {
        pool = new CRTCPPacketPool();
        g_pool.store(pool, std::memory_order_release);
    }
    return pool;
}

int32_t CRTCPPacketPool::Release()
{
    std::lock_guard<std::mutex> guard(g_poolLock);
    delete g_pool.exchange(nullptr, std::memory_order_acq_rel);
    return 0;
}

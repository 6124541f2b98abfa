#include "Src/msg/AlarmReportMsg.h"

#include <mutex>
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

namespace {

// Blocks of exactly sizeof(ADSReportAlarmMsg); a transfer alarm is larger
// and goes to the heap. Never destroyed, so alarms freed at exit still find it.
class BlockPool {
public:
    static BlockPool& Get()
    {
        static BlockPool* pool = new BlockPool;
        return *pool;
    }
    void* Take()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_blocks.empty())
            return nullptr;
        void* block = m_blocks.back();
        m_blocks.pop_back();
#ifdef KVA_POOL_POISON
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(ADSReportAlarmMsg));
#endif
        return block;
    }
    bool Keep(void* block)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_blocks.size() >= ADSReportAlarmMsg::kPooledBlocks)
            return false;
#ifdef KVA_POOL_POISON
        ASAN_POISON_MEMORY_REGION(block, sizeof(ADSReportAlarmMsg));
#endif
        m_blocks.push_back(block);
        return true;
    }
    size_t Size()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_blocks.size();
    }

private:
    BlockPool() { m_blocks.reserve(ADSReportAlarmMsg::kPooledBlocks); }
    std::mutex m_mutex;
    std::vector<void*> m_blocks;
};

}  // namespace

void* ADSReportAlarmMsg::operator new(size_t size)
{
    if (size == sizeof(ADSReportAlarmMsg))
        if (void* block = BlockPool::Get().Take())
            return block;
    return ::operator new(size);
}

void* ADSReportAlarmMsg::operator new(size_t size, const std::nothrow_t&) noexcept
{
    if (size == sizeof(ADSReportAlarmMsg))
        if (void* block = BlockPool::Get().Take())
            return block;
    return ::operator new(size, std::nothrow);
}

void ADSReportAlarmMsg::operator delete(void* block, size_t size) noexcept
{
    if (!block)
        return;
    if (size == sizeof(ADSReportAlarmMsg) && BlockPool::Get().Keep(block))
        return;
    ::operator delete(block);
}

size_t ADSReportAlarmMsg::PooledBlocks()
{
    return BlockPool::Get().Size();
}

}  // namespace RWSdk

#include "Src/msg/AlarmReportMsg.h"

#include "Src/RWSDKMessagePool.h"

namespace RWSdk {

namespace {
// A transfer alarm is larger and goes to the heap.
using BlockPool =
    MessageBlockPool<ADSReportAlarmMsg, sizeof(ADSReportAlarmMsg), ADSReportAlarmMsg::kPooledBlocks>;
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
    return BlockPool::Get().Kept();
}

}  // namespace RWSdk

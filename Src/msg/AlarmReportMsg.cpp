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
    return BlockPool::New(size);
}

void* ADSReportAlarmMsg::operator new(size_t size, const std::nothrow_t& tag) noexcept
{
    return BlockPool::New(size, tag);
}

void ADSReportAlarmMsg::operator delete(void* block, size_t size) noexcept
{
    BlockPool::Delete(block, size);
}

size_t ADSReportAlarmMsg::PooledBlocks()
{
    return BlockPool::Get().Kept();
}

}  // namespace RWSdk

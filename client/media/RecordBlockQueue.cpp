/*
 * Buffers recorded bytes between a producer calling Append and a consumer that pairs Front, which
 * copies the oldest block, with ReleaseFront, which drops it. Blocks move between the data queue
 * and a small free list to save allocations, and one mutex guards both lists and the byte count.
 */
#include "client/media/RecordBlockQueue.h"

#include <cstring>

namespace GXM {

bool RecordBlockQueue::Append(const uint8_t* data, int length)
{
    if (!data || length <= 0) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Rounds up to whole blocks: 8193 bytes need 2. A partly filled last block is not topped up by
    // the next call, so small appends use up the 2000 blocks sooner.
    size_t needed = (size_t(length) + RecordBlock::kSize - 1) / RecordBlock::kSize;
    if (m_data.size() + needed > size_t(kMaxBlocks)) {
        return false;
    }
    for (int at = 0; at < length; at += RecordBlock::kSize) {
        std::unique_ptr<RecordBlock> block;
        if (!m_free.empty()) {
            block = std::move(m_free.back());
            m_free.pop_back();
        } else {
            block = std::make_unique<RecordBlock>();
        }
        int n = std::min(int(RecordBlock::kSize), length - at);
        std::memcpy(block->data, data + at, size_t(n));
        block->nLength = n;
        block->nOffset = 0;
        m_data.push_back(std::move(block));
    }
    m_nPending += length;
    return true;
}

bool RecordBlockQueue::Front(std::vector<uint8_t>* bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_data.empty()) {
        return false;
    }
    const RecordBlock& block = *m_data.front();
    bytes->assign(block.data + block.nOffset, block.data + block.nLength);
    return true;
}

void RecordBlockQueue::ReleaseFront()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_data.empty()) {
        return;
    }
    std::unique_ptr<RecordBlock> block = std::move(m_data.front());
    m_data.pop_front();
    // Takes off the same nLength that Append added, so the count stays the sum of the queued
    // blocks' lengths.
    m_nPending -= block->nLength;
    if (m_free.size() < size_t(kMaxFree)) {
        m_free.push_back(std::move(block));
    }
}

void RecordBlockQueue::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_data.empty()) {
        if (m_free.size() < size_t(kMaxFree)) {
            m_free.push_back(std::move(m_data.front()));
        }
        // Pops in either case; with 20 blocks already free, the pointer still owns its block and
        // destroys it here.
        m_data.pop_front();
    }
    m_nPending = 0;
}

int64_t RecordBlockQueue::Pending()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nPending;
}

size_t RecordBlockQueue::Blocks()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data.size();
}

std::vector<int> RecordBlockQueue::BlockLengths()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> lengths;
    for (const auto& block : m_data) {
        lengths.push_back(block->nLength);
    }
    return lengths;
}

}  // namespace GXM

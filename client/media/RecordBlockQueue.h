#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace GXM {

// One block of recorded bytes.
struct RecordBlock {
    enum { kSize = 8192 };
    uint8_t data[kSize];
    int nLength = 0;
    int nOffset = 0;
};

// The bytes a record session has still to write, in 8 KiB blocks.
class RecordBlockQueue {
public:
    enum { kMaxBlocks = 2000, kMaxFree = 20 };

    // Queues all bytes, or none when they do not fit (so no frame is cut).
    bool Append(const uint8_t* data, int length);
    // Copies the front block's bytes out; false when the queue is empty.
    bool Front(std::vector<uint8_t>* bytes);
    void ReleaseFront();
    // Gives every queued block back to the free list.
    void Reset();
    int64_t Pending();
    size_t Blocks();
    std::vector<int> BlockLengths();

private:
    std::mutex m_mutex;
    std::deque<std::unique_ptr<RecordBlock>> m_data;
    std::vector<std::unique_ptr<RecordBlock>> m_free;
    int64_t m_nPending = 0;
};

}  // namespace GXM

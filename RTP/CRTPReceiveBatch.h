#pragma once

#include <cstdint>
#include <memory>

#include "net/ITPObject.h"

class CRTPPacket;

// Packets taken from the pool ahead of a batched datagram receive, with the
// receive slots pointing into them and, past each packet's block, into a
// rest area of the batch's own, so that a datagram longer than a block is
// taken whole too (its packet then moves it into a block that holds it; the
// rest area is only touched by such datagrams). A packet that got a datagram
// is handed on with Take; the others stay for the next receive. One thread
// at a time.
class CRTPReceiveBatch {
public:
    static constexpr int32_t kSize = 16;

    CRTPReceiveBatch() = default;
    ~CRTPReceiveBatch();
    CRTPReceiveBatch(const CRTPReceiveBatch&) = delete;
    CRTPReceiveBatch& operator=(const CRTPReceiveBatch&) = delete;

    // Fills the empty slots from the pool; the slots usable from the first
    // (fewer than kSize only when the pool fails).
    int32_t Fill();
    ITPObject::Datagram* Items() { return m_items; }
    // Slot index's packet with its reference, which passes to the caller;
    // the slot is empty after it. nullptr for an empty slot.
    CRTPPacket* Take(int32_t index);
    // Where slot index's datagram goes on past its packet's block.
    const char* Rest(int32_t index) const { return m_items[index].rest; }

private:
    CRTPPacket* m_packets[kSize] = {};
    ITPObject::Datagram m_items[kSize];
    std::unique_ptr<char[]> m_pRest;
};

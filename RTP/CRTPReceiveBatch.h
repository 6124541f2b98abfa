#pragma once

#include <cstdint>

#include "net/ITPObject.h"

class CRTPPacket;

// Packets taken from the pool ahead of a batched datagram receive, with the
// receive slots pointing into them. A packet that got a datagram is handed
// on with Take; the others stay for the next receive. One thread at a time.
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

private:
    CRTPPacket* m_packets[kSize] = {};
    ITPObject::Datagram m_items[kSize];
};

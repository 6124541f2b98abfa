#pragma once
// A logical byte sequence: the bytes kept from the previous block followed by the caller's current
// block, which is addressed in place and never copied as a whole.

#include <cstdint>

#include "streamparser/CByteArray.h"

class CLogicData {
public:
    int Init();
    int Append(const uint8_t* block, int length);
    int GetSize() const { return static_cast<int>(m_head.Size()) + m_nBlockLength; }
    uint8_t GetByte(int pos) const
    {
        int headSize = static_cast<int>(m_head.Size());
        if (pos >= 0 && pos < headSize) {
            return m_head.Data()[pos];
        }
        if (pos >= headSize && pos - headSize < m_nBlockLength) {
            return m_pBlock[pos - headSize];
        }
        return 0;
    }
    // `length` contiguous bytes from `pos`, or null when the range lies outside the data. Pointers
    // stay valid until the next Append or Reset.
    const uint8_t* GetPtr(int pos, int length);
    int KeepFrom(int pos);
    void SetFramePos(int payloadPos, int framePos);
    void GetFramePos(int64_t* payloadAbs, int64_t* frameAbs) const;
    int GetKept(uint8_t** data, int* length);
    int64_t GetBase() const { return m_nBase; }
    // What the data can hold without growing: the head's capacity and the block.
    int64_t GetCapacity() const { return static_cast<int64_t>(m_head.Capacity()) + m_nBlockLength; }
    void Reset();

private:
    CByteArray m_head;
    CByteArray m_keep;
    const uint8_t* m_pBlock = nullptr;
    int m_nBlockLength = 0;
    int m_nKeepPos = 0;
    int64_t m_nPayloadPos = 0;
    int64_t m_nFramePos = 0;
    int64_t m_nBase = 0;
};

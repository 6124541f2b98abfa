#pragma once
// Reads H.264 syntax elements most significant bit first; bits past the end read as 0 and mark the
// reader exhausted.

#include <cstddef>
#include <cstdint>

class H264BitReader {
public:
    H264BitReader() = default;
    H264BitReader(const uint8_t* data, size_t bits) : m_pData(data), m_nBits(bits) {}

    uint32_t U(int n)
    {
        uint32_t value = 0;
        for (int i = 0; i < n; ++i) {
            value = (value << 1) | Bit();
        }
        return value;
    }
    uint32_t Bit()
    {
        if (m_nPos >= m_nBits) {
            m_bOver = true;
            ++m_nPos;
            return 0;
        }
        uint32_t bit = (m_pData[m_nPos >> 3] >> (7 - (m_nPos & 7))) & 1;
        ++m_nPos;
        return bit;
    }
    // Exp-Golomb code; a code longer than 32 bits gives 0xFFFFFFFF.
    uint32_t Ue()
    {
        int zeros = 0;
        while (Bit() == 0) {
            if (m_bOver || ++zeros > 31) {
                m_bOver = m_bOver || zeros > 31;
                return 0xFFFFFFFFu;
            }
        }
        if (zeros == 0) {
            return 0;
        }
        return static_cast<uint32_t>((1ull << zeros) - 1 + U(zeros));
    }
    // Signed Exp-Golomb code, kept within +-2^29 so that sums of two fields cannot overflow.
    int32_t Se()
    {
        uint32_t k = Ue();
        int64_t v = (k & 1) ? (static_cast<int64_t>(k) + 1) / 2 : -(static_cast<int64_t>(k) / 2);
        constexpr int64_t kLimit = 1 << 29;
        return static_cast<int32_t>(v > kLimit ? kLimit : v < -kLimit ? -kLimit : v);
    }
    bool Exhausted() const { return m_bOver; }
    size_t Position() const { return m_nPos; }
    size_t Length() const { return m_nBits; }

private:
    const uint8_t* m_pData = nullptr;
    size_t m_nBits = 0;
    size_t m_nPos = 0;
    bool m_bOver = false;
};

/*
 * Moves a bit cursor over bytes it does not own. The cursor is not clamped, so comparing Consumed
 * with LengthBits tells a caller whether it read past the end.
 */
#pragma once
// Reads MPEG-4 Visual header fields most significant bit first; bits past the end read as 0.

#include <cstdint>

class Mpeg4BitReader {
public:
    Mpeg4BitReader(const uint8_t* data, int length) : m_pData(data), m_nLength(length > 0 ? length : 0) {}

    // Fields can be up to 32 bits wide; beyond that the first bits are shifted out.
    uint32_t Peek(int n) const
    {
        uint32_t value = 0;
        for (int i = 0; i < n; ++i) {
            value = (value << 1) | BitAt(m_nPos + i);
        }
        return value;
    }
    void Skip(int64_t n) { m_nPos += n; }
    uint32_t Read(int n)
    {
        uint32_t v = Peek(n);
        Skip(n);
        return v;
    }
    void Align()
    {
        // Position 10 moves to 16, while 16 stays.
        if (m_nPos % 8 != 0) {
            m_nPos += 8 - m_nPos % 8;
        }
    }
    int64_t Consumed() const { return m_nPos; }
    int64_t LengthBits() const { return static_cast<int64_t>(m_nLength) * 8; }

private:
    uint32_t BitAt(int64_t pos) const
    {
        if (pos < 0 || pos >= LengthBits()) {
            return 0;
        }
        // Position 10 selects byte 1, shifted right by 5.
        return (m_pData[pos >> 3] >> (7 - (pos & 7))) & 1;
    }

    const uint8_t* m_pData;
    int m_nLength;
    int64_t m_nPos = 0;
};

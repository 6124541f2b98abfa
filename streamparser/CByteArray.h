#pragma once
// A growable byte array: it starts at 16384 bytes, doubles while at most 256000 bytes and then grows by
// 65536 bytes at a time.

#include <cstddef>
#include <cstdint>

class CByteArray {
public:
    CByteArray() = default;
    ~CByteArray();
    CByteArray(const CByteArray&) = delete;
    CByteArray& operator=(const CByteArray&) = delete;

    int Init();  // 0, or 13 when memory fails
    int Reserve(size_t capacity);
    int Append(const uint8_t* bytes, size_t length);
    void Clear() { m_nUsed = 0; }
    void Swap(CByteArray& other);

    uint8_t* Data() { return m_pData; }
    const uint8_t* Data() const { return m_pData; }
    size_t Size() const { return m_nUsed; }
    size_t Capacity() const { return m_nCapacity; }

private:
    uint8_t* m_pData = nullptr;
    size_t m_nCapacity = 0;
    size_t m_nUsed = 0;
};

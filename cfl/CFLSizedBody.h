#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A body of two pairs, "<length key>=N&<data key>=" and the N bytes of the
// data, nothing escaped, nothing after the data. The count-data and size-xml
// bodies are its two spellings; each reads a received body its own way.
class CFLSizedBody {
public:
    CFLSizedBody(const CFLSizedBody&) = delete;
    CFLSizedBody& operator=(const CFLSizedBody&) = delete;

    // Replaces the data by a copy of length bytes (none when bytes is null or
    // length is 0); the length becomes length.
    void SetData(uint32_t length, const void* bytes);
    // Builds the body into the encoded buffer. -1 when the length is not 0
    // but no data is held, else 0.
    int32_t BuildBody();

    const char* GetEncodedBody() const { return m_encoded.empty() ? nullptr : m_encoded.data(); }
    int32_t GetEncodedLength() const { return m_nEncodedLength; }

protected:
    // Numbers are read from at most their first 31 characters.
    static constexpr size_t kNumberLimit = 31;

    CFLSizedBody(const char* lengthKey, const char* dataKey) : m_pLengthKey(lengthKey), m_pDataKey(dataKey) {}
    ~CFLSizedBody() = default;

    // Keeps what a reader found: the data of length bytes and the length the
    // peer stated. The length held never exceeds the bytes found.
    void Keep(const char* data, size_t length, uint32_t stated);
    // The data followed by a zero byte; null when none is held.
    const char* Data() const { return m_data.empty() ? nullptr : m_data.data(); }

    uint32_t m_nLength = 0;
    uint32_t m_nStatedLength = 0;
    std::vector<char> m_encoded;
    int32_t m_nEncodedLength = 0;

private:
    const char* m_pLengthKey;
    const char* m_pDataKey;
    std::vector<char> m_data;  // data and its zero, or empty for none
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The count-data body: "count=<length of the data>&data=<the data>", nothing
// escaped, nothing after the data. Only the first "&" separates the pairs,
// so the data may hold "&" and "=".
//
// The data is taken as the count of bytes that "count" states when that
// many follow "data=" (pictures hold zero bytes); otherwise, or when "data"
// comes first, it runs to the end of its piece and stops at a zero byte.
// GetCount never exceeds the bytes actually held; the figure the peer sent
// stays available as GetStatedCount.
class CFLCountDataBody {
public:
    CFLCountDataBody() = default;
    CFLCountDataBody(const CFLCountDataBody&) = delete;
    CFLCountDataBody& operator=(const CFLCountDataBody&) = delete;

    // Replaces the data by a copy of length bytes (none when bytes is null or
    // length is 0); count becomes length.
    void SetData(uint32_t length, const void* bytes);
    // Builds the body into the encoded buffer. -1 when count is not 0 but no
    // data is held, else 0.
    int32_t BuildBody();
    // Reads a received body of length bytes and keeps a copy of it as the
    // encoded body. -1 (nothing changed) without body or with a negative
    // length, else 0.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t GetCount() const { return m_nCount; }
    uint32_t GetStatedCount() const { return m_nStatedCount; }
    // The data followed by a zero byte; null when none is held.
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    const char* GetEncodedBody() const { return m_encoded.empty() ? nullptr : m_encoded.data(); }
    int32_t GetEncodedLength() const { return m_nEncodedLength; }

private:
    uint32_t m_nCount = 0;
    uint32_t m_nStatedCount = 0;
    std::vector<char> m_data;  // data and its zero, or empty for none
    std::vector<char> m_encoded;
    int32_t m_nEncodedLength = 0;
};

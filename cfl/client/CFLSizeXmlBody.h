#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The size-xml body: "size=<length of the text>&xml=<the text>", nothing
// escaped, nothing after the text. Answers that carry an XML document (or
// any text) as one opaque value build and read it through this class.
//
// The text is read by the length that "size" states when that many bytes
// follow "xml=", so a document holding "&" (any entity) survives; otherwise,
// or when "xml" comes before "size", the text ends at the next "&" as every
// URL-form value does. GetSize never exceeds the bytes actually held; the
// figure the peer sent stays available as GetStatedSize.
class CFLSizeXmlBody {
public:
    CFLSizeXmlBody() = default;
    CFLSizeXmlBody(const CFLSizeXmlBody&) = delete;
    CFLSizeXmlBody& operator=(const CFLSizeXmlBody&) = delete;

    // Replaces the text by a copy of length bytes (none when bytes is null or
    // length is 0); size becomes length.
    void SetData(uint32_t length, const void* bytes);
    // Builds the body into the encoded buffer. -1 when size is not 0 but no
    // text is held, else 0.
    int32_t BuildBody();
    // Reads a received body of length bytes. -1 (nothing changed) without
    // body or with a negative length, else 0, also when neither pair is there.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t GetSize() const { return m_nSize; }
    uint32_t GetStatedSize() const { return m_nStatedSize; }
    // The text, zero-terminated; null when none is held.
    const char* GetXml() const { return m_xml.empty() ? nullptr : m_xml.data(); }
    const char* GetEncodedBody() const { return m_encoded.empty() ? nullptr : m_encoded.data(); }
    int32_t GetEncodedLength() const { return m_nEncodedLength; }

private:
    uint32_t m_nSize = 0;
    uint32_t m_nStatedSize = 0;
    std::vector<char> m_xml;  // text and its zero, or empty for none
    std::vector<char> m_encoded;
    int32_t m_nEncodedLength = 0;
};

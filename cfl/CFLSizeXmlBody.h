#pragma once

#include <cstdint>

#include "cfl/CFLSizedBody.h"

// The size-xml body: "size=<length of the text>&xml=<the text>", nothing
// escaped, nothing after the text. Answers that carry an XML document (or
// any text) as one opaque value build and read it through this class.
//
// The text is read by the length that "size" states when that many bytes
// follow "xml=", so a document holding "&" (any entity) survives; otherwise,
// or when "xml" comes before "size", the text ends at the next "&" as every
// URL-form value does. GetSize never exceeds the bytes actually held; the
// figure the peer sent stays available as GetStatedSize.
class CFLSizeXmlBody : public CFLSizedBody {
public:
    CFLSizeXmlBody() : CFLSizedBody("size", "xml") {}

    // Reads a received body of length bytes. -1 (nothing changed) without
    // body or with a negative length, else 0, also when neither pair is there.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t GetSize() const { return m_nLength; }
    uint32_t GetStatedSize() const { return m_nStatedLength; }
    // The text, zero-terminated; null when none is held.
    const char* GetXml() const { return Data(); }
};

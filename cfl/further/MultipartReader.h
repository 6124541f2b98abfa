#pragma once

#include <cstdint>
#include <memory>

// One binary part of a multipart JSON body.
struct CFLBinaryPart {
    // At most 62 characters; empty when the part's type text is longer.
    char szContentType[64] = {};
    // The data bytes plus one (the terminating zero counts).
    int32_t nLength = 0;
    // The part's bytes followed by a zero byte.
    std::unique_ptr<char[]> pData;
};

// Reads the parts of a multipart body in the framing the peers use: the body
// starts with the bare boundary (no dashes before it), every part's head
// holds a "Content-Type: " line and the data starts right after it, running
// up to the next boundary (whatever stands before it, a CR LF and dashes
// included). A boundary followed by "--" is the closing one.
class MultipartReader {
public:
    // body holds length bytes; boundary is cut to 63 characters.
    MultipartReader(const char* body, int32_t length, const char* boundary);

    // Reads the part at the current position; false (nothing kept) when
    // none can be read.
    bool ReadPart(CFLBinaryPart& part);
    bool AtEnd() const { return m_bEnd; }

private:
    // Offset of the first boundary in the n bytes at from, or -1. Sets the
    // end flag when fewer than boundary + 2 bytes remain or the match is the
    // closing boundary.
    int32_t FindBoundary(const char* from, int32_t n);

    bool m_bEnd = false;
    char m_szBoundary[64] = {};
    int32_t m_nBoundaryLength = 0;
    int32_t m_nRemain = 0;
    const char* m_pPos = nullptr;
};

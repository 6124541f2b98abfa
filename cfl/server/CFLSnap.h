#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/server/CFLServerForms.h"

// Asks for one snapshot of a camera.
class CFLSnapRequest : public CFLUrlFormRequest<CFLSnapRequest> {
public:
    static constexpr uint32_t kOperation = 102;
    static constexpr const char* kName = "startSnap";

    char m_szCameraId[64] = {};
    uint32_t m_nSnapType = 1;
    char m_szSnapStorePath[256] = {};
    uint32_t m_nSnapPixel = 0;
    static const CFLUrlForm kForm;
};

// The snapshot: a blob of a 16-byte header of little-endian 32-bit words
// (12, the two header values, the picture length n) and n picture bytes,
// built by BuildBody and read by ParseBody. The sender sends the blob as
// the body with the content length set to its size.
class CFLSnapResponse : public CFLFramedResponse {
public:
    static constexpr int32_t kHeaderSize = 16;

    CFLSnapResponse() : CFLFramedResponse(CFLSnapRequest::kOperation) {}

    // Builds the blob from the header values and the picture (when set and
    // its length is at least 1). The picture may point into the packet's own
    // blob. 0.
    int32_t BuildBody();
    // Keeps a copy of length bytes as the blob and reads the header from it:
    // 0; -1 for null bytes or a length below 1 (nothing changed); -2 for a
    // blob without a whole first word; -3 when the first word claims more
    // header than the blob holds; -2 for a blob shorter than 16 bytes whose
    // first word is covered; -4 when the picture length passes the blob's end.
    // From -2 on there is no picture; after -4 the header values are those
    // read.
    int32_t ParseBody(const char* bytes, int32_t length);

    const char* GetBody() const { return m_blob.empty() ? nullptr : m_blob.data(); }
    int32_t GetBodyLength() const { return static_cast<int32_t>(m_blob.size()); }

    uint32_t m_nHeaderValue1 = 0;
    uint32_t m_nHeaderValue2 = 1;
    int32_t m_nPictureLength = 0;
    // Not owned: set by the sender before BuildBody; after ParseBody it
    // points into the blob.
    const char* m_pPicture = nullptr;

private:
    std::vector<char> m_blob;
};

extern const CFLPacketDescriptor CFLSnapDescriptor;

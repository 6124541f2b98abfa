#include "cfl/server/CFLSnap.h"

#include <cstring>

namespace {

const CFLUrlField kSnapFields[] = {
    CFL_URL_FIELD(CFLSnapRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLSnapRequest, "snapType", m_nSnapType),
    CFL_URL_FIELD(CFLSnapRequest, "snapStorePath", m_szSnapStorePath),
    CFL_URL_FIELD(CFLSnapRequest, "snapPixel", m_nSnapPixel),
};

void PutWord(char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

uint32_t GetWord(const char* at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(at[i])) << (8 * i);
    return value;
}

}  // namespace

const CFLUrlForm CFLSnapRequest::kForm = CFLServerForm(kSnapFields, 192, 1024);

int32_t CFLSnapResponse::BuildBody()
{
    bool picture = m_pPicture && m_nPictureLength >= 1;
    size_t size = kHeaderSize + (picture ? static_cast<size_t>(m_nPictureLength) : 0);
    // Built apart first: the picture may point into the old blob.
    std::vector<char> blob(size, '\0');
    PutWord(&blob[0], 12);
    PutWord(&blob[4], m_nHeaderValue1);
    PutWord(&blob[8], m_nHeaderValue2);
    PutWord(&blob[12], static_cast<uint32_t>(m_nPictureLength));
    if (picture)
        memcpy(&blob[kHeaderSize], m_pPicture, static_cast<size_t>(m_nPictureLength));
    bool pointedIn = picture && !m_blob.empty() && m_pPicture >= m_blob.data() &&
                     m_pPicture < m_blob.data() + m_blob.size();
    m_blob.swap(blob);
    if (pointedIn)
        m_pPicture = m_blob.data() + kHeaderSize;
    return 0;
}

int32_t CFLSnapResponse::ParseBody(const char* bytes, int32_t length)
{
    if (!bytes || length < 1)
        return -1;
    m_blob.assign(bytes, bytes + length);
    m_pPicture = nullptr;
    if (length < 4)
        return -2;
    uint32_t rest = GetWord(&m_blob[0]);
    if (static_cast<uint64_t>(rest) > static_cast<uint64_t>(length) - 4)
        return -3;
    // The words at 4, 8 and 12 are read only when the blob holds them.
    if (length < kHeaderSize)
        return -2;
    m_nHeaderValue1 = GetWord(&m_blob[4]);
    m_nHeaderValue2 = GetWord(&m_blob[8]);
    m_nPictureLength = static_cast<int32_t>(GetWord(&m_blob[12]));
    if (m_nPictureLength >= 1) {
        if (static_cast<int64_t>(kHeaderSize) + m_nPictureLength > static_cast<int64_t>(length))
            return -4;
        m_pPicture = m_blob.data() + kHeaderSize;
    }
    return 0;
}

const CFLPacketDescriptor CFLSnapDescriptor = CFLDescribe<CFLSnapRequest, CFLSnapResponse>();

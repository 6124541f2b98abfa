/*
 * Manages one heap block whose capacity and used size are tracked apart: Append grows the block
 * through Reserve, then copies behind the bytes in use.
 */
#include "streamparser/CByteArray.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "streamparser/SPTypes.h"

namespace {
constexpr size_t kStartCapacity = 16384;
constexpr size_t kDoublingLimit = 256000;
constexpr size_t kLinearStep = 65536;
}  // namespace

CByteArray::~CByteArray()
{
    std::free(m_pData);
}

int CByteArray::Init()
{
    return Reserve(kStartCapacity);
}

int CByteArray::Reserve(size_t capacity)
{
    if (capacity <= m_nCapacity) {
        return SP_OK;
    }
    size_t next = m_nCapacity == 0 ? kStartCapacity : m_nCapacity;
    // A request for 300000 bytes steps through 16384, 32768, 65536, 131072 and 262144, then adds
    // 65536 to reach 327680.
    while (next < capacity) {
        size_t grown = next <= kDoublingLimit ? next * 2 : next + kLinearStep;
        if (grown < next) {
            return SP_ERR_NO_MEMORY;
        }
        next = grown;
    }
    // The result goes to a local first: when realloc fails, the old block is still valid and stays
    // owned by m_pData.
    auto* data = static_cast<uint8_t*>(std::realloc(m_pData, next));
    if (data == nullptr) {
        return SP_ERR_NO_MEMORY;
    }
    m_pData = data;
    m_nCapacity = next;
    return SP_OK;
}

int CByteArray::Append(const uint8_t* bytes, size_t length)
{
    if (length == 0) {
        return SP_OK;
    }
    // A sum that wraps around would pass Reserve as a small capacity and let the copy run past the
    // block.
    if (m_nUsed + length < m_nUsed) {
        return SP_ERR_NO_MEMORY;
    }
    int rc = Reserve(m_nUsed + length);
    if (rc != SP_OK) {
        return rc;
    }
    std::memmove(m_pData + m_nUsed, bytes, length);
    m_nUsed += length;
    return SP_OK;
}

void CByteArray::Swap(CByteArray& other)
{
    std::swap(m_pData, other.m_pData);
    std::swap(m_nCapacity, other.m_nCapacity);
    std::swap(m_nUsed, other.m_nUsed);
}

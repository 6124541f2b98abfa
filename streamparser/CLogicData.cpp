/*
 * Joins the bytes left over from one block with the next block, so that a record split between
 * them can be read as one range. The cycle is Append, reads through GetPtr, then KeepFrom, whose
 * remainder becomes the head at the next Append. The base tracks the absolute offset of position
 * 0.
 */
#include "streamparser/CLogicData.h"

#include <cstring>

#include "streamparser/SPTypes.h"

int CLogicData::Init()
{
    if (m_head.Init() != SP_OK || m_keep.Init() != SP_OK) {
        return SP_ERR_NO_MEMORY;
    }
    return SP_OK;
}

int CLogicData::Append(const uint8_t* block, int length)
{
    if (length < 0 || (block == nullptr && length > 0)) {
        return SP_ERR_NULL_PARAM;
    }
    m_head.Clear();
    m_head.Swap(m_keep);
    m_keep.Clear();
    // Bytes moved from the block into the head must never move the head while records of the same
    // parse point into it, so the head is made large enough for all of the block up front.
    if (m_head.Size() > 0 && m_head.Reserve(m_head.Size() + static_cast<size_t>(length)) != SP_OK) {
        m_head.Clear();
        return SP_ERR_NO_MEMORY;
    }
    // After a first block of 100 bytes and KeepFrom(90), the head holds 10 bytes and the base is
    // 90. KeepFrom has to come before each further Append, since the base moves only by the
    // position it recorded.
    m_nBase += m_nKeepPos;
    m_nKeepPos = 0;
    m_pBlock = block;
    m_nBlockLength = length;
    return SP_OK;
}

const uint8_t* CLogicData::GetPtr(int pos, int length)
{
    int size = GetSize();
    if (pos < 0 || pos >= size || length < 0 || length > size - pos) {
        return nullptr;
    }
    int headSize = static_cast<int>(m_head.Size());
    if (pos >= headSize) {
        return m_pBlock + (pos - headSize);
    }
    if (pos + length <= headSize) {
        return m_head.Data() + pos;
    }
    // With 10 bytes in the head and 50 in the block, asking for 16 from position 4 moves 10 over.
    // Head and block become 20 and 40, so positions and the total size stay as they were.
    int missing = pos + length - headSize;
    if (m_head.Append(m_pBlock, static_cast<size_t>(missing)) != SP_OK) {
        return nullptr;
    }
    m_pBlock += missing;
    m_nBlockLength -= missing;
    return m_head.Data() + pos;
}

int CLogicData::KeepFrom(int pos)
{
    int size = GetSize();
    m_keep.Clear();
    // A position equal to the size, where all is consumed, also takes this path and returns the
    // error code.
    if (pos < 0 || pos >= size) {
        // Nothing is kept: every byte counts as consumed, so later offsets stay right.
        m_nKeepPos = size;
        return SP_ERR_NULL_PARAM;
    }
    int headSize = static_cast<int>(m_head.Size());
    int rc = SP_OK;
    if (pos < headSize) {
        rc = m_keep.Append(m_head.Data() + pos, static_cast<size_t>(headSize - pos));
        if (rc == SP_OK) {
            rc = m_keep.Append(m_pBlock, static_cast<size_t>(m_nBlockLength));
        }
    } else {
        rc = m_keep.Append(m_pBlock + (pos - headSize), static_cast<size_t>(size - pos));
    }
    if (rc != SP_OK) {
        m_keep.Clear();
        return SP_ERR_NO_MEMORY;
    }
    m_nKeepPos = pos;
    return SP_OK;
}

void CLogicData::SetFramePos(int payloadPos, int framePos)
{
    // Stored relative to the current data; GetFramePos adds the base, so it must be called before
    // the next Append moves that.
    m_nPayloadPos = payloadPos;
    m_nFramePos = framePos;
}

void CLogicData::GetFramePos(int64_t* payloadAbs, int64_t* frameAbs) const
{
    if (payloadAbs != nullptr) {
        *payloadAbs = m_nBase + m_nPayloadPos;
    }
    if (frameAbs != nullptr) {
        *frameAbs = m_nBase + m_nFramePos;
    }
}

int CLogicData::GetKept(uint8_t** data, int* length)
{
    if (data == nullptr || length == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    *data = m_keep.Data();
    *length = static_cast<int>(m_keep.Size());
    return SP_OK;
}

void CLogicData::Reset()
{
    m_head.Clear();
    m_keep.Clear();
    m_pBlock = nullptr;
    m_nBlockLength = 0;
    m_nKeepPos = 0;
    m_nPayloadPos = 0;
    m_nFramePos = 0;
    m_nBase = 0;
}

#include "client/components/CCarPicInfo.h"

#include "client/components/CopyField.h"

namespace GXM {

CCarPicInfo::CCarPicInfo(CCarPicPool* pool) : m_block(), m_pPool(pool) {}

void CCarPicInfo::Release()
{
    if (m_receivers.fetch_sub(1) > 1)
        return;
    Reset();
    if (m_pPool)
        m_pPool->Give(this);
    else
        delete this;
}

void CCarPicInfo::Reset()
{
    SetIndex(-1);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    memset(&m_block, 0, sizeof(m_block));
    memset(m_szNodeId, 0, sizeof(m_szNodeId));
    m_nPicNum = 0;
    m_pictures.clear();
    m_receivers = 1;
}

int CCarPicInfo::GetPicNum()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_nPicNum;
}

int CCarPicInfo::GetIndex()
{
    std::lock_guard<std::mutex> guard(m_indexLock);
    return m_nIndex;
}

void CCarPicInfo::SetIndex(int index)
{
    std::lock_guard<std::mutex> guard(m_indexLock);
    m_nIndex = index;
}

void CCarPicInfo::SetBlock(const CarInfoBlock& block, const char* nodeId)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_block = block;
    CopyField(m_szNodeId, nodeId);
    m_nPicNum = block.PictureCount();
}

void CCarPicInfo::AddPicture(const char* data, int length, int index)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    CarPicEntry entry;
    entry.data.assign(data, static_cast<size_t>(length));
    entry.length = length;
    entry.index = index;
    m_pictures.push_back(std::move(entry));
}

CCarPicPool::~CCarPicPool()
{
    for (CCarPicInfo* r : m_free)
        delete r;
}

CCarPicInfo* CCarPicPool::Take()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_free.empty())
        return new CCarPicInfo(this);
    CCarPicInfo* r = m_free.back();
    m_free.pop_back();
    return r;
}

void CCarPicPool::Give(CCarPicInfo* record)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_free.size() < MAX_FREE)
        m_free.push_back(record);
    else
        delete record;
}

size_t CCarPicPool::FreeCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_free.size();
}

}  // namespace GXM

#include "gui/common/face/CIvsPicBlockPool.h"

#include <atomic>
#include <cstring>

namespace GXM {

namespace {
// Serials of the blocks, counted again from 0 with every pool.
std::atomic<int32_t> g_nBlockSerial{0};
}  // namespace

CIvsPicBlockPool::CIvsPicBlockPool()
{
    g_nBlockSerial = 0;
}

CIvsPicBlockPool::~CIvsPicBlockPool() = default;

CIvsPicBlockPool::IvsPicBlock* CIvsPicBlockPool::GetBlock()
{
    if (!m_freeBlocks.empty()) {
        IvsPicBlock* pBlock = m_freeBlocks.front();
        m_freeBlocks.erase(m_freeBlocks.begin());
        return pBlock;
    }
    if (m_nCreated >= kMaxBlocks)
        return nullptr;
    m_allBlocks.emplace_back(new IvsPicBlock);
    IvsPicBlock* pBlock = m_allBlocks.back().get();
    std::memset(pBlock->data, 0, sizeof pBlock->data);
    pBlock->nSerial = g_nBlockSerial++;
    ++m_nCreated;
    return pBlock;
}

void CIvsPicBlockPool::Release(Chain* pChain)
{
    for (IvsPicBlock* pBlock : *pChain) {
        std::memset(pBlock->data, 0, sizeof pBlock->data);
        pBlock->nTotal = 0;
        pBlock->nUsed = 0;
        m_freeBlocks.push_back(pBlock);
    }
    pChain->clear();
    m_freeChains.push_back(pChain);
}

int CIvsPicBlockPool::PutData(int nLength, const char* pData)
{
    if (nLength > 0 && pData == nullptr)
        return -1;
    const int nBlocks = nLength <= 0 ? 0 : nLength / kBlockBytes + (nLength % kBlockBytes != 0 ? 1 : 0);
    std::lock_guard<std::mutex> guard(m_mutex);
    const int nFree = int(m_freeBlocks.size());
    if (nBlocks > nFree && m_nCreated - nFree + nBlocks >= kMaxBlocks)
        return -1;
    Chain* pChain = nullptr;
    if (!m_freeChains.empty()) {
        pChain = m_freeChains.front();
        m_freeChains.erase(m_freeChains.begin());
    } else {
        m_allChains.emplace_back(new Chain);
        pChain = m_allChains.back().get();
    }
    for (int nDone = 0; nDone < nLength;) {
        const int nChunk = std::min(nLength - nDone, int(kBlockBytes));
        IvsPicBlock* pBlock = GetBlock();
        if (pBlock == nullptr) {
            // The check above keeps this from happening; give back what was taken.
            Release(pChain);
            return -1;
        }
        std::memcpy(pBlock->data, pData + nDone, size_t(nChunk));
        pBlock->nTotal = nLength;
        pBlock->nUsed = nChunk;
        pChain->push_back(pBlock);
        nDone += nChunk;
    }
    const int32_t nHandle = m_nNextHandle++;
    m_chains[nHandle] = pChain;
    return nHandle;
}

int CIvsPicBlockPool::GetData(int nHandle, char* pDestination, int nCapacity)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_chains.find(nHandle);
    if (it == m_chains.end())
        return -1;
    Chain* pChain = it->second;
    m_chains.erase(it);
    int nTotal = 0;
    for (const IvsPicBlock* pBlock : *pChain)
        nTotal += pBlock->nUsed;
    if (nTotal > nCapacity || (nTotal > 0 && pDestination == nullptr)) {
        Release(pChain);
        return -1;
    }
    int nCopied = 0;
    for (const IvsPicBlock* pBlock : *pChain) {
        std::memcpy(pDestination + nCopied, pBlock->data, size_t(pBlock->nUsed));
        nCopied += pBlock->nUsed;
    }
    Release(pChain);
    return nCopied;
}

int CIvsPicBlockPool::BlocksCreated() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_nCreated;
}

int CIvsPicBlockPool::FreeBlocks() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return int(m_freeBlocks.size());
}

}  // namespace GXM

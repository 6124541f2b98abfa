#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace GXM {

// Picture blobs of face alarms waiting for the writer, in blocks of 10240
// bytes that are recycled; at most 2560 blocks are ever made, so waiting
// blobs never hold more than about 26 MB.
class CIvsPicBlockPool {
public:
    static constexpr int kBlockBytes = 10240;
    static constexpr int kMaxBlocks = 2560;

    CIvsPicBlockPool();
    ~CIvsPicBlockPool();
    CIvsPicBlockPool(const CIvsPicBlockPool&) = delete;
    CIvsPicBlockPool& operator=(const CIvsPicBlockPool&) = delete;

    // The new handle (0, 1, 2 ... never reused), or -1 when the pool is full.
    int PutData(int nLength, const char* pData);
    // Copies the blob out and frees its blocks: its length, or -1 for an
    // unknown handle or a blob longer than nCapacity (which is dropped).
    int GetData(int nHandle, char* pDestination, int nCapacity);
    int BlocksCreated() const;
    int FreeBlocks() const;

private:
    struct IvsPicBlock {
        char data[kBlockBytes];
        int32_t nTotal = 0;
        int32_t nUsed = 0;
        int32_t nSerial = 0;
    };
    using Chain = std::list<IvsPicBlock*>;

    IvsPicBlock* GetBlock();
    void Release(Chain* pChain);

    mutable std::mutex m_mutex;
    std::map<int32_t, Chain*> m_chains;
    int32_t m_nNextHandle = 0;
    std::vector<Chain*> m_freeChains;
    std::vector<std::unique_ptr<Chain>> m_allChains;
    std::vector<IvsPicBlock*> m_freeBlocks;
    std::vector<std::unique_ptr<IvsPicBlock>> m_allBlocks;
    int32_t m_nCreated = 0;
};

}  // namespace GXM

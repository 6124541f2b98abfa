#pragma once

#include <atomic>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "client/components/CarInfo.h"

namespace GXM {

class CCarPicPool;

// One picture of a vehicle record.
struct CarPicEntry {
    std::string data;
    int length = 0;
    int index = 0;
};

// A complete vehicle record handed to the GUI. Each receiver calls Release
// once; the last one returns the record to its pool.
class ICCarPicInfo {
public:
    virtual ~ICCarPicInfo() = default;
    virtual void Release() = 0;
    virtual int GetPicNum() = 0;
    virtual int GetIndex() = 0;
    virtual const std::list<CarPicEntry>& GetPicList() = 0;
    virtual const CarInfoBlock* GetCarInfo() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

class CCarPicInfo : public ICCarPicInfo {
public:
    explicit CCarPicInfo(CCarPicPool* pool);

    void Release() override;
    int GetPicNum() override;
    int GetIndex() override;
    const std::list<CarPicEntry>& GetPicList() override { return m_pictures; }
    const CarInfoBlock* GetCarInfo() override { return &m_block; }
    void Lock() override { m_lock.lock(); }
    void Unlock() override { m_lock.unlock(); }

    // Filled by the parser under the record lock.
    void SetBlock(const CarInfoBlock& block, const char* nodeId);
    void AddPicture(const char* data, int length, int index);
    void SetIndex(int index);
    // How many Release calls return it to the pool (1 when taken).
    void SetReceivers(int count) { m_receivers = count; }
    void Reset();

private:
    std::list<CarPicEntry> m_pictures;
    CarInfoBlock m_block;
    int m_nIndex = -1;
    std::mutex m_indexLock;
    std::recursive_mutex m_lock;
    char m_szNodeId[32] = {};
    int m_nPicNum = 0;
    CCarPicPool* m_pPool;
    std::atomic<int> m_receivers{1};
};

// Free records, last in first out; at most 500 are kept.
class CCarPicPool {
public:
    enum { MAX_FREE = 500 };
    ~CCarPicPool();
    CCarPicInfo* Take();
    void Give(CCarPicInfo* record);
    size_t FreeCount();

private:
    std::mutex m_lock;
    std::deque<CCarPicInfo*> m_free;
};

}  // namespace GXM

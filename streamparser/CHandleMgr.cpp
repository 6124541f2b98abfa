/*
 * Maps small integers to reference-counted analyzers. AddObject puts an object in the first free
 * slot with a count of one, the typed getters add one for each use, and Release takes one off and
 * deletes the object when none is left. Each slot has its own mutex, so work on one handle does
 * not hold up another.
 */
#include "streamparser/CHandleMgr.h"

#include "streamparser/CFileAnalyzer.h"
#include "streamparser/CStreamAnalyzer.h"

CHandleMgr& CHandleMgr::Instance()
{
    static CHandleMgr table;
    return table;
}

CHandleMgr::CHandleMgr() = default;

CHandleMgr::~CHandleMgr()
{
    for (int i = 1; i < kSlots; ++i) {
        CSFAutoMutexLock lock(m_slots[i].mutex);
        delete m_slots[i].object;
        m_slots[i].object = nullptr;
        m_slots[i].kind = SP_KIND_FREE;
        m_slots[i].count = -1;
    }
}

int CHandleMgr::AddObject(IGetError* object, int kind)
{
    // Slot 0 is never filled, so 0 is not a valid handle.
    for (int i = 1; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        CSFAutoMutexLock lock(slot.mutex);
        if (slot.object == nullptr) {
            slot.object = object;
            slot.kind = kind;
            slot.count = 1;
            return i;
        }
    }
    return -1;
}

IGetError* CHandleMgr::Acquire(int handle, int kind)
{
    if (handle < 1 || handle >= kSlots) {
        return nullptr;
    }
    Slot& slot = m_slots[handle];
    CSFAutoMutexLock lock(slot.mutex);
    // The kind must match, because the typed getters cast the result down to the class that goes
    // with it.
    if (slot.object == nullptr || slot.kind != kind) {
        return nullptr;
    }
    ++slot.count;
    return slot.object;
}

CStreamAnalyzer* CHandleMgr::GetStreamAnalyzer(int handle)
{
    return static_cast<CStreamAnalyzer*>(Acquire(handle, SP_KIND_STREAM));
}

CFileAnalyzer* CHandleMgr::GetFileAnalyzer(int handle)
{
    return static_cast<CFileAnalyzer*>(Acquire(handle, SP_KIND_FILE));
}

bool CHandleMgr::Release(int handle)
{
    if (handle < 1 || handle >= kSlots) {
        return false;
    }
    Slot& slot = m_slots[handle];
    IGetError* doomed = nullptr;
    {
        CSFAutoMutexLock lock(slot.mutex);
        if (slot.object == nullptr) {
            return false;
        }
        // With one use running the count is 2: a closing Release leaves 1, and the Release that
        // ends the use deletes the object.
        if (--slot.count < 1) {
            doomed = slot.object;
            slot.object = nullptr;
            slot.kind = SP_KIND_FREE;
            slot.count = -1;
        }
    }
    // A file analyzer's destructor waits for its indexing thread, so it runs outside the slot's lock.
    delete doomed;
    return true;
}

int CHandleMgr::GetLastError(int handle)
{
    if (handle < 1 || handle >= kSlots) {
        return SP_ERR_INVALID_HANDLE;
    }
    Slot& slot = m_slots[handle];
    CSFAutoMutexLock lock(slot.mutex);
    if (slot.object == nullptr || (slot.kind != SP_KIND_STREAM && slot.kind != SP_KIND_FILE)) {
        return SP_ERR_INVALID_HANDLE;
    }
    // Called under the slot's lock, which Release also needs to detach the object, so no reference
    // has to be taken.
    return slot.object->GetLastError();
}

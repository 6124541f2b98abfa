#pragma once
// The process-wide handle table: handles 1 to 1023 name analyzers, each with a reference count, so an
// object lives until the last call that uses it ends.

#include "streamparser/CSFMutex.h"
#include "streamparser/ISPInterfaces.h"

class CStreamAnalyzer;
class CFileAnalyzer;

enum SPHandleKind : int { SP_KIND_FREE = -1, SP_KIND_STREAM = 1, SP_KIND_FILE = 2 };

class CHandleMgr {
public:
    static constexpr int kSlots = 1024;

    static CHandleMgr& Instance();
    ~CHandleMgr();
    CHandleMgr(const CHandleMgr&) = delete;
    CHandleMgr& operator=(const CHandleMgr&) = delete;

    // The new handle, or -1 when the table is full (the caller still owns the object then).
    int AddObject(IGetError* object, int kind);
    CStreamAnalyzer* GetStreamAnalyzer(int handle);
    CFileAnalyzer* GetFileAnalyzer(int handle);
    bool Release(int handle);
    int GetLastError(int handle);

private:
    CHandleMgr();
    IGetError* Acquire(int handle, int kind);

    struct Slot {
        CSFMutex mutex;
        IGetError* object = nullptr;
        int kind = SP_KIND_FREE;
        int count = -1;
    };
    Slot m_slots[kSlots];
};

// Takes a reference for the length of one call and gives it back at the end.
template <typename T>
class CHandleRef {
public:
    CHandleRef(int handle, T* object) : m_nHandle(handle), m_pObject(object) {}
    ~CHandleRef()
    {
        if (m_pObject != nullptr) {
            CHandleMgr::Instance().Release(m_nHandle);
        }
    }
    CHandleRef(const CHandleRef&) = delete;
    CHandleRef& operator=(const CHandleRef&) = delete;
    T* operator->() const { return m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

private:
    int m_nHandle;
    T* m_pObject;
};

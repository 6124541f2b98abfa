/*
 * Declares a file held as one stdio handle, next to its name and a mutex.
 */
#pragma once
// A local file, with 64-bit sizes and offsets.

#include <cstdio>
#include <string>

#include "streamparser/CSFMutex.h"
#include "streamparser/IFileManipulate.h"

class CSPFile : public IFileManipulate {
public:
    ~CSPFile() override;
    bool Open(const char* name, int mode) override;
    bool Close() override;
    int Write(const void* buffer, int length) override;
    int Read(void* buffer, int length) override;
    int64_t GetSize() override;
    bool Seek(int64_t offset, int whence) override;
    // The pointer belongs to m_strName, so it goes stale when that string changes or the object
    // goes.
    const char* GetName() const override { return m_strName.c_str(); }

private:
    std::string m_strName;
    CSFMutex m_mutex;
    std::FILE* m_pFile = nullptr;
};

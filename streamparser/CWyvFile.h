#pragma once
// A read-only file of the storage service, reached through the adapter.

#include <string>

#include "streamparser/CSFMutex.h"
#include "streamparser/IFileManipulate.h"

class CWyvFile : public IFileManipulate {
public:
    explicit CWyvFile(int64_t fileSystem) : m_nFileSystem(fileSystem) {}
    ~CWyvFile() override;
    bool Open(const char* name, int mode) override;
    bool Close() override;
    int Write(const void* /*buffer*/, int /*length*/) override { return 0; }
    int Read(void* buffer, int length) override;
    int64_t GetSize() override;
    bool Seek(int64_t offset, int whence) override;
    const char* GetName() const override { return m_strName.c_str(); }

private:
    bool FileValid() const;

    std::string m_strName;
    CSFMutex m_mutex;
    int64_t m_nSize = -1;
    int64_t m_nFileSystem;
    int64_t m_nFile = 0;
};

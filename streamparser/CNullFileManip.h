#pragma once
// Stands in for a file that could not be opened: an empty file of size 1 that reads nothing.

#include "streamparser/IFileManipulate.h"

class CNullFileManip : public IFileManipulate {
public:
    bool Open(const char* /*name*/, int /*mode*/) override { return false; }
    bool Close() override { return false; }
    int Write(const void* /*buffer*/, int /*length*/) override { return 0; }
    int Read(void* /*buffer*/, int /*length*/) override { return 0; }
    int64_t GetSize() override { return 1; }
    bool Seek(int64_t /*offset*/, int /*whence*/) override { return false; }
    const char* GetName() const override { return "Null"; }
};

#pragma once
// What the file analyzer and the file readers use of a file, local or remote.

#include <cstdint>
#include <memory>

class IFileManipulate {
public:
    virtual ~IFileManipulate() = default;
    virtual bool Open(const char* name, int mode) = 0;
    virtual bool Close() = 0;
    virtual int Write(const void* buffer, int length) = 0;
    virtual int Read(void* buffer, int length) = 0;  // bytes read; 0 at the end or on failure
    virtual int64_t GetSize() = 0;
    virtual bool Seek(int64_t offset, int whence) = 0;  // whence 0 start, 1 current, 2 end
    virtual const char* GetName() const = 0;
};

// Holders share one file object; the last one to go deletes it.
using CSPSmartPtr = std::shared_ptr<IFileManipulate>;

// A local file, a "wyv://" file of the storage service, or the null object when neither opens.
CSPSmartPtr SPMakeFile(const char* name, int mode);

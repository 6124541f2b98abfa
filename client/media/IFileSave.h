#pragma once

#include <cstdio>

namespace GXM {

// The file writer of snapshots and local recordings.
class IFileSave {
public:
    virtual ~IFileSave() = default;
    // format 0 ".bmp", any other ".jpg"; 0 written, -1 otherwise.
    virtual int PicSaveAs(int format, const void* data, int length, const char* folder, const char* name) = 0;
    // The remove result; -1 for a null argument or a file it may not delete.
    virtual int DeleteSaveFile(const char* folder, const char* name) = 0;
    // Creates missing folders; null when the file cannot be opened.
    virtual FILE* OpenWriteFile(const char* folder, const char* name) = 0;
};

}  // namespace GXM

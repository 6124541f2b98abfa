#pragma once

#include <cstdio>
#include <string>

namespace GXM {

// Writes snapshot pictures, opens local recording files and deletes the files rows name.
class CFileSave {
public:
    virtual ~CFileSave() = default;
    // format 0 ".bmp", any other ".jpg"; 0 written, -1 otherwise.
    virtual int PicSaveAs(int format, const void* data, int length, const char* folder, const char* name);
    // The remove result; -1 for a null argument.
    virtual int DeleteSaveFile(const char* folder, const char* name);
    // Creates missing folders; null when the file cannot be opened.
    virtual FILE* OpenWriteFile(const char* folder, const char* name);
    // Creates every missing folder along the path; 0 or -1.
    static int CheckDir(const std::string& path);
    static std::string Join(const std::string& folder, const std::string& name);
};

}  // namespace GXM

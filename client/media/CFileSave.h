#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "client/media/IFileSave.h"

namespace GXM {

// Writes snapshot pictures, opens local recording files and deletes the files rows name.
class CFileSave : public IFileSave {
public:
    // format 0 ".bmp", any other ".jpg"; 0 written, -1 otherwise.
    int PicSaveAs(int format, const void* data, int length, const char* folder, const char* name) override;
    // The remove result; -1 for a null argument or a file outside the
    // folders deletes are allowed in.
    int DeleteSaveFile(const char* folder, const char* name) override;
    // Deletes may remove files below folder (the picture and record folders).
    void AllowDeletesUnder(const std::string& folder);
    // The file lies in one of the allowed folders or below, links resolved.
    bool MayDelete(const std::string& path);
    // Creates missing folders; null when the file cannot be opened.
    FILE* OpenWriteFile(const char* folder, const char* name) override;
    // Creates every missing folder along the path; 0 or -1.
    static int CheckDirWithUnicode(const std::string& path);
    static std::string Join(const std::string& folder, const std::string& name);
    // Where snapshots go unless a folder is set: "KVAClient/" in the desktop's
    // Pictures folder (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures), as
    // the screens' own settings name it; with a trailing "/".
    static std::string DefaultPictureFolder();

private:
    std::mutex m_mutex;
    std::vector<std::string> m_deleteFolders;
};

}  // namespace GXM

#pragma once

#include <sys/types.h>

#include <string>

namespace GXM {

// Files the client writes, and the names it gives them.
class FileStore {
public:
    // Writes the whole file through a temporary file in the same folder that
    // is renamed over it, so a crash mid-write leaves the old or the new
    // content. 0, or -1 (the old file untouched).
    static int WriteWhole(const std::string& path, const std::string& bytes, mode_t mode = 0644);
    // Reads the whole file; false when it cannot be read.
    static bool ReadWhole(const std::string& path, std::string& bytes);
    // A part of a file name built from outside text (a user name, a server
    // address, a device name): path separators, NUL and control characters
    // become "_", and "." or ".." as the whole part become "_" or "__", so
    // the name stays inside its folder.
    static std::string SanitizeNamePart(const std::string& text);
    // Where the program's own files live: $KVA_DATA_DIR when set, else
    // $XDG_DATA_HOME/KVAClient, else ~/.local/share/KVAClient; with a
    // trailing "/". Created when missing.
    static std::string DataFolder();
};

}  // namespace GXM

#pragma once

#include <string>

namespace GXM {

// Where the client's files live, and the names it gives them (written and
// read through wbl::DWholeFile).
class FileStore {
public:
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

/*
 * Turns outside text into file-name parts and finds the per-user data folder, creating it on the
 * way.
 */
#include "client/data/FileStore.h"

#include <sys/stat.h>

#include <cstdlib>

namespace GXM {

std::string FileStore::SanitizeNamePart(const std::string& text)
{
    if (text == ".")
        return "_";
    if (text == "..")
        return "__";
    std::string out = text;
    for (char& c : out) {
        unsigned char u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass through, so UTF-8 names survive; "a/b" becomes "a_b", and an
        // empty text stays empty.
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F)
            c = '_';
    }
    return out;
}

std::string FileStore::DataFolder()
{
    std::string dir;
    if (const char* own = getenv("KVA_DATA_DIR"); own && *own) {
        dir = own;
    } else if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::string(xdg) + "/KVAClient";
    } else {
        const char* home = getenv("HOME");
        dir = std::string(home && *home ? home : "/tmp") + "/.local/share/KVAClient";
    }
    // Every level, so a fresh home gets the whole path.
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        // The result is ignored because levels that already exist make mkdir fail with EEXIST.
        if (pos == dir.size() || dir[pos] == '/')
            mkdir(dir.substr(0, pos).c_str(), 0700);
    }
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

}  // namespace GXM

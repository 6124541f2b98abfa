#include "client/data/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace GXM {

int FileStore::WriteWhole(const std::string& path, const std::string& bytes, mode_t mode)
{
    if (path.empty())
        return -1;
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return -1;
    bool ok = fchmod(fd, mode) == 0;
    for (size_t done = 0; ok && done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return -1;
    }
    return 0;
}

bool FileStore::ReadWhole(const std::string& path, std::string& bytes)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::string out;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    bool ok = !ferror(f);
    fclose(f);
    if (ok)
        bytes.swap(out);
    return ok;
}

std::string FileStore::SanitizeNamePart(const std::string& text)
{
    if (text == ".")
        return "_";
    if (text == "..")
        return "__";
    std::string out = text;
    for (char& c : out) {
        unsigned char u = static_cast<unsigned char>(c);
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
        if (pos == dir.size() || dir[pos] == '/')
            mkdir(dir.substr(0, pos).c_str(), 0700);
    }
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

}  // namespace GXM

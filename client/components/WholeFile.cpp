#include "client/components/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace GXM {

int WriteWholeFile(const std::string& path, const std::string& content, bool credentials)
{
    if (path.empty())
        return -1;
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return -1;
    fchmod(fd, credentials ? 0600 : 0644);
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            close(fd);
            unlink(name.data());
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    bool synced = fsync(fd) == 0;
    bool closed = close(fd) == 0;
    if (!synced || !closed || rename(name.data(), path.c_str()) != 0) {
        unlink(name.data());
        return -1;
    }
    return 0;
}

}  // namespace GXM

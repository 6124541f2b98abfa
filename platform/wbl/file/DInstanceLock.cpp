/*
 * Holds a per-user key as a non-blocking flock on a file in a folder closed to others.
 * PrivateFolder picks or makes the folder; Take checks it again, opens the file and locks it;
 * Release, also run by the destructor, closes it. The open descriptor is the lock, and -1 means
 * not held.
 */
#include "wbl/file/DInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace wbl {

namespace {

bool IsPlainName(const std::string& name)
{
    // A zero byte would end the name early in c_str(): "a\0b" would open "a".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

DInstanceLock::~DInstanceLock()
{
    Release();
}

bool DInstanceLock::IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    // Mode 0700 & 077 is 0 and passes; 0750 leaves 050 and is refused.
    return !path.empty() && lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 077) == 0;
}

std::string DInstanceLock::PrivateFolder(const std::string& fallback)
{
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime))
        return runtime;
    if (fallback.empty())
        return std::string();
    std::string folder = fallback;
    // With a trailing slash lstat would follow a link instead of reporting it. The size test keeps
    // "/" itself.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return std::string();
    // Our own folder that others may enter is closed; one of another user's is never used.
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0)
        return std::string();
    return IsPrivateFolder(folder) ? folder : std::string();
}

DInstanceLock::Result DInstanceLock::Take(const std::string& folder, const std::string& name)
{
    // The arguments are not looked at while a key is held, so another name also gets kTaken.
    if (m_nFd >= 0)
        return kTaken;
    if (!IsPlainName(name) || !IsPrivateFolder(folder))
        return kFailed;
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return kFailed;
    // A flock lock belongs to the open file, which a forked child shares; O_CLOEXEC keeps a
    // program started from there from holding the key on.
    const int fd = openat(dir, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    close(dir);
    if (fd < 0)
        return kFailed;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        close(fd);
        return kFailed;
    }
    int locked;
    do
        locked = flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // errno is read before close can change it. A second object in this same process also ends
        // here, since it opened the file separately.
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? kHeldByAnother : kFailed;
    }
    m_nFd = fd;
    return kTaken;
}

void DInstanceLock::Release()
{
    if (m_nFd < 0)
        return;
    // Closing drops the lock; the file stays, so that no one racing to take
    // the key locks a file that is about to be removed.
    close(m_nFd);
    m_nFd = -1;
}

}  // namespace wbl

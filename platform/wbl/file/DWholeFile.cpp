#include "wbl/file/DWholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>

namespace wbl {

namespace {

// A temporary is "." + the file's name + ".tmp-" + the writer's pid + "-"
// + six random characters: hidden in file browsers, and the pid tells a
// live writer's file from one a crash left.
const char kWholeFileTempTag[] = ".tmp-";
const size_t kWholeFileRandomLength = 6;
// The file's name is shortened in its temporary's, so that a name near the
// file-system limit still gets one.
const size_t kWholeFileKeptName = 200;

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The temporary's pid, or -1 when name is not a temporary.
long TemporaryPid(const std::string& name)
{
    if (name.size() < 2 || name[0] != '.')
        return -1;
    const size_t tag = name.rfind(kWholeFileTempTag);
    if (tag == std::string::npos || tag == 0)
        return -1;
    const size_t digits = tag + sizeof(kWholeFileTempTag) - 1;
    size_t end = digits;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9')
        ++end;
    if (end == digits || end - digits > 10 || end >= name.size() || name[end] != '-' ||
        name.size() - end - 1 != kWholeFileRandomLength)
        return -1;
    return strtol(name.c_str() + digits, nullptr, 10);
}

bool ProcessRuns(long pid)
{
    if (pid <= 0)
        return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// No Write takes this long: a temporary untouched for longer names a pid that
// a later process got after its writer died.
const time_t kWholeFileLiveWriterMaxAge = 3600;

// A temporary of Write's that no running writer owns.
bool IsStaleWholeFileTemporary(const std::string& name, const struct stat& st, time_t now)
{
    const long pid = TemporaryPid(name);
    if (pid <= 0 || pid == static_cast<long>(getpid()))
        return false;
    return !ProcessRuns(pid) || now - st.st_mtime > kWholeFileLiveWriterMaxAge;
}

struct SweepState {
    const DWholeFile::SweepOptions& options;
    time_t now;
    uid_t uid;
    int entries;
    int removed;
};

void SweepFolder(int fd, int depth, SweepState& state)
{
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        if (++state.entries > state.options.nMaxEntries)
            break;
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != state.uid)
            continue;
        if (S_ISDIR(st.st_mode)) {
            if (depth > 0) {
                const int sub =
                    openat(dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub >= 0)
                    SweepFolder(sub, depth - 1, state);
            }
            continue;
        }
        if (!S_ISREG(st.st_mode))
            continue;
        // Qt's safe save names its temporaries "<file>.XXXXXX", which a user's
        // "Config.xml.backup" matches too: only Write's own names are taken.
        if (IsStaleWholeFileTemporary(name, st, state.now) && unlinkat(dirfd(dir), name.c_str(), 0) == 0)
            ++state.removed;
    }
    closedir(dir);
}

// Each folder is swept once a process: the first read or write there finds
// what an earlier run left, later ones would find nothing new.
void SweepFolderOnce(const std::string& folder)
{
    static std::mutex s_mutex;
    static std::set<std::string> s_swept;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_swept.insert(folder).second)
            return;
    }
    DWholeFile::RemoveStaleTemporaries(folder);
}

bool WriteAll(int fd, const char* data, size_t length)
{
    for (size_t done = 0; done < length;) {
        const ssize_t n = write(fd, data + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool DWholeFile::IsTemporaryName(const std::string& name)
{
    return TemporaryPid(name) > 0;
}

int DWholeFile::RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const long own = static_cast<long>(getpid());
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        const long pid = TemporaryPid(entry->d_name);
        if (pid <= 0 || pid == own || ProcessRuns(pid))
            continue;
        if (unlink((prefix + entry->d_name).c_str()) == 0)
            ++removed;
    }
    closedir(dir);
    return removed;
}

int DWholeFile::RemoveStaleTemporariesUnder(const std::string& folder, const SweepOptions& options)
{
    if (folder.empty())
        return 0;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    SweepState state{options, time(nullptr), geteuid(), 0, 0};
    SweepFolder(fd, options.nDepth, state);
    return state.removed;
}

int DWholeFile::Write(const std::string& path, const void* data, size_t length, mode_t mode)
{
    if (path.empty() || path.back() == '/' || (!data && length))
        return -1;
    const std::string folder = FolderOf(path);
    SweepFolderOnce(folder);
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > kWholeFileKeptName) {
        size_t cut = kWholeFileKeptName;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    std::string temp = folder + "." + name + kWholeFileTempTag + std::to_string(getpid()) + "-" +
                       std::string(kWholeFileRandomLength, 'X');
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, static_cast<const char*>(data), length);
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return -1;
    }
    return 0;
}

int DWholeFile::Write(const std::string& path, const std::string& bytes, mode_t mode)
{
    return Write(path, static_cast<const void*>(bytes.data()), bytes.size(), mode);
}

bool DWholeFile::Read(const std::string& path, std::string& bytes)
{
    if (path.empty())
        return false;
    SweepFolderOnce(FolderOf(path));
    FILE* f = fopen(path.c_str(), "rbe");
    if (!f)
        return false;
    std::string out;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    const bool ok = !ferror(f);
    fclose(f);
    if (ok)
        bytes.swap(out);
    return ok;
}

}  // namespace wbl

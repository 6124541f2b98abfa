/*
 * Builds paths for pictures and recordings, creates their folders, and writes, opens or deletes
 * the files. PicSaveAs and OpenWriteFile both run CheckDirWithUnicode on the folder before
 * touching the file, so a missing folder is made on the way. Deleting is stricter: DeleteSaveFile
 * goes ahead only when MayDelete finds the file under a folder registered earlier through
 * AllowDeletesUnder, so with nothing registered it refuses every path. That folder list is the one
 * shared state, guarded by m_mutex.
 */
#include "client/media/CFileSave.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kFileSaveLogModule = "media";

bool IsDir(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string CFileSave::DefaultPictureFolder()
{
    const char* home = std::getenv("HOME");
    const std::string homeDir = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored in favour of ~/.config.
    const std::string configDir = config && *config == '/' ? config : homeDir + "/.config";
    std::string pictures;
    std::ifstream dirs(configDir + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    // The last usable line wins, and a value that is not absolute after expansion is skipped. With
    // HOME=/home/u, the line XDG_PICTURES_DIR="$HOME/Bilder/" loses its quotes, becomes
    // /home/u/Bilder/ and ends as /home/u/Bilder/KVAClient/. A missing file yields no lines, which
    // leads to the fallback below.
    for (std::string line; std::getline(dirs, line);) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0)
            value = homeDir + value.substr(5);
        if (!value.empty() && value.front() == '/')
            pictures = value;
    }
    if (pictures.empty())
        pictures = homeDir + "/Pictures";
    while (pictures.size() > 1 && pictures.back() == '/')
        pictures.pop_back();
    return pictures + "/KVAClient/";
}

std::string CFileSave::Join(const std::string& folder, const std::string& name)
{
    // An empty folder must not gain a slash, or a relative name would turn into one at the file
    // system root.
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') {
        return folder + name;
    }
    return folder + "/" + name;
}

int CFileSave::CheckDirWithUnicode(const std::string& path)
{
    if (path.empty()) {
        return 0;
    }
    if (IsDir(path)) {
        WBL_LOG(kFileSaveLogModule, wbl::DPrintLog::LEVEL_DEBUG,
                "CFileSave::CheckDirWithUnicode is exist  fold = %s ", path.c_str());
        return 0;
    }
    // The added slash lets the loop handle the last component like the others: "/a/b" becomes
    // "/a/b/" and gives the prefixes "/a" and "/a/b". Starting at index 1 keeps a leading slash
    // from producing an empty prefix.
    std::string copy = path;
    if (copy.back() != '/') {
        copy += '/';
    }
    int result = 0;
    for (size_t i = 1; i < copy.size(); ++i) {
        if (copy[i] != '/' && copy[i] != '\\') {
            continue;
        }
        std::string prefix = copy.substr(0, i);
        if (IsDir(prefix)) {
            continue;
        }
        // EEXIST counts as success because someone else may create the folder between the IsDir
        // test and this call.
        result = ::mkdir(prefix.c_str(), 0755) == 0 || errno == EEXIST ? 0 : -1;
        WBL_LOG(kFileSaveLogModule, wbl::DPrintLog::LEVEL_INFO,
                "CFileSave::CheckDirWithUnicode  fold = %s   ret = %d", prefix.c_str(), result);
        if (result != 0) {
            return -1;
        }
    }
    return result;
}

int CFileSave::PicSaveAs(int format, const void* data, int length, const char* folder, const char* name)
{
    if (!folder || !name || !data || length <= 0) {
        return -1;
    }
    WBL_LOG(kFileSaveLogModule, wbl::DPrintLog::LEVEL_INFO, "PicSaveAs is exist  szFile = %s", name);
    std::string path = Join(folder, name) + (format == 0 ? ".bmp" : ".jpg");
    if (CheckDirWithUnicode(folder) != 0) {
        return -1;
    }
    // Whole or not at all: a crash mid-write never leaves a cut picture.
    return wbl::DWholeFile::Write(path, data, size_t(length), 0644) == 0 ? 0 : -1;
}

int CFileSave::DeleteSaveFile(const char* folder, const char* name)
{
    if (!folder || !name) {
        return -1;
    }
    const std::string path = Join(folder, name);
    if (!MayDelete(path)) {
        WBL_LOG(kFileSaveLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "DeleteSaveFile refused outside the picture and record folders: %s", path.c_str());
        return -1;
    }
    return std::remove(path.c_str());
}

void CFileSave::AllowDeletesUnder(const std::string& folder)
{
    if (folder.empty()) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deleteFolders.push_back(folder);
}

bool CFileSave::MayDelete(const std::string& path)
{
    // Only the parent is resolved, not the file itself: std::remove deletes a link rather than its
    // target, so where the link lies is what matters. Leaves such as ".." are refused because they
    // name a directory outside that parent check.
    const size_t slash = path.find_last_of('/');
    const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    if (leaf.empty() || leaf == "." || leaf == "..") {
        return false;
    }
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    char resolved[PATH_MAX];
    if (!::realpath(parent.c_str(), resolved)) {
        return false;
    }
    const std::string dir = resolved;
    std::vector<std::string> folders;
    {
        // Copied so that the realpath calls below, which touch the disk, run without the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        folders = m_deleteFolders;
    }
    for (const std::string& folder : folders) {
        char root[PATH_MAX];
        // Resolved on each call, so a folder may be registered before it exists; until then it
        // matches nothing.
        if (!::realpath(folder.c_str(), root)) {
            continue;
        }
        const std::string r = root;
        // A bare prefix match is not enough: root "/data/pic" also begins "/data/pictures", but
        // the character at index 9 is 't', not '/', so that folder is refused. The root "/"
        // already ends in its slash and needs no such test.
        if (dir == r || (dir.size() > r.size() && dir.compare(0, r.size(), r) == 0 &&
                         (r == "/" || dir[r.size()] == '/'))) {
            return true;
        }
    }
    return false;
}

FILE* CFileSave::OpenWriteFile(const char* folder, const char* name)
{
    if (!folder || !name) {
        return nullptr;
    }
    if (CheckDirWithUnicode(folder) != 0) {
        return nullptr;
    }
    // An existing file of that name is truncated. The caller owns the returned handle and must
    // close it.
    return std::fopen(Join(folder, name).c_str(), "wb+");
}

}  // namespace GXM

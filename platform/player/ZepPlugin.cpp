#include "player/ZepPlugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

CZepPlugin::~CZepPlugin()
{
    Unload();
}

std::string CZepPlugin::LibraryFolder()
{
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        return std::string();
    }
    std::string path(exe, size_t(n));
    size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string::npos ? 0 : slash) + "/lib";
}

int CZepPlugin::Load(const std::string& fileName)
{
    std::string folder = LibraryFolder();
    if (folder.empty()) {
        m_strError = "the program's folder is not known";
        return -1;
    }
    return LoadFrom(folder, fileName);
}

int CZepPlugin::LoadFrom(const std::string& folder, const std::string& fileName)
{
    Unload();
    m_strError.clear();
    // A bare name only, so that the file cannot come from anywhere but the folder.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
        fileName.find('\0') != std::string::npos) {
        m_strError = "not a plug-in file name: " + fileName;
        return -1;
    }
    if (folder.empty() || folder[0] != '/') {
        m_strError = "not an absolute folder: " + folder;
        return -1;
    }
    m_strPath = folder + "/" + fileName;
    if (access(m_strPath.c_str(), R_OK) != 0) {
        m_strError = "plug-in missing: " + m_strPath;
        return -1;
    }
    dlerror();
    m_pHandle = dlopen(m_strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_pHandle == nullptr) {
        const char* why = dlerror();
        m_strError =
            "plug-in cannot be loaded: " + m_strPath + ": " + (why != nullptr ? why : "unknown error");
        return -1;
    }
    return 0;
}

void CZepPlugin::Unload()
{
    if (m_pHandle != nullptr) {
        dlclose(m_pHandle);
        m_pHandle = nullptr;
    }
}

void* CZepPlugin::Symbol(const char* name)
{
    if (m_pHandle == nullptr || name == nullptr) {
        m_strError = "no plug-in loaded";
        return nullptr;
    }
    dlerror();
    void* symbol = dlsym(m_pHandle, name);
    if (symbol == nullptr) {
        m_strError = std::string("plug-in ") + m_strPath + " lacks " + name;
    }
    return symbol;
}

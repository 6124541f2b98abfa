#include "streamparser/CWyvAdapter.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <type_traits>

namespace {
std::mutex g_adapterMutex;

std::string ProgramFolder()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) {
        return "./";
    }
    std::string exe(path, static_cast<size_t>(n));
    size_t slash = exe.find_last_of('/');
    return slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
}
}  // namespace

CWyvAdapter& CWyvAdapter::Instance()
{
    static CWyvAdapter adapter;
    return adapter;
}

bool CWyvAdapter::ParseUrl(const std::string& name, WyvUrl* url)
{
    *url = WyvUrl();
    const std::string scheme = "wyv://";
    if (name.compare(0, scheme.size(), scheme) != 0) {
        return false;
    }
    std::string rest = name.substr(scheme.size());
    size_t userEnd = rest.find(':');
    size_t passEnd = rest.rfind('@');
    size_t hostEnd = rest.rfind(':');
    if (userEnd == std::string::npos || passEnd == std::string::npos || hostEnd == std::string::npos ||
        passEnd <= userEnd || hostEnd <= passEnd) {
        return false;
    }
    size_t portEnd = rest.find('/', hostEnd);
    if (userEnd < 1 || passEnd - userEnd - 1 < 1 || hostEnd - passEnd - 1 < 1 ||
        portEnd == std::string::npos || portEnd - hostEnd - 1 < 1 || portEnd + 1 > rest.size()) {
        return false;
    }
    std::string port = rest.substr(hostEnd + 1, portEnd - hostEnd - 1);
    int value = 0;
    for (char c : port) {
        if (c < '0' || c > '9' || value > 65535) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    url->user = rest.substr(0, userEnd);
    url->password = rest.substr(userEnd + 1, passEnd - userEnd - 1);
    url->host = rest.substr(passEnd + 1, hostEnd - passEnd - 1);
    url->port = value;
    url->path = rest.substr(portEnd + 1);
    return true;
}

bool CWyvAdapter::Load()
{
    if (m_bLoaded) {
        return true;
    }
    std::string path = (m_strFolder.empty() ? ProgramFolder() : m_strFolder + "/") + kLibraryName;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    WyvFunctions f;
    bool all = true;
    auto bind = [&](auto& slot, const char* symbol) {
        void* address = dlsym(library, symbol);
        all = all && address != nullptr;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
    };
    bind(f.create, "wyvCreate");
    bind(f.close, "wyvClose");
    bind(f.openFile, "wyvOpenFile");
    bind(f.read, "wyvRead");
    bind(f.seek, "wyvSeek");
    bind(f.tell, "wyvTell");
    bind(f.closeFile, "wyvCloseFile");
    bind(f.isHandleValid, "isWYVHandleValid");
    bind(f.isFileHandleValid, "isWYVFileHandleValid");
    if (!all) {
        dlclose(library);
        return false;
    }
    m_pLibrary = library;
    m_functions = f;
    m_bLoaded = true;
    return true;
}

bool CWyvAdapter::Connect(const WyvUrl& url)
{
    std::lock_guard<std::mutex> lock(g_adapterMutex);
    if (m_bCreated) {
        return true;
    }
    if (!Load()) {
        return false;
    }
    WyvConnectionRecord record;
    std::memset(&record, 0, sizeof(record));
    record.host = url.host.c_str();
    record.port = url.port;
    record.user = url.user.c_str();
    record.password = url.password.c_str();
    m_nFileSystem = m_functions.create(&record);
    m_bCreated = true;
    return true;
}

void CWyvAdapter::Cleanup()
{
    std::lock_guard<std::mutex> lock(g_adapterMutex);
    if (m_bLoaded && m_functions.isHandleValid(m_nFileSystem) != 0) {
        m_functions.close(m_nFileSystem);
    }
}

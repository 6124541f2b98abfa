#include "Module/CFTPCurlOpt.h"

// Called through the table below, whose pointers have the functions' own types.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "wbl/log/DPrintLog.h"

namespace RWSdk {

namespace {

// libcurl, opened with the first transfer rather than at program start: the
// program starts without it and the many libraries it brings.
struct CurlLib {
    bool bOpen = false;
#define RWSDK_CURL_FUNCTIONS(X) \
    X(curl_global_init)         \
    X(curl_easy_init)           \
    X(curl_easy_cleanup)        \
    X(curl_easy_perform)        \
    X(curl_easy_reset)          \
    X(curl_easy_setopt)         \
    X(curl_easy_strerror)       \
    X(curl_slist_append)        \
    X(curl_slist_free_all)      \
    X(curl_easy_escape)         \
    X(curl_free)
#define RWSDK_CURL_SLOT(name) decltype(&::name) name = nullptr;
    RWSDK_CURL_FUNCTIONS(RWSDK_CURL_SLOT)
#undef RWSDK_CURL_SLOT
};

const CurlLib& Curl()
{
    static CurlLib lib;
    static std::once_flag once;
    std::call_once(once, [] {
        // The soname of the version the header describes; kept open for the process.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_ERROR, "cannot open libcurl: %s",
                    why ? why : "unknown error");
            return;
        }
        bool bAll = true;
#define RWSDK_CURL_FIND(name)                                             \
    lib.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    bAll = bAll && lib.name != nullptr;
        RWSDK_CURL_FUNCTIONS(RWSDK_CURL_FIND)
#undef RWSDK_CURL_FIND
        if (!bAll)
            WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_ERROR, "libcurl lacks a function the FTP transfers call");
        lib.bOpen = bAll;
    });
    return lib;
}

const char kLogTag[] = "[WSDK]";

size_t WriteToFile(char* data, size_t size, size_t count, void* user)
{
    FILE* f = static_cast<FILE*>(user);
    const size_t n = fwrite(data, size, count, f);
    fflush(f);
    return n * size;
}

size_t ReadFromFile(char* data, size_t size, size_t count, void* user)
{
    return fread(data, size, count, static_cast<FILE*>(user)) * size;
}

size_t Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

struct SizeReply {
    bool seen = false;
    int64_t size = 0;
};

size_t ReadContentLength(char* data, size_t size, size_t count, void* user)
{
    const size_t n = size * count;
    std::string line(data, n);
    long long value = 0;
    if (sscanf(line.c_str(), "Content-Length: %lld\n", &value) == 1 && value >= 0) {
        auto* reply = static_cast<SizeReply*>(user);
        reply->seen = true;
        reply->size = value;
    }
    return n;
}

struct MemorySink {
    char* buffer;
    size_t size;
    size_t used;
};

size_t WriteToMemory(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<MemorySink*>(user);
    const size_t n = size * count;
    const size_t room = sink->size - sink->used;
    const size_t take = n < room ? n : room;
    memcpy(sink->buffer + sink->used, data, take);
    sink->used += take;
    return n;
}

struct MemorySource {
    const char* buffer;
    size_t size;
    size_t sent;
};

size_t ReadFromMemory(char* data, size_t size, size_t count, void* user)
{
    auto* source = static_cast<MemorySource*>(user);
    const size_t room = size * count;
    const size_t left = source->size - source->sent;
    const size_t take = left < room ? left : room;
    memcpy(data, source->buffer + source->sent, take);
    source->sent += take;
    return take;
}

}  // namespace

bool CFTPCurlOpt::Escape(const std::string& strIn, std::string* pOut)
{
    if (GlobalInit() != 0)
        return false;
    char* e = Curl().curl_easy_escape(nullptr, strIn.c_str(), static_cast<int>(strIn.size()));
    if (!e)
        return false;
    *pOut = e;
    Curl().curl_free(e);
    return true;
}

int CFTPCurlOpt::GlobalInit()
{
    static int result = -1;
    static std::once_flag once;
    std::call_once(once, [] {
        result = Curl().bOpen && Curl().curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? 0 : -1;
    });
    return result;
}

CFTPCurlOpt::CFTPCurlOpt()
{
    if (GlobalInit() == 0)
        m_pCurl = Curl().curl_easy_init();
}

CFTPCurlOpt::~CFTPCurlOpt()
{
    if (m_pCommands)
        Curl().curl_slist_free_all(m_pCommands);
    if (m_pCurl)
        Curl().curl_easy_cleanup(m_pCurl);
    ClearLogin();
}

void CFTPCurlOpt::ClearLogin()
{
    std::fill(m_strPassword.begin(), m_strPassword.end(), '\0');
    m_strPassword.clear();
    m_strUser.clear();
}

bool CFTPCurlOpt::IsSafeUrl(const std::string& url)
{
    if (url.empty() || url.size() > 2047)
        return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

int CFTPCurlOpt::Init(const std::string& url, const std::string& user, const std::string& password)
{
    if (!m_pCurl)
        return -1;
    // The login may be our own fields: copy before the reset clears anything.
    const std::string u = user;
    std::string p = password;
    Curl().curl_easy_reset(m_pCurl);
    if (m_pCommands) {
        Curl().curl_slist_free_all(m_pCommands);
        m_pCommands = nullptr;
    }
    int result = SetUrl(url) == 0 && SetLogin(u, p) == 0 ? 0 : -1;
    std::fill(p.begin(), p.end(), '\0');
    return result;
}

int CFTPCurlOpt::SetUrl(const std::string& url)
{
    if (!m_pCurl || !IsSafeUrl(url) || url.size() > 1023)
        return -1;
    if (Curl().curl_easy_setopt(m_pCurl, CURLOPT_URL, url.c_str()) != CURLE_OK)
        return -1;
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_NOSIGNAL, 1L);
    // FTPS where the server offers it, plain FTP otherwise.
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    return 0;
}

int CFTPCurlOpt::SetLogin(const std::string& user, const std::string& password)
{
    if (!m_pCurl)
        return -1;
    if (&user != &m_strUser)
        m_strUser = user;
    if (&password != &m_strPassword)
        m_strPassword = password;
    // User and password go apart, so a ":" in either survives.
    if (Curl().curl_easy_setopt(m_pCurl, CURLOPT_USERNAME, m_strUser.c_str()) != CURLE_OK ||
        Curl().curl_easy_setopt(m_pCurl, CURLOPT_PASSWORD, m_strPassword.c_str()) != CURLE_OK)
        return -1;
    return 0;
}

int CFTPCurlOpt::Perform()
{
    if (!m_pCurl)
        return -1;
    const CURLcode code = Curl().curl_easy_perform(m_pCurl);
    m_nLastCode = code;
    if (code != CURLE_OK) {
        WBL_LOG("RWSDK", wbl::DPrintLog::LEVEL_ERROR, "%s call [curl_easy_perform] return %d (%s)", kLogTag,
                static_cast<int>(code), Curl().curl_easy_strerror(code));
        return -1;
    }
    return 0;
}

int CFTPCurlOpt::QueryRemoteSize(const std::string& url, int timeoutSec, int64_t& size)
{
    SizeReply reply;
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_NOBODY, 1L);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_HEADER, 1L);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_HEADERFUNCTION, &ReadContentLength);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_HEADERDATA, &reply);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_WRITEFUNCTION, &Discard);
    if (timeoutSec > 0)
        Curl().curl_easy_setopt(m_pCurl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSec));
    (void)url;
    if (Perform() != 0)
        return -1;
    size = reply.seen ? reply.size : 0;  // a server that names no size reads as 0
    return 0;
}

int CFTPCurlOpt::Upload(const std::string& localPath, const std::string& url, bool resume, int timeoutSec)
{
    FILE* f = fopen(localPath.c_str(), "rb");
    if (!f)
        return FTP_ERR_LOCAL_FILE;
    int result;
    int64_t localSize = 0;
    int64_t remoteSize = 0;
    if (fseeko(f, 0, SEEK_END) != 0 || (localSize = ftello(f)) < 0) {
        fclose(f);
        return FTP_ERR_LOCAL_FILE;
    }
    const std::string target = url;
    if (!target.empty() && Init(target, m_strUser, m_strPassword) != 0) {
        fclose(f);
        return FTP_ERR_PREPARE;
    }
    if (resume) {
        int64_t size = 0;
        const bool known = QueryRemoteSize(target, timeoutSec, size) == 0;
        if (Init(target, m_strUser, m_strPassword) != 0) {
            fclose(f);
            return FTP_ERR_PREPARE;
        }
        if (known && size > 0) {
            if (size >= localSize) {
                fclose(f);
                return FTP_OK;
            }
            remoteSize = size;
            Curl().curl_easy_setopt(m_pCurl, CURLOPT_APPEND, 1L);
        }
    }
    fseeko(f, remoteSize, SEEK_SET);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_READFUNCTION, &ReadFromFile);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_READDATA, f);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_UPLOAD, 1L);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_INFILESIZE_LARGE,
                            static_cast<curl_off_t>(localSize - remoteSize));
    if (timeoutSec > 0)
        Curl().curl_easy_setopt(m_pCurl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSec));
    const bool transferred = Perform() == 0;
    fclose(f);

    // The size on the server decides; one that names no size reads as 0, so
    // only an empty file passes the check there.
    int64_t after = 0;
    if (Init(target, m_strUser, m_strPassword) == 0 && QueryRemoteSize(target, timeoutSec, after) == 0)
        result = after == localSize ? FTP_OK : FTP_ERR_TRANSFER;
    else
        result = transferred ? FTP_OK : FTP_ERR_PREPARE;
    return result;
}

int CFTPCurlOpt::Download(const std::string& localPath, const std::string& url)
{
    if (!url.empty() && Init(url, m_strUser, m_strPassword) != 0)
        return FTP_ERR_PREPARE;
    const std::string part = localPath + ".part";
    FILE* f = fopen(part.c_str(), "wb");
    if (!f)
        return FTP_ERR_LOCAL_FILE;
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_WRITEFUNCTION, &WriteToFile);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_WRITEDATA, f);
    const bool ok = Perform() == 0;
    const bool closed = fclose(f) == 0;
    if (!ok || !closed) {
        remove(part.c_str());
        return FTP_ERR_TRANSFER;
    }
    if (rename(part.c_str(), localPath.c_str()) != 0) {
        remove(part.c_str());
        return FTP_ERR_LOCAL_FILE;
    }
    return FTP_OK;
}

int CFTPCurlOpt::Delete(const std::string& url)
{
    std::string host;
    std::string path;
    if (SplitUrl(url, host, path) != 0 || path.empty() || !IsSafeUrl(path))
        return FTP_ERR_PREPARE;
    if (Init("ftp://" + host + "/", m_strUser, m_strPassword) != 0)
        return FTP_ERR_PREPARE;
    // The listing of the login folder is not wanted: no scratch file.
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_NOBODY, 1L);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_WRITEFUNCTION, &Discard);
    m_pCommands = Curl().curl_slist_append(m_pCommands, ("DELE " + path).c_str());
    if (!m_pCommands)
        return FTP_ERR_PREPARE;
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_POSTQUOTE, m_pCommands);
    return Perform() == 0 ? FTP_OK : FTP_ERR_TRANSFER;
}

int CFTPCurlOpt::DownloadToBuffer(char* buffer, size_t size, size_t* received, const std::string& url)
{
    if (!buffer || !received)
        return -1;
    *received = 0;
    if (!url.empty() && Init(url, m_strUser, m_strPassword) != 0)
        return -1;
    MemorySink sink{buffer, size, 0};
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_WRITEFUNCTION, &WriteToMemory);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_WRITEDATA, &sink);
    const int result = Perform();
    *received = sink.used;
    return result == 0 ? 0 : -1;
}

int CFTPCurlOpt::UploadFromBuffer(const char* buffer, size_t size, const std::string& url)
{
    if (!buffer && size > 0)
        return -1;
    if (!url.empty() && Init(url, m_strUser, m_strPassword) != 0)
        return -1;
    MemorySource source{buffer, size, 0};
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_READFUNCTION, &ReadFromMemory);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_READDATA, &source);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_UPLOAD, 1L);
    Curl().curl_easy_setopt(m_pCurl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    return Perform() == 0 ? 0 : -1;
}

int CFTPCurlOpt::SplitUrl(const std::string& url, std::string& host, std::string& path)
{
    host.clear();
    path.clear();
    size_t start = url.find("ftp://");
    start = start == std::string::npos ? (url.size() >= 2 ? 2 : url.size()) : start + 6;
    const size_t slash = url.find('/', start);
    if (slash == std::string::npos) {
        host = url.substr(start);
        return -1;
    }
    host = url.substr(start, slash - start);
    path = url.substr(slash + 1);
    return 0;
}

}  // namespace RWSdk

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

typedef void CURL;
struct curl_slist;

namespace RWSdk {

// One FTP transfer object over a libcurl easy handle: upload (with resume and
// a size check afterwards), download, delete, and transfers to and from
// memory. The login is kept for later Init calls; the password never reaches
// a log.
class CFTPCurlOpt {
public:
    enum {
        FTP_OK = 0,
        FTP_ERR_LOCAL_FILE = -101,
        FTP_ERR_PREPARE = -103,
        FTP_ERR_TRANSFER = -104,
    };

    CFTPCurlOpt();
    virtual ~CFTPCurlOpt();
    CFTPCurlOpt(const CFTPCurlOpt&) = delete;
    CFTPCurlOpt& operator=(const CFTPCurlOpt&) = delete;

    // libcurl's process-wide set-up, once; 0 or -1.
    // Opens libcurl on the first call; 0, or -1 when it cannot be opened or set up.
    static int GlobalInit();
    // The text percent-encoded for a URL; false when libcurl is not usable.
    static bool Escape(const std::string& strIn, std::string* pOut);

    // Resets the handle, then sets the URL and the login. 0 or -1.
    virtual int Init(const std::string& url, const std::string& user, const std::string& password);
    virtual int SetUrl(const std::string& url);
    virtual int SetLogin(const std::string& user, const std::string& password);
    // timeoutSec 0: no limit.
    virtual int Upload(const std::string& localPath, const std::string& url, bool resume, int timeoutSec);
    // The file appears under localPath only once it has arrived whole.
    virtual int Download(const std::string& localPath, const std::string& url);
    virtual int Delete(const std::string& url);
    // Stores at most size bytes; received gets the count stored. 0 or -1.
    virtual int DownloadToBuffer(char* buffer, size_t size, size_t* received, const std::string& url);
    virtual int UploadFromBuffer(const char* buffer, size_t size, const std::string& url);
    // host: between "ftp://" (or the third character) and the next "/";
    // path: after that "/". 0, or -1 when there is no "/" after the host.
    virtual int SplitUrl(const std::string& url, std::string& host, std::string& path);
    virtual int Perform();

    // The libcurl code of the last transfer, for diagnostics.
    int LastCurlCode() const { return m_nLastCode; }
    // A URL text that can be handed to libcurl: no control characters.
    static bool IsSafeUrl(const std::string& url);

private:
    // The size of the file at url: 0 and size, or -1 when the server named no size.
    int QueryRemoteSize(const std::string& url, int timeoutSec, int64_t& size);
    void ClearLogin();

    CURL* m_pCurl = nullptr;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strUnused;
    curl_slist* m_pCommands = nullptr;
    int m_nLastCode = 0;
};

}  // namespace RWSdk

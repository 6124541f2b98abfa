#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Module/CFTPCurlOpt.h"
#include "Module/RWSDKModule.h"
#include "Module/ServerSession.h"
#include "Src/RWSDKFacadeServices.h"

namespace RWSdk {

// Moves pictures and files between the client and the platform's FTP
// servers: a registry of servers by kind, filled from the CMS's FTP
// configuration, and one transfer object per registered server. Transfers
// run on the module's thread, one at a time.
class CFtpClientCommMdl : public ServerSession, public RWSDKModule, public IRWSDKFtpAccounts {
public:
    static constexpr int kUnit = 7;
    static constexpr int kProbeMs = 3000;
    static constexpr int kFtpPort = 21;
    static constexpr int kMaxEntries = 4;

    explicit CFtpClientCommMdl(IRWSDKHost* host);
    ~CFtpClientCommMdl() override;

    // The CMS server's address, for the fall-back URL and "pbn" uploads.
    void SetCmsAddress(const char* address);
    // The platform's own FTP account for "pbn" uploads (a setting; empty
    // until set).
    void SetPlatformAccount(const std::string& user, const std::string& password);
    void GetFtpAccount(int kind, char* user, int userSize, char* password, int passwordSize) override;
    // The URL registered for kind (empty: none); for tests and diagnostics.
    std::string GetServerUrl(int kind);

    int32_t OnCmd(int32_t, int32_t, CFLMessage*) override { return 0; }
    int32_t OnLargeCmd(int32_t, int32_t, CFLMessage*, const char*) override { return 0; }
    int32_t onError(int32_t, int32_t, int32_t) override { return 0; }
    int OnData(int, const char*, int) override { return 0; }
    int DealWithNetClose(int, int) override { return 0; }

    // -101..-104 of the transfer object to the SDK's result codes.
    static int MapResult(int transferResult);
    // The remote name made safe for a URL: each segment escaped; false for
    // control characters, ".." or "." segments or an empty name.
    static bool EscapeRemoteName(const std::string& name, std::string& escaped);

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage*) override { return 0; }
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    struct Record {
        ~Record();
        int kind = 0;
        std::string url;
        std::string user;
        std::string password;
        std::unique_ptr<CFTPCurlOpt> transfer;
    };

    void RegisterServer(RWSDKMessage* msg);
    int HandleFtpOperator(RWSDKMessage* msg, int kind, int operation, const char* remote, const char* local);
    int HandleLocalFtpOperator(RWSDKMessage* msg);
    int UploadToServer(RWSDKMessage* msg);
    int Run(CFTPCurlOpt& transfer, int operation, const std::string& local, const std::string& url,
            bool resume);

    std::mutex m_mutex;  // the registry and the settings, against the facades' thread
    std::map<int, std::unique_ptr<Record>> m_servers;
    std::string m_strCmsIp;
    std::string m_strPlatformUser;
    std::string m_strPlatformPassword;
};

}  // namespace RWSdk

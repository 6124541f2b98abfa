#pragma once

#include <atomic>
#include <list>
#include <set>
#include <string>

#include "Module/RWSDKModule.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

// The central-server module ("cmsClient"). Here it holds the state the
// facades read from their callers' threads (the logged-in flag, the local
// address, the learned server addresses, the follow-up list); the CMS session
// itself is not built yet, so every request is answered with
// RWSDK_RET_MSG_INVALID_CMD.
class CMSClientMdl : public RWSDKModule, public IRWSDKCmsState {
public:
    explicit CMSClientMdl(IRWSDKHost* host);
    ~CMSClientMdl() override;

    bool IsLogined() const override { return m_bLogined.load(std::memory_order_acquire); }
    void GetLocalIp(char* buffer, int size) override;
    void TakeServerAddrs(std::list<std::string>& out) override;
    // The follow-up list: entries removed by RemoveFollowUp(16), added by AppendFollowUp(4).
    void RemoveFollowUp(int entry) override;
    void AppendFollowUp(int entry) override;
    std::list<int> GetFollowUps();

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;

    void SetLogined(bool logined) { m_bLogined.store(logined, std::memory_order_release); }
    void SetLocalIp(const char* ip);
    void AddServerAddr(const std::string& addr);

private:
    std::atomic<bool> m_bLogined{false};
    wbl::DMutex m_mutex;
    std::string m_strLocalIp;
    std::set<std::string> m_serverAddrs;
    std::list<int> m_followUps;
};

}  // namespace RWSdk

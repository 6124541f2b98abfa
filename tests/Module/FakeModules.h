#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/TransitModule.h"
#include "Src/IRWSDKModuleFactory.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OpenVideoMsg.h"

namespace rwsdktest {

// What a stand-in module saw of one request.
struct SeenRequest {
    int typeId = 0;
    int sequence = 0;
    std::string thread;
};

// The requests a stand-in module saw: noted on its thread, read on the test's.
class SeenLog {
public:
    std::vector<SeenRequest> Seen();
    int CountOf(int typeId);

protected:
    void Record(const RWSdk::RWSDKCBMessage* payload);

private:
    std::mutex m_seenMutex;
    std::vector<SeenRequest> m_seen;
};

// Stands in for the central server and the CMS module: takes the log-in,
// account and live-video requests, checks their fields as the server would
// and answers them. Everything is checked on the module's own thread.
class FakeCms : public RWSdk::CMSClientMdl, public SeenLog {
public:
    // The server's own failure statuses, answered as the CMS module maps them.
    enum {
        STATUS_BAD_REQUEST = 400,
        STATUS_BAD_PASSWORD = 401,
        STATUS_PLAIN_LOGIN = 424,
        STATUS_DIGEST_LOGIN = 443,
        STATUS_NO_SERVER = 524,
    };

    explicit FakeCms(RWSdk::IRWSDKHost* host);
    ~FakeCms() override;

    // Accounts and the server the client must reach.
    std::string m_serverIp = "127.0.0.1";
    int m_serverPort = 9000;
    std::map<std::string, std::string> m_passwords = {{"admin", "s3cret-Pa55"}, {"operator", "op"}};
    bool m_digest = false;  // PreLogin answers "digest log-in needed" instead of "plain"

    std::atomic<bool> m_refuseAll{false};     // the admission filter refuses every post
    std::atomic<bool> m_holdRequests{false};  // keep requests waiting instead of answering

    RWSdk::LoginMsg LastLogin();
    RWSdk::OpenVideoExMsg LastOpen();
    std::atomic<int> m_timerCalls{0};
    std::atomic<int> m_lastTimerId{0};

    bool Accept(RWSdk::RWSDKCBMessage* payload) override;
    void OnTimer(int timerId) override;
    // Stops holding and answers the held requests (on the module's thread).
    void AnswerHeld();

protected:
    int DealWithOneRequest(RWSdk::RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSdk::RWSDKMessage* msg) override;

private:
    int HandleLogin(RWSdk::LoginMsg* login);
    int HandleOpen(RWSdk::RWSDKMessage* msg);

    std::mutex m_mutex;  // guards the last log-in and open
    RWSdk::LoginMsg m_lastLogin;
    RWSdk::OpenVideoExMsg m_lastOpen;
    std::string m_loggedUser;
    std::vector<int> m_held;  // module thread only
};

// Stands in for media transit: checks the channel, opens the session, asks
// the CMS stand-in for the media URL (the message goes there and comes back
// along its route), answers, and then sends one frame to the media callback.
class FakeTransit : public RWSdk::TransitModule, public SeenLog {
public:
    explicit FakeTransit(RWSdk::IRWSDKHost* host);
    ~FakeTransit() override;

    // The frame sent after a stream opened.
    static const unsigned char kFrame[8];
    std::atomic<int> m_responses{0};

protected:
    int DealWithOneRequest(RWSdk::RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSdk::RWSDKMessage* msg) override;
};

// Makes the two stand-ins for the CMS module and media transit, and the SDK's
// own modules for every other kind.
class FakeModuleFactory : public RWSdk::IRWSDKModuleFactory {
public:
    RWSdk::IRWSDKModule* CreateModule(int kind, RWSdk::IRWSDKHost* host) override;
    FakeCms* m_cms = nullptr;
    FakeTransit* m_transit = nullptr;
};

}  // namespace rwsdktest

#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Src/IRWSDKModule.h"
#include "Src/IRWSDKModuleFactory.h"
#include "Src/RWSDKFacadeServices.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/sync/DEvent.h"

namespace rwsdktest {

// A stand-in's request hook: set from a test's thread while the module's thread
// calls it, each call on a copy taken under the lock.
class RequestHook {
public:
    using Fn = std::function<bool(RWSdk::RWSDKMessage*)>;
    RequestHook& operator=(Fn fn)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fn = std::move(fn);
        return *this;
    }
    RequestHook& operator=(std::nullptr_t) { return *this = Fn(); }
    // True when the hook took care of the message.
    bool Call(RWSdk::RWSDKMessage* msg)
    {
        Fn fn;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            fn = m_fn;
        }
        return fn && fn(msg);
    }

private:
    std::mutex m_mutex;
    Fn m_fn;
};

// What a stand-in module received: the message itself (kept, so that a test
// reads the fields the module would read once the answer was delivered) and
// what the envelope looked like on arrival.
struct Received {
    wbl::DRefPtr<RWSdk::RWSDKMessage> msg;
    int typeId = 0;
    int kind = 0;
    int sequence = 0;
    size_t routeSize = 0;
    std::string thread;
    RWSdk::RWSDKCBMessage* Payload() const { return msg->GetPayload(); }
};

// Stands in for any module kind: records what reaches it and answers each
// request with m_answer (or as a hook says), on its own thread. It also
// serves every direct call the facades make of a module, from plain state
// the tests set.
class StandInModule : public RWSdk::IRWSDKModule,
                      public RWSdk::IRWSDKCmsState,
                      public RWSdk::IRWSDKLiveSessions,
                      public RWSdk::IRWSDKTalkSessions,
                      public RWSdk::IRWSDKCallSessions,
                      public RWSdk::IRWSDKPcsState,
                      public RWSdk::IRWSDKSnvdState,
                      public RWSdk::IRWSDKScsState,
                      public RWSdk::IRWSDKFtpAccounts,
                      public RWSdk::IRWSDKAreaCache {
public:
    explicit StandInModule(int kind);
    ~StandInModule() override;

    int GetModuleKind() const override { return m_nKind; }
    bool Accept(RWSdk::RWSDKCBMessage*) override { return !m_refuse; }
    int PushMsg(wbl::DMessage* msg) override;

    // Pushes made onto this queue, counted on the pushing thread.
    int Pushes() const { return m_pushes.load(); }
    // Waits until count pushes were made (false after 30 s).
    bool WaitPushes(int count);
    std::vector<Received> All();
    // Waits until count messages arrived (false after 5 s).
    bool WaitCount(size_t count);
    // The message received with that sequence number; fails the test after 5 s.
    Received WaitSeq(int sequence);

    std::atomic<int> m_answer{0};
    std::atomic<bool> m_refuse{false};
    // Whether what arrives is kept (a real module lets go of what it answered).
    std::atomic<bool> m_keepMessages{true};
    // Called on the module's thread for a request before it is answered;
    // true when the hook took care of the message itself. A test sets it
    // while the module runs.
    RequestHook m_onRequest;

    // Services
    std::atomic<bool> m_logined{false};
    bool IsLogined() const override { return m_logined; }
    void GetLocalIp(char* buffer, int size) override;
    void TakeServerAddrs(std::list<std::string>& out) override;
    void RemoveFollowUp(int) override {}
    void AppendFollowUp(int) override {}
    bool IsPcsLogined() const override { return m_logined; }
    bool IsSnvdLogined() const override { return m_logined; }
    bool IsScsReachable() const override { return m_logined; }

    struct StateChange {
        std::string what;  // "real" or "talk"
        int sessionId;
        int state;
    };
    int SetRealSessionState(int sessionId, int state) override;
    int SetTalkSessionState(int sessionId, int state) override;
    int SendAudioData(const unsigned char* data, int length) override;
    int SendCallAudio(const unsigned char* data, int length) override;
    std::vector<StateChange> StateChanges();
    std::vector<std::string> SentAudio();

    void GetFtpAccount(int kind, char* user, int userSize, char* password, int passwordSize) override;

    // The area cache, filled by the test.
    void CopyAreas(RWSdk::ExtraMAreaMap& out) override;
    void CopyRelations(RWSdk::ExtraMRelationMap& out) override;
    bool HasAreaRight(int right) override;
    int GetArea(const char* areaId, RWSdk::ExtraMRecord& out) override;
    int GetAreaCountByType(int areaType) override;
    int GetDevAreaCount(const char* deviceId) override;
    bool IsAreaNameExist(const char* areaName) override;
    std::mutex m_cacheMutex;
    RWSdk::ExtraMAreaMap m_areas;
    RWSdk::ExtraMRelationMap m_relations;
    std::map<int, int> m_rights;

protected:
    void DispatchMsg(wbl::DMessage* raw) override;

private:
    const int m_nKind;
    std::atomic<int> m_pushes{0};
    std::mutex m_pushMutex;
    std::condition_variable m_pushed;
    std::mutex m_mutex;
    std::vector<Received> m_received;
    std::vector<StateChange> m_stateChanges;
    std::vector<std::string> m_audio;
    wbl::DEvent m_event;
};

// The SDK's own callback module and a stand-in for every other kind.
class StandInFactory : public RWSdk::IRWSDKModuleFactory {
public:
    RWSdk::IRWSDKModule* CreateModule(int kind, RWSdk::IRWSDKHost* host) override;
    StandInModule* Get(int kind) const;

private:
    std::map<int, StandInModule*> m_made;
};

}  // namespace rwsdktest

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Src/IRWSDKModule.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "wbl/sync/DEvent.h"

// What the SDK tests share below the modules: collectors for what the SDK
// threads deliver, a log capture, and a bare module to post to.
namespace DGP {
class DGroupParser;
}

namespace rwsdktest {

std::string CurrentThreadName();

// Adds an online device "DEV1" in department "G1" with encoder channel
// "DEV1$1$0$1" (right 1) and "DEV1$1$0$2" (right 2 only), and an offline
// device "DEV2" with "DEV2$1$0$1".
void AddOrganisation(DGP::DGroupParser* org);

// A copy of one delivered payload, as a component keeps it.
struct Answer {
    int typeId = 0;
    int kind = 0;
    int sequence = 0;
    int result = 0;
    std::string thread;
    RWSdk::LoginMsg login;
    RWSdk::OpenVideoExMsg open;
    int intValue = 0;
    std::string text;
};

// Items that SDK threads hand to a test, with waits of at most 5 s.
template <class T>
class Collected {
public:
    void Add(T item)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items.push_back(std::move(item));
        }
        m_cond.notify_all();
    }
    // Waits until count items arrived; false after 5 s.
    bool WaitCount(size_t count)
    {
        return WaitUntil([&](const std::vector<T>& items) { return items.size() >= count; });
    }
    // Waits until done holds for the items; false after 30 s (sanitizers on a
    // loaded machine are slow; a passing test never waits that long).
    template <class Pred>
    bool WaitUntil(Pred done)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(30), [&] { return done(m_items); });
    }
    std::vector<T> All()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<T> m_items;
};

// Collects what a callback receives.
class AnswerLog : public Collected<Answer> {
public:
    static int OnMsg(int reserved, RWSdk::RWSDKCBMessage* payload, void* user);

    // The first answer with that sequence number (and type id when given);
    // fails the test after 5 s.
    Answer WaitSeq(int sequence, int typeId = 0);
    bool Has(int sequence);
};

// Frames that reached the media callback.
struct Frame {
    int sessionId;
    int mediaType;
    std::string cameraId;
    int streamType;
    std::vector<unsigned char> data;
    std::string thread;
};

class FrameLog : public Collected<Frame> {
public:
    static int OnData(int sessionId, int mediaType, const char* cameraId, int streamType,
                      const unsigned char* data, int length, void* user);
};

// Captures log lines from the SDK while alive, at every level.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> Lines();
    bool Contains(const std::string& text);

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    int m_oldLevel;
};

// A module of the SDK core's own view, without the module base: it notes what
// reaches it by the payload's kind and answers or forwards as it is told.
class ScriptedModule : public RWSdk::IRWSDKModule {
public:
    explicit ScriptedModule(int kind = RWSdk::RWSDK_MDL_EXTRA);
    ~ScriptedModule() override;

    struct Seen {
        std::string handler;  // "request", "response" or "notify"
        int typeId;
        int kind;
        int result;
        size_t routeSize;
    };

    // A request is forwarded to m_forwardTo (own queue as reply address) when
    // set, else answered with 0 when m_answer; an answer is returned on with
    // m_responseResult.
    RWSdk::IRWSDKModule* m_forwardTo = nullptr;
    bool m_answer = true;
    int m_responseResult = 0;
    std::atomic<bool> m_refuse{false};

    int GetModuleKind() const override { return m_nKind; }
    bool Accept(RWSdk::RWSDKCBMessage*) override { return !m_refuse; }
    std::vector<Seen> Log();
    // Waits until n messages arrived; false after 5 s.
    bool WaitLog(size_t n);

protected:
    void DispatchMsg(wbl::DMessage* raw) override;

private:
    void Note(const char* handler, RWSdk::RWSDKMessage* msg);

    const int m_nKind;
    std::mutex m_mutex;
    std::vector<Seen> m_log;
    wbl::DEvent m_event;
};

}  // namespace rwsdktest

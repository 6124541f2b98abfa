#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeModules.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKReal.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OpenVideoMsg.h"

namespace rwsdktest {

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
    // Waits until done holds for the items; false after 5 s.
    template <class Pred>
    bool WaitUntil(Pred done)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(5), [&] { return done(m_items); });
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

// An initialised entity with the stand-in modules, its two facades and a
// callback registered on each.
class SdkEnv {
public:
    explicit SdkEnv(int clientType = 1);
    ~SdkEnv();

    // PreLogin then Login as the stand-in server expects; asserts on the way.
    void LoginAdmin();
    // Adds an online device "DEV1" in department "G1" with encoder channel
    // "DEV1$1$0$1" (right 1) and an offline device "DEV2" with "DEV2$1$0$1".
    void AddOrganisation();

    FakeCreator m_creator;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    RWSdk::IRWSDKReal* m_real = nullptr;
    AnswerLog m_generalLog;
    AnswerLog m_realLog;
    FakeCms* Cms() { return m_creator.m_cms; }
    FakeTransit* Transit() { return m_creator.m_transit; }
};

}  // namespace rwsdktest

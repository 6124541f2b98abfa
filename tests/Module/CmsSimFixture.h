#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"

class CFLMessage;
namespace wbl {
class DNetEngine;
}

namespace rwsdktest {

// One payload a facade's callback received, with the fields a test's reader
// took from it.
struct Delivered {
    int funcMdl = 0;  // the facade whose callbacks got it
    int typeId = -1;
    int kind = 0;
    int sequence = 0;
    int result = 0;
    std::map<std::string, std::string> fields;
};

class PayloadLog : public Collected<Delivered> {
public:
    using Reader = std::function<void(RWSdk::RWSDKCBMessage*, std::map<std::string, std::string>&)>;
    // How payloads of a type are read into fields (on the callback thread).
    void SetReader(int typeId, Reader reader);
    void Deliver(int funcMdl, RWSdk::RWSDKCBMessage* payload);
    // The first delivery of that sequence; typeId -1 after 30 s.
    Delivered WaitSeq(int sequence);
    // The n-th delivery of a type (0 first); typeId -1 after 30 s.
    Delivered WaitType(int typeId, size_t nth = 0);
    // The n-th notification (kind 2) of a type; typeId -1 after 30 s.
    Delivered WaitNotice(int typeId, size_t nth = 0);
    size_t CountOfType(int typeId);

private:
    std::mutex m_readerMutex;
    std::map<int, Reader> m_readers;
};

// Reads fields of a payload of class T.
template <class T>
PayloadLog::Reader ReaderOf(std::function<void(T&, std::map<std::string, std::string>&)> read)
{
    return [read](RWSdk::RWSDKCBMessage* payload, std::map<std::string, std::string>& fields) {
        if (T* p = dynamic_cast<T*>(payload))
            read(*p, fields);
        else
            fields["class"] = "other";
    };
}

// The SDK logged in to the platform simulator as "admin" (plain log-in),
// with a payload log on every facade it hands out.
class CmsSimFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The log-in of SetUp answers the digest challenge when true.
    virtual bool DigestLogin() const { return false; }
    // The engine the CMS module connects and sends with, when not the SDK's
    // own; taken before the log-in. It must outlive TearDown.
    virtual wbl::DNetEngine* CmsEngine() { return nullptr; }

    template <class F>
    F* Facade(int funcMdl)
    {
        Listen(funcMdl);
        return dynamic_cast<F*>(m_entity->GetFuncMdl(funcMdl));
    }
    // Registers the log on a facade's callbacks (once per facade).
    void Listen(int funcMdl);
    platformsim::GroupState& State() { return m_sim.Groups(); }
    // The last request of an operation the simulator received, once count
    // of them arrived (fields empty after 30 s).
    platformsim::Received Request(uint32_t operation, int count = 1);
    // Sends a push to the logged-in client; false when none took it.
    bool Push(CFLMessage* packet);
    // The user id the simulator gave the log-in.
    uint32_t UserId();

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    PayloadLog m_log;

private:
    struct Listener {
        PayloadLog* log;
        int funcMdl;
    };
    static int OnMsg(int reserved, RWSdk::RWSDKCBMessage* payload, void* user);
    std::vector<std::unique_ptr<Listener>> m_listeners;
};

}  // namespace rwsdktest

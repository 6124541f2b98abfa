#pragma once

#include "Src/IRWSDKHost.h"

namespace modulefuzz {

// An entity that offers a module nothing: answers and notices the module
// sends find no queue and are dropped, so only the module's reading runs.
class SilentHost : public RWSdk::IRWSDKHost {
public:
    int NewSequence() override { return ++m_nSequence; }
    int StartTimer(wbl::DTimerHandler*, int) override { return -1; }
    int RestartTimer(int, int) override { return -1; }
    int PauseTimer(int) override { return -1; }
    int DestroyTimer(int) override { return -1; }
    RWSdk::IRWSDKModule* GetModule(int) const override { return nullptr; }
    RWSdk::IRWSDKModule* GetCallbackQueue() const override { return nullptr; }
    DGP::DGroupParser* GetGroupParser(int) override { return nullptr; }
    int GetChannelInfo(const char*, int, bool) override { return 0; }
    int GetClientType() const override { return 0; }
    int GetOption(int) const override { return 0; }
    bool GetFlag() const override { return false; }
    int GetDevInfoCompress() const override { return 0; }
    int GetPtzLockValue() const override { return 0; }

private:
    int m_nSequence = 0;
};

}  // namespace modulefuzz

#include "DGP/DGroupParser.h"
#include "Src/IRWSDKModule.h"

namespace modulefuzz {

// A queue that takes every notice and answer and drops it at once, so a
// module goes on to build and send what it read.
class DroppingQueue : public RWSdk::IRWSDKModule {
public:
    DroppingQueue() : IRWSDKModule(1, 1) {}
    int GetModuleKind() const override { return 0; }
    bool Accept(RWSdk::RWSDKCBMessage*) override { return true; }
    int PushMsg(wbl::DMessage* msg) override { return msg ? 0 : -1; }
};

// A host with the group parsers a module files what it reads into (the
// organisation, device and checkpoint trees), whose callback queue and other
// modules take and drop what they are sent.
class TreeHost : public SilentHost {
public:
    TreeHost() : m_queue(new DroppingQueue) {}
    DGP::DGroupParser* GetGroupParser(int n) override
    {
        return n >= 0 && n < kParsers ? &m_parsers[n] : nullptr;
    }
    RWSdk::IRWSDKModule* GetModule(int) const override { return m_queue.get(); }
    RWSdk::IRWSDKModule* GetCallbackQueue() const override { return m_queue.get(); }
    // Whether the device documents come compressed (Base64 of zlib), as the entity can be set to ask.
    int GetDevInfoCompress() const override { return m_nCompress; }
    void SetDevInfoCompress(int compress) { m_nCompress = compress; }

private:
    int m_nCompress = 0;
    static constexpr int kParsers = 4;
    DGP::DGroupParser m_parsers[kParsers];
    wbl::DRefPtr<DroppingQueue> m_queue;
};

}  // namespace modulefuzz

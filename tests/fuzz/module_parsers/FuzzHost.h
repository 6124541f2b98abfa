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

namespace modulefuzz {

// A silent host with the group parsers a module files what it reads into
// (the organisation, device and checkpoint trees).
class TreeHost : public SilentHost {
public:
    DGP::DGroupParser* GetGroupParser(int n) override
    {
        return n >= 0 && n < kParsers ? &m_parsers[n] : nullptr;
    }

private:
    static constexpr int kParsers = 4;
    DGP::DGroupParser m_parsers[kParsers];
};

}  // namespace modulefuzz

#pragma once

#include <string>

namespace DGP {
class DGroupParser;
}
namespace wbl {
class DNetEngine;
class DTimerHandler;
}  // namespace wbl

namespace RWSdk {

class IRWSDKModule;

// The key the re-deal time request sends unless the entity is given another.
inline constexpr const char kDefaultReDealTimeKey[] = "vodrix";

// What a module sees of the entity that owns it. A module keeps the host for
// its whole life; the entity outlives its modules' threads.
class IRWSDKHost {
public:
    // The next sequence number: from 1, never 0 or negative.
    virtual int NewSequence() = 0;

    // Timers of the entity's manager; OnTimer runs on the manager's thread.
    // StartTimer gives the new timer's id, or -1 (null handler, period below 0).
    virtual int StartTimer(wbl::DTimerHandler* handler, int periodMs) = 0;
    virtual int RestartTimer(int timerId, int periodMs) = 0;
    virtual int PauseTimer(int timerId) = 0;
    virtual int DestroyTimer(int timerId) = 0;

    // The entity's module of that kind (rwsdk_module_kind_e), or null.
    virtual IRWSDKModule* GetModule(int kind) const = 0;
    // Where answers and notifications for the callbacks go, or null.
    virtual IRWSDKModule* GetCallbackQueue() const = 0;

    // Parsers 1 to 4; null for another number.
    virtual DGP::DGroupParser* GetGroupParser(int n) = 0;
    // Checks a channel before media is opened: 0, or 48 (empty id), 9 (unknown
    // channel), 7 (no right), 10 (device offline).
    virtual int GetChannelInfo(const char* channelId, int rightMask, bool checkOnline) = 0;

    virtual int GetClientType() const = 0;
    // Options 1, 2 and 4 of SetOptions; 0 for another number.
    virtual int GetOption(int n) const = 0;
    virtual bool GetFlag() const = 0;
    virtual int GetDevInfoCompress() const = 0;
    virtual int GetPtzLockValue() const = 0;
    // The fixed key of the re-deal time request (IRWSDKEntity::SetReDealTimeKey).
    virtual std::string GetReDealTimeKey() const { return kDefaultReDealTimeKey; }

    // The network engine the server sessions connect through, made on first
    // use; null for a host that offers none.
    virtual wbl::DNetEngine* GetNetEngine() { return nullptr; }

protected:
    ~IRWSDKHost() = default;
};

}  // namespace RWSdk

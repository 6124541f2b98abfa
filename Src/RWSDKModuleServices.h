#pragma once

#include <list>
#include <string>

#include "Src/IRWSDKModule.h"
#include "Src/RWSDKDefine.h"

namespace RWSdk {

// What the facades and the entity call directly on particular modules, beside
// posting to them. Each service names the module kind that serves it; the
// concrete module derives from it, and RWSDKEntityImpl::GetService finds it.
// A new direct call is a new service here (or a method of one), never an
// include of a module's header.

// Callback registration per function module (the callback module).
class IRWSDKCallbackRegistry {
public:
    static constexpr int kModuleKind = RWSDK_MDL_CALLBACK;
    // 0; -1 for a number without a function module (logged) or when the same
    // callback with the same user data is registered already.
    virtual int AddCallbackInfo(int funcMdl, RWSDKMsgCallBack callback, void* userData) = 0;
    // 0 when the first matching registration was removed; -1 when there is
    // none or the number has no function module (logged). From another thread
    // it returns only when no call of that callback is running.
    virtual int DelCallbackInfo(int funcMdl, RWSDKMsgCallBack callback, void* userData) = 0;
    virtual int GetCallbackCount(int funcMdl) = 0;

protected:
    ~IRWSDKCallbackRegistry() = default;
};

// The CMS connection's state that callers read from their own threads.
class IRWSDKCmsState {
public:
    static constexpr int kModuleKind = RWSDK_MDL_CMS;
    virtual bool IsLogined() const = 0;
    // A session the connection of was lost and that the module logs in
    // again by itself: still a session, which a log-out ends.
    virtual bool IsRestoringSession() const { return false; }
    // The local address of the CMS connection, cut to size.
    virtual void GetLocalIp(char* buffer, int size) = 0;
    // Appends the server addresses learned since the last call and forgets them.
    virtual void TakeServerAddrs(std::list<std::string>& out) = 0;
    // The follow-up list the entity's options change.
    virtual void RemoveFollowUp(int entry) = 0;
    virtual void AppendFollowUp(int entry) = 0;

protected:
    ~IRWSDKCmsState() = default;
};

// Play states of a media session.
enum rwsdk_session_state_e {
    RWSDK_SESSION_RUNNING = 0,
    RWSDK_SESSION_PAUSED = 1,
    RWSDK_SESSION_STOPPED = 2,
};

// The live sessions of media transit, reached from the callers' threads.
class IRWSDKLiveSessions {
public:
    static constexpr int kModuleKind = RWSDK_MDL_TRANSIT;
    // Sets the play state (rwsdk_session_state_e) of the live session with
    // that id: 0, or -1 when there is none.
    virtual int SetRealSessionState(int sessionId, int state) = 0;

protected:
    ~IRWSDKLiveSessions() = default;
};

}  // namespace RWSdk

#pragma once

#include <cstdint>

#include "Src/IRWSDKModule.h"
#include "Src/msg/ExtraMAreaMsg.h"

namespace RWSdk {

// Direct calls of the facades beside those of RWSDKModuleServices.h, one
// service per concern, each served by the module of its kind. A facade whose
// module does not serve one behaves as the module's absence implies (not
// logged in, nothing cached, nothing sent).

// The talk sessions of media transit.
class IRWSDKTalkSessions {
public:
    static constexpr int kModuleKind = RWSDK_MDL_TRANSIT;
    // Sets the play state (rwsdk_session_state_e) of the talk session with
    // that id: 0, or -1 when there is none.
    virtual int SetTalkSessionState(int sessionId, int state) = 0;
    // Sends audio on every running talk session: 0, or -1 when one of them
    // has no connected stream.
    virtual int SendAudioData(const unsigned char* data, int length) = 0;

protected:
    ~IRWSDKTalkSessions() = default;
};

// The call sessions of media transit.
class IRWSDKCallSessions {
public:
    static constexpr int kModuleKind = RWSDK_MDL_TRANSIT;
    // Sends audio on every connected call session, each packet behind the
    // call media header: 0, or -1.
    virtual int SendCallAudio(const unsigned char* data, int length) = 0;

protected:
    ~IRWSDKCallSessions() = default;
};

// The PCS connection's state.
class IRWSDKPcsState {
public:
    static constexpr int kModuleKind = RWSDK_MDL_PCS;
    virtual bool IsPcsLogined() const = 0;

protected:
    ~IRWSDKPcsState() = default;
};

// The second CMS connection's state.
class IRWSDKSnvdState {
public:
    static constexpr int kModuleKind = RWSDK_MDL_CMS_SNVD;
    virtual bool IsSnvdLogined() const = 0;

protected:
    ~IRWSDKSnvdState() = default;
};

// Whether the call server answers its keep-alive.
class IRWSDKScsState {
public:
    static constexpr int kModuleKind = RWSDK_MDL_SCS;
    virtual bool IsScsReachable() const = 0;

protected:
    ~IRWSDKScsState() = default;
};

// The FTP server entries of the FTP module.
class IRWSDKFtpAccounts {
public:
    static constexpr int kModuleKind = RWSDK_MDL_FTP;
    // Copies user name and password of the entry of that kind, cut to the
    // buffers; both empty when there is no such entry.
    virtual void GetFtpAccount(int kind, char* user, int userSize, char* password, int passwordSize) = 0;

protected:
    ~IRWSDKFtpAccounts() = default;
};

// The area cache of the extra module. Every call copies out under the
// cache's lock on the caller's thread.
class IRWSDKAreaCache {
public:
    static constexpr int kModuleKind = RWSDK_MDL_EXTRA;
    virtual void CopyAreas(ExtraMAreaMap& out) = 0;
    virtual void CopyRelations(ExtraMRelationMap& out) = 0;
    virtual bool HasAreaRight(int right) = 0;
    // 0, or -1 (out unchanged) when the area is not cached.
    virtual int GetArea(const char* areaId, ExtraMRecord& out) = 0;
    virtual int GetAreaCountByType(int areaType) = 0;
    // An unknown device gets an empty entry.
    virtual int GetDevAreaCount(const char* deviceId) = 0;
    virtual bool IsAreaNameExist(const char* areaName) = 0;

protected:
    ~IRWSDKAreaCache() = default;
};

}  // namespace RWSdk

#pragma once

#include <cstdint>

#include "client/data/GXMRecords.h"
#include "wbl/str/DStr.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IAlarmAnalyseComponent;
class IClientInitListener;
class IDeviceInfoComponent;
class IPtzComponent;
class ITreeDataMgrComponent;

namespace ClientInitResult {
// A required argument or object is missing.
constexpr int kMissing = -7001;
// The log-in is not in the state the call needs, or has no facade.
constexpr int kBadState = -7002;
// Another log-in runs, or its timer cannot start.
constexpr int kLoginNotStarted = -7100;
// An initialisation report came after the log-in timed out.
constexpr int kInitAfterTimeout = -7101;
}  // namespace ClientInitResult

// The log-in as the shell and the dialogs reach it. Setters give ClientInitResult::kMissing for
// a null argument.
class IClientInitComponent {
public:
    virtual ~IClientInitComponent() = default;
    // Also starts the log-in's queue thread; ClientInitResult::kMissing without a General facade.
    virtual int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity) = 0;
    virtual int SetIDeviceInfoComponent(IDeviceInfoComponent* component) = 0;
    virtual int SetAlarmAnalyse(IAlarmAnalyseComponent* component) = 0;
    virtual int SetITreeDataMgrComponent(ITreeDataMgrComponent* component) = 0;
    virtual int SetIPtzComponent(IPtzComponent* component) = 0;
    // Duplicates allowed; RemoveListener drops the first equal entry.
    virtual int SetListener(IClientInitListener* listener) = 0;
    virtual int RemoveListener(IClientInitListener* listener) = 0;
    virtual int SetSkipInit(uint8_t skip) = 0;
    // 0 when started; ClientInitResult::kLoginNotStarted while a log-in runs or without a timer.
    virtual int Login(const char* address, int port, const char* user, const char* password) = 0;
    virtual int ReLogin() = 0;
    virtual int Logout() = 0;
    virtual int CancelLogin() = 0;
    virtual int GetInitStatus(int* percent, char* text, int length) = 0;
    // ClientInitResult::kBadState before the log-in is complete.
    virtual int GetClientInfo(ClientInfo* info) = 0;
    virtual int DetachComponent() = 0;
    // -1 logging in, -2 loading the organisation, -3 timed out, 0 logged in.
    virtual int GetLoginState() = 0;
    virtual int SetCheckVersion(uint8_t check) = 0;
    virtual int ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword) = 0;
    virtual int ForceLogout() = 0;
    virtual int SetClientVersion(int major, int minor, int revision) = 0;
    // "http://address:port" of the web server; empty before a log-in.
    virtual wbl::DStr GetWebUrl() = 0;
};

}  // namespace GXM

#pragma once

#include <list>
#include <string>

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 1: log-in to the central server and the services
// of the logged-in user. Requests return their sequence number or -1; the
// answer reaches the General callbacks with that number.
class IRWSDKGeneral : public IRWSDKFuncBase {
public:
    virtual int PreLogin(const char* serverIp, int port, const char* userName) = 0;
    virtual int Login(const char* serverIp, int port, const char* userName, const char* password,
                      int loginType) = 0;
    // 0 with the sequence number in *sequence; 4 when logged in already.
    virtual int LoginEx(const char* serverIp, int port, const char* userName, const char* password,
                        int* sequence) = 0;
    virtual int LoginWithEncryption(const char* serverIp, int port, const char* userName,
                                    const char* password) = 0;
    virtual int Logout() = 0;
    virtual int SetSyncTime(bool enable) = 0;
    virtual int GeneralReserved(int value1, int value2) = 0;
    virtual int AskForUserAuthority() = 0;
    virtual int AskForSystemTime() = 0;
    virtual int ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword) = 0;
    virtual int UserClientChangePsw(const char* oldPassword, const char* newPassword) = 0;
    virtual int ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword) = 0;
    // A new sequence number for a request of the caller's own.
    virtual int GetSequence() = 0;
    virtual void GetLocalIp(char* buffer, int size) = 0;
    virtual int GetServerInfo(int serverType) = 0;
    virtual int TakeServerAddrs(std::list<std::string>& addrs) = 0;
    virtual int GetServerSPMConfig() = 0;
    virtual int SyncTimeToCms() = 0;
};

}  // namespace RWSdk

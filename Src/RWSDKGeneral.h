#pragma once

#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class LoginMsg;

class RWSDKGeneral : public RWSDKFuncBaseImp<IRWSDKGeneral> {
public:
    explicit RWSDKGeneral(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_GENERAL; }

    int PreLogin(const char* serverIp, int port, const char* userName) override;
    int Login(const char* serverIp, int port, const char* userName, const char* password,
              int loginType) override;
    int LoginEx(const char* serverIp, int port, const char* userName, const char* password,
                int* sequence) override;
    int LoginWithEncryption(const char* serverIp, int port, const char* userName,
                            const char* password) override;
    int Logout() override;
    int SetSyncTime(bool enable) override;
    int GeneralReserved(int value1, int value2) override;
    int AskForUserAuthority() override;
    int AskForSystemTime() override;
    int ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword) override;
    int UserClientChangePsw(const char* oldPassword, const char* newPassword) override;
    int ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword) override;
    int GetSequence() override;
    void GetLocalIp(char* buffer, int size) override;
    int GetServerInfo(int serverType) override;
    int TakeServerAddrs(std::list<std::string>& addrs) override;
    int GetServerSPMConfig() override;
    int SyncTimeToCms() override;

private:
    // The server and account of a log-in request; a null password (the first
    // step) leaves the field empty.
    static void FillLogin(LoginMsg& p, const char* serverIp, int port, const char* userName,
                          const char* password);
    template <class T>
    int PostPasswordChange(int typeId, unsigned gates, int unitId, const char* oldPassword,
                           const char* newPassword);
};

}  // namespace RWSdk

#pragma once

#include <memory>

#include "client/data/Login/CLogin.h"
#include "client/data/Login/IClientInitComponent.h"
#include "wbl/ref/DRefObj.h"

namespace GXM {

class CDeviceInfoOper;
class CTreeDataManager;

// The client-init component: forwards to one log-in step machine. A host
// that gives no device information or tree data component has the loading
// steps run with components of the client-init component's own, made at the
// first log-in and released by DetachComponent.
class CLoginOperation : public IClientInitComponent {
public:
    CLoginOperation();
    ~CLoginOperation() override;

    int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity) override;
    int SetIDeviceInfoComponent(IDeviceInfoComponent* component) override;
    int SetAlarmAnalyse(IAlarmAnalyseComponent* component) override;
    int SetITreeDataMgrComponent(ITreeDataMgrComponent* component) override;
    int SetIPtzComponent(IPtzComponent* component) override;
    int SetListener(IClientInitListener* listener) override;
    int RemoveListener(IClientInitListener* listener) override;
    int SetSkipInit(uint8_t skip) override;
    int Login(const char* address, int port, const char* user, const char* password) override;
    int ReLogin() override;
    int Logout() override;
    int CancelLogin() override;
    int GetInitStatus(int* percent, char* text, int length) override;
    int GetClientInfo(ClientInfo* info) override;
    int DetachComponent() override;
    int GetLoginState() override;
    int SetCheckVersion(uint8_t check) override;
    int ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword) override;
    int ForceLogout() override;
    int SetClientVersion(int major, int minor, int revision) override;
    wbl::DStr GetWebUrl() override;

    // The step machine, for its settings.
    CLogin* Machine() { return m_pLogin.get(); }
    // The components of its own the loading steps use; null until a log-in
    // needed them.
    IDeviceInfoComponent* OwnDeviceInfo();
    ITreeDataMgrComponent* OwnTreeData();

private:
    void UseOwnComponents();
    void ReleaseOwnComponents();

    wbl::DRefPtr<CLogin> m_pLogin;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    bool m_bInfoGiven = false;
    bool m_bTreeGiven = false;
    std::unique_ptr<CDeviceInfoOper> m_pOwnInfo;
    std::unique_ptr<CTreeDataManager> m_pOwnTree;
};

}  // namespace GXM

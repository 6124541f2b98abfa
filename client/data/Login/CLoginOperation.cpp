#include "client/data/Login/CLoginOperation.h"

#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/TreeData/CTreeDataManager.h"

namespace GXM {

CLoginOperation::CLoginOperation() : m_pLogin(new CLogin) {}

CLoginOperation::~CLoginOperation()
{
    // The step machine stops using its components before they go.
    if (m_pOwnInfo || m_pOwnTree)
        m_pLogin->DetachComponent();
    ReleaseOwnComponents();
}

int CLoginOperation::SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity)
{
    int result = m_pLogin->SetIRWSDKEntity(entity);
    if (result == 0)
        m_pEntity = entity;
    return result;
}

int CLoginOperation::SetIDeviceInfoComponent(IDeviceInfoComponent* component)
{
    int result = m_pLogin->SetIDeviceInfoComponent(component);
    if (result == 0)
        m_bInfoGiven = true;
    return result;
}

IDeviceInfoComponent* CLoginOperation::OwnDeviceInfo()
{
    return m_pOwnInfo.get();
}

ITreeDataMgrComponent* CLoginOperation::OwnTreeData()
{
    return m_pOwnTree.get();
}

void CLoginOperation::UseOwnComponents()
{
    if (!m_pEntity)
        return;
    if (!m_bInfoGiven && !m_pOwnInfo) {
        m_pOwnInfo.reset(new CDeviceInfoOper);
        if (m_pLogin->SetIDeviceInfoComponent(m_pOwnInfo.get()) != 0)
            m_pOwnInfo.reset();
    }
    if (!m_bTreeGiven && !m_pOwnTree) {
        m_pOwnTree.reset(new CTreeDataManager);
        if (m_pOwnInfo)
            m_pOwnTree->SetDataMgrModule(m_pOwnInfo.get());
        if (m_pLogin->SetITreeDataMgrComponent(m_pOwnTree.get()) != 0)
            m_pOwnTree.reset();
    }
}

// While the entity is still there: both unregister from its facades.
void CLoginOperation::ReleaseOwnComponents()
{
    if (m_pOwnTree)
        m_pOwnTree->Uninitialize();
    m_pOwnTree.reset();
    if (m_pOwnInfo)
        m_pOwnInfo->UnInit();
    m_pOwnInfo.reset();
}

int CLoginOperation::SetAlarmAnalyse(IAlarmAnalyseComponent* component)
{
    return m_pLogin->SetAlarmAnalyse(component);
}

int CLoginOperation::SetITreeDataMgrComponent(ITreeDataMgrComponent* component)
{
    int result = m_pLogin->SetITreeDataMgrComponent(component);
    if (result == 0)
        m_bTreeGiven = true;
    return result;
}

int CLoginOperation::SetIPtzComponent(IPtzComponent* component)
{
    return m_pLogin->SetIPtzComponent(component);
}

int CLoginOperation::SetListener(IClientInitListener* listener)
{
    return m_pLogin->SetListener(listener);
}

int CLoginOperation::RemoveListener(IClientInitListener* listener)
{
    return m_pLogin->RemoveListener(listener);
}

int CLoginOperation::SetSkipInit(uint8_t skip)
{
    return m_pLogin->SetSkipInit(skip);
}

int CLoginOperation::Login(const char* address, int port, const char* user, const char* password)
{
    UseOwnComponents();
    return m_pLogin->Login(address, port, user, password);
}

int CLoginOperation::ReLogin()
{
    return m_pLogin->ReLogin();
}

int CLoginOperation::Logout()
{
    return m_pLogin->Logout();
}

int CLoginOperation::CancelLogin()
{
    return m_pLogin->CancelLogin();
}

int CLoginOperation::GetInitStatus(int* percent, char* text, int length)
{
    return m_pLogin->GetInitStatus(percent, text, length);
}

int CLoginOperation::GetClientInfo(ClientInfo* info)
{
    return m_pLogin->GetClientInfo(info);
}

int CLoginOperation::DetachComponent()
{
    int result = m_pLogin->DetachComponent();
    ReleaseOwnComponents();
    m_pEntity = nullptr;
    return result;
}

int CLoginOperation::GetLoginState()
{
    return m_pLogin->GetLoginState();
}

int CLoginOperation::SetCheckVersion(uint8_t check)
{
    m_pLogin->SetCheckVersion(check);
    return 0;
}

int CLoginOperation::ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword)
{
    return m_pLogin->ChangeUserPassword(userId, oldPassword, newPassword);
}

int CLoginOperation::ForceLogout()
{
    return m_pLogin->ForceLogout();
}

int CLoginOperation::SetClientVersion(int major, int minor, int revision)
{
    return m_pLogin->SetClientVersion(major, minor, revision);
}

wbl::DStr CLoginOperation::GetWebUrl()
{
    return wbl::DStr(m_pLogin->GetWebUrl());
}

}  // namespace GXM

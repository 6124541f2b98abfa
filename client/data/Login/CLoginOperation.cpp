#include "client/data/Login/CLoginOperation.h"

namespace GXM {

CLoginOperation::CLoginOperation() : m_pLogin(new CLogin) {}

CLoginOperation::~CLoginOperation() = default;

int CLoginOperation::SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity)
{
    return m_pLogin->SetIRWSDKEntity(entity);
}

int CLoginOperation::SetIDeviceInfoComponent(IDeviceInfoComponent* component)
{
    return m_pLogin->SetIDeviceInfoComponent(component);
}

int CLoginOperation::SetAlarmAnalyse(IAlarmAnalyseComponent* component)
{
    return m_pLogin->SetAlarmAnalyse(component);
}

int CLoginOperation::SetITreeDataMgrComponent(ITreeDataMgrComponent* component)
{
    return m_pLogin->SetITreeDataMgrComponent(component);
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
    return m_pLogin->DetachComponent();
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

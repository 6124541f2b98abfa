#include "gui/app/QAlarmHostModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/components/FModulePro.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

// The one door component of the program: the alarm-host and door pages send through it.
FModuleComponent* DoorComponent(QKVAClientApp* pApp, IDeviceInfoComponent* pInfo)
{
    static FModuleInstance holder;
    static FModuleComponent* pDoor = nullptr;
    if (!pDoor) {
        pDoor = holder.CreateFModuleInstance();
        if (pDoor && pDoor->Init(pApp->Entity(), pInfo) != 0) {
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "door component: no peripheral facade");
            pDoor = nullptr;
        }
    }
    return pDoor;
}

QWidget* CreateAlarmHostModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm hosts: no device information");
        return nullptr;
    }
    auto* pPage = new QAlarmHostCtrl(pParent);
    if (pPage->Init(pInfo, pApp->Entity(), DoorComponent(pApp, pInfo)) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm hosts: the page did not start");
        delete pPage;
        return nullptr;
    }
    return pPage;
}

void RegisterAlarmHostModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QAlarmHostCtrl"), &CreateAlarmHostModule);
}

}  // namespace GXM

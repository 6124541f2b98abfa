#include "gui/app/QDynEnvModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QLinkVideoTools.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateDynEnvModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "dynamic environment: no device information");
        return nullptr;
    }
    auto* pPage = new QDynamicEnvironmentCtrl(pParent);
    if (pPage->Init(pApp->Entity(), pInfo) != 0) {
        delete pPage;
        return nullptr;
    }
    pPage->SetClientInitComponent(pLogin);
    auto* pVideo = new QPopupVideoComponents(pPage);
    if (!pVideo->Start(pApp->Entity()) ||
        pPage->SetVideoComponents(&pVideo->m_stream, &pVideo->m_render) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "dynamic environment: linked videos cannot play");
    EquipLinkVideo(pApp, pVideo, pPage->LinkVideoWnd());
    return pPage;
}

void RegisterDynEnvModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QDynamicEnvironmentCtrl"), &CreateDynEnvModule);
}

}  // namespace GXM

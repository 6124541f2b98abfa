#include "gui/app/QDynEnvModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QLinkVideoTools.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/videogrid/QSnapPic.h"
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
    // The linked-video window plays through the page's own stream and render; without them
    // it says it cannot play.
    auto* pVideo = new QPopupVideoComponents(pPage);
    if (!pVideo->Start(pApp->Entity()))
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "dynamic environment: linked videos cannot play");
    QKVAClientAppComponents* pShared = pApp->Components();
    // The snapshots go with the linked-video window, which the page lets go before these components.
    QSnapPic* pSnap = pVideo->m_bStreaming ? MakeSnapPic(pApp, pVideo, nullptr) : nullptr;
    // The grid's tree listens to the shell's one worker.
    if (pShared && pShared->TreeWorker())
        pPage->SetTreeMsgTransfer(pShared->TreeWorker());
    if (pPage->Init(pApp->Entity(), &pVideo->m_stream, &pVideo->m_render, pInfo,
                    pShared ? pShared->Ptz() : nullptr, pShared ? pShared->RecordAccess() : nullptr, pLogin,
                    pShared ? pShared->Talk() : nullptr, pShared ? pShared->IvsDraw() : nullptr, pSnap,
                    pShared ? pShared->OprLog() : nullptr) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "dynamic environment: the page did not start (no operation log component)");
        delete pSnap;
        delete pPage;
        return nullptr;
    }
    if (pSnap)
        pSnap->setParent(pPage->LinkVideoWnd());
    pPage->SetClientInitComponent(pLogin);
    // The window records into the operator's folder and shows PTZ as the settings say.
    const QSettingsCache& settings = pApp->SettingsCache();
    pPage->SetRecordPath(settings.strRecordPath);
    pPage->SetPtzBtnShow(settings.bPtzBtnShow || !settings.bSwept);
    return pPage;
}

void RegisterDynEnvModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QDynamicEnvironmentCtrl"), &CreateDynEnvModule);
}

}  // namespace GXM

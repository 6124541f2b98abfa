#include "gui/app/QDiagnosisModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupPlaybackComponents.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/diagnosis/QVideoDiagnoseCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateDiagnosisModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    auto* pCtrl = new QVideoDiagnoseCtrl(pParent);
    if (pCtrl->Init(pInfo, pApp->Entity()) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "video diagnosis: no device information or diagnosis function");
        delete pCtrl;
        return nullptr;
    }
    auto* pVideo = new QPopupVideoComponents(pCtrl);
    if (!pVideo->Start(pApp->Entity()) ||
        pCtrl->SetVideoComponents(&pVideo->m_stream, &pVideo->m_render) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "video diagnosis: the live window cannot play");
    auto* pPlayback = new QPopupPlaybackComponents(pCtrl);
    if (!pPlayback->Start(pApp->Entity()) ||
        pCtrl->SetPlaybackComponents(&pPlayback->m_playback, &pPlayback->m_query, &pPlayback->m_render,
                                     pApp->Components() ? pApp->Components()->OprLog() : nullptr) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "video diagnosis: the playback window cannot play");
    return pCtrl;
}

void RegisterDiagnosisModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QVideoDiagnoseCtrl"), &CreateDiagnosisModule);
}

}  // namespace GXM

/*
 * Builds the video diagnosis page together with its live and playback components, and registers
 * that builder under the page's class name. The application object supplies the entity, the log-in
 * component and the shared workers, so a session must have these before the page can be made.
 */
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
    // A log-in component of another type leaves the device information null; that is not refused
    // here but passed on to Init.
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    auto* pCtrl = new QVideoDiagnoseCtrl(pParent);
    auto* pVideo = new QPopupVideoComponents(pCtrl);
    // Without a stream the live window says so; the rest of the module works.
    if (!pVideo->Start(pApp->Entity()))
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "video diagnosis: the live window cannot play");
    auto* pPlayback = new QPopupPlaybackComponents(pCtrl);
    const bool bPlayback = pPlayback->Start(pApp->Entity());
    CTreeMsgTransfer* pTree = pApp->Components() ? pApp->Components()->TreeWorker() : nullptr;
    // Playback and the tree worker are required, unlike the live stream, which is passed as null
    // when it did not start. The test stops at the first one missing, so Init runs only when both
    // are there.
    if (!bPlayback || !pTree ||
        pCtrl->Init(pInfo, pApp->Entity(), &pPlayback->m_playback, &pPlayback->m_query, &pPlayback->m_render,
                    pVideo->m_bStreaming ? &pVideo->m_stream : nullptr,
                    pApp->Components() ? pApp->Components()->OprLog() : nullptr, pTree) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "video diagnosis: a component, the device information or the diagnosis function is missing");
        delete pCtrl;
        return nullptr;
    }
    return pCtrl;
}

void RegisterDiagnosisModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QVideoDiagnoseCtrl"), &CreateDiagnosisModule);
}

}  // namespace GXM

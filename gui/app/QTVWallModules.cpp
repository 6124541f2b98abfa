/*
 * Builds the TV-wall control for the shell and supplies the same control to TV-wall windows
 * elsewhere. The SDK entity and the task component must exist, or the result is null. Without a
 * log-in, Init() receives null device information and decides whether the control can start.
 */
#include "gui/app/QTVWallModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateTVWallModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->Components() || !pApp->Components()->TVMatrixTask()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "TV wall: no TV-wall task component");
        return nullptr;
    }
    auto* pLogin = pApp->LoginComponent()
                       ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                       : nullptr;
    auto* pCtrl = new QTVMatrixTaskCtrl(pParent, 0);
    // The task editor's organisation tree listens to the shell's worker.
    pCtrl->Editor()->SetTreeMsgTransfer(pApp->Components()->TreeWorker());
    if (pCtrl->Init(pApp->Components()->TVMatrixTask(), pLogin ? pLogin->OwnDeviceInfo() : nullptr,
                    pApp->Entity(), pApp->Components()->Ptz()) != 0) {
        delete pCtrl;
        return nullptr;
    }
    // The task editor's preview.
    auto* pVideo = new QPopupVideoComponents(pCtrl);
    // The || stops when Start() fails, so SetVideoComponents() sees only started parts. Either
    // failure is just logged: the module is still returned, without its preview and without the
    // multicast setting.
    if (!pVideo->Start(pApp->Entity()) ||
        pCtrl->SetVideoComponents(&pVideo->m_stream, &pVideo->m_render) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "TV wall: the task editor's preview cannot play");
    else
        pCtrl->ApplyLocalSetting(pApp->SettingsCache().bMultiCast);
    return pCtrl;
}

// The factory only constructs the control, in the mode its window asks for. Unlike
// CreateTVWallModule(), which uses mode 0, it calls no Init().
void RegisterTVWallModules()
{
    // The TV-wall windows of the other pages hold a task control of this module.
    QEmapTVMatrixWnd::SetTaskFactory(
        [](QWidget* pParent, int nMode) { return new QTVMatrixTaskCtrl(pParent, nMode); });
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QTVMatrixTaskCtrl"), &CreateTVWallModule);
}

}  // namespace GXM

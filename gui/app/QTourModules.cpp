#include "gui/app/QTourModules.h"

#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateTourModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Components() || !pApp->Components()->Task()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "tours: no tour task component");
        return nullptr;
    }
    // Tasks run on the live view; without one the lists still open, and starting says why not.
    std::vector<ITaskListener*> views;
    for (QObject* pView : pApp->LiveViews()) {
        auto* pLive = qobject_cast<QLiveViewModule*>(pView);
        if (pLive && pLive->Page() && pLive->Page()->GetTaskListener())
            views.push_back(pLive->Page()->GetTaskListener());
    }
    if (views.empty())
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "tours: no live view to run tasks on");
    auto* pCtrl = new QTaskCtrlManager(pParent);
    auto* pLogin = pApp->LoginComponent()
                       ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                       : nullptr;
    // The task editor's tree and preview.
    pCtrl->SetPreviewMaker(&QRealMonitorWnd::CreatePreview);
    auto* pVideo = new QPopupVideoComponents(pCtrl);
    const bool bVideo = pVideo->Start(pApp->Entity());
    if (!bVideo)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "tours: the task editor's preview cannot play");
    if (pCtrl->Init(pApp->Components()->Task(), pApp->Components()->Ptz(),
                    bVideo ? &pVideo->m_stream : nullptr, bVideo ? &pVideo->m_render : nullptr,
                    pApp->Entity(), pLogin ? pLogin->OwnDeviceInfo() : nullptr, views,
                    pApp->Components()->OprLog(), pApp->Components()->TreeWorker()) != 0) {
        delete pCtrl;
        return nullptr;
    }
    // Starts go first to the live view its module marks.
    pCtrl->SetPreferenceTest([](ITaskListener* pView) {
        auto* pListener = dynamic_cast<QRealMonitorTaskListener*>(pView);
        return pListener && pListener->HelperFlag();
    });
    pCtrl->ApplyLocalSetting(pApp->SettingsCache().bMultiCast ? 1 : 0);
    // The module hears the task notices from now on.
    pApp->DetachTaskNotices();
    return pCtrl;
}

void ConnectSaveAsTask(QRealMonitorCtrl* pPage)
{
    // The grid builds the task from what it plays; the tour lists learn of it through the component.
    QObject::connect(pPage, &QRealMonitorCtrl::sgnSaveTaskRequested, pPage, [pPage] {
        if (QRealMonitorWnd* pGrid = pPage->PlayerWnd())
            pGrid->SaveVideoTask();
    });
}

void RegisterTourModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QTaskCtrlManager"), &CreateTourModule);
}

}  // namespace GXM

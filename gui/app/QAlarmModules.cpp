/*
 * Builds two alarm pages, wires them to the client's shared components and registers their
 * creators by class name. Both creators need the shared alarm analysis component and give null
 * when it is absent or when the page's Init fails. After that point a part that cannot start is
 * logged and the page is still returned, so a caller sees null just for these early failures.
 * Video and playback components are made per page, while talk, PTZ, record access, log and drawing
 * come from the shared set. Each creator ends by routing the page's linked videos to the live
 * view.
 */
#include "gui/app/QAlarmModules.h"

#include <QObject>

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupPlaybackComponents.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// A linked video opens in the live view; without one that is logged, never silent.
template <class Module>
void RouteLinkVideo(QKVAClientApp* pApp, Module* pSender)
{
    // The live view is looked up once, while the sender is being created, and the cast gives null
    // for a missing module as well as for one of another type.
    auto* pLive = dynamic_cast<QLiveViewModule*>(pApp->Module(QStringLiteral("GXM::QRealMonitorCtrl")));
    if (!pLive || !pLive->Page()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "alarm modules: no live view takes the linked videos of %s",
                pSender->metaObject()->className());
        return;
    }
    // A plain connect adds a connection each time, so this runs once per sender; a second run
    // would call the slot twice for one linked video.
    QObject::connect(pSender, &Module::sgnOpenLinkVideo, pLive->Page(), &QRealMonitorCtrl::OnOpenMainStream);
}

}  // namespace

QWidget* CreateAlarmManageModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Components() || !pApp->Components()->AlarmAnalyse()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm centre: no alarm analysis component");
        return nullptr;
    }
    auto* pCtrl = new QAlarmManageCtrl(pParent);
    // Init comes before the other setters, so a refused page is deleted before anything has been
    // wired to it, and the caller gets null instead of a dead pointer.
    if (pCtrl->Init(pApp->Components()->AlarmAnalyse()) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm centre: the alarm listener was refused");
        delete pCtrl;
        return nullptr;
    }
    if (auto* pLogin = pApp->LoginComponent()
                           ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                           : nullptr)
        pCtrl->SetHistoryDeviceInfo(pLogin->OwnDeviceInfo());
    // The detail window plays an alarm's records and live video through these.
    auto* pVideo = new QPopupVideoComponents(pCtrl);
    auto* pRecords = new QPopupPlaybackComponents(pCtrl);
    auto* pOwn = pApp->LoginComponent() ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                                        : nullptr;
    // The chain runs left to right and stops at the first failure: the page receives the stream,
    // render and playback addresses after both Start calls have succeeded, and pOwn is known to be
    // non-null before its device information is read. Whichever step fails, the same message is
    // logged and the page lives on without a playing detail window.
    if (!pOwn || !pVideo->Start(pApp->Entity()) || !pRecords->Start(pApp->Entity()) || !pApp->Components() ||
        pCtrl->SetDetailComponents(&pVideo->m_stream, &pVideo->m_render, pOwn->OwnDeviceInfo(),
                                   &pRecords->m_playback, pApp->Components()->Talk(),
                                   pApp->Components()->RecordAccess(), pApp->Components()->Ptz(),
                                   MakeSnapPic(pApp, pVideo, pCtrl->Detail()), &pRecords->m_query,
                                   pApp->Components()->OprLog()) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm centre: the detail window cannot play");
    // Its live page records into the operator's record folder and talks through the SDK.
    pCtrl->Detail()->SetRecordPath(pApp->SettingsCache().strRecordPath);
    pCtrl->Detail()->SetTalkEntity(pApp->Entity());
    pCtrl->SetDetailIvsDraw(pApp->Components()->IvsDraw());
    // The history tree may fail on its own: the page is still returned, with its linked videos
    // routed.
    if (pCtrl->InitHistory(pApp->Entity(), pApp->Components()->TreeWorker()) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "alarm centre: the history's channel tree cannot load");
    RouteLinkVideo(pApp, pCtrl);
    return pCtrl;
}

QWidget* CreateAlarmLinkModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Components() || !pApp->Components()->AlarmAnalyse()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm linkage: no alarm analysis component");
        return nullptr;
    }
    auto* pCtrl = new QAlarmLinkCtrl(pParent);
    // As in the alarm centre, a non-zero Init ends the creation here, though this path writes no
    // log line of its own.
    if (pCtrl->Init(pApp->Components()->AlarmAnalyse()) != 0) {
        delete pCtrl;
        return nullptr;
    }
    auto* pLogin = pApp->LoginComponent()
                       ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                       : nullptr;
    auto* pVideo = new QPopupVideoComponents(pCtrl);
    // Without a login object neither Start nor SetVideoComponents is called; the setters below run
    // in either case.
    if (!pLogin || !pVideo->Start(pApp->Entity()) ||
        pCtrl->SetVideoComponents(&pVideo->m_stream, &pVideo->m_render, pLogin->OwnDeviceInfo(),
                                  pApp->Components()->OprLog()) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "alarm linkage: linked videos cannot play in the window; its links still open the live view");
    // Its outputs are switched through the platform; presets through the PTZ component.
    pCtrl->SetPlatform(pApp->Entity(), pApp->Components()->Ptz());
    // The operator talks to a linked cell's device.
    pCtrl->SetTalkComponent(pApp->Components()->Talk(), pApp->Entity());
    pCtrl->SetIvsDrawComponent(pApp->Components()->IvsDraw());
    RouteLinkVideo(pApp, pCtrl);
    // Its linked videos are shared through the shell's one sharing service.
    QObject::connect(pCtrl, &QAlarmLinkCtrl::sgnAlarmSendChannelID, QLiveViewModule::SharingService(pApp),
                     &QAlarmSendCtrl::OnOpenUserNotifyDlg);
    return pCtrl;
}

void RegisterAlarmModules()
{
    QModuleCreators& creators = QModuleCreators::Instance();
    // The key is the class name with its namespace, and the creator must keep the signature of
    // application and parent that both functions share.
    creators.Register(QStringLiteral("GXM::QAlarmManageCtrl"), &CreateAlarmManageModule);
    creators.Register(QStringLiteral("GXM::QAlarmLinkCtrl"), &CreateAlarmLinkModule);
}

}  // namespace GXM

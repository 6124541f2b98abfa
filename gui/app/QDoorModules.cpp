/*
 * Builds the door page for the shell. It takes the device information from the log-in, starts the
 * door, video and playback components under the page, and hands them to Init together with the
 * components the shell shares. Video or playback that fails to start is logged and passed on as
 * null, while a failed Init removes the page. RegisterDoorModules only enters the creator function
 * in QModuleCreators; no page is built at that point.
 */
#include "gui/app/QDoorModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QDoorComponentHolder.h"
#include "gui/app/QEmapModules.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QLinkVideoTools.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupPlaybackComponents.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/modules/door/QDoorAlarmInfoWnd.h"
#include "gui/modules/door/QDoorCtrl.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateDoorModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    // A log-in component of another type casts to null. pInfo is then null too, and the check
    // below logs it and returns before any widget exists.
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    QKVAClientAppComponents* pShared = pApp->Components();
    if (!pInfo || !pShared) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "doors: no device information or components");
        return nullptr;
    }
    auto* pPage = new QDoorCtrl(pParent);
    pPage->setGeometry(0, 0, 1024, 768);
    pPage->hide();
    // Made with the page as parent, like the video and playback components below, because the page
    // keeps working with pointers into them.
    auto* pDoor = new QDoorComponentHolder(pPage);
    FModuleComponent* pDoorComponent = pDoor->Start(pApp->Entity(), pInfo);
    auto* pVideo = new QPopupVideoComponents(pPage);
    const bool bVideo = pVideo->Start(pApp->Entity());
    if (!bVideo)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "doors: linked videos cannot play");
    // The alarm detail window plays an alarm's records and live video through these.
    auto* pRecords = new QPopupPlaybackComponents(pPage);
    const bool bRecords = pRecords->Start(pApp->Entity());
    if (!bVideo || !bRecords)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "doors: the alarm detail window cannot play");
    // The snapshot service goes with the detail window, before the video components.
    QSnapPic* pSnap = MakeSnapPic(pApp, pVideo, pPage->AlarmWnd()->DetailWnd());
    // With bVideo false and bRecords true, stream and render go in as null while playback and
    // query are set. Any result but 0 counts as failure.
    if (pPage->Init(pInfo, pApp->Entity(), pShared->AlarmAnalyse(), pDoorComponent,
                    bVideo ? &pVideo->m_stream : nullptr, bVideo ? &pVideo->m_render : nullptr,
                    bRecords ? &pRecords->m_playback : nullptr, pShared->Ptz(), pShared->RecordAccess(),
                    pApp->LoginComponent()->Component(), nullptr, pShared->Talk(), pShared->IvsDraw(),
                    EmapPageOf(pApp), pSnap, bRecords ? &pRecords->m_query : nullptr, pShared->OprLog(),
                    pShared->TreeWorker(), 1) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "doors: the page did not start (device information, SDK or alarm analysis missing)");
        delete pPage;
        return nullptr;
    }
    // The page's notices go to the program's one notice window.
    pPage->SetNotifyDlg(pApp->PageServices().EnsureNoticeWindow());
    // The detail window's live page records into the operator's record folder and talks through the SDK.
    pPage->AlarmWnd()->DetailWnd()->SetRecordPath(pApp->SettingsCache().strRecordPath);
    pPage->AlarmWnd()->DetailWnd()->SetTalkEntity(pApp->Entity());
    EquipLinkVideo(pApp, pVideo, pPage->LinkVideoWnd());
    return pPage;
}

// The key is the string the Door tile carries as its module class in QHomeTileRow, which asks the
// creators for it before enabling the tile.
void RegisterDoorModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QDoorCtrl"), &CreateDoorModule);
}

}  // namespace GXM

#include "gui/app/QAlarmHostModules.h"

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
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/alarmhost/QAlarmInfoWnd.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateAlarmHostModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    QKVAClientAppComponents* pShared = pApp->Components();
    auto* pPage = new QAlarmHostCtrl(pParent);
    auto* pDoor = new QDoorComponentHolder(pPage);
    auto* pVideo = new QPopupVideoComponents(pPage);
    if (!pVideo->Start(pApp->Entity()))
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm hosts: linked videos cannot play");
    auto* pRecords = new QPopupPlaybackComponents(pPage);
    if (!pRecords->Start(pApp->Entity()))
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm hosts: the alarm detail window cannot play");
    // One snapshot service for the linked videos and the alarm detail window; it goes with the
    // linked-video window, before the render it takes its pictures from.
    QSnapPic* pSnap = MakeSnapPic(pApp, pVideo, pPage->LinkVideoWnd());
    const int nInit =
        pPage->Init(pInfo, pApp->Entity(), pShared ? pShared->AlarmAnalyse() : nullptr,
                    pDoor->Start(pApp->Entity(), pInfo), pVideo->m_bStreaming ? &pVideo->m_stream : nullptr,
                    pVideo->m_bStreaming ? &pVideo->m_render : nullptr, &pRecords->m_playback,
                    pShared ? pShared->Ptz() : nullptr, pShared ? pShared->RecordAccess() : nullptr,
                    pApp->LoginComponent()->Component(), nullptr, pShared ? pShared->Talk() : nullptr,
                    pShared ? pShared->IvsDraw() : nullptr, EmapPageOf(pApp), pSnap, &pRecords->m_query,
                    pShared ? pShared->OprLog() : nullptr, pShared ? pShared->TreeWorker() : nullptr);
    // A page that did not start is kept: it shows nothing and hears nothing.
    if (nInit != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "alarm hosts: no device information, alarm analysis or map page; the page stays empty");
    // The page's notices go to the program's one notice window.
    pPage->SetNotifyDlg(pApp->PageServices().EnsureNoticeWindow());
    // The linked videos' PTZ button, and where the detail window's live page records and talks.
    const QSettingsCache& settings = pApp->SettingsCache();
    pPage->SetPtzBtnShow(settings.bPtzBtnShow || !settings.bSwept);
    pPage->SetRecordPath(settings.strRecordPath);
    pPage->AlarmWnd()->DetailWnd()->SetRecordPath(settings.strRecordPath);
    pPage->AlarmWnd()->DetailWnd()->SetTalkEntity(pApp->Entity());
    return pPage;
}

void RegisterAlarmHostModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QAlarmHostCtrl"), &CreateAlarmHostModule);
}

}  // namespace GXM

#include "gui/app/QDoorModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QDoorComponentHolder.h"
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
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateDoorModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "doors: no device information");
        return nullptr;
    }
    auto* pPage = new QDoorCtrl(pParent);
    auto* pDoor = new QDoorComponentHolder(pPage);
    if (pPage->Init(pInfo, pApp->Entity(), pDoor->Start(pApp->Entity(), pInfo)) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "doors: the page did not start");
        delete pPage;
        return nullptr;
    }
    if (!pApp->Components() || pPage->SetAlarmAnalyse(pApp->Components()->AlarmAnalyse()) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "doors: no alarm analysis, the alarm list stays empty");
    auto* pVideo = new QPopupVideoComponents(pPage);
    if (!pVideo->Start(pApp->Entity()) ||
        pPage->SetVideoComponents(&pVideo->m_stream, &pVideo->m_render) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "doors: linked videos cannot play");
    // The alarm detail window plays an alarm's records and live video through these.
    auto* pRecords = new QPopupPlaybackComponents(pPage);
    if (!pRecords->Start(pApp->Entity()) ||
        !pApp->Components() ||
        pPage->AlarmWnd()->DetailWnd()->Init(&pVideo->m_stream, &pVideo->m_render, pInfo, &pRecords->m_playback,
                                             pApp->Components()->Talk(), pApp->Components()->RecordAccess(),
                                             pApp->Components()->Ptz(),
                                             MakeSnapPic(pApp, pVideo, pPage->AlarmWnd()->DetailWnd()),
                                             &pRecords->m_query, pApp->Components()->OprLog()) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "doors: the alarm detail window cannot play");
    // Its live page records into the operator's record folder and talks through the SDK.
    pPage->AlarmWnd()->DetailWnd()->SetRecordPath(pApp->SettingsCache().strRecordPath);
    pPage->AlarmWnd()->DetailWnd()->SetTalkEntity(pApp->Entity());
    EquipLinkVideo(pApp, pVideo, pPage->LinkVideoWnd());
    return pPage;
}

void RegisterDoorModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QDoorCtrl"), &CreateDoorModule);
}

}  // namespace GXM

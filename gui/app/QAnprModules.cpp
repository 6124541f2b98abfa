#include "gui/app/QAnprModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateAnprMonitorModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "anpr: no device information");
        return nullptr;
    }
    auto* pPage = new QANPRMonitorCtrl(pParent);
    if (pPage->Init(pApp->Entity(), pInfo) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "anpr: the page did not start");
        delete pPage;
        return nullptr;
    }
    // The site's bays open straight into the free windows.
    pPage->LoadBays(true);
    return pPage;
}

QWidget* CreateAnprPopup(QKVAClientApp* pApp, QAnprPopups::Kind kind, const QString& strChannelId,
                         const QPoint& pos, QWidget* pParent)
{
    // The entrance view is not built yet: its channels get the small monitor too.
    Q_UNUSED(kind);
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo)
        return nullptr;
    auto* pPopup = new QMiniAnprMonitorWnd(pParent, pos);
    if (pPopup->InitModule(pApp->Entity(), pInfo) != 0) {
        delete pPopup;
        return nullptr;
    }
    pPopup->OpenMonitor(strChannelId);
    return pPopup;
}

void InstallAnprPopups(QKVAClientApp* pApp)
{
    pApp->AnprPopups().SetFactory(
        [pApp](QAnprPopups::Kind kind, const QString& strChannelId, const QPoint& pos, QWidget* pParent) {
            return CreateAnprPopup(pApp, kind, strChannelId, pos, pParent);
        });
}

void RegisterAnprModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QANPRMonitorCtrl"), &CreateAnprMonitorModule);
}

}  // namespace GXM

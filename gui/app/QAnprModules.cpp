#include "gui/app/QAnprModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/modules/anpr/QANPRForEntrance.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const int kEntranceDeviceType = 508;
}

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
    if (pPage->Init(pApp->Entity(), pInfo, nullptr,
                    pApp->Components() ? pApp->Components()->TreeWorker() : nullptr) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "anpr: the page did not start");
        delete pPage;
        return nullptr;
    }
    pPage->SetPicAccess(pApp->Components() ? pApp->Components()->PicAccess() : nullptr);
    pPage->SetPicturePath(pApp->SettingsCache().strPicturePath);
    // Bays are shared through the shell's sharing service, and bays shared with us open here.
    QAlarmSendCtrl* pShare = QLiveViewModule::SharingService(pApp);
    QObject::connect(pPage, &QANPRMonitorCtrl::sgnOpenANPRUserNotifyDlg, pShare,
                     &QAlarmSendCtrl::OnOpenANPRUserNotifyDlg, Qt::QueuedConnection);
    QObject::connect(pShare, &QAlarmSendCtrl::sngOpenANPRPicVideo, pPage,
                     &QANPRMonitorCtrl::OnOpenOpenAnprMonitor);
    // Once they are open the page comes to the front.
    QObject::connect(pPage, &QANPRMonitorCtrl::sgnANPRSwitchShowCtrl, pApp, &QKVAClientApp::OnSwitchShowCtrl);
    // The site's bays open straight into the free windows.
    pPage->OpenTreeBays();
    return pPage;
}

QWidget* CreateAnprPopup(QKVAClientApp* pApp, QAnprPopups::Kind kind, const QString& strChannelId,
                         const QPoint& pos, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo)
        return nullptr;
    if (kind == QAnprPopups::KindEntrance) {
        auto* pView = new QANPRForEntrance(pParent, pos.x(), pos.y());
        pView->Init(nullptr, pApp->Entity(), pInfo);
        pView->SetBayChannel(strChannelId.toUtf8().constData());
        return pView;
    }
    auto* pPopup = new QMiniAnprMonitorWnd(pParent, pos);
    if (pPopup->InitModule(pApp->Entity(), pInfo,
                           pApp->Components() ? pApp->Components()->TreeWorker() : nullptr) != 0) {
        delete pPopup;
        return nullptr;
    }
    pPopup->Monitor()->SetPicAccess(pApp->Components() ? pApp->Components()->PicAccess() : nullptr);
    if (!pApp->SettingsCache().strPicturePath.isEmpty())
        pPopup->SetPicturePath(pApp->SettingsCache().strPicturePath);
    QAlarmSendCtrl* pShare = QLiveViewModule::SharingService(pApp);
    QObject::connect(pPopup, &QMiniAnprMonitorWnd::sgnSendANPRUserNotify, pShare,
                     &QAlarmSendCtrl::OnOpenANPRUserNotifyDlg, Qt::QueuedConnection);
    pPopup->OpenMonitor(strChannelId);
    return pPopup;
}

void InstallAnprPopups(QKVAClientApp* pApp)
{
    // Channels of entrance and exit devices get the entrance view.
    pApp->AnprPopups().SetEntranceTest([pApp](const QString& strChannelId) {
        auto* pLogin = pApp->LoginComponent()
                           ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                           : nullptr;
        IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
        std::string strDevice;
        DeviceInfo device;
        return pInfo && pInfo->GetDevIdByChnlId(strChannelId.toStdString(), strDevice) == 0 &&
               pInfo->GetDeviceInfo(strDevice.c_str(), device) == 0 &&
               device.m_nDevType == kEntranceDeviceType;
    });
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

/*
 * Builds the shell's playback and record pages and registers a creator for each under a class
 * name. A creator makes the page, hands it components borrowed from the shell, and returns it, or
 * deletes it and returns null when its start fails. The components serve several pages, and
 * nothing here frees them. The tag, lock and query pages differ only in type and share one
 * template. Local playback alone can be made without a log-in component and an SDK entity.
 */
#include "gui/app/QPlaybackModules.h"

#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"
#include "gui/modules/playback/QRecordQueryPage.h"
#include "gui/modules/playback/QRecordTagCtrl.h"
#include "gui/modules/playback/QReocrdLockCtrl.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateTimePlayBackModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent() || !pApp->Components())
        return nullptr;
    // The cast gives null for a log-in component of another class as well as for none, and pInfo
    // and pTree then stay null and end the call below.
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    auto* pTree = pLogin ? dynamic_cast<CTreeDataManager*>(pLogin->OwnTreeData()) : nullptr;
    QKVAClientAppComponents* pShared = pApp->Components();
    if (!pInfo || !pTree) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "playback: no device information or channel tree");
        return nullptr;
    }
    // The channel list is built from the organisation the log-in loaded.
    if (RWSdk::IRWSDKGeneral* pGeneral = pApp->General())
        pTree->SetGroupParser(pGeneral->GetGroupParser());
    auto* pPage = new QTimePlayBackCtrl(pParent);
    if (pPage->InitComponents(pApp->Entity(), pShared->Playback(), pShared->Render(), pShared->Query(),
                              pShared->TreeWorker(), pShared->Download(), pInfo, pShared->IvsDraw(), pLogin,
                              pShared->PicAccess(), pShared->RecordAccess(), pShared->DownUploadPic(),
                              pShared->OprLog(), pShared->Snapshot(), pShared->TVMatrixTask()) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "playback: a component of the shell is missing");
        // The caller gets only null and could not free the page itself.
        delete pPage;
        return nullptr;
    }
    // Snapshots as in the live view: the capture dialog unless silent, listed in the local resources.
    const QSettingsCache& settings = pApp->SettingsCache();
    // The operator and settings are read once, here; nothing in this function passes a later
    // change on to an open page.
    pPage->Snapshot()->SetOperator(pApp->LoginComponent()->Info().strUser);
    pPage->SetSilentCapture(settings.bSnapSilence);
    pPage->SetPictureFormat(settings.nPictureFormat);
    pPage->SetContinuousCount(settings.nSnapSpanMs, settings.nSnapCount);
    // An empty path is not passed on, so the page keeps whatever path it started with.
    if (!settings.strPicturePath.isEmpty())
        pPage->SetPicturePath(settings.strPicturePath);
    if (!settings.strRecordPath.isEmpty())
        pPage->SetRecordPath(settings.strRecordPath);
    // Queued, so the slot runs from the event loop of the receiver's thread and the emitting page
    // does not wait for it.
    QObject::connect(pPage, &QTimePlayBackCtrl::sgnOpenUserNotifyDlg, QLiveViewModule::SharingService(pApp),
                     &QAlarmSendCtrl::OnOpenUserNotifyDlg, Qt::QueuedConnection);
    return pPage;
}

QWidget* CreateLocalPlayBackModule(QKVAClientApp* pApp, QWidget* pParent)
{
    // A missing application or component set only skips SetComponents; Init then decides whether
    // the page can run.
    auto* pPage = new QLocalPlayBackCtrl(pParent);
    // The files play through the shell's render component and its rules' drawer.
    if (pApp && pApp->Components())
        pPage->SetComponents(pApp->Components()->Render(), pApp->Components()->IvsDraw());
    if (pPage->Init() != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "local playback: the page did not start");
        delete pPage;
        return nullptr;
    }
    return pPage;
}

// The record tag, lock and query pages: each borrows the shell's components,
// the log-in's device information and user, and the one tree worker.
template <class Page>
QWidget* CreateRecordMarkPage(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent() || !pApp->Components())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    // Unlike in CreateTimePlayBackModule, a null here does not end the call: it goes on to
    // InitComponents, whose result alone decides.
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    QKVAClientAppComponents* pShared = pApp->Components();
    // Page must offer a constructor taking the parent and an InitComponents that accepts these
    // arguments in this order, or the template does not compile.
    auto* pPage = new Page(pParent);
    if (pPage->InitComponents(pApp->Entity(), pInfo, pShared->Query(), pShared->OprLog(), pShared->Playback(),
                              pLogin, pShared->Render(), pShared->Snapshot(), pShared->TreeWorker()) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "record marks: a component of the shell is missing");
        delete pPage;
        return nullptr;
    }
    return pPage;
}

QWidget* CreateRecordTagModule(QKVAClientApp* pApp, QWidget* pParent)
{
    return CreateRecordMarkPage<QRecordTagCtrl>(pApp, pParent);
}

QWidget* CreateRecordLockModule(QKVAClientApp* pApp, QWidget* pParent)
{
    return CreateRecordMarkPage<QReocrdLockCtrl>(pApp, pParent);
}

QWidget* CreateRecordQueryModule(QKVAClientApp* pApp, QWidget* pParent)
{
    return CreateRecordMarkPage<QRecordQueryPage>(pApp, pParent);
}

// Has to run before these pages are first asked for, as QModuleCreators::Create returns null for
// an unregistered name. Running it again merely replaces the entries.
void RegisterPlaybackModules()
{
    QModuleCreators& creators = QModuleCreators::Instance();
    creators.Register(QStringLiteral("GXM::QTimePlayBackCtrl"), &CreateTimePlayBackModule);
    creators.Register(QStringLiteral("GXM::QLocalPlayBackCtrl"), &CreateLocalPlayBackModule);
    creators.Register(QStringLiteral("GXM::QRecordTagCtrl"), &CreateRecordTagModule);
    creators.Register(QStringLiteral("GXM::QReocrdLockCtrl"), &CreateRecordLockModule);
    // The key need not be the C++ class: GXM::QQueryRecordCtrl, module number 3, makes a
    // QRecordQueryPage. Names are matched exactly, so this text must agree with the one in the
    // module table.
    creators.Register(QStringLiteral("GXM::QQueryRecordCtrl"), &CreateRecordQueryModule);
}

}  // namespace GXM

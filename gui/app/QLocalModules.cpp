#include "gui/app/QLocalModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/media/CDBHandler.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QSecretStore.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/modules/localconfig/QLocalConfigCtrl.h"
#include "gui/modules/localres/QLocalResMgrCtrl.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QPointer>

namespace GXM {

namespace {
const char kLocalConfigModule[] = "GXM::QLocalConfigCtrl";
const char kLocalPlayback[] = "GXM::QLocalPlayBackCtrl";

// The local-file playback page as a window of its own, one for all recordings.
QPointer<QWidget> s_pPlayer;

void PlayRecording(QKVAClientApp* pApp, QWidget* pOwner, const QString& strPath, IDBHandler* pDB)
{
    if (!s_pPlayer) {
        s_pPlayer = QModuleCreators::Instance().Create(QString::fromLatin1(kLocalPlayback), pApp, pOwner);
        if (!s_pPlayer) {
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "local resources: no local-file playback page");
            return;
        }
        s_pPlayer->setWindowFlags(Qt::Window);
        s_pPlayer->resize(1024, 700);
        // A window of its own: the skin's background under its texts, over the middle of the program.
        QPalette palette = s_pPlayer->palette();
        palette.setColor(QPalette::Window, QSkinPalette::Color(QSkinPalette::Window));
        palette.setColor(QPalette::WindowText, QSkinPalette::Color(QSkinPalette::Text));
        s_pPlayer->setPalette(palette);
        s_pPlayer->setAutoFillBackground(true);
        if (pOwner != nullptr)
            s_pPlayer->move(pOwner->window()->frameGeometry().center() - s_pPlayer->rect().center());
    }
    s_pPlayer->show();
    s_pPlayer->raise();
    if (auto* pPage = dynamic_cast<QLocalPlayBackCtrl*>(s_pPlayer.data()))
        pPage->PlayRecordFile(strPath, pDB);
}
}  // namespace

QWidget* CreateLocalConfigModule(QKVAClientApp*, QWidget* pParent)
{
    // The FTP password of the settings is kept in the desktop's secret service, as the log-in's are.
    CConfigParser::SetSecretStore(
        {&QSecretStore::IsAvailable, &QSecretStore::Store, &QSecretStore::Lookup, &QSecretStore::Remove});
    return new QLocalConfigCtrl(pParent);
}

QWidget* CreateLocalResModule(QKVAClientApp* pApp, QWidget* pParent)
{
    auto* pConfig = pApp ? qobject_cast<QLocalConfigCtrl*>(pApp->Module(kLocalConfigModule)) : nullptr;
    const QString strPictures = pConfig ? pConfig->GetStrConfigInfo(28) : QAppPaths::PictureFolder();
    const QString strRecordings = pConfig ? pConfig->GetStrConfigInfo(35) : QAppPaths::RecordFolder();
    // The recorder's database is named after the server logged in to.
    const QString strServer =
        pApp && pApp->LoginComponent() ? pApp->LoginComponent()->Info().strServer : QString();
    auto* pPage = new QLocalResMgrCtrl(pParent);
    pPage->SetDefaultThumbPath(QAppPaths::ProgramFile(QStringLiteral("DefaultThumb/")));
    if (pPage->Init(strServer, strPictures, strRecordings) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "local resources: the database did not open");
    else if (QKVAClientAppComponents* pShared = pApp ? pApp->Components() : nullptr;
             !pShared || pPage->InitComponents(pApp->Entity(), pShared->PicAccess(), pShared->RecordAccess(),
                                               pShared->TreeWorker()) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "local resources: the query panel's tree cannot load");
    if (pConfig) {
        QObject::connect(pConfig, &QLocalConfigCtrl::sgnConfigChange, pPage, [pConfig, pPage](int nKey) {
            if (nKey == 28)
                pPage->SetPicturePath(pConfig->GetStrConfigInfo(28));
            else if (nKey == 35)
                pPage->SetRecordPath(pConfig->GetStrConfigInfo(35));
        });
    }
    QObject::connect(pPage, &QLocalResMgrCtrl::sgnOpenRecording, pPage,
                     [pApp, pPage](const QString& strPath) {
                         PlayRecording(pApp, pPage, strPath, pPage->Store().Database());
                     });
    // A recording about to be deleted stops playing first.
    QObject::connect(pPage, &QLocalResMgrCtrl::sgnDeleteRecordFile, pPage, [](QVector<QString>& paths) {
        if (auto* pPlayer = dynamic_cast<QLocalPlayBackCtrl*>(s_pPlayer.data()))
            for (const QString& strPath : qAsConst(paths))
                pPlayer->OnRecordFileDeleted(strPath);
    });
    return pPage;
}

void RegisterLocalModules()
{
    QModuleCreators& creators = QModuleCreators::Instance();
    creators.Register(QString::fromLatin1(kLocalConfigModule), &CreateLocalConfigModule);
    creators.Register(QStringLiteral("GXM::QLocalResMgrCtrl"), &CreateLocalResModule);
}

}  // namespace GXM

/*
 * Makes the e-map page as a shell module and manages the media components it plays through. Create
 * starts render, stream and playback in that order, passes the shared components to the page, and
 * starts the page last; the three flags record which parts came up. The destructor reads the same
 * flags to undo just those parts, after the page is gone. Other modules reach the page through
 * EmapPageOf.
 */
#include "gui/app/QEmapModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QAnprPopups.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QGuiApplication>
#include <QScreen>

namespace GXM {

// The page exists from here on but has no components yet; Create supplies them, which is why the
// constructor is private.
QEmapModule::QEmapModule(QWidget* pParent) : QPageModule(pParent)
{
    setObjectName(QStringLiteral("EmapModule"));
    m_pPage = new QEmapCtrl(this);
    SetPage(m_pPage, m_pPage);
}

QWidget* QEmapModule::Create(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent() || !pApp->Components())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo || !pApp->Components()->AlarmAnalyse()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "e-map: no device information or alarm analysis");
        return nullptr;
    }
    auto* pModule = new QEmapModule(pParent);
    pModule->m_bRendering = pModule->m_render.Init();
    // The stream is tried only once the renderer is up, so m_bStreaming being true implies
    // m_bRendering.
    pModule->m_bStreaming = pModule->m_bRendering && pModule->m_stream.Init(pApp->Entity()) == 0;
    QEmapCtrl* pPage = pModule->m_pPage;
    // The token word is shared with the e-map server; the default is the platform's.
    QIniSettings ini(QAppPaths::SettingsFile());
    pPage->SetRealmWord(ini.ReadString("Emap", "RealmWord", "map").toStdString());
    pPage->SetPtzComponent(pApp->Components()->Ptz());
    // The live popups' bar talks and records through the shell's shared components.
    pPage->SetTalkComponent(pApp->Components()->Talk());
    pPage->SetRecordAccessComponent(pApp->Components()->RecordAccess());
    pPage->SetIvsDrawComponent(pApp->Components()->IvsDraw());
    pPage->SetRecordPath(pApp->SettingsCache().strRecordPath);
    pPage->SetOprLogComponent(pApp->Components()->OprLog());
    // Playback is optional: when Init fails the page gets no playback component and still starts.
    // A missing stream, by contrast, stops the whole module below.
    pModule->m_bPlayback = pModule->m_playback.Init(pApp->Entity(), nullptr, 0) == 0;
    if (pModule->m_bPlayback)
        pPage->SetPlaybackComponent(&pModule->m_playback);
    // The page's licence-plate pictures open the application's ANPR popups.
    QObject::connect(pPage, QOverload<void*, int>::of(&QEmapCtrl::SgnOpenPicture), pPage,
                     [pApp, pPage](void* pItems, int nCount) {
                         // The signal carries an untyped pointer, read here as an array of nCount
                         // EMapOpenVideo entries, so the emitter must send that type. The entries
                         // are copied into records first. A null pointer ends the loop at once and
                         // leaves the list empty.
                         std::vector<QAnprPopups::PictureRecord> records;
                         const auto* pItem = static_cast<const EMapOpenVideo*>(pItems);
                         for (int i = 0; pItem && i < nCount; ++i)
                             records.push_back({pItem[i].strChannelId.toStdString(), pItem[i].nWindowId,
                                                pItem[i].nScreenX, pItem[i].nScreenY});
                         const QScreen* pScreen = QGuiApplication::primaryScreen();
                         pApp->AnprPopups().OnOpenAnprMonitor(
                             records.data(), int(records.size()), pPage,
                             pScreen ? pScreen->availableGeometry() : QRect(0, 0, 1280, 720));
                     });
    QObject::connect(pPage, &QEmapCtrl::SgnCloseAllPicture, pPage, [pApp] { pApp->AnprPopups().CloseAll(); });
    if (!pModule->m_bStreaming ||
        pPage->InitComponents(pApp->Entity(), pLogin, pInfo, &pModule->m_stream, &pModule->m_render,
                              pApp->Components()->AlarmAnalyse()) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "e-map: the page did not start");
        // Deleting the module runs its destructor, which takes down whatever did start, so a
        // partial start needs no clean-up of its own here.
        delete pModule;
        return nullptr;
    }
    pPage->SetPicturePath(pApp->SettingsCache().strPicturePath);
    pPage->SetTVWallComponents(pApp->Components()->TVMatrixTask(), pApp->Components()->TreeWorker());
    return pModule;
}

QEmapModule::~QEmapModule()
{
    // The page goes before the components it plays through.
    DeletePage();
    // DeletePage has freed the object, so the pointer must not be kept. The renderer is shut down
    // last because the stream was started on top of it.
    m_pPage = nullptr;
    if (m_bStreaming)
        m_stream.DetachComponent();
    if (m_bPlayback)
        m_playback.DetachComponent();
    if (m_bRendering)
        m_render.UnInit();
}

void QEmapModule::SetRecordPath(const QString& strFolder)
{
    if (m_pPage)
        m_pPage->SetRecordPath(strFolder);
}

// The popups are closed while the page still exists; the base class then does the general release,
// and its result is returned.
int QEmapModule::Release()
{
    if (m_pPage)
        m_pPage->CloseAll();
    return QPageModule::Release();
}

void RegisterEmapModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QEmapCtrl"), &QEmapModule::Create);
}

// Looks first for the page itself and then for a page inside the module widget, which is how
// QEmapModule holds it. CreateDoorModule passes the result on, null included.
QEmapCtrl* EmapPageOf(QKVAClientApp* pApp)
{
    QWidget* pModule = pApp ? pApp->Module(QStringLiteral("GXM::QEmapCtrl")) : nullptr;
    if (auto* pMap = qobject_cast<QEmapCtrl*>(pModule))
        return pMap;
    return pModule ? pModule->findChild<QEmapCtrl*>() : nullptr;
}

}  // namespace GXM

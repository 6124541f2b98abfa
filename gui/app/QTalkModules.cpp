/*
 * Wraps the talk page in a module that owns the render and stream parts the page plays through.
 * Create() checks what the shell provides, starts render, stream and page in that order, and then
 * applies the cached settings. The setters pass later changes on to the page, and the destructor
 * takes everything down in reverse.
 */
#include "gui/app/QTalkModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QTalkModule::QTalkModule(QWidget* pParent) : QPageModule(pParent)
{
    setObjectName(QStringLiteral("TalkModule"));
    m_pPage = new QTalkMonitorCtrl(this);
    SetPage(m_pPage, m_pPage);
}

QWidget* QTalkModule::Create(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent() || !pApp->Components() ||
        !pApp->Components()->Talk())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "talk: no device information");
        return nullptr;
    }
    auto* pModule = new QTalkModule(pParent);
    // The stream is tried only once the render is up. The two flags record what has started, and
    // the destructor undoes exactly that.
    pModule->m_bRendering = pModule->m_render.Init();
    pModule->m_bStreaming = pModule->m_bRendering && pModule->m_stream.Init(pApp->Entity()) == 0;
    pModule->m_pPage->SetTreeMsgTransfer(pApp->Components()->TreeWorker());
    // A failed stream skips the page's Init(), so the page is never given parts that did not
    // start.
    if (!pModule->m_bStreaming || pModule->m_pPage->Init(pApp->Entity(), pInfo, pApp->Components()->Talk(),
                                                         &pModule->m_render, &pModule->m_stream) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "talk: the page did not start");
        // The destructor copes with a half-started module: with a failed render, for example, both
        // flags are false and only the page is deleted.
        delete pModule;
        return nullptr;
    }
    pModule->m_pPage->SetWndFlag(pApp->SettingsCache().bMultiCast);
    pModule->m_pPage->SetAutoAdjust(pApp->SettingsCache().bAutoAdjustTalk);
    return pModule;
}

void QTalkModule::SetAutoAdapt(bool bOn)
{
    if (m_pPage)
        m_pPage->SetAutoAdapt(bOn);
}

void QTalkModule::SetStreamType(int nType)
{
    if (m_pPage)
        m_pPage->SetStreamType(nType);
}

void QTalkModule::SetAutoAdjust(bool bOn)
{
    if (m_pPage)
        m_pPage->SetAutoAdjust(bOn);
}

int QTalkModule::StopTalkOnExit()
{
    // Without a page the answer is -1, while the setters above silently do nothing.
    return m_pPage ? m_pPage->StopTalkOnExit() : -1;
}

int QTalkModule::SetWndFlag(bool bMultiCast)
{
    return m_pPage ? m_pPage->SetWndFlag(bMultiCast) : -1;
}

QTalkModule::~QTalkModule()
{
    // The page goes before the render it plays through.
    DeletePage();
    // Cleared so that the null checks in the methods above hold from here on.
    m_pPage = nullptr;
    if (m_bStreaming)
        m_stream.DetachComponent();
    if (m_bRendering)
        m_render.UnInit();
}

void RegisterTalkModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QTalkMonitorCtrl"), &QTalkModule::Create);
}

}  // namespace GXM

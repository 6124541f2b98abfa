#include "gui/app/QTalkModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QVBoxLayout>

namespace GXM {

QTalkModule::QTalkModule(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("TalkModule"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pPage = new QTalkMonitorCtrl(this);
    pLayout->addWidget(m_pPage);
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
    pModule->m_bRendering = pModule->m_render.Init();
    if (!pModule->m_bRendering ||
        pModule->m_pPage->Init(pApp->Entity(), pInfo, pApp->Components()->Talk(), &pModule->m_render) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "talk: the page did not start");
        delete pModule;
        return nullptr;
    }
    return pModule;
}

QTalkModule::~QTalkModule()
{
    // The page goes before the render it plays through.
    if (m_pPage) {
        m_pPage->Release();
        delete m_pPage;
        m_pPage = nullptr;
    }
    if (m_bRendering)
        m_render.UnInit();
}

int QTalkModule::Release()
{
    return m_pPage ? m_pPage->Release() : 0;
}

int QTalkModule::Disable()
{
    return m_pPage ? m_pPage->Disable() : 0;
}

int QTalkModule::Enable()
{
    return m_pPage ? m_pPage->Enable() : 0;
}

int QTalkModule::OnGrantChange()
{
    return m_pPage ? m_pPage->OnGrantChange() : 0;
}

int QTalkModule::OnDeviceChange(const char* pszId, int nValue)
{
    return m_pPage ? m_pPage->OnDeviceChange(pszId, nValue) : 0;
}

int QTalkModule::OnStatusChange(const char* pszId, int nValue1, int nValue2)
{
    return m_pPage ? m_pPage->OnStatusChange(pszId, nValue1, nValue2) : 0;
}

int QTalkModule::HandleText(const QString& strText)
{
    return m_pPage ? m_pPage->HandleText(strText) : 0;
}

void RegisterTalkModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QTalkMonitorCtrl"), &QTalkModule::Create);
}

}  // namespace GXM

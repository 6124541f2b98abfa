#include "gui/app/QEmapModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QVBoxLayout>

namespace GXM {

QEmapModule::QEmapModule(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("EmapModule"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pPage = new QEmapCtrl(this);
    pLayout->addWidget(m_pPage);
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
    pModule->m_bStreaming = pModule->m_bRendering && pModule->m_stream.Init(pApp->Entity()) == 0;
    QEmapCtrl* pPage = pModule->m_pPage;
    // The token word is shared with the e-map server; the default is the platform's.
    QIniSettings ini(QAppPaths::SettingsFile());
    pPage->SetRealmWord(ini.ReadString("Emap", "RealmWord", "map").toStdString());
    if (!pModule->m_bStreaming ||
        pPage->InitComponents(pApp->Entity(), pLogin, pInfo, &pModule->m_stream, &pModule->m_render,
                              pApp->Components()->AlarmAnalyse()) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "e-map: the page did not start");
        delete pModule;
        return nullptr;
    }
    return pModule;
}

QEmapModule::~QEmapModule()
{
    // The page goes before the components it plays through.
    if (m_pPage) {
        m_pPage->Release();
        delete m_pPage;
        m_pPage = nullptr;
    }
    if (m_bStreaming)
        m_stream.DetachComponent();
    if (m_bRendering)
        m_render.UnInit();
}

int QEmapModule::Release()
{
    if (m_pPage)
        m_pPage->CloseAll();
    return m_pPage ? m_pPage->Release() : 0;
}

int QEmapModule::Disable()
{
    return m_pPage ? m_pPage->Disable() : 0;
}

int QEmapModule::Enable()
{
    return m_pPage ? m_pPage->Enable() : 0;
}

int QEmapModule::OnGrantChange()
{
    return m_pPage ? m_pPage->OnGrantChange() : 0;
}

int QEmapModule::OnDeviceChange(const char* pszId, int nValue)
{
    return m_pPage ? m_pPage->OnDeviceChange(pszId, nValue) : 0;
}

int QEmapModule::OnStatusChange(const char* pszId, int nValue1, int nValue2)
{
    return m_pPage ? m_pPage->OnStatusChange(pszId, nValue1, nValue2) : 0;
}

int QEmapModule::HandleText(const QString& strText)
{
    return m_pPage ? m_pPage->HandleText(strText) : 0;
}

void RegisterEmapModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QEmapCtrl"), &QEmapModule::Create);
}

}  // namespace GXM

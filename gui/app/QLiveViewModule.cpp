#include "gui/app/QLiveViewModule.h"

#include <QVBoxLayout>

#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QLiveViewModule::QLiveViewModule(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pPage = new QRealMonitorCtrl(this);
    pLayout->addWidget(m_pPage);
}

QWidget* QLiveViewModule::Create(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    auto* pTree = pLogin ? dynamic_cast<CTreeDataManager*>(pLogin->OwnTreeData()) : nullptr;
    if (!pInfo || !pTree) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "live view: no device information or channel tree");
        return nullptr;
    }
    // The channel list is built from the organisation the log-in loaded.
    if (RWSdk::IRWSDKGeneral* pGeneral = pApp->General())
        pTree->SetGroupParser(pGeneral->GetGroupParser());
    auto* pModule = new QLiveViewModule(pParent);
    pModule->m_bRendering = pModule->m_render.Init();
    pModule->m_bStreaming = pModule->m_bRendering && pModule->m_stream.Init(pApp->Entity()) == 0;
    QRealMonitorCtrl* pPage = pModule->m_pPage;
    if (!pModule->m_bStreaming || pPage->Init() != 0 ||
        pPage->SetRealStreamComponent(&pModule->m_stream, &pModule->m_render) != 0 ||
        pPage->SetIDeviceInfoComponent(pInfo) != 0 || pPage->SetTreeDataManager(pTree) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "live view: the page did not start");
        delete pModule;
        return nullptr;
    }
    return pModule;
}

QLiveViewModule::~QLiveViewModule()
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

int QLiveViewModule::Release()
{
    return m_pPage ? m_pPage->Release() : 0;
}

int QLiveViewModule::Disable()
{
    return m_pPage ? m_pPage->Disable() : 0;
}

int QLiveViewModule::Enable()
{
    return m_pPage ? m_pPage->Enable() : 0;
}

int QLiveViewModule::OnGrantChange()
{
    return m_pPage ? m_pPage->OnGrantChange() : 0;
}

int QLiveViewModule::OnDeviceChange(const char* pszId, int nValue)
{
    return m_pPage ? m_pPage->OnDeviceChange(pszId, nValue) : 0;
}

int QLiveViewModule::OnStatusChange(const char* pszId, int nValue1, int nValue2)
{
    return m_pPage ? m_pPage->OnStatusChange(pszId, nValue1, nValue2) : 0;
}

int QLiveViewModule::HandleText(const QString& strText)
{
    return m_pPage ? m_pPage->HandleText(strText) : 0;
}

int QLiveViewModule::SetSplitNum(int nSplit)
{
    return m_pPage ? m_pPage->SetSplitNum(nSplit) : -1;
}

int QLiveViewModule::SetAutoAdapt(bool bAuto)
{
    return m_pPage ? m_pPage->SetAutoAdapt(bAuto) : -1;
}

int QLiveViewModule::SetStreamType(int nType)
{
    return m_pPage ? m_pPage->SetStreamType(nType) : -1;
}

int QLiveViewModule::SetPlayMode(int nMode)
{
    return m_pPage ? m_pPage->SetPlayMode(nMode) : -1;
}

int QLiveViewModule::SetConnectType(int nType)
{
    return m_pPage ? m_pPage->SetConnectType(nType) : -1;
}

int QLiveViewModule::SetDelayTime(int nDelay)
{
    return m_pPage ? m_pPage->SetDelayTime(nDelay) : -1;
}

int QLiveViewModule::SetPtzBtnShow(bool bShow)
{
    return m_pPage ? m_pPage->SetPtzBtnShow(bShow) : -1;
}

int QLiveViewModule::SetShowFPS(bool bShow)
{
    return m_pPage ? m_pPage->SetShowFPS(bShow) : -1;
}

int QLiveViewModule::SetShowErrorInfo(bool bShow)
{
    return m_pPage ? m_pPage->SetShowErrorInfo(bShow) : -1;
}

int QLiveViewModule::SetRecordMaxTime(int nSeconds)
{
    return m_pPage ? m_pPage->SetRecordMaxTime(nSeconds) : -1;
}

int QLiveViewModule::SetRecordPath(const QString& strFolder)
{
    return m_pPage ? m_pPage->SetRecordPath(strFolder) : -1;
}

int QLiveViewModule::SetMultiCast(bool bMultiCast)
{
    return m_pPage ? m_pPage->SetMultiCast(bMultiCast) : -1;
}

void RegisterBuiltInModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QRealMonitorCtrl"), &QLiveViewModule::Create);
}

}  // namespace GXM

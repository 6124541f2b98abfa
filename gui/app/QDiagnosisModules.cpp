#include "gui/app/QDiagnosisModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "client/media/Render.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPopupVideoComponents.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/diagnosis/QVideoDiagnoseCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// The playback, query and render components the history's playback window
// plays through; a child of the module, which lets the window go first.
class DiagnosisPlayback : public QObject {
public:
    explicit DiagnosisPlayback(QObject* pParent) : QObject(pParent) {}
    ~DiagnosisPlayback() override
    {
        if (m_bQuerying) {
            m_query.CanncelQueryRequest();
            m_query.DetachComponent();
        }
        if (m_bPlayback)
            m_playback.DetachComponent();
        if (m_bRendering)
            m_render.UnInit();
    }
    bool Start(RWSdk::IRWSDKEntity* pEntity)
    {
        m_bRendering = m_render.Init();
        m_bPlayback = m_playback.Init(pEntity, nullptr, 0) == 0;
        m_bQuerying = m_query.SetWSdkPlayBack(pEntity) == 0;
        return m_bRendering && m_bPlayback && m_bQuerying;
    }

    Render m_render;
    CPlayback m_playback;
    CQueryImp m_query;
    bool m_bRendering = false;
    bool m_bPlayback = false;
    bool m_bQuerying = false;
};

}  // namespace

QWidget* CreateDiagnosisModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    auto* pCtrl = new QVideoDiagnoseCtrl(pParent);
    if (pCtrl->Init(pInfo, pApp->Entity()) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "video diagnosis: no device information or diagnosis function");
        delete pCtrl;
        return nullptr;
    }
    auto* pVideo = new QPopupVideoComponents(pCtrl);
    if (!pVideo->Start(pApp->Entity()) ||
        pCtrl->SetVideoComponents(&pVideo->m_stream, &pVideo->m_render) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "video diagnosis: the live window cannot play");
    auto* pPlayback = new DiagnosisPlayback(pCtrl);
    if (!pPlayback->Start(pApp->Entity()) ||
        pCtrl->SetPlaybackComponents(&pPlayback->m_playback, &pPlayback->m_query, &pPlayback->m_render,
                                     pApp->Components() ? pApp->Components()->OprLog() : nullptr) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "video diagnosis: the playback window cannot play");
    return pCtrl;
}

void RegisterDiagnosisModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QVideoDiagnoseCtrl"), &CreateDiagnosisModule);
}

}  // namespace GXM

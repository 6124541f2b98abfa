// The application object's department notices: from the device information to every module.
#include "gui/app/QKVAClientApp.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// Modules that hear status notices only through the shell; the others listen
// to the device information on their own and would handle each notice twice.
const char* const kStatusFromShell[] = {"GXM::QVideoDiagnoseCtrl", "GXM::QAlarmManageCtrl",
                                        "GXM::QANPRMonitorCtrl"};
}  // namespace

void QKVAClientApp::AttachDeviceInfoNotices()
{
    auto* pLogin = m_pLogin ? dynamic_cast<CLoginOperation*>(m_pLogin->Component()) : nullptr;
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo || pInfo == m_pNoticeInfo)
        return;
    if (!m_pInfoListener) {
        m_pInfoListener = new QDeviceInfoListener(this);
        // The listener emits on the component's thread; the modules hear it on ours.
        connect(m_pInfoListener, &QDeviceInfoListener::SgnGroupChange, this, &QKVAClientApp::OnSgGroupChange,
                Qt::QueuedConnection);
        connect(m_pInfoListener, &QDeviceInfoListener::SgnDevStatusChange, this,
                &QKVAClientApp::OnSgDevStatusChange, Qt::QueuedConnection);
        connect(m_pInfoListener, &QDeviceInfoListener::sgnBayBatDevStatusNotify, this,
                &QKVAClientApp::OnBayBatchStatus, Qt::QueuedConnection);
        // Handled on the component's thread: it only sets the restart flag,
        // tells the log-in and emits signals that reach us queued.
        connect(m_pInfoListener, &QDeviceInfoListener::sgnUserDelete, this, &QKVAClientApp::OnUserStateNotice,
                Qt::DirectConnection);
    }
    DetachDeviceInfoNotices();
    if (pInfo->AddListener(m_pInfoListener) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the device information takes no listener");
        return;
    }
    m_pNoticeInfo = pInfo;
}

void QKVAClientApp::DetachDeviceInfoNotices()
{
    if (m_pNoticeInfo && m_pInfoListener)
        m_pNoticeInfo->RemoveListener(m_pInfoListener);
    m_pNoticeInfo = nullptr;
}

void QKVAClientApp::OnSgGroupChange(int nType, const QString& strText)
{
    if (m_bModulesReleased)
        return;
    for (auto it = m_modules.begin(); it != m_modules.end(); ++it)
        if (auto* pComponent = dynamic_cast<IModuleComponent*>(it.value().data()))
            pComponent->OnGroupChange(nType, strText);
}

void QKVAClientApp::OnSgDevStatusChange(const QString& strId, int nNodeType, int nStatus)
{
    if (m_bModulesReleased)
        return;
    const QByteArray id = strId.toUtf8();
    for (const char* pszClass : kStatusFromShell)
        if (auto* pComponent =
                dynamic_cast<IModuleComponent*>(m_modules.value(QLatin1String(pszClass)).data()))
            pComponent->OnStatusChange(id.constData(), nNodeType, nStatus);
    // The small bay monitors hear them through the shell too.
    m_anprPopups.ForwardStatus(strId, nNodeType, nStatus);
}

void QKVAClientApp::OnBayBatchStatus()
{
    if (m_bModulesReleased)
        return;
    if (QObject* pAnpr = m_modules.value(QStringLiteral("GXM::QANPRMonitorCtrl")).data())
        CallByName(pAnpr, "ReopenBays", {});
    m_anprPopups.ForwardReopen();
}

}  // namespace GXM

/*
 * Drives a log-in component and turns its reports into signals on the GUI thread. Start() or
 * Relogin() sets the component going, the nested Listener queues each report, and OnStatus(),
 * OnReconnect() or OnDisconnect() handles it later on the receiver's thread. Every path to success
 * ends in MarkLoggedIn(), which fills m_info before it signals. The values of the last Start() are
 * kept so that Relogin() can begin afresh.
 */
#include "gui/app/QSdkLogin.h"

#include <QMetaObject>
#include <QPointer>

#include "client/data/GXMRecords.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// Compared word for word with the component's status text in OnStatus(). If the two differ, a
// first log-in is never marked as done.
const char kDone[] = "Client Init OK";
}

// Runs on the component's thread; hands values to the GUI thread. A queued
// call to a deleted receiver is dropped by Qt.
class QSdkLogin::Listener : public IClientInitListener {
public:
    explicit Listener(QSdkLogin* pOwner) : m_pOwner(pOwner) {}
    int OnInitStatus(IClientInitListener*, int nPercent, const char* pszText, int nResult) override
    {
        // Copied now, because the queued call runs after this one has returned and pszText may be
        // gone by then.
        const QString strText = QString::fromUtf8(pszText ? pszText : "");
        QSdkLogin* pOwner = m_pOwner;
        // The step the report belongs to, read as it is made: the GUI thread sees it later.
        const int nStep = pOwner->LoginState();
        QMetaObject::invokeMethod(
            pOwner,
            [pOwner, nPercent, strText, nResult, nStep] {
                pOwner->OnStatus(nPercent, strText, nResult, nStep);
            },
            Qt::QueuedConnection);
        return 0;
    }
    int OnCmsReconnect() override
    {
        QSdkLogin* pOwner = m_pOwner;
        QMetaObject::invokeMethod(
            pOwner, [pOwner] { pOwner->OnReconnect(); }, Qt::QueuedConnection);
        return 0;
    }
    int OnCmsDisconnect() override
    {
        QSdkLogin* pOwner = m_pOwner;
        QMetaObject::invokeMethod(
            pOwner, [pOwner] { pOwner->OnDisconnect(); }, Qt::QueuedConnection);
        return 0;
    }

private:
    QSdkLogin* m_pOwner;
};

QSdkLogin::QSdkLogin(RWSdk::IRWSDKEntity* pEntity, QObject* pParent)
    : QObject(pParent), m_component(new CLoginOperation), m_listener(new Listener(this))
{
    if (pEntity)
        m_component->SetIRWSDKEntity(pEntity);
    m_component->SetListener(m_listener.get());
}

QSdkLogin::~QSdkLogin()
{
    // The listener is taken out first, so that cancelling does not report to an object being
    // destroyed. The explicit reset() matters too: m_listener is declared after m_component and
    // would otherwise be destroyed before it, while the component could still hold its pointer.
    m_component->RemoveListener(m_listener.get());
    m_component->CancelLogin();
    m_component->DetachComponent();
    m_component.reset();
    m_password.fill('\0');
}

IClientInitComponent* QSdkLogin::Component() const
{
    return m_component.get();
}

int QSdkLogin::Start(const QString& strServer, int nPort, const QString& strUser, const QString& strPassword)
{
    m_strServer = strServer;
    m_nPort = nPort;
    m_strUser = strUser;
    // Overwrites the previous password before the assignment below lets go of its buffer.
    m_password.fill('\0');
    m_password = strPassword.toUtf8();
    m_bLoggedIn = false;
    QByteArray server = strServer.toUtf8();
    QByteArray user = strUser.toUtf8();
    // Converted anew rather than copied from m_password: a copy would share its buffer, and fill()
    // would then detach and wipe a fresh duplicate instead.
    QByteArray password = strPassword.toUtf8();
    const int nResult = m_component->Login(server.constData(), nPort, user.constData(), password.constData());
    password.fill('\0');
    if (nResult != 0)
        return -1;
    m_bStarted = true;
    return 0;
}

bool QSdkLogin::IsRunning() const
{
    // Only state -1 counts as running, so loading the organisation (-2) already gives false.
    // m_bStarted keeps the answer false until a Start() has been accepted.
    return m_bStarted && !m_bLoggedIn && m_component->GetLoginState() == -1;
}

int QSdkLogin::LoginState() const
{
    return m_component->GetLoginState();
}

int QSdkLogin::Relogin()
{
    // Stays false until MarkLoggedIn() runs, so a return of 0 means only that the component
    // accepted the attempt.
    m_bLoggedIn = false;
    if (m_component->ReLogin() == 0)
        return 0;
    // The component has no values left to log in with: a fresh log-in.
    if (m_strServer.isEmpty() || m_strUser.isEmpty() || m_password.isEmpty())
        return -1;
    const QByteArray server = m_strServer.toUtf8();
    const QByteArray user = m_strUser.toUtf8();
    return m_component->Login(server.constData(), m_nPort, user.constData(), m_password.constData()) == 0
               ? 0
               : -1;
}

void QSdkLogin::Logout()
{
    if (m_bLoggedIn)
        m_component->Logout();
    m_bLoggedIn = false;
}

void QSdkLogin::OnReconnect()
{
    // A reconnect counts only after a loss. This call and the "Login OK" report in OnStatus() both
    // test m_bDisconnected, and MarkLoggedIn() clears it, so the first to arrive keeps the other
    // from announcing the log-in again.
    if (m_bDisconnected)
        MarkLoggedIn(100, QLatin1String(kDone));
}

void QSdkLogin::OnStatus(int nPercent, const QString& strText, int nResult, int nStep)
{
    // After a lost connection the server module may log in again by itself.
    if (m_bDisconnected && nResult == 0 && strText == QLatin1String("Login OK")) {
        MarkLoggedIn(100, QLatin1String(kDone));
        return;
    }
    if (strText == QLatin1String(kDone)) {
        MarkLoggedIn(nPercent, strText);
        return;
    }
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
            "QKVAClientApp::OnInitStatus: LoginStep(%d), nPercent(%d), szStatus(%s), nResult(%d)", nStep,
            nPercent, strText.toUtf8().constData(), nResult);
    emit sgnStatus(nPercent, strText, nResult);
    // A failure after the organisation is loaded leaves the log-in standing: no new attempt.
    if (nResult == -1 && nStep != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "log-in to %s:%d failed: %s",
                m_strServer.toUtf8().constData(), m_nPort, strText.toUtf8().constData());
        emit sgnFailed(strText);
    }
}

void QSdkLogin::MarkLoggedIn(int nPercent, const QString& strText)
{
    {
        ClientInfo info;
        InitClientInfo(info);
        if (m_component->GetClientInfo(&info) == 0) {
            if (info.m_szServerIp[0])
                m_info.strServer = QString::fromUtf8(info.m_szServerIp);
            if (info.m_szUserName[0])
                m_info.strUser = QString::fromUtf8(info.m_szUserName);
            m_info.nUserId = info.m_nUserId;
            m_info.strPlatformVersion = QString::fromUtf8(info.m_szPlatformVersion);
            m_info.nWebPort = info.m_nWebPort;
        }
        memset(info.m_szPassword, 0, sizeof info.m_szPassword);
        // The typed values step in only where m_info still has no text.
        if (m_info.strServer.isEmpty())
            m_info.strServer = m_strServer;
        if (m_info.strUser.isEmpty())
            m_info.strUser = m_strUser;
        m_info.nPort = m_nPort;
        m_info.strWebUrl = QString::fromUtf8(m_component->GetWebUrl().c_str());
        m_bLoggedIn = true;
        m_bDisconnected = false;
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "logged in to %s:%d as %s",
                m_info.strServer.toUtf8().constData(), m_nPort, m_info.strUser.toUtf8().constData());
        // Sent after m_info and both flags are set, so a directly connected slot already sees the
        // new state through IsLoggedIn() and Info().
        emit sgnStatus(nPercent, strText, 1);
        emit sgnLoggedIn();
    }
}

void QSdkLogin::OnDisconnect()
{
    // The old value is kept so that repeated reports of one loss emit sgnDisconnected() once.
    // m_bDisconnected is set in either case, which lets a later reconnect restore the log-in.
    const bool bWas = m_bLoggedIn;
    m_bLoggedIn = false;
    m_bDisconnected = true;
    if (bWas) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "connection to the server lost");
        emit sgnDisconnected();
    }
}

}  // namespace GXM

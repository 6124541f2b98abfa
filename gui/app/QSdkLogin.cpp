#include "gui/app/QSdkLogin.h"

#include <QMetaObject>

#include "Src/IRWSDKGeneral.h"
#include "Src/msg/LoginMsg.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const int kDigestNeeded = RWSdk::RWSDK_RET_CMS_STATUS_BASE + 443;
const int kPlainNeeded = RWSdk::RWSDK_RET_CMS_STATUS_BASE + 424;
}  // namespace

QSdkLogin::QSdkLogin(RWSdk::IRWSDKGeneral* pGeneral, QObject* pParent)
    : QObject(pParent), m_pGeneral(pGeneral)
{
    if (m_pGeneral)
        m_pGeneral->AddCallbackInfo(&QSdkLogin::OnMsg, this);
}

QSdkLogin::~QSdkLogin()
{
    if (m_pGeneral)
        m_pGeneral->DelCallbackInfo(&QSdkLogin::OnMsg, this);
    WipePassword();
}

int QSdkLogin::OnMsg(int nReserved, RWSdk::RWSDKCBMessage* pPayload, void* pUser)
{
    (void)nReserved;
    auto* self = static_cast<QSdkLogin*>(pUser);
    if (!self || !pPayload)
        return 0;
    const int nType = pPayload->m_nTypeId;
    if (nType != RWSdk::RWSDK_CMD_PRELOGIN && nType != RWSdk::RWSDK_CMD_LOGIN &&
        nType != RWSdk::RWSDK_CMD_LOGIN_ENCRYPT && nType != RWSdk::RWSDK_CMD_CMS_CLOSE)
        return 0;
    LoginInfo info;
    if (auto* login = dynamic_cast<RWSdk::LoginMsg*>(pPayload)) {
        info.strServer = QString::fromUtf8(login->m_szServerIp);
        info.nPort = login->m_nPort;
        info.strUser = QString::fromUtf8(login->m_szUserName);
        info.nUserId = login->m_nUserId;
        info.strPlatformVersion = QString::fromUtf8(login->m_szPlatformVersion);
        info.nWebPort = login->m_nWebPort;
    }
    const int nSequence = pPayload->m_nSequence;
    const int nResult = pPayload->m_nResult;
    // Values only cross to the GUI thread; a deleted receiver drops the call.
    QMetaObject::invokeMethod(
        self, [self, nType, nSequence, nResult, info] { self->OnAnswer(nType, nSequence, nResult, info); },
        Qt::QueuedConnection);
    return 0;
}

int QSdkLogin::Start(const QString& strServer, int nPort, const QString& strUser, const QString& strPassword)
{
    if (!m_pGeneral || m_nStep != StepIdle)
        return -1;
    m_strServer = strServer;
    m_nPort = nPort;
    m_strUser = strUser;
    WipePassword();
    m_password = strPassword.toUtf8();
    return Relogin();
}

int QSdkLogin::Relogin()
{
    if (!m_pGeneral || m_nStep != StepIdle)
        return -1;
    m_bLoggedIn = false;
    const QByteArray server = m_strServer.toUtf8();
    const QByteArray user = m_strUser.toUtf8();
    emit sgnStatus(10, tr("Connecting to the server..."), 0);
    int nSeq = m_pGeneral->PreLogin(server.constData(), m_nPort, user.constData());
    if (nSeq <= 0) {
        Fail(nSeq < 0 ? nSeq : -1);
        return -1;
    }
    m_nStep = StepPreLogin;
    m_nSequence = nSeq;
    return 0;
}

void QSdkLogin::OnAnswer(int nTypeId, int nSequence, int nResult, const LoginInfo& info)
{
    if (nTypeId == RWSdk::RWSDK_CMD_CMS_CLOSE) {
        if (m_bLoggedIn) {
            m_bLoggedIn = false;
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "connection to the server lost");
            emit sgnDisconnected();
        }
        return;
    }
    if (nSequence != m_nSequence)
        return;
    if (m_nStep == StepPreLogin && nTypeId == RWSdk::RWSDK_CMD_PRELOGIN) {
        const QByteArray server = m_strServer.toUtf8();
        const QByteArray user = m_strUser.toUtf8();
        int nSeq = -1;
        if (nResult == kDigestNeeded)
            nSeq = m_pGeneral->LoginWithEncryption(server.constData(), m_nPort, user.constData(),
                                                   m_password.constData());
        else if (nResult == kPlainNeeded || nResult == 0)
            nSeq =
                m_pGeneral->Login(server.constData(), m_nPort, user.constData(), m_password.constData(), 1);
        else {
            Fail(nResult);
            return;
        }
        if (nSeq <= 0) {
            Fail(nSeq < 0 ? nSeq : -1);
            return;
        }
        m_nStep = StepLogin;
        m_nSequence = nSeq;
        emit sgnStatus(40, tr("Logging in..."), 0);
        return;
    }
    if (m_nStep == StepLogin &&
        (nTypeId == RWSdk::RWSDK_CMD_LOGIN || nTypeId == RWSdk::RWSDK_CMD_LOGIN_ENCRYPT)) {
        m_nStep = StepIdle;
        if (nResult != 0) {
            Fail(nResult);
            return;
        }
        m_info = info;
        if (m_info.strServer.isEmpty())
            m_info.strServer = m_strServer;
        if (m_info.nPort == 0)
            m_info.nPort = m_nPort;
        if (m_info.strUser.isEmpty())
            m_info.strUser = m_strUser;
        m_bLoggedIn = true;
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "logged in to %s:%d as %s",
                m_strServer.toUtf8().constData(), m_nPort, m_strUser.toUtf8().constData());
        emit sgnStatus(100, QStringLiteral("Client Init OK"), 1);
        emit sgnLoggedIn();
    }
}

void QSdkLogin::Fail(int nCode)
{
    m_nStep = StepIdle;
    m_nSequence = 0;
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "log-in to %s:%d failed: %d",
            m_strServer.toUtf8().constData(), m_nPort, nCode);
    emit sgnStatus(0, QString(), -1);
    emit sgnFailed(nCode);
}

void QSdkLogin::Logout()
{
    if (m_pGeneral && m_bLoggedIn)
        m_pGeneral->Logout();
    m_bLoggedIn = false;
}

void QSdkLogin::WipePassword()
{
    if (!m_password.isEmpty())
        m_password.fill('\0');
    m_password.clear();
}

}  // namespace GXM

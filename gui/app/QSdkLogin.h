#pragma once

#include <QObject>
#include <QString>

namespace RWSdk {
class IRWSDKGeneral;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

// What a successful log-in hands to the shell.
struct LoginInfo {
    QString strServer;
    int nPort = 0;
    QString strUser;
    int nUserId = 0;
    QString strPlatformVersion;
    int nWebPort = 80;
};

// Runs the log-in over the SDK's general facade: the pre-log-in, then the
// digest or the plain log-in the server asks for. Progress and the outcome
// come back as signals on the GUI thread; the SDK answers on its own thread.
class QSdkLogin : public QObject {
    Q_OBJECT
public:
    explicit QSdkLogin(RWSdk::IRWSDKGeneral* pGeneral, QObject* pParent = nullptr);
    ~QSdkLogin() override;

    // Starts a log-in; 0, or -1 when one runs or the facade refuses it.
    int Start(const QString& strServer, int nPort, const QString& strUser, const QString& strPassword);
    bool IsRunning() const { return m_nStep != StepIdle; }
    bool IsLoggedIn() const { return m_bLoggedIn; }
    const LoginInfo& Info() const { return m_info; }
    // Logs in again with the last values (after a lost connection).
    int Relogin();
    void Logout();

signals:
    // percent, status text, result (0 going on, 1 done, -1 failed)
    void sgnStatus(int nPercent, const QString& strText, int nResult);
    void sgnLoggedIn();
    // The SDK's result code of a failed step.
    void sgnFailed(int nCode);
    // The connection to the central server was lost.
    void sgnDisconnected();

private:
    enum Step { StepIdle, StepPreLogin, StepLogin };
    static int OnMsg(int nReserved, RWSdk::RWSDKCBMessage* pPayload, void* pUser);
    void OnAnswer(int nTypeId, int nSequence, int nResult, const LoginInfo& info);
    void Fail(int nCode);
    void WipePassword();

    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    Step m_nStep = StepIdle;
    int m_nSequence = 0;
    bool m_bLoggedIn = false;
    QString m_strServer;
    int m_nPort = 0;
    QString m_strUser;
    QByteArray m_password;
    LoginInfo m_info;
};

}  // namespace GXM

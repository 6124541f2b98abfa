#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class CLoginOperation;

// What a successful log-in hands to the shell.
struct LoginInfo {
    QString strServer;
    int nPort = 0;
    QString strUser;
    int nUserId = 0;
    QString strPlatformVersion;
    int nWebPort = 80;
    QString strWebUrl;
};

// The log-in component seen from the GUI thread: it starts the component's
// log-in and re-login and turns its listener calls (made on the component's
// thread) into queued signals carrying values.
class QSdkLogin : public QObject {
    Q_OBJECT
public:
    explicit QSdkLogin(RWSdk::IRWSDKEntity* pEntity, QObject* pParent = nullptr);
    ~QSdkLogin() override;

    IClientInitComponent* Component() const;
    // Starts a log-in; 0, or -1 when one runs or the component refuses it.
    int Start(const QString& strServer, int nPort, const QString& strUser, const QString& strPassword);
    bool IsRunning() const;
    bool IsLoggedIn() const { return m_bLoggedIn; }
    const LoginInfo& Info() const { return m_info; }
    // Logs in again with the last values (after a lost connection).
    int Relogin();
    void Logout();
    // -1 logging in, -2 loading the organisation, -3 timed out, 0 done.
    int LoginState() const;
    // A report of the component as the GUI thread sees it; nStep is LoginState() as it was made.
    void OnStatus(int nPercent, const QString& strText, int nResult, int nStep);

signals:
    // percent, status text as the component says it, result (0 going on, 1 done, -1 failed)
    void sgnStatus(int nPercent, const QString& strText, int nResult);
    void sgnLoggedIn();
    // The component's failure text.
    void sgnFailed(const QString& strText);
    // The connection to the central server was lost.
    void sgnDisconnected();

private:
    class Listener;
    void OnDisconnect();
    void OnReconnect();
    void MarkLoggedIn(int nPercent, const QString& strText);

    std::unique_ptr<CLoginOperation> m_component;
    std::unique_ptr<Listener> m_listener;
    bool m_bLoggedIn = false;
    bool m_bStarted = false;
    bool m_bDisconnected = false;
    QString m_strUser;
    QByteArray m_password;  // for a fresh log-in when the component lost its values; wiped
    QString m_strServer;
    int m_nPort = 0;
    LoginInfo m_info;
};

}  // namespace GXM

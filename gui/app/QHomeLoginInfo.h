#pragma once

#include <QDateTime>
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace GXM {

// The log-in information panel of the home page: a running clock, the user,
// the server (a link to the platform's web page) and the time of log-in, with
// the exchange-user and change-password buttons.
class QHomeLoginInfo : public QDialog {
    Q_OBJECT
public:
    explicit QHomeLoginInfo(QWidget* pParent = nullptr);

    void SetLoginInfo(const QString& strUser, const QString& strServer, const QString& strWebUrl);
    QString UserText() const;
    QString ServerText() const;
    QString WebUrl() const { return m_strWebUrl; }

signals:
    void sgnWant2ExchangeUser();
    void sgnExchangePwdFinish();
    void sgnModifyPassword();

public slots:
    void OnTimerOut();
    void OnBtnModifyPasswClicked();
    void OnBtnServerIPClicked();

private:
    QTimer* m_pTimer = nullptr;
    QDateTime m_loginTime;
    int m_nLanguage = 1;
    QString m_strWebUrl;
    QLabel* m_pTime = nullptr;
    QLabel* m_pDate = nullptr;
    QLabel* m_pUserName = nullptr;
    QPushButton* m_pServerIP = nullptr;
    QLabel* m_pLoginDt = nullptr;
    QLabel* m_pLoginMonth = nullptr;
    QPushButton* m_pChangeUser = nullptr;
    QPushButton* m_pModifyPassw = nullptr;
};

}  // namespace GXM

#pragma once

#include <QDateTime>
#include <QDialog>
#include <QUrl>

#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QSkinPalette.h"

class QLabel;
class QPushButton;
class QKeyEvent;
class QTimer;

namespace GXM {

class IClientInitComponent;

// The log-in information panel of the home page: a running clock, the user,
// the server (a link to the platform's web page) and the time of log-in, with
// the exchange-user and change-password buttons.
class QHomeLoginInfo : public QDialog {
    Q_OBJECT
public:
    explicit QHomeLoginInfo(QWidget* pParent = nullptr);

    void SetLoginInfo(const QString& strUser, const QString& strServer, const QString& strWebUrl);
    // The log-in whose password the change-password button changes.
    void SetClientInit(IClientInitComponent* pClientInit) { m_pClientInit = pClientInit; }
    QString UserText() const;
    QString ServerText() const;
    QString WebUrl() const { return m_strWebUrl; }
    // What the server button opens: the platform's web address, else "http://" and the server's
    // address; empty when that is no http(s) address with a host.
    QUrl ServerLink() const;
    // 12 for the 12-hour display, anything else 24-hour; the texts follow at once.
    void SetTimeFormat(int nFormat);
    int TimeFormat() const { return m_nTimeFormat; }
    QString LoginTimeText() const;
    QString ClockText() const;

signals:
    void sgnWant2ExchangeUser();
    // The platform took a new password.
    void sgnExchangePwdFinish();

public slots:
    // A panel of the page, not a dialog: nothing rejects it, so it stays for the session.
    void reject() override {}
    void OnTimerOut();
    void OnBtnModifyPasswClicked();
    void OnBtnServerIPClicked();

protected:
    // Esc is the page's, as with any other child of it; a dialog would hide itself.
    void keyPressEvent(QKeyEvent* pEvent) override;
    // The two buttons' pictures follow the pointer: normal, hover, pressed.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void ShowLoginTime();
    void ShowIcon(QPushButton* pButton, QSkinPalette::Tint tint);

    IClientInitComponent* m_pClientInit = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_nTimeFormat = 24;
    // On the program's time scale: without the daylight-saving hour unless the settings keep it.
    QNoDstDateTime m_loginTime;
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

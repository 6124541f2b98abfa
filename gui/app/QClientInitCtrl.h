#pragma once

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace GXM {

class QSdkLogin;
class QLoginConfig;

// The log-in dialog every run begins with: server, port, account, the
// remembered servers, and the progress of the log-in it starts.
class QClientInitCtrl : public QDialog {
    Q_OBJECT
public:
    explicit QClientInitCtrl(QWidget* pParent = nullptr);
    ~QClientInitCtrl() override;

    // Fills the fields from the saved log-in settings.
    void InitDialog();
    // 0, or -1 for no component.
    int Init(QSdkLogin* pLogin);
    int LoginDirect(const QString& strServer, const QString& strPort, const QString& strUser,
                    const QString& strPassword, bool bRemember, bool bAutoLogin);
    virtual int ExecLogin();
    void SaveAutoLogin(bool bValue);
    bool IsAutoLoginChecked() const;
    void DetachClientInit();
    QString TipText() const;
    // The line under the fields: why a log-in failed, or why the dialog asks.
    void ShowTip(const QString& strText);

signals:
    void sgnInitStatus(int nCode, const QString& strText);
    void setAutoLogin(bool bValue);
    // The dialog went on screen.
    void sgnShown();

public slots:
    void OnInitStatus(int nPercent, const QString& strText, int nResult);
    void OnBtnLogin();
    void OnBtnQuit();
    void OnBtnStretch();
    void OnCheckAutoLogin();
    void OnComChangeServerIp(int nIndex);
    // Opens the newer client's package in the browser and ends the start-up.
    void openUrl(const QString& strUrl);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

public:
    void setVisible(bool bVisible) override;

private:
    void BuildForm();
    void ShowAnyway();
    void RefuseLogin(const QString& strTip);
    // The update link for a refused client version; empty when no sound http(s) address comes of it.
    QString UpdateLink() const;

    QSdkLogin* m_pClientInit = nullptr;
    QLoginConfig* m_pLoginConfig = nullptr;
    bool m_bLoggingIn = false;
    bool m_bExpanded = true;
    bool m_bDirectLogin = false;
    bool m_bDragging = false;
    QPoint m_ptDragLast;

    QWidget* m_pBg = nullptr;
    QLineEdit* m_pUserName = nullptr;
    QLineEdit* m_pUserPwd = nullptr;
    QCheckBox* m_pMemorizePwd = nullptr;
    QCheckBox* m_pAutoLogin = nullptr;
    QToolButton* m_pLogin = nullptr;
    QToolButton* m_pQuit = nullptr;
    QLabel* m_pTipsUserName = nullptr;
    QLabel* m_pTipsUserPwd = nullptr;
    QLabel* m_pTips = nullptr;
    QLabel* m_pUpdate = nullptr;
    QLabel* m_pRememberNote = nullptr;
    QToolButton* m_pStretch = nullptr;
    QToolButton* m_pHide = nullptr;
    QWidget* m_pServerRow = nullptr;
    QComboBox* m_pServerIP = nullptr;
    QLineEdit* m_pServerPort = nullptr;
};

}  // namespace GXM

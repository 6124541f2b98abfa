#pragma once

#include <QDialog>
#include <QPoint>

#include "client/data/Login/IClientInitListener.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace GXM {

class IClientInitComponent;

// The password change: checks the old password against the current log-in
// and the new one against the rules, asks the platform, shows the result.
class QInputNewPasswdDlg : public QDialog, public IClientInitListener {
    Q_OBJECT
public:
    QInputNewPasswdDlg(IClientInitComponent* pComponent, QWidget* pParent = nullptr);
    ~QInputNewPasswdDlg() override;

    int OnInitStatus(IClientInitListener*, int, const char*, int) override { return 0; }
    int OnChangePswResult(IClientInitListener* pSelf, int nType, int nCode) override;
    QString Message() const;

signals:
    void sgnChangePswCallBack(int nType, int nCode);

public slots:
    void OnBtnOKClicked();
    void OnPasswordChanged(const QString& strText);
    void OnChangePswCallBack(int nType, int nCode);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void Detach();
    void SetButtonsEnabled(bool bEnabled);

    IClientInitComponent* m_pComponent;
    bool m_bListening = false;
    QPoint m_ptDrag;
    QWidget* m_pBg = nullptr;
    QLineEdit* m_pOld = nullptr;
    QLineEdit* m_pNew = nullptr;
    QLineEdit* m_pConfirm = nullptr;
    QLabel* m_pMsg = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pClose = nullptr;
};

}  // namespace GXM

#pragma once

#include "gui/common/QDlgSkin.h"

class QLabel;
class QLineEdit;

namespace GXM {

class IClientInitComponent;

// The screen lock: a modal skinned dialog that takes all input and closes only
// when the password of the current log-in is typed; it can be dragged.
class QUnlockDlg : public QDlgSkin {
    Q_OBJECT
public:
    QUnlockDlg(IClientInitComponent* pComponent, QWidget* pParent = nullptr);
    QString Message() const;

public slots:
    void OnBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    IClientInitComponent* m_pComponent;
    QLineEdit* m_pPassword = nullptr;
    QLabel* m_pMsg = nullptr;
    QWidget* m_pBg = nullptr;
};

}  // namespace GXM

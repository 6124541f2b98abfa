#pragma once

#include "gui/common/QBmpDialog.h"

class QPushButton;
class QVBoxLayout;

namespace GXM {

class QPtzCtrl;

// The frame of the PTZ panel's edit dialogs: a title line with a close
// button, the dialog's own rows, and OK and Cancel. Return runs OK; Escape
// and every other key that reaches the dialog itself is swallowed, so only
// the buttons close it, unless the dialog keeps the keys of a plain dialog.
class QPtzEditDlg : public QBmpDialog {
    Q_OBJECT
public:
    // pszWindowTitle is the form's, translated in the context pszName.
    QPtzEditDlg(QPtzCtrl* pCtrl, const char* pszName, const char* pszWindowTitle, const QString& strTitle,
                const char* pszTitleName, const QSize& size);

protected:
    // The rows go here, between the title line and the buttons.
    QVBoxLayout* Body() const { return m_pBody; }
    // The OK and Cancel row at the bottom; both run Confirm and Cancel.
    void AddButtons(const char* pszOk, const char* pszCancel, bool bFixedSize);
    virtual void Confirm() = 0;
    virtual void Cancel() { reject(); }
    // False: Escape closes and Return presses the focused button, as in any dialog.
    virtual bool SwallowsKeys() const { return true; }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    QPtzCtrl* m_pCtrl;

private:
    QVBoxLayout* m_pBody = nullptr;
};

}  // namespace GXM

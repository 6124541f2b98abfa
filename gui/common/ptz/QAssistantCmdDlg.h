#pragma once

#include "gui/common/ptz/QPtzEditDlg.h"

class QLineEdit;
class QPushButton;

namespace GXM {

// Switches an assistant point of the camera the panel steers: the number is
// typed, one button (or Return) opens the point and the next press closes it.
class QAssistantCmdDlg : public QPtzEditDlg {
    Q_OBJECT
public:
    explicit QAssistantCmdDlg(QPtzCtrl* pCtrl);

    bool IsPointOpen() const { return m_bOpen; }
    QLineEdit* NumberEdit() const { return m_pNumber; }
    QPushButton* ToggleButton() const { return m_pToggle; }

public slots:
    void OnBnClickedOpenAssisPoint();
    void OnBnClickedCancel() { reject(); }
    void OnBnClickedClose() { reject(); }

protected:
    void Confirm() override { OnBnClickedOpenAssisPoint(); }
    void Cancel() override { OnBnClickedClose(); }
    // The number field has the focus whenever the dialog comes back.
    void hideEvent(QHideEvent* pEvent) override;

private:
    bool m_bOpen = false;
    QLineEdit* m_pNumber = nullptr;
    QPushButton* m_pToggle = nullptr;
};

}  // namespace GXM

#pragma once

#include "gui/common/ptz/QPtzEditDlg.h"

class QPushButton;

namespace GXM {

// Drives the on-screen menu of the camera the panel steers: open and close
// it, move its cursor, confirm the highlighted item. The open flag is this
// dialog's last command, not what the camera shows.
class QPtzMenuDlg : public QPtzEditDlg {
    Q_OBJECT
public:
    explicit QPtzMenuDlg(QPtzCtrl* pCtrl);

    // Keyboard codes 40 to 46; the directions and enter act only while the menu is open.
    int DoPtzMenuCmd(int nCode, int nA, int nB);
    bool IsMenuOpen() const { return m_bMenuOpen; }

public slots:
    void OnBnClickedBtnPtzmenuUp();
    void OnBnClickedBtnPtzmenuDown();
    void OnBnClickedBtnPtzmenuLeft();
    void OnBnClickedBtnPtzmenuRight();
    void OnBnClickedBtnPtzmenuEnter();
    void OnBnClickedBtnPtzmenuOpen();
    void OnBnClickedBtnCancel();
    void OnBnClickedBtnClose();

protected:
    // The keys of a plain dialog: Escape closes it, Return presses the focused button.
    void Confirm() override {}
    bool SwallowsKeys() const override { return false; }
    void Cancel() override { OnBnClickedBtnClose(); }

private:
    bool Ready() const;
    void Move(int nDirection, const char* pszLog);
    void CloseMenu();

    bool m_bMenuOpen = false;
    QPushButton* m_pOpen = nullptr;
};

}  // namespace GXM

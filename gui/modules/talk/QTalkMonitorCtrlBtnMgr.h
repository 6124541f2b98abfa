#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"

class QPushButton;

namespace GXM {

class QRealPlayWnd;

// The button bar of the talk page's video windows: one close button, which
// closes the video of the window's selected cell.
class QTalkMonitorCtrlBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    explicit QTalkMonitorCtrlBtnMgr(QWidget* pParent = nullptr);

    // Makes the close button; 0.
    int CreateBtns();
    int UpdateBtnState() { return 0; }
    int UpdateBtnStyle() { return 0; }
    void InitBtns() override { CreateBtns(); }
    void UpdateBtns() override { UpdateBtnState(); }
    void LoadStyle() override { UpdateBtnStyle(); }
    // Takes the place of the window's own close button, in its title row.
    void Attach(QRealPlayWnd* pWnd);
    QPushButton* CloseBtn() const { return m_pCloseBtn; }

public slots:
    void OnBtnCloseVideo();

private:
    QPushButton* m_pCloseBtn = nullptr;
};

}  // namespace GXM

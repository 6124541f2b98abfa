#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"

namespace GXM {

// The buttons that float over the playback cell under the mouse: close,
// snapshot, download, tag, tag manager and reverse play. The bar reports
// only the button number; the grid turns it into the page's actions.
class QTimePlayBackWndBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum Btn { BtnClose = 0, BtnPic, BtnDownload, BtnTag, BtnTagMgr, BtnBack, BtnCount };

    explicit QTimePlayBackWndBtnMgr(QWidget* pParent = nullptr);

    void InitBtns() override;
    void UpdateBtns() override { UpdateBtnState(); }
    void LoadStyle() override {}
    int CreateBtns();
    int UpdateBtnState();
    int LoadStyleSheet() { return 0; }
    QWidget* Btn(int nIndex) const;

signals:
    void sgnBtnClicked(int nBtn);

public slots:
    void OnCloseBtnClicked() { emit sgnBtnClicked(BtnClose); }
    void OnPicBtnClicked() { emit sgnBtnClicked(BtnPic); }
    void OnDownloadBtnClicked() { emit sgnBtnClicked(BtnDownload); }
    void OnTagBtnClicked() { emit sgnBtnClicked(BtnTag); }
    void OnTagMgrBtnClicked() { emit sgnBtnClicked(BtnTagMgr); }
    void OnBackBtnClicked() { emit sgnBtnClicked(BtnBack); }
};

}  // namespace GXM

#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"

namespace GXM {

class QRealMonitorWnd;

// The tool strip over the live cell under the mouse: close, snapshot, record,
// talk, audio, video lock, instant playback and task pause.
class QRealMonitorWndBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum Btn {
        BtnClose,
        BtnPic,
        BtnRecord,
        BtnTalk,
        BtnVoice,
        BtnVideoSeise,
        BtnQuickPlay,
        BtnPauseTask,
        BtnCount
    };
    // How long the mouse rests on a cell before the strip shows.
    static const int kShowDelayMs = 500;

    explicit QRealMonitorWndBtnMgr(QWidget* pParent = nullptr);

    void SetWnd(QRealMonitorWnd* pWnd);
    void InitBtns() override;
    void UpdateBtns() override { UpdateBtnState(); }
    void LoadStyle() override;
    int UpdateBtnState();
    int SetPlayState(bool a);
    int SetStopState(bool a);
    int SetTaskState(bool a);
    int SetPreviewState(bool a);
    int SetQuickPlayEnabled(bool bEnabled);
    QWidget* Btn(int nIndex) const;

    // Prepares and shows the strip over a cell, or hides it (the hover timer's work).
    void ShowForCell(int nWnd);
    void OnCellInfoChanged(int nWnd);

signals:
    void sgnToolBtnClicked(int);

public slots:
    void OnBtnVoice();
    void OnBtnTalk();
    void OnBtnRecord();
    void OnBtnPic();
    void OnBtnClose();
    void OnBtnVideoSeise();
    void OnBtnPlayBackInstance();
    void OnBtnTaskPause();

private:
    void ApplyPattern(const bool abEnabled[BtnCount], bool bTaskTouched, bool bTaskEnabled,
                      bool bQuickEnabled);

    QRealMonitorWnd* m_pWnd = nullptr;
    bool m_bQuickPlay = false;
    int m_nShownWnd = -1;
};

}  // namespace GXM

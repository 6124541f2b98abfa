#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"

class QCheckBox;
class QPushButton;

namespace GXM {

// The bar laid over a popup playback cell: the cell's sound and a snapshot.
class QComPlaybackBtn : public QBtnMgr {
    Q_OBJECT
public:
    enum { kSound = 0, kSnapshot = 1 };

    explicit QComPlaybackBtn(QWidget* pParent = nullptr);

    void InitBtns() override;
    // The sound box follows the grid's active cell.
    void UpdateBtns() override;
    void LoadStyle() override {}
    QCheckBox* SoundBox() const { return m_pVoice; }
    QPushButton* SnapshotButton() const { return m_pPic; }

signals:
    void SgnClickedPlayWndBtn(int nButton);

private:
    QCheckBox* m_pVoice = nullptr;
    QPushButton* m_pPic = nullptr;
};

}  // namespace GXM

#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"

class QPushButton;

namespace GXM {

// The tool strip laid over the linked-video cell the mouse rests on: the
// button that closes the cell's video.
class QLinkCellBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum { kClose = 0 };
    // How long the mouse rests on a cell before the strip shows.
    static const int kShowDelayMs = 500;

    explicit QLinkCellBtnMgr(QWidget* pParent = nullptr);

    // Makes the button once and takes the strip's style sheet.
    void InitBtns() override;
    void UpdateBtns() override {}
    void LoadStyle() override;
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void sgnToolBtnClicked(int nButton);

private:
    QPushButton* m_pClose = nullptr;
};

}  // namespace GXM

#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"

class QCheckBox;

namespace GXM {

class QRealPlayWnd;

// The bar over the task editor's preview cell: the stream it plays as its
// title and the cell's sound switch. Shown while the cell plays.
class QTaskMonitorBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum { kVoice = 0 };

    explicit QTaskMonitorBtnMgr(QWidget* pParent = nullptr);

    void InitBtns() override;
    // Follows the owner's cell 0: shown and placed while it plays, hidden otherwise.
    void UpdateBtns() override;
    void LoadStyle() override;

    QCheckBox* VoiceBox() const { return m_pVoice; }
    static QString StreamText(int nStream);

private:
    QRealPlayWnd* Preview() const;

    QCheckBox* m_pVoice = nullptr;
};

}  // namespace GXM

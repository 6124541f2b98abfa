#pragma once

#include "gui/common/QCommonCtrl/QBtnMgr.h"

class QCheckBox;
class QPushButton;

namespace GXM {

// The bar laid over the selected cell of a popup live window: the cell's
// sound, a snapshot, voice talk with its device and a local recording.
class QRealPlayBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum { kVoice = 0, kPicture = 1, kTalk = 2, kRecord = 3 };

    explicit QRealPlayBtnMgr(QWidget* pParent = nullptr);

    // Makes the four buttons once, in their order, and takes the bar's style sheet.
    void InitBtns() override;
    // The check marks follow the owner's selected cell: 0, -1 before the buttons exist.
    void UpdateBtns() override { UpdateBtnState(); }
    void LoadStyle() override;
    int UpdateBtnState();

    QCheckBox* VoiceBox() const { return m_pVoice; }
    QPushButton* PictureButton() const { return m_pPic; }
    QCheckBox* TalkBox() const { return m_pTalk; }
    QCheckBox* RecordBox() const { return m_pRecord; }

signals:
    void SgnRealPlayBtnClicked(int nButton);

private slots:
    void OnBtnClickedAudio();
    void OnBtnClickedPic();
    void OnBtnClickedTalk();
    void OnBtnClickedRecord();

private:
    QCheckBox* m_pVoice = nullptr;
    QPushButton* m_pPic = nullptr;
    QCheckBox* m_pTalk = nullptr;
    QCheckBox* m_pRecord = nullptr;
};

}  // namespace GXM

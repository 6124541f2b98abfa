#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace GXM {

// The small tool strip of the intelligent live-view pages on the bar: the
// face button, the people-count button or the tracking check box, one at a time.
class QRealMonitorIVSTOOL : public QWidget {
    Q_OBJECT
public:
    explicit QRealMonitorIVSTOOL(QWidget* pParent = nullptr);

    void ShowFaceButton();
    void ShowTrackBox();
    void SetTrackState(Qt::CheckState eState);
    QPushButton* FaceButton() const { return m_pBtnFace; }
    QPushButton* PersonCountButton() const { return m_pBtnPersonCount; }
    QCheckBox* TrackBox() const { return m_pCheckLock; }

signals:
    void FaceDectionBtnClicked();
    void TrackBtnClicked(Qt::CheckState eState);

public slots:
    void OnBtnFaceDectionClicked();
    void OnBtnPersonCountClicked() {}
    void OnBtnTrackClicked();

private:
    QPushButton* m_pBtnFace = nullptr;
    QPushButton* m_pBtnPersonCount = nullptr;
    QCheckBox* m_pCheckLock = nullptr;
};

}  // namespace GXM

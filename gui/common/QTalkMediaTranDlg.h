#pragma once

#include "gui/common/QBmpDialog.h"

class QComboBox;
class QLabel;

namespace GXM {

// The audio format of a talk or a broadcast, chosen before it starts: sample
// rate, bits per sample and audio type (the talk component's codes). Each
// dialog is given its values once. The program's page services show it.
class QTalkMediaTranDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QTalkMediaTranDlg(QWidget* pParent = nullptr);

    // nMode 0 is a talk, any other a broadcast. A value outside its list leaves the list on its first item.
    void SetParam(int nSamPerSec, int nBitsPerSam, int nAudioType, int nMode);
    void GetParam(int& nSamPerSec, int& nBitsPerSam, int& nAudioType) const;
public slots:
    void OnBnClickedOK();
    void OnBnClickedCancel();

private:
    QLabel* m_pTitle = nullptr;
    QComboBox* m_pSamPerSec = nullptr;
    QComboBox* m_pBitsPerSam = nullptr;
    QComboBox* m_pAudioType = nullptr;
    int m_nSamPerSec = 8000;
    int m_nBitsPerSam = 8;
    int m_nAudioType = 1;
    int m_nMode = 0;
};

}  // namespace GXM

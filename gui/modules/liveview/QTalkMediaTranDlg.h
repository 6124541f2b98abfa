#pragma once

#include "gui/common/QBmpDialog.h"

#include <functional>

class QComboBox;

namespace GXM {

// Asks how a voice talk carries its audio: the audio format, the bits per
// sample and the samples per second.
class QTalkMediaTranDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QTalkMediaTranDlg(QWidget* pParent = nullptr);

    void SetValues(int nAudioType, int nBits, int nRate);
    void GetValues(int* pAudioType, int* pBits, int* pRate) const;
    // Runs the dialog, or lets the answerer answer it; true when accepted.
    bool Ask();

    // Answers the dialog instead of the user (tests, scripted runs); empty to remove.
    using Answerer = std::function<bool(QTalkMediaTranDlg& dlg)>;
    static void SetAnswerer(Answerer answerer);

    QComboBox* AudioTypeBox() const { return m_pType; }
    QComboBox* BitsBox() const { return m_pBits; }
    QComboBox* RateBox() const { return m_pRate; }

private:
    QComboBox* m_pType = nullptr;
    QComboBox* m_pBits = nullptr;
    QComboBox* m_pRate = nullptr;
};

}  // namespace GXM

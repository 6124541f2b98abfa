#pragma once

#include "gui/common/QBmpDialog.h"

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

namespace GXM {

// Previews a whole device: the operator picks a split (1, 4, 9 or 16 within
// the device's channel count, at most 16) and a range of its channels; the
// answer names the device, the split code and the first channel index.
class QMultiVideoPreview : public QBmpDialog {
    Q_OBJECT
public:
    explicit QMultiVideoPreview(QWidget* pParent = nullptr);

    void ShowForDevice(const QString& strDeviceId, int nChannels);
    QString DeviceId() const { return m_strDeviceId; }
    int ChannelCount() const { return m_nChannels; }
    QComboBox* SplitCombo() const { return m_pCmbSplit; }
    QComboBox* ChannelCombo() const { return m_pCmbChannel; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }
    // The split code the page's grid takes for a split number (0 for others).
    static int SplitCode(int nSplit);

signals:
    void sgnSelectData(QString strDeviceId, int nSplitCode, int nFirst);

public slots:
    void OnSpliteNumSelChanged(int nIndex);
    void OnBtnClickedOk();
    void OnBtnClieckedCancel();

private:
    void FillChannels(int nSplit);

    QList<int> m_splits;
    QString m_strDeviceId;
    int m_nChannels = 16;
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QComboBox* m_pCmbSplit = nullptr;
    QComboBox* m_pCmbChannel = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};

}  // namespace GXM

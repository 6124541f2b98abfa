#pragma once

#include "gui/common/query/QQueryCondBaseWnd.h"

class QRadioButton;

namespace GXM {

// Where a record search looks: the device's own storage or the centre's. The
// operator's last choice is kept in the settings ("playback"/"recordtype":
// "1" device, "2" centre; centre when the key is missing).
class QQueryRecordCondWnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;

    explicit QQueryRecordCondWnd(QWidget* pParent = nullptr);
    // Source, record type 0 and the record kind.
    int GetCondition(QueryCondition* pCondition) override;
    int Source() const { return m_nSource; }
    QRadioButton* DeviceButton() const { return m_pDevice; }
    QRadioButton* CenterButton() const { return m_pCenter; }
    QRadioButton* SourceButton(int nSource) const { return nSource == kSourceCenter ? m_pCenter : m_pDevice; }

signals:
    void SgnClickRecSource(int nSource);
    void SgnSelectTimeSlice();

public slots:
    void OnBnClickedRadioDev();
    void OnBnClickedRadioCenter();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void Choose(int nSource);

    QRadioButton* m_pDevice = nullptr;
    QRadioButton* m_pCenter = nullptr;
    int m_nSource = kSourceDevice;
    int m_nLanguage = 1;
};

}  // namespace GXM

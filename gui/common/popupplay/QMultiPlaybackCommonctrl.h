#pragma once

#include "gui/common/popupplay/QPlaybackCommonCtrl.h"

#include <QList>

class QRadioButton;

namespace GXM {

class QIniSettings;

// The popup that plays up to four channels' recordings over one span, each in
// its cell, with a choice of the device's or the central storage's records
// that is kept for the next time.
class QMultiPlaybackCommonctrl : public QPlaybackCommonCtrl {
    Q_OBJECT
public:
    static constexpr int kHomeX = 200;
    static constexpr int kHomeY = 200;

    explicit QMultiPlaybackCommonctrl(qint64 nWndId, QWidget* pParent = nullptr);
    ~QMultiPlaybackCommonctrl() override;

    void SetWndCount(int nCount);
    // Queries all the requests' channels over the first one's span; 0 when
    // sent, -1 before Init or when the operator keeps a pending query.
    int PlayLinkRecords(QList<EMapOpenRecord> requests);
    void UpdateTitle();

    int RecordSource() const { return m_nRecordSource; }
    QString TitleText() const { return m_strTitle; }
    QRadioButton* DeviceButton() const { return m_pDeviceBtn; }
    QRadioButton* CenterButton() const { return m_pCenterBtn; }
    // The text and the tool tip the title gets for a width and a screen width.
    static QString WrapTip(const QString& strText, const QFontMetrics& metrics, int nScreenWidth);

public slots:
    void OnDeviceRecSrcClicked();
    void OnCenterRecSrcClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    // The base names its first channel in the title; the joined names come back after it.
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void ChangeSource(int nSource);

    QString m_strTitle;
    QIniSettings* m_pSettings = nullptr;
    int m_nRecordSource = 3;
    QList<EMapOpenRecord> m_requests;
    QRadioButton* m_pDeviceBtn = nullptr;
    QRadioButton* m_pCenterBtn = nullptr;
};

}  // namespace GXM

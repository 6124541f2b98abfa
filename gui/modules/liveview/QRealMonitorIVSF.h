#pragma once

#include "gui/modules/liveview/QRealMonitorVariant.h"

namespace GXM {

class CIvsFDlg;

// The live-view page of face detection and recognition: device type 404.
class QRealMonitorIVSF : public QRealMonitorVariant {
    Q_OBJECT
public:
    explicit QRealMonitorIVSF(QWidget* pParent = nullptr);

    int SetupVariant() override;
    CIvsFDlg* FacePanel() const { return m_pFaceDlg; }
    // Face alarms (579) go to the face panel, the others to the page's cells.
    int OnAlarmIvsNotify(QString strChannelId, int nType, int nValue, QString strText1, QString strText2,
                         long long nTime, QString strText3, QByteArray data, int nLength, QByteArray data2,
                         int nLength2) override;

signals:
    // The face panel is asked for.
    void sgnShowFacePanel();

public slots:
    void OnClickFaceDection();

private:
    CIvsFDlg* m_pFaceDlg = nullptr;
};

}  // namespace GXM

#pragma once

#include <QMap>
#include <QPointer>
#include <QString>

#include "gui/common/QBmpDialog.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QLabel;
class QPushButton;

namespace GXM {

class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QVerdictColumn;

// The live window of a diagnosed channel: its live video beside the six
// verdicts of its latest diagnosis.
class QRealWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QRealWnd(QWidget* pParent = nullptr);
    ~QRealWnd() override;

    // -1 when one is null.
    int Init(IDeviceInfoComponent* pInfo, IRealStreamComponent* pStream, IRenderComponent* pRender);
    void UnInit();
    // The server connection is gone: the video closes.
    void Disable();
    int OnRightsChanged();
    // The multicast setting of the live video: its grid gets it, now and each time it is made.
    int SetVideoOption(bool bMultiCast);
    bool VideoOption() const { return m_bMultiCast; }
    // kind 1: the channel was removed.
    int CloseChnVideo(const char* pszChnId, int nKind);
    // A device's status changed (kind 1): its going off line closes the
    // video, its return opens it again; -1 without an id or device information.
    int OnDevStatusChange(const char* pszId, int nKind);
    void SetChnInfo(const QString& strChnName, const QString& strDevName);
    // Opens the channel's main stream, its live right checked, and shows the verdicts.
    void OpenVideo(const QString& strChnId, int nManufacturer, const DIAGNOSEVALUE& values);

    QRealPlayWnd* Video() const { return m_pVideo; }
    QString ChannelId() const { return m_strChnId; }
    // What the video area says instead of a picture; empty while it plays.
    QString VideoMessage() const;
    // The row of an item in screen order, and its state label.
    QWidget* Row(int nItem) const;
    QLabel* StateLabel(int nItem) const;
    // The verdict each state label shows, 5 for a hidden row.
    int ShownState(int nItem) const;

    // The video on the whole screen, or back in its place in the window.
    void SetVideoFullScreen(bool bFullScreen);
    bool IsVideoFullScreen() const { return m_pVideo && m_pVideo->isWindow(); }

public slots:
    void OnBtnClose();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool m_bMultiCast = false;
    void ShowMessage(const QString& strText);
    void CloseVideo();

    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    QLabel* m_pChnName = nullptr;
    QLabel* m_pDevName = nullptr;
    QPushButton* m_pClose = nullptr;
    QWidget* m_pVideoHost = nullptr;
    QLabel* m_pMessage = nullptr;
    QPointer<QRealPlayWnd> m_pVideo;
    QVerdictColumn* m_pVerdicts = nullptr;
    DIAGNOSEVALUE m_values;
    int m_nManufacturer = 0;
    // The video was closed because its device went off line.
    bool m_bClosedOffline = false;
    QString m_strChnId;
};

}  // namespace GXM

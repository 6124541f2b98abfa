#pragma once

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include "gui/common/webhost/QWebHost.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;

// One linked camera's recording around a pass.
struct AnprRecordSegment {
    QString strCameraId;
    QDateTime begin;
    QDateTime end;
    int nSource = 3;  // 2 the device's recordings, 3 the platform's
    int nX = 0;       // where the popup goes when this is the first linked camera's segment
    int nY = 0;
    int nSlot = -1;  // the bay's linked camera 0-3 it plays, -1 for none
};

// The platform's vehicle pass records: its search page hosted full size, which
// may ask the client to show a pass picture, to test an address, and to play
// the recordings of a bay's linked cameras around a pass.
class QAnprCarQueryCtrl : public QWidget, public LinkWebLinster {
    Q_OBJECT
public:
    explicit QAnprCarQueryCtrl(QWidget* pParent = nullptr);
    ~QAnprCarQueryCtrl() override;

    // Builds the page's address from the log-in and loads it; 0.
    int InitPage(RWSdk::IRWSDKEntity* pEntity, IClientInitComponent* pLogin,
                 IDeviceInfoComponent* pDeviceInfo);
    void ReloadPage();
    void SetRecordSpan(int nSeconds) { m_nRecordSpan = nSeconds; }
    int RecordSpan() const { return m_nRecordSpan; }
    QUrl PageUrl() const { return m_url; }
    QWebHost* WebHost() const { return m_pWeb; }

    // The page's address for a server, port and language type (1 Chinese, else English).
    static QUrl BuildUrl(const QString& strServer, int nPort, int nLanguage);
    // The recordings of a pass ("bay*...,yyyy-MM-dd hh:mm:ss"); strNotice says why there are none.
    QVector<AnprRecordSegment> LinkedSegments(const QString& strParam, QString& strNotice) const;
    // Where their popup goes in the page: the first linked camera's place, the page's corner without it.
    static QPoint PopupPosition(const QVector<AnprRecordSegment>& segments);
    // 1 when "host:port" answers within 3 s.
    static int CheckConnection(const QString& strParam);

    int OnWebCall(const char* pszMethod, const char* pszParams) override;

signals:
    // The linked recordings of a pass, for the popup playback window.
    void sgnPlayLinkedRecords(QVector<GXM::AnprRecordSegment> segments);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void StartPage();
    void ShowNotice(const QString& strText);

    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IClientInitComponent* m_pLogin = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QWebHost* m_pWeb = nullptr;
    QUrl m_url;
    int m_nRecordSpan = 20;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::AnprRecordSegment)

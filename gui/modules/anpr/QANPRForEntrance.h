#pragma once

#include <QElapsedTimer>
#include <QMetaType>
#include <QPersistentModelIndex>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gui/common/QBmpDialog.h"

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace RWSdk {
class IRWSDKBay;
class IRWSDKEntity;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class IANPRMonitorComponent;
class IDeviceInfoComponent;

// A car the platform reported at a bay, copied off the SDK's thread.
struct QBayCarNotice {
    QString strChannel;
    QString strPlate;
    int nCarNoType = 0;
    int nLicenType = 0;
    int nCarColor = 0;
    int nCarType = 0;
    int nCarDirect = 0;
    int nCarLogo = 0;
    qint64 nCapTime = 0;
    int nAlarmType = 0;
    QString strOwnerName;
    QString strOwnerTel;
    QString strCarImgUrl[3];
    std::string strPtsIp;
    std::string strPtsIpY;
    int nPicPort = 0;
    int nPicPortY = 0;
};
using QBayCarNoticePtr = QSharedPointer<const QBayCarNotice>;

// The entrance or exit view of one bay: the latest car's picture above the
// last hundred cars that passed.
class QANPRForEntrance : public QBmpDialog {
    Q_OBJECT
public:
    enum { kBayRight = 0x2000, kMaxRows = 100, kProbeTimeoutMs = 3000, kRetryProbeMs = 30000 };
    enum Column {
        ColPlate,
        ColOwner,
        ColPhone,
        ColCarType,
        ColCapTime,
        ColChannel,
        ColColor,
        ColDirect,
        ColUrl
    };
    enum { kMaxPictureBytes = 20 * 1024 * 1024 };

    QANPRForEntrance(QWidget* pParent, int x, int y);
    ~QANPRForEntrance() override;

    int Init(IANPRMonitorComponent* pMonitor, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo);
    void SetBayChannel(const char* pszChannelId);
    void UnInit();

    QStandardItemModel* Model() const { return m_pModel; }
    QTableView* Table() const { return m_pTable; }
    QLabel* Picture() const { return m_pPicture; }
    QLabel* Title() const { return m_pLabel; }
    // The message the picture area shows in place of a picture; empty while a picture shows.
    QString PictureMessage() const { return m_strMessage; }
    // The address the shown picture came from (or is coming from).
    QUrl PictureUrl() const { return m_pictureUrl; }
    bool IsFetchingPicture() const { return m_pReply != nullptr; }
    int Rights() const { return m_nRights; }

    // The picture server address of a notice from the servers that answered;
    // without path when none did.
    static QUrl BuildUrl(const QBayCarNotice& notice, const std::string& strIp, int nPort);
    static QString PicturePath(const QBayCarNotice& notice);

    static int SdkCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);

signals:
    void sgnWndClose();
    void sgnNotifyCarDetailInfo(QString strPlate, int nColor, QString strChannel, int nDirect,
                                QString strTime, QString strUrl);
    void sgnBayCarInfoNotify(GXM::QBayCarNoticePtr notice);

public slots:
    void OnBtnClose();
    void OnBayCarInfoNotify(GXM::QBayCarNoticePtr notice);
    void OnListDoubleClicked(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct Pending {
        QPersistentModelIndex row;
        QBayCarNoticePtr notice;
    };
    void ShowMessage(const QString& strText);
    void ResolvePicture(const QPersistentModelIndex& row, const QBayCarNoticePtr& notice);
    void OnProbeDone(const std::vector<std::pair<std::string, int>>& answered);
    void SetRowUrl(const QPersistentModelIndex& row, const QUrl& url, bool bShow);
    void FetchPicture(const QUrl& url);
    void OnPictureFetched(QNetworkReply* pReply);
    QString ChannelId() const;

    QLabel* m_pLabel = nullptr;
    QPushButton* m_pClose = nullptr;
    QLabel* m_pPicture = nullptr;
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QNetworkAccessManager* m_pNet = nullptr;
    QNetworkReply* m_pReply = nullptr;

    RWSdk::IRWSDKBay* m_pBay = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    IANPRMonitorComponent* m_pMonitor = nullptr;
    // Read by the SDK's thread.
    mutable std::mutex m_idLock;
    std::string m_strChannelId;
    // The right is granted by the channel record only; until then nothing shows.
    int m_nRights = 0;
    std::map<std::string, int> m_servers;
    bool m_bProbing = false;
    QElapsedTimer m_sinceFailedProbe;
    std::vector<Pending> m_pending;
    QString m_strMessage;
    QUrl m_pictureUrl;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::QBayCarNoticePtr)

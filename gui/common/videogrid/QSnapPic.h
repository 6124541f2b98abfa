#pragma once

#include "client/media/LocalResRecords.h"
#include "client/media/PicAccessTypes.h"
#include "gui/common/listeners/PicCapRetTempInfo.h"
#include "gui/common/snapshot/QSnapPicCtrl.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class CDBHandler;
class CPicAccessOperation;
class IDeviceInfoComponent;
class IPicAccessComponent;
class IRenderComponent;
class QSnapPicListener;

// What a snapshot is named after.
using CapturePicInfo = SnapChannelInfo;

// The event information that goes with an uploaded picture.
struct PicEventInfo {
    std::string szEventSource, szScreenTime, szAddress, szEventDesc, szEventType, szFileName, szPath;
};

// What an uploaded picture's announcement says of it.
struct PicUploadInfo {
    std::string szFilePath, szCatchReason, szCatchRemark, szChnlId;
    int64_t nTime = 0;
};

// The snapshots of one render's play ports: the picture component takes them;
// a single one is shown for its reason and remark (or saved at once when
// silent) and written with its row in the local database; a series is written
// by the component itself. A saved picture may go on to an FTP server.
class QSnapPic : public QObject {
    Q_OBJECT
public:
    enum { kBmp = 0, kJpeg = 1 };
    // The FTP code of an upload.
    static constexpr int kFtpUpload = 1;
    // The FTP server's answer for a target it cannot use.
    static constexpr int kFtpPathUnusable = 42;

    explicit QSnapPic(QObject* pParent = nullptr);
    ~QSnapPic() override;

    // The component that takes, writes and indexes the pictures (not owned); -1 for null.
    int SetPicAccessComponent(IPicAccessComponent* pPictures);
    // A picture component of the service's own over the render, indexing into
    // the local database named strDatabase (empty: the default one); null
    // releases it.
    int SetRender(IRenderComponent* pRender, const QString& strDatabase = QString());
    // Cuts the service from its components; later requests return -1.
    void Release();

    // -1 for an empty text, which keeps the current folder.
    int SetUploadPath(const QString& strPath);
    QString UploadPath() const { return m_strPath; }
    // kBmp or kJpeg for the pictures taken from now on; with any other the next capture is refused.
    int SetPicFormat(int nFormat);
    int PicFormat() const { return m_nFormat; }
    // Whether a single snapshot is first shown for a reason and remark; off, it
    // is saved at once with neither.
    void SetShowDialog(bool bShow) { m_bShowDialog = bShow; }
    bool ShowsDialog() const { return m_bShowDialog; }
    // The operator the dialog names.
    void SetOperator(const QString& strOperator) { m_strOperator = strOperator; }
    // Null until the first snapshot that shows it.
    QSnapPicCtrl* Dialog() const { return m_pDialog; }
    void SetUploadBtnVisible(bool bVisible);
    void SetUploadDevTypes(const QList<int>& types);

    // The capture's sequence number (its result comes later, through the
    // dialog or straight to the file), or -1.
    int SavePicInfo(const CapturePicInfo& info, int nPort);
    // A capture whose result the window counts with TellResults' counter: a request refused at once
    // is not counted. The capture's sequence number or -1.
    int SaveCounted(const CapturePicInfo& info, int nPort, int& nPending);
    // Tells the window (on pContext's thread) of each picture: saved, with the line SavedText gives,
    // or refused, with the reason. With a counter, only as many as the window asked for through
    // SaveCounted (the service serves every window); without one, every picture.
    void TellResults(QObject* pContext, std::function<void(bool bSaved, const QString& strText)> fnTell,
                     int* pPending = nullptr);
    // A series of the count and interval set: the component writes its
    // pictures. While it runs a second one is refused. The series' number or -1.
    int MultiSnapPic(const CapturePicInfo& info, int nPort);
    // Both at least 0; the component's result, -1 without one.
    int SetContinuousCount(int nSpanMs, int nCount);
    bool SeriesRunning() const { return m_bSeriesBusy; }
    // A series holds the next one off for its pictures' time and this much more.
    static constexpr int kSeriesBusyMs = 5000;

    // What the operator gave with the last picture saved, and where it went.
    QString LastReason() const { return m_strLastReason; }
    QString LastRemark() const { return m_strLastRemark; }
    QString LastFile() const { return m_strLastFile; }

    // The FTP target folder and account of uploads; -1 for an empty text.
    int SetFtpPath(const QString& strPath);
    int SetFtpUserName(const QString& strUser);
    int SetFtpPassword(const QString& strPassword);
    // Uploads go through the entity's general module, whose answers the
    // service listens to; -1 for null or an entity without one.
    int SetSdkEntity(RWSdk::IRWSDKEntity* pEntity);
    const PicEventInfo& UploadEvent() const { return m_uploadEvent; }
    int PendingUploads() const { return m_uploads.size(); }

    static int BuildEventInfoJson(const PicEventInfo& info, std::string& out);
    static int BuildPicInfoJson(const PicCaptureInfo& row, const std::string& remotePath, std::string& out);
    static int ParseEventInfoJson(const char* pszText, PicEventInfo& info);
    static int ParsePicInfoJson(const char* pszText, PicUploadInfo& info);

    // The operator's line for a picture that was saved.
    static QString SavedText(const QString& strFile);
    // What a snapshot of the channel is named after: its name and its device's, as the device
    // information knows them (only the id without it).
    static CapturePicInfo ChannelInfoOf(const QString& strChannel, IDeviceInfoComponent* pInfo);
    // The file a picture of the channel taken now goes to: device and channel
    // names (the id when both are empty) and the time, never outside the folder
    // and never over an older picture.
    static QString FileFor(const QString& strFolder, const CapturePicInfo& info,
                           const QDateTime& time = QDateTime(), int nFormat = kJpeg);  // null: now

signals:
    void sgnPictureSaved(QString strPath);
    // strReason says in the operator's words why, and what to do.
    void sgnPictureFailed(QString strChannelId, QString strReason);
    void sgnShowNotifyText(QString strText);
    // A finished upload as JSON: its event information, and the picture of a direct one.
    void sgnUploadPicInfo(QString strJson);
    void sgnMUploadPicInfo(QString strJson);

public slots:
    void OnCaptureResult(int nSeq, PicCapRetTempInfoPtr pPicture);
    void OnMultiCaptureResult(int nIndex, GXM::PicAccess_Ret_e eResult);
    void OnShowSaveResult(QString strText);
    // An FTP answer: its sequence number and result.
    void OnUploadResult(int nSeq, int nResult);
    // The continuous series is over (its result came, or its wait ran out): the next one may start.
    void SetMultiSnapingValue();

private:
    static int SdkCallBack(int nValue, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    int Fail(const CapturePicInfo& info, const QString& strReason);
    // The outcome of a save no upload follows, told to the windows.
    enum class SaveResult { Saved, FileFailed, RowFailed };
    void Tell(const CapturePicInfo& info, SaveResult result);
    QSnapPicCtrl* EnsureDialog();
    // Writes the picture, then its row: Saved when both went through.
    SaveResult Save(const SnapPicture& picture, const CapturePicInfo& info, const QString& strReason,
                    const QString& strRemark, PicCaptureInfo* pRow);
    void OnSavePicInfo(const SnapPicture* pPicture, const QString& strReason, const QString& strRemark);
    void Upload(const PicCaptureInfo& row);

    IPicAccessComponent* m_pPictures = nullptr;
    std::unique_ptr<CDBHandler> m_pOwnDb;
    std::unique_ptr<CPicAccessOperation> m_pOwnPictures;
    QSnapPicListener* m_pListener = nullptr;
    QString m_strPath;
    QString m_strLastFile;
    bool m_bShowDialog = false;
    int m_nFormat = kJpeg;
    int m_nSeriesCount = 3;
    int m_nSeriesSpanMs = 1000;
    bool m_bSeriesBusy = false;
    QTimer* m_pSeriesTimer = nullptr;
    QString m_strOperator;
    QPointer<QSnapPicCtrl> m_pDialog;
    QString m_strLastReason;
    QString m_strLastRemark;
    QMap<int, CapturePicInfo> m_captures;
    QMap<int, PicCaptureInfo> m_uploads;
    QMap<int, QString> m_uploadPaths;
    PicEventInfo m_uploadEvent;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    QString m_strFtpPath;
    QString m_strFtpUser;
    QString m_strFtpPassword;
};

}  // namespace GXM

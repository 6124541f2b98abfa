#pragma once

#include "gui/common/snapshot/QSnapPicCtrl.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

namespace GXM {

class IRenderComponent;

// What a snapshot is named after.
using CapturePicInfo = SnapChannelInfo;

// Takes the picture a play port shows and saves it as a JPEG file.
class QSnapPic : public QObject {
    Q_OBJECT
public:
    enum { kBmp = 0, kJpeg = 1 };

    explicit QSnapPic(QObject* pParent = nullptr);
    ~QSnapPic() override;

    void SetRender(IRenderComponent* pRender) { m_pRender = pRender; }
    // An empty path keeps the current one.
    void SetUploadPath(const QString& strPath);
    QString UploadPath() const { return m_strPath; }
    // kBmp or kJpeg for the pictures taken from now on; -1 keeps the format for any other.
    int SetPicFormat(int nFormat);
    int PicFormat() const { return m_nFormat; }
    // Whether a single snapshot is first shown for a reason and remark; off, it
    // is saved at once.
    void SetShowDialog(bool bShow) { m_bShowDialog = bShow; }
    bool ShowsDialog() const { return m_bShowDialog; }
    // The operator the dialog names.
    void SetOperator(const QString& strOperator) { m_strOperator = strOperator; }
    // Null until the first snapshot that shows it.
    QSnapPicCtrl* Dialog() const { return m_pDialog; }
    // 0 when the picture was taken: written at once (the path is in LastFile()),
    // or shown in the dialog, whose Save writes it.
    int SavePicInfo(const CapturePicInfo& info, int nPort);
    // What the operator gave with the last picture saved from the dialog.
    QString LastReason() const { return m_strLastReason; }
    QString LastRemark() const { return m_strLastRemark; }
    QString LastFile() const { return m_strLastFile; }
    // A series: the first picture at once, the others one interval apart.
    void SetSeries(int nCount, int nIntervalMs);
    int SeriesCount() const { return m_nSeriesCount; }
    // 0 when the first picture was written; the others follow on this thread's timer.
    // While a series runs, and for at most kSeriesBusyMs after it was asked for, a
    // second one is refused.
    int SaveSeries(const CapturePicInfo& info, int nPort);
    bool SeriesRunning() const { return m_bSeriesBusy; }
    static constexpr int kSeriesBusyMs = 5000;

    // The operator's line for a picture that was saved.
    static QString SavedText(const QString& strFile);
    // The file a picture of the channel taken now goes to: device and channel
    // names (the id when both are empty) and the time, never outside the folder
    // and never over an older picture.
    static QString FileFor(const QString& strFolder, const CapturePicInfo& info,
                           const QDateTime& time = QDateTime(), int nFormat = kJpeg);  // null: now

signals:
    void sgnPictureSaved(QString strPath);
    // strReason says in the operator's words why, and what to do.
    void sgnPictureFailed(QString strChannelId, QString strReason);

private:
    int Fail(const CapturePicInfo& info, const QString& strReason);
    // The JPEG the port shows, or empty after reporting why not.
    QByteArray Grab(const CapturePicInfo& info, int nPort);
    int SaveNow(const CapturePicInfo& info, int nPort);
    int Write(const CapturePicInfo& info, const QByteArray& picture, const QDateTime& time, int nFormat);
    void OnSavePicInfo(const SnapPicture* pPicture, const QString& strReason, const QString& strRemark);

    IRenderComponent* m_pRender = nullptr;
    QString m_strPath;
    QString m_strLastFile;
    int m_nSeriesCount = 3;
    int m_nSeriesIntervalMs = 1000;
    bool m_bShowDialog = false;
    int m_nFormat = kJpeg;
    bool m_bSeriesBusy = false;
    int m_nSeries = 0;
    QString m_strOperator;
    QPointer<QSnapPicCtrl> m_pDialog;
    QString m_strLastReason;
    QString m_strLastRemark;
};

}  // namespace GXM

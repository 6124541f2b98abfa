#pragma once

#include <QObject>
#include <QString>

namespace GXM {

class IRenderComponent;

// What a snapshot is named after.
struct CapturePicInfo {
    QString strChannelId;
    QString strDeviceName;
    QString strChannelName;
};

// Takes the picture a play port shows and saves it as a JPEG file.
class QSnapPic : public QObject {
    Q_OBJECT
public:
    explicit QSnapPic(QObject* pParent = nullptr);

    void SetRender(IRenderComponent* pRender) { m_pRender = pRender; }
    // An empty path keeps the current one.
    void SetUploadPath(const QString& strPath);
    QString UploadPath() const { return m_strPath; }
    // 0 when the file was written; the file's path is in LastFile().
    int SavePicInfo(const CapturePicInfo& info, int nPort);
    QString LastFile() const { return m_strLastFile; }
    // A series: the first picture at once, the others one interval apart.
    void SetSeries(int nCount, int nIntervalMs);
    int SeriesCount() const { return m_nSeriesCount; }
    // 0 when the first picture was written; the others follow on this thread's timer.
    int SaveSeries(const CapturePicInfo& info, int nPort);

    // The operator's line for a picture that was saved.
    static QString SavedText(const QString& strFile);
    // The file a picture of the channel taken now goes to: device and channel
    // names (the id when both are empty) and the time, never outside the folder
    // and never over an older picture.
    static QString FileFor(const QString& strFolder, const CapturePicInfo& info);

signals:
    void sgnPictureSaved(QString strPath);
    // strReason says in the operator's words why, and what to do.
    void sgnPictureFailed(QString strChannelId, QString strReason);

private:
    int Fail(const CapturePicInfo& info, const QString& strReason);

    IRenderComponent* m_pRender = nullptr;
    QString m_strPath;
    QString m_strLastFile;
    int m_nSeriesCount = 3;
    int m_nSeriesIntervalMs = 1000;
};

}  // namespace GXM

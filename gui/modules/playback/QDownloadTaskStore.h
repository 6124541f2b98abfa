#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace GXM {

// One recording download as the manager lists it and keeps it across runs.
struct QDownloadTask {
    enum State {
        kWaiting = 1,
        kDownloading = 2,
        kPaused = 3,
        kFinished = 4,
        kFailed = 5,
        // Running when the program ended: it can be started again.
        kInterrupted = 6,
    };
    static const int kSourceDevice = 2;
    static const int kSourceCenter = 3;

    int nDownloadId = -1;  // this run's id; -1 when no download runs for it
    QString strFile;       // the local file: also what names the task across runs
    QString strChannelId;
    QString strChannelName;
    QString strDeviceName;
    int nSource = kSourceDevice;
    int nRecordType = 0;
    int nQueryId = -1;
    int64_t nBegin = 0;  // seconds
    int64_t nEnd = 0;
    int64_t nTotalKB = 0;  // 0 unknown
    int64_t nDoneKB = 0;
    int nProgress = 0;  // percent; -2 when the total is not known
    int nState = kWaiting;
    QString strReason;       // why it stopped, for the operator
    bool bDiskFull = false;  // it stopped because its disk filled
    // A download of one record file: the file as the query named it.
    bool bByFile = false;
    QString strRemoteName;
    int nSsId = 0;
    QString strDiskId;
    int nHandle = 0;
    // Written as AVI through the player's recorder, not as the stream came.
    bool bSaveAsAvi = false;

    bool IsRunning() const { return nState == kWaiting || nState == kDownloading || nState == kPaused; }
    bool operator==(const QDownloadTask& o) const;
};

// The manager's tasks in a JSON file of the user's data folder, written whole
// so that a crash mid-write keeps the last list.
class QDownloadTaskStore {
public:
    explicit QDownloadTaskStore(const QString& strPath = QString());
    QString Path() const { return m_strPath; }

    // The tasks of the last run; tasks that were running come back interrupted.
    // False with a reason for a file that cannot be read; a missing file is an empty list.
    bool Load(QList<QDownloadTask>& tasks, QString* pError = nullptr) const;
    bool Save(const QList<QDownloadTask>& tasks, QString* pError = nullptr) const;

private:
    QString m_strPath;
};

}  // namespace GXM

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace GXM {

// One recording download as a page asks the manager to start it, and as the
// manager shows it from the download component's record.
struct QDownloadTask {
    // The states of the component's download records; the pages also show 5.
    enum State { kStopped = 0, kWaiting = 1, kDownloading = 2, kPaused = 3, kFinished = 4, kFailed = 5 };
    static const int kSourceDevice = 2;
    static const int kSourceCenter = 3;

    int nDownloadId = -1;  // the component's id; -1 before the start
    QString strFile;       // the local file
    // The local file's name as it was built, before a number or the stream's
    // extension: a by-file download is known again by it.
    QString strBuiltName;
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
    // A download of one record file: the file as the query named it.
    bool bByFile = false;
    QString strRemoteName;
    int nSsId = 0;
    QString strDiskId;
    int nHandle = 0;
    // Written as AVI through the player's recorder, not as the stream came.
    bool bSaveAsAvi = false;
    // The finished files of a download cut into pieces.
    QStringList pieces;

    bool IsRunning() const { return nState == kWaiting || nState == kDownloading || nState == kPaused; }
    bool operator==(const QDownloadTask& o) const;
};

}  // namespace GXM

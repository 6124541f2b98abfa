#pragma once

#include "client/media/IDownloadListener.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace GXM {

// The download component's reports as Qt signals. The component calls on its
// own threads, and also on the caller's thread from inside a stop: receivers
// connect queued, so they never re-enter the component from its own call.
class QDownloadListener : public QObject, public IDownloadListener {
    Q_OBJECT
public:
    explicit QDownloadListener(QObject* pParent = nullptr);

    int OnDownloadResult(int nResult, int nType, int nDownloadId, IDownloadListener* pSelf) override;
    int OnDownloadProgressResult(int nPercent, int64_t nKB, int nDownloadId, IDownloadListener* pSelf,
                                 int nFileType) override;
    int OnCancelDownload(int nCode, int64_t nZero, int nDownloadId, IDownloadListener* pSelf) override;
    int OnReDownLoadResult(int nOldId, int nNewId, IDownloadListener* pSelf) override;
    int OnFileDownloadFinish(int nResult, const char* pszFile, int64_t nBytes, int64_t nBegin, int64_t nEnd,
                             int nDownloadId, IDownloadListener* pSelf, int nFileType) override;

    // Reports made on threads other than the object's so far.
    int ReportsFromWorkers() const { return m_nWorkerReports.load(); }

signals:
    // Each carries the listener the component called: the one that started the download.
    void sgnDownloadResult(int nResult, int nType, int nDownloadId, GXM::IDownloadListener* pListen);
    // nPercent: 0 to 100, -1 finished, -2 the size is not known.
    void sgnDownloadProgressResult(int nPercent, qint64 nKB, int nDownloadId, GXM::IDownloadListener* pListen,
                                   int nFileType);
    // The same without the stream type.
    void sgnDownloadProgressResult(int nPercent, qint64 nKB, int nDownloadId,
                                   GXM::IDownloadListener* pListen);
    void sgnCancelDownload(int nCode, qint64 nKB, int nDownloadId, GXM::IDownloadListener* pListen);
    void sgnReDownLoadResult(int nOldId, int nNewId, GXM::IDownloadListener* pListen);
    void sgnFileDownloadFinish(int nResult, QString strFile, qint64 nBytes, qint64 nBegin, qint64 nEnd,
                               int nDownloadId, GXM::IDownloadListener* pListen, int nFileType);

private:
    void Count();

    std::atomic<int> m_nWorkerReports{0};
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::IDownloadListener*)

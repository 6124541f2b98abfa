#include "gui/modules/playback/QDownloadListener.h"

#include <QFile>
#include <QThread>

namespace GXM {

QDownloadListener::QDownloadListener(QObject* pParent) : QObject(pParent) {}

void QDownloadListener::Count()
{
    if (QThread::currentThread() != thread())
        ++m_nWorkerReports;
}

int QDownloadListener::OnDownloadResult(int nResult, int nType, int nDownloadId, IDownloadListener*)
{
    Count();
    emit sgnDownloadResult(nResult, nType, nDownloadId);
    return 0;
}

int QDownloadListener::OnDownloadProgressResult(int nPercent, int64_t nKB, int nDownloadId,
                                                IDownloadListener*, int nFileType)
{
    Count();
    emit sgnDownloadProgressResult(nPercent, qint64(nKB), nDownloadId, nFileType);
    return 0;
}

int QDownloadListener::OnCancelDownload(int nCode, int64_t, int nDownloadId, IDownloadListener*)
{
    Count();
    emit sgnCancelDownload(nCode, nDownloadId);
    return 0;
}

int QDownloadListener::OnReDownLoadResult(int nOldId, int nNewId, IDownloadListener*)
{
    Count();
    emit sgnReDownLoadResult(nOldId, nNewId);
    return 0;
}

int QDownloadListener::OnFileDownloadFinish(int nResult, const char* pszFile, int64_t nBytes, int64_t nBegin,
                                            int64_t nEnd, int nDownloadId, IDownloadListener*, int nFileType)
{
    Count();
    // File names are the local file system's bytes.
    emit sgnFileDownloadFinish(nResult, pszFile != nullptr ? QFile::decodeName(pszFile) : QString(),
                               qint64(nBytes), qint64(nBegin), qint64(nEnd), nDownloadId, nFileType);
    return 0;
}

}  // namespace GXM

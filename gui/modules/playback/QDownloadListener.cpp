/*
 * Turns the download component's callbacks into Qt signals. Each callback counts itself, emits its
 * arguments as Qt types and answers 0, so what receivers do has no influence on the answer.
 */
#include "gui/modules/playback/QDownloadListener.h"

#include <QFile>
#include <QThread>

namespace GXM {

QDownloadListener::QDownloadListener(QObject* pParent) : QObject(pParent)
{
    // Queued connections look argument types up by name at run time, so the name has to match the
    // one written in the signals.
    qRegisterMetaType<GXM::IDownloadListener*>("GXM::IDownloadListener*");
}

void QDownloadListener::Count()
{
    // A report made on this object's own thread, as from inside a stop, is not counted.
    if (QThread::currentThread() != thread())
        ++m_nWorkerReports;
}

int QDownloadListener::OnDownloadResult(int nResult, int nType, int nDownloadId, IDownloadListener* pSelf)
{
    Count();
    emit sgnDownloadResult(nResult, nType, nDownloadId, pSelf);
    return 0;
}

int QDownloadListener::OnDownloadProgressResult(int nPercent, int64_t nKB, int nDownloadId,
                                                IDownloadListener* pSelf, int nFileType)
{
    Count();
    // Both overloads go out for one report; a receiver connected to both would hear it twice.
    emit sgnDownloadProgressResult(nPercent, qint64(nKB), nDownloadId, pSelf, nFileType);
    emit sgnDownloadProgressResult(nPercent, qint64(nKB), nDownloadId, pSelf);
    return 0;
}

int QDownloadListener::OnCancelDownload(int nCode, int64_t nKB, int nDownloadId, IDownloadListener* pSelf)
{
    Count();
    emit sgnCancelDownload(nCode, qint64(nKB), nDownloadId, pSelf);
    return 0;
}

int QDownloadListener::OnReDownLoadResult(int nOldId, int nNewId, IDownloadListener* pSelf)
{
    Count();
    emit sgnReDownLoadResult(nOldId, nNewId, pSelf);
    return 0;
}

int QDownloadListener::OnFileDownloadFinish(int nResult, const char* pszFile, int64_t nBytes, int64_t nBegin,
                                            int64_t nEnd, int nDownloadId, IDownloadListener* pSelf,
                                            int nFileType)
{
    Count();
    // File names are the local file system's bytes.
    emit sgnFileDownloadFinish(nResult, pszFile != nullptr ? QFile::decodeName(pszFile) : QString(),
                               qint64(nBytes), qint64(nBegin), qint64(nEnd), nDownloadId, pSelf, nFileType);
    return 0;
}

}  // namespace GXM

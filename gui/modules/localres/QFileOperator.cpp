/*
 * Queues jobs under m_mutex for one worker thread, which sleeps on m_wake, takes the oldest job
 * and works through its items with the store. A file that fails does not stop its job; the item
 * and its error text are gathered and the next item follows. The end of a job is told twice: first
 * to the listener on the worker thread, then by a signal queued to the operator's own thread. The
 * mutex guards the queue, the stop flag, the listener, the opener and the count of unreported
 * jobs, while the store pointer is atomic and read without it.
 */
#include "gui/modules/localres/QFileOperator.h"

#include "gui/modules/localres/QFileManagerReveal.h"
#include "gui/modules/localres/QLocalResStore.h"

#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace GXM {

QFileOperator::QFileOperator(QLocalResStore* pStore, QObject* pParent) : QObject(pParent), m_pStore(pStore)
{
    // The desktop is asked from the GUI thread; the worker only looks whether the file is there. The file
    // manager selects the file; without one the folder opens (xdg-open).
    m_folderOpener = [](const QString& strFile) {
        QMetaObject::invokeMethod(
            qApp,
            [strFile] {
                RevealInFileManager(strFile, QDBusConnection::sessionBus(), [](const QString& strFolder) {
                    QDesktopServices::openUrl(QUrl::fromLocalFile(strFolder));
                });
            },
            Qt::QueuedConnection);
        // This says only that the request was queued; whether a window opens is not known yet.
        return true;
    };
    // Started last, so that the opener is already in place when the worker runs its first job.
    m_worker = std::thread([this] { Run(); });
}

QFileOperator::~QFileOperator()
{
    {
        // Waits here while the listener is being called, since Run holds this mutex during that
        // call.
        std::lock_guard<std::mutex> lock(m_mutex);
        // A job still running reports to nobody.
        m_pListener = nullptr;
        m_bStop = true;
        m_jobs.clear();
        m_nUnreported = 0;
    }
    m_wake.notify_all();
    // Joined without the mutex: the worker needs it to finish its job and to see m_bStop.
    m_worker.join();
}

int QFileOperator::AddFileOperation(int nOperation, const ResFile_List& items, const QString& strFolder,
                                    const QVector<bool>& replace)
{
    // Run relies on these tests: OpenFolder takes the first item without looking whether there is
    // one.
    if (nOperation < Copy || nOperation > OpenFolder || items.isEmpty() || m_pStore == nullptr)
        return -1;
    if ((nOperation == Copy || nOperation == Move) && strFolder.isEmpty())
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(Job{nOperation, items, strFolder, replace});
        // Counted on queueing, not on starting, so a job is in PendingCount from the moment it is
        // accepted.
        ++m_nUnreported;
    }
    m_wake.notify_one();
    return 0;
}

void QFileOperator::SetListener(FileOperatorListener* pListener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pListener = pListener;
}

void QFileOperator::SetFolderOpener(FolderOpener opener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folderOpener = std::move(opener);
}

int QFileOperator::PendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nUnreported;
}

bool QFileOperator::IsBusy() const
{
    return PendingCount() > 0;
}

void QFileOperator::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The condition is tested before sleeping, so a job queued before the worker got here
            // is not missed.
            m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
            // Looked at before the queue: once stopped, no further job is taken.
            if (m_bStop)
                return;
            // Moved out so that the mutex is free during the file work and new jobs can be queued
            // meanwhile.
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        ResFile_List failed;
        QString strOutPath;
        QStringList errors;
        int nResult = -1;
        switch (job.nOperation) {
            case Copy:
                nResult = ResFileCopy(job.items, &failed, job.strFolder, job.replace, &errors);
                break;
            case Move:
                nResult = ResFileCut(job.items, &failed, job.strFolder, &strOutPath, job.replace, &errors);
                break;
            case Delete:
                nResult = ResFileDelete(job.items, &failed, &errors);
                break;
            case OpenFolder:
                // This result is 1 or 0, while the other operations give 0 or -1.
                nResult = OpenFileDir(job.items.first());
                break;
            default:
                break;
        }
        {
            // Held during the call, so once SetListener(nullptr) returns no call to the old
            // listener is running. The listener must therefore not call back into methods that
            // take this mutex, such as PendingCount.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_pListener)
                m_pListener->OnFileOperFinished(job.nOperation, nResult, job.items, failed, strOutPath);
        }
        // Queued to the GUI thread; dropped when the operator is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, nOperation = job.nOperation, errors] {
                {
                    // Lowered before the signal goes out, so a slot that asks IsBusy no longer
                    // counts this job. The inner block frees the mutex first, which lets the slot
                    // queue another job.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    --m_nUnreported;
                }
                emit sgnFileOperFinished(nOperation, errors.size(), errors);
            },
            Qt::QueuedConnection);
    }
}

int QFileOperator::CopyOrCut(bool bMove, const ResFile_List& lstItems, ResFile_List* pFailed,
                             const QString& strDestPath, const QVector<bool>& replace, QStringList* pErrors)
{
    // Read once, so that a SetStore in the middle of the job does not split its items between two
    // stores.
    QLocalResStore* pStore = m_pStore;
    if (!pStore || strDestPath.isEmpty() || !QFileInfo(strDestPath).isDir())
        return -1;
    for (int i = 0; i < lstItems.size(); ++i) {
        const QLocalResItem& item = lstItems[i];
        QString strError;
        // A replace list shorter than the items counts as false for the rest: with three items and
        // {true}, only the first may replace a file.
        if (pStore->CopyTo(item, strDestPath, bMove, &strError, replace.value(i, false)))
            continue;
        if (pFailed)
            pFailed->append(item);
        if (pErrors)
            pErrors->append(strError);
    }
    // Reaching the end of the list gives 0 even when items failed; the caller has to look at
    // pFailed or pErrors for those.
    return 0;
}

int QFileOperator::ResFileCopy(const ResFile_List& lstItems, ResFile_List* pFailed,
                               const QString& strDestPath, const QVector<bool>& replace, QStringList* pErrors)
{
    return CopyOrCut(false, lstItems, pFailed, strDestPath, replace, pErrors);
}

int QFileOperator::ResFileCut(const ResFile_List& lstItems, ResFile_List* pFailed, const QString& strDestPath,
                              QString* pOutPath, const QVector<bool>& replace, QStringList* pErrors)
{
    WBL_LOG("LocalRes", wbl::DPrintLog::LEVEL_INFO, "QFileOperator::ResFileCut strDestPath = %s",
            strDestPath.toUtf8().constData());
    const int nResult = CopyOrCut(true, lstItems, pFailed, strDestPath, replace, pErrors);
    // The output path is filled only when the folder was usable; on -1 it keeps what it held.
    if (nResult == 0 && pOutPath)
        *pOutPath = QDir(strDestPath).absolutePath();
    return nResult;
}

int QFileOperator::ResFileDelete(const ResFile_List& lstItems, ResFile_List* pFailed, QStringList* pErrors)
{
    QLocalResStore* pStore = m_pStore;
    if (!pStore)
        return -1;
    // Goes on after a failure, as CopyOrCut does, and returns 0 whatever the number of failed
    // items.
    for (const QLocalResItem& item : lstItems) {
        QString strError;
        if (pStore->Remove(item, &strError))
            continue;
        if (pFailed)
            pFailed->append(item);
        if (pErrors)
            pErrors->append(strError);
    }
    return 0;
}

int QFileOperator::OpenFileDir(const ResFileItem_Info_t& item)
{
    const QString strFile = item.Path();
    if (!QFileInfo(strFile).isFile())
        return 0;
    FolderOpener opener;
    {
        // Copied under the mutex and called without it, so an opener may use the operator's own
        // methods.
        std::lock_guard<std::mutex> lock(m_mutex);
        opener = m_folderOpener;
    }
    if (opener)
        opener(strFile);
    return 1;
}

}  // namespace GXM

#include "gui/modules/localres/QFileOperator.h"

#include "gui/modules/localres/QLocalResStore.h"

namespace GXM {

QFileOperator::QFileOperator(QLocalResStore* pStore, QObject* pParent) : QObject(pParent), m_pStore(pStore)
{
    m_worker = std::thread([this] { Run(); });
}

QFileOperator::~QFileOperator()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_jobs.clear();
        m_nUnreported = 0;
    }
    m_wake.notify_all();
    m_worker.join();
}

int QFileOperator::AddFileOperation(int nOperation, const ResFile_List& items, const QString& strFolder,
                                    const QVector<bool>& replace)
{
    if (nOperation < Copy || nOperation > Delete || items.isEmpty() || m_pStore == nullptr)
        return -1;
    if (nOperation != Delete && strFolder.isEmpty())
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(Job{nOperation, items, strFolder, replace});
        ++m_nUnreported;
    }
    m_wake.notify_one();
    return 0;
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
            m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
            if (m_bStop)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        const QStringList errors = RunJob(job);
        // Queued to the GUI thread; dropped when the operator is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, nOperation = job.nOperation, errors] {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    --m_nUnreported;
                }
                emit sgnFileOperFinished(nOperation, errors.size(), errors);
            },
            Qt::QueuedConnection);
    }
}

QStringList QFileOperator::RunJob(const Job& job)
{
    QStringList errors;
    for (int i = 0; i < job.items.size(); ++i) {
        const QLocalResItem& item = job.items[i];
        QString strError;
        const bool bDone = job.nOperation == Delete
                               ? m_pStore->Remove(item, &strError)
                               : m_pStore->CopyTo(item, job.strFolder, job.nOperation == Move, &strError,
                                                  job.replace.value(i, false));
        if (!bDone)
            errors << strError;
    }
    return errors;
}

}  // namespace GXM

#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace GXM {

class QLocalResStore;

// Runs the copies, moves and deletions of local resources one job at a time
// on a thread of its own, so a large file never stalls the window. The
// questions (which folder, replace or not) are asked before a job is queued;
// each job's outcome comes back on the GUI thread.
class QFileOperator : public QObject {
    Q_OBJECT
public:
    enum Operation { Copy = 1, Move = 2, Delete = 3 };

    // The store outlives the operator; its database takes the worker's updates.
    explicit QFileOperator(QLocalResStore* pStore, QObject* pParent = nullptr);
    // Jobs not started are dropped; the one running ends first.
    ~QFileOperator() override;

    // Queues a job; replace[i] lets item i's copy replace a file of its name in the folder. -1
    // for an unknown operation, no items, or a copy or move without a folder.
    int AddFileOperation(int nOperation, const ResFile_List& items, const QString& strFolder = QString(),
                         const QVector<bool>& replace = {});
    // Jobs queued or running whose outcome has not been told yet.
    int PendingCount() const;
    bool IsBusy() const;

signals:
    // One job ended; errors holds a sentence per file that failed.
    void sgnFileOperFinished(int nOperation, int nFailed, const QStringList& errors);

private:
    struct Job {
        int nOperation = 0;
        ResFile_List items;
        QString strFolder;
        QVector<bool> replace;
    };
    void Run();
    QStringList RunJob(const Job& job);

    QLocalResStore* m_pStore;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    int m_nUnreported = 0;
    bool m_bStop = false;
    std::thread m_worker;
};

}  // namespace GXM

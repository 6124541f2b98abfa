#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace GXM {

class QLocalResStore;

// Told, on the worker thread, how each job ended: the items it was given and
// those of them that failed. The implementer passes it on to its own thread.
class FileOperatorListener {
public:
    virtual ~FileOperatorListener() = default;
    virtual void OnFileOperFinished(int nOperType, int nResult, ResFile_List lstItems, ResFile_List lstFailed,
                                    QString strDestPath) = 0;
};

// Runs the copies, moves and deletions of local resources one job at a time
// on a thread of its own, so a large file never stalls the window. The
// questions (which folder, replace or not) are asked before a job is queued;
// each job's outcome comes back on the GUI thread.
class QFileOperator : public QObject {
    Q_OBJECT
public:
    enum Operation { Copy = 1, Move = 2, Delete = 3, OpenFolder = 4 };

    // The store outlives the operator; its database takes the worker's updates.
    explicit QFileOperator(QLocalResStore* pStore, QObject* pParent = nullptr);
    // Jobs not started are dropped; the one running ends first.
    ~QFileOperator() override;

    // The store the jobs work on; the worker starts with it. Null: every job ends with -1.
    void SetStore(QLocalResStore* pStore) { m_pStore = pStore; }
    // Told after every job, on the worker thread; null: nobody.
    void SetListener(FileOperatorListener* pListener);
    // Queues a job; replace[i] lets item i's copy replace a file of its name in the folder. -1
    // for an unknown operation, no items, or a copy or move without a folder. OpenFolder
    // shows the first item's folder in the file manager.
    int AddFileOperation(int nOperation, const ResFile_List& items, const QString& strFolder = QString(),
                         const QVector<bool>& replace = {});
    // Jobs queued or running whose outcome has not been told yet.
    int PendingCount() const;
    bool IsBusy() const;

    // One job's work, on the calling thread. The items that failed go to pFailed with a
    // sentence each in pErrors. -1 when nothing could be done (no store, no folder).
    int ResFileCopy(const ResFile_List& lstItems, ResFile_List* pFailed, const QString& strDestPath,
                    const QVector<bool>& replace = {}, QStringList* pErrors = nullptr);
    int ResFileCut(const ResFile_List& lstItems, ResFile_List* pFailed, const QString& strDestPath,
                   QString* pOutPath, const QVector<bool>& replace = {}, QStringList* pErrors = nullptr);
    int ResFileDelete(const ResFile_List& lstItems, ResFile_List* pFailed, QStringList* pErrors = nullptr);
    // 1 when the file is there and the file manager was asked to show it, 0 when it is gone.
    int OpenFileDir(const ResFileItem_Info_t& item);
    // How the file manager is asked; tests answer it instead. True when it started.
    using FolderOpener = std::function<bool(const QString& strFile)>;
    void SetFolderOpener(FolderOpener opener);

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
    int CopyOrCut(bool bMove, const ResFile_List& lstItems, ResFile_List* pFailed, const QString& strDestPath,
                  const QVector<bool>& replace, QStringList* pErrors);

    std::atomic<QLocalResStore*> m_pStore;
    FileOperatorListener* m_pListener = nullptr;
    FolderOpener m_folderOpener;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    int m_nUnreported = 0;
    bool m_bStop = false;
    std::thread m_worker;
};

}  // namespace GXM

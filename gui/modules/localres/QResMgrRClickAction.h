#pragma once

#include "gui/modules/localres/QFileOperator.h"
#include "gui/modules/localres/QLocalResItem.h"

#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <functional>
#include <mutex>

class QWidget;

namespace GXM {

class QLocalResStore;
class QResMgrMenuCmd;
class QResViewWidget;

// The right-click action of the resource grid: shows the menu, collects the
// marked files, asks the operator first (large selections, deletions, the
// folder, files already there), keeps files still in a job out of the next
// one, hands the jobs to the file worker, and applies what the worker did to
// the grid: deleted files lose their cells, moved ones get their new path.
class QResMgrRClickAction : public QObject, public FileOperatorListener {
    Q_OBJECT
public:
    // The questions are asked over pParent.
    explicit QResMgrRClickAction(QWidget* pParent);
    ~QResMgrRClickAction() override;
    void SetResViewWidget(QResViewWidget* pGrid) { m_pGrid = pGrid; }
    // The store the files and their rows are in; the worker works on it. -1 for none.
    int SetStore(QLocalResStore* pStore);
    // Ends the worker: the job running ends first, the rest are dropped.
    void Stop();
    QFileOperator* FileOperator() const;
    // Picks the target folder of an export in place of the folder dialog; unset, the page's
    // services ask.
    using FolderPicker = std::function<QString(QWidget* pParent, const QString& strTitle)>;
    void SetFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }

    // The marked cells' files, in cell order.
    QList<QLocalResItem> Selection() const;
    void DeleteSelected();
    void ExportSelected(bool bMove);
    // Shows the folder of the one marked file.
    void OpenSelectedFolder();
    // Whether the file is in a job not reported yet.
    bool IsBusy(const QLocalResItem& item) const;

    // From the worker's thread.
    void OnFileOperFinished(int nOperType, int nResult, ResFile_List lstItems, ResFile_List lstFailed,
                            QString strDestPath) override;

signals:
    // The recordings about to be deleted, before their job is queued.
    void sgnDeleteRecordFile(QVector<QString>& paths);
    // A job's files that were done: moved (2) into the folder, deleted (3); or a folder
    // whose file is gone (4). Emitted on the worker's thread.
    void sgnOperSucceed(int nOperation, GXM::ResFile_List list, QString strDestPath);

public slots:
    // Shows the menu at the pointer.
    int DoAction(int nIndex, int nPosX, int nPosY);
    void OnOperSucceed(int nOperation, GXM::ResFile_List list, QString strDestPath);

private:
    // A selection of this many MiB or more is copied, moved or deleted only once the operator agrees.
    static constexpr qint64 kLargeSelectionMiB = 20;
    bool ConfirmLargeSelection(const QList<QLocalResItem>& items);
    // The files not busy, marked busy now; the operator is told of the others.
    QList<QLocalResItem> TakeFree(const QList<QLocalResItem>& items);
    void Release(const ResFile_List& items);
    void Queue(int nOperation, const QList<QLocalResItem>& items, const QString& strFolder = QString(),
               const QVector<bool>& replace = {});
    void ShowNotify(const QString& strText);
    QString ChooseTargetFolder(const QList<QLocalResItem>& items) const;
    void OnJobMessages(int nOperation, int nFailed, const QStringList& errors);

    QWidget* m_pParent;
    QResViewWidget* m_pGrid = nullptr;
    FolderPicker m_folderPicker;
    QResMgrMenuCmd* m_pCmd;
    // The files queued or in work, by kind and id: a picture and a recording may share an id.
    mutable std::mutex m_busyMutex;
    QSet<QPair<int, int>> m_busy;
};

}  // namespace GXM

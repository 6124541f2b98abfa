#pragma once

#include "gui/common/QNotifyDlg.h"
#include "gui/modules/localres/QLocalResItem.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class QWidget;

namespace GXM {

class QFileOperator;
class QLocalResStore;
class QResMgrMenu;
class QResViewWidget;

// The right-click action of the resource grid: shows the menu, collects the
// marked files, asks the operator first (large selections, deletions, the
// folder, files already there), keeps files still in a job out of the next
// one, and hands the jobs to the file worker.
class QResMgrRClickAction : public QObject {
    Q_OBJECT
public:
    // The questions are asked over pParent.
    explicit QResMgrRClickAction(QWidget* pParent);
    ~QResMgrRClickAction() override;
    void SetResViewWidget(QResViewWidget* pGrid) { m_pGrid = pGrid; }
    // The store the files and their rows are in; the worker starts with it. -1 for none.
    int SetStore(QLocalResStore* pStore);
    // Ends the worker: the job running ends first, the rest are dropped.
    void Stop();
    QFileOperator* FileOperator() const { return m_pOperator.get(); }
    // The short notices (files still being worked on); null until the first.
    QNotifyDlg* Toast() const { return m_pToast; }

    // Answered by tests instead of dialogs.
    using FolderPicker = std::function<QString(QWidget* pParent, const QString& strTitle)>;
    void SetFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }

    // The marked cells' files, in cell order.
    QList<QLocalResItem> Selection() const;
    void DeleteSelected();
    void ExportSelected(bool bMove);

signals:
    // A job ended; the files it changed are to be shown anew.
    void sgnOperSucceed(int nOperation);

public slots:
    // Shows the menu at the pointer.
    int DoAction(int nIndex, int nPosX, int nPosY);

private:
    // A selection of this many MiB or more is copied, moved or deleted only once the operator agrees.
    static constexpr qint64 kLargeSelectionMiB = 20;
    bool ConfirmLargeSelection(const QList<QLocalResItem>& items);
    QList<QLocalResItem> WithoutBusy(const QList<QLocalResItem>& items);
    void Queue(int nOperation, const ResFile_List& items, const QString& strFolder = QString(),
               const QVector<bool>& replace = {});
    void OpenFolder(const QLocalResItem& item);
    void ShowNotify(const QString& strText);
    void OnFileOperFinished(int nOperation, int nFailed, const QStringList& errors);

    QWidget* m_pParent;
    QResViewWidget* m_pGrid = nullptr;
    QPointer<QNotifyDlg> m_pToast;
    FolderPicker m_folderPicker;
    // The items of each job not reported yet, in the order the worker runs them.
    std::deque<ResFile_List> m_busyJobs;
    std::unique_ptr<QFileOperator> m_pOperator;
};

}  // namespace GXM

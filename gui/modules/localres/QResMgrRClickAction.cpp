#include "gui/modules/localres/QResMgrRClickAction.h"

#include "gui/common/QCommon.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/modules/localres/QFileOperator.h"
#include "gui/modules/localres/QLocalResStore.h"
#include "gui/modules/localres/QResMgrMenu.h"
#include "gui/modules/localres/QResViewWidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace GXM {

QResMgrRClickAction::QResMgrRClickAction(QWidget* pParent) : QObject(pParent), m_pParent(pParent)
{
    qRegisterMetaType<ResFile_List>("ResFile_List");
    m_folderPicker = [](QWidget* pWidget, const QString& strTitle) {
        return QFileDialog::getExistingDirectory(
            pWidget, strTitle, QDir::homePath(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
}

QResMgrRClickAction::~QResMgrRClickAction()
{
    Stop();
}

int QResMgrRClickAction::SetStore(QLocalResStore* pStore)
{
    if (!pStore)
        return -1;
    m_pOperator = std::make_unique<QFileOperator>(pStore);
    connect(m_pOperator.get(), &QFileOperator::sgnFileOperFinished, this,
            &QResMgrRClickAction::OnFileOperFinished);
    return 0;
}

void QResMgrRClickAction::Stop()
{
    m_pOperator.reset();
    m_busyJobs.clear();
}

QList<QLocalResItem> QResMgrRClickAction::Selection() const
{
    QList<QLocalResItem> items;
    if (!m_pGrid)
        return items;
    for (int nIndex = m_pGrid->GetNextSelected(-1); nIndex >= 0; nIndex = m_pGrid->GetNextSelected(nIndex))
        items << *m_pGrid->GetResItemInfo(nIndex);
    return items;
}

int QResMgrRClickAction::DoAction(int, int, int)
{
    if (!m_pGrid)
        return -1;
    const QList<QLocalResItem> items = Selection();
    if (items.isEmpty())
        return 0;
    QResMgrMenu menu(m_pParent);
    menu.BuildMenu(m_pGrid->GetSelectedCount() > 1);
    const QAction* pChosen = menu.exec(QCursor::pos());
    switch (pChosen ? pChosen->data().toInt() : 0) {
        case QResMgrMenu::Copy:
            ExportSelected(false);
            break;
        case QResMgrMenu::Cut:
            ExportSelected(true);
            break;
        case QResMgrMenu::Delete:
            DeleteSelected();
            break;
        case QResMgrMenu::OpenContent:
            OpenFolder(items.first());
            break;
        default:
            break;
    }
    return 0;
}

void QResMgrRClickAction::OpenFolder(const QLocalResItem& item)
{
    if (!QFileInfo(item.Path()).isFile()) {
        ShowNotify(QCoreApplication::translate("QLocalResMgrCtrl", "the file is not existed!"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(item.strFolder));
}

void QResMgrRClickAction::ShowNotify(const QString& strText)
{
    if (!m_pGrid)
        return;
    if (!m_pToast) {
        m_pToast = new QNotifyDlg(m_pGrid);
        m_pToast->hide();
    }
    m_pToast->AddNotifyText(strText);
    m_pToast->show();
}

bool QResMgrRClickAction::ConfirmLargeSelection(const QList<QLocalResItem>& items)
{
    qint64 nBytes = 0;
    for (const QLocalResItem& item : items)
        nBytes += std::max<qint64>(0, QFileInfo(item.Path()).size());
    if (nBytes / 1024 / 1024 < kLargeSelectionMiB)
        return true;
    return ShowMessageBoxEx(m_pParent, tr("This file is Over Large! Continu or Cancel"), 3) == 1;
}

QList<QLocalResItem> QResMgrRClickAction::WithoutBusy(const QList<QLocalResItem>& items)
{
    QList<QLocalResItem> free;
    QString strBusy;
    for (const QLocalResItem& item : items) {
        const bool bBusy = std::any_of(m_busyJobs.begin(), m_busyJobs.end(),
                                       [&](const ResFile_List& job) { return job.contains(item); });
        if (bBusy)
            strBusy += QLatin1Char(' ') + QFileInfo(item.strName).fileName();
        else
            free.append(item);
    }
    if (!strBusy.isEmpty())
        ShowNotify(tr("those file %1 is operatoring, please wait!").arg(strBusy));
    return free;
}

void QResMgrRClickAction::Queue(int nOperation, const ResFile_List& items, const QString& strFolder,
                                const QVector<bool>& replace)
{
    if (m_pOperator && m_pOperator->AddFileOperation(nOperation, items, strFolder, replace) == 0)
        m_busyJobs.push_back(items);
}

void QResMgrRClickAction::DeleteSelected()
{
    const QList<QLocalResItem> items = WithoutBusy(Selection());
    if (items.isEmpty() || !ConfirmLargeSelection(items))
        return;
    if (ShowMessageBoxEx(m_pParent, tr("Are you sure to delete selected items?"), 3) != 1)
        return;
    Queue(QFileOperator::Delete, ResFile_List(items.begin(), items.end()));
}

void QResMgrRClickAction::ExportSelected(bool bMove)
{
    const QList<QLocalResItem> items = WithoutBusy(Selection());
    if (items.isEmpty() || !ConfirmLargeSelection(items))
        return;
    const QString strFolder = m_folderPicker(m_pParent, tr("Open Directory"));
    if (strFolder.isEmpty())
        return;
    // The questions come now; the files are written by the worker.
    ResFile_List jobItems;
    QVector<bool> replace;
    for (const QLocalResItem& item : items) {
        const QString strTarget = QLocalResStore::TargetOf(item, strFolder);
        bool bReplace = false;
        if (QFileInfo(strTarget).isFile() &&
            QFileInfo(strTarget).canonicalFilePath() != QFileInfo(item.Path()).canonicalFilePath()) {
            bReplace =
                ShowMessageBoxEx(
                    m_pParent,
                    tr("%1 already exists, replace or not?").arg(QFileInfo(item.strName).fileName()), 3) == 1;
            // A copy the operator declined is left out; a move that cannot go is told.
            if (!bReplace && !bMove)
                continue;
        }
        jobItems.append(item);
        replace.append(bReplace);
    }
    if (!jobItems.isEmpty())
        Queue(bMove ? QFileOperator::Move : QFileOperator::Copy, jobItems, strFolder, replace);
}

void QResMgrRClickAction::OnFileOperFinished(int nOperation, int, const QStringList& errors)
{
    // The worker reports its jobs in the order they were queued.
    if (!m_busyJobs.empty())
        m_busyJobs.pop_front();
    emit sgnOperSucceed(nOperation);
    if (!errors.isEmpty())
        ShowMessageBoxEx(m_pParent, errors.join('\n'), 1);
}

}  // namespace GXM

#include "gui/modules/localres/QResMgrRClickAction.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/modules/localres/QFileOperator.h"
#include "gui/modules/localres/QLocalResStore.h"
#include "gui/modules/localres/QResMgrMenu.h"
#include "gui/modules/localres/QResMgrMenuCmd.h"
#include "gui/modules/localres/QResViewWidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace GXM {

namespace {
QPair<int, int> KeyOf(const QLocalResItem& item)
{
    return qMakePair(int(item.kind), item.nId);
}
}  // namespace

QResMgrRClickAction::QResMgrRClickAction(QWidget* pParent)
    : QObject(pParent), m_pParent(pParent), m_pCmd(new QResMgrMenuCmd(this))
{
    qRegisterMetaType<ResFile_List>("ResFile_List");
    qRegisterMetaType<ResFile_List>("GXM::ResFile_List");
    // Emitted on the worker's thread, so delivered queued.
    connect(this, &QResMgrRClickAction::sgnOperSucceed, this, &QResMgrRClickAction::OnOperSucceed);
    m_pCmd->SetListener(this);
    connect(m_pCmd->FileOperator(), &QFileOperator::sgnFileOperFinished, this,
            &QResMgrRClickAction::OnJobMessages);
}

QResMgrRClickAction::~QResMgrRClickAction()
{
    Stop();
}

int QResMgrRClickAction::SetStore(QLocalResStore* pStore)
{
    return m_pCmd ? m_pCmd->SetStore(pStore) : -1;
}

void QResMgrRClickAction::Stop()
{
    // The worker is told to stop and let go of this listener before the rest goes.
    delete m_pCmd;
    m_pCmd = nullptr;
    std::lock_guard<std::mutex> lock(m_busyMutex);
    m_busy.clear();
}

QFileOperator* QResMgrRClickAction::FileOperator() const
{
    return m_pCmd ? m_pCmd->FileOperator() : nullptr;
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
    if (Selection().isEmpty())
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
            OpenSelectedFolder();
            break;
        default:
            break;
    }
    return 0;
}

void QResMgrRClickAction::ShowNotify(const QString& strText)
{
    if (!m_pGrid)
        return;
    PageServicesOf(m_pGrid).Notify(strText);
}

QString QResMgrRClickAction::ChooseTargetFolder(const QList<QLocalResItem>& items) const
{
    const QString strTitle = tr("Open Directory");
    if (m_folderPicker)
        return m_folderPicker(m_pParent, strTitle);
    // Pictures alone go where the user keeps pictures; anything else with the recordings.
    const bool bPictures = std::all_of(items.begin(), items.end(), [](const QLocalResItem& item) {
        return item.kind == QLocalResItem::Picture;
    });
    return PageServicesOf(m_pParent).ChooseFolder(
        m_pParent, strTitle, bPictures ? FileKind::Picture : FileKind::Recording, QString());
}

bool QResMgrRClickAction::ConfirmLargeSelection(const QList<QLocalResItem>& items)
{
    qint64 nBytes = 0;
    for (const QLocalResItem& item : items)
        nBytes += std::max<qint64>(0, QFileInfo(item.Path()).size());
    if (nBytes / 1024 / 1024 < kLargeSelectionMiB)
        return true;
    return PageServicesOf(m_pParent).Confirm(m_pParent, tr("This file is Over Large! Continu or Cancel"));
}

bool QResMgrRClickAction::IsBusy(const QLocalResItem& item) const
{
    std::lock_guard<std::mutex> lock(m_busyMutex);
    return m_busy.contains(KeyOf(item));
}

QList<QLocalResItem> QResMgrRClickAction::TakeFree(const QList<QLocalResItem>& items)
{
    QList<QLocalResItem> free;
    QString strBusy;
    {
        std::lock_guard<std::mutex> lock(m_busyMutex);
        for (const QLocalResItem& item : items) {
            if (m_busy.contains(KeyOf(item))) {
                strBusy += QLatin1Char(' ') + QFileInfo(item.strName).fileName();
            } else {
                m_busy.insert(KeyOf(item));
                free.append(item);
            }
        }
    }
    if (!strBusy.isEmpty())
        ShowNotify(tr("those file %1 is operatoring, please wait!").arg(strBusy));
    return free;
}

void QResMgrRClickAction::Release(const ResFile_List& items)
{
    std::lock_guard<std::mutex> lock(m_busyMutex);
    for (const QLocalResItem& item : items)
        m_busy.remove(KeyOf(item));
}

void QResMgrRClickAction::Queue(int nOperation, const QList<QLocalResItem>& items, const QString& strFolder,
                                const QVector<bool>& replace)
{
    const ResFile_List list(items.begin(), items.end());
    // A job refused leaves its files free again.
    if (!m_pCmd || m_pCmd->ExecCommand(nOperation, list, strFolder, replace) != 0)
        Release(list);
}

void QResMgrRClickAction::DeleteSelected()
{
    const QList<QLocalResItem> selected = Selection();
    if (selected.isEmpty())
        return;
    // The questions before the busy check: a file is marked only once its job is agreed.
    {
        QList<QLocalResItem> free;
        for (const QLocalResItem& item : selected)
            if (!IsBusy(item))
                free.append(item);
        if (!free.isEmpty() && !ConfirmLargeSelection(free))
            return;
        if (!free.isEmpty() &&
            !PageServicesOf(m_pParent).Confirm(m_pParent, tr("Are you sure to delete selected items?")))
            return;
    }
    const QList<QLocalResItem> items = TakeFree(selected);
    if (items.isEmpty())
        return;
    QVector<QString> recordings;
    for (const QLocalResItem& item : items)
        if (item.kind == QLocalResItem::Recording)
            recordings.append(item.Path());
    // Whoever plays them lets go of them first.
    if (!recordings.isEmpty())
        emit sgnDeleteRecordFile(recordings);
    Queue(QFileOperator::Delete, items);
}

void QResMgrRClickAction::ExportSelected(bool bMove)
{
    // Marked busy while the questions are asked, so a second request meanwhile finds them so.
    const QList<QLocalResItem> free = TakeFree(Selection());
    if (free.isEmpty())
        return;
    if (!ConfirmLargeSelection(free)) {
        Release(ResFile_List(free.begin(), free.end()));
        return;
    }
    const QString strFolder = ChooseTargetFolder(free);
    if (strFolder.isEmpty()) {
        Release(ResFile_List(free.begin(), free.end()));
        return;
    }
    // The questions come now; the files are written by the worker.
    QList<QLocalResItem> jobItems;
    QVector<bool> replace;
    ResFile_List passed;
    for (const QLocalResItem& item : free) {
        const QString strTarget = QLocalResStore::TargetOf(item, strFolder);
        bool bReplace = false;
        if (QFileInfo(strTarget).isFile() &&
            QFileInfo(strTarget).canonicalFilePath() != QFileInfo(item.Path()).canonicalFilePath()) {
            bReplace = PageServicesOf(m_pParent).Confirm(
                m_pParent, tr("%1 already exists, replace or not?").arg(QFileInfo(item.strName).fileName()));
            // A copy the operator declined is left out; a move that cannot go is told.
            if (!bReplace && !bMove) {
                passed.append(item);
                continue;
            }
        }
        jobItems.append(item);
        replace.append(bReplace);
    }
    Release(passed);
    if (!jobItems.isEmpty())
        Queue(bMove ? QFileOperator::Move : QFileOperator::Copy, jobItems, strFolder, replace);
}

void QResMgrRClickAction::OpenSelectedFolder()
{
    const QList<QLocalResItem> selected = Selection();
    if (selected.size() != 1)
        return;
    const QList<QLocalResItem> items = TakeFree(selected);
    if (!items.isEmpty())
        Queue(QFileOperator::OpenFolder, items);
}

void QResMgrRClickAction::OnFileOperFinished(int nOperType, int nResult, ResFile_List lstItems,
                                             ResFile_List lstFailed, QString strDestPath)
{
    if (m_pGrid && nResult == 0) {
        ResFile_List done;
        for (const QLocalResItem& item : qAsConst(lstItems))
            if (!lstFailed.contains(item))
                done.append(item);
        if (nOperType == QFileOperator::Move || nOperType == QFileOperator::Delete)
            emit sgnOperSucceed(nOperType, done, strDestPath);
        else if (nOperType == QFileOperator::OpenFolder)
            emit sgnOperSucceed(nOperType, ResFile_List(), strDestPath);
    }
    // Whatever the outcome, the job's files may be worked on again once the GUI thread has
    // applied it: posted after the result, so a file is never queued again before its cell changed.
    QMetaObject::invokeMethod(
        this, [this, lstItems] { Release(lstItems); }, Qt::QueuedConnection);
}

void QResMgrRClickAction::OnOperSucceed(int nOperation, ResFile_List list, QString strDestPath)
{
    if (!m_pGrid)
        return;
    if (nOperation == QFileOperator::Move) {
        for (QLocalResItem& item : list) {
            item.strFolder = strDestPath;
            m_pGrid->UpdateResFilePath(&item);
        }
    } else if (nOperation == QFileOperator::Delete) {
        m_pGrid->SubCurrentPage(list.size());
        for (const QLocalResItem& item : qAsConst(list))
            m_pGrid->RemoveResFile(item.kind, item.nId);
    } else if (nOperation == QFileOperator::OpenFolder) {
        ShowNotify(QCoreApplication::translate("QLocalResMgrCtrl", "the file is not existed!"));
    }
}

// Files a copy, move or delete could not handle are told, one line each: a silent failure would read as
// done.
void QResMgrRClickAction::OnJobMessages(int, int, const QStringList& errors)
{
    if (!errors.isEmpty())
        PageServicesOf(m_pParent).Tell(m_pParent, errors.join('\n'));
}

}  // namespace GXM

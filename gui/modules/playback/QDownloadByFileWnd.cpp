/*
 * Lists the recorded files of one channel in a table with tick boxes, and starts or stops their
 * downloads through the manager. The model keeps three lists of equal length, one entry per row:
 * the files, the ticks and the states. The window fills it in SetRecordFiles(), and each report of
 * the manager makes MarkDownloaded() work out every state anew from the manager's tasks. A timer
 * adds up the ticked sizes and reads the free disk space, which DownloadChecked() needs before it
 * starts anything.
 */
#include "gui/modules/playback/QDownloadByFileWnd.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTextRoom.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStorageInfo>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <list>
#include <optional>

namespace GXM {

namespace {

// Identifies a record by its times and name: 100, 200 and "a" give "100_200_a". The name is filled
// in last, so a percent sign in it can't be taken for a placeholder.
QString FileKey(int64_t nBegin, int64_t nEnd, const QString& strRemoteName)
{
    return QString("%1_%2_%3").arg(nBegin).arg(nEnd).arg(strRemoteName);
}

QString FileTimeText(int32_t nSeconds)
{
    // The signed field is read as unsigned, so times beyond 2147483647, which are stored as
    // negative numbers, still come out right.
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString("yyyy-MM-dd hh:mm:ss");
}

QString RemoteName(const RWSdk::RecordQueryItem& file)
{
    // A name that fills the whole array has no closing zero; the bounded length keeps the read
    // inside the array.
    return QString::fromUtf8(file.szFileName, int(strnlen(file.szFileName, sizeof file.szFileName)));
}

}  // namespace

QDownloadByFileModel::QDownloadByFileModel(QObject* pParent) : QAbstractTableModel(pParent) {}

void QDownloadByFileModel::SetFiles(std::vector<RWSdk::RecordQueryItem> files, int nSource,
                                    const std::vector<int>& states)
{
    beginResetModel();
    m_files = std::move(files);
    m_nSource = nSource;
    // New files start without ticks. All three lists are resized inside the reset, because data()
    // indexes them with the same row number.
    m_checked.assign(m_files.size(), false);
    m_states.assign(m_files.size(), kNone);
    // A shorter list of states leaves the remaining rows at kNone, and surplus entries are
    // ignored.
    for (size_t n = 0; n < m_states.size() && n < states.size(); ++n)
        m_states[n] = uint8_t(states[n]);
    endResetModel();
}

void QDownloadByFileModel::SetStates(const std::vector<int>& states)
{
    for (size_t n = 0; n < m_states.size() && n < states.size(); ++n)
        m_states[n] = uint8_t(states[n]);
    // An empty table has no last row to name, as rowCount() - 1 would be -1. The signal covers the
    // state column only, so the window's tick handler passes over it.
    if (!m_states.empty())
        emit dataChanged(index(0, kColState), index(rowCount() - 1, kColState));
}

void QDownloadByFileModel::SetState(int nRow, int nState)
{
    if (nRow < 0 || size_t(nRow) >= m_states.size())
        return;
    m_states[size_t(nRow)] = uint8_t(nState);
    emit dataChanged(index(nRow, kColState), index(nRow, kColState));
}

int QDownloadByFileModel::State(int nRow) const
{
    return nRow >= 0 && size_t(nRow) < m_states.size() ? int(m_states[size_t(nRow)]) : int(kNone);
}

QString QDownloadByFileModel::StateText(int nState)
{
    switch (nState) {
        case kNone:
            return tr("Not Downloaded");
        case kWaiting:
            return tr("Wait for Downloading");
        case kDownloading:
            return tr("Downloading");
        case kPaused:
            return tr("Pause Download");
        case kDownloaded:
            return tr("Finish Downloading");
        case kFailed:
            return tr("Fail to Download");
        default:
            return tr("Unknow State");
    }
}

void QDownloadByFileModel::SetChecked(int nRow, bool bChecked)
{
    // Goes through setData(), so a tick set by code is checked and announced exactly like one set
    // by the user. A row outside the table gives an invalid index and changes nothing.
    setData(index(nRow, kColCheck), bChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

int QDownloadByFileModel::rowCount(const QModelIndex& parent) const
{
    // Rows of a table have no children, so any valid parent answers 0.
    return parent.isValid() ? 0 : int(m_files.size());
}

int QDownloadByFileModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant QDownloadByFileModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() || size_t(index.row()) >= m_files.size())
        return QVariant();
    const size_t nRow = size_t(index.row());
    if (nRole == Qt::CheckStateRole && index.column() == kColCheck)
        return m_checked[nRow] ? Qt::Checked : Qt::Unchecked;
    if (nRole == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const RWSdk::RecordQueryItem& file = m_files[nRow];
    if (nRole == Qt::ToolTipRole && index.column() == kColSequence)
        return RemoteName(file);
    if (nRole != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
        case kColSequence:
            return QString::number(index.row() + 1);
        case kColBegin:
            return FileTimeText(file.nBeginTime);
        case kColEnd:
            return FileTimeText(file.nEndTime);
        case kColLength:
            // The same number that OnTimeout() adds up as KB.
            return QString::number(uint32_t(file.nValue2));
        case kColState:
            return StateText(m_states[nRow]);
        case kColSource: {
            // The file's own source counts if it is 2 or 3, otherwise the one of the query: a file
            // with 0 in a query of source 3 shows "Center".
            const int nSource = file.nSource == 2 || file.nSource == 3 ? file.nSource : m_nSource;
            return nSource == 2 ? tr("Device") : tr("Center");
        }
        case kColType:
            return QDownLoadMgrDlg::RecordTypeName(file.nValue1);
        default:
            return QVariant();
    }
}

bool QDownloadByFileModel::setData(const QModelIndex& index, const QVariant& value, int nRole)
{
    if (!index.isValid() || index.column() != kColCheck || nRole != Qt::CheckStateRole ||
        size_t(index.row()) >= m_checked.size())
        return false;
    // Anything but Unchecked counts as a tick. The signal below goes out even if the tick was
    // already so.
    m_checked[size_t(index.row())] = value.toInt() != Qt::Unchecked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant QDownloadByFileModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    switch (nSection) {
        case kColSequence:
            return tr("Sequence");
        case kColBegin:
            return tr("BeginTime");
        case kColEnd:
            return tr("EndTime");
        case kColLength:
            return tr("Length");
        case kColState:
            return tr("State");
        case kColSource:
            return tr("Source");
        case kColType:
            return tr("Type");
        default:
            return QString();
    }
}

Qt::ItemFlags QDownloadByFileModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The base class doesn't offer this flag, and without it a click on the box would do nothing.
    if (index.column() == kColCheck)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QDownloadByFileWnd::QDownloadByFileWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QDownloadByFileWnd");
    auto* pLayout = new QVBoxLayout(this);
    m_pModel = new QDownloadByFileModel(this);
    m_pTable = new QTableView;
    // The check box of the first column's header ticks or unticks every file.
    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, m_pTable);
    m_pHeader->SetCheckSections({QDownloadByFileModel::kColCheck});
    m_pHeader->SetSectionChecked(QDownloadByFileModel::kColCheck, false);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pModel);
    // Stops text editing only: the tick boxes still react to clicks, and a double click stays free
    // for ToggleRow().
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(23);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    const int widths[QDownloadByFileModel::kColumnCount] = {70, 150, 150, 65, 65, 90, 70};
    // A column starts at its listed width or at the width its heading needs, whichever is larger:
    // 65 listed and 80 needed gives 80.
    for (int n = 0; n < QDownloadByFileModel::kColumnCount; ++n)
        m_pTable->setColumnWidth(n, qMax<int>(widths[n], m_pTable->horizontalHeader()->sectionSizeHint(n)));
    // A state or a type longer than its column ("Finish Downloading") widens it.
    KeepColumnsToTheirTexts(m_pTable);
    pLayout->addWidget(m_pTable, 1);
    auto* pSizes = new QGridLayout;
    m_pFileSize = new QLabel(SizeText(0));
    m_pFileSize->setObjectName("fileSzLabel");
    m_pDiskSize = new QLabel(QStringLiteral("--"));
    m_pDiskSize->setObjectName("diskSzLabel");
    m_pDiskSize->setMinimumWidth(100);
    pSizes->addWidget(new QLabel(tr("File Size")), 0, 0);
    pSizes->addWidget(m_pFileSize, 0, 1);
    pSizes->addWidget(new QLabel(tr("Disk Size")), 1, 0);
    pSizes->addWidget(m_pDiskSize, 1, 1);
    pSizes->setColumnStretch(2, 1);
    pLayout->addLayout(pSizes);
    auto* pButtons = new QHBoxLayout;
    m_pStatus = new QLabel;
    // The line can show a remote file name, whose characters must not be read as markup.
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pBtnDownload = new QPushButton(tr("DownLoad"));
    m_pBtnDownload->setMinimumSize(72, 24);
    m_pAvi = new QCheckBox(tr("Save to AVI"));
    m_pAvi->setObjectName("m_ckbtnAVI");
    pButtons->addWidget(m_pAvi);
    pButtons->addWidget(m_pStatus, 1);
    m_pBtnUnDownload = new QPushButton(tr("UnDownLoad"));
    m_pBtnUnDownload->setObjectName("unDownloadBtn");
    m_pBtnUnDownload->setMinimumSize(72, 24);
    pButtons->addWidget(m_pBtnDownload);
    pButtons->addWidget(m_pBtnUnDownload);
    pLayout->addLayout(pButtons);
    connect(m_pBtnDownload, &QPushButton::clicked, this, [this] { DownloadChecked(); });
    connect(m_pBtnUnDownload, &QPushButton::clicked, this, [this] { UnDownloadChecked(); });
    // Each SetChecked() also runs the handler that sets the header's box. Ticking three clear,
    // unselected rows leaves it clear after the first two and ticked after the third.
    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, [this](int, bool bChecked) {
        for (int n = 0; n < m_pModel->rowCount(); ++n)
            m_pModel->SetChecked(n, bChecked);
    });
    // The header's box is ticked exactly while every file is.
    const auto follow = [this] {
        // An empty table counts as not ticked.
        bool bAll = m_pModel->rowCount() > 0;
        for (int n = 0; n < m_pModel->rowCount() && bAll; ++n)
            bAll = m_pModel->IsChecked(n);
        m_pHeader->SetSectionChecked(QDownloadByFileModel::kColCheck, bAll);
    };
    // A tick on one of the selected rows ticks (or clears) every selected row.
    connect(m_pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                // Only a change of one tick box passes. State updates concern another column, and
                // an empty role list means that any role may have changed. The flag keeps the
                // copies made below from starting copies of their own.
                if (m_bCopyingTick || topLeft.row() != bottomRight.row() ||
                    topLeft.column() != QDownloadByFileModel::kColCheck ||
                    (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
                    return;
                QItemSelectionModel* pSelection = m_pTable->selectionModel();
                if (pSelection == nullptr || !pSelection->isRowSelected(topLeft.row(), QModelIndex()))
                    return;
                const bool bChecked = m_pModel->IsChecked(topLeft.row());
                // SetChecked() emits dataChanged before it returns, so the flag has to be up for
                // the whole loop.
                m_bCopyingTick = true;
                for (const QModelIndex& row : pSelection->selectedRows())
                    if (row.row() != topLeft.row())
                        m_pModel->SetChecked(row.row(), bChecked);
                m_bCopyingTick = false;
            });
    // Qt calls handlers in the order they were connected. When this one runs for the row the user
    // ticked, the tick has already reached the other selected rows.
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, follow);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, follow);
    connect(m_pTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { ToggleRow(index.row()); });
    m_pTimer = new QTimer(this);
    // The timer isn't started here but by the first SetRecordFiles().
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &QDownloadByFileWnd::OnTimeout);
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QString QDownloadByFileWnd::SizeText(uint64_t nKB)
{
    // KB become whole MB, rounded down: 1023 gives 0 and shows "< 1M", 2047 gives "1M". Nothing
    // ticked also shows "< 1M".
    const uint64_t nMB = nKB >> 10;
    return nMB == 0 ? tr("< 1M") : tr("%1M").arg(nMB);
}

void QDownloadByFileWnd::OnTimeout()
{
    uint64_t nKB = 0;
    // Each size is read as unsigned and added in 64 bits, so large files neither turn negative nor
    // overflow the sum.
    for (int n = 0; n < m_pModel->rowCount(); ++n)
        if (m_pModel->IsChecked(n))
            nKB += uint32_t(m_pModel->Files()[size_t(n)].nValue2);
    m_pFileSize->setText(SizeText(nKB));
    // The folder is made at the first download: its nearest existing folder holds the space.
    QString strFolder = m_strFolder;
    // With "/data/rec/today" set and only "/data" existing, two steps up lead to "/data".
    while (!strFolder.isEmpty() && !QFileInfo::exists(strFolder)) {
        const QString strParent = QFileInfo(strFolder).absolutePath();
        // A root is its own parent; without this check a drive that isn't there would keep the
        // loop running forever.
        if (strParent == strFolder)
            break;
        strFolder = strParent;
    }
    // Stays 0 without a folder or a readable volume. The comparison at the end then fails, and
    // DownloadChecked() refuses to start.
    quint64 nFree = 0;
    const QStorageInfo storage(strFolder);
    if (!strFolder.isEmpty() && storage.isValid())
        nFree = quint64(qMax<qint64>(0, storage.bytesAvailable()));
    emit sgnDiskSpaceSizeChanged(nFree);
    m_pDiskSize->setText(tr("%1M").arg(nFree / 1048576));
    if (m_pManager != nullptr)
        m_pManager->SetFreeDiskSpaceText(m_pDiskSize->text());
    // Both sides are whole MB and the free space must be larger: for 10240 KB ticked, 11 MB free
    // is enough and 10 MB is not. Even a tiny file needs 1 MB free.
    m_bSpaceEnough = (nKB >> 10) < nFree / 1048576;
}

void QDownloadByFileWnd::SetManager(QDownLoadMgrDlg* pManager)
{
    // The lambdas below are connected with this window as their context, so this one call removes
    // them all.
    if (m_pManager != nullptr)
        disconnect(m_pManager, nullptr, this, nullptr);
    m_pManager = pManager;
    if (pManager != nullptr) {
        connect(pManager, &QDownLoadMgrDlg::sgnDownloadStateChanged, this, [this] { MarkDownloaded(); });
        connect(pManager, &QDownLoadMgrDlg::sgnDownloadForgotten, this, [this] { MarkDownloaded(); });
        connect(pManager, &QDownLoadMgrDlg::sgnDownloadedFileDeleted, this, [this] { MarkDownloaded(); });
    }
    // Also needed without a manager: FileStates() then sets every row back to kNone.
    MarkDownloaded();
}

void QDownloadByFileWnd::SetRecordFiles(const QString& strChannelId, const QString& strChannelName,
                                        const QString& strDeviceName, int nSource,
                                        const std::vector<RWSdk::RecordQueryItem>& files)
{
    // The fields come before SetFiles(), because FileStates() compares channel and source with the
    // tasks and builds file names from the device and channel names. Set later, the states would
    // be those of the previous channel.
    m_strChannelId = strChannelId;
    m_strChannelName = strChannelName.isEmpty() ? strChannelId : strChannelName;
    m_strDeviceName = strDeviceName;
    // Any source other than the center is treated as the device.
    m_nSource =
        nSource == QDownloadTask::kSourceCenter ? QDownloadTask::kSourceCenter : QDownloadTask::kSourceDevice;
    m_pModel->SetFiles(files, m_nSource, FileStates(files));
    m_pStatus->setText(files.empty() ? tr("No records in this period") : QString());
    if (!m_pTimer->isActive())
        m_pTimer->start();
    // Brings the sizes and the free space up to date at once instead of up to a second later.
    OnTimeout();
}

int QDownloadByFileWnd::ClearRecordFiles(const QString& strChannelId)
{
    // A late call for a channel that is no longer shown must not empty the present list.
    if (strChannelId.isEmpty() || strChannelId != m_strChannelId)
        return -1;
    m_pModel->SetFiles({}, m_nSource, {});
    // The ticks are gone with the files, so the size shown is worked out again.
    OnTimeout();
    return 0;
}

// Gives one state per file, in the order of the files, and changes nothing itself.
// SetRecordFiles() can therefore call it for files that aren't in the model yet.
std::vector<int> QDownloadByFileWnd::FileStates(const std::vector<RWSdk::RecordQueryItem>& files) const
{
    std::vector<int> result(files.size(), QDownloadByFileModel::kNone);
    if (m_pManager == nullptr)
        return result;
    // A file's download in progress is known by its record; a finished one by the name of its file.
    QHash<QString, int> running;
    QSet<QString> finished;
    for (const QDownloadTask& task : m_pManager->Tasks()) {
        // The key holds neither channel nor source, so tasks of others are left out here; the same
        // times and name on another channel would otherwise match.
        if (task.IsRunning() && task.bByFile && task.nSource == m_nSource &&
            task.strChannelId == m_strChannelId)
            running[FileKey(task.nBegin, task.nEnd, task.strRemoteName)] = task.nState;
        else if (task.nState == QDownloadTask::kFinished)
            finished.insert(task.strBuiltName);
    }
    // One channel for all the files, so asking once before the loop is enough.
    const QString strExt = m_pManager->FileExtensionOf(m_strChannelId);
    for (size_t n = 0; n < files.size(); ++n) {
        const RWSdk::RecordQueryItem& file = files[n];
        // The times are cast as in TaskOfRow(). A negative field left signed would give a
        // different key, and the running download wouldn't be found.
        const auto it =
            running.constFind(FileKey(uint32_t(file.nBeginTime), uint32_t(file.nEndTime), RemoteName(file)));
        // A running download wins over a finished one, so a file being fetched again shows its
        // progress. The manager's state number goes into the table unchanged, so both numberings
        // have to agree for these states.
        if (it != running.constEnd()) {
            result[n] = it.value();
            continue;
        }
        // Builds the name the download would get and keeps only its last part, so the comparison
        // doesn't depend on the download folder.
        const QString strName =
            QFileInfo(QDownLoadMgrDlg::MakeDownloadFileName(
                          QString(), m_strDeviceName, m_strChannelName, uint32_t(file.nBeginTime),
                          uint32_t(file.nEndTime), RemoteName(file), strExt, false))
                .fileName();
        if (finished.contains(strName))
            result[n] = QDownloadByFileModel::kDownloaded;
    }
    return result;
}

void QDownloadByFileWnd::MarkDownloaded()
{
    // Replaces every state, including those set by SetState() in the meantime; ticks stay as they
    // are.
    m_pModel->SetStates(FileStates(m_pModel->Files()));
}

QDownloadTask QDownloadByFileWnd::TaskOfRow(int nRow) const
{
    // The row isn't checked, so callers must pass one inside the table; both loops that use this
    // run from 0 to rowCount().
    const RWSdk::RecordQueryItem& file = m_pModel->Files()[size_t(nRow)];
    QDownloadTask task;
    task.strChannelId = m_strChannelId;
    task.strChannelName = m_strChannelName;
    task.strDeviceName = m_strDeviceName;
    task.nSource = m_nSource;
    task.nRecordType = file.nValue1;
    task.nBegin = uint32_t(file.nBeginTime);
    task.nEnd = uint32_t(file.nEndTime);
    task.strRemoteName = RemoteName(file);
    task.nSsId = file.nSsId;
    task.strDiskId = QString::fromUtf8(file.szDiskId, int(strnlen(file.szDiskId, sizeof file.szDiskId)));
    task.nHandle = file.nHandle;
    // Read at the moment of the call: changing the box later doesn't alter a task already handed
    // over.
    task.bSaveAsAvi = m_pAvi->isChecked();
    task.bByFile = true;
    return task;
}

void QDownloadByFileWnd::ToggleRow(int nRow)
{
    if (nRow >= 0 && nRow < m_pModel->rowCount())
        m_pModel->SetChecked(nRow, !m_pModel->IsChecked(nRow));
}

// Works in passes over the ticked rows: check the space, look for finished downloads, ask once,
// then start. Returns how many downloads were newly started.
int QDownloadByFileWnd::DownloadChecked()
{
    if (m_pManager == nullptr)
        return 0;
    bool bAny = false;
    for (int n = 0; n < m_pModel->rowCount() && !bAny; ++n)
        bAny = m_pModel->IsChecked(n);
    if (!bAny) {
        PageServicesOf(this).Tell(this, tr("Please select a file at least!"));
        return 0;
    }
    // The timer's last look may be up to a second old and miss the latest ticks, so the space is
    // judged afresh.
    OnTimeout();
    if (!m_bSpaceEnough) {
        PageServicesOf(this).Tell(this, tr("Space not Enough!"));
        return 0;
    }
    // Files downloaded before: one question for the whole pass, asked with nothing held.
    std::list<int> finishedIds;
    QStringList finishedFiles;
    for (int n = 0; n < m_pModel->rowCount(); ++n)
        if (m_pModel->IsChecked(n))
            if (const std::optional<QDownloadTask> done = m_pManager->FindFinishedLike(TaskOfRow(n))) {
                finishedIds.push_back(done->nDownloadId);
                finishedFiles << done->strFile;
            }
    bool bAgain = false;
    if (!finishedIds.empty())
        bAgain = PageServicesOf(this).Confirm(this, tr("File has been downloaded,redownload or not!"));
    // Fetched again: the finished entries leave the list, and the new file takes the old one's place.
    if (bAgain) {
        for (const QString& strFile : qAsConst(finishedFiles))
            QFile::remove(strFile);
        m_pManager->RemoveDownloadedItems(finishedIds);
    }
    int nStarted = 0;
    QString strError;
    for (int n = 0; n < m_pModel->rowCount(); ++n) {
        if (!m_pModel->IsChecked(n))
            continue;
        const QDownloadTask task = TaskOfRow(n);
        // After a "no" the finished files only lose their tick and the others still start: three
        // ticked with one finished gives two downloads.
        if (!bAgain && m_pManager->FindFinishedLike(task)) {
            m_pModel->SetChecked(n, false);
            continue;
        }
        const int nResult = m_pManager->StartByFile(task, m_strFolder);
        if (nResult == 0 || nResult == DownloadMgrResult::kResumed) {
            // A resumed download shows as waiting like a new one, but isn't counted as started.
            nStarted += nResult == 0 ? 1 : 0;
            // Holds until the next report of the manager, when MarkDownloaded() puts the real
            // state in its place.
            m_pModel->SetState(n, QDownloadByFileModel::kWaiting);
            m_pModel->SetChecked(n, false);
        } else if (nResult == DownloadMgrResult::kAlreadyRunning) {
            // Its download goes on as it was.
            m_pModel->SetChecked(n, false);
        } else if (nResult == -6) {
            // No file can be made there: the other files would fail the same way.
            m_pStatus->setText(QString());
            PageServicesOf(this).Tell(this, tr("DownLoad Path is not exist!"));
            // The rows not reached keep their ticks, so the pass can be repeated once another
            // folder is set.
            return nStarted;
        } else if (strError.isEmpty()) {
            // Only the first failure is kept for the status line. The loop goes on, and a failed
            // row stays ticked for another try.
            strError = tr("%1 could not be downloaded (%2)").arg(task.strRemoteName).arg(nResult);
        }
    }
    // One line for the pass, not a box per file.
    m_pStatus->setText(strError.isEmpty() ? tr("%1 downloads started").arg(nStarted) : strError);
    return nStarted;
}

int QDownloadByFileWnd::UnDownloadChecked()
{
    if (m_pManager == nullptr)
        return 0;
    bool bAny = false;
    int nStopped = 0;
    for (int n = 0; n < m_pModel->rowCount(); ++n) {
        if (!m_pModel->IsChecked(n))
            continue;
        bAny = true;
        // The manager knows a download by its id and the table doesn't hold ids, so the row is
        // first turned into a task to look up.
        const std::optional<QDownloadTask> running = m_pManager->FindRunningLike(TaskOfRow(n));
        // A file without a download in progress keeps its state.
        if (!running)
            continue;
        // Only a removal that succeeded is counted. The rows keep their ticks, so the same files
        // can be started again at once.
        if (m_pManager->RemoveDownload(running->nDownloadId) == 0) {
            ++nStopped;
            m_pModel->SetState(n, QDownloadByFileModel::kNone);
        }
    }
    if (!bAny)
        PageServicesOf(this).Tell(this, tr("Please select a file!"));
    // Brings all rows in line with the manager's list, also those whose removal was refused.
    MarkDownloaded();
    return nStopped;
}

}  // namespace GXM

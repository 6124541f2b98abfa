/*
 * Starts, lists, pauses, stops and removes record downloads that a download component carries out.
 * The records live in that component's DownloadInfoManager under its mutex, one map for downloads
 * not yet finished, paused and stopped ones included, and one for the finished; the two tables are
 * views that reach a record through the id kept in a row's first cell. The component's reports
 * come back through a relay as queued signals, and the handlers move records between the maps,
 * adjust the rows and tell other pages by signal. Changes to the list are saved to a store, from
 * which RestoreTasks rebuilds it once both a store and a component are set.
 */
#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include "gui/modules/playback/QDownloadListener.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

#include "client/components/IOprLogHandleComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/DownloadInfoManager.h"
#include "client/media/DownloadTypes.h"
#include "client/media/IDownloadComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/LocalResRecords.h"
#include "client/media/PicAccessTypes.h"
#include "client/media/RecordFileExt.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTextRoom.h"
#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace GXM {

namespace {

const char* const kMgrLogModule = "qdownloadmgrdlg";
const int kMgrNoRight = 7;
const char* const kMgrTimeFormat = "yyyy-MM-dd hh:mm:ss";
const int kMgrOprLogDownload = 6;
// Both download calls take it: long downloads are cut into the component's pieces.
const bool kCutFiles = true;

QString MgrTimeText(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString(kMgrTimeFormat);
}

// A null manager gives a lock that holds nothing, so it can be declared before the pointer is
// tested. The mutex is recursive, and the code needs that: ReloadDownloadList and OnDelete, for
// example, hold it while they call methods that end in Running, which takes it again on the same
// thread.
std::unique_lock<std::recursive_mutex> LockOf(DownloadInfoManager* pInfos)
{
    return pInfos != nullptr ? std::unique_lock<std::recursive_mutex>(pInfos->m_infoMutex)
                             : std::unique_lock<std::recursive_mutex>();
}

// Local names are kept in the records as bytes in the file system's encoding. Reading one back
// takes decodeName, as writing one takes encodeName; a plain UTF-8 conversion could miss the file
// on a system with another encoding.
QString LocalPath(const PlayBackCtrl_DownLoad_Info& record)
{
    return QFile::decodeName(QByteArray::fromStdString(record.strLocalName));
}

// The cell of a list, set as the table's form sets its texts.
QStandardItem* Cell(const QString& strText)
{
    // Made without an owner: the model takes the cell over when setItem places it.
    auto* pItem = new QStandardItem;
    pItem->setData(strText, Qt::EditRole);
    return pItem;
}

}  // namespace

QDownLoadMgrDlg::QDownLoadMgrDlg(QWidget* pParent)
    : QBmpDialog(pParent), m_pRelay(new QDownloadListener(this))
{
    // Always queued: a stop made here reports at once on this thread, and the
    // component must not be entered again from inside its own call.
    // Only the downloads this manager started: the component tells each report's listener.
    IDownloadListener* pOwn = m_pRelay;
    // A report that names no listener is let through too. The handlers look its id up in the maps,
    // and one that is not found there changes no record.
    const auto own = [pOwn](IDownloadListener* pListen) { return pListen == nullptr || pListen == pOwn; };
    connect(
        m_pRelay, &QDownloadListener::sgnDownloadResult, this,
        [this, own](int nResult, int nCommand, int nId, IDownloadListener* pListen) {
            if (own(pListen))
                OnDownloadResult(nResult, nCommand, nId);
        },
        Qt::QueuedConnection);
    // The signal has overloads, so the wanted one is picked by its argument list; this one carries
    // the stream type as well.
    connect(
        m_pRelay,
        QOverload<int, qint64, int, IDownloadListener*, int>::of(
            &QDownloadListener::sgnDownloadProgressResult),
        this,
        [this, own](int nProgress, qint64 nKB, int nId, IDownloadListener* pListen, int nStreamType) {
            if (own(pListen))
                OnDownloadProgressResult(nProgress, nKB, nId, nStreamType);
        },
        Qt::QueuedConnection);
    connect(
        m_pRelay, &QDownloadListener::sgnCancelDownload, this,
        [this, own](int nProgress, qint64 nKB, int nId, IDownloadListener* pListen) {
            if (own(pListen))
                OnCancelDownload(nProgress, nKB, nId);
        },
        Qt::QueuedConnection);
    connect(
        m_pRelay, &QDownloadListener::sgnReDownLoadResult, this,
        [this, own](int nOldId, int nNewId, IDownloadListener* pListen) {
            if (own(pListen))
                OnReDownLoadResult(nOldId, nNewId);
        },
        Qt::QueuedConnection);
    connect(
        m_pRelay, &QDownloadListener::sgnFileDownloadFinish, this,
        [this, own](int nResult, const QString& strPath, qint64 nLength, qint64 nBegin, qint64 nEnd, int nId,
                    IDownloadListener* pListen, int nStreamType) {
            if (own(pListen))
                OnFileDownloadFinish(nResult, strPath, nLength, nBegin, nEnd, nId, nStreamType);
        },
        Qt::QueuedConnection);
    setObjectName("QDownLoadMgrDlg");
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("download manage"));
    // The form and the object name come before the style sheet is loaded, which is given that
    // name.
    BuildForm();
    resize(760, 560);
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QDownLoadMgrDlg::~QDownLoadMgrDlg()
{
    // Must happen while the relay still exists: it is a child of this dialog and is destroyed
    // after this body has run, and by then the component must no longer hold it as a listener.
    Detach();
}

// Builds both tables in one loop, so they share columns, header behaviour and handlers and differ
// in names, tab text and the members they are stored in.
void QDownLoadMgrDlg::BuildForm()
{
    auto* pLayout = new QVBoxLayout(Background());
    pLayout->setContentsMargins(9, 5, 9, 9);
    pLayout->setSpacing(12);

    auto* pTitleBar = new QHBoxLayout;
    auto* pTitle = new QLabel(tr("download manage"));
    pTitle->setObjectName("labelvideodownload");
    m_pBtnClose = new QPushButton(QStringLiteral("\u2715"));
    m_pBtnClose->setObjectName("m_btnClose");
    m_pBtnClose->setFixedSize(20, 20);
    m_pBtnClose->setToolTip(tr("Close"));
    pTitleBar->addWidget(pTitle);
    pTitleBar->addStretch();
    pTitleBar->addWidget(m_pBtnClose);
    pLayout->addLayout(pTitleBar);

    const QStringList titles = {tr("Sequence"), tr("BeginTime"), tr("EndTime"), tr("Size(KB)"), tr("State"),
                                tr("Device"),   tr("Channel"),   tr("Source"),  tr("Type")};
    const int widths[kColumnCount] = {70, 120, 120, 70, 70, 70, 80, 80, 80};
    m_pTabs = new QTabWidget;
    m_pTabs->setObjectName("tabWidget");
    for (int nList = 0; nList < 2; ++nList) {
        auto* pView = new QTableView;
        pView->setObjectName(nList == kDownloadingList ? "m_downloadinglst" : "m_downloadedlst");
        // The first column's header carries a check box that stands for the whole list: clicking
        // it runs OnSelectAll, and OnItemChanged sets it back from the rows.
        auto* pHeader = new QCheckBoxHeader(Qt::Horizontal, pView);
        pHeader->SetCheckSections({0});
        pHeader->SetSectionChecked(0, false);
        pView->setHorizontalHeader(pHeader);
        auto* pModel = new QStandardItemModel(0, kColumnCount, this);
        for (int n = 0; n < kColumnCount; ++n)
            pModel->setHeaderData(n, Qt::Horizontal, titles[n], Qt::EditRole);
        pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        pView->setModel(pModel);
        pView->setEditTriggers(QAbstractItemView::EditKeyPressed);
        pView->setSelectionBehavior(QAbstractItemView::SelectRows);
        pView->verticalHeader()->hide();
        pView->verticalHeader()->setDefaultSectionSize(20);
        pView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        pHeader->setStretchLastSection(true);
        // The larger of the planned width and what the header's text needs, so a long translated
        // title is not cut off.
        for (int n = 0; n < kColumnCount; ++n)
            pView->setColumnWidth(n, qMax<int>(widths[n], pView->horizontalHeader()->sectionSizeHint(n)));
        // A name or a state longer than its column widens it.
        KeepColumnsToTheirTexts(pView);
        // The list number is captured by value, as the loop variable is gone by the time the
        // signal comes.
        connect(pHeader, &QCheckBoxHeader::checkAllRows, this,
                [this, nList](int, bool bChecked) { OnSelectAll(nList, bChecked); });
        connect(pModel, &QStandardItemModel::itemChanged, this,
                [this, nList](QStandardItem* pItem) { OnItemChanged(nList, pItem); });
        // Tabs are added in loop order, so the list number doubles as the tab index. OnTabChanged
        // and OnDelete compare the current index with the list constants and depend on this.
        m_pTabs->addTab(pView, nList == kDownloadingList ? tr("downloading") : tr("downloaded"));
        (nList == kDownloadingList ? m_pDownloadingList : m_pDownloadedList) = pView;
        (nList == kDownloadingList ? m_pDownloadingModel : m_pDownloadedModel) = pModel;
        (nList == kDownloadingList ? m_pDownloadingHeader : m_pDownloadedHeader) = pHeader;
    }
    pLayout->addWidget(m_pTabs, 1);

    auto* pSizes = new QHBoxLayout;
    pSizes->setSpacing(6);
    auto* pDownloaded = new QLabel(tr("downloaded size:"));
    pDownloaded->setObjectName("m_labelDownloaded");
    m_pLabelDownloadedSz = new QLabel(QStringLiteral("0 M"));
    m_pLabelDownloadedSz->setObjectName("m_labelDownloadedSz");
    m_pLabelDownloadedSz->setMinimumWidth(50);
    m_pLabelTip = new QLabel(tr("*double list item to open file directory"));
    m_pLabelTip->setObjectName("m_labelTip");
    m_pLabelTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pSizes->addWidget(pDownloaded);
    pSizes->addWidget(m_pLabelDownloadedSz);
    pSizes->addStretch();
    pSizes->addWidget(m_pLabelTip);
    pLayout->addLayout(pSizes);
    auto* pFreeRow = new QHBoxLayout;
    pFreeRow->setSpacing(6);
    auto* pFree = new QLabel(tr("disk free space:"));
    pFree->setObjectName("m_labelFreeDisk");
    m_pLabelFreeDiskSz = new QLabel(QStringLiteral("1 M"));
    m_pLabelFreeDiskSz->setObjectName("m_labelFreeDiskSz");
    m_pLabelFreeDiskSz->setMinimumWidth(100);
    pFreeRow->addWidget(pFree);
    pFreeRow->addWidget(m_pLabelFreeDiskSz);
    pFreeRow->addStretch();
    pLayout->addLayout(pFreeRow);

    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(6);
    pButtons->addStretch();
    m_pBtnDownload = new QPushButton(tr("download"));
    m_pBtnDownload->setObjectName("m_btnDownload");
    m_pBtnPause = new QPushButton(tr("pause"));
    m_pBtnPause->setObjectName("m_btnPause");
    m_pBtnDel = new QPushButton(tr("delete"));
    m_pBtnDel->setObjectName("m_btnDel");
    for (QPushButton* p : {m_pBtnDownload, m_pBtnPause, m_pBtnDel}) {
        p->setMinimumSize(72, 24);
        pButtons->addWidget(p);
    }
    pLayout->addLayout(pButtons);

    connect(m_pBtnDownload, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnDownload);
    connect(m_pBtnPause, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnPause);
    connect(m_pBtnDel, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnDelete);
    // Closing ends the dialog's display and not the downloads: they belong to the component, and
    // the reports go on being handled while the dialog is hidden.
    connect(m_pBtnClose, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_pTabs, &QTabWidget::currentChanged, this, &QDownLoadMgrDlg::OnTabChanged);
    connect(m_pDownloadedList, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OnDBClickOpen(index.row()); });
    // Created but not started; AddItem starts it with the first row in the downloading list.
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QDownLoadMgrDlg::OnTimeout);
    // If this tab is current already, no change signal comes, so the state of the buttons and the
    // tip is set directly below instead of being left to OnTabChanged.
    m_pTabs->setCurrentIndex(kDownloadingList);
    UpdateDownloadingButtons();
    m_pLabelTip->hide();
}

// Returns false only when the file does not exist. True means that something was asked to open the
// folder: the call to the file manager is answered later, and an error in that answer falls back
// to opening the plain folder.
bool QDownLoadMgrDlg::ShowFileInFolder(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (!info.exists())
        return false;
    const QUrl folder = QUrl::fromLocalFile(info.absolutePath());
    // The freedesktop file manager interface selects the file in its folder;
    // without a session bus or such a manager the folder opens as it is.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QDesktopServices::openUrl(folder);
        return true;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString()} << QString();
    // The call does not block the dialog; it is given 5000 ms. The watcher has no parent, so it
    // has to delete itself once the answer or the error has arrived.
    auto* pWatch = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(pWatch, &QDBusPendingCallWatcher::finished, pWatch,
                     [folder](QDBusPendingCallWatcher* p) {
                         if (p->isError())
                             QDesktopServices::openUrl(folder);
                         p->deleteLater();
                     });
    return true;
}

int QDownLoadMgrDlg::ReportsFromWorkers() const
{
    return m_pRelay->ReportsFromWorkers();
}

IDownloadListener* QDownLoadMgrDlg::DownloadListener() const
{
    return m_pRelay;
}

// Null is refused and leaves the present component in place. Another one first goes through
// Detach, which saves the list, stops what runs and unhooks the relay; only then is the new one
// stored and listened to. The tasks are restored last, since that step reads the component just
// set.
int QDownLoadMgrDlg::SetComponents(IDownloadComponent* pDownload)
{
    if (pDownload == nullptr)
        return -1;
    if (m_pDownload != nullptr)
        Detach();
    m_pDownload = pDownload;
    m_pDownload->AddListen(m_pRelay, true);
    RestoreTasks();
    return 0;
}

bool QDownLoadMgrDlg::SetStore(const QString& strPath)
{
    // The store and the component may come in either order: RestoreTasks does nothing until both
    // are there, so whichever is set second brings the list back. Clearing the flag lets a new
    // store be read even if an earlier one already was.
    m_store.emplace(strPath);
    m_bRestored = false;
    QList<QDownloadTask> tasks;
    QString strError;
    // The outcome is remembered for later: SaveTasks writes nothing while it is false, so a list
    // that could not be read is not replaced by an empty one.
    m_bStoreReadable = m_store->Load(tasks, &strError);
    if (!m_bStoreReadable)
        WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_ERROR, "the download list %s cannot be read: %s",
                m_store->Path().toUtf8().constData(), strError.toUtf8().constData());
    RestoreTasks();
    return m_bStoreReadable;
}

// Turns saved tasks back into the component's records. It runs once for a pair of store and
// component; SetStore and Detach clear the flag for the next pair.
void QDownLoadMgrDlg::RestoreTasks()
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (!m_store || !m_bStoreReadable || m_bRestored || pInfos == nullptr)
        return;
    m_bRestored = true;
    QList<QDownloadTask> tasks;
    m_store->Load(tasks);
    QSet<QString> listed;
    // The file path identifies a task here, since the ids are given out anew below.
    for (const QDownloadTask& task : Tasks())
        listed.insert(task.strFile);
    const auto lock = LockOf(pInfos);
    for (const QDownloadTask& task : tasks) {
        // A record the maps still hold (the component outlived an earlier manager) is not doubled.
        if (listed.contains(task.strFile))
            continue;
        RecordPtr record =
            MakeDownloadRecord(task.bByFile, QFile::encodeName(task.strFile).toStdString(),
                               task.strChannelId.toStdString(), task.nSource, task.nBegin, task.nEnd,
                               task.strRemoteName.toStdString(), task.nHandle, task.strDiskId.toStdString());
        // MakeDownloadRecord is given what describes the request; the progress, the names and the
        // pieces reached so far are put back by hand. A field added to the stored task needs its
        // line here and in TaskOf, or it is lost over a restart.
        record->strFileName = QFile::encodeName(task.strBuiltName).toStdString();
        record->nSizeKB = task.nTotalKB;
        record->nDownloadedKB = task.nDoneKB;
        record->nProgress = task.nProgress;
        record->nSaveToAvi = task.bSaveAsAvi ? 1 : 0;
        record->nSsId = task.nSsId;
        record->nPlayType = task.bByFile ? RWSdk::RWSDK_PLAY_DOWNLOAD : 0;
        record->nRecordType = task.nRecordType;
        for (const QString& strPiece : task.pieces)
            record->pieces.push_back(QFile::encodeName(strPiece).toStdString());
        // A saved task gets a fresh number from the component, under which it enters the map, so
        // it cannot collide with a download started in this run.
        record->nDownloadId = m_pDownload->NewDownloadId();
        const bool bFinished = task.nState == QDownloadTask::kFinished;
        // No stream stands behind a restored task. Whatever had not finished, paused ones
        // included, therefore comes back as stopped, and OnDownload sends stopped records through
        // Restart rather than trying to continue them.
        record->nState =
            bFinished ? PlayBackCtrl_DownLoad_Info::kFinished : PlayBackCtrl_DownLoad_Info::kStopped;
        (bFinished ? pInfos->m_infos2 : pInfos->m_infos)[record->nDownloadId] = record;
    }
}

// Writes the whole list from both maps on each call; there is no partial update. It stays silent
// without a store, with one that could not be read, and while Detach stops the downloads.
void QDownLoadMgrDlg::SaveTasks()
{
    if (!m_store || !m_bStoreReadable || m_bDetaching)
        return;
    QString strError;
    if (!m_store->Save(Tasks(), &strError))
        WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_ERROR, "the download list %s cannot be written: %s",
                m_store->Path().toUtf8().constData(), strError.toUtf8().constData());
}

void QDownLoadMgrDlg::Detach()
{
    if (m_pDownload == nullptr)
        return;
    // The list as it stands is what the next run starts with; what came so far
    // stays under the partial name; nothing reads a centre series any more.
    SaveTasks();
    // StopRunningTasks erases what it stops and then saves. With this flag up that save is
    // skipped, so the file keeps the list written just before: three running downloads are still
    // three in the store, though the map has lost them.
    m_bDetaching = true;
    StopRunningTasks([](const QDownloadTask&) { return true; }, QString());
    m_bDetaching = false;
    // Unhooked after the stops and before the pointer is dropped, because the stops and the call
    // itself need the component.
    m_pDownload->DeleteListen(m_pRelay);
    m_pDownload = nullptr;
    m_bRestored = false;
    // Copied and cleared before the signals go out: a slot that runs directly may call back into
    // this dialog, and it should then find no series still noted. Those whose last download was
    // stopped above have already been told by CheckClearCenterFile.
    const QList<int> noted = m_vecClearPlaybackIds;
    m_vecClearPlaybackIds.clear();
    for (int nQueryId : noted)
        emit sgnClearCenterFile(nQueryId);
}

void QDownLoadMgrDlg::showEvent(QShowEvent* pEvent)
{
    QBmpDialog::showEvent(pEvent);
    // New downloads get a row only while the dialog is visible, so both tables are rebuilt from
    // the maps each time it is shown.
    ReloadDownloadList();
}

// Looks a record up in the map of unfinished downloads. The name does not promise a running
// stream: paused and stopped records are found here too, and callers check nState. The mutex is
// held for the lookup alone, while the returned pointer is used beyond it. Null means an unknown
// id or no component.
QDownLoadMgrDlg::RecordPtr QDownLoadMgrDlg::Running(int nDownloadId) const
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return nullptr;
    const auto lock = LockOf(pInfos);
    const auto it = pInfos->m_infos.find(nDownloadId);
    return it != pInfos->m_infos.end() ? it->second : nullptr;
}

QDownLoadMgrDlg::RecordPtr QDownLoadMgrDlg::Finished(int nDownloadId) const
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return nullptr;
    const auto lock = LockOf(pInfos);
    const auto it = pInfos->m_infos2.find(nDownloadId);
    return it != pInfos->m_infos2.end() ? it->second : nullptr;
}

// Makes a plain copy of a record for callers, the store and the comparisons. Channel and device
// names are looked up on each call and stay empty when the channel is unknown.
QDownloadTask QDownLoadMgrDlg::TaskOf(const PlayBackCtrl_DownLoad_Info& record) const
{
    QDownloadTask task;
    task.nDownloadId = record.nDownloadId;
    task.strFile = LocalPath(record);
    task.strBuiltName = QFile::decodeName(QByteArray::fromStdString(record.strFileName));
    task.strChannelId = QString::fromStdString(record.strCameraId);
    std::string strChannel;
    std::string strDevice;
    if (m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->GetChannelAndDeviceName(record.strCameraId.c_str(), strChannel, strDevice) == 0) {
        task.strChannelName = QString::fromStdString(strChannel);
        task.strDeviceName = QString::fromStdString(strDevice);
    }
    task.nSource = record.nSourceKind;
    task.nRecordType = record.nRecordType;
    task.nQueryId = record.nQueryId;
    // The record counts in milliseconds and the task in seconds: 5999 becomes 5, so a part of a
    // second is dropped.
    task.nBegin = record.nBeginMs / 1000;
    task.nEnd = record.nEndMs / 1000;
    task.nTotalKB = record.nSizeKB;
    task.nDoneKB = record.nDownloadedKB;
    task.nProgress = record.nProgress;
    task.nState = record.nState;
    task.bByFile = record.bByFile;
    task.strRemoteName = QString::fromStdString(record.strRemoteName);
    task.nSsId = record.nSsId;
    task.strDiskId = QString::fromStdString(record.strDiskId);
    task.nHandle = record.nHandle;
    task.bSaveAsAvi = record.nSaveToAvi != 0;
    for (const std::string& strPiece : record.pieces)
        task.pieces.append(QFile::decodeName(QByteArray::fromStdString(strPiece)));
    return task;
}

// A snapshot: the copies are made under the mutex and stay valid after it is released, but do not
// follow later changes. Unfinished downloads come first, the finished after them, and empty map
// entries are passed over.
QList<QDownloadTask> QDownLoadMgrDlg::Tasks() const
{
    QList<QDownloadTask> tasks;
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return tasks;
    const auto lock = LockOf(pInfos);
    for (const PlayBackCtrlDownloadMap* pMap : {&pInfos->m_infos, &pInfos->m_infos2})
        for (const auto& entry : *pMap)
            if (entry.second)
                tasks.append(TaskOf(*entry.second));
    return tasks;
}

std::optional<QDownloadTask> QDownLoadMgrDlg::FindTask(int nDownloadId) const
{
    RecordPtr record = Running(nDownloadId);
    if (!record)
        record = Finished(nDownloadId);
    if (!record)
        return std::nullopt;
    return TaskOf(*record);
}

// Two requests count as the same when mode, channel, source and both times agree. The remote name
// is compared only for a download by file, where two files of one channel could otherwise be taken
// for each other.
std::optional<QDownloadTask> QDownLoadMgrDlg::FindRunningLike(const QDownloadTask& task) const
{
    for (const QDownloadTask& old : Tasks())
        if (old.IsRunning() && old.bByFile == task.bByFile && old.strChannelId == task.strChannelId &&
            old.nSource == task.nSource && old.nBegin == task.nBegin && old.nEnd == task.nEnd &&
            (!task.bByFile || old.strRemoteName == task.strRemoteName))
            return old;
    return std::nullopt;
}

std::optional<QDownloadTask> QDownLoadMgrDlg::FindFinishedLike(const QDownloadTask& task) const
{
    // The device name is part of the file name compared below, so it is looked up when the task
    // came without one; otherwise the built name could not match.
    QString strDevice = task.strDeviceName;
    std::string strChannel;
    std::string strLooked;
    if (strDevice.isEmpty() && m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->GetChannelAndDeviceName(task.strChannelId.toUtf8().constData(), strChannel,
                                               strLooked) == 0)
        strDevice = QString::fromStdString(strLooked);
    // The name the file gets as the stream comes: an AVI download of it is not the same file.
    const QString strName =
        QFileInfo(MakeDownloadFileName(QString(), strDevice, task.strChannelName, task.nBegin, task.nEnd,
                                       task.bByFile ? task.strRemoteName : QString(),
                                       FileExtensionOf(task.strChannelId), false))
            .fileName();
    // The plain name is compared, which Start keeps beside the real path without folder or number.
    // A record saved as "name(1).zav" in some other folder is therefore still recognised as the
    // same one.
    for (const QDownloadTask& old : Tasks())
        if (old.nState == QDownloadTask::kFinished && old.strBuiltName == strName)
            return old;
    return std::nullopt;
}

// Gives the manufacturer as a number, and 0 when the device is unknown or the text is no number: "
// 2 " becomes 2, "abc" becomes 0. With 0, FileExtensionOf settles on "zav".
int QDownLoadMgrDlg::MakerOf(const QString& strChannelId) const
{
    DeviceInfo device;
    if (m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.toStdString().c_str(), device) != 0)
        return 0;
    bool bNumber = false;
    const int nMaker = QString::fromStdString(device.m_strManufacturer).trimmed().toInt(&bNumber);
    return bNumber ? nMaker : 0;
}

QString QDownLoadMgrDlg::FileExtensionOf(const QString& strChannelId) const
{
    // Maker 2's recorders stream in their own format.
    return MakerOf(strChannelId) == 2 ? QStringLiteral("hav") : QStringLiteral("zav");
}

// Answers whether the folder can be used, making it if need be. With /a/b in place, /a/b/c is
// created, while /a/x/c is refused when x is missing. The path is cleaned first because a trailing
// slash would leave an empty last part, and there would be no name to create.
bool QDownLoadMgrDlg::CheckDownloadPath(const QString& strFolder)
{
    if (strFolder.isEmpty())
        return false;
    const QFileInfo folder(strFolder);
    if (folder.isDir())
        return true;
    // Only the last level is made: a folder whose parent is missing is a wrong folder.
    const QString strParent = QFileInfo(QDir::cleanPath(folder.absoluteFilePath())).absolutePath();
    return QFileInfo(strParent).isDir() &&
           QDir(strParent).mkdir(QFileInfo(QDir::cleanPath(strFolder)).fileName());
}

QString QDownLoadMgrDlg::MakeDownloadFileName(const QString& strFolder, const QString& strDeviceName,
                                              const QString& strChannelName, int64_t nBegin, int64_t nEnd,
                                              const QString& strSuffix, const QString& strExt, bool bNumbered,
                                              const std::function<bool(const QString&)>& isTaken)
{
    const auto safe = [](const QString& strText) {
        return QString::fromStdString(SanitizeFileName(strText.toStdString(), 100));
    };
    // The parts are device, channel, begin, end and suffix, joined by underscores; an empty suffix
    // still leaves the last underscore. Names chosen by people pass through SanitizeFileName
    // before they become part of a path.
    const QString strBase = safe(strDeviceName) + "_" + safe(strChannelName) + "_" +
                            QNoDstDateTime::fromTime_t(uint32_t(nBegin)).toString("yyyyMMddhhmmss") + "_" +
                            QNoDstDateTime::fromTime_t(uint32_t(nEnd)).toString("yyyyMMddhhmmss") + "_" +
                            safe(strSuffix);
    const QDir dir(strFolder);
    // The form without a number touches no disk. Start and FindFinishedLike use it as the identity
    // of a record, so both must build it from the same parts.
    if (!bNumbered)
        return dir.filePath(strBase + "." + strExt);
    // A finished file takes the extension of its stream: no other download's file, whatever
    // its extension, is ever written over.
    const auto taken = [&](const QString& strStem) {
        for (const char* pszExt : {"zav", "hav", "ts", "bav", "avi"})
            for (const QString& strName : {strStem + pszExt, strStem + pszExt + ".part"})
                if (QFileInfo::exists(strName))
                    return true;
        return (isTaken && isTaken(strStem + strExt)) || QFileInfo::exists(strStem + strExt + ".part");
    };
    // The stem ends with its dot, so an extension can be appended as it is. If "name." is taken
    // and "name(1)." as well, the loop stops at "name(2).". The callback adds names that a listed
    // download has claimed though no file is there yet.
    QString strStem = dir.filePath(strBase + ".");
    for (int n = 1; taken(strStem); ++n)
        strStem = dir.filePath(strBase + QString("(%1).").arg(n));
    return strStem + strExt;
}

int QDownLoadMgrDlg::StartByTime(QDownloadTask task, const QString& strFolder, QDownloadTask* pStarted)
{
    task.bByFile = false;
    return Start(task, strFolder, pStarted);
}

int QDownLoadMgrDlg::StartByFile(QDownloadTask task, const QString& strFolder, QDownloadTask* pStarted)
{
    // Counted in UTF-8 bytes, not characters, because Begin prints the name into a fixed char
    // field: 22 characters of three bytes each make 66 and are refused.
    if (task.strRemoteName.isEmpty() || task.strRemoteName.toUtf8().size() >= 64)
        return -1;
    task.bByFile = true;
    return Start(task, strFolder, pStarted);
}

// Starts a download, or resumes a paused one for the same request. The checks go from cheap to
// costly: arguments, component, a matching download, folder, disk space; only then are names made
// and the component asked. The record enters the map after the component has given its id, so a
// failed start leaves no trace in the list.
int QDownLoadMgrDlg::Start(QDownloadTask task, const QString& strFolder, QDownloadTask* pStarted)
{
    if (task.strChannelId.isEmpty() || task.nBegin <= 0 || task.nEnd <= task.nBegin || strFolder.isEmpty())
        return -1;
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return DownloadMgrResult::kNoComponent;
    // A record that downloads already is not fetched a second time; a paused one goes on.
    if (const std::optional<QDownloadTask> running = FindRunningLike(task)) {
        if (running->nState != QDownloadTask::kPaused)
            return DownloadMgrResult::kAlreadyRunning;
        // Any failure is handed on as a negative number: a positive code from the component
        // becomes -1, so it cannot be mistaken for one of the other results.
        const int nResult = m_pDownload->ContinueDownload(running->nDownloadId);
        if (nResult != 0)
            return nResult < 0 ? nResult : -1;
        if (RecordPtr record = Running(running->nDownloadId)) {
            record->nState = PlayBackCtrl_DownLoad_Info::kWaiting;
            Notify(*record, record->nProgress, record->nState);
        }
        if (pStarted != nullptr)
            *pStarted = *FindTask(running->nDownloadId);
        return DownloadMgrResult::kResumed;
    }
    if (!CheckDownloadPath(strFolder))
        return -6;
    // Read at the click: the root reserve of the disk is not ours to fill.
    const QStorageInfo storage(strFolder);
    // A disk whose figures cannot be read does not stop the download; only a known shortage does.
    if (storage.isValid() && storage.bytesAvailable() < kReserveBytes) {
        PageServicesOf(this).Tell(this, tr("Space not Enough!"));
        return DownloadMgrResult::kNoSpace;
    }
    std::string strChannel;
    std::string strDevice;
    const bool bNamed =
        m_pDeviceInfo != nullptr && m_pDeviceInfo->GetChannelAndDeviceName(
                                        task.strChannelId.toUtf8().constData(), strChannel, strDevice) == 0;
    // An unknown channel still downloads: its id stands in for the name, and the device part of
    // the file name stays empty unless the caller supplied one.
    if (task.strChannelName.isEmpty())
        task.strChannelName = bNamed ? QString::fromStdString(strChannel) : task.strChannelId;
    if (task.strDeviceName.isEmpty() && bNamed)
        task.strDeviceName = QString::fromStdString(strDevice);
    // A file of a query carries its own name into the local one.
    const QString strSuffix = task.bByFile ? task.strRemoteName : QString();
    const QString strExt = task.bSaveAsAvi ? QStringLiteral("avi") : FileExtensionOf(task.strChannelId);
    // Two names are kept: this one, without folder and number, tells later whether the same record
    // was fetched before, while strFile below is the path really written and is numbered until it
    // is free.
    task.strBuiltName = QFileInfo(MakeDownloadFileName(strFolder, task.strDeviceName, task.strChannelName,
                                                       task.nBegin, task.nEnd, strSuffix, strExt, false))
                            .fileName();
    task.strFile = MakeDownloadFileName(strFolder, task.strDeviceName, task.strChannelName, task.nBegin,
                                        task.nEnd, strSuffix, strExt, true, [this](const QString& strName) {
                                            // Downloads that have not written anything yet are on
                                            // no disk, so the listed tasks are asked as well; two
                                            // starts in a row would otherwise settle on one path.
                                            for (const QDownloadTask& listed : Tasks())
                                                if (listed.strFile == strName)
                                                    return true;
                                            return false;
                                        });
    RecordPtr record =
        MakeDownloadRecord(task.bByFile, QFile::encodeName(task.strFile).toStdString(),
                           task.strChannelId.toStdString(), task.nSource, task.nBegin, task.nEnd,
                           task.strRemoteName.toStdString(), task.nHandle, task.strDiskId.toStdString());
    record->strFileName = QFile::encodeName(task.strBuiltName).toStdString();
    record->nSizeKB = std::max<int64_t>(0, task.nTotalKB);
    record->nSaveToAvi = task.bSaveAsAvi ? 1 : 0;
    record->nSsId = task.nSsId;
    record->nPlayType = task.bByFile ? RWSdk::RWSDK_PLAY_DOWNLOAD : 0;
    record->nDeviceKind = MakerOf(task.strChannelId);
    record->nQueryId = task.nQueryId;
    // The component may report before this call returns. The relay's signals are queued, so their
    // handlers run later on this thread, when the record is already in the map under its id.
    const int nId = Begin(task, record);
    WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_INFO, "download of %s%s from %lld to %lld (source %d): %d",
            task.strChannelId.toUtf8().constData(), task.bByFile ? " by file" : "",
            static_cast<long long>(task.nBegin), static_cast<long long>(task.nEnd), task.nSource, nId);
    if (nId < 0)
        return nId;
    record->nDownloadId = nId;
    record->nState = PlayBackCtrl_DownLoad_Info::kWaiting;
    record->nRecordType = task.nRecordType;
    {
        const auto lock = LockOf(pInfos);
        pInfos->m_infos[nId] = record;
    }
    LogStart(task);
    SaveTasks();
    // A hidden dialog gets no row now; showEvent rebuilds the tables.
    if (isVisible())
        AddDownloadingItem(nId);
    if (pStarted != nullptr)
        *pStarted = TaskOf(*record);
    return 0;
}

// Picks one of four component calls, by file or by time and from the centre or the device, and
// returns the new id or a negative code. A source other than the centre goes to the device calls.
// It changes neither map, so Start and Restart can both use it and enter the record in their own
// way.
int QDownLoadMgrDlg::Begin(const QDownloadTask& task, const RecordPtr& record)
{
    // Kept in named variables because the calls below receive bare pointers into them, which must
    // stay valid until the call returns.
    const QByteArray file = QFile::encodeName(task.strFile);
    const QByteArray camera = task.strChannelId.toUtf8();
    const QByteArray channelName = task.strChannelName.toLocal8Bit();
    const QByteArray deviceName = task.strDeviceName.toLocal8Bit();
    const int nAvi = record->nSaveToAvi;
    const int nMaker = record->nDeviceKind;
    if (task.bByFile) {
        RWSdk::PlaybackSourceInfo source;
        source.nSource = task.nSource;
        // Fetched as a download: the record server sends it as fast as it can, not at the pace of play.
        source.nPlayType = RWSdk::RWSDK_PLAY_DOWNLOAD;
        snprintf(source.szFileName, sizeof source.szFileName, "%s", task.strRemoteName.toUtf8().constData());
        source.nSsId = task.nSsId;
        snprintf(source.szDiskId, sizeof source.szDiskId, "%s", task.strDiskId.toUtf8().constData());
        source.nHandle = task.nHandle;
        source.nBeginTime = task.nBegin;
        source.nEndTime = task.nEnd;
        return task.nSource == QDownloadTask::kSourceCenter
                   ? m_pDownload->DownloadCenterStreamByFile(
                         camera.constData(), &source, file.constData(), record->nSizeKB, nMaker, m_pRelay,
                         kCutFiles, channelName.constData(), deviceName.constData(), nAvi)
                   : m_pDownload->DownloadDeviceStreamByFile(
                         camera.constData(), &source, file.constData(), record->nSizeKB, nMaker, m_pRelay,
                         kCutFiles, channelName.constData(), deviceName.constData(), nAvi);
    }
    // For the centre the query id goes along, as the download reads the files of that query.
    // IsPlaybackDownloading looks for exactly this kind of task, centre and by time, before a
    // series may be cleared.
    return task.nSource == QDownloadTask::kSourceCenter
               ? m_pDownload->DownloadCenterStreamByTime(camera.constData(), task.nBegin, task.nEnd,
                                                         file.constData(), record->nSizeKB, nMaker, m_pRelay,
                                                         task.nQueryId, kCutFiles, channelName.constData(),
                                                         deviceName.constData(), nAvi)
               : m_pDownload->DownloadDeviceStreamByTime(
                     camera.constData(), task.nBegin, task.nEnd, file.constData(), record->nSizeKB, nMaker,
                     m_pRelay, 1, kCutFiles, channelName.constData(), deviceName.constData(), nAvi);
}

void QDownLoadMgrDlg::LogStart(const QDownloadTask& task)
{
    if (m_pOprLog == nullptr)
        return;
    const bool bDevice = task.nSource == QDownloadTask::kSourceDevice;
    // The macro only marks the texts for the translation tool and returns them unchanged; the
    // translation itself happens in translate() below, with the same context.
    const char* pszPrefix =
        task.bByFile
            ? (bDevice ? QT_TRANSLATE_NOOP("QObject", "Download device record by file,record information:")
                       : QT_TRANSLATE_NOOP("QObject", "Download center record by file,record information:"))
            : (bDevice ? QT_TRANSLATE_NOOP("QObject", "Download device record by time,record information:")
                       : QT_TRANSLATE_NOOP("QObject", "Download center record by time,record information:"));
    const QString strText =
        QString("%1%2").arg(QCoreApplication::translate("QObject", pszPrefix),
                            QString("[%1_%2]").arg(MgrTimeText(task.nBegin), MgrTimeText(task.nEnd)));
    m_pOprLog->UploadOprLog(kMgrOprLogDownload, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(),
                            task.strChannelId.toUtf8().constData(), strText.toUtf8().constData(), -1);
}

// Progress and state are arguments of their own because callers may report something other than
// what the record holds, such as 0 for a download that was just stopped.
void QDownLoadMgrDlg::Notify(const PlayBackCtrl_DownLoad_Info& record, int nProgress, int nState)
{
    emit sgnDownloadStateChanged(QString::fromStdString(record.strCameraId), record.nDownloadId,
                                 LocalPath(record), nProgress, nState, record.nDownloadedKB);
}

// Drops one unfinished download together with its local recordings and finished pieces. An id that
// is not in that map, a finished download's included, gives -1 and changes nothing.
int QDownLoadMgrDlg::RemoveDownload(int nDownloadId)
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return -1;
    RecordPtr record;
    {
        const auto lock = LockOf(pInfos);
        const auto it = pInfos->m_infos.find(nDownloadId);
        if (it == pInfos->m_infos.end() || !it->second)
            return -1;
        record = it->second;
        record->nState = PlayBackCtrl_DownLoad_Info::kStopped;
        // Passes true, where the paths that keep the partial file pass false. Stop, removal of the
        // local rows and erasing share one lock, so no other holder of the mutex sees the record
        // half removed.
        m_pDownload->StopDownload(nDownloadId, true);
        DeleteLocalRecord(record->GetFileSNid());
        pInfos->m_infos.erase(it);
    }
    // The pieces it finished are part of what the operator drops.
    for (const std::string& strPiece : record->pieces)
        QFile::remove(QFile::decodeName(QByteArray::fromStdString(strPiece)));
    RemoveDownloadingItem(nDownloadId);
    SaveTasks();
    CheckClearCenterFile(record->nQueryId);
    return 0;
}

// Stops the waiting and downloading tasks that match accepts and returns their number. Paused and
// stopped ones are passed over without asking it. The predicate runs with the mutex held and gets
// a copy of the record.
int QDownLoadMgrDlg::StopRunningTasks(const std::function<bool(const QDownloadTask&)>& match,
                                      const QString& strReason)
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return 0;
    // The stopped records are gathered first and reported after the lock is gone. A slot could
    // call back in here, and as the mutex is recursive it would not be held off: it could change
    // the map in the middle of the loop.
    std::vector<RecordPtr> stopped;
    {
        const auto lock = LockOf(pInfos);
        for (auto it = pInfos->m_infos.begin(); it != pInfos->m_infos.end();) {
            const RecordPtr record = it->second;
            if (!record ||
                (record->nState != PlayBackCtrl_DownLoad_Info::kWaiting &&
                 record->nState != PlayBackCtrl_DownLoad_Info::kDownloading) ||
                !match(TaskOf(*record))) {
                ++it;
                continue;
            }
            // What came so far stays under the partial name.
            record->nState = PlayBackCtrl_DownLoad_Info::kStopped;
            m_pDownload->StopDownload(record->nDownloadId, false);
            it = pInfos->m_infos.erase(it);
            stopped.push_back(record);
        }
    }
    for (const RecordPtr& record : stopped) {
        RemoveDownloadingItem(record->nDownloadId);
        Notify(*record, 0, PlayBackCtrl_DownLoad_Info::kStopped);
        emit sgnDownloadForgotten(record->nDownloadId);
        CheckClearCenterFile(record->nQueryId);
    }
    // One save and one notice for the whole batch, however many were stopped; with an empty reason
    // nothing is shown.
    if (!stopped.empty())
        SaveTasks();
    if (!stopped.empty() && !strReason.isEmpty())
        PageServicesOf(this).Notify(strReason);
    return int(stopped.size());
}

// Tells whether a centre series is still being read by a running download by time. With bRemember
// a true answer is also a promise: the query is noted, and sgnClearCenterFile follows when nothing
// reads it any more. A query id of 0 or less stands for no series.
bool QDownLoadMgrDlg::IsPlaybackDownloading(int nQueryId, bool bRemember)
{
    if (nQueryId <= 0)
        return false;
    bool bReading = false;
    for (const QDownloadTask& task : Tasks())
        bReading = bReading || (task.IsRunning() && task.nSource == QDownloadTask::kSourceCenter &&
                                !task.bByFile && task.nQueryId == nQueryId);
    // Noted once: it is cleared when the last download reading it ends.
    if (bReading && bRemember && !m_vecClearPlaybackIds.contains(nQueryId))
        m_vecClearPlaybackIds.append(nQueryId);
    return bReading;
}

// Call it after the record has left the unfinished map, or the ending download would count as a
// reader of its own series. With query 7 noted and two downloads on it, the end of the first
// changes nothing and the end of the second sends the signal.
void QDownLoadMgrDlg::CheckClearCenterFile(int nQueryId)
{
    // Cleared only after the last download of the series: another one still
    // running would lose the files after its current one.
    if (!m_vecClearPlaybackIds.contains(nQueryId) || IsPlaybackDownloading(nQueryId, false))
        return;
    // Taken off the list before the signal, so a slot that leads back here does not send it twice.
    m_vecClearPlaybackIds.removeAll(nQueryId);
    WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_INFO, "centre series of query %d no longer downloaded",
            nQueryId);
    emit sgnClearCenterFile(nQueryId);
}

// Gives -1 for a missing row and also for a row whose channel was unknown when it was added:
// AddItem leaves such a row without an id.
int QDownLoadMgrDlg::RowDownloadId(int nList, int nRow) const
{
    QStandardItemModel* pModel = nList == kDownloadingList ? m_pDownloadingModel : m_pDownloadedModel;
    QStandardItem* pItem = pModel->item(nRow, 0);
    if (pItem == nullptr)
        return -1;
    const QVariant id = pItem->data(Qt::UserRole);
    return id.isValid() ? id.toInt() : -1;
}

void QDownLoadMgrDlg::AddDownloadingItem(int nDownloadId)
{
    AddItem(m_pDownloadingModel, Running(nDownloadId), false);
}

void QDownLoadMgrDlg::AddDownloadedItem(int nDownloadId)
{
    AddItem(m_pDownloadedModel, Finished(nDownloadId), true);
}

// Appends a row for a record; a null record or missing device information adds nothing. The id is
// set only after the channel has been found.
void QDownLoadMgrDlg::AddItem(QStandardItemModel* pModel, const RecordPtr& record, bool bDownloaded)
{
    if (!record || m_pDeviceInfo == nullptr)
        return;
    const int nRow = pModel->rowCount();
    // Placing the cells makes the model signal changes. While this flag is up OnItemChanged
    // ignores them, so a half-filled row does not touch the header box or the buttons. The flag
    // has to come down on the early return below as well.
    m_bFilling = true;
    pModel->insertRow(nRow);
    auto* pFirst = new QStandardItem;
    pFirst->setCheckable(true);
    pFirst->setCheckState(Qt::Unchecked);
    pFirst->setData(QString("%1").arg(nRow + 1), Qt::EditRole);
    pModel->setItem(nRow, kColSequence, pFirst);
    pModel->setItem(nRow, kColBegin, Cell(MgrTimeText(record->nBeginMs / 1000)));
    pModel->setItem(nRow, kColEnd, Cell(MgrTimeText(record->nEndMs / 1000)));
    // A download whose total is not known yet shows "--"; a finished one shows its number even if
    // that is 0.
    pModel->setItem(
        nRow, kColSize,
        Cell(bDownloaded || record->nSizeKB != 0 ? QString::number(record->nSizeKB) : QStringLiteral("--")));
    // Negative progress is shown as 0% here; in the downloading list OnTimeout replaces the text
    // with its fuller form.
    pModel->setItem(nRow, kColState, Cell(QString("%1%").arg(qMax(0, record->nProgress))));
    std::string strChannel;
    std::string strDevice;
    // A channel no longer known: the row shows its times and no more.
    if (m_pDeviceInfo->GetChannelAndDeviceName(record->strCameraId.c_str(), strChannel, strDevice) != 0) {
        m_bFilling = false;
        return;
    }
    pModel->setItem(nRow, kColDevice, Cell(QString::fromStdString(strDevice)));
    pModel->setItem(nRow, kColChannel, Cell(QString::fromStdString(strChannel)));
    pModel->setItem(
        nRow, kColSource,
        Cell(record->nSourceKind == QDownloadTask::kSourceDevice ? tr("Device Record") : tr("Center")));
    pModel->setItem(nRow, kColType, Cell(RecordTypeName(record->nRecordType)));
    // The one link from a row to its record. Row numbers shift with each removal, so the id and
    // not the row is what identifies a download.
    pFirst->setData(record->nDownloadId, Qt::UserRole);
    pFirst->setToolTip(QDir::toNativeSeparators(LocalPath(*record)));
    m_bFilling = false;
    // Started with the first download listed, it runs as long as the dialog.
    if (!bDownloaded && !m_pTimer->isActive())
        m_pTimer->start(1000);
}

// Rebuilds both tables from the maps. The ids are copied out first, and AddItem looks each record
// up again, so an id that has gone in the meantime adds no row.
void QDownLoadMgrDlg::ReloadDownloadList()
{
    if (m_pDownload == nullptr)
        return;
    m_pDownloadedModel->removeRows(0, m_pDownloadedModel->rowCount());
    m_pDownloadingModel->removeRows(0, m_pDownloadingModel->rowCount());
    DownloadInfoManager* pInfos = m_pDownload->GetDownloadInfoManager();
    std::vector<int> running;
    std::vector<int> finished;
    {
        const auto lock = LockOf(pInfos);
        if (pInfos != nullptr) {
            for (const auto& entry : pInfos->m_infos)
                running.push_back(entry.first);
            for (const auto& entry : pInfos->m_infos2)
                finished.push_back(entry.first);
        }
        for (int nId : running)
            AddDownloadingItem(nId);
    }
    for (int nId : finished)
        AddDownloadedItem(nId);
    // Fresh rows are unchecked, so there is nothing the buttons could act on.
    m_pBtnDownload->setEnabled(false);
    m_pBtnPause->setEnabled(false);
    m_pBtnDel->setEnabled(false);
    // Called directly to fill in states and sizes now rather than a second later.
    OnTimeout();
}

void QDownLoadMgrDlg::RemoveDownloadingItem(int nDownloadId)
{
    for (int n = 0; n < m_pDownloadingModel->rowCount(); ++n) {
        const int nId = RowDownloadId(kDownloadingList, n);
        if (nId < 0)
            break;
        if (nId == nDownloadId) {
            m_pDownloadingModel->removeRow(n);
            break;
        }
    }
    UpdateDownloadingButtons();
}

// Takes finished downloads off the list, the map and the store; their files are not touched here.
void QDownLoadMgrDlg::RemoveDownloadedItems(const std::list<int>& ids)
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return;
    const auto lock = LockOf(pInfos);
    for (int nId : ids) {
        pInfos->m_infos2.erase(nId);
        // From the bottom up, so a removal does not shift the rows still to be looked at.
        for (int n = m_pDownloadedModel->rowCount() - 1; n >= 0; --n)
            if (RowDownloadId(kDownloadedList, n) == nId)
                m_pDownloadedModel->removeRow(n);
    }
    SaveTasks();
}

void QDownLoadMgrDlg::RenumberDownloadingItems()
{
    for (int n = 0; n < m_pDownloadingModel->rowCount(); ++n)
        if (QStandardItem* pItem = m_pDownloadingModel->item(n, 0))
            pItem->setData(n + 1, Qt::EditRole);
}

void QDownLoadMgrDlg::SetFreeDiskSpaceText(const QString& strText)
{
    // An empty text means no new figure, and the last one stays on show.
    if (!strText.isEmpty())
        m_pLabelFreeDiskSz->setText(strText);
}

QString QDownLoadMgrDlg::RecordTypeName(int nType)
{
    // Single numbers come first, ranges after: 12 is an alarm record and 300 an IVS alarm, since
    // the lower range ends at 299. Values outside both, such as 0, 8, 9 or 1001, give an empty
    // text.
    switch (nType) {
        case 1:
            return tr("Manual Record");
        case 2:
            return tr("Alarm Record");
        case 3:
            return tr("Move Detection");
        case 4:
            return tr("Video Lost");
        case 5:
            return tr("Video Shelter");
        case 6:
        case 7:
            return tr("Time Record");
        default:
            break;
    }
    if (nType >= 300 && nType <= 1000)
        return tr("IVS Alarm");
    if (nType >= 10 && nType < 300)
        return tr("Alarm Record");
    return QString();
}

QList<int> QDownLoadMgrDlg::CheckedRows(int nList) const
{
    QStandardItemModel* pModel = nList == kDownloadingList ? m_pDownloadingModel : m_pDownloadedModel;
    QList<int> rows;
    for (int n = 0; n < pModel->rowCount(); ++n) {
        QStandardItem* pItem = pModel->item(n, 0);
        // A partly checked box counts as checked. The rows come out in ascending order, which
        // OnDelete relies on when it walks them backwards.
        if (pItem != nullptr && pItem->checkState() != Qt::Unchecked)
            rows.append(n);
    }
    return rows;
}

void QDownLoadMgrDlg::SetRowChecked(int nList, int nRow, bool bChecked)
{
    QStandardItemModel* pModel = nList == kDownloadingList ? m_pDownloadingModel : m_pDownloadedModel;
    // Goes through the item, so a real change runs OnItemChanged and the header box and buttons
    // follow as they do for a click.
    if (QStandardItem* pItem = pModel->item(nRow, 0))
        pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

// Brings the rest of the list in line after a check box changed. Changes in other columns are
// ignored; OnTimeout writes the state column every second, and those writes must not copy check
// marks around.
void QDownLoadMgrDlg::OnItemChanged(int nList, QStandardItem* pItem)
{
    if (m_bFilling || pItem == nullptr || pItem->column() != 0)
        return;
    QTableView* pView = nList == kDownloadingList ? m_pDownloadingList : m_pDownloadedList;
    QStandardItemModel* pModel = nList == kDownloadingList ? m_pDownloadingModel : m_pDownloadedModel;
    const QModelIndexList selected = pView->selectionModel()->selectedRows(0);
    bool bInSelection = false;
    for (const QModelIndex& index : selected)
        bInSelection = bInSelection || index.row() == pItem->row();
    // A check on one of several selected rows checks them all.
    if (bInSelection) {
        // Without the blocker each setData would come back into this method. The view misses these
        // changes too, which is why its viewport is repainted by hand below.
        const QSignalBlocker quiet(pModel);
        for (const QModelIndex& index : selected)
            pModel->setData(index, pItem->checkState(), Qt::CheckStateRole);
    }
    // The header box is checked only when every row is; the loop ends at the first row that is
    // not.
    bool bAll = pItem->checkState() == Qt::Checked;
    for (int n = 0; bAll && n < pModel->rowCount(); ++n)
        bAll = pModel->item(n, 0)->checkState() == Qt::Checked;
    (nList == kDownloadingList ? m_pDownloadingHeader : m_pDownloadedHeader)->SetSectionChecked(0, bAll);
    pView->viewport()->update();
    if (nList == kDownloadingList)
        UpdateDownloadingButtons();
    else
        UpdateDownloadedButtons();
}

void QDownLoadMgrDlg::OnSelectAll(int nList, bool bChecked)
{
    QStandardItemModel* pModel = nList == kDownloadingList ? m_pDownloadingModel : m_pDownloadedModel;
    // Each row that changes runs OnItemChanged. On the way the header box can still be off because
    // later rows are unchecked; after the last row it agrees with the list.
    for (int n = 0; n < pModel->rowCount(); ++n)
        pModel->item(n, 0)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void QDownLoadMgrDlg::OnTabChanged(int nIndex)
{
    if (nIndex == kDownloadingList) {
        m_pBtnDownload->show();
        m_pBtnPause->show();
        m_pBtnDel->show();
        m_pLabelTip->hide();
        UpdateDownloadingButtons();
    } else if (nIndex == kDownloadedList) {
        // A finished download can be neither started nor paused. The delete button serves both
        // lists, so its state is worked out again for the list now shown.
        m_pBtnDownload->hide();
        m_pBtnPause->hide();
        m_pBtnDel->show();
        m_pLabelTip->show();
        UpdateDownloadedButtons();
    }
}

// Enables a button when at least one checked row can use it. With a paused and a downloading row
// checked, both download and pause are on, and each handler then skips the rows that do not fit.
// Delete needs no record: a row without one may still be removed.
void QDownLoadMgrDlg::UpdateDownloadingButtons()
{
    bool bDownload = false;
    bool bPause = false;
    bool bDelete = false;
    for (int nRow : CheckedRows(kDownloadingList)) {
        bDelete = true;
        if (const RecordPtr record = Running(RowDownloadId(kDownloadingList, nRow))) {
            bDownload = bDownload || record->nState == PlayBackCtrl_DownLoad_Info::kPaused ||
                        record->nState == PlayBackCtrl_DownLoad_Info::kStopped;
            bPause = bPause || record->nState == PlayBackCtrl_DownLoad_Info::kWaiting ||
                     record->nState == PlayBackCtrl_DownLoad_Info::kDownloading;
        }
        // With both found, further rows cannot change anything, and delete was switched on by the
        // first checked row.
        if (bDownload && bPause)
            break;
    }
    m_pBtnDownload->setEnabled(bDownload);
    m_pBtnPause->setEnabled(bPause);
    m_pBtnDel->setEnabled(bDelete);
}

void QDownLoadMgrDlg::UpdateDownloadedButtons()
{
    m_pBtnDel->setEnabled(!CheckedRows(kDownloadedList).isEmpty());
}

// Refreshes the state column and the total. It runs once a second while the timer is active and
// whenever the lists are reloaded.
void QDownLoadMgrDlg::OnTimeout()
{
    uint64_t nSumDone = 0;
    for (int n = 0; n < m_pDownloadedModel->rowCount(); ++n)
        if (const RecordPtr record = Finished(RowDownloadId(kDownloadedList, n)))
            nSumDone += uint64_t(std::max<int64_t>(0, record->nSizeKB));
    uint64_t nSumRunning = 0;
    for (int n = 0; n < m_pDownloadingModel->rowCount(); ++n) {
        const RecordPtr record = Running(RowDownloadId(kDownloadingList, n));
        if (!record)
            continue;
        const auto nDone = uint64_t(std::max<int64_t>(0, record->nDownloadedKB));
        const auto nTotal = uint64_t(std::max<int64_t>(0, record->nSizeKB));
        QString strText;
        // Without a known progress only the amount is shown, such as "300kb". With 300 of 1000 at
        // 30 percent the text is "30%(300/1000)", and once the amount reaches the total it is
        // "100%(1000/1000)".
        if (record->nProgress == PlayBackCtrl_DownLoad_Info::kProgressUnknown)
            strText = QString("%1kb").arg(nDone);
        else if (nDone < nTotal)
            strText = QString("%1%(%2/%3)").arg(record->nProgress).arg(nDone).arg(nTotal);
        else
            strText = QString("100%(%1/%2)").arg(nDone).arg(nTotal);
        if (QStandardItem* pItem = m_pDownloadingModel->item(n, kColState))
            pItem->setData(strText, Qt::EditRole);
        nSumRunning += nDone;
    }
    // Finished downloads count with their size, the others with what has come so far. 1536 KB
    // finished and 700 KB under way make 2236 KB, shown as 2M by whole division; anything below
    // 1024 KB shows as "< 1M".
    const uint64_t nMB = (nSumDone + nSumRunning) / 1024;
    if (m_pDownloadingModel->rowCount() + m_pDownloadedModel->rowCount() == 0)
        m_pLabelDownloadedSz->setText(QStringLiteral("0"));
    else
        m_pLabelDownloadedSz->setText(nMB == 0 ? tr("< 1M") : tr("%1M").arg(nMB));
}

// There are two ways back to life. A paused download still has its stream and goes on under its
// id; a stopped one has none and is begun anew by Restart under a new id. Checked rows in another
// state are left alone.
void QDownLoadMgrDlg::OnDownload()
{
    if (m_pDownload == nullptr)
        return;
    for (int nRow : CheckedRows(kDownloadingList)) {
        const RecordPtr record = Running(RowDownloadId(kDownloadingList, nRow));
        if (!record)
            break;
        if (record->nState == PlayBackCtrl_DownLoad_Info::kStopped) {
            Restart(record);
            continue;
        }
        if (record->nState != PlayBackCtrl_DownLoad_Info::kPaused)
            continue;
        record->nState = PlayBackCtrl_DownLoad_Info::kDownloading;
        m_pDownload->ContinueDownload(record->nDownloadId);
        Notify(*record, record->nProgress, record->nState);
    }
    SaveTasks();
    UpdateDownloadingButtons();
}

// Begins a stopped download again with the same record and path but a new id. If the component
// refuses, the operator is told why and the record stays in the map under its old id, still
// stopped, so it can be tried again.
bool QDownLoadMgrDlg::Restart(const RecordPtr& record)
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return false;
    const QDownloadTask task = TaskOf(*record);
    const int nOldId = record->nDownloadId;
    record->nDeviceKind = MakerOf(task.strChannelId);
    // Fetched again from its beginning into its own file.
    const int nId = Begin(task, record);
    if (nId < 0) {
        PageServicesOf(this).Notify(NoticeHead(*record) + "\n" + tr("Fail to Download ") + " " +
                                    FailureReason(nId));
        return false;
    }
    {
        const auto lock = LockOf(pInfos);
        // Old and new id are exchanged under one lock, so no other holder of the mutex finds the
        // record missing or listed twice. The counters go back to 0 because the data comes from
        // the beginning again.
        pInfos->m_infos.erase(nOldId);
        record->nDownloadId = nId;
        record->nState = PlayBackCtrl_DownLoad_Info::kWaiting;
        record->nProgress = 0;
        record->nDownloadedKB = 0;
        pInfos->m_infos[nId] = record;
    }
    LogStart(task);
    // The old row is found by the old id and the new one goes to the end of the table, so the
    // sequence numbers are written afresh.
    RemoveDownloadingItem(nOldId);
    AddDownloadingItem(nId);
    RenumberDownloadingItems();
    // Sent before the state change, so a listener already knows the new id when the first notice
    // with it arrives.
    emit sgnDownloadIdReplaced(nOldId, nId);
    Notify(*record, 0, record->nState);
    return true;
}

void QDownLoadMgrDlg::OnPause()
{
    if (m_pDownload == nullptr)
        return;
    for (int nRow : CheckedRows(kDownloadingList)) {
        const RecordPtr record = Running(RowDownloadId(kDownloadingList, nRow));
        if (!record)
            break;
        if (record->nState != PlayBackCtrl_DownLoad_Info::kWaiting &&
            record->nState != PlayBackCtrl_DownLoad_Info::kDownloading)
            continue;
        // The state is set here without waiting for a report. Progress that was already queued may
        // still arrive; OnDownloadProgressResult leaves a paused record paused, so it does not
        // undo the click.
        record->nState = PlayBackCtrl_DownLoad_Info::kPaused;
        m_pDownload->PauseDownload(record->nDownloadId);
        Notify(*record, record->nProgress, record->nState);
    }
    SaveTasks();
    UpdateDownloadingButtons();
}

// Stops the download behind a row but leaves record and row in place, marked as stopped. OnDelete,
// which calls it with the mutex held, removes both right afterwards.
void QDownLoadMgrDlg::StopDownloadRow(int nRow)
{
    if (m_pDownload == nullptr || nRow < 0 || nRow >= m_pDownloadingModel->rowCount())
        return;
    const RecordPtr record = Running(RowDownloadId(kDownloadingList, nRow));
    if (!record || record->nState == PlayBackCtrl_DownLoad_Info::kFinished)
        return;
    record->nState = PlayBackCtrl_DownLoad_Info::kStopped;
    m_pDownload->StopDownload(record->nDownloadId, true);
    Notify(*record, record->nProgress, record->nState);
}

void QDownLoadMgrDlg::OnDelete()
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return;
    // Deleted at once: the operator checked the rows and pressed delete.
    std::vector<RecordPtr> gone;
    // The tab on show decides which list, which map and which signal are meant.
    const bool bDownloading = m_pTabs->currentIndex() == kDownloadingList;
    QStandardItemModel* pModel = bDownloading ? m_pDownloadingModel : m_pDownloadedModel;
    const QList<int> rows = CheckedRows(bDownloading ? kDownloadingList : kDownloadedList);
    {
        const auto lock = LockOf(pInfos);
        PlayBackCtrlDownloadMap& map = bDownloading ? pInfos->m_infos : pInfos->m_infos2;
        // Highest row first: removing row 4 leaves row 2 where it was, while the other direction
        // would shift the numbers collected above.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
            const int nId = RowDownloadId(bDownloading ? kDownloadingList : kDownloadedList, *row);
            // A row without an id takes the end iterator, so the block for records is skipped and
            // the row is merely removed.
            const auto it = nId >= 0 ? map.find(nId) : map.end();
            if (it != map.end() && it->second) {
                const RecordPtr record = it->second;
                if (bDownloading)
                    StopDownloadRow(*row);
                else
                    QFile::remove(LocalPath(*record));
                DeleteLocalRecord(record->GetFileSNid());
                map.erase(it);
                // Holds the record beyond its erasing, as its pieces, id and query id are needed
                // once the lock is released.
                gone.push_back(record);
            }
            // A row whose channel is no longer known goes too: nothing runs behind it.
            pModel->removeRow(*row);
        }
    }
    for (const RecordPtr& record : gone) {
        // The pieces of a download cut into files are its files too.
        for (const std::string& strPiece : record->pieces)
            QFile::remove(QFile::decodeName(QByteArray::fromStdString(strPiece)));
        // Listeners hear a different signal for a dropped download than for a deleted finished
        // file. The series check comes after the erasing, as it has to.
        if (bDownloading)
            emit sgnDownloadForgotten(record->nDownloadId);
        else
            emit sgnDownloadedFileDeleted(record->nDownloadId);
        CheckClearCenterFile(record->nQueryId);
    }
    for (int n = 0; n < pModel->rowCount(); ++n)
        if (QStandardItem* pItem = pModel->item(n, 0))
            pItem->setData(QString("%1").arg(n + 1), Qt::EditRole);
    SaveTasks();
    if (bDownloading)
        UpdateDownloadingButtons();
    else
        UpdateDownloadedButtons();
}

QString QDownLoadMgrDlg::NoticeHead(const PlayBackCtrl_DownLoad_Info& record) const
{
    // The channel's name is read anew for the notice; if it is not known, the notice starts with
    // the times alone.
    ChannelInfo channel;
    QString strName;
    if (m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->GetChannelBaseInfo(record.strCameraId.c_str(), channel) == 0)
        strName = QString::fromStdString(channel.m_strName);
    return strName + " " + MgrTimeText(record.nBeginMs / 1000) + "," + MgrTimeText(record.nEndMs / 1000) +
           " ";
}

QString QDownLoadMgrDlg::FailureReason(int nResult)
{
    // The component's own ends; the platform's codes are the playback page's reasons.
    if (nResult == kDownloadDiskFull)
        return tr(
            "The disk is full: what came is kept in the partial file (.part). Free some space and "
            "download it again.");
    if (nResult == kDownloadAviFailed)
        return tr("The record stream could not be saved as AVI: download it without AVI");
    return QTimePlayBackCtrl::GetErrorReason(nResult);
}

void QDownLoadMgrDlg::OnDownloadResult(int nResult, int /*nCommand*/, int nDownloadId)
{
    // A report can be queued behind the end of its download; the record is then no longer among
    // the unfinished, and the report is dropped without a notice.
    const RecordPtr record = Running(nDownloadId);
    if (!record)
        return;
    QString strNotice;
    if (nResult == 0) {
        // The component says it again as its stream goes on: the first one is told.
        if (m_startTold.contains(nDownloadId))
            return;
        // The mark is removed when the download finishes or is cancelled, so the set does not keep
        // ids of ended downloads.
        m_startTold.insert(nDownloadId);
        strNotice = NoticeHead(*record) + tr(" Start Downloading ");
    } else {
        const QString strReason = nResult == kMgrNoRight
                                      ? QCoreApplication::translate("QObject", "No right to download")
                                      : FailureReason(nResult);
        strNotice = NoticeHead(*record) + "\n" + tr("Fail to Download ") + " " + strReason;
        WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_ERROR, "download %d of %s failed: %d", nDownloadId,
                record->strCameraId.c_str(), nResult);
        // Nothing more can be written: the download ends now, what came kept;
        // the component's drop notice takes it off the lists.
        if (nResult == kDownloadDiskFull && m_pDownload != nullptr)
            m_pDownload->StopDownload(nDownloadId, false);
    }
    PageServicesOf(this).Notify(strNotice);
}

// Takes over a progress report and, when it says done, moves the record from the unfinished map to
// the finished one. Numbers and maps change under the mutex; the table row, the store and the
// notice follow after it is released.
void QDownLoadMgrDlg::OnDownloadProgressResult(int nProgress, qint64 nKB, int nDownloadId, int nStreamType)
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return;
    bool bFinished = false;
    RecordPtr record;
    {
        const auto lock = LockOf(pInfos);
        const auto it = pInfos->m_infos.find(nDownloadId);
        if (it == pInfos->m_infos.end() || !it->second)
            return;
        record = it->second;
        record->nProgress = nProgress;
        record->nDownloadedKB = nKB;
        const int nOldState = record->nState;
        if (isVisible()) {
            for (int n = 0; n < m_pDownloadingModel->rowCount(); ++n) {
                if (RowDownloadId(kDownloadingList, n) != nDownloadId)
                    continue;
                // Done is a value of its own, apart from a percentage. A report above 99 that is
                // not this value is held at 99, so 100 appears only when the download has really
                // ended.
                if (nProgress == PlayBackCtrl_DownLoad_Info::kProgressDone) {
                    record->nProgress = 100;
                    record->nDownloadedKB = record->nSizeKB;
                } else if (nProgress > 99) {
                    record->nProgress = 99;
                    record->nDownloadedKB = record->nSizeKB;
                }
                break;
            }
        }
        if (record->nState != PlayBackCtrl_DownLoad_Info::kPaused)
            record->nState = PlayBackCtrl_DownLoad_Info::kDownloading;
        if (nProgress == PlayBackCtrl_DownLoad_Info::kProgressDone) {
            // A whole file took its stream's extension when it was told; a path no file is at
            // (the download was cut into pieces) says what the stream was all the same.
            std::string strTyped;
            const QString strPath = LocalPath(*record);
            if (!strPath.endsWith(".avi", Qt::CaseInsensitive) && !QFileInfo::exists(strPath) &&
                ChangeRecordFileExt(nStreamType, record->strLocalName, strTyped))
                record->strLocalName = strTyped;
            // The record is changed, entered in the finished map, its stream closed, and then
            // erased from the unfinished one, all under one lock, so a lookup by id finds it in
            // one map or the other throughout.
            record->nState = PlayBackCtrl_DownLoad_Info::kFinished;
            record->nProgress = 100;
            pInfos->m_infos2[nDownloadId] = record;
            // Closes the stream and keeps the file; the record moves whether or not its
            // channel is still known.
            if (m_pDownload != nullptr)
                m_pDownload->StopDownload(nDownloadId, false);
            pInfos->m_infos.erase(nDownloadId);
            bFinished = true;
        }
        // Sent on a change of state, not for each report: a long row of progress reports gives one
        // signal when the data starts and another when it is done.
        if (record->nState != nOldState)
            Notify(*record, nProgress, PlayBackCtrl_DownLoad_Info::kDownloading);
    }
    if (!bFinished)
        return;
    m_startTold.remove(nDownloadId);
    if (isVisible()) {
        for (int n = 0; n < m_pDownloadingModel->rowCount(); ++n)
            if (RowDownloadId(kDownloadingList, n) == nDownloadId) {
                m_pDownloadingModel->removeRow(n);
                AddDownloadedItem(nDownloadId);
                // The removed row leaves a gap in the sequence numbers unless it was the last one
                // left.
                if (m_pDownloadingModel->rowCount() > 0)
                    RenumberDownloadingItems();
                break;
            }
        UpdateDownloadingButtons();
    }
    SaveTasks();
    PageServicesOf(this).Notify(QCoreApplication::translate("QObject", "Finish Downloading"));
    // The record has left the unfinished map by now, so it no longer counts as a reader of its
    // series.
    CheckClearCenterFile(record->nQueryId);
}

void QDownLoadMgrDlg::OnCancelDownload(int /*nProgress*/, qint64 /*nKB*/, int nDownloadId)
{
    // Rows go first and without asking the map, so a row whose record is already gone disappears
    // as well.
    for (int n = m_pDownloadingModel->rowCount() - 1; n >= 0; --n)
        if (RowDownloadId(kDownloadingList, n) == nDownloadId)
            m_pDownloadingModel->removeRow(n);
    UpdateDownloadingButtons();
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return;
    RecordPtr record;
    {
        const auto lock = LockOf(pInfos);
        const auto it = pInfos->m_infos.find(nDownloadId);
        // Ends here for a download that was already removed in another way, such as by
        // StopRunningTasks, so its signals are not sent a second time.
        if (it == pInfos->m_infos.end() || !it->second)
            return;
        record = it->second;
        pInfos->m_infos.erase(it);
    }
    m_startTold.remove(nDownloadId);
    // The component dropped it on its own: its stream goes, what came stays as the partial file.
    m_pDownload->StopDownload(nDownloadId, false);
    record->nState = PlayBackCtrl_DownLoad_Info::kStopped;
    SaveTasks();
    Notify(*record, 0, PlayBackCtrl_DownLoad_Info::kStopped);
    emit sgnDownloadForgotten(nDownloadId);
    CheckClearCenterFile(record->nQueryId);
}

// The component itself gave a download a new id. Listeners are told first; then the old row goes,
// and a new one is added if the record is found under the new id and the dialog is visible.
void QDownLoadMgrDlg::OnReDownLoadResult(int nOldId, int nNewId)
{
    if (m_pDownload == nullptr)
        return;
    emit sgnDownloadIdReplaced(nOldId, nNewId);
    RemoveDownloadingItem(nOldId);
    if (Running(nNewId) && isVisible())
        AddDownloadingItem(nNewId);
    SaveTasks();
}

// Handles one file that is complete, be it the whole download or one piece of it: gives it the
// extension of its stream, notes the name in the record and enters it in the local recordings.
void QDownLoadMgrDlg::OnFileDownloadFinish(int /*nResult*/, const QString& strPath, qint64 nLength,
                                           qint64 nBegin, qint64 nEnd, int nDownloadId, int nStreamType)
{
    const RecordPtr record = Running(nDownloadId);
    if (!record || m_pDeviceInfo == nullptr)
        return;
    QString strFile = strPath;
    std::string strTyped;
    if (!strFile.endsWith(".avi", Qt::CaseInsensitive) &&
        ChangeRecordFileExt(nStreamType, QFile::encodeName(strFile).toStdString(), strTyped)) {
        const QString strNew = QFile::decodeName(QByteArray::fromStdString(strTyped));
        // Never over another file: one of that name keeps it, and this file its own name.
        if (!QFileInfo::exists(strNew) && QFile::rename(strFile, strNew))
            strFile = strNew;
    }
    const std::string strLocal = QFile::encodeName(strFile).toStdString();
    // Compared by the path as reported, before any renaming. If it is the record's own path, the
    // whole download is this one file and the record takes the new name; otherwise it is a piece
    // and joins the list that RemoveDownload and OnDelete clear away.
    if (QFile::encodeName(strPath).toStdString() == record->strLocalName)
        record->strLocalName = strLocal;
    else
        record->pieces.push_back(strLocal);
    // Pieces of one download are entered under the same serial, which is how DeleteLocalRecord can
    // take them out together and DownloadedPathOf can find them.
    AddLocalRecord(record->strCameraId, strFile, record->GetFileSNid(),
                   uint64_t(std::max<qint64>(0, nLength)), nBegin, nEnd);
    SaveTasks();
}

// Enters a file in the table of local recordings; -1 without its components or when the path is no
// file. If the device or channel is not found, their columns are left unset and the row is still
// written.
int QDownLoadMgrDlg::AddLocalRecord(const std::string& strChannelId, const QString& strPath,
                                    const std::string& strFileSNid, uint64_t nLength, int64_t nBegin,
                                    int64_t nEnd)
{
    const QFileInfo file(strPath);
    if (m_pRecordAccess == nullptr || m_pDeviceInfo == nullptr || !file.isFile())
        return -1;
    // The table's fields, cut at a character boundary.
    const auto cut = [](const std::string& strText, size_t nBytes) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. With 254 plain letters followed
        // by a two-byte character and a limit of 255, the cut would fall inside that character, so
        // it moves back to 254.
        size_t n = std::min(strText.size(), nBytes);
        while (n > 0 && n < strText.size() && (static_cast<unsigned char>(strText[n]) & 0xC0) == 0x80)
            --n;
        return strText.substr(0, n);
    };
    RecordInfo row;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.c_str(), device) == 0) {
        row.nProvider = device.m_strManufacturer == "1" ? 1 : 2;
        row.szDevID = cut(device.m_strId, 255);
        row.szDevTitle = cut(device.m_strName, 255);
    }
    EncChannelInfo channel;
    if (m_pDeviceInfo->GetChannelInfo(strChannelId.c_str(), channel) == 0) {
        row.szChnlID = cut(strChannelId, 255);
        row.szChnlTitle = cut(channel.m_strName, 255);
    }
    row.nLenth = int64_t(uint32_t(nLength));
    row.nStartTime = nBegin;
    row.nEndTime = nEnd;
    row.szFileSNid = cut(strFileSNid, 255);
    // Folder and name are stored apart, the folder with its closing slash. The lookup for a known
    // file below uses these same strings, so both must keep this form.
    row.szFilePath = cut(QFile::encodeName(file.absolutePath() + "/").toStdString(), 511);
    row.szFileName = cut(QFile::encodeName(file.fileName()).toStdString(), 1023);
    // A file entered before keeps its one row.
    RecordInfo known;
    // A file that is already entered counts as success and gives 0, so a repeated report does no
    // harm.
    if (m_pRecordAccess->GetLocalRecordByFile(row.szFilePath.c_str(), row.szFileName.c_str(), known) == 0 &&
        known.szFileName == row.szFileName)
        return 0;
    return m_pRecordAccess->InsertLocalRecord(row);
}

int QDownLoadMgrDlg::DeleteLocalRecord(const std::string& strFileSNid)
{
    return m_pRecordAccess != nullptr ? m_pRecordAccess->DeleteLocalRecordsBySerial(strFileSNid.c_str()) : -1;
}

std::string QDownLoadMgrDlg::SerialIdOf(const QDownloadTask& task)
{
    // Builds a throwaway record so that the serial comes from the same GetFileSNid that supplies
    // it for stored rows; a second way of computing it here could drift apart from that.
    return MakeDownloadRecord(task.bByFile, std::string(), task.strChannelId.toStdString(), task.nSource,
                              task.nBegin, task.nEnd, task.strRemoteName.toStdString(), task.nHandle,
                              task.strDiskId.toStdString())
        ->GetFileSNid();
}

QString QDownLoadMgrDlg::DownloadedPathOf(const QDownloadTask& task) const
{
    // A file moved on the local resources page, or the pieces of a cut download, are found
    // through its local recordings.
    const std::string strSerial = SerialIdOf(task);
    // The noted path wins if a file is there. On any failure further down the noted path is
    // returned too, so the caller gets a path in each case and must test for itself whether a file
    // exists.
    if (QFileInfo::exists(task.strFile) || m_pRecordAccess == nullptr ||
        m_pRecordAccess->CountLocalRecordBySerial(strSerial.c_str()) <= 0)
        return task.strFile;
    RecordInfo row;
    if (m_pRecordAccess->GetLocalRecordsBySerial(strSerial.c_str(), 1, &row) != 0 || row.szFileName.empty())
        return task.strFile;
    const QString strJoined =
        QDir(QFile::decodeName(row.szFilePath.c_str())).filePath(QFile::decodeName(row.szFileName.c_str()));
    return QFile::decodeName(QFile::encodeName(strJoined).left(1023));
}

void QDownLoadMgrDlg::OnDBClickOpen(int nRow)
{
    // Asked of the finished map first, because FindTask looks among the unfinished downloads
    // before it turns to the finished. A row without an id finds nothing, and the double click has
    // no effect.
    const std::optional<QDownloadTask> task = Finished(RowDownloadId(kDownloadedList, nRow))
                                                  ? FindTask(RowDownloadId(kDownloadedList, nRow))
                                                  : std::nullopt;
    if (!task)
        return;
    const QString strPath = DownloadedPathOf(*task);
    // The file may have been moved or deleted outside the program since it was listed, so the disk
    // is asked at the moment of the click.
    if (!QFileInfo::exists(strPath)) {
        PageServicesOf(this).Tell(this, tr("The file is not existed!"));
        return;
    }
    ShowFileInFolder(strPath);
}

}  // namespace GXM

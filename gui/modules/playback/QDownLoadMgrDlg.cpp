#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include "gui/modules/playback/QDownloadListener.h"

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
#include <QSet>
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

QString MgrTimeText(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString(kMgrTimeFormat);
}

QString MgrDurationText(int64_t nSeconds)
{
    if (nSeconds < 0)
        return QStringLiteral("--");
    return QString("%1:%2:%3")
        .arg(nSeconds / 3600)
        .arg(nSeconds / 60 % 60, 2, 10, QChar('0'))
        .arg(nSeconds % 60, 2, 10, QChar('0'));
}

}  // namespace

QDownLoadMgrDlg::QDownLoadMgrDlg(QWidget* pParent)
    : QBmpDialog(pParent), m_pRelay(new QDownloadListener(this))
{
    // Always queued: a stop made here reports at once on this thread, and the
    // component must not be entered again from inside its own call.
    // Only the downloads this manager started: the component tells each report's listener.
    IDownloadListener* pOwn = m_pRelay;
    connect(
        m_pRelay, &QDownloadListener::sgnDownloadResult, this,
        [this, pOwn](int nResult, int, int nId, IDownloadListener* pListen) {
            if (pListen == nullptr || pListen == pOwn)
                OnDownloadResult(nResult, nId);
        },
        Qt::QueuedConnection);
    connect(
        m_pRelay,
        QOverload<int, qint64, int, IDownloadListener*, int>::of(
            &QDownloadListener::sgnDownloadProgressResult),
        this,
        [this, pOwn](int nPercent, qint64 nKB, int nId, IDownloadListener* pListen, int nFileType) {
            if (pListen == nullptr || pListen == pOwn)
                OnProgress(nPercent, nKB, nId, nFileType);
        },
        Qt::QueuedConnection);
    connect(
        m_pRelay, &QDownloadListener::sgnCancelDownload, this,
        [this, pOwn](int, qint64, int nId, IDownloadListener* pListen) {
            if (pListen == nullptr || pListen == pOwn)
                OnCancelled(nId);
        },
        Qt::QueuedConnection);
    connect(
        m_pRelay, &QDownloadListener::sgnReDownLoadResult, this,
        [this, pOwn](int nOldId, int nNewId, IDownloadListener* pListen) {
            if (pListen == nullptr || pListen == pOwn)
                OnReDownload(nOldId, nNewId);
        },
        Qt::QueuedConnection);
    setObjectName("QDownLoadMgrDlg");
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("download manage"));
    BuildForm();
    resize(980, 560);
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QDownLoadMgrDlg::~QDownLoadMgrDlg()
{
    Detach();
}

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

    const QStringList titles = {tr("Sequence"), tr("BeginTime"), tr("EndTime"),  tr("Size(KB)"),
                                tr("State"),    tr("Device"),    tr("Channel"),  tr("Source"),
                                tr("Type"),     tr("Speed"),     tr("Time left")};
    const int widths[kColumnCount] = {70, 150, 150, 70, 140, 70, 80, 100, 90, 70, 70};
    m_pTabs = new QTabWidget;
    m_pTabs->setObjectName("tabWidget");
    for (int nList = 0; nList < 2; ++nList) {
        auto* pView = new QTableView;
        pView->setObjectName(nList == 0 ? "m_downloadinglst" : "m_downloadedlst");
        auto* pHeader = new QCheckBoxHeader(Qt::Horizontal, pView);
        pHeader->SetCheckSections({0});
        pHeader->SetSectionChecked(0, false);
        pView->setHorizontalHeader(pHeader);
        auto* pModel = new QStandardItemModel(0, kColumnCount, this);
        for (int n = 0; n < kColumnCount; ++n)
            pModel->setHeaderData(n, Qt::Horizontal, titles[n]);
        pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        pView->setModel(pModel);
        pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        pView->setSelectionBehavior(QAbstractItemView::SelectRows);
        pView->verticalHeader()->hide();
        pView->verticalHeader()->setDefaultSectionSize(20);
        pHeader->setStretchLastSection(true);
        for (int n = 0; n < kColumnCount; ++n)
            pView->setColumnWidth(n, qMax<int>(widths[n], pView->horizontalHeader()->sectionSizeHint(n)));
        // Speed and time left mean nothing once a download is whole.
        if (nList == 1) {
            pView->setColumnHidden(kColSpeed, true);
            pView->setColumnHidden(kColLeft, true);
        }
        connect(pHeader, &QCheckBoxHeader::checkAllRows, this,
                [this, nList](int, bool bChecked) { OnSelectAll(nList, bChecked); });
        connect(pModel, &QStandardItemModel::itemChanged, this,
                [this, nList](QStandardItem* pItem) { OnItemChanged(nList, pItem); });
        m_pTabs->addTab(pView, nList == 0 ? tr("downloading") : tr("downloaded"));
        (nList == 0 ? m_pDownloadingList : m_pDownloadedList) = pView;
        (nList == 0 ? m_pDownloadingModel : m_pDownloadedModel) = pModel;
        (nList == 0 ? m_pDownloadingHeader : m_pDownloadedHeader) = pHeader;
    }
    pLayout->addWidget(m_pTabs, 1);

    auto* pSizes = new QHBoxLayout;
    auto* pDownloaded = new QLabel(tr("downloaded size:"));
    m_pLabelDownloadedSz = new QLabel(QStringLiteral("0"));
    m_pLabelDownloadedSz->setObjectName("m_labelDownloadedSz");
    auto* pFree = new QLabel(tr("disk free space:"));
    m_pLabelFreeDiskSz = new QLabel(QStringLiteral("--"));
    m_pLabelFreeDiskSz->setObjectName("m_labelFreeDiskSz");
    m_pLabelTip = new QLabel(tr("*double list item to open file directory"));
    m_pLabelTip->setObjectName("m_labelTip");
    pSizes->addWidget(pDownloaded);
    pSizes->addWidget(m_pLabelDownloadedSz);
    pSizes->addSpacing(24);
    pSizes->addWidget(pFree);
    pSizes->addWidget(m_pLabelFreeDiskSz);
    pSizes->addStretch();
    pSizes->addWidget(m_pLabelTip);
    pLayout->addLayout(pSizes);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnDownload = new QPushButton(tr("download"));
    m_pBtnPause = new QPushButton(tr("pause"));
    m_pBtnDel = new QPushButton(tr("delete"));
    for (QPushButton* p : {m_pBtnDownload, m_pBtnPause, m_pBtnDel}) {
        p->setMinimumSize(72, 24);
        pButtons->addWidget(p);
    }
    pLayout->addLayout(pButtons);

    connect(m_pBtnDownload, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnDownload);
    connect(m_pBtnPause, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnPause);
    connect(m_pBtnDel, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnDelete);
    connect(m_pBtnClose, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int nIndex) {
        m_pBtnDownload->setVisible(nIndex == 0);
        m_pBtnPause->setVisible(nIndex == 0);
        m_pLabelTip->setVisible(nIndex == 1);
        UpdateButtons();
    });
    connect(m_pDownloadedList, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const QDownloadTask* pTask = TaskOfRow(1, index.row());
        if (pTask == nullptr)
            return;
        const QString strPath = DownloadedPathOf(*pTask);
        if (!QFileInfo::exists(strPath)) {
            PageServicesOf(this).Tell(this, tr("The file is not existed!"));
            return;
        }
        ShowFileInFolder(strPath);
    });
    m_pLabelTip->hide();

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &QDownLoadMgrDlg::OnTimeout);
    UpdateButtons();
}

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

int QDownLoadMgrDlg::SetComponents(IDownloadComponent* pDownload)
{
    if (pDownload == nullptr)
        return -1;
    if (m_pDownload != nullptr)
        Detach();
    m_pDownload = pDownload;
    m_pDownload->AddListen(m_pRelay, true);
    return 0;
}

void QDownLoadMgrDlg::Detach()
{
    if (m_pTimer != nullptr)
        m_pTimer->stop();
    if (m_pDownload == nullptr)
        return;
    bool bChanged = false;
    for (QDownloadTask& task : m_tasks) {
        if (task.nDownloadId < 0 || !task.IsRunning())
            continue;
        const int nId = task.nDownloadId;
        task.nDownloadId = -1;
        // What came so far stays under the partial name.
        m_pDownload->StopDownload(nId, false);
        task.nState = QDownloadTask::kInterrupted;
        task.strReason = tr("The program ended during the download");
        bChanged = true;
    }
    m_pDownload->DeleteListen(m_pRelay);
    m_pDownload = nullptr;
    // Nothing reads a centre series any more.
    const QList<int> noted = m_vecClearPlaybackIds;
    m_vecClearPlaybackIds.clear();
    for (int nQueryId : noted)
        emit sgnClearCenterFile(nQueryId);
    if (bChanged)
        Save();
}

bool QDownLoadMgrDlg::IsPlaybackDownloading(int nQueryId, bool bRemember)
{
    if (nQueryId <= 0)
        return false;
    bool bReading = false;
    // A failed download is downloaded again from the same series.
    for (const QDownloadTask& task : m_tasks)
        bReading =
            bReading ||
            (task.nSource == QDownloadTask::kSourceCenter && !task.bByFile && task.nQueryId == nQueryId &&
             ((task.nDownloadId >= 0 && task.IsRunning()) || task.nState == QDownloadTask::kFailed));
    if (bReading && bRemember && !m_vecClearPlaybackIds.contains(nQueryId))
        m_vecClearPlaybackIds.append(nQueryId);
    return bReading;
}

void QDownLoadMgrDlg::CheckClearCenterFile(int nQueryId)
{
    // Cleared only after the last download of the series: another one still
    // running would lose the files after its current one.
    if (!m_vecClearPlaybackIds.contains(nQueryId) || IsPlaybackDownloading(nQueryId, false))
        return;
    m_vecClearPlaybackIds.removeAll(nQueryId);
    WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_INFO, "centre series of query %d no longer downloaded",
            nQueryId);
    emit sgnClearCenterFile(nQueryId);
}

bool QDownLoadMgrDlg::SetStore(const QString& strPath)
{
    m_store = QDownloadTaskStore(strPath);
    m_bHasStore = true;
    QList<QDownloadTask> loaded;
    QString strError;
    if (!m_store.Load(loaded, &strError)) {
        WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_ERROR, "download list %s unreadable: %s",
                m_store.Path().toUtf8().constData(), strError.toUtf8().constData());
        return false;
    }
    for (QDownloadTask& task : loaded) {
        if (task.nState == QDownloadTask::kInterrupted && task.strReason.isEmpty())
            task.strReason = tr("The program ended during the download");
        if (FindTask(task.strFile) == nullptr)
            m_tasks.append(task);
    }
    Rebuild();
    return true;
}

QString QDownLoadMgrDlg::FileExtensionOf(const QString& strChannelId) const
{
    // Maker 2's recorders stream in their own format.
    return MakerOf(strChannelId) == 2 ? QStringLiteral("hav") : QStringLiteral("zav");
}

QString QDownLoadMgrDlg::MakeDownloadFileName(const QString& strFolder, const QString& strDeviceName,
                                              const QString& strChannelName, int64_t nBegin, int64_t nEnd,
                                              const QString& strSuffix, const QString& strExt,
                                              const std::function<bool(const QString&)>& isTaken)
{
    const auto safe = [](const QString& strText) {
        return QString::fromStdString(SanitizeFileName(strText.toStdString(), 100));
    };
    const QString strBase = safe(strDeviceName) + "_" + safe(strChannelName) + "_" +
                            QNoDstDateTime::fromTime_t(uint32_t(nBegin)).toString("yyyyMMddhhmmss") + "_" +
                            QNoDstDateTime::fromTime_t(uint32_t(nEnd)).toString("yyyyMMddhhmmss") + "_" +
                            safe(strSuffix);
    const QDir dir(strFolder);
    QString strName = dir.filePath(strBase + "." + strExt);
    for (int n = 1;
         QFileInfo::exists(strName) || QFileInfo::exists(strName + ".part") || (isTaken && isTaken(strName));
         ++n)
        strName = dir.filePath(strBase + QString("(%1).").arg(n) + strExt);
    return strName;
}

int QDownLoadMgrDlg::StartByTime(QDownloadTask task, const QString& strFolder, RepeatQuestion eAsk,
                                 QDownloadTask* pStarted)
{
    task.bByFile = false;
    return Start(task, strFolder, eAsk, pStarted);
}

int QDownLoadMgrDlg::StartByFile(QDownloadTask task, const QString& strFolder, RepeatQuestion eAsk)
{
    if (task.strRemoteName.isEmpty() || task.strRemoteName.toUtf8().size() >= 64)
        return -1;
    task.bByFile = true;
    return Start(task, strFolder, eAsk, nullptr);
}

const QDownloadTask* QDownLoadMgrDlg::FindFinishedLike(const QDownloadTask& task) const
{
    for (const QDownloadTask& old : m_tasks)
        if (old.nState == QDownloadTask::kFinished && old.bByFile == task.bByFile &&
            old.strChannelId == task.strChannelId && old.nSource == task.nSource &&
            old.nBegin == task.nBegin && old.nEnd == task.nEnd &&
            (!task.bByFile || old.strRemoteName == task.strRemoteName) && QFileInfo::exists(old.strFile))
            return &old;
    return nullptr;
}

int QDownLoadMgrDlg::RemoveDownloadedItems(const QStringList& files)
{
    int nRemoved = 0;
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    for (const QString& strFile : files) {
        const QDownloadTask* pTask = FindTask(strFile);
        if (pTask == nullptr || pTask->nState != QDownloadTask::kFinished)
            continue;
        if (pInfos != nullptr) {
            const std::string strLocal = QFile::encodeName(strFile).toStdString();
            std::lock_guard<std::mutex> lock(pInfos->m_infoMutex);
            for (auto it = pInfos->m_infos2.begin(); it != pInfos->m_infos2.end(); ++it)
                if (it->second && it->second->strLocalName == strLocal) {
                    pInfos->m_infos2.erase(it);
                    break;
                }
        }
        // The new download writes the record afresh, as the old file held it.
        Forget(strFile);
        ++nRemoved;
    }
    if (nRemoved > 0) {
        Rebuild();
        Save();
    }
    return nRemoved;
}

int QDownLoadMgrDlg::Start(QDownloadTask task, const QString& strFolder, RepeatQuestion eAsk,
                           QDownloadTask* pStarted)
{
    if (task.strChannelId.isEmpty() || task.nBegin <= 0 || task.nEnd <= task.nBegin || strFolder.isEmpty())
        return -1;
    if (m_pDownload == nullptr)
        return DownloadMgrResult::kNoComponent;
    // A record that downloads already is not fetched a second time; a paused one goes on.
    if (QDownloadTask* pRunning = RunningTaskLike(task)) {
        if (pRunning->nState != QDownloadTask::kPaused)
            return DownloadMgrResult::kAlreadyRunning;
        const int nResult = m_pDownload->ContinueDownload(pRunning->nDownloadId);
        if (nResult != 0)
            return nResult < 0 ? nResult : -1;
        pRunning->nState = QDownloadTask::kWaiting;
        RecordState(pRunning->nDownloadId, PlayBackCtrl_DownLoad_Info::kWaiting);
        TellState(*pRunning, pRunning->nDownloadId, pRunning->nProgress);
        Rebuild();
        Save();
        if (pStarted != nullptr)
            *pStarted = *pRunning;
        return DownloadMgrResult::kResumed;
    }
    for (const QDownloadTask& old : m_tasks) {
        if (eAsk == kNoRepeatQuestion)
            break;
        if (old.nState != QDownloadTask::kFinished || old.strChannelId != task.strChannelId ||
            old.nSource != task.nSource || old.nBegin != task.nBegin || old.nEnd != task.nEnd ||
            !QFileInfo::exists(old.strFile))
            continue;
        // Asked with nothing held: the component's workers go on meanwhile.
        if (!PageServicesOf(this).Confirm(this, tr("File has been downloaded,redownload or not!")))
            return DownloadMgrResult::kDeclined;
        break;
    }
    if (!QDir().mkpath(strFolder))
        return -6;
    // Read at the click: the root reserve of the disk is not ours to fill.
    const QStorageInfo storage(strFolder);
    if (storage.isValid() && storage.bytesAvailable() < kReserveBytes) {
        PageServicesOf(this).Tell(this, tr("Space not Enough!"));
        return DownloadMgrResult::kNoSpace;
    }
    if (task.strChannelName.isEmpty())
        task.strChannelName = task.strChannelId;
    DeviceInfo device;
    if (task.strDeviceName.isEmpty() && m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->GetDeviceInfoByChnlId(task.strChannelId.toStdString().c_str(), device) == 0)
        task.strDeviceName = QString::fromStdString(device.m_strName);
    // A file of a query carries its own name into the local one.
    task.strFile =
        MakeDownloadFileName(strFolder, task.strDeviceName, task.strChannelName, task.nBegin, task.nEnd,
                             task.bByFile ? task.strRemoteName : QString(),
                             task.bSaveAsAvi ? QStringLiteral("avi") : FileExtensionOf(task.strChannelId),
                             // A listed task names its file even when the file is gone.
                             [this](const QString& strName) { return FindTask(strName) != nullptr; });
    task.nDoneKB = 0;
    task.nProgress = 0;
    task.strReason.clear();
    task.bDiskFull = false;
    const int nResult = Begin(task);
    if (nResult < 0)
        return nResult;
    LogStart(task);
    m_tasks.append(task);
    if (pStarted != nullptr)
        *pStarted = task;
    Rebuild();
    Save();
    return 0;
}

void QDownLoadMgrDlg::LogStart(const QDownloadTask& task)
{
    if (m_pOprLog == nullptr)
        return;
    const bool bDevice = task.nSource == QDownloadTask::kSourceDevice;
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

void QDownLoadMgrDlg::TellState(const QDownloadTask& task, int nId, int nProgress)
{
    emit sgnDownloadStateChanged(task.strChannelId, nId, task.strFile, nProgress, task.nState, task.nDoneKB,
                                 task.strReason);
}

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

int QDownLoadMgrDlg::Begin(QDownloadTask& task)
{
    const QByteArray file = QFile::encodeName(task.strFile);
    const QByteArray camera = task.strChannelId.toUtf8();
    const QByteArray channelName = task.strChannelName.toLocal8Bit();
    const QByteArray deviceName = task.strDeviceName.toLocal8Bit();
    const int nAvi = task.bSaveAsAvi ? 1 : 0;
    const int nMaker = MakerOf(task.strChannelId);
    // One file a download: the pieces a cut would make are not listed here.
    const bool bCutFiles = false;
    if (task.bByFile) {
        RWSdk::PlaybackSourceInfo record;
        record.nSource = task.nSource;
        // Fetched as a download: the record server sends it as fast as it can, not at the pace of play.
        record.nPlayType = RWSdk::RWSDK_PLAY_DOWNLOAD;
        snprintf(record.szFileName, sizeof record.szFileName, "%s", task.strRemoteName.toUtf8().constData());
        record.nSsId = task.nSsId;
        snprintf(record.szDiskId, sizeof record.szDiskId, "%s", task.strDiskId.toUtf8().constData());
        record.nHandle = task.nHandle;
        record.nBeginTime = task.nBegin;
        record.nEndTime = task.nEnd;
        const int nId = task.nSource == QDownloadTask::kSourceCenter
                            ? m_pDownload->DownloadCenterStreamByFile(
                                  camera.constData(), &record, file.constData(), task.nTotalKB, nMaker,
                                  m_pRelay, bCutFiles, channelName.constData(), deviceName.constData(), nAvi)
                            : m_pDownload->DownloadDeviceStreamByFile(
                                  camera.constData(), &record, file.constData(), task.nTotalKB, nMaker,
                                  m_pRelay, bCutFiles, channelName.constData(), deviceName.constData(), nAvi);
        return Started(task, nId);
    }
    const int nId =
        task.nSource == QDownloadTask::kSourceCenter
            ? m_pDownload->DownloadCenterStreamByTime(
                  camera.constData(), task.nBegin, task.nEnd, file.constData(), task.nTotalKB, nMaker,
                  m_pRelay, task.nQueryId, bCutFiles, channelName.constData(), deviceName.constData(), nAvi)
            : m_pDownload->DownloadDeviceStreamByTime(
                  camera.constData(), task.nBegin, task.nEnd, file.constData(), task.nTotalKB, nMaker,
                  m_pRelay, 1, bCutFiles, channelName.constData(), deviceName.constData(), nAvi);
    return Started(task, nId);
}

int QDownLoadMgrDlg::Started(QDownloadTask& task, int nId)
{
    WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_INFO, "download of %s%s from %lld to %lld (source %d): %d",
            task.strChannelId.toUtf8().constData(), task.bByFile ? " by file" : "",
            static_cast<long long>(task.nBegin), static_cast<long long>(task.nEnd), task.nSource, nId);
    if (nId < 0)
        return nId;
    task.nDownloadId = nId;
    task.nState = QDownloadTask::kDownloading;
    RecordStarted(task);
    m_rates[task.strFile] = Rate();
    m_rates[task.strFile].since.start();
    if (!m_pTimer->isActive())
        m_pTimer->start();
    return 0;
}

QDownloadTask* QDownLoadMgrDlg::TaskOfId(int nDownloadId)
{
    if (nDownloadId < 0)
        return nullptr;
    for (QDownloadTask& task : m_tasks)
        if (task.nDownloadId == nDownloadId)
            return &task;
    return nullptr;
}

void QDownLoadMgrDlg::RecordStarted(const QDownloadTask& task)
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr || task.nDownloadId < 0)
        return;
    auto record =
        MakeDownloadRecord(task.bByFile, QFile::encodeName(task.strFile).toStdString(),
                           task.strChannelId.toStdString(), task.nSource, task.nBegin, task.nEnd,
                           task.strRemoteName.toStdString(), task.nHandle, task.strDiskId.toStdString());
    record->nDownloadId = task.nDownloadId;
    record->nState = PlayBackCtrl_DownLoad_Info::kWaiting;
    record->nRecordType = task.nRecordType;
    record->nSizeKB = task.nTotalKB;
    record->nSaveToAvi = task.bSaveAsAvi ? 1 : 0;
    record->nSsId = task.nSsId;
    record->nPlayType = task.bByFile ? RWSdk::RWSDK_PLAY_DOWNLOAD : 0;
    record->nDeviceKind = MakerOf(task.strChannelId);
    std::lock_guard<std::mutex> lock(pInfos->m_infoMutex);
    pInfos->m_infos[task.nDownloadId] = record;
}

void QDownLoadMgrDlg::RecordState(int nDownloadId, int nState)
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr || nDownloadId < 0)
        return;
    std::lock_guard<std::mutex> lock(pInfos->m_infoMutex);
    const auto it = pInfos->m_infos.find(nDownloadId);
    if (it != pInfos->m_infos.end() && it->second)
        it->second->nState = nState;
}

void QDownLoadMgrDlg::RecordEnded(int nDownloadId, bool bFinished, int64_t nKB)
{
    m_startTold.remove(nDownloadId);
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr || nDownloadId < 0)
        return;
    std::lock_guard<std::mutex> lock(pInfos->m_infoMutex);
    const auto it = pInfos->m_infos.find(nDownloadId);
    if (it == pInfos->m_infos.end())
        return;
    if (bFinished && it->second) {
        it->second->nState = PlayBackCtrl_DownLoad_Info::kFinished;
        it->second->nProgress = PlayBackCtrl_DownLoad_Info::kProgressDone;
        it->second->nDownloadedKB = std::max<int64_t>(0, nKB);
        pInfos->m_infos2[nDownloadId] = it->second;
    }
    pInfos->m_infos.erase(it);
}

QDownloadTask* QDownLoadMgrDlg::RunningTaskLike(const QDownloadTask& task)
{
    for (QDownloadTask& old : m_tasks)
        if (old.IsRunning() && old.nDownloadId >= 0 && old.bByFile == task.bByFile &&
            old.strChannelId == task.strChannelId && old.nSource == task.nSource &&
            old.nBegin == task.nBegin && old.nEnd == task.nEnd &&
            (!task.bByFile || old.strRemoteName == task.strRemoteName))
            return &old;
    return nullptr;
}

const QDownloadTask* QDownLoadMgrDlg::FindTask(const QString& strFile) const
{
    for (const QDownloadTask& task : m_tasks)
        if (task.strFile == strFile)
            return &task;
    return nullptr;
}

QDownloadTask* QDownLoadMgrDlg::TaskOfRow(int nList, int nRow)
{
    QStandardItemModel* pModel = nList == 0 ? m_pDownloadingModel : m_pDownloadedModel;
    QStandardItem* pItem = pModel->item(nRow, 0);
    if (pItem == nullptr)
        return nullptr;
    const QString strFile = pItem->data(Qt::UserRole).toString();
    return const_cast<QDownloadTask*>(FindTask(strFile));
}

void QDownLoadMgrDlg::OnDownloadResult(int nResult, int nDownloadId)
{
    QDownloadTask* pTask = TaskOfId(nDownloadId);
    if (pTask == nullptr)
        return;
    if (nResult == 0) {
        // The component says it again as its stream goes on: the first one is told.
        if (!m_startTold.contains(nDownloadId)) {
            m_startTold.insert(nDownloadId);
            PageServicesOf(this).Notify(FileNoticeHead(*pTask) + tr(" Start Downloading "));
        }
        return;
    }
    QString strNotice;
    // The component drops the job itself, and the partial file when nothing came.
    if (nResult == kDownloadDiskFull) {
        pTask->bDiskFull = true;
        Fail(*pTask,
             tr("The disk is full: the download stopped; what came is kept in the partial file (.part). "
                "Free some space and download it again."),
             true);
    } else if (nResult == kMgrNoRight) {
        strNotice = QCoreApplication::translate("QObject", "No right to download");
        Fail(*pTask, tr("No right to download this channel"), false);
    } else if (pTask->nDoneKB > 0)
        Fail(*pTask,
             tr("The connection to the server was lost (%1): what came is kept in the partial file (.part)")
                 .arg(nResult),
             true);
    else
        Fail(*pTask, tr("The server refused the record stream (%1)").arg(nResult), false);
    PageServicesOf(this).Notify(FileNoticeHead(*pTask) + "\n" + tr("Fail to Download ") + " " +
                                (strNotice.isEmpty() ? pTask->strReason : strNotice));
}

QString QDownLoadMgrDlg::FileNoticeHead(const QDownloadTask& task)
{
    const QString strFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    return task.strChannelName + " " + QNoDstDateTime::fromTime_t(uint32_t(task.nBegin)).toString(strFormat) +
           "," + QNoDstDateTime::fromTime_t(uint32_t(task.nEnd)).toString(strFormat) + " ";
}

void QDownLoadMgrDlg::OnProgress(int nPercent, qint64 nKB, int nDownloadId, int nFileType)
{
    QDownloadTask* pTask = TaskOfId(nDownloadId);
    if (pTask == nullptr)
        return;
    if (nPercent != -1) {
        // -2: the total is not known; other negative values are no progress yet.
        pTask->nProgress = nPercent >= 0 ? qBound(0, nPercent, 99) : nPercent;
        pTask->nDoneKB = qMax<int64_t>(0, nKB);
        TellState(*pTask, nDownloadId, pTask->nProgress);
        return;
    }
    // The recorder writes nothing of a stream it cannot carry into AVI.
    if (pTask->bSaveAsAvi && !QFileInfo::exists(pTask->strFile)) {
        Fail(*pTask, tr("The record stream could not be saved as AVI: download it without AVI"), false);
        return;
    }
    pTask->nDownloadId = -1;
    pTask->nState = QDownloadTask::kFinished;
    RecordEnded(nDownloadId, true, std::max<int64_t>(pTask->nDoneKB, nKB));
    pTask->nProgress = 100;
    pTask->nDoneKB = std::max<int64_t>(pTask->nDoneKB, nKB);
    pTask->nTotalKB = pTask->nDoneKB;
    // The file takes the extension of what the stream turned out to be.
    std::string strTyped;
    if (!pTask->bSaveAsAvi &&
        ChangeRecordFileExt(nFileType, QFile::encodeName(pTask->strFile).toStdString(), strTyped)) {
        const QString strNew = QFile::decodeName(QByteArray::fromStdString(strTyped));
        if (strNew != pTask->strFile && !QFileInfo::exists(strNew) && QFile::rename(pTask->strFile, strNew)) {
            m_rates.remove(pTask->strFile);
            pTask->strFile = strNew;
        }
    }
    AddLocalRecord(*pTask);
    PageServicesOf(this).Notify(QCoreApplication::translate("QObject", "Finish Downloading"));
    const QString strFile = pTask->strFile;
    const int nQueryId = pTask->nQueryId;
    TellState(*pTask, nDownloadId, -1);
    Rebuild();
    Save();
    emit sgnTaskChanged(strFile, QDownloadTask::kFinished);
    CheckClearCenterFile(nQueryId);
}

int QDownLoadMgrDlg::RestartedIdOf(const QString& strFile, int nOldId) const
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    if (pInfos == nullptr)
        return -1;
    const std::string strLocal = QFile::encodeName(strFile).toStdString();
    std::lock_guard<std::mutex> lock(pInfos->m_infoMutex);
    for (const auto& entry : pInfos->m_infos)
        if (entry.first != nOldId && entry.second && entry.second->strLocalName == strLocal &&
            entry.second->nState != PlayBackCtrl_DownLoad_Info::kFinished)
            return entry.first;
    return -1;
}

IDownloadListener* QDownLoadMgrDlg::DownloadListener() const
{
    return m_pRelay;
}

void QDownLoadMgrDlg::OnReDownload(int nOldId, int nNewId)
{
    QDownloadTask* pTask = TaskOfId(nOldId);
    if (pTask == nullptr || nNewId < 0 || pTask->nState == QDownloadTask::kFinished)
        return;
    // The component fetches it again from its start under the new id.
    pTask->nDownloadId = nNewId;
    pTask->nState = QDownloadTask::kWaiting;
    pTask->nProgress = 0;
    pTask->nDoneKB = 0;
    pTask->strReason.clear();
    m_rates.remove(pTask->strFile);
    emit sgnDownloadIdReplaced(nOldId, nNewId);
    TellState(*pTask, nNewId, 0);
    Rebuild();
    Save();
}

void QDownLoadMgrDlg::OnCancelled(int nDownloadId)
{
    QDownloadTask* pTask = TaskOfId(nDownloadId);
    // A download the component started again ends its old id first: its new id follows.
    if (pTask != nullptr && RestartedIdOf(pTask->strFile, nDownloadId) >= 0)
        return;
    // Our own stops forget the id first, so this is the component's own end.
    if (pTask != nullptr)
        Fail(*pTask, tr("The download stopped before its end: the server or the disk failed"), true);
}

void QDownLoadMgrDlg::Fail(QDownloadTask& task, const QString& strReason, bool bKeepFile)
{
    const int nId = task.nDownloadId;
    RecordEnded(nId, false, 0);
    task.nDownloadId = -1;
    task.nState = QDownloadTask::kFailed;
    task.strReason = strReason;
    // What came stays under the partial name (the component's choice too): a
    // download that did not finish is never taken for the whole recording.
    if (m_pDownload != nullptr && nId >= 0)
        m_pDownload->StopDownload(nId, !bKeepFile);
    WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_ERROR, "download %d of %s failed: %s", nId,
            task.strChannelId.toUtf8().constData(), strReason.toUtf8().constData());
    const QString strFile = task.strFile;
    const int nQueryId = task.nQueryId;
    TellState(task, nId, task.nProgress);
    Rebuild();
    Save();
    emit sgnTaskChanged(strFile, QDownloadTask::kFailed);
    CheckClearCenterFile(nQueryId);
}

QList<QString> QDownLoadMgrDlg::CheckedFiles(int nList) const
{
    QStandardItemModel* pModel = nList == 0 ? m_pDownloadingModel : m_pDownloadedModel;
    QList<QString> files;
    for (int n = 0; n < pModel->rowCount(); ++n) {
        QStandardItem* pItem = pModel->item(n, 0);
        if (pItem != nullptr && pItem->checkState() != Qt::Unchecked)
            files.append(pItem->data(Qt::UserRole).toString());
    }
    return files;
}

void QDownLoadMgrDlg::OnDownload()
{
    if (m_pDownload == nullptr)
        return;
    for (const QString& strFile : CheckedFiles(0)) {
        auto* pTask = const_cast<QDownloadTask*>(FindTask(strFile));
        if (pTask == nullptr)
            continue;
        if (pTask->nState == QDownloadTask::kPaused) {
            if (m_pDownload->ContinueDownload(pTask->nDownloadId) == 0) {
                pTask->nState = QDownloadTask::kDownloading;
                RecordState(pTask->nDownloadId, PlayBackCtrl_DownLoad_Info::kDownloading);
                TellState(*pTask, pTask->nDownloadId, pTask->nProgress);
            }
        } else if (pTask->nState == QDownloadTask::kInterrupted || pTask->nState == QDownloadTask::kFailed) {
            // The stream cannot pick up mid-file: the range comes again, whole.
            pTask->nDoneKB = 0;
            pTask->nProgress = 0;
            pTask->bDiskFull = false;
            const int nResult = Begin(*pTask);
            pTask->strReason = nResult < 0 ? tr("Download failed (%1)").arg(nResult) : QString();
            if (nResult >= 0)
                TellState(*pTask, pTask->nDownloadId, 0);
        }
    }
    Rebuild();
    Save();
}

void QDownLoadMgrDlg::OnPause()
{
    if (m_pDownload == nullptr)
        return;
    for (const QString& strFile : CheckedFiles(0)) {
        auto* pTask = const_cast<QDownloadTask*>(FindTask(strFile));
        if (pTask != nullptr &&
            (pTask->nState == QDownloadTask::kDownloading || pTask->nState == QDownloadTask::kWaiting)) {
            if (m_pDownload->PauseDownload(pTask->nDownloadId) == 0) {
                pTask->nState = QDownloadTask::kPaused;
                RecordState(pTask->nDownloadId, PlayBackCtrl_DownLoad_Info::kPaused);
                TellState(*pTask, pTask->nDownloadId, pTask->nProgress);
            }
        }
    }
    Rebuild();
    Save();
}

void QDownLoadMgrDlg::OnDelete()
{
    const int nList = m_pTabs->currentIndex();
    const QList<QString> files = CheckedFiles(nList);
    if (files.isEmpty())
        return;
    if (!PageServicesOf(this).Confirm(this, nList == 0
                                                ? tr("Delete the checked downloads and their partial files?")
                                                : tr("Delete the checked files from the disk?")))
        return;
    for (const QString& strFile : files)
        Forget(strFile);
    Rebuild();
    Save();
}

int QDownLoadMgrDlg::StopRunningTasks(const std::function<bool(const QDownloadTask&)>& match,
                                      const QString& strReason)
{
    QList<QString> files;
    for (const QDownloadTask& task : m_tasks)
        if ((task.nState == QDownloadTask::kWaiting || task.nState == QDownloadTask::kDownloading) &&
            task.nDownloadId >= 0 && match(task))
            files.append(task.strFile);
    // Looked up again each time: a listener of a stop may change the list.
    int nStopped = 0;
    for (const QString& strFile : files)
        if (auto* pTask = const_cast<QDownloadTask*>(FindTask(strFile));
            pTask != nullptr && pTask->IsRunning()) {
            Fail(*pTask, strReason, true);
            ++nStopped;
        }
    return nStopped;
}

int QDownLoadMgrDlg::RemoveDownload(const QString& strFile)
{
    if (FindTask(strFile) == nullptr)
        return -1;
    Forget(strFile);
    Rebuild();
    Save();
    return 0;
}

void QDownLoadMgrDlg::Forget(const QString& strName)
{
    // Held apart: the name may be the task's own, which goes below.
    const QString strFile = strName;
    auto* pTask = const_cast<QDownloadTask*>(FindTask(strFile));
    if (pTask == nullptr)
        return;
    const int nId = pTask->nDownloadId;
    pTask->nDownloadId = -1;
    RecordEnded(nId, false, 0);
    if (nId >= 0 && m_pDownload != nullptr)
        m_pDownload->StopDownload(nId, true);
    // Its file goes: so does its entry among the local recordings.
    DeleteLocalRecord(SerialIdOf(*pTask));
    // A download cut short leaves the part of the file that came; it goes too.
    QFile::remove(strFile);
    QFile::remove(strFile + ".part");
    m_rates.remove(strFile);
    const int nQueryId = pTask->nQueryId;
    for (int n = 0; n < m_tasks.size(); ++n)
        if (m_tasks[n].strFile == strFile) {
            m_tasks.removeAt(n);
            break;
        }
    if (nId >= 0)
        emit sgnDownloadForgotten(nId);
    emit sgnDownloadRemoved(nId, strFile);
    emit sgnTaskChanged(strFile, 0);
    CheckClearCenterFile(nQueryId);
}

QString QDownLoadMgrDlg::DownloadedPathOf(const QDownloadTask& task) const
{
    // A file moved on the local resources page is found through its local recording.
    const std::string strSerial = SerialIdOf(task);
    if (QFileInfo::exists(task.strFile) || m_pRecordAccess == nullptr ||
        m_pRecordAccess->CountLocalRecordBySerial(strSerial.c_str()) <= 0)
        return task.strFile;
    RecordInfo row;
    if (m_pRecordAccess->GetLocalRecordsBySerial(strSerial.c_str(), 1, &row) != 0 || row.szFileName.empty())
        return task.strFile;
    return QDir(QFile::decodeName(row.szFilePath.c_str()))
        .filePath(QFile::decodeName(row.szFileName.c_str()));
}

std::string QDownLoadMgrDlg::SerialIdOf(const QDownloadTask& task)
{
    return MakeDownloadRecord(task.bByFile, std::string(), task.strChannelId.toStdString(), task.nSource,
                              task.nBegin, task.nEnd, task.strRemoteName.toStdString(), task.nHandle,
                              task.strDiskId.toStdString())
        ->GetFileSNid();
}

int QDownLoadMgrDlg::AddLocalRecord(const QDownloadTask& task)
{
    const QFileInfo file(task.strFile);
    if (m_pRecordAccess == nullptr || !file.isFile())
        return -1;
    // The table's fields, cut at a character boundary.
    const auto cut = [](const std::string& strText, size_t nBytes) {
        size_t n = std::min(strText.size(), nBytes);
        while (n > 0 && n < strText.size() && (static_cast<unsigned char>(strText[n]) & 0xC0) == 0x80)
            --n;
        return strText.substr(0, n);
    };
    RecordInfo row;
    const std::string strChannel = task.strChannelId.toStdString();
    DeviceInfo device;
    if (m_pDeviceInfo != nullptr && m_pDeviceInfo->GetDeviceInfoByChnlId(strChannel.c_str(), device) == 0) {
        row.nProvider = device.m_strManufacturer == "1" ? 1 : 2;
        row.szDevID = cut(device.m_strId, 255);
    }
    row.szDevTitle = cut(task.strDeviceName.toStdString(), 255);
    row.szChnlID = cut(strChannel, 255);
    row.szChnlTitle = cut(task.strChannelName.toStdString(), 255);
    row.nLenth = int32_t(file.size());
    row.nStartTime = task.nBegin;
    row.nEndTime = task.nEnd;
    row.szFileSNid = cut(SerialIdOf(task), 255);
    row.szFilePath = cut(QFile::encodeName(file.absolutePath() + "/").toStdString(), 511);
    row.szFileName = cut(QFile::encodeName(file.fileName()).toStdString(), 1023);
    // A file entered before keeps its one row.
    RecordInfo known;
    if (m_pRecordAccess->GetLocalRecordByFile(row.szFilePath.c_str(), row.szFileName.c_str(), known) == 0 &&
        known.szFileName == row.szFileName)
        return 0;
    return m_pRecordAccess->InsertLocalRecord(row);
}

int QDownLoadMgrDlg::DeleteLocalRecord(const std::string& strFileSNid)
{
    return m_pRecordAccess != nullptr ? m_pRecordAccess->DeleteLocalRecordsBySerial(strFileSNid.c_str()) : -1;
}

QString QDownLoadMgrDlg::RecordTypeName(int nType)
{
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

QString QDownLoadMgrDlg::StateText(const QDownloadTask& task) const
{
    switch (task.nState) {
        case QDownloadTask::kWaiting:
            return tr("Waiting");
        case QDownloadTask::kPaused:
            return tr("Paused %1%").arg(qMax(0, task.nProgress));
        case QDownloadTask::kFinished:
            return tr("Finished");
        case QDownloadTask::kFailed:
            return task.bDiskFull ? tr("Disk full") : tr("Failed");
        case QDownloadTask::kInterrupted:
            return tr("Interrupted");
        default:
            break;
    }
    if (task.nProgress == -2)
        return tr("%1kb").arg(task.nDoneKB);
    if (task.nTotalKB > 0 && task.nDoneKB < task.nTotalKB)
        return tr("%1%(%2/%3)").arg(qMax(0, task.nProgress)).arg(task.nDoneKB).arg(task.nTotalKB);
    return tr("%1%").arg(qMax(0, task.nProgress));
}

void QDownLoadMgrDlg::FillRow(QStandardItemModel* pModel, int nRow, const QDownloadTask& task)
{
    auto* pFirst = new QStandardItem(QString::number(nRow + 1));
    pFirst->setCheckable(true);
    pFirst->setCheckState(Qt::Unchecked);
    pFirst->setData(task.strFile, Qt::UserRole);
    pFirst->setToolTip(QDir::toNativeSeparators(task.strFile));
    pModel->setItem(nRow, kColSequence, pFirst);
    const bool bDone = task.nState == QDownloadTask::kFinished;
    const QString cells[kColumnCount] = {
        QString(),
        MgrTimeText(task.nBegin),
        MgrTimeText(task.nEnd),
        bDone || task.nTotalKB > 0 ? QString::number(bDone ? task.nDoneKB : task.nTotalKB)
                                   : QStringLiteral("--"),
        StateText(task),
        task.strDeviceName,
        task.strChannelName,
        task.nSource == QDownloadTask::kSourceDevice ? tr("Device Record") : tr("Center"),
        RecordTypeName(task.nRecordType),
        QString(),
        QString()};
    for (int n = 1; n < kColumnCount; ++n) {
        auto* pItem = new QStandardItem(cells[n]);
        if (n == kColState && !task.strReason.isEmpty())
            pItem->setToolTip(task.strReason);
        pModel->setItem(nRow, n, pItem);
    }
}

void QDownLoadMgrDlg::Rebuild()
{
    QSet<QString> checked;
    for (int nList = 0; nList < 2; ++nList)
        for (const QString& strFile : CheckedFiles(nList))
            checked.insert(strFile);
    m_bFilling = true;
    m_pDownloadingModel->removeRows(0, m_pDownloadingModel->rowCount());
    m_pDownloadedModel->removeRows(0, m_pDownloadedModel->rowCount());
    for (const QDownloadTask& task : m_tasks) {
        QStandardItemModel* pModel =
            task.nState == QDownloadTask::kFinished ? m_pDownloadedModel : m_pDownloadingModel;
        const int nRow = pModel->rowCount();
        FillRow(pModel, nRow, task);
        if (checked.contains(task.strFile))
            pModel->item(nRow, 0)->setCheckState(Qt::Checked);
    }
    m_bFilling = false;
    OnTimeout();
    UpdateButtons();
}

void QDownLoadMgrDlg::SetRowChecked(int nList, int nRow, bool bChecked)
{
    QStandardItemModel* pModel = nList == 0 ? m_pDownloadingModel : m_pDownloadedModel;
    if (QStandardItem* pItem = pModel->item(nRow, 0))
        pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void QDownLoadMgrDlg::OnItemChanged(int nList, QStandardItem* pItem)
{
    if (m_bFilling || pItem == nullptr || pItem->column() != 0)
        return;
    QTableView* pView = nList == 0 ? m_pDownloadingList : m_pDownloadedList;
    QStandardItemModel* pModel = nList == 0 ? m_pDownloadingModel : m_pDownloadedModel;
    const QModelIndexList selected = pView->selectionModel()->selectedRows(0);
    bool bInSelection = false;
    for (const QModelIndex& index : selected)
        bInSelection = bInSelection || index.row() == pItem->row();
    // A check on one of several selected rows checks them all.
    if (bInSelection) {
        m_bFilling = true;
        for (const QModelIndex& index : selected)
            pModel->setData(index, pItem->checkState(), Qt::CheckStateRole);
        m_bFilling = false;
    }
    bool bAll = pItem->checkState() == Qt::Checked;
    for (int n = 0; bAll && n < pModel->rowCount(); ++n)
        bAll = pModel->item(n, 0)->checkState() == Qt::Checked;
    (nList == 0 ? m_pDownloadingHeader : m_pDownloadedHeader)->SetSectionChecked(0, bAll);
    UpdateButtons();
}

void QDownLoadMgrDlg::OnSelectAll(int nList, bool bChecked)
{
    QStandardItemModel* pModel = nList == 0 ? m_pDownloadingModel : m_pDownloadedModel;
    for (int n = 0; n < pModel->rowCount(); ++n)
        pModel->item(n, 0)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void QDownLoadMgrDlg::UpdateButtons()
{
    bool bDownload = false;
    bool bPause = false;
    bool bDelete = false;
    const int nList = m_pTabs->currentIndex();
    for (const QString& strFile : CheckedFiles(nList)) {
        bDelete = true;
        const QDownloadTask* pTask = FindTask(strFile);
        if (pTask == nullptr || nList != 0)
            continue;
        bDownload = bDownload || pTask->nState == QDownloadTask::kPaused ||
                    pTask->nState == QDownloadTask::kInterrupted || pTask->nState == QDownloadTask::kFailed;
        bPause = bPause || pTask->nState == QDownloadTask::kDownloading ||
                 pTask->nState == QDownloadTask::kWaiting;
    }
    m_pBtnDownload->setEnabled(bDownload && m_pDownload != nullptr);
    m_pBtnPause->setEnabled(bPause && m_pDownload != nullptr);
    m_pBtnDel->setEnabled(bDelete);
}

int QDownLoadMgrDlg::FolderFreeMB(const QString& strFolder) const
{
    const QStorageInfo storage(strFolder);
    return storage.isValid() ? int(qMin<int64_t>(storage.bytesAvailable() / (1024 * 1024), INT_MAX)) : -1;
}

void QDownLoadMgrDlg::OnTimeout()
{
    int64_t nSumKB = 0;
    bool bRunning = false;
    QString strFolder;
    for (int n = 0; n < m_pDownloadingModel->rowCount(); ++n) {
        const QDownloadTask* pTask = TaskOfRow(0, n);
        if (pTask == nullptr)
            continue;
        strFolder = QFileInfo(pTask->strFile).absolutePath();
        m_pDownloadingModel->item(n, kColState)->setText(StateText(*pTask));
        nSumKB += pTask->nDoneKB;
        QString strSpeed;
        QString strLeft;
        if (pTask->nState == QDownloadTask::kDownloading) {
            bRunning = true;
            Rate& rate = m_rates[pTask->strFile];
            if (!rate.since.isValid())
                rate.since.start();
            const int64_t nMs = rate.since.elapsed();
            if (nMs >= 900) {
                rate.nKBps = qMax<int64_t>(0, (pTask->nDoneKB - rate.nLastKB) * 1000 / nMs);
                rate.nLastKB = pTask->nDoneKB;
                rate.since.restart();
            }
            strSpeed = tr("%1 KB/s").arg(rate.nKBps);
            if (pTask->nTotalKB > 0 && rate.nKBps > 0)
                strLeft = MgrDurationText((pTask->nTotalKB - pTask->nDoneKB) / rate.nKBps);
            else if (pTask->nProgress > 0 && rate.nKBps > 0)
                strLeft = MgrDurationText(pTask->nDoneKB * (100 - pTask->nProgress) / pTask->nProgress /
                                          rate.nKBps);
            else
                strLeft = QStringLiteral("--");
        }
        m_pDownloadingModel->item(n, kColSpeed)->setText(strSpeed);
        m_pDownloadingModel->item(n, kColLeft)->setText(strLeft);
    }
    for (int n = 0; n < m_pDownloadedModel->rowCount(); ++n)
        if (const QDownloadTask* pTask = TaskOfRow(1, n)) {
            nSumKB += pTask->nDoneKB;
            strFolder = QFileInfo(pTask->strFile).absolutePath();
        }
    const int64_t nMB = nSumKB / 1024;
    if (m_pDownloadingModel->rowCount() + m_pDownloadedModel->rowCount() == 0)
        m_pLabelDownloadedSz->setText(QStringLiteral("0"));
    else
        m_pLabelDownloadedSz->setText(nMB == 0 ? tr("< 1M") : tr("%1M").arg(nMB));
    if (!strFolder.isEmpty()) {
        const int nFree = FolderFreeMB(strFolder);
        m_pLabelFreeDiskSz->setText(nFree < 0 ? QStringLiteral("--") : tr("%1M").arg(nFree));
        const QStorageInfo storage(strFolder);
        if (storage.isValid())
            emit sgnDiskSpaceChanged(quint64(qMax<qint64>(0, storage.bytesAvailable())));
    }
    if (!bRunning)
        m_pTimer->stop();
}

void QDownLoadMgrDlg::Save()
{
    QString strError;
    if (m_bHasStore && !m_store.Save(m_tasks, &strError))
        WBL_LOG(kMgrLogModule, wbl::DPrintLog::LEVEL_ERROR, "download list %s not saved: %s",
                m_store.Path().toUtf8().constData(), strError.toUtf8().constData());
}

}  // namespace GXM

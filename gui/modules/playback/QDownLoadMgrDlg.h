#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/modules/playback/QDownloadTaskStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;

namespace GXM {

class IDownloadComponent;
class IDownloadListener;
class IOprLogHandleComponent;
class IDeviceInfoComponent;
class IRecordAccessComponent;
class QCheckBoxHeader;
class QDownloadListener;

namespace DownloadMgrResult {
constexpr int kNoComponent = -7001;
// The folder has too little room for the download.
constexpr int kNoSpace = -7010;
// The operator chose not to download a finished record again.
constexpr int kDeclined = -7011;
// The same record already downloads: nothing new started.
constexpr int kAlreadyRunning = -7012;
// The same record's paused download was continued instead.
constexpr int kResumed = -7013;
}  // namespace DownloadMgrResult

// The playback module's download manager: the downloads of this run and of
// earlier runs in two lists, downloading and downloaded, with progress, speed
// and time left, and pause, continue and delete. Rows name their task by its
// file; the download component's reports reach the dialog queued on the GUI
// thread, so no lock of the component is held while the dialog works or asks.
class QDownLoadMgrDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum Column {
        kColSequence,
        kColBegin,
        kColEnd,
        kColSize,
        kColState,
        kColDevice,
        kColChannel,
        kColSource,
        kColType,
        kColSpeed,
        kColLeft,
        kColumnCount
    };
    enum RepeatQuestion { kAskBeforeRepeat, kNoRepeatQuestion };
    // Room a download must leave free in its folder.
    static const int64_t kReserveBytes = 64 * 1024 * 1024;

    explicit QDownLoadMgrDlg(QWidget* pParent = nullptr);
    ~QDownLoadMgrDlg() override;

    // -1 without a component.
    int SetComponents(IDownloadComponent* pDownload);
    // Where each started download is logged; null logs nothing.
    void SetOprLog(IOprLogHandleComponent* pOprLog) { m_pOprLog = pOprLog; }
    // Where a channel's device is looked up for the file format; null names every file ".zav".
    void SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo) { m_pDeviceInfo = pDeviceInfo; }
    // Where every downloaded file is entered among the local recordings; null enters none.
    void SetRecordAccess(IRecordAccessComponent* pRecordAccess) { m_pRecordAccess = pRecordAccess; }
    // The serial id that names a task's recording among the local recordings.
    static std::string SerialIdOf(const QDownloadTask& task);
    // Enters a finished file among the local recordings, once per folder and
    // name; -1 without the component or for a file that is not there.
    int AddLocalRecord(const QDownloadTask& task);
    // -1 without the component.
    int DeleteLocalRecord(const std::string& strFileSNid);
    // Where a finished task's file is: its own path, or, when that is gone,
    // the one its local recording names.
    QString DownloadedPathOf(const QDownloadTask& task) const;
    // The maker code of the channel's device (a decimal text in its record); 0 when unknown.
    int MakerOf(const QString& strChannelId) const;
    // "hav" for a channel of a maker-2 device, else "zav".
    QString FileExtensionOf(const QString& strChannelId) const;
    // Where the list is kept across runs (empty: the user's data folder);
    // loads what it holds. Without a store the list lives for the run only. Tasks that were
    // running when the program ended come back interrupted and can be continued.
    bool SetStore(const QString& strPath);
    const QDownloadTaskStore& Store() const { return m_store; }

    // Starts a download by time of task's channel and range into a new file of
    // the folder and lists it. 0 when it started; -1 for a bad
    // task, DownloadMgrResult codes, -6 when the file cannot be made, else the
    // component's result. A range already downloaded is fetched again only
    // when the operator says so, unless told not to ask. pStarted gets the
    // task as listed (its file and download id).
    int StartByTime(QDownloadTask task, const QString& strFolder, RepeatQuestion eAsk = kAskBeforeRepeat,
                    QDownloadTask* pStarted = nullptr);
    // The same for one record file of a query (task.bByFile and the file's
    // name, storage and range set).
    int StartByFile(QDownloadTask task, const QString& strFolder, RepeatQuestion eAsk = kAskBeforeRepeat);
    // The finished download of the same record whose file is still there; null when none.
    const QDownloadTask* FindFinishedLike(const QDownloadTask& task) const;
    // Takes finished downloads off the list before they are fetched again:
    // their entries, their local recordings and their files. The number removed.
    int RemoveDownloadedItems(const QStringList& files);
    // Stops what runs, keeping what came of each file, and leaves the component;
    // call before the component goes. The destructor does it too.
    void Detach();

    // Stops the downloads that run (waiting or downloading) and that match;
    // each keeps what came and shows the reason. The number stopped.
    int StopRunningTasks(const std::function<bool(const QDownloadTask&)>& match, const QString& strReason);

    // Stops the task's download, drops its partial file and its row, without
    // a question. -1 when no task has that file.
    int RemoveDownload(const QString& strFile);

    // True while a running or paused download by time reads the centre
    // series of a query, or a failed one may read it again. With bRemember
    // the series is noted: once the last such download finishes or is
    // deleted, sgnClearCenterFile asks to drop it.
    bool IsPlaybackDownloading(int nQueryId, bool bRemember);
    // Series noted and still waiting for their downloads.
    QList<int> PendingSeriesClears() const { return m_vecClearPlaybackIds; }

    // Pause, continue and delete of the checked rows of the shown list.
    void OnDownload();
    void OnPause();
    void OnDelete();

    static QString RecordTypeName(int nType);
    // "device_channel_begin_end_suffix.<ext>" in the folder, the texts made
    // safe for a file name; numbered when the disk has it or isTaken says so.
    static QString MakeDownloadFileName(const QString& strFolder, const QString& strDeviceName,
                                        const QString& strChannelName, int64_t nBegin, int64_t nEnd,
                                        const QString& strSuffix, const QString& strExt = "zav",
                                        const std::function<bool(const QString&)>& isTaken = {});

    const QList<QDownloadTask>& Tasks() const { return m_tasks; }
    // The listed task still downloading (or paused on) the same record; null when none.
    const QDownloadTask* FindRunningLike(const QDownloadTask& task) const
    {
        return const_cast<QDownLoadMgrDlg*>(this)->RunningTaskLike(task);
    }
    const QDownloadTask* FindTask(const QString& strFile) const;
    QTabWidget* Tabs() const { return m_pTabs; }
    QTableView* DownloadingList() const { return m_pDownloadingList; }
    QTableView* DownloadedList() const { return m_pDownloadedList; }
    QStandardItemModel* DownloadingModel() const { return m_pDownloadingModel; }
    QStandardItemModel* DownloadedModel() const { return m_pDownloadedModel; }
    QPushButton* DownloadButton() const { return m_pBtnDownload; }
    QPushButton* PauseButton() const { return m_pBtnPause; }
    QPushButton* DeleteButton() const { return m_pBtnDel; }
    QLabel* DownloadedSizeLabel() const { return m_pLabelDownloadedSz; }
    // The listener every download of this manager is started with.
    IDownloadListener* DownloadListener() const;
    // Reports the component made on its own threads so far.
    int ReportsFromWorkers() const;
    // Checks or clears column 0 of a row of a list (0 downloading, 1 downloaded).
    void SetRowChecked(int nList, int nRow, bool bChecked);
    // Shows the file in its folder: the desktop's file manager selects it
    // where it can, else the folder opens. False when the file is not there.
    static bool ShowFileInFolder(const QString& strPath);
    // The once-a-second refresh, also for tests.
    void OnTimeout();

signals:
    // A task changed state (finished, failed, removed...).
    void sgnTaskChanged(QString strFile, int nState);
    // Progress and state of a download, for the pages that started it:
    // nProgress -1 when it finished (strFile then is the final name), -2
    // while its size is not known.
    void sgnDownloadStateChanged(QString strChannelId, int nDownloadId, QString strFile, int nProgress,
                                 int nState, qint64 nKB, QString strReason);
    // A task and its file were deleted (nDownloadId -1 when it was not running).
    void sgnDownloadRemoved(int nDownloadId, QString strFile);
    // A running download was deleted: nothing more comes of its id.
    void sgnDownloadForgotten(int nDownloadId);
    // Free bytes of the download folder, once a second while downloads run.
    void sgnDiskSpaceChanged(quint64 nBytes);
    // The component runs a download again under a new id.
    void sgnDownloadIdReplaced(int nOldId, int nNewId);
    // No download reads the noted centre series of this query any more.
    void sgnClearCenterFile(int nQueryId);

private:
    struct Rate {
        int64_t nLastKB = 0;
        int64_t nKBps = 0;
        QElapsedTimer since;
    };

    void BuildForm();
    void OnDownloadResult(int nResult, int nDownloadId);
    // "channel begin,end " of a notice about a task.
    static QString FileNoticeHead(const QDownloadTask& task);
    void OnProgress(int nPercent, qint64 nKB, int nDownloadId, int nFileType);
    void OnCancelled(int nDownloadId);
    // The component started a download again under a new id.
    void OnReDownload(int nOldId, int nNewId);
    // The id under which the component runs the file's download again, or -1.
    int RestartedIdOf(const QString& strFile, int nOldId) const;
    // A download of this query's series stopped: its series goes when it was
    // noted and no other download reads it.
    void CheckClearCenterFile(int nQueryId);
    int Start(QDownloadTask task, const QString& strFolder, RepeatQuestion eAsk, QDownloadTask* pStarted);
    void LogStart(const QDownloadTask& task);
    void TellState(const QDownloadTask& task, int nId, int nProgress);
    void Forget(const QString& strFile);
    int Begin(QDownloadTask& task);
    int Started(QDownloadTask& task, int nId);
    void Fail(QDownloadTask& task, const QString& strReason, bool bKeepFile);
    QDownloadTask* TaskOfId(int nDownloadId);
    // The component's record of a started download, in its map of downloads
    // in progress; at the end it moves to the finished map or goes.
    void RecordStarted(const QDownloadTask& task);
    void RecordState(int nDownloadId, int nState);
    void RecordEnded(int nDownloadId, bool bFinished, int64_t nKB);
    // The listed task still downloading (or paused on) the same record.
    QDownloadTask* RunningTaskLike(const QDownloadTask& task);
    QDownloadTask* TaskOfRow(int nList, int nRow);
    QList<QString> CheckedFiles(int nList) const;
    void Rebuild();
    void FillRow(QStandardItemModel* pModel, int nRow, const QDownloadTask& task);
    void OnItemChanged(int nList, QStandardItem* pItem);
    void OnSelectAll(int nList, bool bChecked);
    void UpdateButtons();
    void Save();
    QString StateText(const QDownloadTask& task) const;
    int FolderFreeMB(const QString& strFolder) const;

    IDownloadComponent* m_pDownload = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    QDownloadListener* m_pRelay = nullptr;
    QDownloadTaskStore m_store;
    bool m_bHasStore = false;
    QList<QDownloadTask> m_tasks;
    QHash<QString, Rate> m_rates;
    bool m_bFilling = false;
    QList<int> m_vecClearPlaybackIds;
    // Downloads whose start the operator was told of: the component says so more than once.
    QSet<int> m_startTold;

    QTabWidget* m_pTabs = nullptr;
    QTableView* m_pDownloadingList = nullptr;
    QTableView* m_pDownloadedList = nullptr;
    QStandardItemModel* m_pDownloadingModel = nullptr;
    QStandardItemModel* m_pDownloadedModel = nullptr;
    QCheckBoxHeader* m_pDownloadingHeader = nullptr;
    QCheckBoxHeader* m_pDownloadedHeader = nullptr;
    QLabel* m_pLabelDownloadedSz = nullptr;
    QLabel* m_pLabelFreeDiskSz = nullptr;
    QLabel* m_pLabelTip = nullptr;
    QPushButton* m_pBtnDownload = nullptr;
    QPushButton* m_pBtnPause = nullptr;
    QPushButton* m_pBtnDel = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QTimer* m_pTimer = nullptr;
};

}  // namespace GXM

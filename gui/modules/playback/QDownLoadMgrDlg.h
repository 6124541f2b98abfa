#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/modules/playback/QDownloadTask.h"
#include "gui/modules/playback/QDownloadTaskStore.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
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
struct PlayBackCtrl_DownLoad_Info;

namespace DownloadMgrResult {
constexpr int kNoComponent = -7001;
// The folder has too little room for the download.
constexpr int kNoSpace = -7010;
// The same record already downloads: nothing new started.
constexpr int kAlreadyRunning = -7012;
// The same record's paused download was continued instead.
constexpr int kResumed = -7013;
}  // namespace DownloadMgrResult

// The playback module's download manager: the downloads in two lists,
// downloading and downloaded, with their progress, and continue, pause and
// delete. Each row names a record of the download component's maps by its
// download id, and each opening lists the maps afresh. With a store, the maps'
// records are kept across runs: those of the last run come back at the start,
// the unfinished ones stopped, to be started again. The component's reports reach the dialog queued on the
// GUI thread; the map of downloads in progress is read and changed under the component's lock, and no
// question is asked while it is held.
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
        kColumnCount
    };
    enum List { kDownloadingList = 0, kDownloadedList = 1 };
    // Room a download must leave free in its folder.
    static const int64_t kReserveBytes = 64 * 1024 * 1024;

    explicit QDownLoadMgrDlg(QWidget* pParent = nullptr);
    ~QDownLoadMgrDlg() override;

    // -1 without a component. With a store set, the records of the last run
    // are put into the component's maps.
    int SetComponents(IDownloadComponent* pDownload);
    // Where the records are kept across runs (empty: the user's data folder).
    // False when the file of the last run cannot be read: it is left as it is
    // and nothing is written over it. Kept because a download the program's end
    // or a crash broke off leaves its part of the file on the disk: without its
    // row the operator could neither continue it nor find and delete that part.
    bool SetStore(const QString& strPath);
    // Where each started download is logged; null logs nothing.
    void SetOprLog(IOprLogHandleComponent* pOprLog) { m_pOprLog = pOprLog; }
    // Channels and devices of the rows and the notices; without it no row is listed.
    void SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo) { m_pDeviceInfo = pDeviceInfo; }
    // Where every downloaded file is entered among the local recordings; null enters none.
    void SetRecordAccess(IRecordAccessComponent* pRecordAccess) { m_pRecordAccess = pRecordAccess; }

    // Both lists again from the component's maps; every opening does it.
    void ReloadDownloadList();
    // A row for the record of that id in the map of downloads in progress
    // (finished downloads); nothing when it is not there.
    void AddDownloadingItem(int nDownloadId);
    void AddDownloadedItem(int nDownloadId);
    // The first downloading row of the id goes; the others keep their numbers.
    void RemoveDownloadingItem(int nDownloadId);
    // Finished downloads taken off before they are fetched again: their rows
    // and their entries in the map of finished downloads.
    void RemoveDownloadedItems(const std::list<int>& ids);
    void RenumberDownloadingItems();
    // Stops the row's download and drops its partial file; a finished one is left alone.
    void StopDownloadRow(int nRow);
    // The text of the free space of the download disk; an empty one is ignored.
    void SetFreeDiskSpaceText(const QString& strText);
    static QString RecordTypeName(int nType);

    // Starts a download by time of the task's channel and range into a new
    // file of the folder, puts its record into the component's map and lists
    // it. 0 when it started; -1 for a bad task, DownloadMgrResult codes, -6
    // when the folder or the file cannot be made, else the component's
    // result. pStarted gets the task as it started (its file and download id).
    int StartByTime(QDownloadTask task, const QString& strFolder, QDownloadTask* pStarted = nullptr);
    // The same for one record file of a query (the file's name, storage and range set).
    int StartByFile(QDownloadTask task, const QString& strFolder, QDownloadTask* pStarted = nullptr);
    // A page's "UnDownload": stops the download, drops its partial file, its
    // local recording, its row and its record. -1 when it is not in progress.
    int RemoveDownload(int nDownloadId);
    // Stops the downloads in progress (waiting or downloading) that match,
    // each keeping what came, and tells the reason once. The number stopped.
    int StopRunningTasks(const std::function<bool(const QDownloadTask&)>& match, const QString& strReason);
    // Stops what runs, keeping what came of each file, and leaves the
    // component; call before the component goes. The destructor does it too.
    void Detach();

    // The downloads in progress, then the finished ones, as the maps hold them.
    QList<QDownloadTask> Tasks() const;
    std::optional<QDownloadTask> FindTask(int nDownloadId) const;
    // The download in progress of the same record (channel, source, range, file).
    std::optional<QDownloadTask> FindRunningLike(const QDownloadTask& task) const;
    // The finished download whose file was built with the name this task's
    // file gets ("zav" or "hav", never "avi").
    std::optional<QDownloadTask> FindFinishedLike(const QDownloadTask& task) const;

    // Enters one finished file among the local recordings, once per folder
    // and name; -1 without the components or for a file that is not there.
    int AddLocalRecord(const std::string& strChannelId, const QString& strPath,
                       const std::string& strFileSNid, uint64_t nLength, int64_t nBegin, int64_t nEnd);
    // -1 without the component.
    int DeleteLocalRecord(const std::string& strFileSNid);
    // Where a finished download's file is: its own path, or, when that is
    // gone, the file of its first local recording.
    QString DownloadedPathOf(const QDownloadTask& task) const;
    // The serial id a task's recording is noted under among the local recordings.
    static std::string SerialIdOf(const QDownloadTask& task);
    // The maker code of the channel's device (a decimal text in its record); 0 when unknown.
    int MakerOf(const QString& strChannelId) const;
    // "hav" for a channel of a maker-2 device, else "zav".
    QString FileExtensionOf(const QString& strChannelId) const;
    // True for a folder that is there; a missing one is made when its
    // parent is there (one level), else false.
    static bool CheckDownloadPath(const QString& strFolder);
    // "device_channel_begin_end_suffix.<ext>" in the folder, the texts made
    // safe for a file name. With bNumbered, "(n)" is added while the disk
    // holds that name with any record extension or isTaken says so.
    static QString MakeDownloadFileName(const QString& strFolder, const QString& strDeviceName,
                                        const QString& strChannelName, int64_t nBegin, int64_t nEnd,
                                        const QString& strSuffix, const QString& strExt = "zav",
                                        bool bNumbered = true,
                                        const std::function<bool(const QString&)>& isTaken = {});

    // True while a download by time of the centre reads the series of the
    // query. With bRemember the series is noted: once the last such download
    // ends, sgnClearCenterFile asks to drop it.
    bool IsPlaybackDownloading(int nQueryId, bool bRemember);
    // Series noted and still waiting for their downloads.
    QList<int> PendingSeriesClears() const { return m_vecClearPlaybackIds; }

    // Continue, pause and delete of the checked rows of the shown list; a
    // stopped download of an earlier run is started again into its file.
    void OnDownload();
    void OnPause();
    void OnDelete();

    // The component's reports, as the manager's listener passes them on.
    void OnDownloadResult(int nResult, int nCommand, int nDownloadId);
    void OnDownloadProgressResult(int nProgress, qint64 nKB, int nDownloadId, int nStreamType);
    void OnCancelDownload(int nProgress, qint64 nKB, int nDownloadId);
    void OnReDownLoadResult(int nOldId, int nNewId);
    void OnFileDownloadFinish(int nResult, const QString& strPath, qint64 nLength, qint64 nBegin, qint64 nEnd,
                              int nDownloadId, int nStreamType);

    QTabWidget* Tabs() const { return m_pTabs; }
    QTableView* DownloadingList() const { return m_pDownloadingList; }
    QTableView* DownloadedList() const { return m_pDownloadedList; }
    QStandardItemModel* DownloadingModel() const { return m_pDownloadingModel; }
    QStandardItemModel* DownloadedModel() const { return m_pDownloadedModel; }
    QPushButton* DownloadButton() const { return m_pBtnDownload; }
    QPushButton* PauseButton() const { return m_pBtnPause; }
    QPushButton* DeleteButton() const { return m_pBtnDel; }
    QLabel* DownloadedSizeLabel() const { return m_pLabelDownloadedSz; }
    QLabel* FreeDiskSizeLabel() const { return m_pLabelFreeDiskSz; }
    QLabel* TipLabel() const { return m_pLabelTip; }
    // The download id a row names; -1 for a row without a record.
    int RowDownloadId(int nList, int nRow) const;
    // The listener every download of this manager is started with.
    IDownloadListener* DownloadListener() const;
    // Reports the component made on its own threads so far.
    int ReportsFromWorkers() const;
    // Checks or clears column 0 of a row of a list.
    void SetRowChecked(int nList, int nRow, bool bChecked);
    // Shows the file in its folder: the desktop's file manager selects it
    // where it can, else the folder opens. False when the file is not there.
    static bool ShowFileInFolder(const QString& strPath);
    // Opens the folder of a downloaded row's file, as a double click does.
    void OnDBClickOpen(int nRow);
    // The once-a-second refresh, also for tests.
    void OnTimeout();

signals:
    // A download's progress and state, for the pages that started it:
    // nProgress -1 when it finished (strFile then is its file).
    void sgnDownloadStateChanged(QString strChannelId, int nDownloadId, QString strFile, int nProgress,
                                 int nState, qint64 nKB);
    // A download in progress was deleted or dropped: nothing more comes of its id.
    void sgnDownloadForgotten(int nDownloadId);
    // A finished download's file was deleted.
    void sgnDownloadedFileDeleted(int nDownloadId);
    // The component runs a download again under a new id.
    void sgnDownloadIdReplaced(int nOldId, int nNewId);
    // No download reads the noted centre series of this query any more.
    void sgnClearCenterFile(int nQueryId);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    using RecordPtr = std::shared_ptr<PlayBackCtrl_DownLoad_Info>;

    void BuildForm();
    // The records of the store into the component's maps, once.
    void RestoreTasks();
    // The maps' records into the store; nothing while the manager lets its downloads go.
    void SaveTasks();
    // A stopped download started again under a new id; false when it would not start.
    bool Restart(const RecordPtr& record);
    int Start(QDownloadTask task, const QString& strFolder, QDownloadTask* pStarted);
    int Begin(const QDownloadTask& task, const RecordPtr& record);
    void LogStart(const QDownloadTask& task);
    // The record of a download in progress (finished) by its id; null when none.
    RecordPtr Running(int nDownloadId) const;
    RecordPtr Finished(int nDownloadId) const;
    QDownloadTask TaskOf(const PlayBackCtrl_DownLoad_Info& record) const;
    // Tells the pages the record's state, or the values given.
    void Notify(const PlayBackCtrl_DownLoad_Info& record, int nProgress, int nState);
    // "name begin,end " of a notice about a download.
    QString NoticeHead(const PlayBackCtrl_DownLoad_Info& record) const;
    // Why a download failed, for the operator.
    static QString FailureReason(int nResult);
    // A download of the query's series ended: the series goes when it was
    // noted and no other download reads it.
    void CheckClearCenterFile(int nQueryId);
    void AddItem(QStandardItemModel* pModel, const RecordPtr& record, bool bDownloaded);
    QList<int> CheckedRows(int nList) const;
    void OnItemChanged(int nList, QStandardItem* pItem);
    void OnSelectAll(int nList, bool bChecked);
    void UpdateDownloadingButtons();
    void UpdateDownloadedButtons();
    void OnTabChanged(int nIndex);

    IDownloadComponent* m_pDownload = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    QDownloadListener* m_pRelay = nullptr;
    QList<int> m_vecClearPlaybackIds;
    // Downloads whose start the operator was told of: the component says so more than once.
    QSet<int> m_startTold;
    bool m_bFilling = false;
    std::optional<QDownloadTaskStore> m_store;
    bool m_bStoreReadable = true;
    bool m_bRestored = false;
    bool m_bDetaching = false;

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

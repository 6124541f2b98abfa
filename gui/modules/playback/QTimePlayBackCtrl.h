#pragma once

#include "client/media/CQueryComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/IDownloadComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/ShareVideoMetaType.h"
#include "gui/common/playwnd/QPlaybackPageCalls.h"
#include "gui/modules/playback/PendingLockOperation.h"
#include "gui/modules/playback/PlaybackPageSettings.h"
#include "gui/modules/playback/QCutPosMenu.h"
#include "gui/modules/playback/QPlayBackBaseDlg.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QKeyEvent;
class QStackedWidget;
class QTimer;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IDownUploadPicComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPicAccessComponent;
class IRecordAccessComponent;
class ITVMatrixTaskComponent;
class QCustomSplitDlg;
class QDeviceTreeWnd;
class QDownloadByDlg;
class QDownLoadMgrDlg;
class QLocalPlayBackCtrl;
class QPlayBackCtrlBar;
class QPlayBackListener;
class QPlaybackProgressModule;
class QQueryRecordCtrl;
class QRecFilterWnd;
class QSmartWnd;
class CTagListCalls;
class IClientInitComponent;
class QTagMgrDlg;
class QSnapPic;
class QTimePlayBackWnd;
class QUDSChnlSelTreeWnd;
class TreeItem;

namespace TimePlayBackCtrlResult {
// A component does not start or is not started, or a window has no record.
constexpr int kMissing = -7001;
}  // namespace TimePlayBackCtrlResult

// The record playback page: device trees and a query entry beside the
// 36-window grid, its control bar below and a time line of one row per
// window at the bottom. A query of up to 36 channels fills windows from the
// selected one; each window plays, pauses, steps, seeks and reverses on its
// own, or all play in step on one clock.
class QTimePlayBackCtrl : public QPlayBackBaseDlg, public QPlaybackPageCalls, public IModuleComponent {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;
    static constexpr int kMaxWnd = 36;
    static constexpr int kTagAdd = 1;
    static constexpr int kTagDelete = 3;

    explicit QTimePlayBackCtrl(QWidget* pParent = nullptr);
    ~QTimePlayBackCtrl() override;

    // The shell's components, borrowed for the page's life. -1, nothing kept,
    // when one the page cannot do without is null (the tree worker, record
    // access and picture up- and download may be; without the worker the trees
    // stay empty).
    int InitComponents(RWSdk::IRWSDKEntity* pEntity, IPlaybackComponent* pPlayback, IRenderComponent* pRender,
                       CQueryComponent* pQuery, CTreeMsgTransfer* pTreeWorker, IDownloadComponent* pDownload,
                       IDeviceInfoComponent* pDeviceInfo, IIvsDrawComponent* pIvsDraw,
                       IClientInitComponent* pLogin, IPicAccessComponent* pPicAccess,
                       IRecordAccessComponent* pRecordAccess, IDownUploadPicComponent* pDownUploadPic,
                       IOprLogHandleComponent* pOprLog, QSnapPic* pSnap, ITVMatrixTaskComponent* pTvMatrix);
    // Stops every window and lets go of the components; the page can be destroyed afterwards.
    int UnInit();

    // Asks for the records of up to 36 channels; the answer fills windows
    // from the entry's selected window. -1 for a bad condition,
    // RecordQueryResult::kBusy while another query runs, kMissing before Init.
    int QueryRecords(const QStringList& channels, int nSource, const QNoDstDateTime& begin,
                     const QNoDstDateTime& end);
    int QueryRecords(const QString& strChannelId, int nSource, const QNoDstDateTime& begin,
                     const QNoDstDateTime& end)
    {
        return QueryRecords(QStringList{strChannelId}, nSource, begin, end);
    }
    // Plays window nWnd (-1: the selected one) forward from nFrom (0: its
    // first record) to its last record's end. -1 when it has no records.
    int PlayRecords(int nWnd, int64_t nFrom = 0);
    // Window w jumps to time t (all windows in step play). -1 for a bad
    // window, -2 when it has no record there.
    int SeekWindow(int nWnd, int64_t nTime);
    bool HasRecordAt(int nWnd, int64_t nTime, int64_t* pNextRecord = nullptr) const;
    bool HasRecordIn(int nWnd, int64_t nFrom, int64_t nTo) const;
    int SelectedWnd() const;
    bool IsSyncPlay() const { return m_bSyncPlay; }
    // Asked before the client exits: a download of the page, running or paused, is still there.
    bool IsDownloading();
    bool IsDisabled() const { return m_bDisabled; }
    // The split a count of windows needs: 1, 4, 6, 8, 9, 13, 16, 20, 25 or 36.
    static int SplitForCount(int nCount);
    // The grid speed (1/1024 of normal) of a control-bar slider position; 1024 outside 1..9.
    static int SpeedOfSliderPos(int nPos);
    // What a window shows when its playback fails.
    static QString GetErrorReason(int nCode);
    // What the operator reads for a query's result code when it found nothing.
    static QString QueryResultText(int nResult);
    // The windows of a channel id, or of every channel of a device code, are
    // stopped and cleared, with the reason in each; their downloads stop.
    int RemoveSource(const QString& strId);
    int OnDeviceOffline(const char* pszDeviceId, int nKind);

    int AddRecordTagNamed(int nWnd, const QString& strSubject);
    int DeleteRecordTag(const RecordTagItem& tag);
    int QueryTags(int nWnd);

    QTimePlayBackWnd* Grid() const { return m_pGrid; }
    QPlayBackCtrlBar* CtrlBarWidget() const { return m_pBar; }
    IPlaybackComponent* PlaybackComponent() { return m_pPlayback; }
    QPlaybackProgressModule* TimeLine() const { return m_pTimeLine; }
    QQueryRecordCtrl* QueryEntry() const { return m_pQueryEntry; }
    QDeviceTreeWnd* OrgTree() const { return m_pOrgTree; }
    QDeviceTreeWnd* FavTree() const { return m_pFavTree; }
    QDeviceTreeWnd* HistoryTree() const { return m_pHistoryTree; }
    // Makes a channel of the organisation the tree's current item; false
    // while the tree does not hold it.
    bool SelectChannel(const QString& strChannelId);
    QSnapPic* Snapshot() const { return m_pSnap; }
    QTagMgrDlg* TagList() const { return m_pTagList; }
    QDownloadByDlg* DownloadDlg() const { return m_pDownloadDlg; }
    QDownLoadMgrDlg* DownloadMgrDlg() const { return m_pDownloadMgr; }
    IDownloadComponent* DownloadComponent() { return m_pDownload; }
    // The default name of the last tag template: channel_number_year_month_day_hms.
    QString DefaultTagName() const { return m_strTagName; }
    // The local-file playback page in a window of its own, its file chooser
    // open on the download folder; null when its player does not start.
    QLocalPlayBackCtrl* OpenLocalPlayback();
    QLocalPlayBackCtrl* LocalPlayback() const { return m_pLocalPage; }
    QUDSChnlSelTreeWnd* MatrixSelWnd() const { return m_pMatrixSelWnd; }
    QCustomSplitDlg* CustomSplitDlg() const { return m_pCustomSplitDlg; }
    QString LastNotice() const { return m_strLastNotice; }
    QString StatusText() const { return m_strStatus; }
    // The records a window holds, as (type, begin, end).
    struct RowRecord {
        int nType = 1;
        int64_t nBegin = 0;
        int64_t nEnd = 0;
    };
    const std::vector<RowRecord>& RowRecords(int nWnd) const;
    // The end of a window's time slice; 0 outside time-slice play.
    int64_t SliceEnd(int nWnd) const { return nWnd >= 0 && nWnd < kMaxWnd ? m_sliceEnd[size_t(nWnd)] : 0; }

    // What the grid's window buttons ask of the page.
    void SelectPlaybackWnd(int nWnd) override;
    void ClosePlayback(int nWnd) override;
    void CaptureSelectedPicture() override;
    void OpenDownload(int nWnd) override;
    void AddRecordTag(int nWnd) override;
    void OpenTagManager() override;
    void OnBackBtnClicked() override;

    void InitWidgets(int nBarHeight, int nProgressHeight) override;
    int InitLayout() override;
    int InitConnect() override;

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnStatusChange(const char* pszId, int nKind, int nStatus) override;
    int HandleText(const QString&) override { return 0; }
    // An organisation notice (kinds 1 and 2; the root's "001..." aside):
    // windows whose channel the organisation no longer holds leave.
    int OnGroupChange(int nKind, const QString& strText) override;

public slots:
    int SetSplitNum(int nSplit);
    void SetLargePicAdjustment(bool bOn);
    // The hover preview switch of the local settings.
    void SetPlaybackPreview(bool bOn);
    void SetPicturePath(const QString& strFolder);
    // The snapshot settings: silent saves without the capture dialog; 0 BMP, 1 JPEG.
    int SetSilentCapture(bool bSilent);
    int SetPictureFormat(int nFormat);
    int SetContinuousCount(int nSpanMs, int nCount);
    // The record folder of the local settings: where downloads land; an empty one is ignored.
    void SetRecordPath(const QString& strFolder);
    void OnPlaybackMatrix(int nWnd);
    void OnPlaybackMatrixResult(int nSession, int nResult);
    void OnMatrixChnlSelected(std::string strChannelId, int nWnd);
    void OnPlayBtnClicked();
    void OnStopBtnClicked();
    void OnSyncBtnClicked();
    void OnOneFrameAheadBtnClicked();
    void OnSilenceBtnClicked(bool bOn);
    void OnSpeedChanged(int nPos);
    void OnSplitChanged(int nSplit);
    // The custom layout editor, and the layout its OK picked (100 + preset slot).
    void OnCustomSplitClicked();
    void OnCustomSplitChanged(int nId);
    void OnVolumeChanged(int nValue);
    void OnFullScreenBtnClicked();
    void OnScaleCurSelChanged(int nIndex);
    void OnDbClickedProgressBar(int nWnd, int64_t nTime);
    void OnChannelBtnClicked(int nWnd);
    // A click in window nWnd (0 to 35) at the point nX, nY of the cell: its
    // row and the query panel follow it, the panel's tree shows its channel
    // and the control bar its state. The point changes nothing.
    void OnWndClick(int nWnd, int nX, int nY);
    // The grid's close and close-all: the playback stops, the channel and its
    // records stay on the row to be played again.
    void OnCloseVideo();
    void OnCloseAllVideo();
    // Every window emptied, every video closed: the shell's tab of the page closed.
    void ClearAllWindows();
    void OnClearPlayBackInfo(int nWnd);
    void OnBarShowDownloadByDlg();
    // The record list: the download manager centred on the page's screen.
    void OnClickRecordList();
    // The tag dialog holds the picture while it is open: the selected window, every one in step.
    void OnTagPause();
    void OnTagContinuePlay();
    // The row menu of the time line: cut positions for a download, lock positions for a lock.
    void OnRightClickedProgressBar(int nWnd, int64_t nTime);
    void OnCutPosMenuClick(QAction* pAction);
    // Asks the reason and sends the lock of a window's span: its sequence
    // number, 0 when the operator cancels, -1 without right or components, -2
    // for a window without records.
    int OnLockCurrentRecord(int nWnd, int64_t nBegin, int64_t nEnd);
    // Forgets the lock begin and end picked on the time line.
    void InitCutLockTime();
    // The toast, for the page's own notices and those of its dialogs.
    void ShowNotifyDlg(const QString& strText);
    // The notice toggle of the shell: the page's toast shows on its own.
    void OnShowNotifyDlg(bool /*bShow*/) {}
    // An operation-log entry of the page (kind 5) with one or two texts;
    // the log's result, TimePlayBackCtrlResult::kMissing without log or text.
    int HandleUploadLog(const char* pszText1, const char* pszText2);
    int HandleUploadLog(const char* pszText);
    // A search went to the platform for so many channels: their windows wait for its answer.
    void OnSearchBtnClicked(int nChannels);
    // More channels were chosen than the grid has windows: the first ones are searched.
    void OnShowQueryData();
    // A dialog of the page went: the grid's window takes the keys again.
    void OnSubDlgClose();
    // No download reads a query's centre series any more: it is dropped.
    void OnClearCenterPlaySeriesFiles(int nQueryId);
    // The grid's share of its windows' records, passed on with the page.
    void OnOpenShareVideoDlg(QVector<RWSdk::ShareVideoInfo> records, int nCount);
    // The grid swapped two cells: their rows, titles and slices follow.
    void OnWndChange(int nSrc, int nDest);
    // The mouse is over a cell: in full screen the bar gives the picture room.
    void OnVideoWndIn(int nWnd);
    void OnkeyPress(QKeyEvent* pEvent);
    // The platform's answer to a tag operation asked through the page's
    // listener: an added tag's mark takes the tag's id in place of the
    // request's sequence number; the answer is told in the toast.
    void OnRecordTagNotify(int nResult, int nOperate, int nTagId, QString strSubject, QString strContent,
                           int nSequence, GXM::IPlaybackListener* pListener);
    // Escape on the page leaves it where it is: it is a tab, not a dialog to dismiss.
    void reject() override {}

public:
    QCutPosMenu* CutPosMenu() const { return m_pCutPosMenu; }
    // What the settings files gave when the page was built.
    const PlaybackPageSettings& Settings() const { return m_settings; }
    void ApplySettings(const PlaybackPageSettings& settings);
    // The record-type filter of one row (0..35) or of all rows (-1).
    void OnRecFilterBtnClicked(int nRow);
    QRecFilterWnd* RecFilterWnd() const { return m_pRecFilterWnd; }
    // The tag marks a row holds, drawn or not.
    const std::map<int, int64_t>& RowTags(int nWnd) const { return m_wnds[size_t(nWnd)].tags; }
    bool RowShows(int nRow, int nCode) const;
    // The hover preview of the time line: the mouse rested over a row's
    // record at a time (global x of the mouse); it plays there in a small
    // window above the mouse while the preview setting is on.
    void OnShowRealTimePlayBack(uint nTime, int nWnd, int nGlobalX, int nY);
    void OnHideRealTimePlayBack();
    QSmartWnd* PreviewWnd() const { return m_pPreviewWnd; }
    const CCutLockPicker& CutLockPicker() const { return m_cutLock; }
    int PendingLocks() const { return m_lockBook.Count(); }

signals:
    // A query's result was shown: the first entry's result and the records found in all.
    void sgnRecordsFound(int nResult, int nCount);
    void sgnNotice(QString strText);
    void sgnWndDivisionChanged(int nSplit);
    void sgnShowNotifyDlg(QString strText);
    // The records of the videos the operator shares, for the sharing service.
    void sgnOpenUserNotifyDlg(QWidget* pPage, QVector<RWSdk::ShareVideoInfo> records, int nCount);
    // Hooks of the tag and lock pages: the window whose tag button asked, and
    // a right click on a window's row at a time (where cut and lock marks are picked).
    void sgnTagRequested(int nWnd);
    void sgnRowMenuRequested(int nWnd, int64_t nTime);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void OnTreeItemOpened(TreeItem* pItem);
    // The tree the side shows: the query panel's organisation, or the favourites or history in its place.
    void ShowTree(QDeviceTreeWnd* pTree);
    void OnTimeOut();
    void OnStreamRunState(int nResult, int nType, int nPlaybackId, int nSession);
    void OnCenterNextFilePlay(int nPlaybackId, int nSession, qint64 nBegin, GXM::IPlaybackListener* pOwner);
    void OnPlayFinish(int nWnd);
    void OnGeneralJsonTransNotify(int nResult, int nSequence, IPlaybackListener* pListener);
    void OnLockRecTimeOut();
    void OnQueryRecordTagNotify(std::shared_ptr<QueryRecTagSet_t> set);
    void OnQueryRecordLockNotify(std::shared_ptr<QueryRecLockSet_t> set);

private:
    class QuerySubscriber;
    friend class QuerySubscriber;
    struct WndState {
        std::vector<RowRecord> records;
        // The query's files as answered, for a download by file.
        std::vector<RWSdk::RecordQueryItem> files;
        int64_t nLastPos = 0;
        int64_t nNextRecord = 0;
        bool bQueried = true;
        std::vector<RecordLockItem> locks;      // as the platform lists them
        std::map<int, int64_t> tags;            // tag id (or the add's sequence) to its time
        std::map<int, RecordTagItem> tagItems;  // the same tags as the platform lists them
        // The play time of a stream whose frames carry no clock: the session
        // it was worked out for, its first picture's media time and the time
        // that picture stands for.
        mutable int nClockSession = -1;
        mutable int64_t nFirstPtsMs = 0;
        mutable int64_t nClockBase = 0;
        // A next file's session still to be told the window's speed.
        int nSpeedSession = -1;
    };

    void OnQueryInfoNotify(std::shared_ptr<QueryRecFileSet_t> set);
    void OnQueryInfo();
    // The platform's locks of the queried channels, placed on their rows once those hold their records.
    // The tags of a search's channels, marked on their rows once those hold their records.
    void OnSearchTagSet(std::shared_ptr<QueryRecTagSet_t> set);
    void ApplyTagResults();
    void ApplyLockResults();
    QString ChannelName(const QString& strChannelId) const;
    int PlayWindow(int nWnd, bool bSync, int64_t nBegin, int64_t nEnd, bool bReverse);
    int StartCell(int nWnd, int64_t nBegin, int64_t nEnd, int nBack);
    void CloseWindowVideo(int nWnd);
    void ClearWindow(int nWnd);
    void StopTickIfIdle();
    void StartTick();
    void UpdateCtrlBar();
    void SetSplitForCount(int nCount);
    void SetRowTitle(int nWnd);
    void RedrawRow(int nWnd);
    // The row's tag marks: kept with the window, drawn while its filter shows tags.
    // pTag, when given, is kept as the window's record of the tag.
    void MarkTag(int nWnd, int nTagId, int64_t nTime, const RecordTagItem* pTag = nullptr);
    // The window's tags as records, in the order of their times.
    std::vector<RecordTagItem> WindowTags(int nWnd) const;
    void UnmarkTag(int nWnd, int nTagId);
    void RenameTag(int nWnd, int nOldId, int nNewId);
    void ClearTags(int nWnd);
    void AddRowTags(int nWnd);
    int64_t GetPlayTime(int nWnd) const;
    // Points a render port at a stream's new session; 0 when it plays it.
    int RebindPort(int nPort, int nSession);
    // Tells a next file's stream, once it plays, the speed its window plays at,
    // and the decoder the window plays to.
    void ReapplySpeed(int nPlaybackId, int nSession);
    void TellMatrixSpeed(int nWnd, float fSpeed);
    // Gives the selected window its sound back once its restarted stream plays.
    void RestoreSound(int nPlaybackId);
    void ShowQueryError(const QString& strChannelId, int nCode);
    int StopSourceDownload(const QString& strId);
    static bool MatchesSource(const QString& strChannelId, const QString& strId);
    // Stops the download component's unfinished downloads of a channel that
    // matches, whoever started them; how many stopped.
    int StopComponentDownloads(const std::function<bool(const QString&)>& match);
    // With the organisation loaded, every window whose channel it no longer knows is removed.
    void RemoveUnknownSources();
    // A centre series no download reads goes with its window; one a download reads goes after it.
    void ReleaseSeries(int nQueryId);
    // The download manager, download and record-type filter windows (and the tag manager) go.
    void HideSubWindows(bool bTagList);
    // The screen the grid fills in full screen.
    QRect FullScreenArea() const;
    // What shows of the full-screen bar while the mouse is over the picture.
    static constexpr int kFullScreenStrip = 5;
    void BuildTrees();

    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    CQueryComponent* m_pQuery = nullptr;
    IDownloadComponent* m_pDownload = nullptr;
    IPicAccessComponent* m_pPicAccess = nullptr;
    bool m_bDownloading = false;
    bool m_bRendering = false;
    bool m_bPlaying = false;
    // The default name of the last tag template made.
    QString m_strTagName;
    bool m_bQuerying = false;
    bool m_bDisabled = false;
    bool m_bSyncPlay = false;
    bool m_bFullScreen = false;
    int64_t m_nSyncClock = 0;
    int m_nSoundWnd = -1;
    // The window whose tags the tag manager shows; -1 before it opened.
    int m_nTagWnd = -1;
    int64_t m_llRecordFileId = 1;
    std::unique_ptr<IQuerySubsscriber> m_pSubscriber;  // a QuerySubscriber
    QPlayBackListener* m_pListener = nullptr;
    QList<std::shared_ptr<QueryRecFileSet_t>> m_lstQueryResult;
    // Time-slice play: the last answer asked for it, and each window's slice end (0: none).
    bool m_bSliceQuery = false;
    std::array<int64_t, kMaxWnd> m_sliceEnd{};
    std::shared_ptr<QueryRecFileSet_t> SliceResult(const QueryRecFileSet_t& set);
    // Lock answers with the window their first entry goes to.
    QList<QPair<int, std::shared_ptr<QueryRecLockSet_t>>> m_vecLockResult;
    QList<QPair<int, std::shared_ptr<QueryRecTagSet_t>>> m_vecTagResult;
    int m_nLockFirstWnd = 0;
    std::array<WndState, kMaxWnd> m_wnds;

    QWidget* m_pSide = nullptr;
    QStackedWidget* m_pTreeTabs = nullptr;
    QDeviceTreeWnd* m_pOrgTree = nullptr;
    QDeviceTreeWnd* m_pFavTree = nullptr;
    QDeviceTreeWnd* m_pHistoryTree = nullptr;
    QDeviceTreeWnd* m_pShownTree = nullptr;
    QHash<QDeviceTreeWnd*, QPushButton*> m_treeButtons;
    QQueryRecordCtrl* m_pQueryEntry = nullptr;
    QWidget* m_pView = nullptr;
    QTimePlayBackWnd* m_pGrid = nullptr;
    QPlayBackCtrlBar* m_pBar = nullptr;
    QPlaybackProgressModule* m_pTimeLine = nullptr;
    QWidget* m_pFullScreenBar = nullptr;
    QTimer* m_pThumbTimer = nullptr;
    QSnapPic* m_pSnap = nullptr;
    QTagMgrDlg* m_pTagList = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    std::unique_ptr<CTagListCalls> m_pTagCalls;
    // Where a window plays, as a tag's template; -1 when it plays nothing.
    int FillTagTemplate(int nWnd, RecordTagItem* pTag);
    QDownloadByDlg* m_pDownloadDlg = nullptr;
    QDownLoadMgrDlg* m_pDownloadMgr = nullptr;
    QLocalPlayBackCtrl* m_pLocalPage = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    ITVMatrixTaskComponent* m_pTvMatrix = nullptr;
    QUDSChnlSelTreeWnd* m_pMatrixSelWnd = nullptr;
    QCustomSplitDlg* m_pCustomSplitDlg = nullptr;
    QString m_strLastNotice;
    QString m_strStatus;
    QNoDstDateTime m_dtQueryDay;

    // Picks the cut and lock spans on the time line; its row is redrawn on every change.
    void ShowCutLockSpans();
    void AddLockEntries(const RecordLockOperation& request);
    void AddRowLocks(int nWnd);
    CCutLockPicker m_cutLock;
    QCutPosMenu* m_pCutPosMenu = nullptr;
    CPendingLockBook m_lockBook;
    QTimer* m_pLockTimer = nullptr;
    PlaybackPageSettings m_settings;

    // The filter window's boxes made the flags of its row, or of every row.
    void ApplyFilter();
    static constexpr int kFilterCodes = 10;
    QRecFilterWnd* m_pRecFilterWnd = nullptr;
    QSmartWnd* m_pPreviewWnd = nullptr;
    int m_nFilterRow = -1;
    std::array<bool, kFilterCodes> m_bTypeFilter{};
    std::array<std::array<bool, kFilterCodes>, kMaxWnd> m_bWndTypeFilter{};
};

}  // namespace GXM

#pragma once

#include "client/media/CDownload.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "client/media/Render.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/playwnd/QPlaybackPageCalls.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeDataManager;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class ITVMatrixTaskComponent;
class QChannelListWnd;
class QDownloadByDlg;
class QDownLoadMgrDlg;
class QNotifyDlg;
class QPlayBackListener;
class QRecordTagListDlg;
class QRecordTimeBar;
class QSnapPic;
class QTimePlayBackWnd;
class QUDSChnlSelTreeWnd;

// One record file a query found (times in seconds).
struct PlaybackRecord {
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    QString strFileName;
};

namespace TimePlayBackCtrlResult {
// A component does not start or is not started, or a cell has no record.
constexpr int kMissing = -7001;
}  // namespace TimePlayBackCtrlResult

// The record playback page: a channel list, a time range and a record source
// above the list of records a query found, beside the time playback grid.
// The page owns the render, playback and record query components it plays
// through, made on the shell's SDK entity, and answers the grid's cell buttons.
class QTimePlayBackCtrl : public QWidget, public QPlaybackPageCalls, public IModuleComponent {
    Q_OBJECT
public:
    static const int kSourceDevice = 2;
    static const int kSourceCenter = 3;
    // The tag operations of the playback component.
    static const int kTagAdd = 1;
    static const int kTagDelete = 3;

    explicit QTimePlayBackCtrl(QWidget* pParent = nullptr);
    ~QTimePlayBackCtrl() override;

    // -1 for a missing argument, TimePlayBackCtrlResult::kMissing when a component does not start.
    int Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo, CTreeDataManager* pTree,
             IOprLogHandleComponent* pOprLog);
    void SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    void SetTvMatrixComponent(ITVMatrixTaskComponent* pTvMatrix);
    // Stops every cell and the components; the page can be destroyed afterwards.
    int UnInit();

    // Asks for the records of one channel; the answer comes as sgnRecordsFound.
    // -1 for a bad condition, RecordQueryResult::kBusy while another query runs,
    // TimePlayBackCtrlResult::kMissing before Init.
    int QueryRecords(const QString& strChannelId, int nSource, const QNoDstDateTime& begin,
                     const QNoDstDateTime& end);
    // Plays the queried channel into a cell (-1: the focused cell) from nFrom
    // (0: the first record's start) to the end of the query. -1 without records.
    int PlayRecords(int nCell, int64_t nFrom = 0);
    // Plays the queried channel in the focused cell from a time of the time
    // bar: inside a record from there, in a gap from the next record. -1 when
    // no record lies at or after it.
    int SeekRecords(int64_t nTime);
    QVector<PlaybackRecord> Records() const { return m_records; }
    QString QueriedChannel() const { return m_strQueriedChannel; }
    int QueriedSource() const { return m_nQueriedSource; }

    // 0 when the add request went out.
    int AddRecordTagNamed(int nWnd, const QString& strSubject);
    // 0 when the delete request went out.
    int DeleteRecordTag(const RecordTagItem& tag);
    // The tags of the focused cell's channel over its range; answered to the tag list.
    int QueryTags(int nWnd);

    QTimePlayBackWnd* Grid() const { return m_pGrid; }
    QChannelListWnd* ChannelList() const { return m_pChannelList; }
    QListWidget* RecordList() const { return m_pRecordList; }
    QComboBox* SourceBox() const { return m_pSource; }
    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* QueryButton() const { return m_pQueryBtn; }
    QPushButton* PlayButton() const { return m_pPlayBtn; }
    QSnapPic* Snapshot() const { return m_pSnap; }
    QRecordTagListDlg* TagList() const { return m_pTagList; }
    QWidget* TagEditor() const { return m_pTagEdit; }
    QString LastNotice() const { return m_strLastNotice; }
    QString StatusText() const;
    // What the operator reads for a query's result code when it found nothing.
    static QString QueryResultText(int nResult);
    QDownloadByDlg* DownloadDlg() const { return m_pDownloadDlg; }
    QDownLoadMgrDlg* DownloadMgrDlg() const { return m_pDownloadMgr; }
    // Shows the download manager centred on the page's screen.
    void OpenDownloadMgr();
    QRecordTimeBar* TimeBar() const { return m_pTimeBar; }
    QUDSChnlSelTreeWnd* MatrixSelWnd() const { return m_pMatrixSelWnd; }

    // What the grid's cell buttons ask of the page.
    void SelectPlaybackWnd(int nWnd) override;
    void ClosePlayback(int nWnd) override;
    void CaptureSelectedPicture() override;
    void OpenDownload(int nWnd) override;
    void AddRecordTag(int nWnd) override;
    void OpenTagManager() override;
    void OnBackBtnClicked() override;

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

public slots:
    // The shell's settings.
    int SetSplitNum(int nSplit);
    void SetLargePicAdjustment(bool bOn);
    void SetPicturePath(const QString& strFolder);
    void SetDownloadPath(const QString& strFolder);
    // Sends a cell's playback to a matrix channel the operator picks, or stops it.
    void OnPlaybackMatrix(int nWnd);
    void OnMatrixChnlSelected(std::string strChannelId, int nWnd);

signals:
    // A query ended: its result (0, or the component's error) and the records found.
    void sgnRecordsFound(int nResult, int nCount);
    void sgnNotice(QString strText);

protected:
    void showEvent(QShowEvent* pEvent) override;

private slots:
    void OnQueryClicked();
    void OnPlayClicked();
    void OnRecordActivated(QListWidgetItem* pItem);
    void OnChannelOpened(const QString& strChannelId);
    void OnPlayFinish(int nWnd);
    void OnCloseSelected();
    void OnCloseAll();
    void UpdatePlayMarker();

private:
    class QuerySubscriber;
    friend class QuerySubscriber;

    void OnRecordSet(int nResult, const QString& strChannelId, int nQueryId,
                     const QVector<PlaybackRecord>& records, std::shared_ptr<QueryRecFileSet_t> set);
    void OnTagSet(std::shared_ptr<QueryRecTagSet_t> set);
    int FocusedCell() const;
    QString ChannelName(const QString& strChannelId) const;
    // Starts a cell from its record's range; nBack 1 plays backwards.
    int StartCell(int nCell, const QString& strChannelId, int nSource, int nQueryId, int64_t nBegin,
                  int64_t nEnd, int nBack);
    void Notify(const QString& strText);

    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    Render m_render;
    CPlayback m_playback;
    CQueryImp m_query;
    CDownload m_download;
    bool m_bDownloading = false;
    bool m_bRendering = false;
    bool m_bPlaying = false;
    bool m_bQuerying = false;
    std::unique_ptr<QuerySubscriber> m_pSubscriber;
    QPlayBackListener* m_pListener = nullptr;

    QTimePlayBackWnd* m_pGrid = nullptr;
    QChannelListWnd* m_pChannelList = nullptr;
    QComboBox* m_pSource = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pQueryBtn = nullptr;
    QPushButton* m_pPlayBtn = nullptr;
    QListWidget* m_pRecordList = nullptr;
    QLabel* m_pStatus = nullptr;
    QSnapPic* m_pSnap = nullptr;
    QNotifyDlg* m_pNotify = nullptr;
    QRecordTagListDlg* m_pTagList = nullptr;
    QDownloadByDlg* m_pDownloadDlg = nullptr;
    QDownLoadMgrDlg* m_pDownloadMgr = nullptr;
    QRecordTimeBar* m_pTimeBar = nullptr;
    QTimer* m_pMarkerTimer = nullptr;
    QUDSChnlSelTreeWnd* m_pMatrixSelWnd = nullptr;
    QPointer<QWidget> m_pTagEdit;
    QString m_strLastNotice;

    QString m_strQueriedChannel;
    int m_nQueriedSource = kSourceDevice;
    int m_nQueryId = -1;
    int64_t m_nQueryBegin = 0;
    int64_t m_nQueryEnd = 0;
    QVector<PlaybackRecord> m_records;
};

}  // namespace GXM

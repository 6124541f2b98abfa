#pragma once

#include "Src/msg/PlaybackQueryMsg.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace GXM {

class IDownloadComponent;
class QDownLoadMgrDlg;

namespace DownloadByTimeResult {
// No download component or no manager.
constexpr int kNoComponent = -7001;
// The ranges' records need more room than the disk has.
constexpr int kNoSpace = -7010;
}  // namespace DownloadByTimeResult

// Downloads up to ten time ranges of one window's channel into local files
// through the download manager, which lists each and tells the page how it
// goes. Each range has its row with its state and its own download: every
// ticked row starts at once, and the rows of several windows download side by
// side. The rows of a window stay with it while the page shows another, and
// come back when the same query of it is opened again.
class QDownloadByTimeWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;
    static constexpr int kMaxRows = 10;
    enum RowState { kNew = 0, kWaiting = 1, kDownloading = 2, kPaused = 3, kFinished = 4, kFailed = 5 };

    explicit QDownloadByTimeWnd(QWidget* pParent = nullptr);
    ~QDownloadByTimeWnd() override;

    void SetComponents(IDownloadComponent* pDownload);
    // The manager the ranges are downloaded through.
    void SetManager(QDownLoadMgrDlg* pManager);
    // The query's files of the window: what a range will fetch is estimated from them.
    void SetRecordFiles(const std::vector<RWSdk::RecordQueryItem>& files) { m_files = files; }
    // KB that [nBegin, nEnd) takes of the files (each file's length in KB
    // spread evenly over its span); 0 when some file overlaps the range, -1
    // when none does or the range is empty.
    static int EstimateRecordSize(const std::vector<RWSdk::RecordQueryItem>& files, int64_t nBegin,
                                  int64_t nEnd, int64_t* pKB);
    // The folder files are written to; made when a download starts.
    void SetDownloadPath(const QString& strFolder);
    QString DownloadPath() const { return m_strFolder; }
    // -1 for a window without a channel or range. The rows of the window shown
    // so far stay with it, their downloads running.
    int SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName, int nSource,
                        int nQueryId, int64_t nBegin, int64_t nEnd);
    // The range of the page's query: "Download" keeps the ticked rows inside it.
    void SetQueryTimeRange(int64_t nBegin, int64_t nEnd);
    // The query's day: a new row covers it from 00:00:00 to 23:59:59.
    void SetQueryDate(int nYear, int nMonth, int nDay);
    // A range cut on the time line, ticked: a new row takes it, or the last
    // row when all ten show. -1 when that row is busy.
    int SetCutTime(int64_t nBegin, int64_t nEnd);

    // Reports of the manager, relayed by the dialog. Progress below -2 says nothing.
    void UpdateDownloadState(int nDownloadId, const QString& strFile, int nProgress, int nState, qint64 nKB);
    // A finished download's file was deleted in the manager: its first row is
    // new again over the query's day.
    void DownloadedFileDeleted(int nDownloadId);
    // A download was deleted in the manager while it ran: its row is new
    // again. False when no row of any window holds that id.
    bool ForgetDownload(int nDownloadId);
    // The component runs a row's download again under a new id.
    void ReplaceDownloadId(int nOldId, int nNewId);
    void OnDiskSpaceChangedNotify(quint64 nBytes);
    QString DiskSpaceText() const;

    // "Download": starts every ticked row that holds no download, each at
    // once under a download id of its own. 0 when some row started; -1 for a
    // bad range, no channel or no record in any row, kNoComponent without a
    // component, kNoSpace when the records need more room than the folder's
    // disk has, -6 when the file cannot be made, else the component's result.
    // Rows without records are unticked and say so.
    int StartDownload();
    // Stops the shown window's running rows, dropping their partial files.
    int StopDownload();
    // "UnDownload": stops the downloads of the ticked rows; -1 with none ticked (told).
    int UnDownloadTicked();
    // Keeps the ticked rows inside the query's range: a row across an end is
    // cut to it, a row wholly outside is unticked.
    void ClampRowsToQueryRange();
    // The row's tick box; its text is the row's state.
    QCheckBox* RowBox(int nRow) const { return m_rows[size_t(nRow)].pState; }
    bool IsRowTicked(int nRow) const;
    void SetRowTicked(int nRow, bool bTicked);
    // Some row of the shown window waits, downloads or is paused.
    bool IsDownloading() const;
    // The download the row started; -1 when none.
    int RowDownloadId(int nRow) const;
    int Wnd() const { return m_nWnd; }
    QString ChannelId() const { return m_strChannelId; }
    QString ChannelName() const { return m_strChannelName; }
    int Source() const { return m_nSource; }
    // The file of the last download started or finished from the shown window.
    QString FileName() const { return m_strFile; }
    QString StatusText() const;

    // Rows: the shown ones form a block from row 0.
    int RowCount() const { return m_nRows; }
    // Adds an unticked row after the last one with the query's day; -1 when all ten show.
    int AddRow();
    // -1 while the row's range is being downloaded, or for row 0 or a hidden row.
    int DeleteRow(int nRow);
    int RowState(int nRow) const;
    QString RowStateText(int nRow) const;
    static QString StateText(int nState);

    QDateTimeEdit* BeginEdit(int nRow = 0) const { return m_rows[size_t(nRow)].pBegin; }
    QDateTimeEdit* EndEdit(int nRow = 0) const { return m_rows[size_t(nRow)].pEnd; }
    QPushButton* AddButton(int nRow) const { return m_rows[size_t(nRow)].pAdd; }
    QPushButton* DeleteButton(int nRow) const { return m_rows[size_t(nRow)].pDel; }
    // The row's case type and reason, never shown.
    QComboBox* CaseTypeBox(int nRow) const { return m_rows[size_t(nRow)].pCaseType; }
    QLineEdit* ReasonEdit(int nRow) const { return m_rows[size_t(nRow)].pReason; }
    QLineEdit* FolderEdit() const { return m_pFolder; }
    QPushButton* StartButton() const { return m_pStartBtn; }
    QPushButton* StopButton() const { return m_pStopBtn; }
    QPushButton* UnDownloadButton() const { return m_pUnDownloadBtn; }
    // New downloads are written as AVI files.
    QCheckBox* AviBox() const { return m_pAvi; }
    QProgressBar* Progress() const { return m_pProgress; }

signals:
    // A range ended: 0 and the file written, or a negative result.
    void sgnDownloadFinished(int nResult, QString strFile);

private:
    struct RowData {
        int64_t nBegin = 0;
        int64_t nEnd = 0;
        int nState = kNew;
        int nDownloadId = -1;  // the download the row started
        bool bNoRecord = false;
        bool bTicked = false;  // downloaded by "Download"
        QString strText;       // what its box says of its download; empty for a fresh row
        QString strFile;
        // Why the range is kept: the case type's index and a reason text. Kept
        // with the row, not shown and not sent.
        int nCaseType = 0;
        QString strReason;
    };
    struct RowWidgets {
        QCheckBox* pState = nullptr;
        QDateTimeEdit* pBegin = nullptr;
        QDateTimeEdit* pEnd = nullptr;
        QPushButton* pDel = nullptr;
        QPushButton* pAdd = nullptr;
        QComboBox* pCaseType = nullptr;
        QLineEdit* pReason = nullptr;
    };
    // Rows kept for a window between openings, while its query stands.
    struct SavedRows {
        QString strChannelId;
        int nSource = kSourceDevice;
        int nQueryId = -1;
        std::vector<RowData> rows;
    };

    void OnTimeEdited(int nRow);
    // Stops the running rows of every window, dropping their partial files.
    void StopEveryWindow();
    int StartRow(int nRow, int64_t nKB);
    // Each row of every window that holds the download, the shown window's first.
    void ForEachRowOf(int nDownloadId, const std::function<void(RowData&, bool bShown)>& apply);
    // Saved rows that point at downloads the component no longer lists are new again.
    void CheckRowsWithComponent(std::vector<RowData>& rows) const;
    RowData FreshRow() const;
    static QString RowText(const RowData& row);
    static bool IsBusy(int nState)
    {
        return nState == kWaiting || nState == kDownloading || nState == kPaused;
    }
    void SetStatus(const QString& strText);
    void UpdateButtons();
    void ShowRows();
    void ReadRows();
    void SaveRows();
    QString NewFileName(int64_t nBegin, int64_t nEnd) const;

    IDownloadComponent* m_pDownload = nullptr;
    QPointer<QDownLoadMgrDlg> m_pManager;
    std::vector<RWSdk::RecordQueryItem> m_files;
    qint64 m_nDiskSpace = -1;
    int m_nWnd = -1;
    QString m_strChannelId;
    QString m_strChannelName;
    int m_nSource = kSourceDevice;
    int m_nQueryId = -1;
    int64_t m_nDefaultBegin = 0;
    int64_t m_nDefaultEnd = 0;
    // The query's day; null until the playback page says.
    QDate m_date;
    // The query's range the rows must keep to: the window's period until the page's query says.
    int64_t m_nQueryBegin = 0;
    int64_t m_nQueryEnd = 0;
    QString m_strFolder;
    QString m_strFile;
    std::vector<RowData> m_data;
    int m_nRows = 1;
    bool m_bShowing = false;
    QHash<int, SavedRows> m_saved;

    std::array<RowWidgets, kMaxRows> m_rows;
    QLabel* m_pTitle = nullptr;
    QLineEdit* m_pFolder = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pStatus = nullptr;
    QLabel* m_pDiskSpace = nullptr;
    QPushButton* m_pStartBtn = nullptr;
    QPushButton* m_pStopBtn = nullptr;
    QPushButton* m_pUnDownloadBtn = nullptr;
    QCheckBox* m_pAvi = nullptr;
};

}  // namespace GXM

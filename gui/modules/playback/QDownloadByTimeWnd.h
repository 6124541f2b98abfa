#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace GXM {

class IDownloadComponent;
class QDownloadListener;

namespace DownloadByTimeResult {
// No download component.
constexpr int kNoComponent = -7001;
}  // namespace DownloadByTimeResult

// Downloads up to ten time ranges of one window's channel into local files,
// one range after the other, through the download component. Each range has
// its row with its state; the rows of a window come back when the same query
// of it is opened again.
class QDownloadByTimeWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;
    static constexpr int kMaxRows = 10;
    enum RowState { kNew = 0, kWaiting = 1, kDownloading = 2, kFinished = 4, kFailed = 5 };

    explicit QDownloadByTimeWnd(QWidget* pParent = nullptr);
    ~QDownloadByTimeWnd() override;

    void SetComponents(IDownloadComponent* pDownload);
    // The folder files are written to; made when a download starts.
    void SetDownloadPath(const QString& strFolder);
    QString DownloadPath() const { return m_strFolder; }
    // -1 for a window without a channel or range, or while a download runs.
    int SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName, int nSource,
                        int nQueryId, int64_t nBegin, int64_t nEnd);
    // The range the times may take: the page's query.
    void SetQueryTimeRange(int64_t nBegin, int64_t nEnd);

    // Starts the rows not yet downloaded, one after the other. 0 when the
    // first started; -1 for a bad range or no channel, kNoComponent without a
    // component, -6 when the file cannot be made, else the component's result.
    int StartDownload();
    // Stops the running range, dropping its partial file; the waiting ones stay new.
    int StopDownload();
    bool IsDownloading() const { return m_nDownloadId >= 0; }
    int Wnd() const { return m_nWnd; }
    QString ChannelId() const { return m_strChannelId; }
    QString ChannelName() const { return m_strChannelName; }
    int Source() const { return m_nSource; }
    QString FileName() const { return m_strFile; }
    QString StatusText() const;

    // Rows: the shown ones form a block from row 0.
    int RowCount() const { return m_nRows; }
    // Adds a row after the last one with the query's day; -1 when all ten show.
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
    QLineEdit* FolderEdit() const { return m_pFolder; }
    QPushButton* StartButton() const { return m_pStartBtn; }
    QPushButton* StopButton() const { return m_pStopBtn; }
    QProgressBar* Progress() const { return m_pProgress; }

signals:
    // A range ended: 0 and the file written, or a negative result.
    void sgnDownloadFinished(int nResult, QString strFile);

private:
    struct RowData {
        int64_t nBegin = 0;
        int64_t nEnd = 0;
        int nState = kNew;
        QString strFile;
    };
    struct RowWidgets {
        QLabel* pState = nullptr;
        QDateTimeEdit* pBegin = nullptr;
        QDateTimeEdit* pEnd = nullptr;
        QPushButton* pDel = nullptr;
        QPushButton* pAdd = nullptr;
    };
    // Rows kept for a window between openings, while its query stands.
    struct SavedRows {
        QString strChannelId;
        int nSource = kSourceDevice;
        int nQueryId = -1;
        std::vector<RowData> rows;
    };

    void OnResult(int nResult, int nDownloadId);
    void OnProgress(int nPercent, qint64 nKB, int nDownloadId, int nFileType);
    void OnCancelled(int nDownloadId);
    void OnTimeEdited(int nRow);
    int StartRow(int nRow);
    void StartNext();
    void Finish(int nResult, const QString& strText);
    void SetStatus(const QString& strText);
    void UpdateButtons();
    void ShowRows();
    void ReadRows();
    void SaveRows();
    QString NewFileName(int64_t nBegin, int64_t nEnd) const;

    IDownloadComponent* m_pDownload = nullptr;
    QDownloadListener* m_pRelay = nullptr;
    int m_nDownloadId = -1;
    int m_nRunningRow = -1;
    int m_nWnd = -1;
    QString m_strChannelId;
    QString m_strChannelName;
    int m_nSource = kSourceDevice;
    int m_nQueryId = -1;
    int64_t m_nDefaultBegin = 0;
    int64_t m_nDefaultEnd = 0;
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
    QPushButton* m_pStartBtn = nullptr;
    QPushButton* m_pStopBtn = nullptr;
};

}  // namespace GXM

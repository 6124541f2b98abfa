#pragma once

#include "client/media/IDownloadListener.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace GXM {

class IDownloadComponent;
class QDownloadListener;

namespace DownloadByDlgResult {
// No download component.
constexpr int kNoComponent = -7001;
}  // namespace DownloadByDlgResult

// Downloads one cell's record over a time range into a local file, through
// the download component, and shows its progress and how it ended. One
// download at a time; it goes on while the dialog is hidden.
class QDownloadByDlg : public QDialog {
    Q_OBJECT
public:
    static const int kSourceDevice = 2;
    static const int kSourceCenter = 3;

    explicit QDownloadByDlg(QWidget* pParent = nullptr);
    ~QDownloadByDlg() override;

    void SetComponents(IDownloadComponent* pDownload);
    // The folder files are written to; made when a download starts.
    void SetDownloadPath(const QString& strFolder);
    QString DownloadPath() const { return m_strFolder; }
    // What to download: a cell's channel, record source, query and range
    // (seconds). -1 for a cell without a channel or while a download runs.
    int SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName, int nSource,
                        int nQueryId, int64_t nBegin, int64_t nEnd);
    // The range the times may take: the page's query.
    void SetQueryTimeRange(int64_t nBegin, int64_t nEnd);

    // 0 when the download started; -1 for a bad range or no channel, DownloadByDlgResult::kNoComponent
    // without a component, -6 when the file cannot be made, else the component's result.
    int StartDownload();
    // Stops the running download and drops its partial file.
    int StopDownload();
    bool IsDownloading() const { return m_nDownloadId >= 0; }
    int Wnd() const { return m_nWnd; }
    QString FileName() const { return m_strFile; }
    QString StatusText() const;

    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QLineEdit* FolderEdit() const { return m_pFolder; }
    QPushButton* StartButton() const { return m_pStartBtn; }
    QPushButton* StopButton() const { return m_pStopBtn; }
    QProgressBar* Progress() const { return m_pProgress; }

signals:
    // A download ended: 0 and the file written, or a negative result.
    void sgnDownloadFinished(int nResult, QString strFile);

private:
    void OnResult(int nResult, int nDownloadId);
    void OnProgress(int nPercent, qint64 nKB, int nDownloadId, int nFileType);
    void OnCancelled(int nDownloadId);
    void Finish(int nResult, const QString& strText);
    void SetStatus(const QString& strText);
    void UpdateButtons();
    QString NewFileName() const;

    IDownloadComponent* m_pDownload = nullptr;
    QDownloadListener* m_pRelay = nullptr;
    int m_nDownloadId = -1;
    int m_nWnd = -1;
    QString m_strChannelId;
    QString m_strChannelName;
    int m_nSource = kSourceDevice;
    int m_nQueryId = -1;
    QString m_strFolder;
    QString m_strFile;

    QLabel* m_pTitle = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QLineEdit* m_pFolder = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pStartBtn = nullptr;
    QPushButton* m_pStopBtn = nullptr;
};

}  // namespace GXM

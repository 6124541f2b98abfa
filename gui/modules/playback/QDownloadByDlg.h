#pragma once

#include "Src/msg/PlaybackQueryMsg.h"
#include "gui/common/QBmpDialog.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace GXM {

class IDownloadComponent;
class QDownLoadMgrDlg;
class QDownloadByFileWnd;
class QDownloadByTimeWnd;

namespace DownloadByDlgResult {
// No download component.
constexpr int kNoComponent = -7001;
}  // namespace DownloadByDlgResult

// The record download dialog of a playback window: its query's files to tick
// and download through the manager on one tab, time ranges of its channel on
// the other. The dialog itself downloads nothing; it hands each page what the
// page asks of it.
class QDownloadByDlg : public QBmpDialog {
    Q_OBJECT
public:
    static const int kSourceDevice = 2;
    static const int kSourceCenter = 3;
    enum Tab { kTabByFile = 0, kTabByTime = 1 };

    explicit QDownloadByDlg(QWidget* pParent = nullptr);
    ~QDownloadByDlg() override;

    void SetComponents(IDownloadComponent* pDownload);
    // The manager both pages start their downloads through; its reports
    // reach the pages through the dialog.
    void SetManager(QDownLoadMgrDlg* pManager);
    // The folder files are written to; made when a download starts.
    void SetDownloadPath(const QString& strFolder);
    QString DownloadPath() const;
    // What to download: a cell's channel, record source, query and range
    // (seconds). -1 for a cell without a channel.
    int SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName, int nSource,
                        int nQueryId, int64_t nBegin, int64_t nEnd);
    // The query's files of the window, for the by-file page.
    void SetRecordFiles(const QString& strDeviceName, const std::vector<RWSdk::RecordQueryItem>& files);
    // The range of the page's query, which "Download" keeps the by-time rows to.
    void SetQueryTimeRange(int64_t nBegin, int64_t nEnd);
    // The query's day, which new by-time rows cover.
    void SetQueryDate(int nYear, int nMonth, int nDay);
    // The playback module closed the channel's video: the file page lets go of its files.
    // -1 for an empty id, else 0.
    int ClearRecordFiles(const QString& strChannelId);
    // A range cut on the time line goes into a row of the by-time page, which is shown.
    int SetCutTime(int64_t nBegin, int64_t nEnd);

    // The download manager's reports, for the page or pages they concern.
    // A report without a channel is nobody's.
    void UpdateDownloadState(const QString& strChannelId, int nDownloadId, const QString& strFile,
                             int nProgress, int nState, qint64 nKB);
    // A running download was deleted: no more comes of its id.
    void ForgetDownload(int nDownloadId);
    // A finished download's file was deleted.
    void DownloadedFileDeleted(int nDownloadId);
    // The component runs a download again under a new id.
    void ReplaceDownloadId(int nOldId, int nNewId);

    // The by-time page's download of its ranges (see QDownloadByTimeWnd).
    int StartDownload();
    int StopDownload();
    bool IsDownloading() const;
    int Wnd() const;
    QString FileName() const;
    QString StatusText() const;

    QTabWidget* Tabs() const { return m_pTabs; }
    QDownloadByFileWnd* FilePage() const { return m_pFilePage; }
    QDownloadByTimeWnd* TimePage() const { return m_pTimePage; }
    QDateTimeEdit* BeginEdit() const;
    QDateTimeEdit* EndEdit() const;
    QLineEdit* FolderEdit() const;
    QPushButton* StartButton() const;
    QPushButton* StopButton() const;
    QProgressBar* Progress() const;

signals:
    // A range of the by-time page ended: 0 and the file written, or a negative result.
    void sgnDownloadFinished(int nResult, QString strFile);
    // Each time the dialog is hidden.
    void sgnDlgClose();

protected:
    void hideEvent(QHideEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QDownloadByFileWnd* m_pFilePage = nullptr;
    QDownloadByTimeWnd* m_pTimePage = nullptr;
    QPointer<QDownLoadMgrDlg> m_pManager;
};

}  // namespace GXM

/*
 * Builds a dialog with a title row and two tabs, and passes calls and reports between its owner,
 * the download manager and the two pages. The pages keep the download data; the dialog keeps
 * pointers to them and a guarded pointer to the manager. SetManager() connects the manager's
 * reports to slots here, which hand them on to the pages. The channel, its name and the record
 * source live in the time page, so SetPlayCtrlInfo() has to come before SetRecordFiles(), which
 * reads them back from there.
 */
#include "gui/modules/playback/QDownloadByDlg.h"

#include "gui/common/QCommon.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByFileWnd.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace GXM {

QDownloadByDlg::QDownloadByDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName("QDownloadByDlg");
    setWindowTitle(tr("Download"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(pLayout->contentsMargins().left(), 0, pLayout->contentsMargins().right(),
                                pLayout->contentsMargins().bottom());
    pLayout->addSpacing(3);
    auto* pTitleRow = new QHBoxLayout;
    pTitleRow->setSpacing(0);
    pTitleRow->addSpacing(5);
    m_pTitle = new QLabel(tr("video download"), this);
    m_pTitle->setObjectName("labelvideodownload");
    pTitleRow->addWidget(m_pTitle);
    pTitleRow->addStretch(1);
    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName("m_btnClose");
    m_pCloseBtn->setFixedSize(36, 23);
    m_pCloseBtn->setToolTip(tr("Close"));
    pTitleRow->addWidget(m_pCloseBtn);
    pTitleRow->addSpacing(5);
    pLayout->addLayout(pTitleRow);
    pLayout->addSpacing(10);
    m_pTabs = new QTabWidget(this);
    pLayout->addWidget(m_pTabs, 1);

    m_pFilePage = new QDownloadByFileWnd(this);
    m_pTimePage = new QDownloadByTimeWnd(this);
    // The file page's once-a-second look at the disk keeps the time page's free space too.
    connect(m_pFilePage, &QDownloadByFileWnd::sgnDiskSpaceSizeChanged, m_pTimePage,
            &QDownloadByTimeWnd::OnDiskSpaceChangedNotify);
    // The tabs go in at 0 and then 1, so a page's index equals its enum value; every
    // setCurrentIndex() call here relies on that.
    m_pTabs->insertTab(kTabByFile, m_pFilePage, tr("DownloadByFile"));
    m_pTabs->insertTab(kTabByTime, m_pTimePage, tr("DownloadByTime"));
    m_pTabs->setCurrentIndex(kTabByFile);
    connect(m_pTimePage, &QDownloadByTimeWnd::sgnDownloadFinished, this,
            &QDownloadByDlg::sgnDownloadFinished);
    // done() hides the dialog, so the button too ends in hideEvent() and its signal.
    connect(m_pCloseBtn, &QPushButton::clicked, this, [this] { done(0); });
    // The object name is passed on to pick the style, so it has to be set before this call.
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QDownloadByDlg::~QDownloadByDlg()
{
    // Its owner is going too: no one is told of the pages' stops.
    blockSignals(true);
    // The pages are child widgets, deleted by the base class only after this body. A manager
    // report arriving during that time would call a slot of a half destroyed dialog. The guarded
    // pointer is null if the manager went first.
    if (m_pManager != nullptr)
        disconnect(m_pManager, nullptr, this, nullptr);
}

void QDownloadByDlg::resizeEvent(QResizeEvent* pEvent)
{
    QBmpDialog::resizeEvent(pEvent);
    // Back to the bottom of the stacking order, so that the background can't cover the title row
    // and the tabs.
    m_pBackground->lower();
}

void QDownloadByDlg::hideEvent(QHideEvent* pEvent)
{
    // Qt also sends this event when the window system minimises the window, so the signal goes out
    // then as well.
    QBmpDialog::hideEvent(pEvent);
    emit sgnDlgClose();
}

void QDownloadByDlg::SetComponents(IDownloadComponent* pDownload)
{
    m_pTimePage->SetComponents(pDownload);
}

void QDownloadByDlg::SetManager(QDownLoadMgrDlg* pManager)
{
    // Without this, setting the same manager twice would deliver each report twice. Only the
    // dialog's own connections are dropped here; the file page drops its own in its SetManager().
    if (m_pManager != nullptr)
        disconnect(m_pManager, nullptr, this, nullptr);
    m_pManager = pManager;
    m_pFilePage->SetManager(pManager);
    m_pTimePage->SetManager(pManager);
    if (pManager == nullptr)
        return;
    connect(pManager, &QDownLoadMgrDlg::sgnDownloadStateChanged, this, &QDownloadByDlg::UpdateDownloadState);
    connect(pManager, &QDownLoadMgrDlg::sgnDownloadForgotten, this, &QDownloadByDlg::ForgetDownload);
    connect(pManager, &QDownLoadMgrDlg::sgnDownloadedFileDeleted, this,
            &QDownloadByDlg::DownloadedFileDeleted);
    connect(pManager, &QDownLoadMgrDlg::sgnDownloadIdReplaced, this, &QDownloadByDlg::ReplaceDownloadId);
}

void QDownloadByDlg::UpdateDownloadState(const QString& strChannelId, int nDownloadId, const QString& strFile,
                                         int nProgress, int nState, qint64 nKB)
{
    if (strChannelId.isEmpty())
        return;
    // The file page gets no details, while the time page gets all of them except the channel id,
    // which serves only for the check above.
    m_pFilePage->UpdateDownloadState();
    m_pTimePage->UpdateDownloadState(nDownloadId, strFile, nProgress, nState, nKB);
}

void QDownloadByDlg::ForgetDownload(int nDownloadId)
{
    m_pTimePage->ForgetDownload(nDownloadId);
}

void QDownloadByDlg::DownloadedFileDeleted(int nDownloadId)
{
    m_pTimePage->DownloadedFileDeleted(nDownloadId);
    m_pFilePage->DownloadedFileDeleted();
}

void QDownloadByDlg::ReplaceDownloadId(int nOldId, int nNewId)
{
    m_pTimePage->ReplaceDownloadId(nOldId, nNewId);
}

void QDownloadByDlg::SetDownloadPath(const QString& strFolder)
{
    m_pTimePage->SetDownloadPath(strFolder);
    m_pFilePage->SetDownloadFolder(strFolder);
}

QString QDownloadByDlg::DownloadPath() const
{
    return m_pTimePage->DownloadPath();
}

int QDownloadByDlg::SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName,
                                    int nSource, int nQueryId, int64_t nBegin, int64_t nEnd)
{
    const int nResult =
        m_pTimePage->SetPlayCtrlInfo(nWnd, strChannelId, strChannelName, nSource, nQueryId, nBegin, nEnd);
    // Only an accepted cell empties both lists. The file page then already has the new channel and
    // source, with an empty device name until SetRecordFiles() brings the query's result. After a
    // refusal nothing more is changed here.
    if (nResult == 0) {
        m_pFilePage->SetRecordFiles(strChannelId, strChannelName, QString(), nSource, {});
        m_pTimePage->SetRecordFiles({});
    }
    return nResult;
}

void QDownloadByDlg::SetRecordFiles(const QString& strDeviceName,
                                    const std::vector<RWSdk::RecordQueryItem>& files)
{
    m_pFilePage->SetRecordFiles(m_pTimePage->ChannelId(), m_pTimePage->ChannelName(), strDeviceName,
                                m_pTimePage->Source(), files);
    m_pTimePage->SetRecordFiles(files);
}

int QDownloadByDlg::ClearRecordFiles(const QString& strChannelId)
{
    if (strChannelId.isEmpty())
        return -1;
    // The page's own result is dropped: it answers -1 when it shows another channel, yet the
    // caller still gets 0.
    m_pFilePage->ClearRecordFiles(strChannelId);
    return 0;
}

int QDownloadByDlg::SetCutTime(int64_t nBegin, int64_t nEnd)
{
    const int nRow = m_pTimePage->SetCutTime(nBegin, nEnd);
    // The tab changes whatever row number came back.
    m_pTabs->setCurrentIndex(kTabByTime);
    return nRow;
}

void QDownloadByDlg::SetQueryTimeRange(int64_t nBegin, int64_t nEnd)
{
    m_pTimePage->SetQueryTimeRange(nBegin, nEnd);
}

void QDownloadByDlg::SetQueryDate(int nYear, int nMonth, int nDay)
{
    m_pTimePage->SetQueryDate(nYear, nMonth, nDay);
}

int QDownloadByDlg::StartDownload()
{
    return m_pTimePage->StartDownload();
}

int QDownloadByDlg::StopDownload()
{
    return m_pTimePage->StopDownload();
}

bool QDownloadByDlg::IsDownloading() const
{
    // Speaks for the time page alone; downloads started from ticked files don't count here.
    return m_pTimePage->IsDownloading();
}

int QDownloadByDlg::Wnd() const
{
    return m_pTimePage->Wnd();
}

QString QDownloadByDlg::FileName() const
{
    return m_pTimePage->FileName();
}

QString QDownloadByDlg::StatusText() const
{
    return m_pTimePage->StatusText();
}

QDateTimeEdit* QDownloadByDlg::BeginEdit() const
{
    return m_pTimePage->BeginEdit();
}

QDateTimeEdit* QDownloadByDlg::EndEdit() const
{
    return m_pTimePage->EndEdit();
}

QLineEdit* QDownloadByDlg::FolderEdit() const
{
    return m_pTimePage->FolderEdit();
}

QPushButton* QDownloadByDlg::StartButton() const
{
    return m_pTimePage->StartButton();
}

QPushButton* QDownloadByDlg::StopButton() const
{
    return m_pTimePage->StopButton();
}

QProgressBar* QDownloadByDlg::Progress() const
{
    return m_pTimePage->Progress();
}

}  // namespace GXM

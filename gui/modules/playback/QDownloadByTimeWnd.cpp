#include "gui/modules/playback/QDownloadByTimeWnd.h"

#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include "client/media/IDownloadComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "wbl/log/DPrintLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

namespace {

const char* const kDownloadLogModule = "qdownloadbytimewnd";
const char* const kDownloadTimeFormat = "yyyy-MM-dd hh:mm:ss";

// A file's share of a span, rounded, from its length spread evenly over its own span.
int64_t PartKB(int64_t nFileKB, int64_t nFileBegin, int64_t nFileEnd, int64_t nFrom, int64_t nTo)
{
    if (nFileEnd <= nFileBegin)
        return nFileKB;
    return int64_t(double(nFileKB) * double(nTo - nFrom) / double(nFileEnd - nFileBegin) + 0.5);
}

QDateTime ToDateTime(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toQDateTime();
}

int64_t Seconds(const QDateTimeEdit* pEdit)
{
    return QNoDstDateTime(pEdit->dateTime()).toTime_t();
}

}  // namespace

QDownloadByTimeWnd::QDownloadByTimeWnd(QWidget* pParent) : QWidget(pParent), m_data(1)
{
    setObjectName("QDownloadByTimeWnd");
    auto* pLayout = new QVBoxLayout(this);
    m_pTitle = new QLabel(this);
    m_pTitle->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pTitle);

    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new QLabel(tr("State"), this), 0, 0);
    pGrid->addWidget(new QLabel(tr("Begin"), this), 0, 1);
    pGrid->addWidget(new QLabel(tr("End"), this), 0, 2);
    for (int n = 0; n < kMaxRows; ++n) {
        RowWidgets& row = m_rows[size_t(n)];
        row.pState = new QCheckBox(this);
        row.pState->setMinimumWidth(135);
        connect(row.pState, &QCheckBox::toggled, this, [this, n](bool bOn) {
            if (!m_bShowing && n < m_nRows)
                m_data[size_t(n)].bTicked = bOn;
        });
        row.pBegin = new QDateTimeEdit(this);
        row.pEnd = new QDateTimeEdit(this);
        for (QDateTimeEdit* pEdit : {row.pBegin, row.pEnd}) {
            pEdit->setDisplayFormat(kDownloadTimeFormat);
            pEdit->setDateTimeRange(QDateTime::fromSecsSinceEpoch(0),
                                    QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
            connect(pEdit, &QDateTimeEdit::dateTimeChanged, this, [this, n] { OnTimeEdited(n); });
        }
        row.pDel = new QPushButton("-", this);
        row.pDel->setFixedSize(21, 23);
        row.pDel->setToolTip(tr("Delete this period"));
        row.pAdd = new QPushButton("+", this);
        row.pAdd->setFixedSize(21, 23);
        row.pAdd->setToolTip(tr("Add a period"));
        connect(row.pDel, &QPushButton::clicked, this, [this, n] { DeleteRow(n); });
        connect(row.pAdd, &QPushButton::clicked, this, [this] { AddRow(); });
        pGrid->addWidget(row.pState, n + 1, 0);
        pGrid->addWidget(row.pBegin, n + 1, 1);
        pGrid->addWidget(row.pEnd, n + 1, 2);
        pGrid->addWidget(row.pDel, n + 1, 3);
        pGrid->addWidget(row.pAdd, n + 1, 4);
        row.pCaseType = new QComboBox(this);
        row.pCaseType->setFixedSize(110, 22);
        row.pCaseType->addItems(
            {tr("CaseDetect"), tr("RecordExtract"), tr("InvestigationAfterwards"), tr("other")});
        row.pReason = new QLineEdit(this);
        row.pReason->setFixedSize(200, 22);
        row.pReason->setMaxLength(50);
        row.pReason->setToolTip(tr("Download Demo"));
        row.pCaseType->hide();
        row.pReason->hide();
        pGrid->addWidget(row.pCaseType, n + 1, 5);
        pGrid->addWidget(row.pReason, n + 1, 6);
    }
    pLayout->addLayout(pGrid);

    auto* pFolderRow = new QHBoxLayout;
    pFolderRow->addWidget(new QLabel(tr("Save to"), this));
    m_pFolder = new QLineEdit(this);
    pFolderRow->addWidget(m_pFolder, 1);
    m_pDiskSpace = new QLabel(this);
    m_pDiskSpace->setObjectName("labelDiskSpace");
    pFolderRow->addWidget(m_pDiskSpace);
    pLayout->addLayout(pFolderRow);

    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    pLayout->addWidget(m_pProgress);
    m_pStatus = new QLabel(this);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    pLayout->addWidget(m_pStatus);
    pLayout->addStretch(1);

    auto* pButtons = new QHBoxLayout;
    m_pStartBtn = new QPushButton(tr("Download"), this);
    m_pStartBtn->setObjectName("BTN_DOWNLOAD");
    m_pStopBtn = new QPushButton(tr("Stop"), this);
    m_pStopBtn->setObjectName("BTN_STOP");
    m_pUnDownloadBtn = new QPushButton(tr("UnDownload"), this);
    m_pUnDownloadBtn->setObjectName("unDownloadBtn");
    m_pAvi = new QCheckBox(tr("Save to AVI"), this);
    m_pAvi->setObjectName("m_ckbtnAVI");
    pButtons->addWidget(m_pAvi);
    pButtons->addStretch(1);
    pButtons->addWidget(m_pStartBtn);
    pButtons->addWidget(m_pUnDownloadBtn);
    pButtons->addWidget(m_pStopBtn);
    pLayout->addLayout(pButtons);

    connect(m_pStartBtn, &QPushButton::clicked, this, [this] { StartDownload(); });
    connect(m_pStopBtn, &QPushButton::clicked, this, [this] { StopDownload(); });
    connect(m_pUnDownloadBtn, &QPushButton::clicked, this, [this] { UnDownloadTicked(); });
    ShowRows();
    LoadModuleStyleSheet(this, "QTimePlayBackCtrl", objectName());
}

QDownloadByTimeWnd::~QDownloadByTimeWnd()
{
    // Its owner is going too: no one is told of this stop.
    blockSignals(true);
    StopDownload();
}

void QDownloadByTimeWnd::SetComponents(IDownloadComponent* pDownload)
{
    if (pDownload == nullptr)
        StopDownload();
    m_pDownload = pDownload;
    UpdateButtons();
}

void QDownloadByTimeWnd::SetManager(QDownLoadMgrDlg* pManager)
{
    if (pManager == nullptr)
        StopDownload();
    m_pManager = pManager;
    UpdateButtons();
}

void QDownloadByTimeWnd::SetDownloadPath(const QString& strFolder)
{
    m_strFolder = strFolder;
    m_pFolder->setText(QDir::toNativeSeparators(strFolder));
    const QStorageInfo storage(strFolder);
    if (storage.isValid())
        OnDiskSpaceChangedNotify(quint64(qMax<qint64>(0, storage.bytesAvailable())));
}

void QDownloadByTimeWnd::OnDiskSpaceChangedNotify(quint64 nBytes)
{
    m_nDiskSpace = qint64(qMin<quint64>(nBytes, quint64(INT64_MAX)));
    m_pDiskSpace->setText(tr("Free space: %1 MB").arg(m_nDiskSpace / (1024 * 1024)));
}

QString QDownloadByTimeWnd::DiskSpaceText() const
{
    return m_pDiskSpace->text();
}

int QDownloadByTimeWnd::EstimateRecordSize(const std::vector<RWSdk::RecordQueryItem>& files, int64_t nBegin,
                                           int64_t nEnd, int64_t* pKB)
{
    if (pKB == nullptr || nEnd <= nBegin || files.empty())
        return -1;
    *pKB = 0;
    bool bTaking = false;
    bool bAny = false;
    // The files come in the order of the query; each counts for the part of it the range covers.
    for (const RWSdk::RecordQueryItem& file : files) {
        const int64_t nFb = file.nBeginTime;
        const int64_t nFe = file.nEndTime;
        const int64_t nKB = qMax<int64_t>(0, file.nValue2);
        if (!bTaking) {
            if (nFb < nBegin) {
                if (nFe < nBegin)
                    continue;
                bAny = true;
                if (nFe >= nEnd) {
                    *pKB += PartKB(nKB, nFb, nFe, nBegin, nEnd);
                    break;
                }
                *pKB += PartKB(nKB, nFb, nFe, nBegin, nFe);
                bTaking = true;
                continue;
            }
            if (nFb >= nEnd)
                break;
            bAny = true;
            if (nFe >= nEnd) {
                *pKB += PartKB(nKB, nFb, nFe, nFb, nEnd);
                break;
            }
            *pKB += nKB;
            bTaking = true;
            continue;
        }
        if (nFb > nEnd)
            break;
        if (nFe >= nEnd) {
            *pKB += PartKB(nKB, nFb, nFe, nFb, nEnd);
            break;
        }
        *pKB += nKB;
    }
    return bAny ? 0 : -1;
}

int QDownloadByTimeWnd::SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName,
                                        int nSource, int nQueryId, int64_t nBegin, int64_t nEnd)
{
    if (IsDownloading() || strChannelId.isEmpty() || nBegin <= 0 || nEnd <= nBegin)
        return -1;
    if (m_nWnd >= 0)
        SaveRows();
    m_nWnd = nWnd;
    m_strChannelId = strChannelId;
    m_strChannelName = strChannelName.isEmpty() ? strChannelId : strChannelName;
    m_nSource = nSource == kSourceCenter ? kSourceCenter : kSourceDevice;
    m_nQueryId = nQueryId;
    m_nDefaultBegin = nBegin;
    m_nDefaultEnd = nEnd;
    m_nQueryBegin = nBegin;
    m_nQueryEnd = nEnd;
    m_pTitle->setText(m_strChannelName);
    m_bShowing = true;
    for (RowWidgets& row : m_rows)
        for (QDateTimeEdit* pEdit : {row.pBegin, row.pEnd})
            pEdit->setDateTimeRange(QDateTime::fromSecsSinceEpoch(0),
                                    QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    m_bShowing = false;
    // The rows of the window come back only for the same query of the same
    // channel: another query's ranges may not hold records any more.
    const auto saved = m_saved.constFind(nWnd);
    if (saved != m_saved.constEnd() && saved->strChannelId == strChannelId && saved->nSource == m_nSource &&
        saved->nQueryId == nQueryId && !saved->rows.empty()) {
        m_data = saved->rows;
    } else {
        m_data.assign(1, RowData());
        m_data[0].nBegin = nBegin;
        m_data[0].nEnd = nEnd;
    }
    m_nRows = int(m_data.size());
    m_strFile.clear();
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    SetStatus(QString());
    ShowRows();
    return 0;
}

void QDownloadByTimeWnd::SetQueryTimeRange(int64_t nBegin, int64_t nEnd)
{
    if (nBegin <= 0 || nEnd <= nBegin)
        return;
    m_nQueryBegin = nBegin;
    m_nQueryEnd = nEnd;
    m_bShowing = true;
    for (RowWidgets& row : m_rows)
        for (QDateTimeEdit* pEdit : {row.pBegin, row.pEnd})
            pEdit->setDateTimeRange(ToDateTime(nBegin), ToDateTime(nEnd));
    m_bShowing = false;
    // The edits clamp; the rows take what they show.
    ReadRows();
}

int QDownloadByTimeWnd::AddRow()
{
    if (m_nRows >= kMaxRows)
        return -1;
    ReadRows();
    RowData row;
    row.nBegin = m_nDefaultBegin;
    row.nEnd = m_nDefaultEnd;
    m_data.push_back(row);
    m_nRows = int(m_data.size());
    ShowRows();
    return m_nRows - 1;
}

int QDownloadByTimeWnd::DeleteRow(int nRow)
{
    if (nRow <= 0 || nRow >= m_nRows)
        return -1;
    const int nState = m_data[size_t(nRow)].nState;
    // A range that runs, waits or finished keeps its row until it is cancelled in the manager.
    const char* pszRefusal = nullptr;
    if (nState == kWaiting || nState == kDownloading || nState == kPaused)
        pszRefusal = QT_TRANSLATE_NOOP("QObject", "Downloading now,please cancel first");
    else if (nState == kFinished)
        pszRefusal = QT_TRANSLATE_NOOP("QObject", "Downloaded,please cancel first");
    if (pszRefusal != nullptr) {
        const QString strText = QCoreApplication::translate("QObject", pszRefusal);
        SetStatus(strText);
        PageServicesOf(this).Tell(this, strText);
        return -1;
    }
    ReadRows();
    m_data.erase(m_data.begin() + nRow);
    if (m_nRunningRow > nRow)
        --m_nRunningRow;
    m_nRows = int(m_data.size());
    ShowRows();
    return 0;
}

int QDownloadByTimeWnd::RowState(int nRow) const
{
    return nRow >= 0 && nRow < m_nRows ? m_data[size_t(nRow)].nState : kNew;
}

QString QDownloadByTimeWnd::RowStateText(int nRow) const
{
    return nRow >= 0 && nRow < m_nRows ? m_rows[size_t(nRow)].pState->text() : QString();
}

QString QDownloadByTimeWnd::StateText(int nState)
{
    switch (nState) {
        case kNew:
            return tr("Not Downloaded");
        case kWaiting:
            return tr("Wait for Downloading");
        case kDownloading:
            return tr("downloading");
        case kPaused:
            return tr("pause");
        case kFinished:
            return tr("Finish Downloading");
        case kFailed:
            return tr("failed");
        default:
            return tr("unknown");
    }
}

void QDownloadByTimeWnd::OnTimeEdited(int nRow)
{
    if (m_bShowing || nRow >= m_nRows)
        return;
    RowData& row = m_data[size_t(nRow)];
    row.bNoRecord = false;
    row.bEdited = true;
    // A finished range that changes is a new one.
    if (row.nState == kFinished || row.nState == kFailed) {
        row.nState = kNew;
        row.strFile.clear();
    }
    row.nBegin = Seconds(m_rows[size_t(nRow)].pBegin);
    row.nEnd = Seconds(m_rows[size_t(nRow)].pEnd);
    m_rows[size_t(nRow)].pState->setText(StateText(row.nState));
}

void QDownloadByTimeWnd::ReadRows()
{
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        if (row.nState == kWaiting || row.nState == kDownloading || row.nState == kPaused)
            continue;
        row.nBegin = Seconds(m_rows[size_t(n)].pBegin);
        row.nEnd = Seconds(m_rows[size_t(n)].pEnd);
    }
}

void QDownloadByTimeWnd::SaveRows()
{
    ReadRows();
    SavedRows& saved = m_saved[m_nWnd];
    saved.strChannelId = m_strChannelId;
    saved.nSource = m_nSource;
    saved.nQueryId = m_nQueryId;
    saved.rows = m_data;
    for (RowData& row : saved.rows)
        if (row.nState == kWaiting || row.nState == kDownloading || row.nState == kPaused)
            row.nState = kNew;
}

void QDownloadByTimeWnd::ShowRows()
{
    m_bShowing = true;
    for (int n = 0; n < kMaxRows; ++n) {
        RowWidgets& row = m_rows[size_t(n)];
        const bool bShown = n < m_nRows;
        for (QWidget* pWidget : {static_cast<QWidget*>(row.pState), static_cast<QWidget*>(row.pBegin),
                                 static_cast<QWidget*>(row.pEnd)})
            pWidget->setVisible(bShown);
        // Only the last row adds, and every row but the first can go.
        row.pAdd->setVisible(bShown && n == m_nRows - 1 && n < kMaxRows - 1);
        row.pDel->setVisible(bShown && n > 0);
        row.pCaseType->hide();
        row.pReason->hide();
        if (!bShown)
            continue;
        const RowData& data = m_data[size_t(n)];
        row.pCaseType->setCurrentIndex(data.nCaseType);
        row.pReason->setText(data.strReason);
        if (data.nBegin > 0)
            row.pBegin->setDateTime(ToDateTime(data.nBegin));
        if (data.nEnd > 0)
            row.pEnd->setDateTime(ToDateTime(data.nEnd));
        row.pState->setText(data.bNoRecord ? tr("No record at this time") : StateText(data.nState));
        row.pState->setToolTip(row.pState->text());
        row.pState->setChecked(data.bTicked);
    }
    m_bShowing = false;
    UpdateButtons();
}

int QDownloadByTimeWnd::StartDownload()
{
    if (IsDownloading())
        return -1;
    if (m_pDownload == nullptr || m_pManager == nullptr)
        return DownloadByTimeResult::kNoComponent;
    if (m_strChannelId.isEmpty()) {
        SetStatus(tr("Please select a channel first!"));
        return -1;
    }
    ReadRows();
    ClampRowsToQueryRange();
    if (std::none_of(m_data.begin(), m_data.end(), [](const RowData& row) { return row.bTicked; })) {
        ShowRows();
        SetStatus(tr("No record at this time"));
        return -1;
    }
    for (const RowData& row : m_data) {
        if (row.bTicked && row.nBegin >= row.nEnd) {
            SetStatus(tr("Time configure Wrong!"));
            return -1;
        }
    }
    const QString strFolder = QDir::fromNativeSeparators(m_pFolder->text().trimmed());
    if (strFolder.isEmpty() || !QDir().mkpath(strFolder)) {
        SetStatus(tr("The folder cannot be made: %1").arg(strFolder));
        return -6;
    }
    m_strFolder = strFolder;
    // Every range done: the operator asks for them again.
    const bool bAllDone = std::all_of(m_data.begin(), m_data.end(), [](const RowData& row) {
        return !row.bTicked || row.nState == kFinished;
    });
    // Nothing is fetched past now, and a range the window's records do not
    // reach is left out; what the rest will take must fit on the disk.
    const int64_t nNow = QNoDstDateTime::currentDateTime().toTime_t();
    int64_t nTotalKB = 0;
    std::vector<int> starting;
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        row.bNoRecord = false;
        if (!row.bTicked || (!bAllDone && row.nState == kFinished))
            continue;
        const int64_t nEnd = std::min(row.nEnd, nNow);
        int64_t nKB = 0;
        if (!m_files.empty() &&
            (nEnd <= row.nBegin || EstimateRecordSize(m_files, row.nBegin, nEnd, &nKB) != 0)) {
            row.bNoRecord = true;
            continue;
        }
        nTotalKB += nKB;
        starting.push_back(n);
    }
    if (starting.empty()) {
        ShowRows();
        SetStatus(tr("No record at this time"));
        return -1;
    }
    const QStorageInfo storage(strFolder);
    if (storage.isValid()) {
        OnDiskSpaceChangedNotify(quint64(qMax<qint64>(0, storage.bytesAvailable())));
        if (nTotalKB > m_nDiskSpace / 1024) {
            ShowRows();
            SetStatus(tr("Space not Enough!"));
            return DownloadByTimeResult::kNoSpace;
        }
    }
    for (int n : starting)
        m_data[size_t(n)].nState = kWaiting;
    const int nFirst = starting.front();
    const int nResult = StartRow(nFirst);
    if (nResult != 0) {
        for (RowData& row : m_data)
            if (row.nState == kWaiting)
                row.nState = kNew;
        m_data[size_t(nFirst)].nState = kFailed;
    }
    ShowRows();
    return nResult;
}

int QDownloadByTimeWnd::StartRow(int nRow)
{
    RowData& row = m_data[size_t(nRow)];
    QDownloadTask task;
    task.strChannelId = m_strChannelId;
    task.strChannelName = m_strChannelName;
    task.nSource = m_nSource == kSourceCenter ? QDownloadTask::kSourceCenter : QDownloadTask::kSourceDevice;
    task.nQueryId = m_nQueryId;
    task.bSaveAsAvi = m_pAvi->isChecked();
    task.nBegin = row.nBegin;
    task.nEnd = std::min<int64_t>(row.nEnd, QNoDstDateTime::currentDateTime().toTime_t());
    int64_t nKB = 0;
    if (EstimateRecordSize(m_files, task.nBegin, task.nEnd, &nKB) == 0)
        task.nTotalKB = nKB;
    QDownloadTask started;
    const int nId = m_pManager->StartByTime(task, m_strFolder, QDownLoadMgrDlg::kNoRepeatQuestion, &started);
    if (nId < 0) {
        if (nId == -6)
            SetStatus(tr("The file cannot be created in %1").arg(m_strFolder));
        else if (nId == -3)
            SetStatus(tr("The server refused the record stream"));
        else if (nId == DownloadMgrResult::kNoSpace)
            SetStatus(tr("Space not Enough!"));
        else if (nId == DownloadMgrResult::kAlreadyRunning || nId == DownloadMgrResult::kResumed)
            SetStatus(tr("This range is already being downloaded"));
        else
            SetStatus(tr("Download failed (%1)").arg(nId));
        return nId;
    }
    m_nDownloadId = started.nDownloadId;
    m_nRunningRow = nRow;
    row.nState = kDownloading;
    row.strFile = started.strFile;
    m_strFile = started.strFile;
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    SetStatus(tr("Downloading..."));
    return 0;
}

void QDownloadByTimeWnd::StartNext()
{
    for (int n = 0; n < m_nRows; ++n) {
        if (m_data[size_t(n)].nState != kWaiting)
            continue;
        if (StartRow(n) != 0)
            m_data[size_t(n)].nState = kFailed;
        else
            break;
    }
    ShowRows();
}

int QDownloadByTimeWnd::StopDownload()
{
    if (!IsDownloading())
        return -1;
    m_nDownloadId = -1;
    for (RowData& row : m_data)
        if (row.nState == kWaiting || row.nState == kDownloading || row.nState == kPaused)
            row.nState = kNew;
    m_nRunningRow = -1;
    // The manager stops it, drops what came and its row.
    if (m_pManager != nullptr)
        m_pManager->RemoveDownload(m_strFile);
    ShowRows();
    Finish(-1, tr("Download stopped"));
    return 0;
}

void QDownloadByTimeWnd::ReplaceDownloadId(int nOldId, int nNewId)
{
    if (nOldId >= 0 && nOldId == m_nDownloadId)
        m_nDownloadId = nNewId;
}

void QDownloadByTimeWnd::UpdateDownloadState(int nDownloadId, const QString& strFile, int nProgress,
                                             int nState, qint64 nKB, const QString& strReason)
{
    if (nProgress < -2)
        return;
    if (nDownloadId >= 0 && nDownloadId == m_nDownloadId) {
        if (nProgress == -1 || nState == kFinished) {
            m_nDownloadId = -1;
            // The manager named the file after what the stream turned out to be.
            m_strFile = strFile;
            if (m_nRunningRow >= 0 && m_nRunningRow < m_nRows) {
                m_data[size_t(m_nRunningRow)].nState = kFinished;
                m_data[size_t(m_nRunningRow)].strFile = strFile;
            }
            m_nRunningRow = -1;
            m_pProgress->setRange(0, 100);
            m_pProgress->setValue(100);
            Finish(0, tr("Download finished: %1").arg(QDir::toNativeSeparators(strFile)));
            StartNext();
            return;
        }
        if (nState == kFailed) {
            const QDownloadTask* pTask = m_pManager != nullptr ? m_pManager->FindTask(strFile) : nullptr;
            // A full disk takes the next ranges too: they wait for the operator.
            OnRunningEnded(-1, strReason.isEmpty() ? tr("Download failed") : strReason,
                           pTask == nullptr || !pTask->bDiskFull);
            return;
        }
        if (m_nRunningRow >= 0 && m_nRunningRow < m_nRows && (nState == kPaused || nState == kDownloading) &&
            m_data[size_t(m_nRunningRow)].nState != nState) {
            m_data[size_t(m_nRunningRow)].nState = nState;
            ShowRows();
        }
        if (nProgress >= 0) {
            m_pProgress->setRange(0, 100);
            m_pProgress->setValue(qBound(0, nProgress, 99));
        } else {
            // The size is not known beforehand: the bar only shows that data comes.
            m_pProgress->setRange(0, 0);
        }
        // Not logged: it comes with every block.
        m_pStatus->setText(nState == kPaused ? tr("Paused at %1 KB").arg(nKB)
                                             : tr("Downloading... %1 KB").arg(nKB));
        return;
    }
    // A range of this page that the manager downloads again, or finished meanwhile.
    bool bChanged = false;
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        if (n == m_nRunningRow || row.strFile.isEmpty() || row.strFile != strFile)
            continue;
        const int nNew = nProgress == -1 ? kFinished : nState;
        if (nNew == kFinished || nNew == kFailed || nNew == kPaused || nNew == kDownloading) {
            bChanged = bChanged || row.nState != nNew;
            row.nState = nNew;
        }
    }
    if (bChanged)
        ShowRows();
}

bool QDownloadByTimeWnd::ForgetDownload(int nDownloadId)
{
    if (nDownloadId < 0 || nDownloadId != m_nDownloadId)
        return false;
    // Deleted in the manager while it ran: the ranges wait for the operator.
    m_nDownloadId = -1;
    for (RowData& row : m_data)
        if (row.nState == kWaiting || row.nState == kDownloading || row.nState == kPaused)
            row.nState = kNew;
    m_nRunningRow = -1;
    ShowRows();
    Finish(-1, tr("Download stopped"));
    return true;
}

void QDownloadByTimeWnd::DownloadedFileDeleted(int nDownloadId, const QString& strFile)
{
    if (ForgetDownload(nDownloadId))
        return;
    bool bChanged = false;
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        if (!row.strFile.isEmpty() && row.strFile == strFile && n != m_nRunningRow) {
            row.nState = kNew;
            row.strFile.clear();
            bChanged = true;
        }
    }
    if (bChanged)
        ShowRows();
}

void QDownloadByTimeWnd::OnRunningEnded(int nResult, const QString& strText, bool bGoOn)
{
    m_nDownloadId = -1;
    if (m_nRunningRow >= 0 && m_nRunningRow < m_nRows)
        m_data[size_t(m_nRunningRow)].nState = kFailed;
    m_nRunningRow = -1;
    if (!bGoOn)
        for (RowData& row : m_data)
            if (row.nState == kWaiting)
                row.nState = kNew;
    Finish(nResult, strText);
    if (bGoOn)
        StartNext();
}

bool QDownloadByTimeWnd::IsRowTicked(int nRow) const
{
    return nRow >= 0 && nRow < m_nRows && m_data[size_t(nRow)].bTicked;
}

void QDownloadByTimeWnd::SetRowTicked(int nRow, bool bTicked)
{
    if (nRow < 0 || nRow >= m_nRows)
        return;
    m_data[size_t(nRow)].bTicked = bTicked;
    ShowRows();
}

void QDownloadByTimeWnd::ClampRowsToQueryRange()
{
    const auto nQueryBegin = uint64_t(std::max<int64_t>(0, m_nQueryBegin));
    const auto nQueryEnd = uint64_t(std::max<int64_t>(0, m_nQueryEnd));
    bool bChanged = false;
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        if (!row.bTicked || row.nState == kWaiting || row.nState == kDownloading || row.nState == kPaused)
            continue;
        const auto b = uint64_t(std::max<int64_t>(0, row.nBegin));
        const auto e = uint64_t(std::max<int64_t>(0, row.nEnd));
        if ((b < nQueryBegin && e < nQueryBegin) || (b > nQueryEnd && e > nQueryEnd)) {
            row.bTicked = false;
            bChanged = true;
            continue;
        }
        if (b < nQueryBegin && nQueryBegin < e) {
            row.nBegin = int64_t(nQueryBegin);
            bChanged = true;
        }
        if (e > nQueryEnd && nQueryEnd > b) {
            row.nEnd = int64_t(nQueryEnd);
            bChanged = true;
        }
    }
    if (bChanged)
        ShowRows();
}

int QDownloadByTimeWnd::UnDownloadTicked()
{
    bool bAny = false;
    bool bRunning = false;
    for (int n = 0; n < m_nRows; ++n) {
        if (!m_data[size_t(n)].bTicked)
            continue;
        bAny = true;
        const int nState = m_data[size_t(n)].nState;
        if (nState == kWaiting || nState == kDownloading || nState == kPaused) {
            bRunning = bRunning || n == m_nRunningRow;
            // A waiting row is only taken off the queue.
            if (n != m_nRunningRow)
                m_data[size_t(n)].nState = kNew;
        }
    }
    if (!bAny) {
        SetStatus(tr("Please select a file!"));
        return -1;
    }
    if (bRunning) {
        // The rows still waiting go on once the running one is stopped.
        const int nRow = m_nRunningRow;
        m_nDownloadId = -1;
        m_nRunningRow = -1;
        m_data[size_t(nRow)].nState = kNew;
        if (m_pManager != nullptr)
            m_pManager->RemoveDownload(m_strFile);
        SetStatus(tr("Download stopped"));
        StartNext();
    } else {
        ShowRows();
    }
    return 0;
}

int QDownloadByTimeWnd::SetCutTime(int64_t nBegin, int64_t nEnd)
{
    if (nBegin <= 0 || nEnd <= nBegin)
        return -1;
    ReadRows();
    int nRow = -1;
    const RowData& first = m_data[0];
    if (m_nRows == 1 && first.nState == kNew && !first.bEdited)
        nRow = 0;
    else if (m_nRows < kMaxRows)
        nRow = AddRow();
    else
        nRow = kMaxRows - 1;
    RowData& row = m_data[size_t(nRow)];
    if (row.nState == kWaiting || row.nState == kDownloading || row.nState == kPaused) {
        SetStatus(tr("Downloading now,please cancel first"));
        return -1;
    }
    row.nBegin = nBegin;
    row.nEnd = nEnd;
    row.nState = kNew;
    row.bNoRecord = false;
    row.bEdited = true;
    row.bTicked = true;
    row.strFile.clear();
    // A cut is kept for the inquiry afterwards.
    row.nCaseType = 2;
    row.strReason = tr("RecordCut");
    ShowRows();
    return nRow;
}

void QDownloadByTimeWnd::Finish(int nResult, const QString& strText)
{
    if (nResult != 0) {
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(0);
    }
    SetStatus(strText);
    ShowRows();
    emit sgnDownloadFinished(nResult, nResult == 0 ? m_strFile : QString());
}

void QDownloadByTimeWnd::SetStatus(const QString& strText)
{
    m_pStatus->setText(strText);
    if (!strText.isEmpty())
        WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO, "%s", strText.toUtf8().constData());
}

QString QDownloadByTimeWnd::StatusText() const
{
    return m_pStatus->text();
}

void QDownloadByTimeWnd::UpdateButtons()
{
    const bool bRunning = IsDownloading();
    m_pStartBtn->setEnabled(!bRunning && m_pDownload != nullptr && m_pManager != nullptr &&
                            !m_strChannelId.isEmpty());
    m_pStopBtn->setEnabled(bRunning);
    for (int n = 0; n < m_nRows; ++n) {
        const int nState = m_data[size_t(n)].nState;
        const bool bBusy = nState == kWaiting || nState == kDownloading || nState == kPaused;
        m_rows[size_t(n)].pBegin->setEnabled(!bBusy);
        m_rows[size_t(n)].pEnd->setEnabled(!bBusy);
        m_rows[size_t(n)].pDel->setEnabled(!bBusy);
    }
    m_pFolder->setEnabled(!bRunning);
}

}  // namespace GXM

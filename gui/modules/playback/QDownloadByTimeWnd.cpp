#include "gui/modules/playback/QDownloadByTimeWnd.h"

#include "gui/modules/playback/QDownloadListener.h"

#include "client/media/IDownloadComponent.h"
#include "client/media/PicAccessTypes.h"
#include "client/media/RecordFileExt.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "wbl/log/DPrintLog.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

namespace {

const char* const kDownloadLogModule = "qdownloadbytimewnd";
const char* const kDownloadTimeFormat = "yyyy-MM-dd hh:mm:ss";
const int kNoRight = 7;

QString Stamp(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString("yyyyMMddhhmmss");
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

QDownloadByTimeWnd::QDownloadByTimeWnd(QWidget* pParent)
    : QWidget(pParent), m_pRelay(new QDownloadListener(this)), m_data(1)
{
    connect(
        m_pRelay, &QDownloadListener::sgnDownloadResult, this,
        [this](int nResult, int, int nId) { OnResult(nResult, nId); }, Qt::QueuedConnection);
    connect(m_pRelay, &QDownloadListener::sgnDownloadProgressResult, this, &QDownloadByTimeWnd::OnProgress,
            Qt::QueuedConnection);
    connect(
        m_pRelay, &QDownloadListener::sgnCancelDownload, this, [this](int, int nId) { OnCancelled(nId); },
        Qt::QueuedConnection);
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
        row.pState = new QLabel(this);
        row.pState->setTextFormat(Qt::PlainText);
        row.pState->setMinimumWidth(100);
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
    }
    pLayout->addLayout(pGrid);

    auto* pFolderRow = new QHBoxLayout;
    pFolderRow->addWidget(new QLabel(tr("Save to"), this));
    m_pFolder = new QLineEdit(this);
    pFolderRow->addWidget(m_pFolder, 1);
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
    pButtons->addStretch(1);
    pButtons->addWidget(m_pStartBtn);
    pButtons->addWidget(m_pStopBtn);
    pLayout->addLayout(pButtons);

    connect(m_pStartBtn, &QPushButton::clicked, this, [this] { StartDownload(); });
    connect(m_pStopBtn, &QPushButton::clicked, this, [this] { StopDownload(); });
    ShowRows();
    LoadModuleStyleSheet(this, "QTimePlayBackCtrl", objectName());
}

QDownloadByTimeWnd::~QDownloadByTimeWnd()
{
    // Its owner is going too: no one is told of this stop.
    blockSignals(true);
    StopDownload();
    delete m_pRelay;
}

void QDownloadByTimeWnd::SetComponents(IDownloadComponent* pDownload)
{
    if (pDownload == nullptr)
        StopDownload();
    m_pDownload = pDownload;
    UpdateButtons();
}

void QDownloadByTimeWnd::SetDownloadPath(const QString& strFolder)
{
    m_strFolder = strFolder;
    m_pFolder->setText(QDir::toNativeSeparators(strFolder));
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
    if (nState == kWaiting || nState == kDownloading) {
        SetStatus(tr("Downloading now,please cancel first"));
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
        if (row.nState == kWaiting || row.nState == kDownloading)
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
        if (row.nState == kWaiting || row.nState == kDownloading)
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
        if (!bShown)
            continue;
        const RowData& data = m_data[size_t(n)];
        if (data.nBegin > 0)
            row.pBegin->setDateTime(ToDateTime(data.nBegin));
        if (data.nEnd > 0)
            row.pEnd->setDateTime(ToDateTime(data.nEnd));
        row.pState->setText(StateText(data.nState));
    }
    m_bShowing = false;
    UpdateButtons();
}

QString QDownloadByTimeWnd::NewFileName(int64_t nBegin, int64_t nEnd) const
{
    const QString strBase = QString::fromStdString(SanitizeFileName(m_strChannelName.toStdString(), 100)) +
                            "_" + Stamp(nBegin) + "_" + Stamp(nEnd);
    const QDir dir(m_strFolder);
    // An earlier download of the same range is kept.
    QString strName = dir.filePath(strBase + ".zav");
    for (int n = 1; QFileInfo::exists(strName) || QFileInfo::exists(strName + ".part"); ++n)
        strName = dir.filePath(strBase + QString("(%1).zav").arg(n));
    return strName;
}

int QDownloadByTimeWnd::StartDownload()
{
    if (IsDownloading())
        return -1;
    if (m_pDownload == nullptr)
        return DownloadByTimeResult::kNoComponent;
    if (m_strChannelId.isEmpty()) {
        SetStatus(tr("Please select a channel first!"));
        return -1;
    }
    ReadRows();
    for (const RowData& row : m_data) {
        if (row.nBegin >= row.nEnd) {
            SetStatus(tr("The begin time must be before the end time!"));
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
    const bool bAllDone =
        std::all_of(m_data.begin(), m_data.end(), [](const RowData& row) { return row.nState == kFinished; });
    for (RowData& row : m_data)
        if (bAllDone || row.nState != kFinished)
            row.nState = kWaiting;
    int nFirst = -1;
    for (int n = 0; n < m_nRows && nFirst < 0; ++n)
        if (m_data[size_t(n)].nState == kWaiting)
            nFirst = n;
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
    const QString strFile = NewFileName(row.nBegin, row.nEnd);
    const QByteArray file = QFile::encodeName(strFile);
    const QByteArray camera = m_strChannelId.toUtf8();
    const int nId = m_nSource == kSourceCenter
                        ? m_pDownload->DownloadCenterStreamByTime(camera.constData(), row.nBegin, row.nEnd,
                                                                  file.constData(), 0, 0, m_pRelay,
                                                                  m_nQueryId, false, nullptr, nullptr, 0)
                        : m_pDownload->DownloadDeviceStreamByTime(camera.constData(), row.nBegin, row.nEnd,
                                                                  file.constData(), 0, 0, m_pRelay, 1, false,
                                                                  nullptr, nullptr, 0);
    WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO,
            "download of %s from %lld to %lld (source %d): %d", camera.constData(),
            static_cast<long long>(row.nBegin), static_cast<long long>(row.nEnd), m_nSource, nId);
    if (nId < 0) {
        if (nId == -6)
            SetStatus(tr("The file cannot be created: %1").arg(strFile));
        else if (nId == -3)
            SetStatus(tr("The server refused the record stream"));
        else
            SetStatus(tr("Download failed (%1)").arg(nId));
        return nId;
    }
    m_nDownloadId = nId;
    m_nRunningRow = nRow;
    row.nState = kDownloading;
    row.strFile = strFile;
    m_strFile = strFile;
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
    if (!IsDownloading() || m_pDownload == nullptr)
        return -1;
    const int nId = m_nDownloadId;
    m_nDownloadId = -1;
    for (RowData& row : m_data)
        if (row.nState == kWaiting || row.nState == kDownloading)
            row.nState = kNew;
    m_nRunningRow = -1;
    m_pDownload->StopDownload(nId, true);
    ShowRows();
    Finish(-1, tr("Download stopped"));
    return 0;
}

void QDownloadByTimeWnd::OnResult(int nResult, int nDownloadId)
{
    if (nDownloadId != m_nDownloadId || nResult == 0)
        return;
    // The component has dropped the job and its partial file.
    m_nDownloadId = -1;
    if (m_nRunningRow >= 0 && m_nRunningRow < m_nRows)
        m_data[size_t(m_nRunningRow)].nState = kFailed;
    m_nRunningRow = -1;
    // 7: the platform's answer for a channel the user may not download.
    Finish(nResult < 0 ? nResult : -nResult, nResult == kNoRight ? tr("No right to download this channel")
                                                                 : tr("Download failed (%1)").arg(nResult));
    StartNext();
}

void QDownloadByTimeWnd::OnProgress(int nPercent, qint64 nKB, int nDownloadId, int nFileType)
{
    if (nDownloadId != m_nDownloadId)
        return;
    if (nPercent == -1) {
        m_nDownloadId = -1;
        // The file takes the extension of what the stream turned out to be.
        std::string strTyped;
        if (ChangeRecordFileExt(nFileType, QFile::encodeName(m_strFile).toStdString(), strTyped)) {
            const QString strNew = QFile::decodeName(QByteArray::fromStdString(strTyped));
            if (!QFileInfo::exists(strNew) && QFile::rename(m_strFile, strNew))
                m_strFile = strNew;
        }
        if (m_nRunningRow >= 0 && m_nRunningRow < m_nRows) {
            m_data[size_t(m_nRunningRow)].nState = kFinished;
            m_data[size_t(m_nRunningRow)].strFile = m_strFile;
        }
        m_nRunningRow = -1;
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(100);
        Finish(0, tr("Download finished: %1").arg(QDir::toNativeSeparators(m_strFile)));
        StartNext();
        return;
    }
    if (nPercent >= 0) {
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(qBound(0, nPercent, 99));
    } else {
        // The size is not known beforehand: the bar only shows that data comes.
        m_pProgress->setRange(0, 0);
    }
    // Not logged: it comes with every block.
    m_pStatus->setText(tr("Downloading... %1 KB").arg(nKB));
}

void QDownloadByTimeWnd::OnCancelled(int nDownloadId)
{
    if (nDownloadId != m_nDownloadId)
        return;
    m_nDownloadId = -1;
    for (RowData& row : m_data)
        if (row.nState == kWaiting || row.nState == kDownloading)
            row.nState = kNew;
    m_nRunningRow = -1;
    ShowRows();
    Finish(-1, tr("Download stopped"));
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
    m_pStartBtn->setEnabled(!bRunning && m_pDownload != nullptr && !m_strChannelId.isEmpty());
    m_pStopBtn->setEnabled(bRunning);
    for (int n = 0; n < m_nRows; ++n) {
        const int nState = m_data[size_t(n)].nState;
        const bool bBusy = nState == kWaiting || nState == kDownloading;
        m_rows[size_t(n)].pBegin->setEnabled(!bBusy);
        m_rows[size_t(n)].pEnd->setEnabled(!bBusy);
        m_rows[size_t(n)].pDel->setEnabled(!bBusy);
    }
    m_pFolder->setEnabled(!bRunning);
}

}  // namespace GXM

/*
 * Downloads one channel's recordings by time range: each row holds a begin, an end and a tick, and
 * every ticked row becomes a download of its own. The rows live in m_data; ShowRows copies them
 * into the widgets of m_rows and ReadRows copies edited times back, so a change to m_data is
 * followed by ShowRows. SetPlayCtrlInfo picks the playback window and must come before a start; it
 * parks the previous window's rows in m_saved. StartDownload checks ranges, size and disk space,
 * then StartRow hands each row to the manager. Reports come back by download id, and ForEachRowOf
 * finds the row they belong to, shown or parked.
 */
#include "gui/modules/playback/QDownloadByTimeWnd.h"

#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include "client/media/DownloadInfoManager.h"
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
#include <mutex>

namespace GXM {

namespace {

const char* const kDownloadLogModule = "qdownloadbytimewnd";
const char* const kDownloadTimeFormat = "yyyy-MM-dd hh:mm:ss";

// A file's share of a span, rounded, from its length spread evenly over its own span.
int64_t PartKB(int64_t nFileKB, int64_t nFileBegin, int64_t nFileEnd, int64_t nFrom, int64_t nTo)
{
    // A file without length has nothing to divide by, so it counts whole.
    if (nFileEnd <= nFileBegin)
        return nFileKB;
    // A 1000 KB file from second 100 to 200, asked for 150 to 200, gives 1000 * 50 / 100 = 500 KB.
    // The 0.5 turns the cast's truncation into rounding.
    return int64_t(double(nFileKB) * double(nTo - nFrom) / double(nFileEnd - nFileBegin) + 0.5);
}

// Counterpart of Seconds: both convert through QNoDstDateTime and must stay paired, or a time
// shown in an edit would be read back shifted. The cast needs a value from 0 up to the uint32_t
// limit.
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
    // The widgets of all kMaxRows rows are made once here; adding or deleting a row later only
    // changes what ShowRows makes visible.
    for (int n = 0; n < kMaxRows; ++n) {
        RowWidgets& row = m_rows[size_t(n)];
        row.pState = new QCheckBox(this);
        row.pState->setMinimumWidth(135);
        // ShowRows sets the boxes too, and that also emits toggled; m_bShowing keeps those changes
        // out of m_data. The test on n covers rows that have widgets but no data.
        connect(row.pState, &QCheckBox::toggled, this, [this, n](bool bOn) {
            if (!m_bShowing && n < m_nRows)
                m_data[size_t(n)].bTicked = bOn;
        });
        row.pBegin = new QDateTimeEdit(this);
        row.pEnd = new QDateTimeEdit(this);
        for (QDateTimeEdit* pEdit : {row.pBegin, row.pEnd}) {
            pEdit->setDisplayFormat(kDownloadTimeFormat);
            // The range ends before the signed 32-bit time limit of January 2038 and starts at 0,
            // so the edits yield no negative seconds in UTC terms.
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
    // Runs last because ShowRows, through UpdateButtons, touches the row widgets and the start and
    // stop buttons, which must all exist by then.
    ShowRows();
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QDownloadByTimeWnd::~QDownloadByTimeWnd()
{
    // Its owner is going too: no one is told of these stops.
    blockSignals(true);
    StopEveryWindow();
}

// Ends the running downloads of the shown rows and of the parked windows. Finished rows are passed
// over and keep their id and file. The widgets are not redrawn here.
void QDownloadByTimeWnd::StopEveryWindow()
{
    const auto stop = [this](RowData& row) {
        if (row.nDownloadId < 0 || !IsBusy(row.nState))
            return;
        // The id is copied and the row cleared before the manager is called, so a report arriving
        // during the removal matches this row no more.
        const int nId = row.nDownloadId;
        row.nDownloadId = -1;
        row.nState = kNew;
        row.strText = tr("Not Downloaded");
        row.strFile.clear();
        if (m_pManager != nullptr)
            m_pManager->RemoveDownload(nId);
    };
    for (RowData& row : m_data)
        stop(row);
    for (auto saved = m_saved.begin(); saved != m_saved.end(); ++saved)
        for (RowData& row : saved->rows)
            stop(row);
}

void QDownloadByTimeWnd::SetComponents(IDownloadComponent* pDownload)
{
    // Without the component the page's downloads end, dropping what came.
    if (pDownload == nullptr)
        StopEveryWindow();
    m_pDownload = pDownload;
    UpdateButtons();
}

void QDownloadByTimeWnd::SetManager(QDownLoadMgrDlg* pManager)
{
    // Must come before m_pManager is replaced: the stops go through the old pointer, and with a
    // null one the downloads would run on with no row following them.
    if (pManager == nullptr)
        StopEveryWindow();
    m_pManager = pManager;
    UpdateButtons();
}

void QDownloadByTimeWnd::SetDownloadPath(const QString& strFolder)
{
    m_strFolder = strFolder;
    m_pFolder->setText(QDir::toNativeSeparators(strFolder));
    // If the folder's volume cannot be read, the last known free space stays on display.
    const QStorageInfo storage(strFolder);
    if (storage.isValid())
        OnDiskSpaceChangedNotify(quint64(qMax<qint64>(0, storage.bytesAvailable())));
}

void QDownloadByTimeWnd::OnDiskSpaceChangedNotify(quint64 nBytes)
{
    // The count is kept signed, so a larger unsigned value is cut to INT64_MAX instead of turning
    // negative.
    m_nDiskSpace = qint64(qMin<quint64>(nBytes, quint64(INT64_MAX)));
    m_pDiskSpace->setText(tr("Free space: %1 MB").arg(m_nDiskSpace / (1024 * 1024)));
}

QString QDownloadByTimeWnd::DiskSpaceText() const
{
    return m_pDiskSpace->text();
}

// Adds up the KB the range takes from the files, in two phases: until bTaking is set it looks for
// the first file that touches the range, afterwards it takes files until one reaches nEnd. With
// the range 100 to 200 and two 100 KB files, 50 to 150 and 150 to 250, it takes 50 + 50 = 100 KB.
// The breaks rely on files sorted by begin time. Returns -1 for bad arguments, leaving *pKB alone,
// or when no file touches the range.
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
        // A negative size counts as 0, so it cannot lower the total.
        const int64_t nKB = qMax<int64_t>(0, file.nValue2);
        if (!bTaking) {
            if (nFb < nBegin) {
                // A file ending exactly at nBegin passes this test and adds 0 KB, so the result
                // can be 0 with nothing to fetch. StartDownload tests nKB as well for that case.
                if (nFe < nBegin)
                    continue;
                bAny = true;
                // One file covers the whole range, so nothing after it can add to the size.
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

// Switches the page to another playback window or query. Bad arguments return -1 before anything
// changes, so the previous window stays shown. The query range and the default range both start
// out as nBegin to nEnd.
int QDownloadByTimeWnd::SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName,
                                        int nSource, int nQueryId, int64_t nBegin, int64_t nEnd)
{
    if (strChannelId.isEmpty() || nBegin <= 0 || nEnd <= nBegin)
        return -1;
    // Must run before the members below change, because SaveRows files the rows under the old
    // window, channel, source and query. A negative m_nWnd means there is no window to save yet.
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
    // The rows of the window come back only for the same query of the same
    // channel: another query's ranges may not hold records any more.
    const auto saved = m_saved.constFind(nWnd);
    if (saved != m_saved.constEnd() && saved->strChannelId == strChannelId && saved->nSource == m_nSource &&
        saved->nQueryId == nQueryId && !saved->rows.empty()) {
        m_data = saved->rows;
        // The parked rows may be out of date: their downloads can have ended or gone meanwhile, so
        // their state is taken from the component again.
        CheckRowsWithComponent(m_data);
    } else {
        m_data.assign(1, FreshRow());
    }
    m_nRows = int(m_data.size());
    m_strFile.clear();
    // With several downloaded rows, the last one that has a file gives m_strFile.
    for (const RowData& row : m_data)
        if (!row.strFile.isEmpty())
            m_strFile = row.strFile;
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    SetStatus(QString());
    ShowRows();
    return 0;
}

// Brings the rows that hold a download id in line with the component: first its running downloads,
// then its finished ones. A row found in neither, or any such row when there is no component,
// loses its id and can be started again. Rows without an id are left alone.
void QDownloadByTimeWnd::CheckRowsWithComponent(std::vector<RowData>& rows) const
{
    DownloadInfoManager* pInfos = m_pDownload != nullptr ? m_pDownload->GetDownloadInfoManager() : nullptr;
    // Stays empty without a component. Otherwise it holds the mutex until the method returns,
    // since the loop reads both maps and the entries their iterators point to.
    std::unique_lock<std::recursive_mutex> lock;
    if (pInfos != nullptr)
        lock = std::unique_lock<std::recursive_mutex>(pInfos->m_infoMutex);
    for (RowData& row : rows) {
        if (row.nDownloadId < 0)
            continue;
        if (pInfos != nullptr) {
            const auto running = pInfos->m_infos.find(row.nDownloadId);
            if (running != pInfos->m_infos.end() && running->second) {
                const int nState = running->second->nState;
                // A listed download in any state other than downloading or paused is shown as
                // waiting.
                row.nState = nState == kDownloading || nState == kPaused ? nState : kWaiting;
                row.strText = StateText(row.nState);
                // The component counts in milliseconds and the rows in whole seconds, so 1500
                // becomes 1. The row takes over the span actually being fetched.
                row.nBegin = running->second->nBeginMs / 1000;
                row.nEnd = running->second->nEndMs / 1000;
                continue;
            }
            const auto finished = pInfos->m_infos2.find(row.nDownloadId);
            if (finished != pInfos->m_infos2.end() && finished->second) {
                row.nState = kFinished;
                row.strText = tr("Finish Downloading");
                row.nBegin = finished->second->nBeginMs / 1000;
                row.nEnd = finished->second->nEndMs / 1000;
                continue;
            }
        }
        // The component lists it no more: the row may be downloaded again.
        row.nDownloadId = -1;
        row.nState = kNew;
        row.strText = tr("Not Downloaded");
        row.strFile.clear();
    }
}

// Gives a new row its times: the whole day set by SetQueryDate, from 00:00:00 to 23:59:59, or the
// span given to SetPlayCtrlInfo when no valid day is set.
QDownloadByTimeWnd::RowData QDownloadByTimeWnd::FreshRow() const
{
    RowData row;
    if (m_date.isValid()) {
        row.nBegin = QNoDstDateTime(QDateTime(m_date, QTime(0, 0, 0))).toTime_t();
        row.nEnd = QNoDstDateTime(QDateTime(m_date, QTime(23, 59, 59))).toTime_t();
    } else {
        row.nBegin = m_nDefaultBegin;
        row.nEnd = m_nDefaultEnd;
    }
    return row;
}

// A bad range is ignored and the earlier one stays. SetPlayCtrlInfo overwrites this range with its
// own, so it has to be set after that call.
void QDownloadByTimeWnd::SetQueryTimeRange(int64_t nBegin, int64_t nEnd)
{
    if (nBegin <= 0 || nEnd <= nBegin)
        return;
    // Only kept: the edits take any time, and "Download" keeps the ticked rows inside it.
    m_nQueryBegin = nBegin;
    m_nQueryEnd = nEnd;
}

// A date that does not exist makes m_date invalid, which sends FreshRow back to the default span.
void QDownloadByTimeWnd::SetQueryDate(int nYear, int nMonth, int nDay)
{
    m_date = QDate(nYear, nMonth, nDay);
}

// Returns the index of the new last row, or -1 when all kMaxRows are in use.
int QDownloadByTimeWnd::AddRow()
{
    if (m_nRows >= kMaxRows)
        return -1;
    // ShowRows will write m_data into the edits, so what they hold now is read first.
    ReadRows();
    m_data.push_back(FreshRow());
    m_nRows = int(m_data.size());
    ShowRows();
    return m_nRows - 1;
}

// The first row cannot be deleted, so the page keeps at least one. Returns 0, or -1 when the row
// is refused.
int QDownloadByTimeWnd::DeleteRow(int nRow)
{
    if (nRow <= 0 || nRow >= m_nRows)
        return -1;
    const RowData& row = m_data[size_t(nRow)];
    // A range that runs, waits or finished keeps its row until it is cancelled.
    const char* pszRefusal = nullptr;
    if (row.nDownloadId >= 0 && IsBusy(row.nState))
        pszRefusal = QT_TRANSLATE_NOOP("QObject", "Downloading now,please cancel first");
    else if (row.nDownloadId >= 0 && row.nState == kFinished)
        pszRefusal = QT_TRANSLATE_NOOP("QObject", "Downloaded,please cancel first");
    if (pszRefusal != nullptr) {
        // The texts above are only marked for translation; the lookup happens here and needs the
        // same "QObject" context.
        const QString strText = QCoreApplication::translate("QObject", pszRefusal);
        SetStatus(strText);
        PageServicesOf(this).Tell(this, strText);
        return -1;
    }
    // Must come before the erase: afterwards edit n would no longer belong to row n, and m_nRows
    // would be larger than m_data.
    ReadRows();
    m_data.erase(m_data.begin() + nRow);
    m_nRows = int(m_data.size());
    ShowRows();
    return 0;
}

// An index outside the rows reads as kNew, the same as a row not downloaded.
int QDownloadByTimeWnd::RowState(int nRow) const
{
    return nRow >= 0 && nRow < m_nRows ? m_data[size_t(nRow)].nState : kNew;
}

int QDownloadByTimeWnd::RowDownloadId(int nRow) const
{
    return nRow >= 0 && nRow < m_nRows ? m_data[size_t(nRow)].nDownloadId : -1;
}

// Looks at the shown window's rows only; downloads of parked windows do not count, so the stop
// button stays off for them.
bool QDownloadByTimeWnd::IsDownloading() const
{
    return std::any_of(m_data.begin(), m_data.end(),
                       [](const RowData& row) { return row.nDownloadId >= 0 && IsBusy(row.nState); });
}

// Reads the text from the widget, so it is what the last ShowRows or edit displayed.
QString QDownloadByTimeWnd::RowStateText(int nRow) const
{
    return nRow >= 0 && nRow < m_nRows ? m_rows[size_t(nRow)].pState->text() : QString();
}

QString QDownloadByTimeWnd::StateText(int nState)
{
    switch (nState) {
        case kNew:
            return tr("undownloaded");
        case kWaiting:
            return tr("waiting");
        case kDownloading:
            return tr("downloading");
        case kPaused:
            return tr("pause");
        case kFinished:
            return tr("finished");
        case kFailed:
            return tr("failed");
        default:
            return tr("unknown");
    }
}

void QDownloadByTimeWnd::OnTimeEdited(int nRow)
{
    // Without the m_bShowing test, ShowRows setting a row's begin would land here and copy the
    // edit's old end over the new one in m_data. It would also turn finished rows back into new
    // ones.
    if (m_bShowing || nRow >= m_nRows)
        return;
    RowData& row = m_data[size_t(nRow)];
    row.bNoRecord = false;
    // A finished range that changes is a new one.
    if (row.nState == kFinished || row.nState == kFailed) {
        row.nState = kNew;
        // Only the row lets go of the download, and the file stays. Without an id the row is a
        // candidate for StartDownload again.
        row.nDownloadId = -1;
        row.strFile.clear();
        row.strText = tr("Not Downloaded");
    }
    row.nBegin = Seconds(m_rows[size_t(nRow)].pBegin);
    row.nEnd = Seconds(m_rows[size_t(nRow)].pEnd);
    m_rows[size_t(nRow)].pState->setText(RowText(row));
}

// Copies the edits into m_data for the rows in use. It relies on edit n belonging to row n, so it
// is called before rows are added or erased.
void QDownloadByTimeWnd::ReadRows()
{
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        // A busy row keeps the times it was started with.
        if (IsBusy(row.nState))
            continue;
        row.nBegin = Seconds(m_rows[size_t(n)].pBegin);
        row.nEnd = Seconds(m_rows[size_t(n)].pEnd);
    }
}

void QDownloadByTimeWnd::SaveRows()
{
    // Reads the edits while they still show this window, then parks its rows under m_nWnd,
    // replacing any older copy. The channel, source and query stored with them decide later
    // whether SetPlayCtrlInfo may bring them back.
    ReadRows();
    SavedRows& saved = m_saved[m_nWnd];
    saved.strChannelId = m_strChannelId;
    saved.nSource = m_nSource;
    saved.nQueryId = m_nQueryId;
    // Running rows keep their downloads: the reports go on reaching them here.
    saved.rows = m_data;
}

// The missing recording takes precedence over the row's state text, until an edit or the next
// start clears bNoRecord.
QString QDownloadByTimeWnd::RowText(const RowData& row)
{
    if (row.bNoRecord)
        return tr("No record at this time");
    return row.strText.isEmpty() ? tr("Not Downloaded") : row.strText;
}

// Draws m_data into the widgets and hides the rows beyond m_nRows. m_nRows must already equal the
// size of m_data, since it bounds the access.
void QDownloadByTimeWnd::ShowRows()
{
    // Setting the edits and boxes below emits their change signals; while this is set, the
    // handlers leave m_data alone.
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
        // A time of 0 counts as not set, and the edit keeps what it shows.
        if (data.nBegin > 0)
            row.pBegin->setDateTime(ToDateTime(data.nBegin));
        if (data.nEnd > 0)
            row.pEnd->setDateTime(ToDateTime(data.nEnd));
        row.pState->setText(RowText(data));
        row.pState->setToolTip(row.pState->text());
        row.pState->setChecked(data.bTicked);
    }
    m_bShowing = false;
    UpdateButtons();
}

// Starts a download for each ticked row that has none. The order matters: edits are read, clamped
// to the query range and measured, then the total is held against the disk before anything starts.
// Returns 0 as soon as one row has started, even if others failed; otherwise the first error of
// StartRow, a code for the missing part, folder or space, or -1.
int QDownloadByTimeWnd::StartDownload()
{
    if (m_pDownload == nullptr || m_pManager == nullptr)
        return DownloadByTimeResult::kNoComponent;
    if (m_strChannelId.isEmpty()) {
        SetStatus(tr("Please select a channel first!"));
        return -1;
    }
    ReadRows();
    // Comes before the candidate test because it unticks rows lying outside the query range.
    ClampRowsToQueryRange();
    // Rows holding a download (running or finished) are not started again.
    const auto isCandidate = [](const RowData& row) { return row.bTicked && row.nDownloadId < 0; };
    if (std::none_of(m_data.begin(), m_data.end(), isCandidate)) {
        ShowRows();
        SetStatus(tr("No record at this time"));
        return -1;
    }
    const QString strFolder = QDir::fromNativeSeparators(m_pFolder->text().trimmed());
    if (!QDownLoadMgrDlg::CheckDownloadPath(strFolder)) {
        SetStatus(tr("The folder cannot be made: %1").arg(strFolder));
        return -6;
    }
    // Set before the rows start, since StartRow passes m_strFolder to the manager.
    m_strFolder = strFolder;
    // Nothing is fetched past now, and a range the window's records do not
    // reach is unticked; what the rest will take must fit on the disk.
    const int64_t nNow = QNoDstDateTime::currentDateTime().toTime_t();
    int64_t nTotalKB = 0;
    // Row index and estimated KB of each row that passed. Nothing is started inside the checking
    // loop, so a lack of space stops them all together.
    std::vector<std::pair<int, int64_t>> starting;
    // A row whose begin is not before its end is left as it is; one without
    // recording is unticked. Both are told once the others have started.
    bool bWrongTime = false;
    bool bNoRecord = false;
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        // Cleared for every row, ticked or not, so a message from an earlier try does not linger.
        row.bNoRecord = false;
        if (!isCandidate(row))
            continue;
        if (row.nBegin >= row.nEnd) {
            // The row stays ticked, so once its times are corrected the next start takes it.
            bWrongTime = true;
            continue;
        }
        // With now at 1000, a row from 900 to 1100 is measured up to 1000. One from 1050 to 1100
        // ends up with its end before its begin and counts as having no record.
        const int64_t nEnd = std::min(row.nEnd, nNow);
        int64_t nKB = 0;
        // Without the window's record files nothing is known to be there.
        if (nEnd <= row.nBegin || EstimateRecordSize(m_files, row.nBegin, nEnd, &nKB) != 0 || nKB <= 0) {
            row.bNoRecord = true;
            row.bTicked = false;
            bNoRecord = true;
            continue;
        }
        nTotalKB += nKB;
        starting.emplace_back(n, nKB);
    }
    const QStorageInfo storage(strFolder);
    if (!starting.empty() && storage.isValid()) {
        OnDiskSpaceChangedNotify(quint64(qMax<qint64>(0, storage.bytesAvailable())));
        // The sum of all rows is compared, in KB: three rows of 400 KB need 1200 and are refused
        // with 1 MB free, which is 1024. If the volume cannot be read, this check is skipped.
        if (nTotalKB > m_nDiskSpace / 1024) {
            // Rows may have been unticked above, and the return skips the later redraw.
            ShowRows();
            SetStatus(tr("Space not Enough!"));
            PageServicesOf(this).Tell(this, tr("Space not Enough!"));
            return DownloadByTimeResult::kNoSpace;
        }
    }
    // Each row starts at once under a download of its own.
    int nResult = 0;
    int nStarted = 0;
    // A row that fails does not hold back the others; only the first error is kept for the return
    // value.
    for (const auto& start : starting) {
        const int nRow = StartRow(start.first, start.second);
        if (nRow == 0)
            ++nStarted;
        else if (nResult == 0)
            nResult = nRow;
    }
    if (nStarted > 0) {
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(0);
        SetStatus(tr("Downloading..."));
    }
    ShowRows();
    // Comes after "Downloading..." and replaces it in the status line. When both problems occur,
    // the wrong time keeps the line, yet each is told to the operator.
    if (bWrongTime) {
        SetStatus(tr("Time configure Wrong!"));
        PageServicesOf(this).Tell(this, tr("Time configure Wrong!"));
    }
    if (bNoRecord) {
        if (!bWrongTime)
            SetStatus(tr("No record at this time"));
        PageServicesOf(this).Tell(this, tr("No record at this time"));
    }
    if (nStarted > 0)
        return 0;
    return nResult != 0 ? nResult : -1;
}

// Hands one row to the manager and returns 0, or the manager's negative code after putting its
// reason in the status line. On failure the row keeps its tick and times and can be tried again.
int QDownloadByTimeWnd::StartRow(int nRow, int64_t nKB)
{
    RowData& row = m_data[size_t(nRow)];
    QDownloadTask task;
    task.strChannelId = m_strChannelId;
    task.strChannelName = m_strChannelName;
    task.nSource = m_nSource == kSourceCenter ? QDownloadTask::kSourceCenter : QDownloadTask::kSourceDevice;
    task.nQueryId = m_nQueryId;
    task.bSaveAsAvi = m_pAvi->isChecked();
    task.nBegin = row.nBegin;
    // Capped at the present only in the task; the row itself keeps the end that was entered.
    task.nEnd = std::min<int64_t>(row.nEnd, QNoDstDateTime::currentDateTime().toTime_t());
    task.nTotalKB = nKB;
    QDownloadTask started;
    // The return value serves as the error code here; the id and file name come from the task the
    // manager fills in.
    const int nId = m_pManager->StartByTime(task, m_strFolder, &started);
    if (nId < 0) {
        // A refused start leaves the row as it was.
        if (nId == -6)
            SetStatus(tr("The file cannot be created in %1").arg(m_strFolder));
        else if (nId == -3)
            SetStatus(tr("The server refused the record stream"));
        else if (nId == DownloadMgrResult::kNoSpace)
            SetStatus(tr("Space not Enough!"));
        else if (nId == DownloadMgrResult::kAlreadyRunning)
            SetStatus(tr("This range is already being downloaded"));
        else
            SetStatus(tr("Download failed (%1)").arg(nId));
        return nId;
    }
    row.nDownloadId = started.nDownloadId;
    row.nState = kWaiting;
    row.strText = tr("Wait for Downloading");
    row.strFile = started.strFile;
    m_strFile = started.strFile;
    return 0;
}

// Stops the running and waiting rows of the shown window, ticked or not; finished rows and parked
// windows are left alone. Returns -1 when nothing was running.
int QDownloadByTimeWnd::StopDownload()
{
    if (!IsDownloading())
        return -1;
    for (RowData& row : m_data) {
        if (row.nDownloadId < 0 || !IsBusy(row.nState))
            continue;
        const int nId = row.nDownloadId;
        // The id goes before the manager is called, so a report made during the removal finds no
        // row to change.
        row.nDownloadId = -1;
        row.nState = kNew;
        row.strText = tr("Not Downloaded");
        // The manager stops it, drops what came and its row.
        if (m_pManager != nullptr)
            m_pManager->RemoveDownload(nId);
        row.strFile.clear();
    }
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    SetStatus(tr("Download stopped"));
    ShowRows();
    // Sent once for the whole stop, however many rows it ended.
    emit sgnDownloadFinished(-1, QString());
    return 0;
}

// Calls apply for the rows holding this download, first the shown ones with true, then those of
// parked windows with false. The reports rely on it to reach a download whose window is not on
// display.
void QDownloadByTimeWnd::ForEachRowOf(int nDownloadId, const std::function<void(RowData&, bool)>& apply)
{
    // Rows without a download hold -1, so a negative id would match all of them.
    if (nDownloadId < 0)
        return;
    for (int n = 0; n < m_nRows; ++n)
        if (m_data[size_t(n)].nDownloadId == nDownloadId)
            apply(m_data[size_t(n)], true);
    for (auto saved = m_saved.begin(); saved != m_saved.end(); ++saved) {
        // The shown window's rows live in m_data; its saved copy is old.
        if (saved.key() == m_nWnd)
            continue;
        for (RowData& row : saved->rows)
            if (row.nDownloadId == nDownloadId)
                apply(row, false);
    }
}

void QDownloadByTimeWnd::ReplaceDownloadId(int nOldId, int nNewId)
{
    // Changing the id inside the walk is fine, as rows are compared with nOldId, which stays the
    // same. Later reports under the new id then find the same rows.
    ForEachRowOf(nOldId, [nNewId](RowData& row, bool) { row.nDownloadId = nNewId; });
}

// Takes a progress report for one download. nProgress is a percentage from 0, -1 for finished, or
// -2 when the size is unknown; lower values are ignored. A report for a parked window updates its
// rows without touching the progress bar or status, but its end is still signalled.
void QDownloadByTimeWnd::UpdateDownloadState(int nDownloadId, const QString& strFile, int nProgress,
                                             int nState, qint64 nKB)
{
    if (nProgress < -2)
        return;
    bool bShown = false;
    bool bEnded = false;
    int nResult = 0;
    QString strText;
    ForEachRowOf(nDownloadId, [&](RowData& row, bool bOfShown) {
        bShown = bShown || bOfShown;
        if (nProgress == -1 || nState == kFinished) {
            // The manager named the file after what the stream turned out to be.
            bEnded = bEnded || row.nState != kFinished;
            // The old state was tested just above, before being overwritten, so a repeated finish
            // report does not count as a second end.
            row.nState = kFinished;
            row.strText = tr("Finish Downloading");
            row.strFile = strFile;
            strText = tr("Download finished: %1").arg(QDir::toNativeSeparators(strFile));
            return;
        }
        if (nState == kFailed) {
            bEnded = bEnded || row.nState != kFailed;
            row.nState = kFailed;
            row.strText = StateText(kFailed);
            nResult = -1;
            strText = tr("Download failed");
            return;
        }
        // Any other state leaves the row as it was.
        if (nState == kWaiting || nState == kDownloading || nState == kPaused) {
            row.nState = nState;
            row.strText = StateText(nState);
        }
    });
    // Plain progress of a parked window: its row is updated and there is nothing to draw or
    // signal.
    if (!bShown && !bEnded)
        return;
    if (bShown) {
        m_strFile = strFile;
        if (bEnded) {
            m_pProgress->setRange(0, 100);
            m_pProgress->setValue(nResult == 0 ? 100 : 0);
            SetStatus(strText);
        } else if (nProgress >= 0) {
            // The range is set again because a report of unknown size leaves it at 0 to 0. The
            // value stops at 99, so a full bar appears only with the finish.
            m_pProgress->setRange(0, 100);
            m_pProgress->setValue(qBound(0, nProgress, 99));
        } else {
            // The size is not known beforehand: the bar only shows that data comes.
            m_pProgress->setRange(0, 0);
        }
        if (!bEnded)
            // Not logged: it comes with every block.
            m_pStatus->setText(nState == kPaused ? tr("Paused at %1 KB").arg(nKB)
                                                 : tr("Downloading... %1 KB").arg(nKB));
        ShowRows();
    }
    if (bEnded)
        emit sgnDownloadFinished(nResult, nResult == 0 ? strFile : QString());
}

// Resets the rows of a download that is gone, keeping their ticks and times so they can be started
// again. Returns whether any row held it, and emits no signal.
bool QDownloadByTimeWnd::ForgetDownload(int nDownloadId)
{
    bool bAny = false;
    bool bShown = false;
    // Deleted in the manager while it ran: the row waits for the operator.
    ForEachRowOf(nDownloadId, [&](RowData& row, bool bOfShown) {
        bAny = true;
        bShown = bShown || bOfShown;
        row.nDownloadId = -1;
        row.nState = kNew;
        row.strText = tr("Not Downloaded");
        row.strFile.clear();
    });
    if (bShown) {
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(0);
        SetStatus(tr("Download stopped"));
        ShowRows();
    }
    return bAny;
}

void QDownloadByTimeWnd::DownloadedFileDeleted(int nDownloadId)
{
    // The first row of the finished download is new again, over the query's day.
    bool bDone = false;
    bool bShown = false;
    ForEachRowOf(nDownloadId, [&](RowData& row, bool bOfShown) {
        // ForEachRowOf cannot be left early, so further matches are skipped here. Shown rows are
        // visited first and therefore win over parked ones.
        if (bDone)
            return;
        bDone = true;
        bShown = bOfShown;
        const RowData fresh = FreshRow();
        row.nDownloadId = -1;
        row.nState = kNew;
        row.strText = StateText(kNew);
        row.strFile.clear();
        row.nBegin = fresh.nBegin;
        row.nEnd = fresh.nEnd;
    });
    if (bShown)
        ShowRows();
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

// Fits the ticked rows without a download into the query range. With a query of 100 to 200, a row
// of 50 to 150 becomes 100 to 150, one of 150 to 250 becomes 150 to 200, and one of 20 to 80 is
// unticked.
void QDownloadByTimeWnd::ClampRowsToQueryRange()
{
    // Negative seconds are raised to 0 first, as the unsigned cast would turn them into huge
    // values.
    const auto nQueryBegin = uint64_t(std::max<int64_t>(0, m_nQueryBegin));
    const auto nQueryEnd = uint64_t(std::max<int64_t>(0, m_nQueryEnd));
    bool bChanged = false;
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        if (!row.bTicked || row.nDownloadId >= 0)
            continue;
        const auto b = uint64_t(std::max<int64_t>(0, row.nBegin));
        const auto e = uint64_t(std::max<int64_t>(0, row.nEnd));
        if ((b < nQueryBegin && e < nQueryBegin) || (b > nQueryEnd && e > nQueryEnd)) {
            row.bTicked = false;
            bChanged = true;
            continue;
        }
        // Both tests hold only when the row's begin lies before its end, so a reversed range is
        // never altered here and StartDownload reports it as a wrong time.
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

// Detaches the ticked rows from their downloads, so they can be started again. Returns -1 only
// when no row is ticked; ticked rows without a download still count as a selection.
int QDownloadByTimeWnd::UnDownloadTicked()
{
    bool bAny = false;
    bool bStopped = false;
    for (int n = 0; n < m_nRows; ++n) {
        RowData& row = m_data[size_t(n)];
        if (!row.bTicked)
            continue;
        bAny = true;
        if (row.nDownloadId < 0)
            continue;
        // A running download stops and drops what came; a finished one keeps its file.
        if (IsBusy(row.nState)) {
            bStopped = true;
            const int nId = row.nDownloadId;
            row.nDownloadId = -1;
            if (m_pManager != nullptr)
                m_pManager->RemoveDownload(nId);
        }
        row.nDownloadId = -1;
        row.nState = kNew;
        row.strText = tr("Not Downloaded");
        row.strFile.clear();
    }
    if (!bAny) {
        SetStatus(tr("Please select a file!"));
        PageServicesOf(this).Tell(this, tr("Please select a file!"));
        return -1;
    }
    ShowRows();
    // Signalled only if something running was stopped; merely letting go of finished rows is
    // silent.
    if (bStopped) {
        SetStatus(tr("Download stopped"));
        emit sgnDownloadFinished(-1, QString());
    }
    return 0;
}

// Puts a cut range into a row and ticks it, ready for StartDownload. It gets a new row while there
// is room; with all kMaxRows in use it replaces the last one, unless that is still busy. Returns
// the row's index, or -1.
int QDownloadByTimeWnd::SetCutTime(int64_t nBegin, int64_t nEnd)
{
    if (nBegin <= 0 || nEnd <= nBegin)
        return -1;
    ReadRows();
    const int nRow = m_nRows < kMaxRows ? AddRow() : kMaxRows - 1;
    // Taken after AddRow, because growing the vector can move the rows and leave an earlier
    // reference dangling.
    RowData& row = m_data[size_t(nRow)];
    if (row.nDownloadId >= 0 && IsBusy(row.nState)) {
        SetStatus(tr("Downloading now,please cancel first"));
        return -1;
    }
    row.nBegin = nBegin;
    row.nEnd = nEnd;
    row.nState = kNew;
    row.nDownloadId = -1;
    row.bNoRecord = false;
    row.bTicked = true;
    row.strFile.clear();
    row.strText = tr("Not Downloaded");
    // A cut is kept for the inquiry afterwards.
    row.nCaseType = 2;
    row.strReason = tr("RecordCut");
    ShowRows();
    return nRow;
}

// Shows the text and logs it when it is not empty. The text is passed as an argument, not as the
// format, so a percent sign in a folder name is printed as it stands.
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

// Start depends on the parts and the channel only, so further rows can be started while others
// run. A busy row's edits and delete button are locked, which keeps the displayed range equal to
// the one being fetched.
void QDownloadByTimeWnd::UpdateButtons()
{
    m_pStartBtn->setEnabled(m_pDownload != nullptr && m_pManager != nullptr && !m_strChannelId.isEmpty());
    m_pStopBtn->setEnabled(IsDownloading());
    for (int n = 0; n < m_nRows; ++n) {
        const bool bBusy = m_data[size_t(n)].nDownloadId >= 0 && IsBusy(m_data[size_t(n)].nState);
        m_rows[size_t(n)].pBegin->setEnabled(!bBusy);
        m_rows[size_t(n)].pEnd->setEnabled(!bBusy);
        m_rows[size_t(n)].pDel->setEnabled(!bBusy);
    }
}

}  // namespace GXM

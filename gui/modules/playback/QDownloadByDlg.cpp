#include "gui/modules/playback/QDownloadByDlg.h"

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
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

const char* const kDownloadLogModule = "qdownloadbydlg";
const char* const kDownloadTimeFormat = "yyyy-MM-dd hh:mm:ss";
const int kNoRight = 7;

QString Stamp(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString("yyyyMMddhhmmss");
}

}  // namespace

QDownloadByDlg::QDownloadByDlg(QWidget* pParent) : QDialog(pParent), m_pRelay(new QDownloadListener(this))
{
    connect(
        m_pRelay, &QDownloadListener::sgnDownloadResult, this,
        [this](int nResult, int, int nId) { OnResult(nResult, nId); }, Qt::QueuedConnection);
    connect(m_pRelay, &QDownloadListener::sgnDownloadProgressResult, this, &QDownloadByDlg::OnProgress,
            Qt::QueuedConnection);
    connect(
        m_pRelay, &QDownloadListener::sgnCancelDownload, this, [this](int, int nId) { OnCancelled(nId); },
        Qt::QueuedConnection);
    setObjectName("QDownloadByDlg");
    setWindowTitle(tr("Download"));
    auto* pLayout = new QVBoxLayout(this);
    m_pTitle = new QLabel(this);
    m_pTitle->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pTitle);

    auto* pForm = new QFormLayout;
    m_pBegin = new QDateTimeEdit(this);
    m_pBegin->setDisplayFormat(kDownloadTimeFormat);
    pForm->addRow(tr("Begin"), m_pBegin);
    m_pEnd = new QDateTimeEdit(this);
    m_pEnd->setDisplayFormat(kDownloadTimeFormat);
    pForm->addRow(tr("End"), m_pEnd);
    m_pFolder = new QLineEdit(this);
    pForm->addRow(tr("Save to"), m_pFolder);
    pLayout->addLayout(pForm);

    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    pLayout->addWidget(m_pProgress);
    m_pStatus = new QLabel(this);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    pLayout->addWidget(m_pStatus);

    auto* pButtons = new QHBoxLayout;
    m_pStartBtn = new QPushButton(tr("Download"), this);
    m_pStartBtn->setObjectName("BTN_DOWNLOAD");
    m_pStopBtn = new QPushButton(tr("Stop"), this);
    m_pStopBtn->setObjectName("BTN_STOP");
    auto* pCloseBtn = new QPushButton(tr("Close"), this);
    pButtons->addStretch(1);
    pButtons->addWidget(m_pStartBtn);
    pButtons->addWidget(m_pStopBtn);
    pButtons->addWidget(pCloseBtn);
    pLayout->addLayout(pButtons);

    connect(m_pStartBtn, &QPushButton::clicked, this, [this] { StartDownload(); });
    connect(m_pStopBtn, &QPushButton::clicked, this, [this] { StopDownload(); });
    connect(pCloseBtn, &QPushButton::clicked, this, &QDialog::hide);
    UpdateButtons();
    LoadModuleStyleSheet(this, "QTimePlayBackCtrl", objectName());
}

QDownloadByDlg::~QDownloadByDlg()
{
    // Its owner is going too: no one is told of this stop.
    blockSignals(true);
    StopDownload();
    delete m_pRelay;
}

void QDownloadByDlg::SetComponents(IDownloadComponent* pDownload)
{
    if (pDownload == nullptr)
        StopDownload();
    m_pDownload = pDownload;
    UpdateButtons();
}

void QDownloadByDlg::SetDownloadPath(const QString& strFolder)
{
    m_strFolder = strFolder;
    m_pFolder->setText(QDir::toNativeSeparators(strFolder));
}

int QDownloadByDlg::SetPlayCtrlInfo(int nWnd, const QString& strChannelId, const QString& strChannelName,
                                    int nSource, int nQueryId, int64_t nBegin, int64_t nEnd)
{
    if (IsDownloading() || strChannelId.isEmpty() || nBegin <= 0 || nEnd <= nBegin)
        return -1;
    m_nWnd = nWnd;
    m_strChannelId = strChannelId;
    m_strChannelName = strChannelName.isEmpty() ? strChannelId : strChannelName;
    m_nSource = nSource == kSourceCenter ? kSourceCenter : kSourceDevice;
    m_nQueryId = nQueryId;
    m_pTitle->setText(m_strChannelName);
    m_pBegin->setMinimumDateTime(QDateTime::fromSecsSinceEpoch(0));
    m_pBegin->setMaximumDateTime(QDateTime(QDate(2037, 12, 31), QTime(23, 59, 59)));
    m_pEnd->setMinimumDateTime(m_pBegin->minimumDateTime());
    m_pEnd->setMaximumDateTime(m_pBegin->maximumDateTime());
    m_pBegin->setDateTime(QNoDstDateTime::fromTime_t(uint32_t(nBegin)).toQDateTime());
    m_pEnd->setDateTime(QNoDstDateTime::fromTime_t(uint32_t(nEnd)).toQDateTime());
    m_strFile.clear();
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    SetStatus(QString());
    UpdateButtons();
    return 0;
}

void QDownloadByDlg::SetQueryTimeRange(int64_t nBegin, int64_t nEnd)
{
    if (nBegin <= 0 || nEnd <= nBegin)
        return;
    const QDateTime begin = QNoDstDateTime::fromTime_t(uint32_t(nBegin)).toQDateTime();
    const QDateTime end = QNoDstDateTime::fromTime_t(uint32_t(nEnd)).toQDateTime();
    for (QDateTimeEdit* pEdit : {m_pBegin, m_pEnd})
        pEdit->setDateTimeRange(begin, end);
}

QString QDownloadByDlg::NewFileName() const
{
    const QString strBase = QString::fromStdString(SanitizeFileName(m_strChannelName.toStdString(), 100)) +
                            "_" + Stamp(QNoDstDateTime(m_pBegin->dateTime()).toTime_t()) + "_" +
                            Stamp(QNoDstDateTime(m_pEnd->dateTime()).toTime_t());
    const QDir dir(m_strFolder);
    // An earlier download of the same range is kept.
    QString strName = dir.filePath(strBase + ".zav");
    for (int n = 1; QFileInfo::exists(strName) || QFileInfo::exists(strName + ".part"); ++n)
        strName = dir.filePath(strBase + QString("(%1).zav").arg(n));
    return strName;
}

int QDownloadByDlg::StartDownload()
{
    if (IsDownloading())
        return -1;
    if (m_pDownload == nullptr)
        return DownloadByDlgResult::kNoComponent;
    if (m_strChannelId.isEmpty()) {
        SetStatus(tr("Please select a channel first!"));
        return -1;
    }
    const int64_t nBegin = QNoDstDateTime(m_pBegin->dateTime()).toTime_t();
    const int64_t nEnd = QNoDstDateTime(m_pEnd->dateTime()).toTime_t();
    if (nBegin >= nEnd) {
        SetStatus(tr("The begin time must be before the end time!"));
        return -1;
    }
    const QString strFolder = QDir::fromNativeSeparators(m_pFolder->text().trimmed());
    if (strFolder.isEmpty() || !QDir().mkpath(strFolder)) {
        SetStatus(tr("The folder cannot be made: %1").arg(strFolder));
        return -6;
    }
    m_strFolder = strFolder;
    const QString strFile = NewFileName();
    const QByteArray file = QFile::encodeName(strFile);
    const QByteArray camera = m_strChannelId.toUtf8();
    const int nId =
        m_nSource == kSourceCenter
            ? m_pDownload->DownloadCenterStreamByTime(camera.constData(), nBegin, nEnd, file.constData(), 0,
                                                      0, m_pRelay, m_nQueryId, false, nullptr, nullptr, 0)
            : m_pDownload->DownloadDeviceStreamByTime(camera.constData(), nBegin, nEnd, file.constData(), 0,
                                                      0, m_pRelay, 1, false, nullptr, nullptr, 0);
    WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO,
            "download of %s from %lld to %lld (source %d): %d", camera.constData(),
            static_cast<long long>(nBegin), static_cast<long long>(nEnd), m_nSource, nId);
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
    m_strFile = strFile;
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    SetStatus(tr("Downloading..."));
    UpdateButtons();
    return 0;
}

int QDownloadByDlg::StopDownload()
{
    if (!IsDownloading() || m_pDownload == nullptr)
        return -1;
    const int nId = m_nDownloadId;
    m_nDownloadId = -1;
    m_pDownload->StopDownload(nId, true);
    Finish(-1, tr("Download stopped"));
    return 0;
}

void QDownloadByDlg::OnResult(int nResult, int nDownloadId)
{
    if (nDownloadId != m_nDownloadId || nResult == 0)
        return;
    // The component has dropped the job and its partial file.
    m_nDownloadId = -1;
    // 7: the platform's answer for a channel the user may not download.
    Finish(nResult < 0 ? nResult : -nResult, nResult == kNoRight ? tr("No right to download this channel")
                                                                 : tr("Download failed (%1)").arg(nResult));
}

void QDownloadByDlg::OnProgress(int nPercent, qint64 nKB, int nDownloadId, int nFileType)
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
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(100);
        Finish(0, tr("Download finished: %1").arg(QDir::toNativeSeparators(m_strFile)));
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

void QDownloadByDlg::OnCancelled(int nDownloadId)
{
    if (nDownloadId != m_nDownloadId)
        return;
    m_nDownloadId = -1;
    Finish(-1, tr("Download stopped"));
}

void QDownloadByDlg::Finish(int nResult, const QString& strText)
{
    if (nResult != 0) {
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(0);
    }
    SetStatus(strText);
    UpdateButtons();
    emit sgnDownloadFinished(nResult, nResult == 0 ? m_strFile : QString());
}

void QDownloadByDlg::SetStatus(const QString& strText)
{
    m_pStatus->setText(strText);
    if (!strText.isEmpty())
        WBL_LOG(kDownloadLogModule, wbl::DPrintLog::LEVEL_INFO, "%s", strText.toUtf8().constData());
}

QString QDownloadByDlg::StatusText() const
{
    return m_pStatus->text();
}

void QDownloadByDlg::UpdateButtons()
{
    const bool bRunning = IsDownloading();
    m_pStartBtn->setEnabled(!bRunning && m_pDownload != nullptr && !m_strChannelId.isEmpty());
    m_pStopBtn->setEnabled(bRunning);
    m_pBegin->setEnabled(!bRunning);
    m_pEnd->setEnabled(!bRunning);
    m_pFolder->setEnabled(!bRunning);
}

}  // namespace GXM

#include "gui/modules/playback/QDownloadByFileWnd.h"

#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>
#include <unordered_set>

namespace GXM {

namespace {

uint64_t RangeKey(int64_t nBegin, int64_t nEnd)
{
    return (uint64_t(uint32_t(nBegin)) << 32) | uint32_t(nEnd);
}

QString FileTimeText(int32_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString("yyyy-MM-dd hh:mm:ss");
}

QString RemoteName(const RWSdk::RecordQueryItem& file)
{
    return QString::fromUtf8(file.szFileName, int(strnlen(file.szFileName, sizeof file.szFileName)));
}

}  // namespace

QDownloadByFileWnd::QDownloadByFileWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QDownloadByFileWnd");
    auto* pLayout = new QVBoxLayout(this);
    m_pModel = new QStandardItemModel(0, kColumnCount, this);
    const QStringList titles = {QString(),     tr("Sequence"), tr("File"), tr("BeginTime"),
                                tr("EndTime"), tr("Type"),     tr("State")};
    m_pModel->setHorizontalHeaderLabels(titles);
    m_pTable = new QTableView;
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    const int widths[kColumnCount] = {24, 60, 120, 130, 130, 90, 80};
    for (int n = 0; n < kColumnCount; ++n)
        m_pTable->setColumnWidth(n, widths[n]);
    pLayout->addWidget(m_pTable, 1);
    auto* pButtons = new QHBoxLayout;
    m_pStatus = new QLabel;
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pBtnDownload = new QPushButton(tr("download"));
    m_pBtnDownload->setMinimumSize(72, 24);
    pButtons->addWidget(m_pStatus, 1);
    pButtons->addWidget(m_pBtnDownload);
    pLayout->addLayout(pButtons);
    connect(m_pBtnDownload, &QPushButton::clicked, this, [this] { DownloadChecked(); });
}

void QDownloadByFileWnd::SetManager(QDownLoadMgrDlg* pManager)
{
    if (m_pManager != nullptr)
        disconnect(m_pManager, nullptr, this, nullptr);
    m_pManager = pManager;
    if (pManager != nullptr)
        connect(pManager, &QDownLoadMgrDlg::sgnTaskChanged, this, [this] { MarkDownloaded(); });
    MarkDownloaded();
}

std::vector<bool> QDownloadByFileWnd::DownloadedFlags(const QString& strChannelId, int nSource,
                                                      const std::vector<RWSdk::RecordQueryItem>& files,
                                                      const QList<QDownloadTask>& tasks)
{
    std::unordered_set<uint64_t> finished;
    finished.reserve(size_t(tasks.size()));
    for (const QDownloadTask& task : tasks)
        if (task.nState == QDownloadTask::kFinished && task.nSource == nSource &&
            task.strChannelId == strChannelId)
            finished.insert(RangeKey(task.nBegin, task.nEnd));
    std::vector<bool> flags(files.size());
    for (size_t n = 0; n < files.size(); ++n)
        flags[n] = finished.count(RangeKey(files[n].nBeginTime, files[n].nEndTime)) > 0;
    return flags;
}

void QDownloadByFileWnd::SetRecordFiles(const QString& strChannelId, const QString& strChannelName,
                                        const QString& strDeviceName, int nSource,
                                        const std::vector<RWSdk::RecordQueryItem>& files)
{
    m_strChannelId = strChannelId;
    m_strChannelName = strChannelName.isEmpty() ? strChannelId : strChannelName;
    m_strDeviceName = strDeviceName;
    m_nSource =
        nSource == QDownloadTask::kSourceCenter ? QDownloadTask::kSourceCenter : QDownloadTask::kSourceDevice;
    m_files = files;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(int(files.size()));
    for (int n = 0; n < int(files.size()); ++n) {
        const RWSdk::RecordQueryItem& file = files[size_t(n)];
        auto* pCheck = new QStandardItem;
        pCheck->setCheckable(true);
        pCheck->setCheckState(Qt::Unchecked);
        m_pModel->setItem(n, kColCheck, pCheck);
        m_pModel->setItem(n, kColSequence, new QStandardItem(QString::number(n + 1)));
        m_pModel->setItem(n, kColName, new QStandardItem(RemoteName(file)));
        m_pModel->setItem(n, kColBegin, new QStandardItem(FileTimeText(file.nBeginTime)));
        m_pModel->setItem(n, kColEnd, new QStandardItem(FileTimeText(file.nEndTime)));
        m_pModel->setItem(n, kColType, new QStandardItem(QDownLoadMgrDlg::RecordTypeName(file.nValue1)));
        m_pModel->setItem(n, kColState, new QStandardItem);
    }
    m_pStatus->setText(files.empty() ? tr("No records in this period") : QString());
    MarkDownloaded();
}

void QDownloadByFileWnd::MarkDownloaded()
{
    const std::vector<bool> flags =
        DownloadedFlags(m_strChannelId, m_nSource, m_files,
                        m_pManager != nullptr ? m_pManager->Tasks() : QList<QDownloadTask>());
    for (int n = 0; n < int(flags.size()) && n < m_pModel->rowCount(); ++n)
        m_pModel->item(n, kColState)->setText(flags[size_t(n)] ? tr("Downloaded") : QString());
}

int QDownloadByFileWnd::DownloadChecked()
{
    if (m_pManager == nullptr)
        return 0;
    int nStarted = 0;
    QString strError;
    for (int n = 0; n < m_pModel->rowCount() && n < int(m_files.size()); ++n) {
        if (m_pModel->item(n, kColCheck)->checkState() == Qt::Unchecked)
            continue;
        const RWSdk::RecordQueryItem& file = m_files[size_t(n)];
        QDownloadTask task;
        task.strChannelId = m_strChannelId;
        task.strChannelName = m_strChannelName;
        task.strDeviceName = m_strDeviceName;
        task.nSource = m_nSource;
        task.nRecordType = file.nValue1;
        task.nBegin = uint32_t(file.nBeginTime);
        task.nEnd = uint32_t(file.nEndTime);
        task.strRemoteName = RemoteName(file);
        task.nSsId = file.nSsId;
        task.strDiskId = QString::fromUtf8(file.szDiskId, int(strnlen(file.szDiskId, sizeof file.szDiskId)));
        task.nHandle = file.nHandle;
        const int nResult = m_pManager->StartByFile(task, m_strFolder);
        if (nResult == 0) {
            ++nStarted;
            m_pModel->item(n, kColState)->setText(tr("Downloading"));
            m_pModel->item(n, kColCheck)->setCheckState(Qt::Unchecked);
        } else if (nResult != DownloadMgrResult::kDeclined && strError.isEmpty()) {
            strError = tr("%1 could not be downloaded (%2)").arg(task.strRemoteName).arg(nResult);
        }
    }
    // One line for the pass, not a box per file.
    m_pStatus->setText(strError.isEmpty() ? tr("%1 downloads started").arg(nStarted) : strError);
    return nStarted;
}

}  // namespace GXM

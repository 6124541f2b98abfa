#include "gui/modules/playback/QTimePlayBackCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "client/media/IQuerySubsscriber.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/playwnd/QPBRClickAction.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QChannelListWnd.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QRecordTagListDlg.h"
#include "gui/modules/playback/QRecordTimeBar.h"
#include "gui/modules/playback/QTagEditDlg.h"
#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"
#include "wbl/log/DPrintLog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace GXM {

namespace {

const char* const kTimePlaybackLogModule = "qtimeplaybackctrl";
const char* const kTimePlaybackTimeFormat = "yyyy-MM-dd hh:mm:ss";

}  // namespace

// Result sets arrive on the query component's thread: copied there, handed to
// the page on the GUI thread.
class QTimePlayBackCtrl::QuerySubscriber : public IQuerySubsscriber {
public:
    explicit QuerySubscriber(QTimePlayBackCtrl* pPage) : m_pPage(pPage) {}

    void OnQueryInfoNotify(const QueryRecFileSet_t* pSet) override
    {
        if (pSet == nullptr)
            return;
        auto set = std::make_shared<QueryRecFileSet_t>(*pSet);
        int nResult = RecordQueryResult::kQueryFailed;
        int nQueryId = -1;
        QString strChannel;
        QVector<PlaybackRecord> records;
        if (!set->channels.empty()) {
            const QueryRecFileChannel& channel = set->channels.front();
            nResult = channel.nResult;
            nQueryId = channel.nSequence;
            strChannel = QString::fromStdString(channel.strChannelId);
            for (const RWSdk::RecordQueryItem& item : channel.records) {
                PlaybackRecord record;
                record.nBegin = item.nBeginTime;
                record.nEnd = item.nEndTime;
                record.strFileName = QString::fromUtf8(item.szFileName, int(strnlen(item.szFileName, 64)));
                records.push_back(record);
            }
        }
        QTimePlayBackCtrl* pPage = m_pPage;
        QMetaObject::invokeMethod(
            pPage,
            [pPage, nResult, strChannel, nQueryId, records, set] {
                pPage->OnRecordSet(nResult, strChannel, nQueryId, records, set);
            },
            Qt::QueuedConnection);
    }

    void OnQueryRecordTagNotify(const QueryRecTagSet_t* pSet) override
    {
        if (pSet == nullptr)
            return;
        auto set = std::make_shared<QueryRecTagSet_t>(*pSet);
        QTimePlayBackCtrl* pPage = m_pPage;
        QMetaObject::invokeMethod(
            pPage, [pPage, set] { pPage->OnTagSet(set); }, Qt::QueuedConnection);
    }

private:
    QTimePlayBackCtrl* m_pPage;
};

QTimePlayBackCtrl::QTimePlayBackCtrl(QWidget* pParent)
    : QWidget(pParent), m_pSubscriber(std::make_unique<QuerySubscriber>(this))
{
    setObjectName("QTimePlayBackCtrl");
    m_pListener = new QPlayBackListener(this);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pSide = new QWidget(this);
    pSide->setObjectName("PlaybackSidePanel");
    pSide->setFixedWidth(280);
    auto* pSideLayout = new QVBoxLayout(pSide);
    pSideLayout->setContentsMargins(4, 4, 4, 4);
    m_pChannelList = new QChannelListWnd(pSide);
    pSideLayout->addWidget(m_pChannelList, 2);

    auto* pForm = new QFormLayout;
    m_pSource = new QComboBox(pSide);
    m_pSource->addItem(tr("Device record"), kSourceDevice);
    m_pSource->addItem(tr("Center record"), kSourceCenter);
    pForm->addRow(tr("Source"), m_pSource);
    const QDateTime now = QDateTime::currentDateTime();
    m_pBegin = new QDateTimeEdit(QDateTime(now.date(), QTime(0, 0, 0)), pSide);
    m_pBegin->setDisplayFormat(kTimePlaybackTimeFormat);
    m_pBegin->setCalendarPopup(true);
    pForm->addRow(tr("Begin"), m_pBegin);
    m_pEnd = new QDateTimeEdit(QDateTime(now.date(), QTime(23, 59, 59)), pSide);
    m_pEnd->setDisplayFormat(kTimePlaybackTimeFormat);
    m_pEnd->setCalendarPopup(true);
    pForm->addRow(tr("End"), m_pEnd);
    pSideLayout->addLayout(pForm);

    m_pQueryBtn = new QPushButton(tr("Query"), pSide);
    m_pQueryBtn->setObjectName("BTN_QUERY");
    pSideLayout->addWidget(m_pQueryBtn);
    m_pRecordList = new QListWidget(pSide);
    pSideLayout->addWidget(m_pRecordList, 1);
    m_pPlayBtn = new QPushButton(tr("Play"), pSide);
    m_pPlayBtn->setObjectName("BTN_PLAY");
    m_pPlayBtn->setEnabled(false);
    pSideLayout->addWidget(m_pPlayBtn);
    auto* pDownloadsBtn = new QPushButton(tr("Downloads"), pSide);
    pDownloadsBtn->setObjectName("BTN_DOWNLOADS");
    pSideLayout->addWidget(pDownloadsBtn);
    connect(pDownloadsBtn, &QPushButton::clicked, this, &QTimePlayBackCtrl::OpenDownloadMgr);
    m_pStatus = new QLabel(pSide);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    pSideLayout->addWidget(m_pStatus);
    pLayout->addWidget(pSide);

    auto* pView = new QWidget(this);
    auto* pViewLayout = new QVBoxLayout(pView);
    pViewLayout->setContentsMargins(0, 0, 0, 0);
    pViewLayout->setSpacing(2);
    m_pGrid = new QTimePlayBackWnd(pView, QTimePlayBackWnd::kMaxWnd);
    m_pGrid->SetSplitNum(4);
    pViewLayout->addWidget(m_pGrid, 1);
    m_pTimeBar = new QRecordTimeBar(pView);
    pViewLayout->addWidget(m_pTimeBar);
    pLayout->addWidget(pView, 1);

    m_pSnap = new QSnapPic(this);
    m_pSnap->SetRender(&m_render);
    m_pTagList = new QRecordTagListDlg(this);
    m_pTagList->hide();
    m_pDownloadDlg = new QDownloadByDlg(this);
    m_pDownloadMgr = new QDownLoadMgrDlg(this);
    m_pDownloadMgr->hide();
    m_pDownloadDlg->setGeometry(200, 200, 540, 260);
    m_pDownloadDlg->SetDownloadPath(QAppPaths::RecordFolder());
    m_pDownloadDlg->hide();
    m_pMarkerTimer = new QTimer(this);
    m_pMarkerTimer->setInterval(1000);

    connect(m_pQueryBtn, &QPushButton::clicked, this, &QTimePlayBackCtrl::OnQueryClicked);
    connect(m_pPlayBtn, &QPushButton::clicked, this, &QTimePlayBackCtrl::OnPlayClicked);
    connect(m_pRecordList, &QListWidget::itemActivated, this, &QTimePlayBackCtrl::OnRecordActivated);
    connect(m_pChannelList, &QChannelListWnd::sgnOpenChannel, this, &QTimePlayBackCtrl::OnChannelOpened);
    connect(m_pGrid, &QTimePlayBackWnd::sgnPlayFinish, this, &QTimePlayBackCtrl::OnPlayFinish);
    connect(m_pGrid, &QTimePlayBackWnd::sgnCloseWnd, this, &QTimePlayBackCtrl::OnCloseSelected);
    connect(m_pGrid, &QTimePlayBackWnd::sgnCloseAllWnd, this, &QTimePlayBackCtrl::OnCloseAll);
    connect(m_pGrid, &QTimePlayBackWnd::sgnChangeVideoScreen, this,
            [pSide] { pSide->setVisible(!pSide->isVisible()); });
    connect(m_pGrid, &QTimePlayBackWnd::sgnPlaybackMatrix, this, &QTimePlayBackCtrl::OnPlaybackMatrix);
    connect(m_pTimeBar, &QRecordTimeBar::sgnSeek, this, [this](int64_t nTime) { SeekRecords(nTime); });
    connect(m_pMarkerTimer, &QTimer::timeout, this, &QTimePlayBackCtrl::UpdatePlayMarker);
    connect(m_pDownloadDlg, &QDownloadByDlg::sgnDownloadFinished, this, [this](int nResult, const QString&) {
        if (nResult == 0 || !m_pDownloadDlg->isVisible())
            Notify(m_pDownloadDlg->StatusText());
    });
    // A menu entry whose dialog this version does not have says so.
    connect(m_pGrid, &QTimePlayBackWnd::sgnOpenShareVideoDlg, this,
            [this](QVector<RWSdk::ShareVideoInfo>, int) {
                Notify(tr("Video sharing is not available in this version"));
            });
    connect(m_pTagList, &QRecordTagListDlg::sgnDeleteTag, this,
            [this](const RecordTagItem& tag) { DeleteRecordTag(tag); });
    connect(m_pTagList, &QRecordTagListDlg::sgnPlayTag, this, [this](const RecordTagItem& tag) {
        const int n = FocusedCell();
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
        if (pInfo != nullptr && !pInfo->strCameraId.isEmpty())
            StartCell(n, pInfo->strCameraId, pInfo->nRecordSource, pInfo->nQueryId,
                      std::max<int64_t>(tag.nTagTime, pInfo->nStartTime), pInfo->nEndTime, 0);
    });
    LoadModuleStyleSheet(this, "QTimePlayBackCtrl", objectName());
}

QTimePlayBackCtrl::~QTimePlayBackCtrl()
{
    UnInit();
}

int QTimePlayBackCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                            CTreeDataManager* pTree, IOprLogHandleComponent* pOprLog)
{
    if (pEntity == nullptr || pDeviceInfo == nullptr || pOprLog == nullptr)
        return -1;
    if (m_bPlaying)
        return 0;
    m_bRendering = m_render.Init();
    if (!m_bRendering) {
        WBL_LOG(kTimePlaybackLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Init: the render component did not start");
        return TimePlayBackCtrlResult::kMissing;
    }
    if (m_playback.Init(pEntity, nullptr, 0) != 0) {
        WBL_LOG(kTimePlaybackLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Init: the playback component did not start");
        m_render.UnInit();
        m_bRendering = false;
        return TimePlayBackCtrlResult::kMissing;
    }
    m_bPlaying = true;
    m_playback.AddListen(m_pListener, true);
    m_bDownloading = m_download.Init(&m_playback) == 0;
    m_pDownloadDlg->SetComponents(m_bDownloading ? &m_download : nullptr);
    if (m_bDownloading && m_pDownloadMgr->SetStore(QString()))
        m_pDownloadMgr->SetComponents(&m_download);
    m_query.SetWSdkPlayBack(pEntity);
    m_bQuerying = true;
    m_pEntity = pEntity;
    m_pDeviceInfo = pDeviceInfo;
    m_pOprLog = pOprLog;

    m_pGrid->SetPlaybackComponent(&m_playback, &m_render, pOprLog, pDeviceInfo, nullptr);
    m_pGrid->SetLastPlaybackListener(m_pListener);
    m_pGrid->SetPlayBackCtrl(this);
    auto* pAction = new QPBRClickAction(m_pGrid, nullptr);
    pAction->SetTimePlayBackWnd(m_pGrid);
    m_pGrid->InstallRClickAction(pAction);
    if (pTree != nullptr) {
        m_pChannelList->SetTreeDataManager(pTree);
        m_pChannelList->Reload();
    }
    m_pMarkerTimer->start();
    return 0;
}

void QTimePlayBackCtrl::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    m_pGrid->SetIvsDraw(pIvsDraw);
}

void QTimePlayBackCtrl::SetTvMatrixComponent(ITVMatrixTaskComponent* pTvMatrix)
{
    if (m_bPlaying && m_pDeviceInfo != nullptr)
        m_pGrid->SetPlaybackComponent(&m_playback, &m_render, m_pOprLog, m_pDeviceInfo, pTvMatrix);
}

int QTimePlayBackCtrl::UnInit()
{
    // No result set may reach the page once it starts going.
    if (m_bQuerying) {
        m_query.CanncelQueryRequest();
        m_query.DetachComponent();
        m_bQuerying = false;
    }
    m_pMarkerTimer->stop();
    if (m_pMatrixSelWnd != nullptr) {
        m_pMatrixSelWnd->UnInit();
        delete m_pMatrixSelWnd;
        m_pMatrixSelWnd = nullptr;
    }
    // Downloads use the playback component's streams: they go first.
    if (m_bDownloading) {
        // A download stopped here is no notice: the page is closing.
        const QSignalBlocker quiet(m_pDownloadDlg);
        m_pDownloadDlg->SetComponents(nullptr);
        m_pDownloadMgr->Detach();
        m_download.DetachComponent();
        m_bDownloading = false;
    }
    if (m_bPlaying) {
        m_pGrid->CloseBackPreview();
        for (unsigned i = 0; i < unsigned(QTimePlayBackWnd::kMaxWnd); ++i)
            m_pGrid->StopSinglePlay(i);
        m_pGrid->UnInit();
        m_pGrid->SetPlayBackCtrl(nullptr);
        m_playback.DeleteListen(m_pListener);
        m_playback.DetachComponent();
        m_bPlaying = false;
    }
    if (m_bRendering) {
        m_pSnap->SetRender(nullptr);
        m_render.UnInit();
        m_bRendering = false;
    }
    m_pDeviceInfo = nullptr;
    m_pOprLog = nullptr;
    m_pEntity = nullptr;
    return 0;
}

int QTimePlayBackCtrl::QueryRecords(const QString& strChannelId, int nSource, const QNoDstDateTime& begin,
                                    const QNoDstDateTime& end)
{
    if (!m_bQuerying)
        return TimePlayBackCtrlResult::kMissing;
    if (strChannelId.isEmpty() || (nSource != kSourceDevice && nSource != kSourceCenter) ||
        !begin.isValid() || !end.isValid() || !(begin < end))
        return -1;
    QueryRecordParam param;
    param.strChannelId = strChannelId.toStdString();
    param.nSourceType = nSource;
    param.nRecordType = 0;
    param.nBegin = begin.toTime_t();
    param.nEnd = end.toTime_t();
    param.nStreamType = 1;
    param.pSubscriber = m_pSubscriber.get();
    const int nResult = m_query.QueryRecord(&param, 1);
    if (nResult != 0)
        return nResult;
    m_strQueriedChannel = strChannelId;
    m_nQueriedSource = nSource;
    m_nQueryBegin = param.nBegin;
    m_nQueryEnd = param.nEnd;
    m_nQueryId = -1;
    m_records.clear();
    m_pRecordList->clear();
    m_pTimeBar->Clear();
    m_pPlayBtn->setEnabled(false);
    m_pStatus->setText(tr("Querying..."));
    return 0;
}

void QTimePlayBackCtrl::OnRecordSet(int nResult, const QString& strChannelId, int nQueryId,
                                    const QVector<PlaybackRecord>& records,
                                    std::shared_ptr<QueryRecFileSet_t> set)
{
    if (!m_bPlaying)
        return;
    // A set of an older query, for another channel, is not this one's answer.
    if (!strChannelId.isEmpty() && strChannelId != m_strQueriedChannel)
        return;
    m_nQueryId = nQueryId;
    m_records = records;
    if (nResult == 0 && set && set->nSourceType == kSourceCenter)
        m_playback.SetCenterSeriesPlayFiles(set.get());
    m_pRecordList->clear();
    for (int i = 0; i < m_records.size(); ++i) {
        const PlaybackRecord& record = m_records[i];
        const QString strText =
            QNoDstDateTime::fromTime_t(uint32_t(record.nBegin)).toString(kTimePlaybackTimeFormat) + " - " +
            QNoDstDateTime::fromTime_t(uint32_t(record.nEnd)).toString("hh:mm:ss");
        auto* pItem = new QListWidgetItem(strText, m_pRecordList);
        pItem->setData(Qt::UserRole, i);
        pItem->setToolTip(record.strFileName);
    }
    QVector<std::pair<int64_t, int64_t>> spans;
    for (const PlaybackRecord& record : m_records)
        spans.push_back({record.nBegin, record.nEnd});
    m_pTimeBar->SetRecords(m_nQueryBegin, m_nQueryEnd, spans);
    m_pPlayBtn->setEnabled(!m_records.isEmpty());
    if (m_records.isEmpty())
        m_pStatus->setText(QueryResultText(nResult));
    else
        m_pStatus->setText(tr("%1 records").arg(m_records.size()));
    WBL_LOG(kTimePlaybackLogModule, wbl::DPrintLog::LEVEL_INFO, "query of %s: result %d, %d records",
            strChannelId.toUtf8().constData(), nResult, int(m_records.size()));
    emit sgnRecordsFound(nResult, m_records.size());
}

QString QTimePlayBackCtrl::StatusText() const
{
    return m_pStatus->text();
}

QString QTimePlayBackCtrl::QueryResultText(int nResult)
{
    // The platform's own "nothing found" means the same as the component's.
    switch (nResult) {
        case 0:
        case RecordQueryResult::kNoRecord:
        case CQueryImp::kNothingFound:
            return tr("No records in this period");
        case RecordQueryResult::kTimedOut:
            return tr("The record query timed out");
        case RecordQueryResult::kBusy:
            return tr("A query is running, please wait");
        case 1:
            return tr("The record query failed: the platform's answer could not be read");
        case 2:
            return tr("The record query failed: it could not be sent");
        case 3:
            return tr("The record query failed: the platform could not be reached");
        default:
            return tr("The record query failed");
    }
}

int QTimePlayBackCtrl::PlayRecords(int nCell, int64_t nFrom)
{
    if (!m_bPlaying || m_records.isEmpty() || m_strQueriedChannel.isEmpty())
        return -1;
    const int n = nCell < 0 ? FocusedCell() : nCell;
    int64_t nBegin = nFrom > 0 ? nFrom : m_records.front().nBegin;
    int64_t nEnd = 0;
    for (const PlaybackRecord& record : m_records)
        nEnd = std::max(nEnd, record.nEnd);
    nBegin = std::max(nBegin, m_nQueryBegin);
    nEnd = std::min(nEnd, m_nQueryEnd);
    if (nBegin >= nEnd)
        return -1;
    return StartCell(n, m_strQueriedChannel, m_nQueriedSource, m_nQueryId, nBegin, nEnd, 0);
}

int QTimePlayBackCtrl::StartCell(int nCell, const QString& strChannelId, int nSource, int nQueryId,
                                 int64_t nBegin, int64_t nEnd, int nBack)
{
    if (nCell < 0 || nCell >= QTimePlayBackWnd::kMaxWnd)
        return -1;
    Grid::PlayCtrlInfo record;
    if (m_pGrid->GetWndInfo(nCell, &record) != 0)
        return TimePlayBackCtrlResult::kMissing;
    record.strCameraId = strChannelId;
    record.nRecordSource = nSource;
    record.nQueryId = nQueryId;
    record.nStartTime = int(nBegin);
    record.nEndTime = int(nEnd);
    // Only the centre's records play backwards.
    record.nBackPlayOption = nSource == kSourceCenter ? 1 : 0;
    if (m_pGrid->SetWndInfo(unsigned(nCell), &record) != 0)
        return TimePlayBackCtrlResult::kMissing;
    const int nResult =
        m_pGrid->StartSinglePlay(unsigned(nCell), QNoDstDateTime::fromTime_t(uint32_t(nBegin)),
                                 QNoDstDateTime::fromTime_t(uint32_t(nEnd)), nBack);
    if (nResult != 0) {
        m_pGrid->ShowWndTitle(nCell, QString());
        Notify(tr("Playback failed"));
        return nResult;
    }
    m_pGrid->ShowWndTitle(nCell, ChannelName(strChannelId));
    m_pGrid->SelectWnd(nCell);
    return 0;
}

int QTimePlayBackCtrl::FocusedCell() const
{
    const int n = m_pGrid->SmartWnd()->GetFocusWnd();
    return n >= 0 && n < QTimePlayBackWnd::kMaxWnd ? n : 0;
}

QString QTimePlayBackCtrl::ChannelName(const QString& strChannelId) const
{
    std::string channel;
    std::string device;
    if (m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), channel, device) == 0 &&
        !channel.empty())
        return QString::fromStdString(channel);
    return strChannelId;
}

void QTimePlayBackCtrl::Notify(const QString& strText)
{
    m_strLastNotice = strText;
    WBL_LOG(kTimePlaybackLogModule, wbl::DPrintLog::LEVEL_INFO, "notice: %s", strText.toUtf8().constData());
    if (m_pNotify == nullptr)
        m_pNotify = new QNotifyDlg(this);
    m_pNotify->AddNotifyText(strText);
    // Made hidden below the screen's edge: the dialog's timer slides it up.
    m_pNotify->show();
    emit sgnNotice(strText);
}

void QTimePlayBackCtrl::showEvent(QShowEvent* pEvent)
{
    // The tree may have changed while the page was hidden; keep the operator's pick.
    if (m_bPlaying) {
        const QString strCurrent = QChannelListWnd::ChannelOf(m_pChannelList->currentItem());
        m_pChannelList->Reload();
        QTreeWidgetItem* pItem = strCurrent.isEmpty() ? nullptr : m_pChannelList->ItemOfChannel(strCurrent);
        if (pItem != nullptr)
            m_pChannelList->setCurrentItem(pItem);
    }
    QWidget::showEvent(pEvent);
}

void QTimePlayBackCtrl::OnQueryClicked()
{
    QString strChannel = QChannelListWnd::ChannelOf(m_pChannelList->currentItem());
    if (strChannel.isEmpty())
        strChannel = m_strQueriedChannel;
    if (strChannel.isEmpty()) {
        Notify(tr("Please select a channel first!"));
        return;
    }
    const int nResult =
        QueryRecords(strChannel, m_pSource->currentData().toInt(), QNoDstDateTime(m_pBegin->dateTime()),
                     QNoDstDateTime(m_pEnd->dateTime()));
    if (nResult == -1)
        Notify(tr("The begin time must be before the end time!"));
    else if (nResult != 0)
        Notify(QueryResultText(nResult));
}

void QTimePlayBackCtrl::OnPlayClicked()
{
    PlayRecords(-1);
}

void QTimePlayBackCtrl::OnRecordActivated(QListWidgetItem* pItem)
{
    if (pItem == nullptr)
        return;
    const int nIndex = pItem->data(Qt::UserRole).toInt();
    if (nIndex >= 0 && nIndex < m_records.size())
        PlayRecords(-1, m_records[nIndex].nBegin);
}

void QTimePlayBackCtrl::OnChannelOpened(const QString& strChannelId)
{
    if (QTreeWidgetItem* pItem = m_pChannelList->ItemOfChannel(strChannelId))
        m_pChannelList->setCurrentItem(pItem);
    OnQueryClicked();
}

void QTimePlayBackCtrl::OnPlayFinish(int nWnd)
{
    m_pGrid->ShowWndTitle(nWnd, tr("Playback finished"));
}

void QTimePlayBackCtrl::OnCloseSelected()
{
    ClosePlayback(FocusedCell());
}

void QTimePlayBackCtrl::OnCloseAll()
{
    for (int i = 0; i < QTimePlayBackWnd::kMaxWnd; ++i)
        ClosePlayback(i);
}

void QTimePlayBackCtrl::SelectPlaybackWnd(int nWnd)
{
    if (nWnd >= 0 && nWnd < QTimePlayBackWnd::kMaxWnd)
        m_pGrid->SelectWnd(nWnd);
}

void QTimePlayBackCtrl::ClosePlayback(int nWnd)
{
    if (nWnd < 0 || nWnd >= QTimePlayBackWnd::kMaxWnd || !m_bPlaying)
        return;
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return;
    m_pGrid->StopSinglePlay(unsigned(nWnd));
    // The cell is empty again: no buttons, no channel.
    m_pGrid->ResetWndInfo(unsigned(nWnd));
    pInfo->strCameraId.clear();
    pInfo->nQueryId = -1;
    m_pGrid->ShowWndTitle(nWnd, QString());
}

void QTimePlayBackCtrl::CaptureSelectedPicture()
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(FocusedCell());
    if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nPort <= 0) {
        Notify(tr("No video in the selected window"));
        return;
    }
    CapturePicInfo info;
    info.strChannelId = pInfo->strCameraId;
    std::string channel;
    std::string device;
    if (m_pDeviceInfo != nullptr && m_pDeviceInfo->GetChannelAndDeviceName(
                                        pInfo->strCameraId.toUtf8().constData(), channel, device) == 0) {
        info.strChannelName = QString::fromStdString(channel);
        info.strDeviceName = QString::fromStdString(device);
    }
    if (m_pSnap->SavePicInfo(info, pInfo->nPort) == 0)
        Notify(tr("Picture saved: %1").arg(m_pSnap->LastFile()));
    else
        Notify(tr("Snapshot failed"));
}

void QTimePlayBackCtrl::OpenDownload(int nWnd)
{
    if (nWnd < 0 || nWnd >= QTimePlayBackWnd::kMaxWnd)
        return;
    if (!m_bDownloading) {
        Notify(tr("Download is not available"));
        return;
    }
    // A running download keeps the dialog; it is shown as it stands.
    if (!m_pDownloadDlg->IsDownloading()) {
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
        if (pInfo == nullptr || pInfo->strCameraId.isEmpty()) {
            Notify(tr("Please select a channel first!"));
            return;
        }
        if (m_pDownloadDlg->SetPlayCtrlInfo(nWnd, pInfo->strCameraId, ChannelName(pInfo->strCameraId),
                                            pInfo->nRecordSource, pInfo->nQueryId, pInfo->nStartTime,
                                            pInfo->nEndTime) != 0) {
            Notify(tr("The window has no record to download"));
            return;
        }
        if (pInfo->strCameraId == m_strQueriedChannel && pInfo->nRecordSource == m_nQueriedSource)
            m_pDownloadDlg->SetQueryTimeRange(m_nQueryBegin, m_nQueryEnd);
    }
    m_pDownloadDlg->show();
    m_pDownloadDlg->raise();
}

int QTimePlayBackCtrl::SeekRecords(int64_t nTime)
{
    if (!m_bPlaying || m_records.isEmpty())
        return -1;
    int64_t nFrom = -1;
    for (const PlaybackRecord& record : m_records) {
        if (record.nEnd <= nTime)
            continue;
        const int64_t nStart = std::max(nTime, record.nBegin);
        if (nFrom < 0 || nStart < nFrom)
            nFrom = nStart;
    }
    if (nFrom < 0) {
        Notify(tr("No record after the chosen time"));
        return -1;
    }
    const int nResult = PlayRecords(FocusedCell(), nFrom);
    if (nResult == 0)
        m_pTimeBar->SetPlayTime(nFrom);
    return nResult;
}

void QTimePlayBackCtrl::UpdatePlayMarker()
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(FocusedCell());
    if (!m_bRendering || pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nPort <= 0 ||
        pInfo->strCameraId != m_strQueriedChannel) {
        m_pTimeBar->SetPlayTime(0);
        return;
    }
    const int64_t nTime = m_render.GetPlayTime(pInfo->nPort);
    if (nTime >= pInfo->nStartTime && nTime <= pInfo->nEndTime)
        m_pTimeBar->SetPlayTime(nTime);
}

void QTimePlayBackCtrl::OnPlaybackMatrix(int nWnd)
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (!m_bPlaying || pInfo == nullptr)
        return;
    if (pInfo->bMatrixPlay) {
        m_pGrid->StopMatrixPlay(unsigned(nWnd));
        return;
    }
    if (pInfo->nPlayStatus == 0 || m_pMatrixSelWnd != nullptr)
        return;
    m_pMatrixSelWnd = new QUDSChnlSelTreeWnd(this);
    m_pMatrixSelWnd->Init(m_pDeviceInfo, m_pEntity);
    m_pMatrixSelWnd->SetWndIndex(nWnd);
    connect(m_pMatrixSelWnd, &QUDSChnlSelTreeWnd::sgnOnChnlSelected, this,
            &QTimePlayBackCtrl::OnMatrixChnlSelected, Qt::QueuedConnection);
    m_pMatrixSelWnd->show();
    m_pMatrixSelWnd->raise();
}

void QTimePlayBackCtrl::OnMatrixChnlSelected(std::string strChannelId, int nWnd)
{
    if (m_pMatrixSelWnd != nullptr) {
        m_pMatrixSelWnd->UnInit();
        m_pMatrixSelWnd->close();
        m_pMatrixSelWnd->deleteLater();
        m_pMatrixSelWnd = nullptr;
    }
    if (nWnd < 0 || nWnd >= QTimePlayBackWnd::kMaxWnd || strChannelId.empty() || m_pDeviceInfo == nullptr)
        return;
    const QString strChannel = QString::fromStdString(strChannelId);
    for (int i = 0; i < QTimePlayBackWnd::kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pOther = m_pGrid->Record(i);
        if (pOther != nullptr && pOther->nPlayStatus != 0 && pOther->bMatrixPlay &&
            pOther->strMatrixChnlId == strChannel) {
            ShowMessageBoxEx(this, tr("the channel is Matrix,please select another channel!"), 1);
            return;
        }
    }
    std::string strDevice;
    ChannelInfo channel;
    if (m_pDeviceInfo->GetDevIdByChnlId(strChannelId, strDevice) != 0 ||
        m_pDeviceInfo->GetChannelBaseInfo(strChannelId.c_str(), channel) != 0) {
        WBL_LOG(kTimePlaybackLogModule, wbl::DPrintLog::LEVEL_ERROR, "OnMatrixChnlSelected: no record of %s",
                strChannelId.c_str());
        return;
    }
    int nState = 0;
    if (m_pDeviceInfo->GetDeviceState(strDevice.c_str(), nState) != 0 || nState != 1) {
        Notify(tr("Device is offline"));
        return;
    }
    const int nResult = m_pGrid->StartMatrixPlay(unsigned(nWnd), QString::fromStdString(strDevice),
                                                 strChannel, 9501 + channel.m_nChannelIndex);
    WBL_LOG(kTimePlaybackLogModule, wbl::DPrintLog::LEVEL_INFO, "cell %d to matrix channel %s: %d", nWnd,
            strChannelId.c_str(), nResult);
    if (nResult != 0)
        Notify(tr("Fail to send playback to matrix"));
}

void QTimePlayBackCtrl::AddRecordTag(int nWnd)
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (pInfo == nullptr || pInfo->nPlayStatus == 0) {
        Notify(tr("No video in the selected window"));
        return;
    }
    // Not modal: the grid goes on playing while the operator types.
    if (m_pTagEdit)
        m_pTagEdit->close();
    auto* pDlg = new QTagEditDlg(this);
    pDlg->setAttribute(Qt::WA_DeleteOnClose);
    connect(pDlg, &QTagEditDlg::sgnAccepted, this,
            [this, nWnd](const QString& strSubject) { AddRecordTagNamed(nWnd, strSubject); });
    m_pTagEdit = pDlg;
    pDlg->show();
}

int QTimePlayBackCtrl::AddRecordTagNamed(int nWnd, const QString& strSubject)
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (!m_bPlaying || pInfo == nullptr || pInfo->strCameraId.isEmpty() || pInfo->nPlayStatus == 0)
        return -1;
    const QByteArray subject = strSubject.trimmed().toUtf8();
    const QByteArray camera = pInfo->strCameraId.toUtf8();
    RWSdk::TagInfo tag;
    if (subject.isEmpty() || subject.size() >= int(sizeof tag.szSubject) ||
        camera.size() >= int(sizeof tag.szCameraId))
        return -1;
    tag.nSource = pInfo->nRecordSource;
    std::memcpy(tag.szCameraId, camera.constData(), size_t(camera.size()));
    std::memcpy(tag.szSubject, subject.constData(), size_t(subject.size()));
    // Where the picture stands; a time outside the cell's range (the player
    // has none yet) marks where the cell began.
    const int64_t nPlayTime = pInfo->nPort > 0 ? m_render.GetPlayTime(pInfo->nPort) : -1;
    tag.nTagTime =
        nPlayTime >= pInfo->nStartTime && nPlayTime <= pInfo->nEndTime ? nPlayTime : pInfo->nBeginTime;
    tag.nOwnerTime = QNoDstDateTime::currentDateTime().toTime_t();
    WBL_LOG(kTimePlaybackLogModule, wbl::DPrintLog::LEVEL_INFO, "AddRecordTag: cell %d at %lld (player %lld)",
            nWnd, static_cast<long long>(tag.nTagTime), static_cast<long long>(nPlayTime));
    const int nSequence = m_playback.OperatorTagInfo(tag, kTagAdd);
    if (nSequence < 0) {
        Notify(tr("Add tag failed"));
        return -1;
    }
    Notify(tr("Tag added"));
    return 0;
}

int QTimePlayBackCtrl::DeleteRecordTag(const RecordTagItem& tag)
{
    if (!m_bPlaying)
        return -1;
    if (m_playback.OperatorTagInfo(tag, kTagDelete) < 0) {
        Notify(tr("Delete tag failed"));
        return -1;
    }
    m_pTagList->RemoveTag(tag.nTagId);
    return 0;
}

void QTimePlayBackCtrl::OpenTagManager()
{
    const int n = FocusedCell();
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty()) {
        Notify(tr("Please select a channel first!"));
        return;
    }
    m_pTagList->SetTitle(ChannelName(pInfo->strCameraId));
    m_pTagList->SetTags({});
    m_pTagList->show();
    m_pTagList->raise();
    if (QueryTags(n) != 0)
        Notify(tr("Query tags failed"));
}

int QTimePlayBackCtrl::QueryTags(int nWnd)
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (!m_bQuerying || pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return -1;
    RecordTagRequest request;
    request.cameraIds.push_back(pInfo->strCameraId.toStdString());
    request.nBegin = pInfo->nStartTime;
    request.nEnd = pInfo->nEndTime;
    request.nSource = pInfo->nRecordSource;
    request.pSubscriber = m_pSubscriber.get();
    return m_query.QueryRecordTag(&request);
}

void QTimePlayBackCtrl::OnTagSet(std::shared_ptr<QueryRecTagSet_t> set)
{
    if (!m_bPlaying || !set)
        return;
    std::vector<RecordTagItem> tags;
    for (const QueryChannelResult& channel : set->channels)
        tags.insert(tags.end(), channel.tags.begin(), channel.tags.end());
    m_pTagList->SetTags(tags);
}

void QTimePlayBackCtrl::OnBackBtnClicked()
{
    const int n = FocusedCell();
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty() || pInfo->nPlayStatus == 0)
        return;
    if (pInfo->nRecordSource != kSourceCenter) {
        Notify(tr("Only center records play backwards"));
        return;
    }
    // The same range again, in the other direction.
    const Grid::PlayCtrlInfo record = *pInfo;
    StartCell(n, record.strCameraId, record.nRecordSource, record.nQueryId, record.nStartTime,
              record.nEndTime, record.bBackPlay ? 0 : 1);
}

int QTimePlayBackCtrl::SetSplitNum(int nSplit)
{
    return m_pGrid->SetSplitNum(nSplit);
}

void QTimePlayBackCtrl::SetLargePicAdjustment(bool bOn)
{
    m_pGrid->SetLargePicAdjust(bOn);
}

void QTimePlayBackCtrl::SetPicturePath(const QString& strFolder)
{
    m_pSnap->SetUploadPath(strFolder);
}

void QTimePlayBackCtrl::SetDownloadPath(const QString& strFolder)
{
    if (!strFolder.isEmpty())
        m_pDownloadDlg->SetDownloadPath(strFolder);
}

int QTimePlayBackCtrl::Release()
{
    return UnInit();
}

int QTimePlayBackCtrl::Disable()
{
    // Without the central server the picker's organisation may be stale.
    if (m_pMatrixSelWnd != nullptr)
        m_pMatrixSelWnd->ClearTree();
    return 0;
}

int QTimePlayBackCtrl::Enable()
{
    if (m_pMatrixSelWnd != nullptr)
        m_pMatrixSelWnd->Enable();
    return 0;
}

void QTimePlayBackCtrl::OpenDownloadMgr()
{
    if (QScreen* pScreen = screen()) {
        const QRect area = pScreen->availableGeometry();
        m_pDownloadMgr->move(area.center() - m_pDownloadMgr->rect().center());
    }
    m_pDownloadMgr->show();
    m_pDownloadMgr->raise();
}

}  // namespace GXM

/*
 * Builds the alarm search panel and drives a search through its channels and pages. Search
 * collects ticked channels, period and conditions into one condition and gives it to the
 * implementation object, which sends the requests and knows the current channel and start. Answers
 * come back through the subscriber's queued signal to OnQueryAlarm and OnPage, which report the
 * records and then ask for the next page, move on in NextChannel or end in Finish. m_nChannel ties
 * these together: it is -1 when no search runs, and answers arriving then are dropped.
 * InitAlarmQuery must come before a search, and UnInit detaches the panel again.
 */
#include "gui/common/query/QQueryAlarmCtrl.h"

#include "client/components/IAlarmAnalyse.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/AlarmTypeInfo.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryAlarmImp.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QueryTree.h"
#include "gui/common/query/qqueryalarmcondwnd.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace GXM {

namespace {
// The channels the user may watch live: their alarms are searched.
const int kTreeFilterAlarm = 4;
// Types the alarm server does not search by this query.
bool LeftOutType(int nType)
{
    // The gaps between the ranges are deliberate parts of the test: 326 and 572 are kept although
    // their neighbours 325, 327, 571 and 573 are left out, and 574 to 579 are kept too.
    return nType == 8 || (nType >= 321 && nType <= 325) || (nType >= 327 && nType <= 571) || nType == 573 ||
           (nType >= 580 && nType <= 583) || nType == 1001;
}
}  // namespace

QQueryAlarmCtrl::QQueryAlarmCtrl(QWidget* pParent) : QQueryBaseCtrl(pParent)
{
    // Signals of this panel carry these vectors by value. A queued connection can only store such
    // an argument when its type is registered, under the same spelling as in the signal's
    // declaration.
    qRegisterMetaType<std::vector<RWSdk::AlarmInfo>>("std::vector<RWSdk::AlarmInfo>");
    qRegisterMetaType<std::vector<RWSdk::AlarmInfoEx>>("std::vector<RWSdk::AlarmInfoEx>");
    // This name is also what the style sheet is looked up by further down, so it has to be set
    // before LoadModuleStyleSheet runs and changing it changes the sheet asked for.
    setObjectName(QStringLiteral("QQueryAlarmCtrl"));
    setWindowTitle(tr("QQueryAlarmCtrl"));
    resize(233, 633);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    // The tree on top takes the free height.
    auto* pTreeTop = new QWidget(this);
    pTreeTop->setObjectName(QStringLiteral("wgtTreeTop"));
    auto* pTreeLayout = new QVBoxLayout(pTreeTop);
    pTreeLayout->setContentsMargins(2, 10, 0, 8);
    m_pTree = new QDeviceTreeWndOrg(pTreeTop);
    m_pTree->setObjectName(QStringLiteral("m_pTreeWnd"));
    pTreeLayout->addWidget(m_pTree);
    pLayout->addWidget(pTreeTop, 1);
    // The same tree is also kept in the pointer inherited from the base. The calendar and the
    // search button are stored twice in the same way, so both pointers must be changed together.
    m_pTreeWnd = m_pTree;

    // Below it the calendar area, collapsed to its show button or open with its hide button.
    const auto barButton = [](QWidget* pBar, const char* pszName) {
        auto* pBarLayout = new QVBoxLayout(pBar);
        pBarLayout->setContentsMargins(0, 0, 0, 0);
        auto* pButton = new QPushButton(pBar);
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setFixedHeight(8);
        pBarLayout->addWidget(pButton);
        return pButton;
    };
    m_pBtnShowBar = new QWidget(this);
    m_pBtnShowBar->setObjectName(QStringLiteral("wgtBtnShow"));
    m_pBtnShowBar->setFixedHeight(13);
    m_btnShow = barButton(m_pBtnShowBar, "m_btnShow");
    m_btnShow->setToolTip(tr("Show the search conditions"));
    pLayout->addWidget(m_pBtnShowBar);
    m_pCalShow = new QWidget(this);
    m_pCalShow->setObjectName(QStringLiteral("wgtCalShow"));
    auto* pCalLayout = new QVBoxLayout(m_pCalShow);
    pCalLayout->setContentsMargins(0, 0, 0, 0);
    pCalLayout->setSpacing(0);
    auto* pBtnHideBar = new QWidget(m_pCalShow);
    pBtnHideBar->setObjectName(QStringLiteral("wgtBtnHide"));
    m_btnHide = barButton(pBtnHideBar, "m_btnHide");
    m_btnHide->setToolTip(tr("Hide the search conditions"));
    pCalLayout->addWidget(pBtnHideBar);
    auto* pConditions = new QWidget(m_pCalShow);
    pConditions->setObjectName(QStringLiteral("widget_11"));
    auto* pCondLayout = new QVBoxLayout(pConditions);
    pCondLayout->setContentsMargins(10, 0, 0, 0);
    pCondLayout->setSpacing(5);
    m_pCondWnd = new qqueryalarmcondwnd(pConditions);
    m_pCondWnd->setFixedHeight(50);
    m_pType = m_pCondWnd->TypeBox();
    m_pState = m_pCondWnd->StateBox();
    pCondLayout->addWidget(m_pCondWnd);
    m_pCalendar = new QQueryCalendarWndHideWithTimeEdit(pConditions);
    m_pCalendar->setObjectName(QStringLiteral("m_pCelendarWidget"));
    m_pCalendar->setFixedHeight(120);
    m_pCalendarWnd = m_pCalendar;
    pCondLayout->addWidget(m_pCalendar);
    pCalLayout->addWidget(pConditions);
    pLayout->addWidget(m_pCalShow);
    // A unique connection is refused when the same signal and slot are already joined, so one
    // click runs the slot once even if the pair was connected before.
    connect(m_btnShow, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarShow,
            Qt::UniqueConnection);
    connect(m_btnHide, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarHide,
            Qt::UniqueConnection);
    // Needs both the calendar area and the show bar to exist, as it switches the two. Called from
    // a constructor, it runs this class's own version.
    ShowCalendar(true);

    auto* pSearchBar = new QWidget(this);
    pSearchBar->setObjectName(QStringLiteral("widget_13"));
    auto* pSearchLayout = new QVBoxLayout(pSearchBar);
    pSearchLayout->setContentsMargins(5, 0, 5, 0);
    m_pSearch = new QPushButton(tr("Search"), pSearchBar);
    m_pSearch->setObjectName(QStringLiteral("m_btnSearch"));
    m_pSearch->setFixedHeight(24);
    m_btnSearch = m_pSearch;
    pSearchLayout->addWidget(m_pSearch);
    pLayout->addWidget(pSearchBar);
    m_pStatus = new QLabel(this);
    // Plain text keeps markup characters in a message from being interpreted as formatting.
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    pLayout->addWidget(m_pStatus);
    // The base looked for its sheet before the panel had its name.
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());

    m_pImp = new QQueryAlarmImp(this);
    // Answers reach the panel through its own subscriber, queued onto the GUI thread.
    m_pAlarmSubscriber = new QQuerySubsscriber(this);
    SetSubsscriber(m_pAlarmSubscriber);
    // Being queued, the slot runs from the event loop and never inside the call that sent the
    // request. Search relies on this, since it sets m_nChannel only after Query has returned.
    connect(m_pAlarmSubscriber, &QQuerySubsscriber::SgnQueryAlarmNotify, this, &QQueryAlarmCtrl::OnQueryAlarm,
            Qt::QueuedConnection);
    m_pWatch = m_pImp->Timer();
    // The operator stopped waiting at the watch's question: the search ends with its reason.
    m_pImp->SetOnGivenUp([this] {
        // When the search has already ended this does nothing, so sgnSearchFinished is not sent a
        // second time for it.
        if (m_nChannel >= 0)
            Finish(-1, tr("The alarm server did not answer in time"));
    });
    // The slot is virtual, so naming it through the base still reaches this class's override,
    // which calls Search.
    connect(m_pSearch, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClickedBtnSearch,
            Qt::UniqueConnection);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemCheck, this, [this] { m_ticked = CheckedChannelIds(m_pTree); });
    connect(m_pTree, &QDeviceTreeWnd::sgnReCreateTree, this, &QQueryAlarmCtrl::KeepTicks);

    // A device's menu in the tree lists its alarm outputs to switch.
    m_treeActions = DeviceTree::QDevTreeWndActions(m_pTree);
    m_pTreeAction = new DeviceTree::QDevTreeRClickAction(this);
    m_pTreeAction->SetActionContext(&m_treeActions, nullptr, nullptr);
    m_pTreeAction->SetAlarmOutMode(true);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this,
            [this](TreeItem* pItem, QWidget*) { OnTreeRClicked(pItem); });
    connect(m_pTreeAction, &DeviceTree::QDevTreeRClickAction::sgnDoAlarmLinkAction, this,
            [this](QString strChannelId, bool bOpen) { OnDoAlarmLinkAction(strChannelId, bOpen); });
    connect(m_pTreeAction, &DeviceTree::QDevTreeRClickAction::sgnAlarmLinkActionMore, this,
            &QQueryAlarmCtrl::OnAlarmLinkActionMore);
}

// The types come out in ascending order from the list, because the map is sorted by its key. The
// built-in names are used only when the list itself is empty, not when filtering leaves nothing of
// it. A list of 8, 326 and 330 gives just 326.
std::vector<int> QQueryAlarmCtrl::OfferedAlarmTypes(int nLanguage)
{
    std::map<int, AlarmTypeInfoEntry> table;
    GetAlarmTypeInfo(table, nLanguage);
    std::vector<int> types;
    if (table.empty()) {
        // Without the list the box still offers the types the client can name.
        for (auto it = QCommon::AlarmNames().constBegin(); it != QCommon::AlarmNames().constEnd(); ++it)
            if (!LeftOutType(it.key()))
                types.push_back(it.key());
        return types;
    }
    for (const auto& entry : table)
        if (!LeftOutType(entry.first))
            types.push_back(entry.first);
    return types;
}

// Fills in the condition window's part and the listener that gets the answers. The channels and
// the period are still missing here; Search adds them before the condition is used.
std::unique_ptr<QueryCondition> QQueryAlarmCtrl::CreateQueryCond()
{
    auto pCond = std::make_unique<AlarmQueryCondition>();
    m_pCondWnd->GetCondition(pCond.get());
    pCond->pListener = m_pAlarmSubscriber;
    return pCond;
}

// Hands out the object made in the constructor, so repeated calls return the same one and not a
// new one.
QQueryBaseImp* QQueryAlarmCtrl::CreateQueryImp()
{
    return m_pImp;
}

QQueryCondBaseWnd* QQueryAlarmCtrl::InitCondWnd()
{
    return m_pCondWnd;
}

QDeviceTreeWnd* QQueryAlarmCtrl::GetTreeWnd()
{
    return m_pTree;
}

// May be called before or after InitAlarmQuery: whichever comes second passes both components to
// the implementation. Before it, m_pAlarm is still null here.
void QQueryAlarmCtrl::SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo)
{
    m_pDeviceInfo = pDeviceInfo;
    m_pTreeAction->SetDeviceInfo(pDeviceInfo);
    m_pImp->SetComponents(pDeviceInfo, m_pAlarm);
}

void QQueryAlarmCtrl::OnTreeRClicked(TreeItem* pItem)
{
    if (pItem == nullptr || pItem->IsTypeNone() || m_pDeviceInfo == nullptr)
        return;
    m_pTreeAction->OnDevTreeItemRc(pItem, &m_treeActions);
}

// A result of 0 means only that the request was sent, which is why the status says the output was
// asked to switch and not that it did.
int QQueryAlarmCtrl::OnDoAlarmLinkAction(const QString& strChannelId, bool bOpen)
{
    const int nResult = SwitchAlarmOutput(m_pEntity, m_pDeviceInfo, strChannelId.toStdString(), bOpen);
    WBL_LOG("", nResult == 0 ? wbl::DPrintLog::LEVEL_INFO : wbl::DPrintLog::LEVEL_ERROR,
            "alarm output %s %s: %d", strChannelId.toUtf8().constData(), bOpen ? "on" : "off", nResult);
    if (nResult != 0)
        SetStatus(bOpen ? tr("Opening the alarm output failed") : tr("Closing the alarm output failed"));
    else
        SetStatus(bOpen ? tr("The alarm output was asked to open")
                        : tr("The alarm output was asked to close"));
    return nResult;
}

void QQueryAlarmCtrl::OnAlarmLinkActionMore(const QString& strDeviceId)
{
    // Sent before the checks, so listeners hear of the choice even when the panel has no entity or
    // device information to open its own list.
    emit SgnAlarmLinkActionMore(strDeviceId);
    if (strDeviceId.isEmpty() || m_pEntity == nullptr || m_pDeviceInfo == nullptr)
        return;
    // Made at the first use and then kept; UnInit only hides it, so a later call fills the same
    // dialog again.
    if (m_pOutputs == nullptr)
        m_pOutputs = new QAlarmManageAlarmOutListDlg(this);
    if (m_pOutputs->ShowAlarmOutList(m_pEntity, m_pDeviceInfo, strDeviceId) <= 0)
        return;
    m_pOutputs->show();
    m_pOutputs->raise();
}

// A rebuilt tree has lost its check marks. They are restored from m_ticked, which was last written
// by a tick, by Search or by TickOnly.
void QQueryAlarmCtrl::KeepTicks()
{
    for (const QString& strId : m_ticked)
        m_pTree->SetItemCheckById(strId.toStdString(), true);
}

// The component must drop the subscriber before the panel's children are destroyed, or it could
// still call into it.
QQueryAlarmCtrl::~QQueryAlarmCtrl()
{
    UnInit();
}

int QQueryAlarmCtrl::InitAlarmQuery(IAlarmAnalyse* pAlarm, CTreeMsgTransfer* pTreeWorker)
{
    // Checked before anything is torn down, so a refused call leaves an earlier setup working.
    if (pAlarm == nullptr || pTreeWorker == nullptr)
        return -1;
    // Has to precede the assignment below, because UnInit removes the listener from the former
    // component and then clears m_pAlarm. It clears m_pEntity as well, so SetEntity must be called
    // after this method; the device information is kept.
    UnInit();
    m_pAlarm = pAlarm;
    // The implementation registers the panel with the component at each search.
    m_pImp->SetComponents(m_pDeviceInfo, pAlarm);
    m_pTree->SetTreeMsgTransfer(pTreeWorker);
    m_pTree->SetFilterMode(kTreeFilterAlarm);
    // The query trees' kinds plus alarm inputs, bays, doors, alarm hosts, door controllers,
    // dynamic devices and their channels: every device whose channels report alarms.
    m_pTree->InitDeviceTreeCtrl(TreeKinds({4, 9, 13, 35, 40, 41, 47}), true, false, 2, 0, false, "", 0x7fff);
    m_pTree->RequestTree();
    return 0;
}

void QQueryAlarmCtrl::UnInit()
{
    // Marks the search as ended without going through Finish: no sgnSearchFinished is sent, and an
    // answer still in the event queue is turned away by OnPage.
    m_nChannel = -1;
    // Once removed, the component calls no more; a page already posted is dropped with the panel.
    m_pImp->StopWatch();
    // Uses m_pAlarm before it is cleared below. With no component the step is skipped, so calling
    // UnInit repeatedly, as InitAlarmQuery and the destructor may do, is harmless here.
    if (m_pAlarm != nullptr)
        m_pAlarm->RemoveListener(m_pAlarmSubscriber);
    m_pAlarm = nullptr;
    m_pEntity = nullptr;
    if (m_pOutputs != nullptr)
        m_pOutputs->hide();
    // The tree lets go of its worker too, so the owner may end the worker next.
    m_pTree->UnInitDeviceTreeCtrl();
}

// Makes all its checks before touching the state of a running search; only the remembered ticks
// are updated earlier. Each refusal returns -1 without emitting sgnSearchFinished, while a request
// that fails after being accepted ends through Finish.
int QQueryAlarmCtrl::Search()
{
    if (m_pAlarm == nullptr)
        return -1;
    const QStringList channels = CheckedChannelIds(m_pTree);
    m_ticked = channels;
    // The same words as every query panel's search.
    if (channels.isEmpty()) {
        SetStatus(QString());
        PageServicesOf(this).Tell(
            this, QCoreApplication::translate("QQueryBaseCtrl", "Please select one channel at least!"));
        return -1;
    }
    // Ten channels still pass; the eleventh causes the refusal.
    if (channels.size() > kMaxChannels) {
        SetStatus(QString());
        PageServicesOf(this).Tell(
            this, QCoreApplication::translate("QQueryBaseCtrl", "Please select 10 channels at most!"));
        return -1;
    }
    // The range is the calendar window's: its dates with the times of its editors.
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    m_pCalendar->GetQueryTime(&nBegin, &nEnd);
    // Equal ends are refused too: a period from 08:00:00 to 08:00:00 on one day is empty.
    if (nEnd <= nBegin) {
        SetStatus(tr("endtime must bigger than begintime!"));
        return -1;
    }
    // The condition is owned here and freed when Search returns, so the pointer given to Query is
    // valid only during that call.
    std::unique_ptr<QueryCondition> pCond = CreateQueryCond();
    for (const QString& strId : channels)
        pCond->channelIds.push_back(strId.toStdString());
    pCond->nBegin = nBegin;
    pCond->nEnd = nEnd;
    // Refused while a request is outstanding: the implementation told the operator.
    if (m_pImp->Query(pCond.get()) != 0)
        return -1;
    // Set only once Query has accepted the search, so a refused one leaves the channel and total
    // of the search still running untouched.
    m_nChannel = 0;
    m_nTotal = 0;
    // Accepted, yet no request is outstanding: no answer would ever arrive. Ending here sends
    // sgnSearchFinished with -1 and a total of 0, without a preceding sgnSearchStarted.
    if (!m_pImp->IsBusy()) {
        Finish(-1, tr("The alarm query could not be sent (%1)").arg(-1));
        return -1;
    }
    SetStatus(tr("Querying..."));
    emit sgnSearchStarted();
    return 0;
}

void QQueryAlarmCtrl::SetCtrlEnabled(bool bEnabled)
{
    QQueryBaseCtrl::SetCtrlEnabled(bEnabled);
    m_pCalendar->setEnabled(bEnabled);
}

// Exactly one of the two is set visible, so there is always one button to switch back with.
void QQueryAlarmCtrl::ShowCalendar(bool bShow)
{
    m_pCalShow->setVisible(bShow);
    m_pBtnShowBar->setVisible(!bShow);
}

// The date and the time of day are set separately, since a search combines the calendar's dates
// with the editors' times. The labels are refreshed last, when both ends have their new values.
void QQueryAlarmCtrl::SetPeriod(const QDateTime& begin, const QDateTime& end)
{
    m_pCalendar->SetStartTime(QNoDstDateTime(begin).toTime_t());
    m_pCalendar->SetEndTime(QNoDstDateTime(end).toTime_t());
    m_pCalendar->StartTimeEdit()->setTime(begin.time());
    m_pCalendar->EndTimeEdit()->setTime(end.time());
    m_pCalendar->UpdateDateLabels();
}

int QQueryAlarmCtrl::DeviceKind(const QString& strChannelId) const
{
    // Every channel by its own device: a later alarm-host channel is one too.
    return m_pImp->DeviceKind(strChannelId);
}

int QQueryAlarmCtrl::OnQueryAlarm(QueryAlarmMsgPtr pMsg)
{
    if (pMsg == nullptr)
        return -1;
    // The length search stops at the size of the field, so an id that fills it completely without
    // a terminating zero is not read past its end.
    const QString strChannel =
        QString::fromUtf8(pMsg->m_condition.szChannelId,
                          int(strnlen(pMsg->m_condition.szChannelId, sizeof pMsg->m_condition.szChannelId)));
    // Held only during the call below, for OnPage to pass on if it accepts the answer. The record
    // lists go in as copies, so OnPage can move them into its signals while the message keeps its
    // own.
    m_pAnswer = pMsg;
    const bool bTaken = OnPage(strChannel, int(pMsg->m_nSequence), int(pMsg->m_nFirstNo),
                               int(pMsg->m_nResult), pMsg->m_alarms, pMsg->m_trafficAlarms);
    m_pAnswer.reset();
    return bTaken ? 0 : -1;
}

// Four things must agree: a search runs, and the channel, the start and the sequence number are
// those of the outstanding request. TakeAnswer stands last in the test, so an answer for another
// channel or start never reaches it.
bool QQueryAlarmCtrl::OnPage(const QString& strChannelId, int nSequence, int nFirst, int nResult,
                             std::vector<RWSdk::AlarmInfo> records,
                             std::vector<RWSdk::AlarmInfoEx> deviceRecords)
{
    // An answer leaves its channel ticked: unticked, a failed search lost the
    // operator's choice, and channels still ticked under a folded device were
    // searched again unseen.
    // Only the request asked last counts, once: a late answer of an earlier search is dropped.
    if (m_nChannel < 0 || strChannelId != m_pImp->CurrentChannel() || nFirst != m_pImp->FirstNo() ||
        !m_pImp->TakeAnswer(nSequence))
        return false;
    if (m_pAnswer != nullptr)
        emit SgnAlarmQueryNotify(m_pAnswer);
    if (nResult != 0) {
        // The reported result is made negative whatever its sign, since 0 stands for success: 7
        // and -7 both arrive as -7. The text shows the number as it came.
        Finish(nResult < 0 ? nResult : -nResult, tr("The alarm query failed (%1)").arg(nResult));
        return true;
    }
    // Both layouts count towards the same page: 300 records and 200 device records make a full
    // 500. The sum is taken before the lists are moved away, which would leave nothing reliable to
    // count.
    const int nCount = int(records.size() + deviceRecords.size());
    m_nTotal += nCount;
    if (!records.empty())
        emit sgnAlarmsFound(strChannelId, std::move(records));
    if (!deviceRecords.empty())
        emit sgnDeviceAlarmsFound(strChannelId, std::move(deviceRecords));
    // Without auto paging the viewer asks for more when it wants them.
    if (!m_bAutoPaging)
        SetStatus(tr("%1 alarm records so far").arg(m_nTotal));
    // Comes after the status text on purpose: a receiver may call QueryNextPage right here, and
    // its own text would otherwise be overwritten by the record count.
    emit sgnPageAnswered(strChannelId, nFirst, nCount);
    if (!m_bAutoPaging)
        return true;
    // A full page means more may follow.
    if (nCount == kPageSize) {
        if (m_pImp->QueryNext(nFirst + nCount) < 0)
            Finish(-1, tr("The alarm query could not be sent (%1)").arg(-1));
        return true;
    }
    NextChannel();
    return true;
}

bool QQueryAlarmCtrl::IsPagePending() const
{
    return m_pImp->IsBusy();
}

// A start of 0 does not repeat the current channel but leaves it. After a first page of 500
// records, 500 asks for more of the same channel and 0 goes to the next. A request that cannot be
// sent still returns 0; its failure is told by sgnSearchFinished.
int QQueryAlarmCtrl::QueryNextPage(int nStart)
{
    if (m_pAlarm == nullptr || m_nChannel < 0 || nStart < 0 || IsPagePending())
        return -1;
    SetStatus(tr("Querying..."));
    if (nStart == 0) {
        NextChannel();
        return 0;
    }
    if (m_pImp->QueryNext(nStart) < 0)
        Finish(-1, tr("The alarm query could not be sent (%1)").arg(-1));
    return 0;
}

int QQueryAlarmCtrl::QueryNextAlarm(int nStart)
{
    if (m_pImp == nullptr)
        return -1;
    QueryNextPage(nStart);
    return 0;
}

// With three channels, index 0 leads to channel 1, while index 2 gives 2 + 1 >= 3 and ends the
// search successfully, even if no records were found. Used by auto paging and by QueryNextPage
// alike.
void QQueryAlarmCtrl::NextChannel()
{
    if (m_pImp->ChannelIndex() + 1 >= m_pImp->ChannelCount()) {
        Finish(0,
               m_nTotal == 0 ? tr("No alarm records in this period") : tr("%1 alarm records").arg(m_nTotal));
        return;
    }
    m_nChannel = m_pImp->ChannelIndex() + 1;
    if (m_pImp->QueryNext(0) < 0)
        Finish(-1, tr("The alarm query could not be sent (%1)").arg(-1));
}

// A tick that arrives after the search has ended is ignored, so the operator is not asked about a
// request nobody waits for.
void QQueryAlarmCtrl::OnWatchTimeout()
{
    if (m_nChannel >= 0)
        m_pImp->OnTimer();
}

// The common end of a search, good or bad, except for UnInit. The watch is stopped and m_nChannel
// reset before the signal goes out, so a receiver already sees IsSearching as false. m_nTotal
// keeps its value until the next accepted search.
void QQueryAlarmCtrl::Finish(int nResult, const QString& strText)
{
    m_pWatch->stop();
    m_nChannel = -1;
    SetStatus(strText);
    emit sgnSearchFinished(nResult, m_nTotal);
}

void QQueryAlarmCtrl::SetStatus(const QString& strText)
{
    m_pStatus->setText(strText);
}

void QQueryAlarmCtrl::SetAlarmType(int nAlarmType)
{
    int nIndex = m_pType->findData(nAlarmType);
    if (nIndex < 0) {
        // A new entry is appended, so its index is the count less one. A second call with the same
        // number finds it by its data and adds no duplicate.
        m_pType->addItem(tr("Alarm type %1").arg(nAlarmType), nAlarmType);
        nIndex = m_pType->count() - 1;
    }
    m_pType->setCurrentIndex(nIndex);
}

bool QQueryAlarmCtrl::TickOnly(const QString& strChannelId)
{
    // Looked up first, so an unknown channel leaves the present ticks as they are.
    if (m_pTree->FindItemById(strChannelId.toStdString()) == nullptr)
        return false;
    // The loop runs over a list of ids taken beforehand, so unticking items does not disturb it.
    for (const QString& strTicked : CheckedChannelIds(m_pTree))
        m_pTree->SetItemCheckById(strTicked.toStdString(), false);
    // Remembered as well, so that a later rebuild of the tree ticks this channel and not the
    // earlier choice.
    m_ticked = QStringList{strChannelId};
    return m_pTree->SetItemCheckById(strChannelId.toStdString(), true);
}

QString QQueryAlarmCtrl::StatusText() const
{
    return m_pStatus->text();
}

}  // namespace GXM

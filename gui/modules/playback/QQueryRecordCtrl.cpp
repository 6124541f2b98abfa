/*
 * Turns the operator's settings into record searches and paints the days with records on the
 * calendar. A search goes from the button through the type and time-slice checks to a query
 * object, and SearchSent sorts results into started, busy or failed. Day marks take a second path:
 * ticks, month and source changes lead to QueryRecordDate, whose answers fill a map by channel
 * that UpdateDateMarks merges. That map, with its month and source, is guarded by m_mutexDate.
 * InitQuery must succeed before the core can be asked, and UnInit takes the components away again.
 */
#include "gui/modules/playback/QQueryRecordCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QQueryRecordCondWnd.h"
#include "gui/common/query/QQueryRecordImp.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

namespace {
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
// The module kind the tree filters by: channels the user may play back.
const int kRecordPanelFilter = 2;
}  // namespace

// Builds the widgets first, then connects them, then restores the remembered state. The order
// matters towards the end, where the video type is set before its change signals are connected.
QQueryRecordCtrl::QQueryRecordCtrl(QWidget* pParent)
    : QQueryBaseCtrl(pParent), m_pSubscriber(new QQuerySubsscriber(this))
{
    setObjectName("QQueryRecordCtrl");
    // Two query objects are kept apart: this one fetches the records, the next one only asks which
    // days have any.
    m_pRecordImp = new QQueryRecordImp(this);
    m_pRecordDateImp = new QQueryRecordDateImp(this);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pMain = new QWidget(this);
    pMain->setObjectName("widget");
    auto* pMainLayout = new QVBoxLayout(pMain);
    pMainLayout->setObjectName("m_pVBoxLayout");
    pMainLayout->setSpacing(5);
    pMainLayout->setContentsMargins(0, 6, 0, 0);
    pLayout->addWidget(pMain);

    // The source above the tree of the channels to search.
    auto* pTreeTop = new QWidget(pMain);
    pTreeTop->setObjectName("wgtTreeTop");
    auto* pTreeLayout = new QVBoxLayout(pTreeTop);
    pTreeLayout->setContentsMargins(0, 1, 0, 8);
    m_pRecordCondWnd = new QQueryRecordCondWnd(pTreeTop);
    m_pRecordCondWnd->setObjectName("m_pRecordCondWnd");
    m_pRecordCondWnd->setFixedHeight(25);
    pTreeLayout->addWidget(m_pRecordCondWnd);
    m_pTree = new QDeviceTreeWndOrg(pTreeTop);
    m_pTree->setObjectName("m_pTreeWnd");
    pTreeLayout->addWidget(m_pTree, 1);
    pMainLayout->addWidget(pTreeTop, 1);
    // InitTree works on m_pTreeWnd, so it has to name the same tree as m_pTree.
    m_pTreeWnd = m_pTree;

    // The calendar folds away to leave the tree more room.
    auto* pCalShow = new QWidget(pMain);
    pCalShow->setObjectName("wgtCalShow");
    auto* pCalLayout = new QVBoxLayout(pCalShow);
    pCalLayout->setSpacing(3);
    pCalLayout->setContentsMargins(5, 0, 5, 5);
    m_pBtnShowRow = new QWidget(pCalShow);
    m_pBtnShowRow->setObjectName("wgtBtnShow");
    auto* pShowLayout = new QVBoxLayout(m_pBtnShowRow);
    pShowLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnShow = new QPushButton(tr("Show calendar"), m_pBtnShowRow);
    m_pBtnShow->setObjectName("m_btnShow");
    pShowLayout->addWidget(m_pBtnShow);
    pCalLayout->addWidget(m_pBtnShowRow);
    m_pCalendarSub = new QWidget(pCalShow);
    m_pCalendarSub->setObjectName("wgtCalShowSub");
    auto* pSubLayout = new QVBoxLayout(m_pCalendarSub);
    pSubLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnHide = new QPushButton(tr("Hide calendar"), m_pCalendarSub);
    m_pBtnHide->setObjectName("m_btnHide");
    pSubLayout->addWidget(m_pBtnHide);
    m_pCalendarView = new QQueryCalendarWnd(m_pCalendarSub, QQueryCalendarWnd::kEmbedded);
    m_pCalendarView->setObjectName("m_pCelendarWidget");
    m_pCalendar = m_pCalendarView->Calendar();
    // The calendar's cells are small: two digits must show whole.
    m_pCalendar->DayTable()->setTextElideMode(Qt::ElideNone);
    QFont dayFont = m_pCalendar->DayTable()->font();
    dayFont.setPointSizeF(dayFont.pointSizeF() * 0.85);
    m_pCalendar->DayTable()->setFont(dayFont);
    // As large as the calendar's own days and names need, and no smaller than its skin's.
    m_pCalendarView->setFixedSize(m_pCalendar->sizeHint().expandedTo(QSize(168, 185)));
    pSubLayout->addWidget(m_pCalendarView, 0, Qt::AlignHCenter);

    // The time-slice box and its day's begin and end times: centre records only.
    m_pTimeSliceRow = new QWidget(m_pCalendarSub);
    m_pTimeSliceRow->setObjectName("widget_4");
    auto* pSliceLayout = new QHBoxLayout(m_pTimeSliceRow);
    pSliceLayout->setContentsMargins(8, 0, 0, 0);
    m_pTimeSlice = new QCheckBox(tr("TimeSlice"), m_pTimeSliceRow);
    m_pTimeSlice->setObjectName("m_btnTimeSlice");
    m_pTimeSlice->setToolTip(tr("Play the first chosen channel's period in every window, one part each"));
    pSliceLayout->addWidget(m_pTimeSlice);
    pSliceLayout->addStretch(1);
    pSubLayout->addWidget(m_pTimeSliceRow);
    m_pTimeRows = new QWidget(m_pCalendarSub);
    m_pTimeRows->setObjectName("wgtTime");
    auto* pTimeLayout = new QFormLayout(m_pTimeRows);
    pTimeLayout->setContentsMargins(8, 0, 0, 0);
    // The slice editors hold only times of day and start at the whole day; TimeSliceSearch adds
    // the date selected on the calendar.
    m_pSliceBegin = new QTimeEdit(QTime(0, 0, 0), m_pTimeRows);
    m_pSliceBegin->setObjectName("m_editBeginTime");
    m_pSliceEnd = new QTimeEdit(QTime(23, 59, 59), m_pTimeRows);
    m_pSliceEnd->setObjectName("m_editEndTime");
    for (QTimeEdit* pEdit : {m_pSliceBegin, m_pSliceEnd})
        pEdit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    auto* pBeginText = new QLabel(tr("begin time"), m_pTimeRows);
    pBeginText->setObjectName("m_textBeginTime");
    auto* pEndText = new QLabel(tr("end time"), m_pTimeRows);
    pEndText->setObjectName("m_textEndTime");
    pTimeLayout->addRow(pBeginText, m_pSliceBegin);
    pTimeLayout->addRow(pEndText, m_pSliceEnd);
    pSubLayout->addWidget(m_pTimeRows);
    pCalLayout->addWidget(m_pCalendarSub);
    pMainLayout->addWidget(pCalShow);

    auto* pPeriod = new QFormLayout;
    m_pBegin = new QDateTimeEdit(this);
    m_pBegin->setDisplayFormat(kTimeFormat);
    m_pBegin->setCalendarPopup(true);
    pPeriod->addRow(tr("Begin"), m_pBegin);
    m_pEnd = new QDateTimeEdit(this);
    m_pEnd->setDisplayFormat(kTimeFormat);
    m_pEnd->setCalendarPopup(true);
    pPeriod->addRow(tr("End"), m_pEnd);
    auto* pGroup = new QWidget(this);
    pGroup->setObjectName("m_GroupWidget");
    auto* pGroupLayout = new QHBoxLayout(pGroup);
    pGroupLayout->setContentsMargins(0, 0, 0, 5);
    auto* pTypeLabel = new QLabel(tr("videoType"), pGroup);
    pTypeLabel->setObjectName("label_3");
    pTypeLabel->setMinimumWidth(68);
    m_pRecType = new QRecTypeComboBox(pGroup);
    m_pRecType->setObjectName("m_comVideoType");
    m_pRecType->setMinimumWidth(108);
    pGroupLayout->addWidget(pTypeLabel);
    pGroupLayout->addWidget(m_pRecType, 1);
    pPeriod->addRow(pGroup);
    pMainLayout->addLayout(pPeriod);

    m_pQueryBtn = new QPushButton(tr("Query"), this);
    m_pQueryBtn->setObjectName("m_btnSearch");
    pMainLayout->addWidget(m_pQueryBtn);

    // The core answers on its own threads: the copies come queued.
    connect(m_pSubscriber, &QQuerySubsscriber::SgnQueryHasRecordDate, this,
            &QQueryRecordCtrl::OnQueryHasRecordDate, Qt::QueuedConnection);
    connect(m_pSubscriber, &QQuerySubsscriber::SgnQueryInfoNotify, this, &QQueryRecordCtrl::OnCtrlQueryRecord,
            Qt::QueuedConnection);
    connect(m_pSubscriber, &QQuerySubsscriber::SgnQueryRecordTagNotify, this,
            &QQueryRecordCtrl::OnCtrlQueryTag, Qt::QueuedConnection);
    connect(m_pSubscriber, &QQuerySubsscriber::SgnQueryRecordLockNotify, this,
            &QQueryRecordCtrl::OnCtrlQueryLockRec, Qt::QueuedConnection);
    // SearchSent emits this signal too, so a busy time slice ends in the same question as any
    // other busy search.
    connect(this, &QQueryBaseCtrl::sgnQueryBusy, this, &QQueryRecordCtrl::OnQueryRecordBusy);
    connect(m_pTree, &QDeviceTreeWnd::sgnReCreateTree, this, &QQueryRecordCtrl::OnTreeRecreated);
    connect(m_pCalendar->DayTable(), &QTableWidget::itemClicked, this, [this](QTableWidgetItem* pItem) {
        // Stays false for a missing item or a cell whose text is no number, and the period is then
        // left alone.
        bool bOk = false;
        const int nDay = pItem != nullptr ? pItem->text().toInt(&bOk) : 0;
        int nYear = 0;
        int nMonth = 0;
        m_pCalendar->GetYearMonth(&nYear, &nMonth);
        if (bOk)
            PickDay(QDate(nYear, nMonth, nDay));
    });
    // Taken before the source signal is connected, so that OnChangeRecSrc can tell a real change
    // from a click on the source already chosen.
    m_nRecSource = m_pRecordCondWnd->Source();
    connect(m_pRecordCondWnd, &QQueryRecordCondWnd::SgnClickRecSource, this,
            &QQueryRecordCtrl::OnChangeRecSrc);
    connect(m_pRecordCondWnd, &QQueryRecordCondWnd::SgnSelectTimeSlice, this,
            &QQueryRecordCtrl::OnShowTimeSlice);
    connect(m_pTimeSlice, &QCheckBox::clicked, this, &QQueryRecordCtrl::OnShowTimeSlice);
    // Also wired by the base once the components are given: once only.
    connect(m_pBtnShow, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarShow,
            Qt::UniqueConnection);
    connect(m_pBtnHide, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarHide,
            Qt::UniqueConnection);
    connect(m_pQueryBtn, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClickedBtnSearch,
            Qt::UniqueConnection);
    // The box must list the current source's types before ApplyVideoType looks for the remembered
    // row among them.
    m_pRecType->SetMode(Source());
    // The remembered types: a row of the box's list, every type when it is no row of this source's.
    {
        QIniSettings ini(QAppPaths::SettingsFile());
        ApplyVideoType(ini.ReadInt(QStringLiteral("playback"), QStringLiteral("videotype"), 0));
    }
    // Noted before the change signals are connected, so restoring the remembered choice does not
    // write it back to the settings.
    m_nVideoType = VideoTypeRow();
    // The box shows each new choice by replacing its one item: that is when it is kept.
    connect(m_pRecType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QQueryRecordCtrl::OnComVideoTypeChange);
    connect(m_pRecType->model(), &QAbstractItemModel::rowsInserted, this,
            [this] { OnComVideoTypeChange(0); });
    // The slice widgets are put in their starting state here; ShowCalendar below then decides on
    // the time rows again from the remembered box.
    m_pTimeRows->hide();
    m_pTimeSliceRow->setVisible(m_nRecSource == kSourceCenter);
    ShowCalendar(true);
    // Puts calendar and editors on today, so the period is valid before the operator touches
    // anything.
    Reset();
    ClearRecordDates();
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());
}

// Both query objects get the same component, but only after InitCtrl succeeded: on any failure the
// result is -1 and they are left as they were.
int QQueryRecordCtrl::InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryComponent* pQuery,
                                IOprLogHandleComponent* pOprLog)
{
    if (pDeviceInfo == nullptr || pQuery == nullptr || pOprLog == nullptr)
        return -1;
    if (InitCtrl(pDeviceInfo, pOprLog) != 0)
        return -1;
    m_pRecordImp->SetQueryComponent(pQuery);
    m_pRecordDateImp->SetQueryComponent(pQuery);
    m_pQuery = pQuery;
    m_pQueryBtn->setText(tr("SearchRecord"));
    SetSubsscriber(m_pSubscriber);
    return 0;
}

// Clears every pointer through which the panel asks the core. Afterwards QueryChannels answers
// -7001 and QueryRecordDate stops before it sends anything.
void QQueryRecordCtrl::UnInit()
{
    QQueryBaseCtrl::UnInit();
    // Nothing more is asked of components that go.
    m_pDeviceInfo = nullptr;
    m_pRecordImp->SetQueryComponent(nullptr);
    m_pRecordDateImp->SetQueryComponent(nullptr);
    m_pQuery = nullptr;
}

int QQueryRecordCtrl::InitTree()
{
    if (m_pTreeWnd == nullptr)
        return -1;
    m_pTreeWnd->SetFilterMode(kRecordPanelFilter);
    m_pTreeWnd->InitDeviceTreeCtrl(TreeKinds({32, 33, 34}), true, false, 2, 0, true, "", 0x7FFF);
    return 0;
}

QQueryBaseImp* QQueryRecordCtrl::CreateQueryImp()
{
    return m_pRecordImp;
}

QQueryCondBaseWnd* QQueryRecordCtrl::InitCondWnd()
{
    return m_pRecordCondWnd;
}

QQueryCalendarWnd* QQueryRecordCtrl::InitCalendar()
{
    return m_pCalendarView;
}

QDeviceTreeWnd* QQueryRecordCtrl::GetTreeWnd()
{
    return m_pTree;
}

// The type members must be set beforehand, as OnBnClickedBtnSearch does. Channels, period and
// subscriber are not filled in here; TimeSliceSearch adds them itself.
std::unique_ptr<QueryCondition> QQueryRecordCtrl::CreateQueryCond()
{
    auto pCond = std::make_unique<RecordQueryCondition>();
    m_pRecordCondWnd->GetCondition(pCond.get());
    pCond->nStreamType = m_nStreamType;
    pCond->nRecordType = m_nRecordType;
    pCond->recordTypes = m_vecRecordType;
    return pCond;
}

void QQueryRecordCtrl::GetQueryTime()
{
    // The period editors follow the day picked on the calendar and may narrow it.
    m_nBeginTime = Begin().isValid() ? int64_t(Begin().toTime_t()) : 0;
    m_nEndTime = End().isValid() ? int64_t(End().toTime_t()) : 0;
    // Centre records are filed by the day they were cut: a day either side finds them all.
    if (m_pRecordCondWnd->Source() == kSourceCenter && m_nBeginTime != 0 && m_nEndTime != 0) {
        // Picking 10 July gives 9 July 00:00:00 to 11 July 23:59:59. The test for 0 above keeps an
        // invalid time at 0 instead of turning it into -86400 or 86400.
        m_nBeginTime -= 86400;
        m_nEndTime += 86400;
    }
}

// The list can still be empty when no current channel is known, and TimeSliceSearch then asks the
// operator to choose one.
std::vector<std::string> QQueryRecordCtrl::CheckedChannels() const
{
    std::vector<std::string> channels = QQueryBaseCtrl::CheckedChannels();
    // Nothing ticked: the channel the operator stands on.
    if (channels.empty() && m_currentChannel) {
        const std::string strId = m_currentChannel();
        if (!strId.empty())
            channels.push_back(strId);
    }
    return channels;
}

// Freezes the choices of this search in members before anything is sent, since CreateQueryCond and
// SearchSent read them later. Without a time slice the base class carries on; with one,
// TimeSliceSearch does.
void QQueryRecordCtrl::OnBnClickedBtnSearch()
{
    m_nStreamType = 0;
    // An empty list stops the search here, which also makes the front() below valid.
    m_vecRecordType = RecordTypes();
    if (m_vecRecordType.empty()) {
        PageServicesOf(this).Tell(this, tr("please choose record video type."));
        return;
    }
    m_nRecordType = m_vecRecordType.front();
    // Each source remembers its own box, so the slice state is taken from the flag that belongs to
    // the chosen one.
    m_bTimeSlice = m_pRecordCondWnd->Source() == kSourceCenter ? m_bTimeSliceCenter : m_bTimeSliceDev;
    // Only a candidate: it becomes m_queryDay in SearchSent once the query was accepted, so a
    // refused search leaves the former day in place.
    m_pendingDay = Begin().date();
    if (!m_bTimeSlice) {
        QQueryBaseCtrl::OnBnClickedBtnSearch();
        return;
    }
    emit SgnSelectFirstWnd();
    if (m_pSliceBegin->time() < m_pSliceEnd->time())
        TimeSliceSearch();
    else
        PageServicesOf(this).Tell(this, tr("Begintime must bigger than endtime"));
}

// Searches one channel over part of one day, to be divided among m_nWndDivision windows. Each
// check tells the operator what is missing and returns before anything is sent or logged.
void QQueryRecordCtrl::TimeSliceSearch()
{
    if (m_pQueryImp == nullptr || m_pCondWnd == nullptr || m_pCalendarWnd == nullptr)
        return;
    std::unique_ptr<QueryCondition> pCond = CreateQueryCond();
    const std::vector<std::string> channels = CheckedChannels();
    if (channels.empty()) {
        PageServicesOf(this).Tell(
            this, QCoreApplication::translate("QQueryBaseCtrl", "Please select one channel at least!"));
        return;
    }
    // A slice shows a single channel's period in all windows, so a second ticked channel is
    // refused and not silently dropped.
    if (channels.size() > 1) {
        PageServicesOf(this).Tell(this, tr("TimeSlice Query:you can only select one channel!"));
        return;
    }
    GetQueryTime();
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    m_pCalendarWnd->GetSelectedDate(&nYear, &nMonth, &nDay);
    const QDate day(nYear, nMonth, nDay);
    // Replaces the period GetQueryTime left, including the extra day either side for centre
    // records: a slice covers exactly the chosen times. An invalid day gives 0, which the check
    // below refuses.
    m_nBeginTime =
        day.isValid() ? int64_t(QNoDstDateTime(QDateTime(day, m_pSliceBegin->time())).toTime_t()) : 0;
    m_nEndTime = day.isValid() ? int64_t(QNoDstDateTime(QDateTime(day, m_pSliceEnd->time())).toTime_t()) : 0;
    if (m_nBeginTime == 0 || m_nEndTime == 0 || m_nBeginTime >= m_nEndTime) {
        PageServicesOf(this).Tell(this,
                                  QCoreApplication::translate("QQueryBaseCtrl", "Please check the time!"));
        return;
    }
    // Every window needs at least one second: with 16 windows, 10:00:00 to 10:00:15 is 15 seconds
    // and is refused, while 10:00:16 passes.
    if (m_nEndTime - m_nBeginTime < m_nWndDivision) {
        PageServicesOf(this).Tell(this, tr("record length is too short!"));
        return;
    }
    WriteQueryLog(channels.front().c_str(), "Query Record in time Slice");
    pCond->channelIds = channels;
    pCond->nBegin = m_nBeginTime;
    pCond->nEnd = m_nEndTime;
    pCond->pSubscriber = m_pSubsscriber;
    m_pendingDay = day;
    // Goes out before the query, so listeners hear of the new search ahead of its result.
    emit sgnBtnSearchClickedWithoutRes();
    SearchSent(m_pRecordImp->QueryTimeSlice(pCond.get(), m_nWndDivision), 1);
}

// Three outcomes: one of the busy codes raises the question whether to drop the running query, any
// other code but 0 is reported as failed, and 0 makes the pending search the current one.
void QQueryRecordCtrl::SearchSent(int nResult, int nChannels)
{
    if (nResult == kRecordBusy || nResult == kLockBusy || nResult == kTagBusy) {
        emit sgnQueryBusy();
        return;
    }
    // A search the core did not take is not reported as started.
    if (nResult != 0) {
        emit sgnSearchFailed(nResult);
        return;
    }
    // The slice flag and the day are taken over before the signal, so its listeners already find
    // the values of the new search.
    m_bSliceSearch = m_bTimeSlice;
    m_queryDay = m_pendingDay;
    emit sgnBnSearchClicked(nChannels);
}

// Searches given channels and a period without using the tree or the editors; only the video types
// still come from the box. Returns -7001 while no component or subscriber is set, -1 for bad
// arguments, otherwise the query object's result. A busy result goes back to the caller and the
// operator is not asked.
int QQueryRecordCtrl::QueryChannels(const QStringList& channels, int nSource, const QNoDstDateTime& begin,
                                    const QNoDstDateTime& end)
{
    if (m_pRecordImp->QueryComponent() == nullptr || m_pSubsscriber == nullptr)
        return -7001;
    // The period must have some length: a begin equal to the end is refused. An unknown source is
    // refused too.
    if (channels.isEmpty() || channels.size() > kMaxRecordChannels ||
        (nSource != kSourceDevice && nSource != kSourceCenter) || !begin.isValid() || !end.isValid() ||
        !(begin < end))
        return -1;
    RecordQueryCondition condition;
    for (const QString& strChannel : channels) {
        if (strChannel.isEmpty())
            return -1;
        condition.channelIds.push_back(strChannel.toStdString());
    }
    condition.nSource = nSource;
    condition.recordTypes = RecordTypes();
    // With no type chosen the search still goes out, with 0 as its single type; the button's
    // search stops in that case.
    condition.nRecordType = condition.recordTypes.empty() ? 0 : condition.recordTypes.front();
    condition.nStreamType = 0;
    // The period is sent exactly as given, without the extra day either side that GetQueryTime
    // adds for centre records.
    condition.nBegin = begin.toTime_t();
    condition.nEnd = end.toTime_t();
    condition.pSubscriber = m_pSubsscriber;
    emit sgnBtnSearchClickedWithoutRes();
    const int nResult = m_pRecordImp->Query(&condition);
    // The slice flag and the pending day change only on success, so a refused call leaves the
    // state of the last search as it was.
    if (nResult == 0) {
        m_bTimeSlice = false;
        m_pendingDay = begin.date();
        SearchSent(0, channels.size());
    }
    return nResult;
}

// True when the operator agrees to drop the running query. It needs only a widget, so the lock
// panel asks the same question through it.
bool QQueryRecordCtrl::AskDropBusyQuery(QWidget* pParent)
{
    return PageServicesOf(pParent).Confirm(pParent, tr("Querying now,cancel or not!"));
}

void QQueryRecordCtrl::OnQueryRecordBusy()
{
    if (!AskDropBusyQuery(this))
        return;
    // Cancelled first, or the repeated search would find the same query running. The repeat reads
    // the controls afresh, so changes made in the meantime count.
    m_pRecordImp->CancelQuery();
    OnBnClickedBtnSearch();
}

// This and the next two slots hand queued answers on as the panel's own signals; a null set is
// dropped.
void QQueryRecordCtrl::OnCtrlQueryRecord(RecordFileSetPtr pSet)
{
    if (pSet)
        emit SgnRecordQueryNotify(pSet);
}

void QQueryRecordCtrl::OnCtrlQueryTag(RecordTagSetPtr pSet)
{
    if (pSet)
        emit SgnTagQueryNotify(pSet);
}

void QQueryRecordCtrl::OnCtrlQueryLockRec(RecordLockSetPtr pSet)
{
    if (pSet)
        emit SgnLockRecordNotify(pSet);
}

int QQueryRecordCtrl::GetSelectedDate(int* pYear, int* pMonth, int* pDay) const
{
    m_pCalendar->GetSelectedDate(pYear, pMonth, pDay);
    return 0;
}

void QQueryRecordCtrl::LocateChannel(const char* pszId)
{
    if (pszId != nullptr)
        m_pTree->LocateItem(pszId);
}

bool QQueryRecordCtrl::IsTreeOptionFlagSet() const
{
    return m_pTree->IsOptionFlagSet();
}

// Sets the slice widgets to what the new source remembers. setChecked does not emit clicked, so
// OnShowTimeSlice does not run and neither remembered flag is overwritten.
void QQueryRecordCtrl::OnChangeRecSrc(int nSource)
{
    if (nSource == kSourceDevice) {
        m_pTimeSlice->setChecked(m_bTimeSliceDev);
        m_pTimeRows->hide();
        m_pTimeSliceRow->hide();
    } else if (nSource == kSourceCenter) {
        m_pTimeSliceRow->show();
        m_pTimeRows->setVisible(m_bTimeSliceCenter);
        m_pTimeSlice->setChecked(m_bTimeSliceCenter);
    }
    // A click on the source already chosen refreshes the widgets above but does not fetch the days
    // again.
    if (nSource == m_nRecSource)
        return;
    // Must be set before QueryRecordDate, which stores it as the source the answers are compared
    // with.
    m_nRecSource = nSource;
    QueryRecordDate(true);
    m_pRecType->SetMode(nSource);
}

// Keeps the box's state under the current source, so switching to the other source and back brings
// it back.
void QQueryRecordCtrl::OnShowTimeSlice()
{
    const bool bOn = m_pTimeSlice->isChecked();
    m_pTimeRows->setVisible(bOn);
    if (m_pRecordCondWnd->Source() == kSourceCenter)
        m_bTimeSliceCenter = bOn;
    else
        m_bTimeSliceDev = bOn;
}

namespace {

// The masks of the record-type box's rows, in their order: every type first.
const quint64 kDeviceRowMasks[] = {QRecTypeComboBox::kDeviceAll, 1, 2};
const quint64 kCenterRowMasks[] = {QRecTypeComboBox::kCenterAll, 4, 8, 16, 32, 64};

}  // namespace

// Finds the box's mask among the rows of its source: with centre records, mask 8 is row 2. A mask
// that equals no row, or a mode that is neither source, gives -1.
int QQueryRecordCtrl::VideoTypeRow() const
{
    const quint64* pRows = kDeviceRowMasks;
    int nRows = int(sizeof kDeviceRowMasks / sizeof kDeviceRowMasks[0]);
    if (m_pRecType->Mode() == kSourceCenter) {
        pRows = kCenterRowMasks;
        nRows = int(sizeof kCenterRowMasks / sizeof kCenterRowMasks[0]);
    } else if (m_pRecType->Mode() != kSourceDevice) {
        return -1;
    }
    for (int n = 0; n < nRows; ++n)
        if (pRows[n] == m_pRecType->Mask())
            return n;
    return -1;
}

// Row 0 or below changes nothing and leaves the box as SetMode set it up.
void QQueryRecordCtrl::ApplyVideoType(int nRow)
{
    if (nRow <= 0)
        return;
    // The box takes a choice as a click on its row: its rows are listed, that one clicked.
    m_pRecType->OnBeginOper();
    QListWidget* pList = m_pRecType->TypeList();
    // Row 0 of the list is every type: a row past the source's types is none of them.
    auto* pLabel =
        nRow < pList->count() ? qobject_cast<QTypeLabel*>(pList->itemWidget(pList->item(nRow))) : nullptr;
    // The device masks have rows 0 to 2 only, so a 5 remembered from centre records may find no
    // label. The box is then set up afresh for its mode.
    if (pLabel != nullptr)
        emit pLabel->clicked(true);
    else
        m_pRecType->SetMode(m_pRecType->Mode());
}

void QQueryRecordCtrl::OnComVideoTypeChange(int /*nIndex*/)
{
    // The box's index is that of its one summary item: the row of the choice is kept instead.
    const int nRow = VideoTypeRow();
    // One choice can arrive through both connected signals; comparing with the kept row means it
    // is written once. A choice that is no single row is not kept.
    if (nRow < 0 || nRow == m_nVideoType)
        return;
    m_nVideoType = nRow;
    QIniSettings ini(QAppPaths::SettingsFile());
    ini.WriteInt(QStringLiteral("playback"), QStringLiteral("videotype"), nRow);
}

QQueryRecordCtrl::~QQueryRecordCtrl()
{
    // The children go after this part of the panel: what they still tell reaches nothing here.
    disconnect(m_pRecType->model(), nullptr, this, nullptr);
    disconnect(m_pRecType, nullptr, this, nullptr);
    disconnect(m_pTree, nullptr, this, nullptr);
    disconnect(m_pCalendarView, nullptr, this, nullptr);
    // The answers still queued find no entry to fill.
    wbl::DMutexGuard guard(m_mutexDate);
    // The guard is a local of the destructor body, so the mutex is released before the members,
    // the mutex among them, are destroyed.
    m_mapRecordDate.clear();
}

int QQueryRecordCtrl::Source() const
{
    return m_pRecordCondWnd->Source();
}

QRadioButton* QQueryRecordCtrl::SourceButton(int nSource) const
{
    return m_pRecordCondWnd->SourceButton(nSource);
}

// Tells what the box of the current source remembers. It can differ from m_bTimeSlice, which holds
// the state at the last search.
bool QQueryRecordCtrl::IsTimeSlice() const
{
    return Source() == kSourceCenter ? m_bTimeSliceCenter : m_bTimeSliceDev;
}

// The first of the chosen types, or 0 when none is chosen.
int QQueryRecordCtrl::RecordType() const
{
    const std::vector<int32_t> types = RecordTypes();
    return types.empty() ? 0 : types.front();
}

std::vector<int32_t> QQueryRecordCtrl::RecordTypes() const
{
    std::vector<int32_t> types;
    m_pRecType->GetRecordTypes(types);
    return types;
}

QNoDstDateTime QQueryRecordCtrl::Begin() const
{
    return QNoDstDateTime(m_pBegin->dateTime());
}

QNoDstDateTime QQueryRecordCtrl::End() const
{
    return QNoDstDateTime(m_pEnd->dateTime());
}

// Accepts 0 to 35; any other number leaves the former window selected.
void QQueryRecordCtrl::SetSelectedWnd(int nWnd)
{
    if (nWnd >= 0 && nWnd < 36)
        m_nSelectedWnd = nWnd;
}

void QQueryRecordCtrl::Reset()
{
    const QDate today = QDate::currentDate();
    m_pCalendar->SetDate(today.year(), today.month(), today.day());
    PickDay(today);
}

// Makes the calendar's selection and both editors agree on one day. An invalid date, such as day
// 31 in a month of 30, changes nothing.
void QQueryRecordCtrl::PickDay(const QDate& day)
{
    if (!day.isValid())
        return;
    // The picked day is also a time slice's day.
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    m_pCalendar->GetSelectedDate(&nYear, &nMonth, &nDay);
    // After a click the calendar may already stand on this day, and it is moved only when it does
    // not.
    if (QDate(nYear, nMonth, nDay) != day)
        m_pCalendar->SetDate(day.year(), day.month(), day.day());
    m_pBegin->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(day, QTime(23, 59, 59)));
}

void QQueryRecordCtrl::ShowCalendar(bool bShow)
{
    m_pCalendarSub->setVisible(bShow);
    m_pBtnShowRow->setVisible(!bShow);
    // The slice rows come back as the source's remembered box left them.
    const bool bSlice = bShow && IsTimeSlice();
    m_pTimeRows->setVisible(bSlice);
    // Folding the calendar away also clears the box, but setChecked emits no clicked signal, so
    // the remembered flags survive and bring it back later.
    m_pTimeSlice->setChecked(bSlice);
}

bool QQueryRecordCtrl::IsCalendarShown() const
{
    // Tells the calendar's own hidden state, which holds even while the whole panel is not on
    // screen.
    return !m_pCalendarSub->isHidden();
}

// Answers from the stored days only and asks nothing. For a month other than the stored one the
// set is empty.
QSet<int> QQueryRecordCtrl::MarkedDays(int nYear, int nMonth) const
{
    QSet<int> days;
    wbl::DMutexGuard guard(m_mutexDate);
    if (nYear != m_nDateYear || nMonth != m_nDateMonth)
        return days;
    // Position 0 is day 1, so a flag at position 13 gives day 14. A channel not yet answered has
    // an empty list and adds nothing; the bound of 31 covers lists that are longer.
    for (const auto& entry : m_mapRecordDate)
        for (size_t n = 0; n < entry.second.size() && n < 31; ++n)
            if (entry.second[n] != 0)
                days.insert(int(n) + 1);
    return days;
}

// Lists every channel with an entry, including those asked whose answer is still to come.
QStringList QQueryRecordCtrl::DateChannels() const
{
    QStringList channels;
    wbl::DMutexGuard guard(m_mutexDate);
    for (const auto& entry : m_mapRecordDate)
        channels << QString::fromStdString(entry.first);
    return channels;
}

// Year and month go to 0 along with the entries, so an answer still on its way matches no month
// and is turned away. The calendar is cleared only after the mutex is released.
void QQueryRecordCtrl::ClearRecordDates()
{
    {
        wbl::DMutexGuard guard(m_mutexDate);
        m_nDateRecSource = 0;
        m_nDateYear = 0;
        m_nDateMonth = 0;
        m_mapRecordDate.clear();
    }
    m_pCalendarView->ClearRecordMarks();
}

void QQueryRecordCtrl::OnTreeRecreated()
{
    ClearRecordDates();
}

void QQueryRecordCtrl::OnMonthYearChanged(int /*nYear*/, int /*nMonth*/)
{
    // The stored days belong to the former month, so they are all dropped. The new month is read
    // from the calendar itself, not from the parameters.
    QueryRecordDate(true);
}

// Keeps the stored days in step with the ticks. A new tick asks only for channels without an
// entry, while a removed one drops the entries below it and needs no new answer for the rest.
void QQueryRecordCtrl::OnTreeItemCheckClicked(TreeItem* pItem, bool bChecked, QWidget* /*pWnd*/)
{
    if (pItem == nullptr)
        return;
    if (bChecked) {
        QueryRecordDate(false);
        return;
    }
    const std::string strId = pItem->GetId();
    if (pItem->IsChannel()) {
        RemoveDateEntries([&strId](const std::string& strChannel) { return strChannel == strId; });
    } else if (pItem->IsDevice()) {
        // Every channel of the device, of whichever unit.
        IDeviceInfoComponent* pInfo = m_pDeviceInfo;
        // A channel whose device cannot be looked up is kept, and without a device component no
        // entry matches at all.
        RemoveDateEntries([&strId, pInfo](const std::string& strChannel) {
            std::string strDevice;
            return pInfo != nullptr && pInfo->GetDevIdByChnlId(strChannel, strDevice) == 0 &&
                   strDevice == strId;
        });
    } else {
        // For an item that is neither channel nor device, everything is dropped and asked again
        // from the ticks that remain.
        QueryRecordDate(true);
    }
}

// Drops the entries whose channel the given test accepts. The test runs while m_mutexDate is held,
// so it must not call a method that locks it.
void QQueryRecordCtrl::RemoveDateEntries(const std::function<bool(const std::string&)>& which)
{
    bool bRemoved = false;
    {
        wbl::DMutexGuard guard(m_mutexDate);
        for (auto it = m_mapRecordDate.begin(); it != m_mapRecordDate.end();) {
            if (which(it->first)) {
                // erase returns the next entry; advancing the erased iterator would be invalid.
                it = m_mapRecordDate.erase(it);
                bRemoved = true;
            } else {
                ++it;
            }
        }
    }
    if (!bRemoved)
        return;
    // The marks are worked out anew and not just taken off, since another channel may have records
    // on the same day. The query after it can then reach ticked channels that lay beyond the limit
    // before.
    UpdateDateMarks();
    QueryRecordDate(false);
}

// Centre records can be asked for without looking at the device. Device records need a device that
// can be looked up; a maker text that is no number reads as 0 and so does not rule it out.
bool QQueryRecordCtrl::CanAskDays(const QString& strChannelId, int nSource) const
{
    if (nSource == kSourceCenter)
        return true;
    if (nSource != kSourceDevice || m_pDeviceInfo == nullptr)
        return false;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.toUtf8().constData(), device) != 0)
        return false;
    // Maker 2's devices keep no days to ask; an offline device cannot answer.
    return QString::fromStdString(device.m_strManufacturer).trimmed().toInt() != 2 && device.m_nStatus == 1;
}

// Asks for the days with records in the month shown, one request per ticked channel that has no
// entry yet. With bReset all entries go first, which is needed when month or source changed;
// without it the days already known stay.
void QQueryRecordCtrl::QueryRecordDate(bool bReset)
{
    int nYear = 0;
    int nMonth = 0;
    m_pCalendarView->GetShownYearMonth(&nYear, &nMonth);
    const QDate first(nYear, nMonth, 1);
    if (!first.isValid())
        return;
    // The range is the whole month: February 2024 runs from the 1st at 00:00:00 to the 29th at
    // 23:59:59.
    const int64_t nBegin = QNoDstDateTime(QDateTime(first, QTime(0, 0, 0))).toTime_t();
    const int64_t nEnd =
        QNoDstDateTime(QDateTime(first.addDays(first.daysInMonth() - 1), QTime(23, 59, 59))).toTime_t();
    if (bReset)
        ClearRecordDates();
    {
        wbl::DMutexGuard guard(m_mutexDate);
        // Written after the reset, which sets these three to 0. OnQueryHasRecordDate accepts only
        // answers that agree with them.
        m_nDateRecSource = m_nRecSource;
        m_nDateYear = nYear;
        m_nDateMonth = nMonth;
    }
    int nWalked = 0;
    for (TreeItem* pItem : m_pTree->GetCheckedItems()) {
        // The limit counts the ticked items walked, devices and groups included, and not only the
        // channels asked.
        if (nWalked++ >= kMaxDateChannels)
            break;
        if (pItem == nullptr || !pItem->IsChannel())
            continue;
        const std::string strId = pItem->GetId();
        {
            // Locked just for the lookup, so the mutex is not held while the query is sent.
            wbl::DMutexGuard guard(m_mutexDate);
            if (m_mapRecordDate.count(strId) != 0)
                continue;
        }
        if (m_pRecordDateImp->QueryComponent() == nullptr || m_pDeviceInfo == nullptr)
            break;
        const int nSource = m_pRecordCondWnd->Source();
        if (!CanAskDays(QString::fromStdString(strId), nSource))
            continue;
        RecordQueryCondition condition;
        condition.channelIds.push_back(strId);
        condition.nSource = nSource;
        condition.nRecordType = 0;
        condition.nBegin = nBegin;
        condition.nEnd = nEnd;
        condition.pSubscriber = m_pSubscriber;
        m_pRecordDateImp->Query(&condition);
        ++m_nSent;
        wbl::DMutexGuard guard(m_mutexDate);
        // An empty entry means asked but not answered: it stops a second request for the channel
        // and gives the answer a place to go. The answer is queued to this thread, so it cannot be
        // handled before the entry exists.
        m_mapRecordDate[strId];
    }
}

namespace {

// A month's days with records as the platform tells them: one flag a day
// ("1,0,0,1,..."), or the numbers of the days ("3,14"). A 0 or a repeated 1
// is a flag list; day numbers are turned into flags.
std::vector<int> DayFlags(const QString& strDays)
{
    // "1,0,0,1" holds zeros and is kept as flags for days 1 and 4. "1,14" has no zero and a single
    // 1, so it is read as day numbers and sets positions 0 and 13.
    std::vector<int> values;
    for (const QString& strPiece : strDays.split(',', Qt::SkipEmptyParts)) {
        bool bOk = false;
        const int nValue = strPiece.trimmed().toInt(&bOk);
        values.push_back(bOk ? nValue : 0);
    }
    const bool bFlags =
        std::count(values.begin(), values.end(), 0) > 0 || std::count(values.begin(), values.end(), 1) > 1;
    if (bFlags)
        return values;
    // Numbers outside 1 to 31 are left out, and an answer without any numbers gives 31 zeros.
    std::vector<int> flags(31, 0);
    for (int nDay : values)
        if (nDay >= 1 && nDay <= 31)
            flags[size_t(nDay - 1)] = 1;
    return flags;
}

}  // namespace

// Stores one channel's days if they still fit what is shown. Returns -1 for an empty channel or an
// outdated answer, and 0 otherwise, even when the channel has no entry any more.
int QQueryRecordCtrl::OnQueryHasRecordDate(const QString& strChannelId, const QString& strDays, int nYear,
                                           int nMonth, int nSource)
{
    if (strChannelId.isEmpty())
        return -1;
    int nShownYear = 0;
    int nShownMonth = 0;
    m_pCalendarView->GetShownYearMonth(&nShownYear, &nShownMonth);
    {
        wbl::DMutexGuard guard(m_mutexDate);
        // Both months are compared because the calendar may have moved on: an answer for May that
        // arrives while June is shown is turned away.
        if (nYear != m_nDateYear || nMonth != m_nDateMonth || nYear != nShownYear || nMonth != nShownMonth ||
            nSource != m_nDateRecSource)
            return -1;
        auto it = m_mapRecordDate.find(strChannelId.toStdString());
        // The channel was unticked while its answer was on the way; storing it now would bring its
        // marks back.
        if (it == m_mapRecordDate.end())
            return 0;
        it->second = DayFlags(strDays);
    }
    // Called after the lock's block has ended, because UpdateDateMarks locks m_mutexDate itself.
    UpdateDateMarks();
    return 0;
}

// Merges all channels into one set of marks: if one has records on day 3 and another on days 3 and
// 14, both days are marked. The flags are gathered under the lock and painted after it is
// released.
void QQueryRecordCtrl::UpdateDateMarks()
{
    std::vector<int> flags(31, 0);
    int nYear = 0;
    int nMonth = 0;
    {
        wbl::DMutexGuard guard(m_mutexDate);
        nYear = m_nDateYear;
        nMonth = m_nDateMonth;
        for (const auto& entry : m_mapRecordDate)
            for (size_t n = 0; n < entry.second.size() && n < flags.size(); ++n)
                flags[n] = flags[n] | entry.second[n];
    }
    // The days without records look as an unmarked calendar's do.
    m_pCalendarView->ClearRecordMarks();
    // After ClearRecordDates year and month are 0, which is no valid date, so the calendar just
    // stays unmarked.
    if (!QDate(nYear, nMonth, 1).isValid())
        return;
    // Only days the month really has are painted: in a February of 28 days the last three flags
    // are not looked at.
    const int nDays = QDate(nYear, nMonth, 1).daysInMonth();
    for (int nDay = 1; nDay <= nDays; ++nDay)
        if (flags[size_t(nDay - 1)] != 0)
            m_pCalendarView->MarkRecordDay(nYear, nMonth, nDay, true);
}

}  // namespace GXM

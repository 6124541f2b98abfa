/*
 * Builds the two side panels that search for record tags and for record locks, on a common base
 * that lays out the tree, the calendar, the period editors and the search button. A panel becomes
 * usable through InitQuery, which hands the query component to its query object and connects a
 * subscriber. The overridden methods then supply the query object, the condition window, the
 * condition and the period of a search. Answers come back through the subscriber as queued calls
 * and go on as the panel's own signals. The lock panel also keeps a time-out timer and lets the
 * tree's menu ask for a forced unlock.
 */
#include "gui/modules/playback/QQueryMarkCtrls.h"

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QQueryLockRecCondWnd.h"
#include "gui/common/query/QQueryLockRecImp.h"
#include "gui/common/query/QQueryTagCondWnd.h"
#include "gui/common/query/QQueryTagImp.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace GXM {

namespace {
const char* const kMarkPanelTimeFormat = "yyyy-MM-dd hh:mm:ss";
// The module kind the trees filter by: channels the user may play back.
const int kMarkPanelFilter = 2;
}  // namespace

// Takes its object name from the derived class, whose constructor later passes objectName() to
// LoadModuleStyleSheet. Nothing is asked of the core yet: that waits for the derived InitQuery.
QQueryMarkCtrl::QQueryMarkCtrl(QWidget* pParent, const QString& strObjectName) : QQueryBaseCtrl(pParent)
{
    setObjectName(strObjectName);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pMain = new QWidget(this);
    pMain->setObjectName("widget");
    auto* pMainLayout = new QVBoxLayout(pMain);
    pMainLayout->setSpacing(5);
    pMainLayout->setContentsMargins(0, 6, 0, 0);
    pLayout->addWidget(pMain);

    auto* pTreeTop = new QWidget(pMain);
    pTreeTop->setObjectName("wgtTreeTop");
    auto* pTreeLayout = new QVBoxLayout(pTreeTop);
    pTreeLayout->setContentsMargins(0, 0, 0, 4);
    m_pTree = new QDeviceTreeWndOrg(pTreeTop);
    m_pTree->setObjectName("m_pTreeWnd");
    pTreeLayout->addWidget(m_pTree);
    pMainLayout->addWidget(pTreeTop, 1);
    // InitTree works on m_pTreeWnd and gives up while it is null, so it must name the same tree as
    // m_pTree.
    m_pTreeWnd = m_pTree;

    // The calendar folds away to leave the tree more room.
    auto* pCal = new QWidget(pMain);
    pCal->setObjectName("wgtCal");
    auto* pCalLayout = new QVBoxLayout(pCal);
    pCalLayout->setSpacing(3);
    pCalLayout->setContentsMargins(5, 0, 5, 5);
    m_pBtnShowRow = new QWidget(pCal);
    m_pBtnShowRow->setObjectName("wgtBtnShow");
    auto* pShowLayout = new QVBoxLayout(m_pBtnShowRow);
    pShowLayout->setContentsMargins(0, 0, 0, 0);
    // The texts are looked up under the contexts of other panels and share their translations;
    // tr() would look under this class's own context.
    m_pBtnShow =
        new QPushButton(QCoreApplication::translate("GXM::QQueryRecordCtrl", "Show calendar"), m_pBtnShowRow);
    m_pBtnShow->setObjectName("m_btnShow");
    pShowLayout->addWidget(m_pBtnShow);
    pCalLayout->addWidget(m_pBtnShowRow);
    m_pCalShow = new QWidget(pCal);
    m_pCalShow->setObjectName("wgtCalShow");
    auto* pShownLayout = new QVBoxLayout(m_pCalShow);
    pShownLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnHide =
        new QPushButton(QCoreApplication::translate("GXM::QQueryRecordCtrl", "Hide calendar"), m_pCalShow);
    m_pBtnHide->setObjectName("m_btnHide");
    pShownLayout->addWidget(m_pBtnHide);
    m_pCalendarView = new QQueryCalendarWnd(m_pCalShow, QQueryCalendarWnd::kEmbedded);
    m_pCalendarView->setObjectName("m_pCelendarWidget");
    QCalendarCtrl* pCalendar = m_pCalendarView->Calendar();
    // Without this, a day number too wide for its small cell would be drawn with dots in place of
    // digits.
    pCalendar->DayTable()->setTextElideMode(Qt::ElideNone);
    QFont dayFont = pCalendar->DayTable()->font();
    dayFont.setPointSizeF(dayFont.pointSizeF() * 0.85);
    pCalendar->DayTable()->setFont(dayFont);
    // expandedTo takes the larger value in each direction: a size hint of 150 by 200 gives a
    // window of 168 by 200.
    m_pCalendarView->setFixedSize(pCalendar->sizeHint().expandedTo(QSize(168, 185)));
    pShownLayout->addWidget(m_pCalendarView, 0, Qt::AlignHCenter);
    pCalLayout->addWidget(m_pCalShow);
    pMainLayout->addWidget(pCal);

    // The period starts as the whole of today: on a day of 24 hours, 86399 seconds after midnight
    // is 23:59:59.
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    m_pBegin = new QDateTimeEdit(today, pMain);
    m_pEnd = new QDateTimeEdit(today.addSecs(86399), pMain);
    for (QDateTimeEdit* pEdit : {m_pBegin, m_pEnd}) {
        pEdit->setDisplayFormat(QLatin1String(kMarkPanelTimeFormat));
        pEdit->setCalendarPopup(true);
    }
    // Each time's name above it: the strip is too narrow for both on a row.
    pMainLayout->addWidget(
        new QLabel(QCoreApplication::translate("GXM::QRecordTagCtrl", "Begin time"), pMain));
    pMainLayout->addWidget(m_pBegin);
    pMainLayout->addWidget(new QLabel(QCoreApplication::translate("GXM::QRecordTagCtrl", "End time"), pMain));
    pMainLayout->addWidget(m_pEnd);
    // This empty layout keeps the place between the end time and the search button until a derived
    // constructor fills it through AddCondWnd.
    m_pCondLayout = new QVBoxLayout;
    m_pCondLayout->setContentsMargins(0, 0, 0, 0);
    pMainLayout->addLayout(m_pCondLayout);
    m_pSearch = new QPushButton(QCoreApplication::translate("GXM::QRecordTagCtrl", "Search"), pMain);
    m_pSearch->setObjectName("btnSearch");
    pMainLayout->addWidget(m_pSearch);

    // A day picked on the calendar is the period.
    connect(pCalendar->DayTable(), &QTableWidget::itemClicked, this,
            [this, pCalendar](QTableWidgetItem* pItem) {
                // A missing item or a text that is no number leaves bOk false and the period as it
                // was. The cell holds only the day, so year and month come from the calendar.
                bool bOk = false;
                const int nDay = pItem != nullptr ? pItem->text().toInt(&bOk) : 0;
                int nYear = 0;
                int nMonth = 0;
                pCalendar->GetYearMonth(&nYear, &nMonth);
                if (bOk)
                    PickDay(QDate(nYear, nMonth, nDay));
            });
    // Connects only if this button and slot are not joined already, as a doubled connection would
    // run the slot twice at one click.
    connect(m_pBtnShow, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarShow,
            Qt::UniqueConnection);
    connect(m_pBtnHide, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarHide,
            Qt::UniqueConnection);
    // During construction this virtual call runs QQueryMarkCtrl's own version. It sets the
    // starting state: calendar open, show button hidden.
    ShowCalendar(true);
}

void QQueryMarkCtrl::AddCondWnd(QWidget* pWnd)
{
    m_pCondLayout->addWidget(pWnd);
}

// An invalid date, such as day 31 of a month with 30, leaves both editors alone. The calendar's
// own selection is not touched here.
void QQueryMarkCtrl::PickDay(const QDate& day)
{
    if (!day.isValid())
        return;
    m_pBegin->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(day, QTime(23, 59, 59)));
}

bool QQueryMarkCtrl::IsCalendarShown() const
{
    // isHidden tells whether this widget itself was hidden, so the answer holds even while the
    // whole panel is off screen; isVisible would be false then.
    return !m_pCalShow->isHidden();
}

// Leaves the period in m_nBeginTime and m_nEndTime as seconds, with 0 standing for an editor that
// has no valid time.
void QQueryMarkCtrl::GetQueryTime()
{
    // The period is the editors': a picked day, or what the operator typed.
    m_nBeginTime =
        m_pBegin->dateTime().isValid() ? int64_t(QNoDstDateTime(m_pBegin->dateTime()).toTime_t()) : 0;
    m_nEndTime = m_pEnd->dateTime().isValid() ? int64_t(QNoDstDateTime(m_pEnd->dateTime()).toTime_t()) : 0;
}

QDeviceTreeWnd* QQueryMarkCtrl::GetTreeWnd()
{
    return m_pTree;
}

// The two rows always get opposite states, so one button to reverse the choice stays reachable. No
// flag is kept: IsCalendarShown reads the state back from the widget.
void QQueryMarkCtrl::ShowCalendar(bool bShow)
{
    m_pCalShow->setVisible(bShow);
    m_pBtnShowRow->setVisible(!bShow);
}

// The query object and the condition window are made here and not in InitQuery, since
// CreateQueryImp and InitCondWnd only hand out these pointers and would otherwise return null.
QQueryTagCtrl::QQueryTagCtrl(QWidget* pParent) : QQueryMarkCtrl(pParent, QStringLiteral("QQueryTagCtrl"))
{
    m_pTagImp = new QQueryTagImp(this);
    m_pTagCondWnd = new QQueryTagCondWnd(this);
    m_pTagCondWnd->setObjectName("m_pQueryTagConWnd");
    m_pTagCondWnd->setFixedHeight(31);
    AddCondWnd(m_pTagCondWnd);
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());
}

int QQueryTagCtrl::InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryComponent* pQuery,
                             IOprLogHandleComponent* pOprLog)
{
    if (pDeviceInfo == nullptr || pQuery == nullptr || pOprLog == nullptr)
        return -1;
    if (InitCtrl(pDeviceInfo, pOprLog) != 0)
        return -1;
    m_pTagImp->SetQueryComponent(pQuery);
    // The subscriber and its connection are made at the first successful call and reused later,
    // since a second connection would deliver each answer twice.
    if (m_pTagSubscriber == nullptr) {
        m_pTagSubscriber = new QQuerySubsscriber(this);
        // The core answers on its own thread: the copy comes queued.
        connect(m_pTagSubscriber, &QQuerySubsscriber::SgnQueryRecordTagNotify, this,
                &QQueryTagCtrl::OnQueryTagInfoNotfiy, Qt::QueuedConnection);
    }
    SetSubsscriber(m_pTagSubscriber);
    m_pSearch->setText(QCoreApplication::translate("QQueryTagCtrl", "SearchTag"));
    return 0;
}

QQueryBaseImp* QQueryTagCtrl::CreateQueryImp()
{
    return m_pTagImp;
}

QQueryCondBaseWnd* QQueryTagCtrl::InitCondWnd()
{
    return m_pTagCondWnd;
}

std::unique_ptr<QueryCondition> QQueryTagCtrl::CreateQueryCond()
{
    auto pCond = std::make_unique<TagQueryCondition>();
    m_pTagCondWnd->GetCondition(pCond.get());
    // Written after GetCondition, so the user name is what strText holds in the end. The limit
    // handed to CutUtf8 is kTextBytes.
    pCond->strText = QQueryBaseImp::CutUtf8(m_strUserName.toStdString(), TagQueryCondition::kTextBytes);
    return pCond;
}

// Passes an answer on to the panel's listeners. A null set gives -1 and is not emitted.
int QQueryTagCtrl::OnQueryTagInfoNotfiy(RecordTagSetPtr pSet)
{
    if (!pSet)
        return -1;
    emit SgnTagQueryNotify(pSet);
    return 0;
}

QQueryRecordLockCtrl::QQueryRecordLockCtrl(QWidget* pParent)
    : QQueryMarkCtrl(pParent, QStringLiteral("QQueryRecordLockCtrl"))
{
    // The menu's action object exists from the start, but its signals are joined to the tree and
    // the panel only in InitQuery.
    m_pTreeWndRClickAction = new DeviceTree::QTreeWndRClickAction(this);
    m_pLockImp = new QQueryLockRecImp(this);
    m_pLockCondWnd = new QQueryLockRecCondWnd(this);
    m_pLockCondWnd->setObjectName("m_pQueryLockConWnd");
    m_pLockCondWnd->setFixedHeight(54);
    AddCondWnd(m_pLockCondWnd);
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());
}

int QQueryRecordLockCtrl::InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryComponent* pQuery,
                                    IOprLogHandleComponent* pOprLog)
{
    if (pDeviceInfo == nullptr || pQuery == nullptr || pOprLog == nullptr)
        return -1;
    if (InitCtrl(pDeviceInfo, pOprLog) != 0)
        return -1;
    m_pLockImp->SetQueryComponent(pQuery);
    // Everything in this block is joined once for the panel's life. If a later InitQuery connected
    // again, one busy signal would ask the operator twice.
    if (m_pLockSubscriber == nullptr) {
        m_pLockSubscriber = new QQuerySubsscriber(this);
        // The core answers on its own thread: the copy comes queued.
        connect(m_pLockSubscriber, &QQuerySubsscriber::SgnQueryRecordLockNotify, this,
                &QQueryRecordLockCtrl::OnQueryRecordLockNotify, Qt::QueuedConnection);
        m_pTree->raise();
        m_pTree->show();
        connect(m_pTree, &QDeviceTreeWnd::sgnTreeWndRClicked, m_pTreeWndRClickAction,
                &DeviceTree::QTreeWndRClickAction::OnLockTreeWndRC);
        connect(m_pTreeWndRClickAction, &DeviceTree::QTreeWndRClickAction::sgnForceUnlockRec, this,
                &QQueryRecordLockCtrl::OnForceUnlockRecord);
        connect(this, &QQueryBaseCtrl::sgnQueryBusy, this, &QQueryRecordLockCtrl::OnQueryRecordBusy);
    }
    SetSubsscriber(m_pLockSubscriber);
    m_pSearch->setText(QCoreApplication::translate("GXM::QRecordTagCtrl", "Search"));
    return 0;
}

// A query still waiting for its answer has its timer stopped, so no time-out strikes after the
// panel was taken out of use.
void QQueryRecordLockCtrl::UnInit()
{
    QQueryBaseCtrl::UnInit();
    if (m_pLockImp->IsWaiting())
        m_pLockImp->StopTimeoutTimer();
}

int QQueryRecordLockCtrl::InitTree()
{
    if (m_pTreeWnd == nullptr)
        return -1;
    // The filter mode is set before the tree is initialised, in the same order as on the record
    // panel.
    m_pTreeWnd->SetFilterMode(kMarkPanelFilter);
    m_pTreeWnd->InitDeviceTreeCtrl(TreeKinds({32, 33, 34, 39, 44}), true, false, 2, 0, true, "", 0x7FFF);
    return 0;
}

QQueryBaseImp* QQueryRecordLockCtrl::CreateQueryImp()
{
    return m_pLockImp;
}

QQueryCondBaseWnd* QQueryRecordLockCtrl::InitCondWnd()
{
    return m_pLockCondWnd;
}

std::unique_ptr<QueryCondition> QQueryRecordLockCtrl::CreateQueryCond()
{
    auto pCond = std::make_unique<LockQueryCondition>();
    m_pLockCondWnd->GetCondition(pCond.get());
    return pCond;
}

int QQueryRecordLockCtrl::OnQueryRecordLockNotify(RecordLockSetPtr pSet)
{
    if (!pSet)
        return -1;
    // Stopped before the signal goes out, so a slow listener cannot let the time-out strike for an
    // answer that is already here. A null set returns earlier and leaves the timer running.
    m_pLockImp->StopTimeoutTimer();
    emit sgnLockQueryResult(pSet);
    return 0;
}

// Answers sgnQueryBusy. If the operator keeps the running query, its time-out is started anew and
// nothing else changes.
void QQueryRecordLockCtrl::OnQueryRecordBusy()
{
    if (!QQueryRecordCtrl::AskDropBusyQuery(this)) {
        m_pLockImp->StartTimeoutTimer();
        return;
    }
    // Cancelled before the new search, which would otherwise meet the same running query and end
    // up here again.
    m_pLockImp->CancelQuery();
    OnBnClickedBtnSearch();
}

void QQueryRecordLockCtrl::OnForceUnlockRecord()
{
    // Sent while the ticks are still set, so directly connected listeners can read from the tree
    // which channels to unlock. Clearing the ticks first would leave them nothing to find.
    emit sgnForceUnLockRecord();
    for (TreeItem* pItem : m_pTree->GetCheckedItems())
        if (pItem != nullptr)
            m_pTree->SetItemChecked(pItem, false, true);
}

}  // namespace GXM

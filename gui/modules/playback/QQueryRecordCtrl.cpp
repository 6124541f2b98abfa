#include "gui/modules/playback/QQueryRecordCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QQueryRecordCondWnd.h"
#include "gui/common/query/QQueryRecordImp.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace GXM {

namespace {
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
// The module kind the tree filters by: channels the user may play back.
const int kRecordPanelFilter = 2;
}

QQueryRecordCtrl::QQueryRecordCtrl(QWidget* pParent)
    : QQueryBaseCtrl(pParent), m_pSubscriber(new QQuerySubsscriber(this))
{
    setObjectName("QQueryRecordCtrl");
    m_pRecordImp = new QQueryRecordImp(this);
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
    m_pRecType = new QRecTypeComboBox(this);
    m_pRecType->setObjectName("m_comVideoType");
    pPeriod->addRow(tr("Record type"), m_pRecType);
    pMainLayout->addLayout(pPeriod);

    m_pQueryBtn = new QPushButton(tr("Query"), this);
    m_pQueryBtn->setObjectName("m_btnSearch");
    pMainLayout->addWidget(m_pQueryBtn);

    // The core answers on its own thread: the copy comes queued.
    connect(m_pSubscriber, &QQuerySubsscriber::SgnQueryHasRecordDate, this, &QQueryRecordCtrl::OnRecordDate,
            Qt::QueuedConnection);
    connect(m_pCalendar, &QCalendarCtrl::sgnMonthChanged, this, &QQueryRecordCtrl::OnMonthShown);
    connect(m_pCalendar->DayTable(), &QTableWidget::itemClicked, this, [this](QTableWidgetItem* pItem) {
        bool bOk = false;
        const int nDay = pItem != nullptr ? pItem->text().toInt(&bOk) : 0;
        int nYear = 0;
        int nMonth = 0;
        m_pCalendar->GetYearMonth(&nYear, &nMonth);
        if (bOk)
            PickDay(QDate(nYear, nMonth, nDay));
    });
    m_nRecSource = m_pRecordCondWnd->Source();
    connect(m_pRecordCondWnd, &QQueryRecordCondWnd::SgnClickRecSource, this, &QQueryRecordCtrl::OnChangeRecSrc);
    connect(m_pRecordCondWnd, &QQueryRecordCondWnd::SgnSelectTimeSlice, this, &QQueryRecordCtrl::OnShowTimeSlice);
    connect(m_pTimeSlice, &QCheckBox::clicked, this, &QQueryRecordCtrl::OnShowTimeSlice);
    // Also wired by the base once the components are given: once only.
    connect(m_pBtnShow, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarShow,
            Qt::UniqueConnection);
    connect(m_pBtnHide, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarHide,
            Qt::UniqueConnection);
    connect(m_pQueryBtn, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClickedBtnSearch,
            Qt::UniqueConnection);
    m_pRecType->SetMode(Source());
    m_pTimeRows->hide();
    m_pTimeSliceRow->setVisible(m_nRecSource == kSourceCenter);
    ShowCalendar(true);
    Reset();
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());
}

int QQueryRecordCtrl::InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryImp* pQuery,
                                IOprLogHandleComponent* pOprLog)
{
    if (pDeviceInfo == nullptr || pQuery == nullptr || pOprLog == nullptr)
        return -1;
    if (InitCtrl(pDeviceInfo, pOprLog) != 0)
        return -1;
    m_pRecordImp->SetQueryComponent(pQuery);
    m_pQuery = pQuery;
    m_pQueryBtn->setText(tr("SearchRecord"));
    SetSubsscriber(m_pSubscriber);
    return 0;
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
    QQueryBaseCtrl::GetQueryTime();
    // Centre records are filed by the day they were cut: a day either side finds them all.
    if (m_pRecordCondWnd->Source() == kSourceCenter) {
        m_nBeginTime -= 86400;
        m_nEndTime += 86400;
    }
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
    if (nSource == m_nRecSource)
        return;
    m_nRecSource = nSource;
    OnSourceChanged();
}

void QQueryRecordCtrl::OnShowTimeSlice()
{
    const bool bOn = m_pTimeSlice->isChecked();
    m_pTimeRows->setVisible(bOn);
    if (m_pRecordCondWnd->Source() == kSourceCenter)
        m_bTimeSliceCenter = bOn;
    else
        m_bTimeSliceDev = bOn;
}

int QQueryRecordCtrl::CheckTimeSlice(const QStringList& channels, int nSlices, QNoDstDateTime* pBegin,
                                     QNoDstDateTime* pEnd)
{
    emit SgnSelectFirstWnd();
    if (!(m_pSliceBegin->time() < m_pSliceEnd->time())) {
        ShowMessageBoxEx(this, tr("Begintime must bigger than endtime"), 1);
        return -1;
    }
    if (channels.isEmpty()) {
        ShowMessageBoxEx(this, QCoreApplication::translate("QQueryBaseCtrl", "Please select one channel at least!"),
                         1);
        return -1;
    }
    if (channels.size() > 1) {
        ShowMessageBoxEx(this, tr("TimeSlice Query:you can only select one channel!"), 1);
        return -1;
    }
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    m_pCalendar->GetSelectedDate(&nYear, &nMonth, &nDay);
    const QDate day(nYear, nMonth, nDay);
    const QNoDstDateTime begin(QDateTime(day, m_pSliceBegin->time()));
    const QNoDstDateTime end(QDateTime(day, m_pSliceEnd->time()));
    const int64_t nBegin = day.isValid() ? int64_t(begin.toTime_t()) : 0;
    const int64_t nEnd = day.isValid() ? int64_t(end.toTime_t()) : 0;
    if (nBegin == 0 || nEnd == 0 || nBegin >= nEnd) {
        ShowMessageBoxEx(this, QCoreApplication::translate("QQueryBaseCtrl", "Please check the time!"), 1);
        return -1;
    }
    m_nWndDivision = nSlices;
    if (nEnd - nBegin < nSlices) {
        ShowMessageBoxEx(this, tr("record length is too short!"), 1);
        return -1;
    }
    WriteQueryLog(channels.front().toUtf8().constData(), "Query Record in time Slice");
    m_nBeginTime = nBegin;
    m_nEndTime = nEnd;
    if (pBegin != nullptr)
        *pBegin = begin;
    if (pEnd != nullptr)
        *pEnd = end;
    return 0;
}

void QQueryRecordCtrl::LogRecordQuery(const QStringList& channels, int nSource)
{
    const QByteArray text = QCoreApplication::translate("QQueryBaseCtrl", RecordLogText(nSource)).toUtf8();
    for (const QString& strChannel : channels)
        WriteQueryLog(strChannel.toUtf8().constData(), text.constData());
}

bool QQueryRecordCtrl::AskCancelBusyQuery()
{
    return ShowMessageBoxEx(this, tr("Querying now,cancel or not!"), 3) == 1;
}

QQueryRecordCtrl::~QQueryRecordCtrl() = default;

int QQueryRecordCtrl::SetComponents(CQueryImp* pQuery)
{
    if (pQuery == nullptr)
        return -1;
    m_pQuery = pQuery;
    return 0;
}

void QQueryRecordCtrl::SetChannel(const QString& strChannelId, int nSource)
{
    m_strChannelId = strChannelId;
    m_nSource = nSource == kSourceCenter ? kSourceCenter : kSourceDevice;
    int nYear = 0;
    int nMonth = 0;
    m_pCalendar->GetYearMonth(&nYear, &nMonth);
    OnMonthShown(nYear, nMonth);
}

int QQueryRecordCtrl::Source() const
{
    return m_pRecordCondWnd->Source();
}

QRadioButton* QQueryRecordCtrl::SourceButton(int nSource) const
{
    return m_pRecordCondWnd->SourceButton(nSource);
}

bool QQueryRecordCtrl::IsTimeSlice() const
{
    return Source() == kSourceCenter ? m_bTimeSliceCenter : m_bTimeSliceDev;
}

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

void QQueryRecordCtrl::PickDay(const QDate& day)
{
    if (!day.isValid())
        return;
    // The picked day is also a time slice's day.
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    m_pCalendar->GetSelectedDate(&nYear, &nMonth, &nDay);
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
    m_pTimeSlice->setChecked(bSlice);
}

bool QQueryRecordCtrl::IsCalendarShown() const
{
    return !m_pCalendarSub->isHidden();
}

QSet<int> QQueryRecordCtrl::MarkedDays(int nYear, int nMonth) const
{
    return m_days.value(MonthKey{m_strChannelId, m_nSource, nYear, nMonth});
}

void QQueryRecordCtrl::ClearRecordDates()
{
    m_days.clear();
    m_asked.clear();
    m_pCalendar->ClearDayMarks();
}

void QQueryRecordCtrl::OnSourceChanged()
{
    m_pRecType->SetMode(Source());
    if (!m_strChannelId.isEmpty())
        SetChannel(m_strChannelId, Source());
}

void QQueryRecordCtrl::OnMonthShown(int nYear, int nMonth)
{
    Draw();
    const MonthKey key{m_strChannelId, m_nSource, nYear, nMonth};
    if (m_pQuery == nullptr || m_strChannelId.isEmpty() || m_asked.contains(key) ||
        !CanAskDays(m_strChannelId, m_nSource))
        return;
    const QNoDstDateTime first(QDateTime(QDate(nYear, nMonth, 1), QTime(0, 0)));
    const QNoDstDateTime last(QDateTime(QDate(nYear, nMonth, 1).addMonths(1), QTime(0, 0)).addSecs(-1));
    const QByteArray channel = m_strChannelId.toUtf8();
    if (m_pQuery->QueryRecordDate(channel.constData(), m_nSource, 0, first.toTime_t(), last.toTime_t(),
                                  m_pSubscriber) >= 0) {
        m_asked.insert(key);
        ++m_nSent;
    }
}

bool QQueryRecordCtrl::CanAskDays(const QString& strChannelId, int nSource) const
{
    if (nSource == kSourceCenter || m_pDeviceInfo == nullptr)
        return true;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.toUtf8().constData(), device) != 0)
        return false;
    // Maker 2's devices keep no days to ask; an offline device cannot answer.
    return QString::fromStdString(device.m_strManufacturer).trimmed().toInt() != 2 && device.m_nStatus == 1;
}

void QQueryRecordCtrl::OnRecordDate(const QString& strChannelId, const QString& strDays, int nYear,
                                    int nMonth, int nSource)
{
    QSet<int> days;
    for (const QString& strDay : strDays.split(',', Qt::SkipEmptyParts)) {
        bool bOk = false;
        const int nDay = strDay.trimmed().toInt(&bOk);
        if (bOk && nDay >= 1 && nDay <= 31)
            days.insert(nDay);
    }
    m_days[MonthKey{strChannelId, nSource, nYear, nMonth}] = days;
    Draw();
}

void QQueryRecordCtrl::Draw()
{
    int nYear = 0;
    int nMonth = 0;
    m_pCalendar->GetYearMonth(&nYear, &nMonth);
    m_pCalendar->ClearDayMarks();
    for (int nDay : MarkedDays(nYear, nMonth))
        m_pCalendar->SetDayRecord(nYear, nMonth, nDay, true);
}

}  // namespace GXM

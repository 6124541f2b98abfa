#include "gui/modules/playback/QQueryRecordCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"
#include "gui/common/query/QQueryRecordCondWnd.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace GXM {

namespace {
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
}

QQueryRecordCtrl::QQueryRecordCtrl(QWidget* pParent)
    : QWidget(pParent), m_pSubscriber(new QQuerySubsscriber(this))
{
    setObjectName("QQueryRecordCtrl");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 4, 4);
    pLayout->setSpacing(4);

    m_pCondWnd = new QQueryRecordCondWnd(this);
    m_pCondWnd->setObjectName("m_pRecordCondWnd");
    pLayout->addWidget(m_pCondWnd);

    // The calendar folds away to leave the tree more room.
    m_pBtnShow = new QPushButton(tr("Show calendar"), this);
    m_pBtnShow->setObjectName("m_btnShow");
    pLayout->addWidget(m_pBtnShow);
    m_pCalendarBox = new QWidget(this);
    m_pCalendarBox->setObjectName("wgtCalShow");
    auto* pCalLayout = new QVBoxLayout(m_pCalendarBox);
    pCalLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnHide = new QPushButton(tr("Hide calendar"), m_pCalendarBox);
    m_pBtnHide->setObjectName("m_btnHide");
    pCalLayout->addWidget(m_pBtnHide);
    m_pCalendar = new QCalendarCtrl(m_pCalendarBox);
    // The calendar's cells are small: two digits must show whole.
    m_pCalendar->DayTable()->setTextElideMode(Qt::ElideNone);
    QFont dayFont = m_pCalendar->DayTable()->font();
    dayFont.setPointSizeF(dayFont.pointSizeF() * 0.85);
    m_pCalendar->DayTable()->setFont(dayFont);
    pCalLayout->addWidget(m_pCalendar, 0, Qt::AlignHCenter);
    pLayout->addWidget(m_pCalendarBox);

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
    m_pTimeSlice = new QCheckBox(tr("Time slice"), this);
    m_pTimeSlice->setToolTip(tr("Play the first chosen channel's period in every window, one part each"));
    pPeriod->addRow(m_pTimeSlice);
    pLayout->addLayout(pPeriod);

    m_pQueryBtn = new QPushButton(tr("Query"), this);
    m_pQueryBtn->setObjectName("BTN_QUERY");
    pLayout->addWidget(m_pQueryBtn);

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
    connect(m_pCondWnd, &QQueryRecordCondWnd::SgnClickRecSource, this, &QQueryRecordCtrl::OnSourceChanged);
    connect(m_pBtnShow, &QPushButton::clicked, this, [this] { ShowCalendar(true); });
    connect(m_pBtnHide, &QPushButton::clicked, this, [this] { ShowCalendar(false); });
    connect(m_pQueryBtn, &QPushButton::clicked, this, &QQueryRecordCtrl::sgnQueryClicked);
    m_pRecType->SetMode(Source());
    ShowCalendar(true);
    Reset();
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
    return m_pCondWnd->Source();
}

QRadioButton* QQueryRecordCtrl::SourceButton(int nSource) const
{
    return m_pCondWnd->SourceButton(nSource);
}

bool QQueryRecordCtrl::IsTimeSlice() const
{
    return m_pTimeSlice->isChecked();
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
    m_pBegin->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(day, QTime(23, 59, 59)));
}

void QQueryRecordCtrl::ShowCalendar(bool bShow)
{
    m_pCalendarBox->setVisible(bShow);
    m_pBtnShow->setVisible(!bShow);
}

bool QQueryRecordCtrl::IsCalendarShown() const
{
    return !m_pCalendarBox->isHidden();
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

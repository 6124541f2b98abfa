#include "gui/modules/playback/QQueryRecordCtrl.h"

#include "client/media/CQueryImp.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QNoDstDateTime.h"

#include <QVBoxLayout>

namespace GXM {

QQueryRecordCtrl::QQueryRecordCtrl(QWidget* pParent)
    : QWidget(pParent), m_pSubscriber(new QQuerySubsscriber(this)), m_pCalendar(new QCalendarCtrl(this))
{
    setObjectName("QQueryRecordCtrl");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pCalendar);
    pLayout->addStretch();
    // The core answers on its own thread: the copy comes queued.
    connect(m_pSubscriber, &QQuerySubsscriber::SgnQueryHasRecordDate, this, &QQueryRecordCtrl::OnRecordDate,
            Qt::QueuedConnection);
    connect(m_pCalendar, &QCalendarCtrl::sgnMonthChanged, this, &QQueryRecordCtrl::OnMonthShown);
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
    m_nSource = nSource == 3 ? 3 : 2;
    int nYear = 0;
    int nMonth = 0;
    m_pCalendar->GetYearMonth(&nYear, &nMonth);
    OnMonthShown(nYear, nMonth);
}

QSet<int> QQueryRecordCtrl::MarkedDays(int nYear, int nMonth) const
{
    return m_days.value(MonthKey{m_strChannelId, m_nSource, nYear, nMonth});
}

void QQueryRecordCtrl::OnMonthShown(int nYear, int nMonth)
{
    Draw();
    const MonthKey key{m_strChannelId, m_nSource, nYear, nMonth};
    if (m_pQuery == nullptr || m_strChannelId.isEmpty() || m_asked.contains(key))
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

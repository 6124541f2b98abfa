/*
 * Shows a period as two date and time editor pairs side by side, begin and end. The getters read
 * the editors through Split and the setters write them back, so the widgets themselves hold the
 * period and there is no second copy to keep in step. Nothing here compares the two ends; their
 * order is left to the caller.
 */
#include "gui/modules/peoplecount/QCalendarTimeRange.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>

#include "gui/common/QNoDstDateTime.h"

namespace {

int Split(const QDateEdit* pDate, const QTimeEdit* pTime, int* pYear, int* pMonth, int* pDay, int* pHour,
          int* pMinute, int* pSecond)
{
    // Checked before anything is written, so on -1 the outputs are untouched.
    if (!pYear || !pMonth || !pDay || !pHour || !pMinute || !pSecond)
        return -1;
    const QDate date = pDate->date();
    const QTime time = pTime->time();
    *pYear = date.year();
    *pMonth = date.month();
    *pDay = date.day();
    *pHour = time.hour();
    *pMinute = time.minute();
    *pSecond = time.second();
    return 0;
}

}  // namespace

QCalendarTimeRange::QCalendarTimeRange(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(4);
    // The pointers are taken by reference, so one body fills the members of both ends.
    auto make = [this, pLayout](QDateEdit*& pDate, QTimeEdit*& pTime, const char* pszDate,
                                const char* pszTime) {
        pDate = new QDateEdit(this);
        pDate->setObjectName(pszDate);
        pDate->setCalendarPopup(true);
        pDate->setDisplayFormat("yyyy-MM-dd");
        // Also bounds SetBeginTime and SetEndTime: the editor moves a date outside the range to
        // the nearest limit.
        pDate->setDateRange(QDate(1970, 1, 1), QDate(2099, 12, 31));
        pTime = new QTimeEdit(this);
        pTime->setObjectName(pszTime);
        pTime->setDisplayFormat("HH:mm:ss");
        pLayout->addWidget(pDate);
        pLayout->addWidget(pTime);
    };
    make(m_pBeginDate, m_pBeginTime, "dateBegin", "timeBegin");
    auto* pDash = new QLabel(QStringLiteral("-"), this);
    pLayout->addWidget(pDash);
    make(m_pEndDate, m_pEndTime, "dateEnd", "timeEnd");
}

int QCalendarTimeRange::GetBeginTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute,
                                     int* pSecond) const
{
    return Split(m_pBeginDate, m_pBeginTime, pYear, pMonth, pDay, pHour, pMinute, pSecond);
}

int QCalendarTimeRange::GetEndTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute,
                                   int* pSecond) const
{
    return Split(m_pEndDate, m_pEndTime, pYear, pMonth, pDay, pHour, pMinute, pSecond);
}

void QCalendarTimeRange::SetBeginTime(const QNoDstDateTime& when)
{
    m_pBeginDate->setDate(when.date());
    m_pBeginTime->setTime(when.time());
}

void QCalendarTimeRange::SetEndTime(const QNoDstDateTime& when)
{
    m_pEndDate->setDate(when.date());
    m_pEndTime->setTime(when.time());
}

// Switches the times alone; the dates stay editable. A disabled time keeps its value, and the
// getters still return it.
void QCalendarTimeRange::SetTimeEditEnabled(bool bEnabled)
{
    m_pBeginTime->setEnabled(bEnabled);
    m_pEndTime->setEnabled(bEnabled);
}

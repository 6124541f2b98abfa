/*
 * Shows a start and an end of a query in one row, each a date label with a calendar button and a
 * time editor, and reads them back as separate numbers. A date lives in the calendar window's
 * stored query times, while the time of day lives in the editors; reading joins the two and
 * setting writes both. The row is placed by hand in resizeEvent, and the constructor computes the
 * least width from the same offsets. The outer widget only wraps the row in a layout and forwards
 * to it.
 */
#include "gui/common/query/QCalendarTimeRange.h"

#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

// Runs in popup mode, the mode resizeEvent insists on. The steps build on each other: the sheet is
// loaded before the date labels are measured, and the labels are measured before the least size is
// computed from them.
QQueryCalWndHideHoriz::QQueryCalWndHideHoriz(QWidget* pParent) : QQueryCalendarWnd(pParent, kPopup)
{
    auto* pStart = new QTimeEdit(QTime(0, 0, 0), this);
    auto* pEnd = new QTimeEdit(QTime(0, 0, 0), this);
    for (QTimeEdit* pEdit : {pStart, pEnd}) {
        pEdit->setDisplayFormat("hh:mm:ss");
        // 80 wide at the least, wider where the style's arrows leave the time no room.
        pEdit->setFixedSize(std::max(80, pEdit->sizeHint().width()), 23);
    }
    // Hands the editors to the base class, which from here on supplies them as m_pStartTime and
    // m_pEndTime.
    SetTimeEdits(pStart, pEnd);
    m_pSeparator = new QLabel(QStringLiteral("---"), this);
    m_pSeparator->setFixedWidth(20);
    m_pStartTitle->hide();
    m_pEndTitle->hide();
    setObjectName("QQueryCalWndHideHoriz");
    LoadModuleStyleSheet(this, "QQueryCtrl", objectName());
    // The calendar button lies over a date's last 18 px: a date is as wide as its text in the
    // sheet's font (the widest digits) and the button, its designed width the least.
    for (QLabel* pDate : {m_pStartDate, m_pEndDate}) {
        // Applies the style sheet to the label now; otherwise the font measured next could still
        // be the default one.
        pDate->ensurePolished();
        const QFontMetrics metrics = pDate->fontMetrics();
        // In a proportional font digits differ in width, so the widest one is taken and any date
        // fits.
        int nDigit = 0;
        for (char c = '0'; c <= '9'; ++c)
            nDigit = std::max(nDigit, metrics.horizontalAdvance(QLatin1Char(c)));
        // Eight digits and two dashes make up a date. With digits 7 wide, dashes 4 and no left
        // margin this is 56 + 8 + 4 = 68.
        const int nText = pDate->contentsMargins().left() + 8 * nDigit +
                          2 * metrics.horizontalAdvance(QLatin1Char('-')) + 4;
        // With 18 for the button, the 68 becomes 86: a label 80 wide grows to 86, one 90 wide
        // stays as it is.
        pDate->resize(std::max(pDate->width(), nText + 18), pDate->height());
    }
    // The row it places itself (resizeEvent) is its least size: a layout never squeezes it
    // under what stands beside it.
    const int nEndX =
        m_pStartDate->width() + m_pStartBtn->width() + pStart->width() + m_pSeparator->width() - 4;
    // The width is where resizeEvent ends the last editor, so offsets changed there must be
    // changed here. With dates 86, buttons 20, editors 80 and the separator 20 wide, nEndX is 202
    // and the least width 202 + 86 + 20 - 12 + 80 = 376.
    setMinimumSize(nEndX + m_pEndDate->width() + m_pEndBtn->width() - 12 + pEnd->width(),
                   std::max(m_pStartBtn->height(), pStart->height()));
}

// Reads one end of the range, the end if bEnd is set. All six pointers are required: if one is
// null it returns -1 before anything is written.
int QQueryCalWndHideHoriz::Read(bool bEnd, int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute,
                                int* pSecond)
{
    if (pYear == nullptr || pMonth == nullptr || pDay == nullptr || pHour == nullptr || pMinute == nullptr ||
        pSecond == nullptr)
        return -1;
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    GetQueryTime(&nBegin, &nEnd);
    // Only the date of the stored value counts; the time is the editor's.
    const QDate date = QNoDstDateTime::fromTime_t(uint32_t(bEnd ? nEnd : nBegin)).toQDateTime().date();
    // With a stored value at midnight and the editor at 18:30:00, the caller gets that day with
    // hour 18 and minute 30.
    const QTime time = (bEnd ? m_pEndTime : m_pStartTime)->time();
    *pYear = date.year();
    *pMonth = date.month();
    *pDay = date.day();
    *pHour = time.hour();
    *pMinute = time.minute();
    *pSecond = time.second();
    return 0;
}

int QQueryCalWndHideHoriz::GetStartDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute,
                                            int* pSecond)
{
    return Read(false, pYear, pMonth, pDay, pHour, pMinute, pSecond);
}

int QQueryCalWndHideHoriz::GetEndDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute,
                                          int* pSecond)
{
    return Read(true, pYear, pMonth, pDay, pHour, pMinute, pSecond);
}

// Writes the stored value, from which Read takes the date, and the editor, from which it takes the
// time. Setting only one of them would mix the new moment with the old. The label is redrawn last,
// once the stored value is new.
void QQueryCalWndHideHoriz::SetStartDateTime(const QDateTime& dateTime)
{
    SetStartTime(QNoDstDateTime(dateTime).toTime_t());
    m_pStartTime->setTime(dateTime.time());
    UpdateDateLabels();
}

void QQueryCalWndHideHoriz::SetEndDateTime(const QDateTime& dateTime)
{
    SetEndTime(QNoDstDateTime(dateTime).toTime_t());
    m_pEndTime->setTime(dateTime.time());
    UpdateDateLabels();
}

// Calls QWidget's handler and passes over the direct base class, so that this row's own placing is
// what counts.
void QQueryCalWndHideHoriz::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Does nothing until the calendar exists, and nothing in modes other than the popup.
    if (m_pCalendar == nullptr || m_nMode != kPopup)
        return;
    const int nStart = m_pStartDate->width();
    const int nButton = m_pStartBtn->width();
    const int nEdit = m_pStartTime->width();
    // Positions add up from the left, with small overlaps. For a date 86, a button 20 and an
    // editor 80 wide, the button starts at 68, the editor at 93 and the separator at 178.
    m_pStartDate->move(3, 1);
    m_pStartBtn->move(nStart - 18, 0);
    m_pStartTime->move(nStart + nButton - 13, 0);
    m_pSeparator->move(nStart + nButton + nEdit - 8, 4);
    // The same sum as nEndX in the constructor, and the origin of the second half: 202 with those
    // widths, which puts the end editor at 296 and its right edge at 376.
    const int e = nStart + nButton + nEdit + m_pSeparator->width() - 4;
    m_pEndDate->move(e + 4, 1);
    m_pEndBtn->move(e + m_pEndDate->width() - 17, 0);
    m_pEndTime->move(e + m_pEndDate->width() + m_pEndBtn->width() - 12, 0);
}

QCalendarTimeRange::QCalendarTimeRange(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCalendar = new QQueryCalWndHideHoriz(this);
    // Renamed only after the row's constructor has passed its own name to LoadModuleStyleSheet.
    m_pCalendar->setObjectName("m_pCelendarWidget");
    pLayout->addWidget(m_pCalendar);
    resize(381, 80);
    setWindowTitle(tr("QCalendarTimeRange"));
    setObjectName("QCalendarTimeRange");
}

int QCalendarTimeRange::GetStartDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute,
                                         int* pSecond)
{
    return m_pCalendar->GetStartDateTime(pYear, pMonth, pDay, pHour, pMinute, pSecond);
}

int QCalendarTimeRange::GetEndDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute,
                                       int* pSecond)
{
    return m_pCalendar->GetEndDateTime(pYear, pMonth, pDay, pHour, pMinute, pSecond);
}

void QCalendarTimeRange::SetStartDateTime(const QDateTime& dateTime)
{
    m_pCalendar->SetStartDateTime(dateTime);
}

void QCalendarTimeRange::SetEndDateTime(const QDateTime& dateTime)
{
    m_pCalendar->SetEndDateTime(dateTime);
}

// Takes the moment without daylight saving, converts it to a QDateTime and follows the same path
// as SetStartDateTime.
void QCalendarTimeRange::SetBeginTime(const QNoDstDateTime& when)
{
    m_pCalendar->SetStartDateTime(when.toQDateTime());
}

void QCalendarTimeRange::SetEndTime(const QNoDstDateTime& when)
{
    m_pCalendar->SetEndDateTime(when.toQDateTime());
}

// Switches both time editors together and leaves the dates alone. A disabled editor keeps its
// time, and Read still uses it.
void QCalendarTimeRange::SetTimeEditEnabled(bool bEnabled)
{
    for (QTimeEdit* pEdit : {m_pCalendar->StartTimeEdit(), m_pCalendar->EndTimeEdit()})
        pEdit->setEnabled(bEnabled);
}

}  // namespace GXM

/*
 * Gives a query its time range, either from a calendar embedded in the window or from two date
 * fields that share one popup calendar. In embedded mode the selected day is read when
 * GetQueryTime is called and covers the whole day. In the popup modes m_nBegin and m_nEnd hold the
 * range: a date button opens the calendar and notes in m_nTarget which end is meant, and the
 * picked day is written to that end. Optional time edits supply the time of day.
 */
#include "gui/common/query/QQueryCalendarWnd.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTintedIcon.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>

// Outside the namespace, as the resource's initialiser must be.
static void InitQueryResources()
{
    Q_INIT_RESOURCE(query);
}

namespace GXM {

namespace {

int64_t SecondsOf(const QDate& date, const QTime& time)
{
    return QNoDstDateTime(QDateTime(date, time)).toTime_t();
}

// The value is narrowed to 32 bits, so only seconds in the range of an unsigned 32-bit number give
// the right day.
QDate DateOf(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toQDateTime().date();
}

}  // namespace

QQueryCalendarWnd::QQueryCalendarWnd(QWidget* pParent, int nMode) : QWidget(pParent), m_nMode(nMode)
{
    if (m_nMode == kPopup || m_nMode == kPopupWithTimes) {
        // The popup belongs to the window's parent, as a menu would.
        m_pCalendar = new QCalendarCtrl(pParent);
        // With a parent, Qt's ownership deletes the calendar; the destructor deletes it only when
        // there was no parent to do so.
        m_bOwnCalendar = pParent == nullptr;
        m_pCalendar->setWindowFlags(Qt::Popup);
        m_pCalendar->hide();
        m_nTarget = 1;
        m_pStartTitle = new QLabel(tr("start time"), this);
        m_pStartTitle->resize(60, 24);
        m_pStartDate = new QLabel(this);
        m_pStartDate->setObjectName("m_labelShowSTime");
        m_pStartDate->resize(102, 22);
        m_pStartBtn = new QPushButton(this);
        m_pStartBtn->setObjectName("m_btnStartTime");
        m_pStartBtn->resize(20, 24);
        m_pStartBtn->setToolTip(tr("Pick the start date"));
        m_pEndTitle = new QLabel(tr("end time"), this);
        m_pEndTitle->resize(60, 24);
        m_pEndDate = new QLabel(this);
        m_pEndDate->setObjectName("m_labelShowETime");
        m_pEndDate->resize(102, 22);
        m_pEndBtn = new QPushButton(this);
        m_pEndBtn->setObjectName("m_btnEndTime");
        m_pEndBtn->resize(20, 24);
        m_pEndBtn->setToolTip(tr("Pick the end date"));
        // The titles are 60 wide at the least; a longer translation gets its room.
        const int nTitleWidth =
            std::max({60, m_pStartTitle->sizeHint().width(), m_pEndTitle->sizeHint().width()});
        // Both titles get the larger width, so that the two date columns line up.
        m_pStartTitle->resize(nTitleWidth, 24);
        m_pEndTitle->resize(nTitleWidth, 24);
        InitQueryResources();
        for (QPushButton* pButton : {m_pStartBtn, m_pEndBtn})
            QTintedIcon::Apply(pButton, ":/query/icons/calendar.svg", QSize(14, 14));
        connect(m_pStartBtn, &QPushButton::clicked, this, &QQueryCalendarWnd::OnBnClickedStartTime);
        connect(m_pEndBtn, &QPushButton::clicked, this, &QQueryCalendarWnd::OnBnClickedEndTime);
        const QDate today = QDate::currentDate();
        // The range starts as the whole of today, so a query works before any day has been picked.
        m_nBegin = SecondsOf(today, QTime(0, 0, 0));
        m_nEnd = SecondsOf(today, QTime(23, 59, 59));
        if (m_nMode == kPopupWithTimes) {
            auto* pStart = new QTimeEdit(QTime(0, 0, 0), this);
            auto* pEnd = new QTimeEdit(QTime(23, 59, 59), this);
            for (QTimeEdit* pEdit : {pStart, pEnd}) {
                pEdit->setDisplayFormat("hh:mm:ss");
                pEdit->resize(102, 22);
            }
            SetTimeEdits(pStart, pEnd);
        }
        UpdateDateLabels();
        m_pCalendar->resize(kCalendarWidth, kCalendarHeight);
    } else {
        // Any mode other than the two popup ones is treated as embedded, so later checks need to
        // compare with kEmbedded only.
        m_nMode = kEmbedded;
        m_pCalendar = new QCalendarCtrl(this);
    }
    // Queued: the calendar finishes its own click first.
    connect(m_pCalendar, &QCalendarCtrl::sgnWidgetShow, this, &QQueryCalendarWnd::OnCalendarChanged,
            Qt::QueuedConnection);
    connect(m_pCalendar, &QCalendarCtrl::sgnMonthChanged, this, &QQueryCalendarWnd::OnCelendarMonthChanged);
    SetCalendarSkinPath(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QCommonCtrl")));
    setObjectName("QQueryCalendarWnd");
    LoadModuleStyleSheet(this, "QQueryCtrl", objectName());
}

int QQueryCalendarWnd::SetCalendarSkinPath(const QString& strFolder)
{
    return m_pCalendar != nullptr ? m_pCalendar->SetSkinPath(strFolder) : -1;
}

QQueryCalendarWnd::~QQueryCalendarWnd()
{
    if (m_bOwnCalendar)
        delete m_pCalendar;
}

// Only the pointers are stored, so the edits must live as long as they are used here. While either
// is null, GetQueryTime leaves the stored range as it is.
void QQueryCalendarWnd::SetTimeEdits(QTimeEdit* pStart, QTimeEdit* pEnd)
{
    m_pStartTime = pStart;
    m_pEndTime = pEnd;
}

// The embedded calendar is read afresh, and its day is also kept for GetStoredDate. With time
// edits the stored day is kept and only its time replaced: a begin at 00:00:00 with the edit at
// 08:30:00 becomes 08:30:00 of the same day. The order of begin and end is not checked here.
// Either pointer may be null.
int QQueryCalendarWnd::GetQueryTime(int64_t* pBegin, int64_t* pEnd)
{
    if (m_nMode == kEmbedded && m_pCalendar != nullptr) {
        m_pCalendar->GetSelectedDate(&m_nYear, &m_nMonth, &m_nDay);
        const QDate day(m_nYear, m_nMonth, m_nDay);
        m_nBegin = SecondsOf(day, QTime(0, 0, 0));
        m_nEnd = SecondsOf(day, QTime(23, 59, 59));
    } else if (m_nMode == kPopupWithTimes && m_pStartTime != nullptr && m_pEndTime != nullptr) {
        // An edited time counts without a day picked again.
        m_nBegin = SecondsOf(DateOf(m_nBegin), m_pStartTime->time());
        m_nEnd = SecondsOf(DateOf(m_nEnd), m_pEndTime->time());
    }
    if (pBegin != nullptr)
        *pBegin = m_nBegin;
    if (pEnd != nullptr)
        *pEnd = m_nEnd;
    return 0;
}

void QQueryCalendarWnd::UpdateDateLabels()
{
    if (m_nMode == kEmbedded || m_pStartDate == nullptr || m_pEndDate == nullptr)
        return;
    m_pStartDate->setText(DateOf(m_nBegin).toString("yyyy-MM-dd"));
    m_pEndDate->setText(DateOf(m_nEnd).toString("yyyy-MM-dd"));
}

void QQueryCalendarWnd::OpenPopup(QPushButton* pButton, int64_t nValue, int nTarget)
{
    if (m_pCalendar == nullptr || pButton == nullptr)
        return;
    const QDate date = DateOf(nValue);
    m_pCalendar->SetDate(date.year(), date.month(), date.day());
    // The corner is the button's upper right in screen coordinates, and the calendar's right edge
    // is aligned with it. For a button 20 by 24 at (300, 400) and a calendar 200 wide and 180
    // high, it opens at (120, 424), or at (120, 220) when placed above.
    const QPoint corner = pButton->mapToGlobal(QPoint(pButton->width(), 0));
    QPoint at(corner.x() - m_pCalendar->width(), corner.y() + pButton->height());
    if (PopupAbove())
        at.setY(corner.y() - m_pCalendar->height());
    m_pCalendar->move(at);
    m_pCalendar->show();
    m_pCalendar->setFocus();
    // The pick arrives through the queued connection, so the target is in place before
    // OnCalendarChanged reads it.
    m_nTarget = nTarget;
}

void QQueryCalendarWnd::OnBnClickedStartTime()
{
    OpenPopup(m_pStartBtn, m_nBegin, 1);
}

void QQueryCalendarWnd::OnBnClickedEndTime()
{
    OpenPopup(m_pEndBtn, m_nEnd, 2);
}

// An embedded calendar needs nothing here, since GetQueryTime reads it directly and it must not be
// hidden.
void QQueryCalendarWnd::OnCalendarChanged()
{
    if (m_nMode == kEmbedded || m_pCalendar == nullptr)
        return;
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    m_pCalendar->GetSelectedDate(&nYear, &nMonth, &nDay);
    const QDate day(nYear, nMonth, nDay);
    // An invalid day leaves both the range and the open popup as they are.
    if (!day.isValid())
        return;
    // Target 1 is the begin, anything else the end. Without time edits the begin gets 00:00:00 and
    // the end 23:59:59, so picking the same day twice covers that day in full.
    if (m_nTarget == 1)
        m_nBegin = SecondsOf(
            day, m_nMode == kPopupWithTimes && m_pStartTime ? m_pStartTime->time() : QTime(0, 0, 0));
    else
        m_nEnd =
            SecondsOf(day, m_nMode == kPopupWithTimes && m_pEndTime ? m_pEndTime->time() : QTime(23, 59, 59));
    UpdateDateLabels();
    m_pCalendar->hide();
}

void QQueryCalendarWnd::OnCelendarMonthChanged(int nYear, int nMonth)
{
    emit SgnCelendarYearMonthChange(nYear, nMonth);
}

// Without a calendar the outputs are not written, so callers should initialise them; the search
// sets them to 0 and takes year 0 as nothing selected.
void QQueryCalendarWnd::GetSelectedDate(int* pYear, int* pMonth, int* pDay) const
{
    if (m_pCalendar != nullptr)
        m_pCalendar->GetSelectedDate(pYear, pMonth, pDay);
}

int QQueryCalendarWnd::GetShownYearMonth(int* pYear, int* pMonth) const
{
    if (m_pCalendar != nullptr)
        m_pCalendar->GetYearMonth(pYear, pMonth);
    return 0;
}

// An invalid month gives 0, so a loop from day 1 to the result does not run: month 13 gives 0,
// February of a leap year 29.
int QQueryCalendarWnd::DaysInMonth(int nYear, int nMonth) const
{
    const QDate first(nYear, nMonth, 1);
    return m_pCalendar != nullptr && first.isValid() ? first.daysInMonth() : 0;
}

int QQueryCalendarWnd::MarkRecordDay(int nYear, int nMonth, int nDay, bool bHasRecords)
{
    if (m_pCalendar != nullptr)
        m_pCalendar->SetDayRecord(nYear, nMonth, nDay, bHasRecords);
    return 0;
}

void QQueryCalendarWnd::ClearRecordMarks()
{
    if (m_pCalendar != nullptr)
        m_pCalendar->ClearDayMarks();
}

// This returns the day kept by SetStoredDate or by GetQueryTime in embedded mode, which can differ
// from the calendar's present selection.
int QQueryCalendarWnd::GetStoredDate(int* pYear, int* pMonth, int* pDay) const
{
    if (pYear != nullptr)
        *pYear = m_nYear;
    if (pMonth != nullptr)
        *pMonth = m_nMonth;
    if (pDay != nullptr)
        *pDay = m_nDay;
    return 0;
}

// The calendar itself is not moved, and in embedded mode the next GetQueryTime overwrites these
// values with its selection.
void QQueryCalendarWnd::SetStoredDate(int nYear, int nMonth, int nDay)
{
    m_nYear = nYear;
    m_nMonth = nMonth;
    m_nDay = nDay;
}

void QQueryCalendarWnd::SetTimeButtonsEnabled(bool bEnabled)
{
    for (QPushButton* pButton : {m_pStartBtn, m_pEndBtn})
        if (pButton != nullptr)
            pButton->setEnabled(bEnabled);
}

void QQueryCalendarWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (m_pCalendar == nullptr || m_nMode == kEmbedded) {
        if (m_pCalendar != nullptr)
            m_pCalendar->setGeometry(rect());
        return;
    }
    if (m_pStartTitle == nullptr || m_pStartTitle->isHidden())
        return;  // a variant lays itself out
    const int nStartX = m_pStartTitle->width() + 3;
    // A calendar button beside its date, past the date's text when that reaches its designed place.
    auto buttonX = [](QLabel* pTitle, QLabel* pDate) {
        // This is where the date's text ends, with 2 pixels to spare. With a title 60 and a date
        // label 102 wide the designed place is 144: a text of 70 ends at 135 and leaves the button
        // at 144, one of 90 moves it to 155.
        const int nText = pTitle->width() + 3 + pDate->fontMetrics().horizontalAdvance(pDate->text()) + 2;
        return qMax(pTitle->width() + pDate->width() - 18, nText);
    };
    m_pStartTitle->move(0, 6);
    m_pStartDate->move(nStartX, 6);
    m_pStartBtn->move(buttonX(m_pStartTitle, m_pStartDate), 5);
    // The end row starts at 40 for a title 24 high. With time edits 22 high it moves down to 62,
    // below the start time, which covers 31 to 53; the end time then lies at 87.
    int nY = m_pStartTitle->height() + 16;
    if (m_nMode == kPopupWithTimes && m_pStartTime != nullptr) {
        m_pStartTime->move(nStartX, m_pStartDate->height() + 9);
        nY += m_pStartTime->height();
    }
    m_pEndTitle->move(0, nY);
    m_pEndDate->move(m_pEndTitle->width() + 3, nY);
    m_pEndBtn->move(buttonX(m_pEndTitle, m_pEndDate), nY - 1);
    if (m_nMode == kPopupWithTimes && m_pEndTime != nullptr)
        m_pEndTime->move(m_pEndTitle->width() + 3, nY + m_pEndDate->height() + 3);
}

// The base constructor has already loaded the style under its own name. The name is changed before
// loading again, because the sheet is chosen by the object name passed in.
QQueryCalendarWndHideWithTimeEdit::QQueryCalendarWndHideWithTimeEdit(QWidget* pParent)
    : QQueryCalendarWnd(pParent, kPopupWithTimes)
{
    setObjectName("QQueryCalendarWndHide");
    LoadModuleStyleSheet(this, "QQueryCtrl", objectName());
}

// It takes the same object name as the variant with time edits, so both load the same style.
QQueryCalendarWndHide::QQueryCalendarWndHide(QWidget* pParent) : QQueryCalendarWnd(pParent, kPopup)
{
    setObjectName("QQueryCalendarWndHide");
    LoadModuleStyleSheet(this, "QQueryCtrl", objectName());
}

}  // namespace GXM

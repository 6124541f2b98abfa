#pragma once

#include "gui/common/query/QQueryCalendarWnd.h"

class QDateTime;
class QNoDstDateTime;

namespace GXM {

// Mode 2 on one row: each date followed by a time editor, the titles hidden,
// the popup opening under its button.
class QQueryCalWndHideHoriz : public QQueryCalendarWnd {
    Q_OBJECT
public:
    explicit QQueryCalWndHideHoriz(QWidget* pParent = nullptr);

    bool PopupAbove() const override { return false; }
    // The begin's (end's) date with its editor's time; -1 when an output is null.
    int GetStartDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond);
    int GetEndDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond);
    void SetStartDateTime(const QDateTime& dateTime);
    void SetEndDateTime(const QDateTime& dateTime);
    QLabel* Separator() const { return m_pSeparator; }

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int Read(bool bEnd, int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond);

    QLabel* m_pSeparator = nullptr;
};

// A begin and an end, each a date and a time of day, for a statistics page.
class QCalendarTimeRange : public QWidget {
    Q_OBJECT
public:
    explicit QCalendarTimeRange(QWidget* pParent = nullptr);

    int GetStartDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond);
    int GetEndDateTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond);
    void SetStartDateTime(const QDateTime& dateTime);
    void SetEndDateTime(const QDateTime& dateTime);
    QQueryCalWndHideHoriz* Calendar() const { return m_pCalendar; }

    // The statistics page's names for the same parts.
    int GetBeginTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond)
    {
        return GetStartDateTime(pYear, pMonth, pDay, pHour, pMinute, pSecond);
    }
    int GetEndTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond)
    {
        return GetEndDateTime(pYear, pMonth, pDay, pHour, pMinute, pSecond);
    }
    void SetBeginTime(const QNoDstDateTime& when);
    void SetEndTime(const QNoDstDateTime& when);
    // The time editors only: a range of whole days keeps its dates open.
    void SetTimeEditEnabled(bool bEnabled);

private:
    QQueryCalWndHideHoriz* m_pCalendar = nullptr;
};

}  // namespace GXM

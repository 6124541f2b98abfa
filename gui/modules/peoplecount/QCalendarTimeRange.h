#pragma once

#include <QWidget>

class QDateEdit;
class QTimeEdit;
class QNoDstDateTime;

// Begin and end of a period: a date with a calendar and a time for each end.
class QCalendarTimeRange : public QWidget {
    Q_OBJECT
public:
    explicit QCalendarTimeRange(QWidget* pParent = nullptr);

    // 0, or -1 when an output is null.
    int GetBeginTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond) const;
    int GetEndTime(int* pYear, int* pMonth, int* pDay, int* pHour, int* pMinute, int* pSecond) const;
    void SetBeginTime(const QNoDstDateTime& when);
    void SetEndTime(const QNoDstDateTime& when);
    void SetTimeEditEnabled(bool bEnabled);

    QDateEdit* BeginDate() const { return m_pBeginDate; }
    QTimeEdit* BeginTime() const { return m_pBeginTime; }
    QDateEdit* EndDate() const { return m_pEndDate; }
    QTimeEdit* EndTime() const { return m_pEndTime; }

private:
    QDateEdit* m_pBeginDate = nullptr;
    QTimeEdit* m_pBeginTime = nullptr;
    QDateEdit* m_pEndDate = nullptr;
    QTimeEdit* m_pEndTime = nullptr;
};
